// The transitions on notifications, which every state of a kind has: whatever the chart waits for, the person may
// click another line, change an option or choose another kind. A row reads agent, target, action, when, where.
#include "Chart.h"

#include "VEKQOMUISweepPanel.h"

namespace {

using namespace SweepChart;
using enum SweepAgent;
using enum SweepState;
using S = VEKQOMUISweep;
using Kind = VEKQOMUISweepKind;

// A row without a target: AddEntries then leads the transition back to the state it starts from.
constexpr std::nullopt_t Self = std::nullopt;
/// The command's own states: those that the positioning frame adds are left to the frame.
constexpr States OwnStates = ~In(Foreign);

} // namespace

void VEKQOMUISweep::AddUnspecTransitions(VEKCustomizableState* state) {
    if (!state)
        return;
    // clang-format off
    static constexpr auto Entries = std::to_array<Entry>({
        {IndElem1,        UN1,    &S::GoToLine1Action},
        {IndElem2,        UN2,    &S::GoToLine2Action},
        {IndElem3,        UN3,    &S::GoToLine3Action},
        {IndElem4,        UN4,    &S::GoToLine4Action},
        {IndElem5,        UN5,    &S::GoToLine5Action},
        {IndElem9,        UN8,    &S::GoToLine9Action},
        {IndElem10,       UN9,    &S::GoToLine10Action},
        {IndElem6,        UN6,    &S::GoToLine6Action},
        {IndElem7,        UN7,    &S::GoToLine7Action},
        {Subtype,         UN1,    &S::SubtypeChangeAction},
        {Position,        Self,   &S::PositionAction,                 Always, OwnStates},
        {DirCompMode,     UN7Dir, &S::DirectionComputationModeAction, Always, In(UN7)},
        {DirCompMode,     UN7,    &S::DirectionComputationModeAction, &S::IsAnchorMode0, In(UN7Dir)},
        {DirCompMode,     Self,   &S::DirectionComputationModeAction, Always, ~In(UN7)},
        {IndDraftDir,     UN7Dir, &S::IndDraftDirAction,              &S::IsExplicitType2},
        {IndDraftDir,     UN10,   &S::IndDraftDirAction,              &S::IsExplicitType3},
        {IndDraftCoord,   Self,   &S::DirectionCoordinatesAction},
        {GuideProjButton, UN8,    &S::GuideProjectionAction,          Always, In(UN5)},
        {GuideProjButton, Self,   &S::GuideProjectionAction,          Always, ~In(UN5)},
        {ExpRefClear,     Self,   &S::ExpRefClearAction},
    });
    // clang-format on
    AddKindEntries(state, Kind::Explicit, Entries);
    // Done without a test for shared states, because this builder is the one that provides the
    // enter action for them.
    AppendDirectionEnterAction(state);
}

void VEKQOMUISweep::AddSegmentTransitions(VEKCustomizableState* state) {
    // clang-format off
    static constexpr auto Entries = std::to_array<Entry>({
        {IndElem1,      SE1,  &S::GoToLine1Action},
        {IndElem2,      SE2,  &S::GoToLine2Action},
        {IndElem3,      SE4,  &S::GoToLine3Action, &S::IsLineType4},
        {IndElem3,      SE5,  &S::GoToLine3Action, Any(&S::IsLineType5, &S::IsLineType7)},
        {IndElem4,      SE3,  &S::GoToLine4Action, &S::IsLineType2},
        {IndElem5,      SE6,  &S::GoToLine5Action},
        {IndElem9,      SE11, &S::GoToLine9Action},
        {IndElem10,     SE12, &S::GoToLine10Action},
        {IndElem8,      SE13, &S::GoToLine8Action},
        {Subtype,       SE1,  &S::SubtypeChangeAction},
        {PreviewBody,   Self, &S::SelPreviewBody},
        {SegmentButton, Self, &S::SegmentButtonAction},
        {TrimButton,    Self, &S::TrimOptionAction},
    });
    // clang-format on
    AddKindEntries(state, Kind::Line, Entries);
}

// The draft rows of the line kind. They go through AddEntries directly, so the common, canonical
// and end rows are not added here; those come with AddSegmentTransitions. For DraftLength1 the
// order counts: in SED8 the first row always leads back to SE1, while elsewhere option 3 leads to
// SED8 and other options stay. DraftLength2 works alike with SED9. DraftAngleDef runs
// SelectLocationAction ahead of its own action.
void VEKQOMUISweep::AddSegmentDraftTransitions(VEKCustomizableState* state) {
    // clang-format off
    static constexpr auto Entries = std::to_array<Entry>({
        {IndElem6,            SED8,  &S::GoToLine6Action},
        {IndElem7,            SED9,  &S::GoToLine7Action},
        {DraftMode,           Self,  &S::DraftModeAction},
        {DraftAngleSel,       SED10, &S::DraftAngleSelAction},
        {DraftAngleLocRemove, SED10, &S::RemoveDraftAngleLocationAction},
        {DraftAngleDef,       SED10, &S::DraftAngleDefAction,   Always, Everywhere, &S::SelectLocationAction},
        {DraftLength1,        SE1,   &S::DraftLengthTypeAction, Always, In(SED8)},
        {DraftLength1,        Self,  &S::DraftLengthTypeAction, Not(&S::IsLimitOption3)},
        {DraftLength1,        SED8,  &S::DraftLengthTypeAction, &S::IsLimitOption3},
        {DraftLength2,        SE1,   &S::DraftLengthTypeAction, Always, In(SED9)},
        {DraftLength2,        Self,  &S::DraftLengthTypeAction, Not(&S::IsDraftLength2Option3)},
        {DraftLength2,        SED9,  &S::DraftLengthTypeAction, &S::IsDraftLength2Option3},
        {IndDraftDir,         SED7,  &S::IndDraftDirAction},
        {IndDraftCoord,       Self,  &S::DirectionCoordinatesAction},
    });
    // clang-format on
    AddEntries(state, Kind::Line, Entries);
    // A shared state has it from the explicit builder, and a second run would miss the click that the first used up.
    if ((In(Identify(state)) & SharedStates) == 0)
        AppendDirectionEnterAction(state);
}

void VEKQOMUISweep::AddCircleTransitions(VEKCustomizableState* state) {
    // clang-format off
    static constexpr auto Entries = std::to_array<Entry>({
        {IndElem1,           CI1,  &S::GoToLine1Action},
        {IndElem2,           CI2,  &S::GoToLine2Action},
        {IndElem3,           CI3,  &S::GoToLine3Action},
        {IndElem4,           CI4,  &S::GoToLine4Action},
        {IndElem5,           CI5,  &S::GoToLine5Action},
        {IndElem6,           CI6,  &S::GoToLine6Action},
        {IndElem7,           CI7,  &S::GoToLine7Action},
        {IndElem9,           CI8,  &S::GoToLine9Action},
        {IndElem10,          CI9,  &S::GoToLine10Action},
        {Subtype,            CI1,  &S::SubtypeChangeAction, &S::IsCircleType2or3or7to9},
        {Subtype,            CI4,  &S::SubtypeChangeAction, &S::IsCircleType5or6},
        {PreviewBody,        Self, &S::SelPreviewBody},
        {SweCirRadiusOption, Self, &S::CircleRadiusOptionAction},
        {TrimButton,         Self, &S::TrimOptionAction},
    });
    // clang-format on
    AddKindEntries(state, Kind::Circle, Entries);
}

void VEKQOMUISweep::AddConicTransitions(VEKCustomizableState* state) {
    // clang-format off
    static constexpr auto Entries = std::to_array<Entry>({
        {IndElem1,  CO1,  &S::GoToLine1Action},
        {IndElem2,  CO2,  &S::GoToLine2Action},
        {IndElem3,  CO3,  &S::GoToLine3Action},
        {IndElem4,  CO4,  &S::GoToLine4Action},
        {IndElem5,  CO5,  &S::GoToLine5Action},
        {IndElem6,  CO6,  &S::GoToLine6Action},
        {IndElem7,  CO7,  &S::GoToLine7Action},
        {IndElem8,  CO8,  &S::GoToLine8Action},
        {IndElem9,  CO9,  &S::GoToLine9Action},
        {IndElem10, CO10, &S::GoToLine10Action},
        {Subtype,   CO1,  &S::SubtypeChangeAction},
    });
    // clang-format on
    AddKindEntries(state, Kind::Conic, Entries);
}

// What is offered whatever the kind. The rows carry no kind, so AddEntries does not tie them to
// the kind shown in the panel: the rows that change the kind have to work from each of the others.
void VEKQOMUISweep::AddCommonTransitions(VEKCustomizableState* state) {
    // clang-format off
    static constexpr auto Entries = std::to_array<Entry>({
        {SmoothAngleChange,    Self,      &S::SmoothingChangeAction},
        {SmoothDevChange,      Self,      &S::SmoothingChangeAction},
        {SweepUnspec,          UN1,       &S::ChangeSweepKindAction},
        {SweepSegment,         SE1,       &S::ChangeSweepKindAction},
        {SweepCircle,          CI1,       &S::ChangeSweepKindAction, &S::IsCircleType2or3or7to9},
        {SweepCircle,          CI4,       &S::ChangeSweepKindAction, &S::IsCircleType5or6},
        {SweepConic,           CO1,       &S::ChangeSweepKindAction},
        {ActivateLaw,          LawEditor, &S::ActivateLawAction},
        {RemoveTwistedAreaMgt, Self,      &S::RemoveTwistedAreaMgtAction},
        {ModifyManipulator,    Self,      &S::ModifyManipulatorAction},
        {RelimClear,           Self,      &S::RelimClearAction},
        {SpineClear,           Self,      &S::SpineClearAction},
        {Setback,              Self,      &S::SetbackAction},
        {FillTwistedAreas,     Self,      &S::FillTwistedAreasAction},
        {C0VerticesMode,       Self,      &S::C0VerticesModeAction},
        {FillConnectType,      Self,      &S::FillConnectTypeAction},
        {AddCutter,            Cutter,    &S::AddCutterAction},
    });
    // clang-format on
    AddEntries(state, std::nullopt, Entries);
}

void VEKQOMUISweep::AddKindEntries(VEKCustomizableState* state, Kind kind, std::span<const Entry> entries) {
    // Static, like the tables of the builders, because GetEntryBehaviour remembers rows by their
    // address; a row on the stack would leave a key behind that another row could reuse.
    static constexpr std::array Canonical{Entry{CanonicalMode, Self, &S::CanonicalModeAction}};
    // The chart's own click on line 1, when no line is left that takes a pick; ahead of the person's click.
    static constexpr auto Ends = std::to_array<Entry>({
        {IndElem1, UNFin, &S::LeadToEndAction, &S::IsLedToTheEnd},
        {IndElem1, SEFin, &S::LeadToEndAction, &S::IsLedToTheEnd},
        {IndElem1, CIFin, &S::LeadToEndAction, &S::IsLedToTheEnd},
        {IndElem1, COFin, &S::LeadToEndAction, &S::IsLedToTheEnd},
    });
    // Takes the one row that belongs to the kind, with the enumerator as the index: the value 2
    // gives the row for CIFin. The rows must therefore keep the order of VEKQOMUISweepKind, and a
    // new kind needs a row here.
    AddEntries(state, kind, std::span(Ends).subspan(static_cast<std::size_t>(kind), 1));
    AddEntries(state, kind, entries);
    AddCommonTransitions(state);
    AddEntries(state, kind, Canonical);
}

// Turns rows into transitions of the state, in the order of the table. Rows that exclude this
// state are left out when the chart is built, while their conditions are tested only when a
// notification arrives.
void VEKQOMUISweep::AddEntries(VEKCustomizableState* state, std::optional<Kind> kind, std::span<const Entry> entries) {
    const States here = In(Identify(state));
    // Stays null unless the state serves several kinds. There the same agent has rows of different
    // kinds, such as IndElem1 to UN1 and to SE1, and the kind in the panel decides between them. A
    // state of a single kind needs no such test.
    const VEKStateCondition* isKindShown = nullptr;
    if (kind && (here & SharedStates) != 0)
        isKindShown = Condition([this, kind] { return _panel && _panel->GetSweepKind() == kind; });

    for (const Entry& entry : entries) {
        // Both are sets of states as bits. A row with In(UN5) has no bit in common with UN7 and is
        // skipped there; one with ~In(UN5) is kept.
        if ((entry.only & here) == 0)
            continue;
        const auto [condition, action] = GetEntryBehaviour(entry);
        // The state needs the agent itself, as the condition of the transition asks for that
        // agent's output.
        state->AddDialogAgent(GetAgent(entry.agent));
        AddTransition(state, entry.to ? GetState(*entry.to) : state,
                      isKindShown ? AndCondition(isKindShown, condition) : condition, action);
    }
}

// Builds the condition and action of a row once and shares them between all states that use the
// row, so a common row does not get a new pair for each state. The agents must exist before the
// first call, since the condition is bound to one.
const VEKQOMUISweep::EntryBehaviour& VEKQOMUISweep::GetEntryBehaviour(const Entry& entry) {
    const auto [place, isNew] = _entryBehaviours.try_emplace(&entry);
    auto& [condition, action] = place->second;
    if (isNew) {
        // A row applies once its agent has been triggered; its own condition, if there is one, is
        // required in addition.
        condition = IsOutputSetCondition(GetAgent(entry.agent));
        if (entry.when.size != 0)
            condition = AndCondition(condition, MakeCondition(entry.when, entry.agent));
        // Only the row's main action is wrapped as undoable; an action to run before it is put in
        // front of the wrapped one.
        action = UndoableAction(entry.action);
        if (entry.before)
            action = AndAction(Action(entry.before), action);
    }
    return place->second;
}

// Adds the action after the one that the state already runs on entry, which would otherwise be
// replaced. Each call appends once more, so a state must come here only once.
void VEKQOMUISweep::AppendDirectionEnterAction(VEKCustomizableState* state) {
    VEKDiaAction* appended = Action(&S::DirectionPanelSelectionAction);
    const VEKDiaAction* own = state->GetEnterAction();
    state->SetEnterAction(own ? AndAction(own, appended) : appended);
}
