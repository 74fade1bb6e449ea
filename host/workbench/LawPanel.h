// The dialog in which a person chooses how a value changes along a sweep.
#pragma once

#include "geometry/sweep/Types.h"
#include "part/Parameter.h"

/// Its widgets are "LawType", "LawStart", "LawEnd", "LawInverse" and "LawClose"; closing it sends DiaCLOSE.
class VEKGuiBasicLawPanel : public VEKDlgDialog {
public:
    /// One bit for each type from Constant to Feature.
    static constexpr unsigned AllLawTypes = 15;

    VEKGuiBasicLawPanel(VEKDialog* parent, VEKDlg::Style style);

    /// Before BuildPanel.
    void SetLawInversion(bool inverted) { _initiallyInverted = inverted; }
    /// The dialog edits the two parameters themselves.
    void BuildPanel(const VEKINuvParm_var& start, const VEKINuvParm_var& end, VEKQOMBasicLawType type,
                    unsigned offeredTypes);
    /// Shows the law feature's name.
    void SetLawFeature(const VEKINuvLaw_var& law);
    VEKQOMBasicLawType GetBasicLawType() const;
    bool GetLawInversion() const;

private:
    void ShowType();

    std::vector<VEKQOMBasicLawType> _types;
    bool _initiallyInverted = false;
    VEKDlgCombo* _type = nullptr;
    VEKINuvParamFrame* _start = nullptr;
    VEKINuvParamFrame* _end = nullptr;
    VEKDlgLabel* _feature = nullptr;
    VEKDlgCheckButton* _inverse = nullptr;
};
