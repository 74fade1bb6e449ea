// What a command finds around it: the current part with its factories, the working path, and the display of errors.
#pragma once

#include "engine/Agent.h"
#include "part/Container.h"
#include "part/Sweep.h"

/// Its creators answer null when the allocation fails.
class VEKIQOMPrivateFactory {
public:
    /// From millimetres or degrees.
    VEKINuvParm_var CreateParameter(VEKNuvMagnitude magnitude, VEKString name, double value) const;
};

/// Its creators answer null when the allocation fails or an argument is null.
class VEKIQOMFactory : public VEKIQOMPrivateFactory {
public:
    VEKIQOMSweep_var CreateSweep(VEKSweepKind kind) const;
    /// An empty direction, which also answers VEKIQOMFrameDirection.
    VEKIQOMDirection_var CreateDirection() const;
    VEKIQOMPoint_var CreatePointOnCurve(const VEKISpecObject_var& curve, const VEKINuvParm_var& ratio) const;
    VEKIQOMPoint_var CreatePointCoord(const VEKINuvParm_var& x, const VEKINuvParm_var& y,
                                      const VEKINuvParm_var& z) const;
};

// Without a current container, each of the getters answers null.

namespace VEKGuiBasicUtilitiesServices {
VEKIPrtContainer* GetCurrentContainer();
const VEKIQOMPrivateFactory* GetCurrentQOMPrivateFactory();
void SetWorkingPath(const VEKPathElement& path);
} // namespace VEKGuiBasicUtilitiesServices

namespace VEKGuiUtilitiesServices {
const VEKIQOMFactory* GetCurrentQOMFactory();
const VEKGeoFactory* GetCurrentGeoFactory();
/// Deletes the object unless a feature of the part uses it. Null is ignored.
void RemoveIfNotAggregated(const VEKISpecObject_var& object);
/// Whether both are the same feature, or features of the same edge.
bool IsSame(const VEKISpecObject_var& first, const VEKISpecObject_var& second);
} // namespace VEKGuiUtilitiesServices

/// Shows the error in a message box over the window.
void VEKQOMUIPanelError(const VEKError& error, VEKDialog* parent);
