// The dimensions that the viewer shows for a feature's parameters.
#include "part/Dimensions.h"

void VEKIDimProvider::AddDimension(const VEKINuvParm_var& parameter, const VEKMathPoint& foot,
                                   const VEKMathPoint& textPosition) {
    // Dropping the old entry first keeps one dimension per parameter, so a second call moves it.
    RemoveDimension(parameter);
    _dimensions.push_back({parameter, foot, textPosition, VEKSt3DISO::CreateShown()});
    Draw(_dimensions.back());
}

void VEKIDimProvider::RemoveDimension(const VEKINuvParm_var& parameter) {
    std::erase_if(_dimensions, [&](const Dimension& dimension) { return dimension.parameter == parameter; });
}

void VEKIDimProvider::Refresh() {
    // Has to come before the drawing, which reads the text from the parameter and needs it to
    // exist.
    std::erase_if(_dimensions, [](const Dimension& each) { return !each.parameter || !each.parameter->IsActive(); });
    for (const Dimension& dimension : _dimensions)
        Draw(dimension);
}

void VEKIDimProvider::Draw(const Dimension& dimension) {
    const VEKGraphicAttributeSet attributes{.colour = VEKColour::Dimension, .transparent = true};
    VEK3DCustomRep& rep = dimension.element->GetRep();
    // The representation is refilled from nothing, so a refresh replaces the old leader and text
    // instead of adding to them. The text is read anew from the parameter each time.
    rep.Clear();
    rep.AddGP(VEK3DLineGP{{dimension.foot, dimension.textPosition}}, attributes);
    rep.AddGP(
        VEK3DAnnotationTextGP{dimension.textPosition, dimension.parameter->Describe(), VEKAnchorPoint::BottomCentre},
        attributes);
}
