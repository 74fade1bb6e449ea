// The dialog in which a person chooses how a value changes along a sweep.
#include "workbench/LawPanel.h"

#include "workbench/LabelledRows.h"

#include <algorithm>

// Lets a person pick a law type with its values, and dims the inputs that the chosen type does not
// use. The constructor leaves the dialog empty: BuildPanel creates the widgets, so it must run
// before the law feature is set or the choice is read. The combo lists just the offered types, so
// a line's position is turned back into a type through _types.
VEKGuiBasicLawPanel::VEKGuiBasicLawPanel(VEKDialog* parent, VEKDlg::Style style)
    : VEKDlgDialog(parent, "LawPanel", style) {}

void VEKGuiBasicLawPanel::BuildPanel(const VEKINuvParm_var& start, const VEKINuvParm_var& end, VEKQOMBasicLawType type,
                                     unsigned offeredTypes) {
    VEKLabelledRows rows(*this);
    _type = rows.Add(new VEKDlgCombo(this, "LawType", VEKDlg::DropDown));
    _start = rows.Add(new VEKINuvParamFrame(this, "LawStart", start));
    _end = rows.Add(new VEKINuvParamFrame(this, "LawEnd", end));
    _feature = rows.Add(new VEKDlgLabel(this, "LawFeature"));
    _inverse = VEKRequire(new VEKDlgCheckButton(this, "LawInverse"));
    auto* close = VEKRequire(new VEKDlgPushButton(this, "LawClose"));
    rows.Attach();

    for (int code = 1; code <= static_cast<int>(VEKQOMBasicLawType::Feature); ++code) {
        if ((offeredTypes & (1U << (code - 1))) == 0)
            continue;
        VEKUnicodeString line = "LawType" + std::to_string(code);
        GetResourceValueFromKey(VEKString(line), line);
        _type->SetLine({line});
        _types.push_back(static_cast<VEKQOMBasicLawType>(code));
    }
    const auto shown = std::ranges::find(_types, type);
    // A type that is not offered falls back to the first line.
    _type->SetSelect(shown == _types.end() ? 0 : static_cast<int>(shown - _types.begin()));
    _inverse->SetState(VEKDlg::CheckedIf(_initiallyInverted));
    // The callback is added further down, so the first dimming is done by this direct call.
    ShowType();

    AddAnalyseNotificationCB(_type, VEKDlgCombo::GetComboSelectNotification(), &VEKGuiBasicLawPanel::ShowType);
    AddAnalyseNotificationCB(close, VEKDlgPushButton::GetPushBActivateNotification(), &VEKDlgDialog::Close);
}

void VEKGuiBasicLawPanel::SetLawFeature(const VEKINuvLaw_var& law) {
    _feature->SetTitle(law->GetName());
}

VEKQOMBasicLawType VEKGuiBasicLawPanel::GetBasicLawType() const {
    return _types.at(_type->GetSelect());
}

bool VEKGuiBasicLawPanel::GetLawInversion() const {
    return _inverse->IsChecked();
}

void VEKGuiBasicLawPanel::ShowType() {
    const VEKQOMBasicLawType type = GetBasicLawType();
    const bool byFeature = type == VEKQOMBasicLawType::Feature;
    _start->SetDimmed(byFeature);
    _end->SetDimmed(byFeature || !VEKIsVarying(type));
    _feature->SetDimmed(!byFeature);
    _inverse->SetDimmed(!VEKIsVarying(type));
}
