// The chart's agents: those that take picks in the viewer, and those that take notifications.
#include "VEKQOMUISweep.h"

#include "Menus.h"

namespace {

using enum SweepAgent;
using enum VEKElementType;

/// An agent that takes whole features.
struct FeatureAgentRow {
    // Create casts the id to an index, so it is the agent's slot in _agents as well as the key by
    // which the chart looks it up.
    SweepAgent id;
    // Names need not be unique: SelLimit and SelLocation are both "SelRelimPlane", and two other
    // rows share "SelCurveOrSurf". Tell agents apart by id.
    const char* name;
    /// In the order of preference.
    std::array<std::optional<VEKElementType>, 3> types;
    // Empty in the rows that leave it out; Configure then sets no menu of its own on the agent.
    std::optional<Menu> menu;
};

// An agent that answers to a notification instead of a pick. A row is enough to have the agent
// created, but it takes effect only through a transition that names its id.
struct NotificationAgentRow {
    SweepAgent id;
    const char* name;
    // The table is constexpr, so it holds the address of the function; CreateNotificationAgents
    // calls it for the class name at run time.
    const char* (*className)();
};

// clang-format off
constexpr auto FeatureAgents = std::to_array<FeatureAgentRow>({
    {SelCurveOrSketch,    "SelCurveOrSketch", {Curves}},
    {SelCurve,            "SelCurve",         {Curves}},
    {SelConicCurveOrSurf, "SelCurveOrSurf",   {Curves, Surfaces}},
    {SelLineCurveOrSurf,  "SelCurveOrSurf",   {Curves}, Menu::Curve},
    {SelSurf,             "SelSurf",          {Surfaces}},
    {SelPoint,            "SelPoint",         {Points}},
    {SelDirection,        "SelDirection",     {Lines, Planes}},
    {SelLimit,            "SelRelimPlane",    {Points, Planes, Surfaces}},
    {SelLocation,         "SelRelimPlane",    {Points, Edges}},
    {SelRelimiter,        "SelRelimiter",     {Points, Planes}},
    {SelSpine,            "SelSpine",         {Curves}, Menu::SpineCurve},
    {SelGuideCurve,       "SelGuideCurve",    {Curves}, Menu::Curve},
});

// The order of the rows is free, as the slot comes from the id. An id must not occur twice,
// because the later agent would replace the earlier one in the slot. The name may differ from the
// id, as "daSetback" does for Setback.
constexpr auto NotificationAgents = std::to_array<NotificationAgentRow>({
    {ActivateLaw,          "ActivateLaw",          &VEKQOMUISweepLawNotification::ClassName},
    {DeactivateLaw,        "DeactivateLaw",        &VEKQOMUISweepLawEndNotification::ClassName},
    {RemoveTwistedAreaMgt, "RemoveTwistedAreaMgt", &VEKGuiSweepCutLocationRemoveNotif::ClassName},
    {ModifyManipulator,    "ModifyManipulator",    &VEKGuiSweepCutLocationModifyManipulatorNotif::ClassName},
    {SweepUnspec,          "SweepUnspec",          &VEKQOMUISweepUnspecNotification::ClassName},
    {SweepSegment,         "SweepSegment",         &VEKQOMUISweepSegmentNotification::ClassName},
    {SweepCircle,          "SweepCircle",          &VEKQOMUISweepCircleNotification::ClassName},
    {SweepConic,           "SweepConic",           &VEKQOMUISweepConicNotification::ClassName},
    {Subtype,              "Subtype",              &VEKQOMUISubtypeNotification::ClassName},
    {SweCirRadiusOption,   "SweCirRadiusOption",   &VEKQOMUISweCirRadiusOptionNotification::ClassName},
    {SegmentButton,        "SegmentButton",        &VEKQOMUISegmentButtonNotification::ClassName},
    {GuideProjButton,      "GuideProjButton",      &VEKQOMUISweepGuideProjNotification::ClassName},
    {SmoothAngleChange,    "SmoothAngleChange",    &VEKQOMUISweepSmoothAngleNotification::ClassName},
    {SmoothDevChange,      "SmoothDevChange",      &VEKQOMUISweepSmoothDevNotification::ClassName},
    {TrimButton,           "TrimButtonAgent",      &VEKQOMUISweepTrimNotification::ClassName},
    {DirCompMode,          "DirCompModeAgent",     &VEKGuiPPFNotifDirCompMode::ClassName},
    {Position,             "PositionAgent",        &VEKGuiPPFNotifSelectPos::ClassName},
    {DraftMode,            "DraftMode",            &VEKQOMUISweepDraftModeNotif::ClassName},
    {DraftAngleDef,        "DraftAngleDef",        &VEKQOMUISweepDraftAngleDefNotif::ClassName},
    {DraftAngleSel,        "DraftAngleSel",        &VEKQOMUISweepDraftAngleSelNotif::ClassName},
    {DraftAngleLocRemove,  "DraftAngleLocRemove",  &VEKQOMUISweepDraftLocationRemoveNotif::ClassName},
    {ExpRefClear,          "ExpRefClear",          &VEKQOMUISweepExplicitReferenceClearNotif::ClassName},
    {RelimClear,           "RelimClear",           &VEKQOMUISweepRelimiterClearNotif::ClassName},
    {SpineClear,           "SpineClear",           &VEKQOMUISweepSpineClearNotif::ClassName},
    {DraftLength1,         "DraftLength1",         &VEKQOMUISweepDraftLengthTypeNotif1::ClassName},
    {DraftLength2,         "DraftLength2",         &VEKQOMUISweepDraftLengthTypeNotif2::ClassName},
    {AnchorElemClear,      "AnchorElemClear",      &VEKQOMUISweepAnchorElementClearNotif::ClassName},
    {CanonicalMode,        "CanonicalMode",        &VEKQOMUISweepCheckCanonicalNotif::ClassName},
    {Setback,              "daSetback",            &VEKQOMUISweepSetbackNotif::ClassName},
    {FillTwistedAreas,     "daFillTwistedAreas",   &VEKQOMUISweepFillTwistedAreasNotif::ClassName},
    {C0VerticesMode,       "daC0VerticesMode",     &VEKQOMUISweepC0VerticesModeNotif::ClassName},
    {FillConnectType,      "daFillConnectType",    &VEKQOMUISweepFillConnectTypeNotif::ClassName},
    {AddCutter,            "daAddCutter",          &VEKQOMUISweepAddCutterNotif::ClassName},
    {IndElem1,             "IndElem1",             &VEKQOMUIFirstElemNotification::ClassName},
    {IndElem2,             "IndElem2",             &VEKQOMUISecondElemNotification::ClassName},
    {IndElem3,             "IndElem3",             &VEKQOMUIThirdElemNotification::ClassName},
    {IndElem4,             "IndElem4",             &VEKQOMUIFourthElemNotification::ClassName},
    {IndElem5,             "IndElem5",             &VEKQOMUIFifthElemNotification::ClassName},
    {IndElem6,             "IndElem6",             &VEKQOMUISixthElemNotification::ClassName},
    {IndElem7,             "IndElem7",             &VEKQOMUISeventhElemNotification::ClassName},
    {IndElem8,             "IndElem8",             &VEKQOMUIEighthElemNotification::ClassName},
    {IndElem9,             "IndElem9",             &VEKQOMUINinthElemNotification::ClassName},
    {IndElem10,            "IndElem10",            &VEKQOMUITenthElemNotification::ClassName},
    {IndDraftDir,          "IndDraftDir",          &VEKQOMUIDirElemNotification::ClassName},
    {IndDraftCoord,        "IndDraftCoord",        &VEKQOMUIDirCoordNotification::ClassName},
});
// clang-format on

/// There is no chart without one of its agents.
template <class Agent, class... Arguments>
Agent* Create(auto& agents, SweepAgent id, Arguments... arguments) {
    // The arguments are passed by value, which suits the names, numbers and enumerators that the
    // callers give.
    Agent* agent = VEKRequire(new Agent(arguments...));
    // Adopt takes over the reference that comes with the new object, so the slot owns the agent
    // and callers only borrow the returned pointer. An id outside the array is refused by at
    // instead of writing past its end.
    agents.at(static_cast<std::size_t>(id)) = VEKHandle<VEKDialogAgent>::Adopt(agent);
    return agent;
}

// Turns a row into settings of the agent. The types are handed over in the order of the row,
// because that order is the preference between them.
void Configure(VEKQOMUIFeatureAgent& agent, const FeatureAgentRow& row) {
    // The first type is read without a test, so a row must list at least one.
    agent.SetOrderedAcquisition(*row.types.front(), VEKBehavior::Prehighlight);
    // The remaining places may be empty. SelSurf has one type and adds nothing here; SelLimit
    // starts with Points above and then adds Planes and Surfaces.
    for (const std::optional<VEKElementType>& type : std::span(row.types).subspan(1)) {
        if (type)
            agent.AddOrderedElementType(*type);
    }
    if (row.menu)
        agent.SetContextualMenu(GetMenu(*row.menu));
    agent.SetImplicitSelectionMode(true);
}

} // namespace

// Makes the agents of the table first and then refines single ones, so the special settings below
// add to the row's settings or replace them. The agents that need another class or behaviour than
// the table gives are made one by one at the end.
void VEKQOMUISweep::CreateSelectionAgents() {
    for (const FeatureAgentRow& row : FeatureAgents)
        Configure(*Create<VEKQOMUIFeatureAgent>(_agents, row.id, row.name), row);
    // The cast is unchecked. It holds for the ids of FeatureAgents, which the loop above has just
    // created with this class, but not for one such as SelLaw, which has a different class.
    const auto featureAgent = [this](SweepAgent id) { return static_cast<VEKQOMUIFeatureAgent*>(GetAgent(id)); };

    // The profile's agent differs from its row in three ways: it also takes infinite lines, it
    // loses the axes menu, and it is registered as a CSO client.
    VEKQOMUIFeatureAgent* profile = featureAgent(SelCurveOrSketch);
    profile->SetInfiniteSelectionMode(VEKInfiniteSelection::Lines);
    profile->RemoveContextualMenu(GetMenu(Menu::Axes));
    AddCSOClient(profile);
    // The table gives this agent curves only. Surfaces come second in its order, after curves, and
    // only for a volume sweep, where infinite planes are accepted besides infinite lines.
    if (_volumeSweep) {
        featureAgent(SelLineCurveOrSurf)->AddOrderedElementType(Surfaces);
        featureAgent(SelLineCurveOrSurf)->SetInfiniteSelectionMode(VEKInfiniteSelection::LinesAndPlanes);
    }
    // The types of the row alone admit any point or edge; the filter narrows them further for this
    // agent.
    featureAgent(SelLocation)->SetFilter(Filter(&VEKQOMUISweep::RelimPlaneFilter));

    // Laws and axis systems use a repeated behaviour, unlike the agents of the table, which only
    // prehighlight.
    auto* law = Create<VEKFeatureAgent>(_agents, SelLaw, "SelLaw");
    law->SetOrderedElementType(Laws);
    law->SetBehavior(VEKBehavior::RepeatedWithPrehighlight);

    auto* axis = Create<VEKQOMUIFeatureAgent>(_agents, RefAxis, "RefAxis");
    axis->SetOrderedAcquisition(AxisSystems, VEKBehavior::RepeatedWithPrehighlight);
    axis->SetFilter(Filter(&VEKQOMUISweep::RefAxisFilter));

    // The second reference is the one that its delayed destruction gives up.
    Create<VEKStRemoteAcqu>(_agents, Autodetect, "Autodetect")->AddRef();
    // This agent is obtained ready made and not through Create, so its pointer is assigned to the
    // slot without Adopt.
    _agents.at(static_cast<std::size_t>(PreviewBody)) = VEKRequire(GetPreviewBodyAgent());
}

// Makes one repeating agent for each row and subscribes it to the row's notification class, with
// no particular sender.
void VEKQOMUISweep::CreateNotificationAgents() {
    for (const auto& [id, name, className] : NotificationAgents) {
        Create<VEKDialogAgent>(_agents, id, name, VEKBehavior::Repeat, VEKCommandMode::Undefined)
            ->AcceptOnNotify(nullptr, className());
    }
    // The coordinates can also be confirmed with OK in their panel, so this agent gets a second
    // notification class. It has to follow the loop, which creates the agent.
    GetAgent(IndDraftCoord)->AcceptOnNotify(nullptr, VEKQOMUIDirCoordPanelOKNotification::ClassName());
}

// Empties all slots, after the one agent that needs an explicit farewell has had it.
void VEKQOMUISweep::ReleaseAgents() {
    // The slot is empty when the agents were not created or have already been released, so a
    // second call does no harm here.
    if (auto* autodetect = static_cast<VEKStRemoteAcqu*>(GetAgent(Autodetect))) {
        autodetect->ResetAll();
        autodetect->RequestDelayedDestruction();
    }
    // This comes last because the pointer above is read from the slot. The autodetection agent
    // outlives the loss of this reference through its second one.
    _agents.fill(nullptr);
}

// Makes an agent ready for its next notification or pick. The actions call it for the agent that
// started them, as the transitions test whether an agent's output is set. An empty slot is passed
// over.
void VEKQOMUISweep::Rearm(SweepAgent agent) {
    if (VEKDialogAgent* existing = GetAgent(agent))
        existing->InitializeAcquisition();
}
