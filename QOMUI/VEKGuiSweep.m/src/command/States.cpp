// The chart's states: what each shows in the panel, what it waits for, and which builders give it transitions.
#include "Chart.h"

#include "VEKQOMUISweepPanel.h"

#include <algorithm>

namespace {

using namespace SweepChart;
using enum SweepAgent;
using enum SweepState;

// Each builder has a bit of its own, so a state can belong to several: Segment | Draft is 2 | 4 =
// 6, and AddTransitions runs both builders for it.
enum Builder : unsigned {
    NoBuilder = 0,
    Unspec = 1U << 0U,
    Segment = 1U << 1U,
    Draft = 1U << 2U,
    Circle = 1U << 3U,
    Conic = 1U << 4U,
    AllBuilders = Unspec | Segment | Draft | Circle | Conic,
};

/// What a state makes current in the panel, when that is not an input line.
enum : int { Nothing = 0, DirectionFrame = DirectionInput, LocationLists = -2 };

// One row drives everything about a state: its creation, its enter and leave actions, its agents
// and its transitions. A new state needs a row here, or CreateStates never makes it.
struct StateRow {
    // Also the state's index in _states, so two rows must not share one.
    SweepState id;
    const char* name;
    unsigned builders;
    // Either an index into _lineNumbers or one of the special values above. CreateStates has to
    // sort out the special values before it uses this as an index.
    int shows;
    // Two slots because some states accept either of two agents, such as a direction or an axis.
    // Unused slots stay empty and are skipped.
    std::array<std::optional<SweepAgent>, 2> agents;
    /// In the other mode the panel never leads to the state, and it gets no transitions.
    Mode mode = Mode::Both;
};

// clang-format off
constexpr auto StateRows = std::to_array<StateRow>({
    // state    name              builders         shows                        waits for
    {UN1,       "stateUN1",       Unspec,          ExplicitLine::Profile,       {SelCurveOrSketch}},
    {UN2,       "stateUN2",       Unspec,          ExplicitLine::Guide,         {SelGuideCurve}},
    {UN3,       "stateUN3",       Unspec,          ExplicitLine::Reference,     {SelSurf}},
    {UN4,       "stateUN4",       Unspec,          ExplicitLine::SecondGuide,   {SelGuideCurve}},
    {UN5,       "stateUN5",       Unspec,          ExplicitLine::Spine,         {SelSpine}},
    {UN6,       "stateUN6",       Unspec,          ExplicitLine::FirstAnchor,   {SelPoint}},
    {UN7,       "stateUN7",       Unspec,          ExplicitLine::SecondAnchor,  {SelPoint}},
    {UN7Dir,    "stateUN7Dir",    Unspec,          DirectionFrame,              {RefAxis, SelDirection}},
    {UN8,       "stateUN8",       Unspec,          Relimiter1Line,              {SelRelimiter}},
    {UN9,       "stateUN9",       Unspec,          Relimiter2Line,              {SelRelimiter}},
    {UN10,      "stateUN10",      Unspec,          DirectionFrame,              {RefAxis, SelDirection}},
    {UNFin,     "stateUNFin",     Unspec,          Nothing,                     {}},
    {SE1,       "stateSE1",       Segment | Draft, SegmentLine::Guide,          {SelLineCurveOrSurf}},
    {SE2,       "stateSE2",       Segment,         SegmentLine::SecondGuide,    {SelGuideCurve},       Mode::Surface},
    {SE3,       "stateSE3",       Segment,         SegmentLine::ReferenceCurve, {SelCurve},            Mode::Surface},
    {SE4,       "stateSE4",       Segment,         SegmentLine::Surface,        {SelSurf},             Mode::Surface},
    {SE5,       "stateSE5",       Segment,         SegmentLine::Surface,        {SelSurf},             Mode::Surface},
    {SE6,       "stateSE6",       Segment,         SegmentLine::Spine,          {SelSpine},            Mode::Surface},
    {SED7,      "stateSED7",      Segment | Draft, DirectionFrame,              {RefAxis, SelDirection}},
    {SED8,      "stateSED8",      Segment | Draft, SegmentLine::FirstLimit,     {SelLimit}},
    {SED9,      "stateSED9",      Segment | Draft, SegmentLine::SecondLimit,    {SelLimit}},
    {SED10,     "stateSED10",     Segment | Draft, LocationLists,               {SelLocation}},
    {SE11,      "stateSE11",      Segment,         Relimiter1Line,              {SelRelimiter}},
    {SE12,      "stateSE12",      Segment,         Relimiter2Line,              {SelRelimiter}},
    {SE13,      "stateSE13",      Segment,         SegmentLine::SecondSurface,  {SelSurf}},
    {SEFin,     "stateSEFin",     Segment | Draft, Nothing,                     {}},
    {CI1,       "stateCI1",       Circle,          CircleLine::Guide,           {SelGuideCurve},       Mode::Surface},
    {CI4,       "stateCI4",       Circle,          CircleLine::Centre,          {SelGuideCurve}},
    {CI2,       "stateCI2",       Circle,          CircleLine::SecondGuide,     {SelGuideCurve},       Mode::Surface},
    {CI3,       "stateCI3",       Circle,          CircleLine::ThirdGuide,      {SelGuideCurve}},
    {CI5,       "stateCI5",       Circle,          CircleLine::ReferenceCurve,  {SelCurve}},
    {CI6,       "stateCI6",       Circle,          CircleLine::Spine,           {SelSpine}},
    {CI7,       "stateCI7",       Circle,          CircleLine::Surface,         {SelSurf},             Mode::Surface},
    {CI8,       "stateCI8",       Circle,          Relimiter1Line,              {SelRelimiter}},
    {CI9,       "stateCI9",       Circle,          Relimiter2Line,              {SelRelimiter}},
    {CIFin,     "stateCIFin",     Circle,          Nothing,                     {}},
    {CO1,       "stateCO1",       Conic,           ConicLine::Guide,            {SelGuideCurve},       Mode::Surface},
    {CO2,       "stateCO2",       Conic,           ConicLine::FirstTangency,    {SelConicCurveOrSurf}, Mode::Surface},
    {CO3,       "stateCO3",       Conic,           ConicLine::LastGuide,        {SelGuideCurve},       Mode::Surface},
    {CO4,       "stateCO4",       Conic,           ConicLine::LastTangency,     {SelConicCurveOrSurf}, Mode::Surface},
    {CO5,       "stateCO5",       Conic,           ConicLine::SecondGuide,      {SelGuideCurve},       Mode::Surface},
    {CO6,       "stateCO6",       Conic,           ConicLine::ThirdGuide,       {SelGuideCurve},       Mode::Surface},
    {CO7,       "stateCO7",       Conic,           ConicLine::FourthGuide,      {SelGuideCurve},       Mode::Surface},
    {CO8,       "stateCO8",       Conic,           ConicLine::Spine,            {SelSpine},            Mode::Surface},
    {CO9,       "stateCO9",       Conic,           Relimiter1Line,              {SelRelimiter},        Mode::Surface},
    {CO10,      "stateCO10",      Conic,           Relimiter2Line,              {SelRelimiter},        Mode::Surface},
    {COFin,     "stateCOFin",     Conic,           Nothing,                     {},                    Mode::Surface},
    {LawEditor, "stateLaw",       NoBuilder,       Nothing,                     {SelLaw, DeactivateLaw}},
    {Cutter,    "stateAddCutter", AllBuilders,     Nothing,                     {Autodetect}},
    {End,       "stateEnd",       AllBuilders,     Nothing,                     {}},
});
// clang-format on

const StateRow& GetFirstState(VEKQOMUISweepKind kind, bool aboutCentre) {
    // Indexed by the numeric value of the kind, so this order must follow VEKQOMUISweepKind. A
    // kind beyond the four makes at() throw.
    const std::array firstStates{UN1, SE1, aboutCentre ? CI4 : CI1, CO1};
    // Dereferenced without a test for the end, which holds as long as each of the five possible
    // first states keeps its row in the table.
    return *std::ranges::find(StateRows, firstStates.at(static_cast<std::size_t>(kind)), &StateRow::id);
}

} // namespace

// Must run before AddTransitions, which looks up the states made here. The first state is the
// dialog's initial one and is fetched by name; all others are added. Actions come first, and
// agents follow once every state exists.
void VEKQOMUISweep::CreateStates(VEKQOMUISweepKind kind) {
    // Asked only for a circle, since the test on the kind comes first. It decides whether the
    // dialog opens on CI4 or on CI1.
    const StateRow& first = GetFirstState(kind, kind == VEKQOMUISweepKind::Circle && IsCircleType5or6(nullptr));
    VEKCustomizableState* initial = GetInitialPanelState(first.name);
    // The first state starts with an initialising action instead of the usual highlight. CI4 has
    // its own, because that state waits for another input line than the other first states do.
    initial->SetEnterAction(Action(first.id == CI4 ? &Sweep::InitLine4Action : &Sweep::InitLine1Action));
    // The action receives the address of the element, not its value, so _lineNumbers must stay
    // where it is for as long as the action can run. The index is valid because each first state
    // shows an input line.
    initial->SetLeaveAction(Action(&Sweep::UnhighlightIndicatorAction, &_lineNumbers.at(first.shows)));

    // Goes through the whole table whatever the kind or mode, so that _states has no gaps for the
    // rows. The mode matters only later, when transitions are added.
    for (const StateRow& row : StateRows) {
        // The initial state already exists; adding it again would create a second state of the
        // same name.
        VEKCustomizableState* state = row.id == first.id ? initial : AddPanelState(row.name);
        _states.at(static_cast<std::size_t>(row.id)) = state;
        // Leaving always undoes what entering did, so each special value sets both actions. These
        // tests precede the use of the value as an index, where -2 of LocationLists would make
        // at() throw.
        if (row.shows == DirectionFrame) {
            state->SetEnterAction(Action(&Sweep::HighlightDirectionFrameAction));
            state->SetLeaveAction(Action(&Sweep::UnhighlightDirectionFrameAction));
        } else if (row.shows == LocationLists) {
            state->SetEnterAction(Action(&Sweep::SelectLocationAction));
            state->SetLeaveAction(Action(&Sweep::ClearLocationAction));
        } else if (row.shows != Nothing && state != initial) {
            // Skipped for the initial state, whose actions were set before the loop, and for
            // states that show nothing, which get no actions here.
            AddIndicatorActions(state, &_lineNumbers.at(row.shows));
        }
    }

    // Needs UNFin, so it can only come after the loop that creates the states.
    _positioningFrame->InitializeDialog(GetState(UNFin));
    for (const StateRow& row : StateRows) {
        for (const std::optional<SweepAgent>& agent : row.agents) {
            if (agent)
                GetState(row.id)->AddDialogAgent(GetAgent(*agent));
        }
        // Compares for equality instead of testing the bit. Cutter and End also contain Unspec,
        // but they serve all builders and are left out here.
        if (row.builders == Unspec)
            _positioningFrame->PlugPlanarPosIndication(GetState(row.id));
    }
}

// The line is an address within _lineNumbers. Both actions get the same one, so leaving clears the
// indicator that entering highlighted.
void VEKQOMUISweep::AddIndicatorActions(VEKCustomizableState* state, void* line) {
    state->SetEnterAction(Action(&Sweep::HighlightIndicatorAction, line));
    state->SetLeaveAction(Action(&Sweep::UnhighlightIndicatorAction, line));
}

// Every state of the current mode gets its selection transitions first, then those of each builder
// whose bit it carries. LawEditor carries none and gets only the selection transitions.
void VEKQOMUISweep::AddTransitions() {
    // The order of this table is the order in which builders add to a shared state: SE1 gets the
    // segment transitions before the draft ones, and Cutter goes through all five.
    static constexpr auto Builders = std::to_array<std::pair<Builder, void (Sweep::*)(VEKCustomizableState*)>>({
        {Unspec, &Sweep::AddUnspecTransitions},
        {Segment, &Sweep::AddSegmentTransitions},
        {Draft, &Sweep::AddSegmentDraftTransitions},
        {Circle, &Sweep::AddCircleTransitions},
        {Conic, &Sweep::AddConicTransitions},
    });
    for (const StateRow& row : StateRows) {
        // Drops the rows of the other mode, so a volume sweep adds nothing to a state marked
        // Mode::Surface, such as SE2, although that state was created.
        if (!AppliesTo(row.mode, _volumeSweep))
            continue;
        AddSelectionTransitions(row.id);
        for (const auto& [builder, build] : Builders) {
            if ((row.builders & builder) != 0)
                (this->*build)(GetState(row.id));
        }
    }
}

// Serves callers that want an input line. A state outside the table and one that shows the
// location lists both answer Nothing, so -2 never gets out. A direction state answers
// DirectionInput.
int SweepChart::GetAwaitedLine(SweepState state) {
    const auto row = std::ranges::find(StateRows, state, &StateRow::id);
    return row == StateRows.end() || row->shows == LocationLists ? Nothing : row->shows;
}

// The inverse of the assignment in CreateStates: the position in _states is the state's value. A
// pointer that is not found gives the size of the array, which is no position in it.
SweepState VEKQOMUISweep::Identify(const VEKCustomizableState* state) const {
    return static_cast<SweepState>(std::ranges::find(_states, state) - _states.begin());
}
