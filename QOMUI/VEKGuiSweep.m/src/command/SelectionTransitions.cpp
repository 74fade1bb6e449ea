// The transitions that belong to one state each. They set the order in which a sweep's inputs are asked for.
#include "Chart.h"

#include "VEKQOMUISweepPanel.h"

namespace {

using namespace SweepChart;
using namespace VEKQOMUINewSelectionTests;
using enum SweepAgent;
using enum SweepState;
using S = VEKQOMUISweep;

// The plain tests re-arm the agent when they fail; those that end in S leave the pick to the rows that follow.
constexpr Guard Edge = &EdgeSelectionne;
// Used where further rows for the same agent follow in the state. In CI2, for instance, the rows
// for circle types 2 and 3 use EdgeS and the last one, for type 7, uses Edge. With Edge in the
// first row, a failed test would re-arm the agent before the others had seen the pick.
constexpr Guard EdgeS = &EdgeSelectionneSuivi;
constexpr Guard Face = &FaceSelectionnee;
// CI7 shows the same pattern with surfaces: FaceS for circle types 7 and 8, then Face in the
// closing row for type 9. A row added after that one would call for FaceS there as well.
constexpr Guard FaceS = &FaceSelectionneeSuivi;
constexpr Guard Vertex = &VertexSelectionne;
// In SED9 a limit may be a point, a plane or a face. VertexS and PlaneS let a pick of another sort
// pass on, and Face, tried last, re-arms the agent if the pick is none of the three.
constexpr Guard VertexS = &VertexSelectionneSuivi;
// Closes the direction rows, where a line has been tried before: a pick that is neither leaves the
// agent ready for the next one.
constexpr Guard Plane = &PlanSelectionne;
constexpr Guard PlaneS = &PlanSelectionneSuivi;
constexpr Guard Connected = &ConnexeSelectionne;
// Needed in the positioned profile, because the row for a free profile comes after it on the same
// agent and must still find the pick.
constexpr Guard ConnectedS = &ConnexeSelectionneSuivi;
// Has no re-arming twin here. Wherever a line is accepted a plane is too, and the plane test comes
// later and does the re-arming.
constexpr Guard LineS = &LineSelectionneeSuivi;

} // namespace

// The kinds start at UN1, SE1, CI1 and CO1, and the options steer the way through the states.
// Conic subtype 0 goes CO1, CO2, CO3, CO4, CO8; subtype 1 goes CO1, CO2, CO5, CO3, CO4, CO8;
// subtype 2 goes CO1, CO2, CO5, CO6, CO3, CO8; subtype 3 goes CO1, CO5, CO6, CO7, CO3, CO8. From
// there a spine and two relimiters lead to COFin. The table is static, so the returned span stays
// valid.
std::span<const Selection> VEKQOMUISweep::GetSelectionTransitions() {
    // A positioned profile must be a connected, planar wire. It is tried before the free profile,
    // which asks for connection but not for planarity.
    constexpr Guard PositionedProfile = All(&S::IsPositioningSelected, EdgeS, ConnectedS, &S::CheckPlanarWire);
    constexpr Guard FreeProfile = All(Not(&S::IsPositioningSelected), Any(EdgeS, Edge), Connected);
    // Serves volume sweeps, from UN1 as well as from SE1. In SE1 a face will do instead, and the
    // row leads to SED7 whatever the line type.
    constexpr Guard ClosedProfile = All(EdgeS, &S::CheckClosedPlanarProfile);
    // Lets UN4 skip the anchor states. If it holds, the second guide leads straight to UN5; if
    // not, the next row goes to UN6, where the first anchor point is asked for. The order of these
    // two rows matters, since the second accepts any edge.
    constexpr Guard AnchorsComputed = &S::UpdateAnchorElementsCondition;
    // Rows with this guard lead back to their own state: choosing an axis system does not replace
    // the direction, which is still awaited afterwards.
    constexpr Guard AxisWanted = All(OutputSet, &S::IsDirectionPanelOpen);
    // With UpTo2 it decides which limits a draft asks for after the direction. With neither, SED7
    // goes straight to SEFin; with the second only, through SED9; with both, through SED8 and
    // SED9. With the first only, SED8 leads to SEFin on a plane or a face.
    constexpr Guard UpTo1 = &S::IsLimitOption3;
    // Asked again in SED8, where a plane or a face goes on to SED9 only if a second limit is
    // wanted. A point goes on to SED9 in either case, so there the second limit is always asked
    // for.
    constexpr Guard UpTo2 = &S::IsDraftLength2Option3;
    constexpr Guard PlaceOnGuide = All(LastModified, &S::CheckAutodetectSelection);
    // A relimiter is a point or a plane. The number, 1 or 2, is handed to CheckRelimiter, so that
    // one check serves both relimiter states of each kind.
    constexpr auto Relimiter = [](int number) { return All(Any(VertexS, PlaneS), Call(&S::CheckRelimiter, number)); };
    // UN6, UN7 and UN7Dir listen to the same clear agent, and the state alone tells which anchor
    // input is meant. The input travels as an integer with the call. These rows lead back to their
    // own state, so the emptied input is asked for again.
    constexpr auto ClearAnchor = [](AnchorInput input) {
        return Call(&S::AnchorElemClearAction, static_cast<int>(input));
    };

    // From, to, agent, when, action. Of a state's rows that hold, the first fires. None takes a pick while the line
    // of its state takes none, and a row that leads to such a line goes on to another (LeadToLineTakingPick).
    // clang-format off
    static constexpr auto Rows = std::to_array<Selection>({
        // Explicit sweeps.
        {UN1,    UN2,    SelCurveOrSketch, PositionedProfile,                   &S::Element1SelectedAction, Mode::Surface},
        {UN1,    UN2,    SelCurveOrSketch, FreeProfile,                         &S::Element1SelectedAction, Mode::Surface},
        {UN1,    UN2,    SelCurveOrSketch, ClosedProfile,                       &S::Element1SelectedAction, Mode::Volume},
        {UN2,    UN3,    SelGuideCurve,    All(&S::IsExplicitTypeBelow2, Edge), &S::Element2SelectedAction},
        {UN2,    UN4,    SelGuideCurve,    All(&S::IsExplicitType2, Edge),      &S::Element2SelectedAction},
        {UN2,    UN10,   SelGuideCurve,    All(&S::IsExplicitType3, Edge),      &S::Element2SelectedAction},
        {UN3,    UN5,    SelSurf,          Face,                                &S::Element3SelectedAction},
        {UN4,    UN5,    SelGuideCurve,    All(EdgeS, AnchorsComputed),         &S::Element4SelectedAction},
        {UN4,    UN6,    SelGuideCurve,    Edge,                                &S::Element4SelectedAction},
        {UN6,    UN7,    SelPoint,         All(VertexS, &S::IsAnchorMode0),     &S::Element6SelectedAction},
        {UN6,    UN7Dir, SelPoint,         All(Vertex, Not(&S::IsAnchorMode0)), &S::Element6SelectedAction},
        {UN6,    UN6,    AnchorElemClear,  OutputSet,                           ClearAnchor(AnchorInput::FirstPoint)},
        {UN7,    UN7,    AnchorElemClear,  OutputSet,                           ClearAnchor(AnchorInput::SecondPoint)},
        {UN7Dir, UN7Dir, AnchorElemClear,  OutputSet,                           ClearAnchor(AnchorInput::Direction)},
        {UN7,    UN5,    SelPoint,         Vertex,                              &S::Element7SelectedAction},
        {UN7Dir, UN7Dir, RefAxis,          AxisWanted,                          &S::AxisSystemSelectedAction, Mode::Both, Undo::None},
        {UN7Dir, UN5,    SelDirection,     Any(LineS, Plane),                   &S::DirectionSelectedAction},
        {UN5,    UN8,    SelSpine,         Edge,                                &S::Element5SelectedAction},
        {UN8,    UN9,    SelRelimiter,     Relimiter(1),                        &S::Element9SelectedAction},
        {UN9,    UNFin,  SelRelimiter,     Relimiter(2),                        &S::Element10SelectedAction},
        {UN10,   UN10,   RefAxis,          AxisWanted,                          &S::AxisSystemSelectedAction, Mode::Both, Undo::None},
        {UN10,   UN5,    SelDirection,     Any(LineS, Plane),                   &S::DirectionSelectedAction},

        // Line sweeps.
        {SE1,  SE2,   SelLineCurveOrSurf, All(EdgeS, &S::IsLineType1or3), &S::Element1SelectedAction, Mode::Surface},
        {SE1,  SE3,   SelLineCurveOrSurf, All(EdgeS, &S::IsLineType2),    &S::Element1SelectedAction, Mode::Surface},
        {SE1,  SE4,   SelLineCurveOrSurf, All(EdgeS, &S::IsLineType4),    &S::Element1SelectedAction, Mode::Surface},
        {SE1,  SE5,   SelLineCurveOrSurf, All(EdgeS, &S::IsLineType5),    &S::Element1SelectedAction, Mode::Surface},
        {SE1,  SE5,   SelLineCurveOrSurf, All(EdgeS, &S::IsLineType7),    &S::Element1SelectedAction, Mode::Surface},
        {SE1,  SED7,  SelLineCurveOrSurf, All(Edge, &S::IsLineType6),     &S::Element1SelectedAction, Mode::Surface},
        {SE1,  SED7,  SelLineCurveOrSurf, Any(ClosedProfile, Face),       &S::Element1SelectedAction, Mode::Volume},
        {SE2,  SE6,   SelGuideCurve,      Edge,                           &S::Element2SelectedAction},
        {SE3,  SE6,   SelCurve,           Edge,                           &S::Element4SelectedAction},
        {SE4,  SE6,   SelSurf,            Face,                           &S::Element3SelectedAction},
        {SE5,  SE6,   SelSurf,            All(FaceS, &S::IsLineType5),    &S::Element3SelectedAction},
        {SE5,  SE13,  SelSurf,            All(Face, &S::IsLineType7),     &S::Element3SelectedAction},
        {SE6,  SE11,  SelSpine,           Edge,                           &S::Element5SelectedAction},
        {SE11, SE12,  SelRelimiter,       Relimiter(1),                   &S::Element9SelectedAction},
        {SE12, SEFin, SelRelimiter,       Relimiter(2),                   &S::Element10SelectedAction},
        {SE13, SE11,  SelSurf,            Face,                           &S::Element8SelectedAction},

        // Line sweeps with a draft.
        {SED7,  SED7,  RefAxis,      AxisWanted,                          &S::AxisSystemSelectedAction, Mode::Both, Undo::None},
        {SED7,  SED8,  SelDirection, All(LineS, UpTo1),                   &S::DirectionSelectedAction},
        {SED7,  SED8,  SelDirection, All(PlaneS, UpTo1),                  &S::DirectionSelectedAction},
        {SED7,  SED9,  SelDirection, All(LineS, Not(UpTo1), UpTo2),       &S::DirectionSelectedAction},
        {SED7,  SED9,  SelDirection, All(PlaneS, Not(UpTo1), UpTo2),      &S::DirectionSelectedAction},
        {SED7,  SEFin, SelDirection, All(LineS, Not(UpTo1), Not(UpTo2)),  &S::DirectionSelectedAction},
        {SED7,  SEFin, SelDirection, All(Plane, Not(UpTo1), Not(UpTo2)),  &S::DirectionSelectedAction},
        {SED8,  SED9,  SelLimit,     VertexS,                             &S::Element6SelectedAction},
        {SED8,  SED9,  SelLimit,     All(PlaneS, UpTo2),                  &S::Element6SelectedAction},
        {SED8,  SED9,  SelLimit,     All(FaceS, UpTo2),                   &S::Element6SelectedAction},
        {SED8,  SEFin, SelLimit,     All(PlaneS, Not(UpTo2)),             &S::Element6SelectedAction},
        {SED8,  SEFin, SelLimit,     All(Face, Not(UpTo2)),               &S::Element6SelectedAction},
        {SED9,  SEFin, SelLimit,     VertexS,                             &S::Element7SelectedAction},
        {SED9,  SEFin, SelLimit,     PlaneS,                              &S::Element7SelectedAction},
        {SED9,  SEFin, SelLimit,     Face,                                &S::Element7SelectedAction},
        {SED10, SED10, SelLocation,  All(VertexS, &S::CheckPointOnGuide), &S::AddDraftAngleLocationAction},
        {SED10, SED10, SelLocation,  Edge,                                &S::AddDraftAngleLocationAction},

        // Circle sweeps.
        {CI1, CI2,   SelGuideCurve, All(EdgeS, Not(&S::IsCircleType7to9)), &S::Element1SelectedAction},
        {CI1, CI7,   SelGuideCurve, All(Edge, &S::IsCircleType7to9),       &S::Element1SelectedAction},
        {CI2, CI3,   SelGuideCurve, All(EdgeS, &S::IsCircleType2),         &S::Element2SelectedAction},
        {CI2, CI6,   SelGuideCurve, All(EdgeS, &S::IsCircleType3),         &S::Element2SelectedAction},
        {CI2, CI6,   SelGuideCurve, All(Edge, &S::IsCircleType7),          &S::Element2SelectedAction},
        {CI3, CI6,   SelGuideCurve, Edge,                                  &S::Element3SelectedAction},
        {CI4, CI5,   SelGuideCurve, All(EdgeS, &S::IsCircleType5),         &S::Element4SelectedAction},
        {CI4, CI6,   SelGuideCurve, All(Edge, &S::IsCircleType6),          &S::Element4SelectedAction},
        {CI5, CI6,   SelCurve,      Edge,                                  &S::Element5SelectedAction},
        {CI6, CI8,   SelSpine,      Edge,                                  &S::Element6SelectedAction},
        {CI7, CI2,   SelSurf,       All(FaceS, &S::IsCircleType7),         &S::Element7SelectedAction},
        {CI7, CI6,   SelSurf,       All(FaceS, &S::IsCircleType8),         &S::Element7SelectedAction},
        {CI7, CI6,   SelSurf,       All(Face, &S::IsCircleType9),          &S::Element7SelectedAction},
        {CI8, CI9,   SelRelimiter,  Relimiter(1),                          &S::Element9SelectedAction},
        {CI9, CIFin, SelRelimiter,  Relimiter(2),                          &S::Element10SelectedAction},

        // Conic sweeps.
        {CO1,  CO2,   SelGuideCurve,       All(EdgeS, Not(&S::IsConicSubtype3)),             &S::Element1SelectedAction},
        {CO1,  CO5,   SelGuideCurve,       All(Edge, &S::IsConicSubtype3),                   &S::Element1SelectedAction},
        {CO2,  CO3,   SelConicCurveOrSurf, All(Any(EdgeS, FaceS), &S::IsConicSubtype0),      &S::Element2SelectedAction},
        {CO2,  CO5,   SelConicCurveOrSurf, All(Any(EdgeS, FaceS), Not(&S::IsConicSubtype0)), &S::Element2SelectedAction},
        {CO3,  CO4,   SelGuideCurve,       All(EdgeS, &S::IsConicSubtypeBelow2),             &S::Element3SelectedAction},
        {CO3,  CO8,   SelGuideCurve,       All(Edge, Not(&S::IsConicSubtypeBelow2)),         &S::Element3SelectedAction},
        {CO4,  CO8,   SelConicCurveOrSurf, Any(EdgeS, Face),                                 &S::Element4SelectedAction},
        {CO5,  CO3,   SelGuideCurve,       All(EdgeS, &S::IsConicSubtype1),                  &S::Element5SelectedAction},
        {CO5,  CO6,   SelGuideCurve,       All(Edge, Not(&S::IsConicSubtype1)),              &S::Element5SelectedAction},
        {CO6,  CO8,   SelGuideCurve,       All(EdgeS, &S::IsConicSubtype1),                  &S::Element6SelectedAction},
        {CO6,  CO3,   SelGuideCurve,       All(EdgeS, &S::IsConicSubtype2),                  &S::Element6SelectedAction},
        {CO6,  CO7,   SelGuideCurve,       All(Edge, &S::IsConicSubtype3),                   &S::Element6SelectedAction},
        {CO7,  CO8,   SelGuideCurve,       All(EdgeS, &S::IsConicSubtype2),                  &S::Element7SelectedAction},
        {CO7,  CO3,   SelGuideCurve,       All(Edge, Not(&S::IsConicSubtype2)),              &S::Element7SelectedAction},
        {CO8,  CO9,   SelSpine,            Edge,                                             &S::Element8SelectedAction},
        {CO9,  CO10,  SelRelimiter,        Relimiter(1),                                     &S::Element9SelectedAction},
        {CO10, COFin, SelRelimiter,        Relimiter(2),                                     &S::Element10SelectedAction},

        // Every kind. The way out of the law editor is added when it opens.
        {LawEditor, LawEditor, SelLaw,     OutputSet,    &S::LawSelectedAction},
        {Cutter,    End,       Autodetect, PlaceOnGuide, &S::AutodetectCutLocationAction},
    });
    // clang-format on
    return Rows;
}

// Builds the transitions of one state from the table. They are added in table order, which must be
// kept, as the first row that holds wins: in UN4 the general edge row would otherwise hide the one
// for computed anchors.
void VEKQOMUISweep::AddSelectionTransitions(SweepState state) {
    // Zero means that the state has no line of its own in the panel; its rows then go without the
    // extra test below.
    const int line = GetAwaitedLine(state);
    // Evaluated when a pick comes in, not now, so it follows later changes of the panel. Without a
    // panel it is false and no pick is taken. One condition is shared by all rows of the state.
    const VEKStateCondition* takesPick = Condition([this, line] { return _panel && _panel->TakesPick(line); });
    for (const Selection& row : GetSelectionTransitions()) {
        // The mode is settled here, once, when the transitions are added. In UN1 a surface sweep
        // gets the positioned and free profile rows and a volume sweep only the closed one, so
        // these never compete.
        if (row.from != state || !AppliesTo(row.mode, _volumeSweep))
            continue;
        void* data = GetCallData(row.action, row.agent);
        const Method method = row.action.method;
        const VEKStateCondition* when = MakeCondition(row.when, row.agent);
        // Combined with the row's own guard and placed before it, so a row fires only if the line
        // takes picks and the guard holds.
        if (line != 0)
            when = AndCondition(takesPick, when);
        // Done for each row, so a state hears exactly the agents its rows name. CI2 names
        // SelGuideCurve in three rows and is given it three times.
        GetState(state)->AddDialogAgent(GetAgent(row.agent));
        // Rows marked Undo::None, those for the axis system, get a plain action and so leave no
        // step of their own to undo. The same method and data are used either way.
        AddTransition(GetState(state), GetState(row.to), when,
                      row.undo == Undo::Refreshes ? UndoableAction(method, data) : Action(method, data));
    }
}
