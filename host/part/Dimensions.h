// The dimensions that the viewer shows for a feature's parameters.
#pragma once

#include "part/Parameter.h"
#include "viewer/Rep.h"

class VEKIDimProvider {
public:
    /// Shows the parameter's value on a leader from the point; one that is shown already moves there.
    void AddDimension(const VEKINuvParm_var& parameter, const VEKMathPoint& foot, const VEKMathPoint& textPosition);
    /// A null parameter, or one that has no dimension, is ignored.
    void RemoveDimension(const VEKINuvParm_var& parameter);
    void RemoveDimensions() { _dimensions.clear(); }
    /// Rewrites the texts, and drops the dimensions of parameters that are gone or inactive.
    void Refresh();
    int GetCount() const { return static_cast<int>(_dimensions.size()); }

private:
    struct Dimension {
        VEKINuvParm_var parameter;
        VEKMathPoint foot;
        VEKMathPoint textPosition;
        VEKSt3DISO_var element;
    };

    static void Draw(const Dimension& dimension);

    std::vector<Dimension> _dimensions;
};
