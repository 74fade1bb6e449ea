// The sweep feature: what it stores.
#include "part/Sweep.h"

#include "part/Container.h"

#include <algorithm>

namespace {

/// The one class behind the interfaces of all four kinds. Its name is the late type.
class QOMSweep final : public VEKIQOMSweepUnspec,
                       public VEKIQOMSweepSegment,
                       public VEKIQOMSweepCircle,
                       public VEKIQOMSweepConic {
public:
    VEK_DECLARE_CLASS(QOMSweep, VEKIQOMSweep)
};

/// Takes the draft's angle locations out, with each one's parameter unless something else uses it.
void RemoveDraftAngles(VEKSweepState& state) {
    // The list is emptied before any parameter is tested. Were the locations still in the state,
    // GetInputs would go on naming the angles and the sweep itself would count as their user.
    for (const VEKQOMDraftAngleLocation& location : std::exchange(state.draftAngles, {}))
        DeleteLiteralIfUnused(location.angle);
}

/// Serves a constant state and a changeable one alike.
auto& LawIn(auto& state, VEKQOMLawId id) {
    // Tangency angles lie with their guide, counted from 1, so guide 2 is found at index 1. The
    // other roles use their enumerator value as index into laws. An index out of range throws,
    // because both go through at().
    return id.role == VEKQOMLawRole::TangencyAngle ? state.guides.at(id.guide - 1).tangencyAngle
                                                   : state.laws.at(static_cast<std::size_t>(id.role));
}

std::vector<VEKQOMLawId> LawsOf(VEKLineType type) {
    using enum VEKQOMLawRole;
    switch (type) {
    case VEKLineType::TwoLimits: return {{Length1}, {Length2}};
    case VEKLineType::ReferenceCurve:
    case VEKLineType::ReferenceSurface:
    case VEKLineType::Draft: return {{Angle}, {Length1}, {Length2}};
    default: return {};
    }
}

// Gives the laws that a circle type reads. CentreAndAngles, for instance, has two angles and a
// radius as a surface, but the radius alone as a volume.
std::vector<VEKQOMLawId> LawsOf(VEKCircleType type, bool volume) {
    using enum VEKQOMLawRole;
    if (type == VEKCircleType::ThreeGuides || type == VEKCircleType::TwoGuidesAndTangency)
        return {};
    if (!volume && (type == VEKCircleType::CentreAndAngles || type == VEKCircleType::LimitAndTangency))
        return {{Angle}, {SecondAngle}, {Radius}};
    return {{Radius}};
}

// Conic laws follow from the number of guides. Tangency angles belong to the first and last guide:
// with 3 guides these are 1 and 3, and guide 2 has none. With 4 guides only the first has one, and
// any other count gives no laws.
std::vector<VEKQOMLawId> LawsOfConic(int guides) {
    using enum VEKQOMLawRole;
    switch (guides) {
    case 2: return {{TangencyAngle, 1}, {TangencyAngle, guides}, {ConicParameter}};
    case 3: return {{TangencyAngle, 1}, {TangencyAngle, guides}};
    case 4: return {{TangencyAngle, 1}};
    default: return {};
    }
}

} // namespace

// Returns null when the allocation fails. Without a current container the sweep comes back with no
// name and without the requested kind, so callers need a container in place first.
VEKIQOMSweep_var VEKIQOMSweep::Create(VEKSweepKind kind) {
    VEKIQOMSweep_var sweep = VEKMake<QOMSweep>();
    if (sweep && sweep->GetContainer()) {
        sweep->Edit().name = sweep->GetContainer()->GetNextName("Sweep");
        sweep->SetSweepKind(kind);
        sweep->SetShown(false);
    }
    return sweep;
}

// Null members are left out, while an object held twice is listed twice. Uses walks this list, so
// a new state field that holds an object must be added here, or dependencies through it go unseen.
VEKListValVEKISpecObject_var VEKIQOMSweep::GetInputs() const {
    const VEKSweepState& state = Stored();
    VEKListValVEKISpecObject_var inputs;
    const auto add = [&](const auto&... objects) { ((objects ? inputs.push_back(objects) : void()), ...); };
    add(state.profile, state.spine, state.references[0], state.references[1], state.direction, state.position);
    add(state.relimiters.first, state.relimiters.second, state.anchors[0], state.anchors[1]);
    add(state.draftLengths[0].element, state.draftLengths[1].element, state.smoothAngle, state.deviation);
    for (const VEKSweepGuideState& guide : state.guides)
        add(guide.curve, guide.tangency, guide.tangencyAngle.start, guide.tangencyAngle.end, guide.tangencyAngle.law);
    for (const VEKQOMLawDefinition& law : state.laws)
        add(law.start, law.end, law.law);
    for (const VEKQOMDraftAngleLocation& location : state.draftAngles)
        add(location.element, location.angle);
    for (const VEKQOMCuttingPairs* pairs : {&state.cutPairs, &state.fillPairs})
        for (const VEKQOMCuttingPair& pair : *pairs)
            add(pair.before, pair.after);
    return inputs;
}

void VEKIQOMSweep::SetSweepKind(VEKSweepKind kind) {
    // The kind is stored first because SetTypeCode reads it to decide whether to remember the
    // type. An explicit sweep returns to its last explicit type; the other kinds start at 0.
    Edit().kind = kind;
    SetTypeCode(kind == VEKSweepKind::Explicit ? Stored().explicitType : 0);
}

void VEKIQOMSweep::BeginKindChange() {
    // The cast limits the reset to the VEKSweepKindState part of the state; fields declared
    // outside that part keep their values.
    static_cast<VEKSweepKindState&>(Edit()) = {};
    DiscardResult();
}

// For a conic the stored type is passed over and the code follows from the guides: one more than
// VEKMinConicGuides gives 1, and fewer than that minimum still give 0.
int VEKIQOMSweep::GetTypeCode() const {
    return GetSweepKind() == VEKSweepKind::Conic ? std::max(GetNbGuides() - VEKMinConicGuides, 0) : Stored().type;
}

void VEKIQOMSweep::SetTypeCode(int type) {
    // The explicit type is remembered separately, so that it survives a change to another kind and
    // back. This stands before the early return because the current type may already match while
    // the remembered one does not.
    if (GetSweepKind() == VEKSweepKind::Explicit && type != Stored().explicitType)
        Edit().explicitType = type;
    if (type == Stored().type)
        return;
    Edit().type = type;
    // Orientations chosen under the former type are not carried over. Setting the same type again
    // returns earlier and keeps both them and the result.
    Edit().orientations.clear();
    DiscardResult();
}

VEKTypeInputs VEKIQOMSweep::GetHeldInputs() const {
    using enum VEKTypeInput;
    const VEKSweepState& state = Stored();
    const VEKIQOMPositionTransfo_var& position = state.position;
    // Anchors come from two places, the pair of points and the position object. A position that
    // has neither point nor direction does not count as an anchor.
    const bool anchored =
        state.anchors[0] || state.anchors[1] || (position && (position->GetPoint() || position->GetDirection()));
    VEKTypeInputs held;
    const auto add = [&](VEKTypeInput input, bool given) {
        if (given)
            held |= {input};
    };
    add(Profile, static_cast<bool>(state.profile));
    for (int number = 1; number <= VEKMaxGuides; ++number) {
        const VEKSweepGuideState& guide = state.guides.at(number - 1);
        add(VEKTypeInputs::Guide(number), static_cast<bool>(guide.curve));
        // A changed tangency angle is enough here, even with no tangency element, so that
        // RemoveInputs also clears an angle left on its own.
        add(VEKTypeInputs::Tangency(number), guide.tangency || guide.tangencyAngle != VEKQOMLawDefinition());
    }
    add(Reference, static_cast<bool>(state.references[0]));
    add(SecondSurface, static_cast<bool>(state.references[1]));
    add(Trim1, state.trims[0]);
    add(Trim2, state.trims[1]);
    add(Direction, static_cast<bool>(state.direction));
    add(Spine, static_cast<bool>(state.spine));
    // Inputs without a handle of their own to test count as held once they differ from their
    // default value.
    add(Relimiters, state.relimiters != VEKQOMRelimiters());
    add(Anchors, anchored);
    add(DraftLengths, state.draftLengths != decltype(state.draftLengths)());
    add(DraftMode, state.draftMode != VEKDraftMode::Unset);
    add(DraftAngles, !state.draftAngles.empty());
    add(GuideProjection, state.guideProjection);
    return held;
}

// Narrower than GetHeldInputs: a tangency counts only when its element is there. If guide 2 has an
// angle law but no tangency element, Tangency(2) is held but not given.
VEKTypeInputs VEKIQOMSweep::GetGivenInputs() const {
    VEKTypeInputs given = GetHeldInputs();
    for (int guide = 1; guide <= VEKMaxGuides; ++guide) {
        if (!Stored().guides.at(guide - 1).tangency)
            given = given - VEKTypeInputs{VEKTypeInputs::Tangency(guide)};
    }
    return given;
}

void VEKIQOMSweep::RemoveInputs(VEKTypeInputs inputs) {
    using enum VEKTypeInput;
    // Inputs that the sweep does not hold drop out first, so a call with nothing to remove returns
    // before Edit and leaves no change recorded.
    inputs = inputs & GetHeldInputs();
    if (inputs.IsEmpty())
        return;
    VEKSweepState& state = Edit();
    // The cast requires the enumerators of VEKTypeInput to run from 0 to VEKTypeInputCount - 1
    // without gaps.
    for (int each = 0; each < VEKTypeInputCount; ++each) {
        const auto input = static_cast<VEKTypeInput>(each);
        if (!inputs.Has(input))
            continue;
        // Both numbers are worked out for each input, but they have meaning only in the matching
        // cases below. They rely on the guides, and likewise the tangencies, being consecutive
        // enumerators: Guide3 gives 3 and so index 2.
        const int guide = each - static_cast<int>(Guide1) + 1;
        const int tangency = each - static_cast<int>(Tangency1) + 1;
        switch (input) {
        case Profile: state.profile = nullptr; break;
        case Guide1:
        case Guide2:
        case Guide3:
        case Guide4:
        case Guide5: state.guides.at(guide - 1).curve = nullptr; break;
        case Tangency1:
        case Tangency2:
        case Tangency3:
        case Tangency4:
        case Tangency5:
            state.guides.at(tangency - 1).tangency = nullptr;
            state.guides.at(tangency - 1).tangencyAngle = {};
            break;
        case Reference: state.references[0] = nullptr; break;
        case SecondSurface: state.references[1] = nullptr; break;
        case Trim1: state.trims[0] = false; break;
        case Trim2: state.trims[1] = false; break;
        case Direction: state.direction = nullptr; break;
        case Spine: state.spine = nullptr; break;
        case Relimiters: state.relimiters = {}; break;
        case Anchors:
            state.anchors = {};
            // The position object itself stays, and its anchoring mode with it; its point and
            // direction are taken out.
            if (state.position) {
                state.position->SetPoint(nullptr);
                state.position->SetDirection(nullptr);
            }
            break;
        case DraftLengths: state.draftLengths = {}; break;
        case DraftMode: state.draftMode = VEKDraftMode::Unset; break;
        case DraftAngles: RemoveDraftAngles(state); break;
        case GuideProjection: state.guideProjection = false; break;
        }
    }
}

// Guides are numbered from 1. A number outside 1 to VEKMaxGuides gives null instead of an
// exception, so callers may probe freely.
VEKISpecObject_var VEKIQOMSweep::GetGuide(int number) const {
    return number >= 1 && number <= VEKMaxGuides ? Stored().guides.at(number - 1).curve : nullptr;
}

// This is the number of the last guide that is set, counting gaps: with guides 1 and 3 alone it
// returns 3. A caller that loops up to it must expect null guides.
int VEKIQOMSweep::GetNbGuides() const {
    int count = VEKMaxGuides;
    while (count > 0 && !GetGuide(count))
        --count;
    return count;
}

// The reference points into the stored state, so a later SetLaw for the same id changes what it
// shows. Copy the definition to keep the former one.
const VEKQOMLawDefinition& VEKIQOMSweep::GetLaw(VEKQOMLawId id) const {
    return LawIn(Stored(), id);
}

void VEKIQOMSweep::SetLaw(VEKQOMLawId id, VEKQOMLawDefinition definition) {
    LawIn(Edit(), id) = std::move(definition);
}

// Depends on the present type, guides and volume mode, so ask again after any of them changes.
// Laws outside the list may still be stored; they are just not in use.
std::vector<VEKQOMLawId> VEKIQOMSweep::GetLawsInUse() const {
    const int type = Stored().type;
    switch (GetSweepKind()) {
    case VEKSweepKind::Line: return LawsOf(static_cast<VEKLineType>(type));
    case VEKSweepKind::Circle: return LawsOf(static_cast<VEKCircleType>(type), GetVolumeMode());
    case VEKSweepKind::Conic: return LawsOfConic(GetNbGuides());
    default: break;
    }
    // Left for explicit sweeps: the angle law applies with a reference element, or with the
    // pulling direction type even when no reference is set.
    if (Stored().references[0] || static_cast<VEKExplicitType>(type) == VEKExplicitType::PullingDirection)
        return {{VEKQOMLawRole::Angle}};
    return {};
}

void VEKIQOMSweep::AddCutPair(const VEKQOMCuttingPair& pair) {
    // A pair that is already there is not added again, and as Edit is then not reached, no change
    // is recorded.
    if (std::ranges::find(GetCutPairs(), pair) == GetCutPairs().end())
        Edit().cutPairs.push_back(pair);
}

void VEKIQOMSweep::AddFillPair(const VEKQOMCuttingPair& pair) {
    if (std::ranges::find(GetFillPairs(), pair) == GetFillPairs().end())
        Edit().fillPairs.push_back(pair);
}

void VEKIQOMSweep::RemoveFillPair(const VEKQOMCuttingPair& pair) {
    // The pair is copied because the argument may be an element of this very list. Erasing moves
    // elements while it compares, which would change the value being looked for.
    std::erase(Edit().fillPairs, VEKQOMCuttingPair(pair));
}

void VEKIQOMSweepUnspec::SetAnchorPoints(VEKISpecObject_var first, VEKISpecObject_var second) {
    Edit().anchors = {std::move(first), std::move(second)};
}

// The mode, point and direction live in the position object. Without one, the mode reads as
// TwoPoints, the point and direction read as null, and their setters do nothing.
VEKAnchoringMode VEKIQOMSweepUnspec::GetAnchoringMode() const {
    return GetPositionTransfo() ? GetPositionTransfo()->GetMode() : VEKAnchoringMode::TwoPoints;
}

void VEKIQOMSweepUnspec::SetAnchoringMode(VEKAnchoringMode mode) {
    if (GetPositionTransfo())
        GetPositionTransfo()->SetMode(mode);
}

VEKISpecObject_var VEKIQOMSweepUnspec::GetAnchorPoint() const {
    return GetPositionTransfo() ? GetPositionTransfo()->GetPoint() : nullptr;
}

void VEKIQOMSweepUnspec::SetAnchorPoint(VEKISpecObject_var point) {
    if (GetPositionTransfo())
        GetPositionTransfo()->SetPoint(std::move(point));
}

VEKIQOMDirection_var VEKIQOMSweepUnspec::GetAnchorDirection() const {
    return GetPositionTransfo() ? GetPositionTransfo()->GetDirection() : nullptr;
}

void VEKIQOMSweepUnspec::SetAnchorDirection(VEKIQOMDirection_var direction) {
    if (GetPositionTransfo())
        GetPositionTransfo()->SetDirection(std::move(direction));
}

void VEKIQOMSweepSegment::AddDraftAngleLocation(VEKISpecObject_var element, VEKINuvParm_var angle) {
    Edit().draftAngles.push_back({std::move(element), std::move(angle)});
}

// Locations are numbered from 1, and a number outside the list is ignored before Edit records
// anything.
void VEKIQOMSweepSegment::RemoveDraftAngleLocation(int number) {
    if (number < 1 || number > std::ssize(GetDraftAngleLocations()))
        return;
    VEKQOMDraftAngleLocations& locations = Edit().draftAngles;
    // The handle is taken before the erase destroys the location. The parameter is tested after
    // it, when this location no longer counts as a use; an angle shared with another location
    // stays.
    const VEKINuvParm_var angle = locations[number - 1].angle;
    locations.erase(locations.begin() + number - 1);
    DeleteLiteralIfUnused(angle);
}

void VEKIQOMSweepSegment::RemoveDraftAngleLocations() {
    RemoveDraftAngles(Edit());
}

// The number must lie between 1 and VEKMaxGuides, since at() throws otherwise.
void VEKIQOMSweepConic::RemoveGuide(int number) {
    auto& guides = Edit().guides;
    guides.at(number - 1) = {};
    // Moves the emptied slot to the end and closes the gap. Removing 2 from A, B, C leaves A, C,
    // so the former guide 3 is now guide 2, and its tangency and angle move with it.
    std::rotate(guides.begin() + number - 1, guides.begin() + number, guides.end());
    DiscardResult();
}
