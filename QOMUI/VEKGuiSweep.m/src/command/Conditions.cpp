// The conditions by which transitions follow the panel's present choices. Without a panel they do not hold.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"

namespace {

using Sweep = VEKQOMUISweep;
using Panel = VEKQOMUISweepPanel;
using Explicit = VEKQOMUISweepExplicitType;
using Line = VEKQOMUISweepLineType;
using Circle = VEKQOMUISweepCircleType;
// The order matters: the enumerators are compared by value with the number from GetConicSubtype,
// so TwoGuides must stay 0 and FiveGuides 3.
enum class ConicSubtype { TwoGuides, ThreeGuides, FourGuides, FiveGuides };

// clang-format off
bool Is(Panel& panel, Explicit type)                 { return panel.GetExplicitType() == type; }
// The type of the choice selects the overload, and with it the panel getter that is asked. A new
// family of choices needs only another overload for Shows to accept it.
bool Is(Panel& panel, Line type)                     { return panel.GetLineType() == type; }
bool Is(Panel& panel, Circle type)                   { return panel.GetCircleType() == type; }
bool Is(Panel& panel, ConicSubtype subtype)          { return panel.GetConicSubtype() == static_cast<int>(subtype); }
bool Is(Panel& panel, VEKQOMUISweepDirCompMode mode) { return panel.GetDirCompMode() == mode; }
// clang-format on

bool Shows(Panel* panel, auto... choices) {
    // True when at least one choice matches. The null test comes first, so the panel is not
    // dereferenced when there is none. Choices of different types may be mixed in one call, as
    // each finds its own overload.
    return panel && (Is(*panel, choices) || ...);
}

// The limit is 1 or 2, as passed by IsLimitOption3 and IsDraftLength2Option3.
bool IsUpToElement(const Panel* panel, int limit) {
    return panel && panel->GetDraftLengthType(limit) == VEKQOMUISweepDraftLengthType::UpTo;
}

} // namespace

// clang-format off
bool Sweep::IsExplicitType2(void*)      { return Shows(_panel, Explicit::TwoGuides); }
bool Sweep::IsExplicitType3(void*)      { return Shows(_panel, Explicit::PullingDirection); }
// Unset counts as well, so this already holds when no explicit type has been chosen.
bool Sweep::IsExplicitTypeBelow2(void*) { return Shows(_panel, Explicit::Unset, Explicit::ReferenceSurface); }
// Only the mode is asked, not the explicit type; a transition that depends on both must combine
// two conditions.
bool Sweep::IsAnchorMode0(void*)        { return Shows(_panel, VEKQOMUISweepDirCompMode::TwoPoints); }

bool Sweep::IsLineType1or3(void*)        { return Shows(_panel, Line::TwoLimits, Line::LimitAndMiddle); }
bool Sweep::IsLineType2(void*)           { return Shows(_panel, Line::ReferenceCurve); }
bool Sweep::IsLineType4(void*)           { return Shows(_panel, Line::ReferenceSurface); }
bool Sweep::IsLineType5(void*)           { return Shows(_panel, Line::TangencySurface); }
bool Sweep::IsLineType6(void*)           { return Shows(_panel, Line::Draft); }
bool Sweep::IsLineType7(void*)           { return Shows(_panel, Line::TwoTangencySurfaces); }
bool Sweep::IsLimitOption3(void*)        { return IsUpToElement(_panel, 1); }
bool Sweep::IsDraftLength2Option3(void*) { return IsUpToElement(_panel, 2); }

bool Sweep::IsCircleType2(void*)          { return Shows(_panel, Circle::ThreeGuides); }
bool Sweep::IsCircleType3(void*)          { return Shows(_panel, Circle::TwoGuidesAndRadius); }
bool Sweep::IsCircleType5(void*)          { return Shows(_panel, Circle::CentreAndAngles); }
bool Sweep::IsCircleType6(void*)          { return Shows(_panel, Circle::CentreAndRadius); }
bool Sweep::IsCircleType7(void*)          { return Shows(_panel, Circle::TwoGuidesAndTangency); }
bool Sweep::IsCircleType8(void*)          { return Shows(_panel, Circle::GuideAndTangency); }
bool Sweep::IsCircleType9(void*)          { return Shows(_panel, Circle::LimitAndTangency); }
// The combined conditions pass a null pointer on, which works because the single ones ignore their
// data. One that began to use it would have to be given the real pointer here.
bool Sweep::IsCircleType5or6(void*)       { return IsCircleType5({}) || IsCircleType6({}); }
bool Sweep::IsCircleType7to9(void*)       { return IsCircleType7({}) || IsCircleType8({}) || IsCircleType9({}); }
// Covers types 2, 3, 7, 8 and 9. Types 5 and 6, the two with a centre, are left out and have their
// own condition above.
bool Sweep::IsCircleType2or3or7to9(void*) { return IsCircleType2({}) || IsCircleType3({}) || IsCircleType7to9({}); }

bool Sweep::IsConicSubtype0(void*)      { return Shows(_panel, ConicSubtype::TwoGuides); }
bool Sweep::IsConicSubtype1(void*)      { return Shows(_panel, ConicSubtype::ThreeGuides); }
bool Sweep::IsConicSubtype2(void*)      { return Shows(_panel, ConicSubtype::FourGuides); }
bool Sweep::IsConicSubtype3(void*)      { return Shows(_panel, ConicSubtype::FiveGuides); }
bool Sweep::IsConicSubtypeBelow2(void*) { return IsConicSubtype0({}) || IsConicSubtype1({}); }
// clang-format on

bool Sweep::IsPositioningSelected(void*) {
    // No frame means that no positioning is selected, so the condition may be asked before
    // CreatePanel has made one.
    return _positioningFrame && _positioningFrame->IsPositioningSelected();
}

// A transition with this condition is never taken.
bool Sweep::NeverCondition(void*) {
    return false;
}

// Decides which elements an agent may take as a relimiting plane. Without a panel, an agent or a
// segment sweep it refuses everything. On the AtLocations page it accepts everything, on the
// PerChain page only the first guide, and on any other page nothing.
bool Sweep::RelimPlaneFilter(VEKDialogAgent* agent, void*) {
    if (!_panel || !agent || !VEKIQOMSweepSegment_var(_sweep))
        return false;
    const DraftAnglePage page = _panel->GetDraftAnglePage();
    // AtLocations accepts without looking at the element here, so any closer test has to come from
    // a condition such as CheckPointOnGuide.
    if (page != DraftAnglePage::PerChain)
        return page == DraftAnglePage::AtLocations;
    // The cast is unchecked, so this filter may be set only on agents that derive from
    // VEKPathElementAgent.
    const VEKPathElement* path = static_cast<VEKPathElementAgent*>(agent)->GetValue();
    const VEKISpecObject_var guide = _sweep->GetFirstGuide();
    // The guide is tested first because a null guide would equal the null result of a search that
    // finds nothing, and unrelated elements would pass.
    return guide && path && path->SearchObject(VEKIMfMonoDimResult::ClassName()) == guide;
}
