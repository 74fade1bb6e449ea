// The interactive command that creates or edits one sweep feature.
#pragma once

#include "CuttingPoints.h"
#include "LawPairs.h"
#include "Notifications.h"
#include "SolutionFan.h"
#include "SweepTypes.h"
#include "VEKGuiSweepCutLocation.h"
#include "workbench/BaseCommands.h"
#include "workbench/PositioningFrame.h"

#include <span>
#include <unordered_map>

class VEKQOMUISweepPanel;

namespace SweepChart {
struct Call;
struct Entry;
struct Guard;
struct Selection;
} // namespace SweepChart

// clang-format off
/// The chart's agents, in the order of their creation.
enum class SweepAgent {
    SelCurveOrSketch, SelCurve, SelConicCurveOrSurf, SelLineCurveOrSurf, SelSurf, SelPoint, SelDirection, SelLimit,
    SelLocation, SelLaw, SelRelimiter, SelSpine, SelGuideCurve, RefAxis,
    ActivateLaw, DeactivateLaw, RemoveTwistedAreaMgt, ModifyManipulator, Autodetect,
    SweepUnspec, SweepSegment, SweepCircle, SweepConic, Subtype, SweCirRadiusOption, SegmentButton, GuideProjButton,
    SmoothAngleChange, SmoothDevChange, TrimButton, DirCompMode, Position,
    DraftMode, DraftAngleDef, DraftAngleSel, DraftAngleLocRemove, ExpRefClear, RelimClear, SpineClear,
    DraftLength1, DraftLength2, AnchorElemClear, CanonicalMode,
    Setback, FillTwistedAreas, C0VerticesMode, FillConnectType, AddCutter,
    IndElem1, IndElem2, IndElem3, IndElem4, IndElem5, IndElem6, IndElem7, IndElem8, IndElem9, IndElem10,
    IndDraftDir, IndDraftCoord,
    PreviewBody, ///< The base class's.
    Count,
};

/// The chart's states, in the order of their creation.
enum class SweepState {
    UN1, UN2, UN3, UN4, UN5, UN6, UN7, UN7Dir, UN8, UN9, UN10, UNFin,
    SE1, SE2, SE3, SE4, SE5, SE6, SED7, SED8, SED9, SED10, SE11, SE12, SE13, SEFin,
    CI1, CI4, CI2, CI3, CI5, CI6, CI7, CI8, CI9, CIFin,
    CO1, CO2, CO3, CO4, CO5, CO6, CO7, CO8, CO9, CO10, COFin,
    LawEditor, Cutter, End,
    Foreign, ///< Any state that the command did not make.
};
// clang-format on

/// The data of an action or condition that works on a pick is the VEKFeatureAgent; that of one that works on an input
/// line, a relimiter or an anchor is the address of that number in the line-number table.
class VEKQOMUISweep : public VEKQOMUIPreviewCommand {
public:
    QOMUI_DECLARE_CLASS(VEKQOMUISweep, VEKQOMUIStateCommand)

    // The command object: Command.cpp.

    /// For a creation.
    VEKQOMUISweep(const VEKQOMUIStateCmdInfo* information, const VEKString& name, VEKDlgEngBehavior behavior,
                  VEKCommandMode mode);
    /// For an edition.
    VEKQOMUISweep(const VEKISpecObject_var& feature, const VEKString& name, VEKDlgEngBehavior behavior,
                  VEKCommandMode mode);
    ~VEKQOMUISweep() override;

    const char* GetResourceFilename(int index) const override;
    const char* GetResourceClass(int index) const override;
    bool IsOtherResourceFile(int index) const override;
    VEKISpecObject_var GiveMyFeature() const override { return _sweep; }
    const char* GiveMyClassName() const override { return VEKIQOMSweep::ClassName(); }
    std::unique_ptr<VEKListPtrVEKAuiBasicHandle> GiveMyHandles() const override;
    VEKFrmDialog* GetPanel() const override;
    HRESULT JournalCreation(const VEKBaseUnknown_var& feature) override;

    // The life cycle: LifeCycle.cpp.

    VEKStatusChangeRC Activate(VEKCommand* sender, VEKNotification* notification) override;
    VEKStatusChangeRC Desactivate(VEKCommand* sender, VEKNotification* notification) override;
    VEKStatusChangeRC Cancel(VEKCommand* sender, VEKNotification* notification) override;
    void RequestDelayedDestruction() override;
    bool PreviewAction(void* data) override;
    bool ApplyAction(void* data) override;
    bool UpdateOKAction(void* data) override;
    bool OkAction(void* data) override;
    bool UpdateKOAction(void* data) override;
    HRESULT SaveAsDefaultAction() override;
    bool SelPreviewBody(void* data) override;
    void RefreshDimensions() override;
    void UpdatePanelFromFeature() override;

    // The chart: Chart.cpp and Builders.cpp.

    void BuildStateChart() override;
    void AddUnspecTransitions(VEKCustomizableState* state);
    void UpdateManipulatorsCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);

    // Inputs and undo: Inputs.cpp, InputsStatus.cpp and Undo.cpp.

    HRESULT UpdateInputsStatus();
    void RemoveHighlight(const VEKISpecObject_var& element);
    void ReplaceGuideOfPointsOnCurve(const VEKISpecObject_var& guide);
    std::any SaveUndoContext() const override;
    void RestoreUndoContext(const std::any& context) override;

    // Knowledge parameters: Laws.cpp.

    void SetLawParameters(const SweepParameters& parameters) { _parameters = parameters; }
    void SetParmActivity(int index, bool active);
    void AddParmCallbacks(const VEKINuvParm_var& parameter);
    void RemoveParmCallbacks(const VEKINuvParm_var& parameter);

    // Solutions: Solutions.cpp.

    void SelectSolution(int solution);
    void ApplySolution(int index) override;

private:
    using CutLocations = std::vector<VEKHandle<VEKGuiSweepCutLocation>>;
    struct SavedCutLocations {
        CutLocations cutMode;
        CutLocations fillMode;
        CutLocations status0;
        /// In the order of GetCutLocations.
        std::vector<VEKGuiSweepCutLocation::State> states;
    };
    /// A kind with the code of its type or subtype.
    using Variant = std::pair<VEKQOMUISweepKind, int>;
    struct EntryBehaviour {
        const VEKStateCondition* condition;
        const VEKDiaAction* action;
    };

    /// The number behind the data of an action or condition.
    static int NumberAt(const void* data) { return *static_cast<const int*>(data); }
    VEKDialogAgent* GetAgent(SweepAgent agent) const { return _agents.at(static_cast<std::size_t>(agent)).Get(); }
    /// Lets the agent be valued again, if it exists.
    void Rearm(SweepAgent agent);
    /// Sets the key's text in this command's resource file against the English one.
    VEKUnicodeString GetText(const char* key, const char* english) const;
    /// The first guide, and whether it is a closed wire.
    bool GetFirstGuide(VEKISpecObject_var& guide) const;
    void WriteLawsToFeature();

    // Construction: Command.cpp.

    void JoinEditor();
    void RestoreCurrentSolution();
    void InitUndoTitle();

    // The chart's construction: Chart.cpp, Agents.cpp and States.cpp.

    void CreatePanel();
    void BuildErrorChart();
    void BuildPanel(VEKQOMUISweepKind kind);
    void SetFirstStatus(VEKQOMUISweepKind kind);
    void CreateSelectionAgents();
    void CreateNotificationAgents();
    void ReleaseAgents();
    void CreateStates(VEKQOMUISweepKind kind);
    void AddIndicatorActions(VEKCustomizableState* state, void* line);
    void AddTransitions();
    VEKCustomizableState* GetState(SweepState state) const { return _states.at(static_cast<std::size_t>(state)); }
    /// SweepState::Foreign for a state of the positioning frame.
    SweepState Identify(const VEKCustomizableState* state) const;
    /// The number's entry in the line-number table, else the agent if it takes picks, else null.
    void* GetCallData(const SweepChart::Call& call, SweepAgent agent);
    const VEKStateCondition* MakeCondition(const SweepChart::Guard& guard, SweepAgent agent, std::size_t term = 0);
    VEKDiaAction* UndoableAction(VEKChartMethod<VEKQOMUISweep> method, void* data = nullptr);

    // The transitions on picks and on notifications: SelectionTransitions.cpp and Builders.cpp.

    void AddSelectionTransitions(SweepState state);
    static std::span<const SweepChart::Selection> GetSelectionTransitions();
    void AddSegmentTransitions(VEKCustomizableState* state);
    void AddSegmentDraftTransitions(VEKCustomizableState* state);
    void AddCircleTransitions(VEKCustomizableState* state);
    void AddConicTransitions(VEKCustomizableState* state);
    void AddCommonTransitions(VEKCustomizableState* state);
    /// A kind's own entries, then the common ones and the canonical option.
    void AddKindEntries(VEKCustomizableState* state, VEKQOMUISweepKind kind,
                        std::span<const SweepChart::Entry> entries);
    /// In the states that all kinds share, entries that are given a kind hold only while the panel shows it.
    void AddEntries(VEKCustomizableState* state, std::optional<VEKQOMUISweepKind> kind,
                    std::span<const SweepChart::Entry> entries);
    const EntryBehaviour& GetEntryBehaviour(const SweepChart::Entry& entry);
    void AppendDirectionEnterAction(VEKCustomizableState* state);

    // Conditions: Conditions.cpp.

    bool IsCircleType5or6(void* data);
    bool IsCircleType2or3or7to9(void* data);
    bool IsCircleType7to9(void* data);
    bool IsCircleType2(void* data);
    bool IsCircleType3(void* data);
    bool IsCircleType5(void* data);
    bool IsCircleType6(void* data);
    bool IsCircleType7(void* data);
    bool IsCircleType8(void* data);
    bool IsCircleType9(void* data);
    bool IsConicSubtype0(void* data);
    bool IsConicSubtype1(void* data);
    bool IsConicSubtype2(void* data);
    bool IsConicSubtype3(void* data);
    bool IsConicSubtypeBelow2(void* data);
    bool IsExplicitType2(void* data);
    bool IsExplicitType3(void* data);
    bool IsExplicitTypeBelow2(void* data);
    bool IsLineType1or3(void* data);
    bool IsLineType2(void* data);
    bool IsLineType4(void* data);
    bool IsLineType5(void* data);
    bool IsLineType6(void* data);
    bool IsLineType7(void* data);
    bool IsLimitOption3(void* data);
    bool IsDraftLength2Option3(void* data);
    bool IsAnchorMode0(void* data);
    bool IsPositioningSelected(void* data);
    bool NeverCondition(void* data);
    bool RelimPlaneFilter(VEKDialogAgent* agent, void* data);

    // Input lines: Inputs.cpp.

    bool Element1SelectedAction(void* agent);
    bool Element2SelectedAction(void* agent);
    bool Element3SelectedAction(void* agent);
    bool Element4SelectedAction(void* agent);
    bool Element5SelectedAction(void* agent);
    bool Element6SelectedAction(void* agent);
    bool Element7SelectedAction(void* agent);
    bool Element8SelectedAction(void* agent);
    bool Element9SelectedAction(void* agent);
    bool Element10SelectedAction(void* agent);
    bool GoToLine1Action(void* data);
    bool GoToLine2Action(void* data);
    bool GoToLine3Action(void* data);
    bool GoToLine4Action(void* data);
    bool GoToLine5Action(void* data);
    bool GoToLine6Action(void* data);
    bool GoToLine7Action(void* data);
    bool GoToLine8Action(void* data);
    bool GoToLine9Action(void* data);
    bool GoToLine10Action(void* data);
    /// These two take the line's index, from 0, and answer true.
    bool SetInputFromAgent(int index, void* agent);
    bool GoToInputLine(int index);
    /// Where the chart may wait. When the line, or the direction frame for DirectionInput, takes no pick, the chart
    /// goes on to the first empty line that does, or to the kind's end when all are filled; the answer is then false.
    bool LeadToLineTakingPick(int line);
    bool IsLedToTheEnd(void* data);
    bool LeadToEndAction(void* data);
    bool HighlightIndicatorAction(void* line);
    bool UnhighlightIndicatorAction(void* line);
    bool HighlightDirectionFrameAction(void* data);
    bool UnhighlightDirectionFrameAction(void* data);
    bool IndDraftDirAction(void* data);
    bool LawSelectedAction(void* data);

    // Dimensions: Dimensions.cpp.

    void HideDimensions();
    /// Shows them again, beside the present inputs, when those are complete.
    void ShowDimensions();
    /// The same where only values have changed, so that the sketch list still holds.
    void ShowDimensionValues();
    void UpdateSketchList();
    void GetSketchList(VEKListValVEKISpecObject_var& sketches) const;

    // The new feature: Creation.cpp.

    bool InitLine1Action(void* data);
    bool InitLine4Action(void* data);
    bool CreateSweepFeature(int line);
    void SetDeviationAccess();
    void WriteFirstChoices();
    /// What a sweep of the panel's kind starts with, be it new or just turned into that kind.
    void WriteKindDefaults();

    // The central update: InputsStatus.cpp.

    /// Whether the inputs are complete. On the way it places the feedback that complete inputs have, and gives a
    /// volume draft the plane ends that it needs.
    bool CheckInputsPlacingFeedbackAndVolumeEnds();
    bool CheckExplicitInputsPlacingFeedback(const VEKIQOMSweepUnspec& sweep);
    bool CheckLineInputsPlacingFeedbackAndVolumeEnds(VEKIQOMSweepSegment& sweep);
    bool CheckDraftInputsPlacingFeedbackAndVolumeEnds(VEKIQOMSweepSegment& sweep);
    bool CheckCircleInputs(const VEKIQOMSweepCircle& sweep) const;
    bool CheckConicInputs(const VEKIQOMSweepConic& sweep) const;
    bool HasLength() const;
    void OfferSolutions();
    void SetOKAndPreviewSensitivity(VEKDlg::Sensitivity sensitivity);
    /// After the result has gone: shows the draft and relimiter invertors and the cut locations, as far as they apply.
    void ResetFeedback();

    // Undo and redo: Undo.cpp.

    bool RefreshAfterUndoRedo(void* data);
    Variant GetShownVariant() const;

    // Kinds and subtypes: Kinds.cpp.

    bool ChangeSweepKindAction(void* data);
    bool SubtypeChangeAction(void* data);
    bool SegmentButtonAction(void* data);
    /// Makes the conversions of the change, then drops what the new type does not keep.
    void ChangeType(VEKIQOMSweep& sweep, int from, int to);
    void Convert(VEKIQOMSweep& sweep, VEKTypeConversion conversion, int to);
    /// Gives the sweep the type that the panel shows, unless it holds it already, with the change's conversions.
    template <class Sweep, class Type>
    void ApplyType(Sweep& sweep, Type former, Type type, void (Sweep::*set)(Type));
    void ApplyExplicitType(VEKIQOMSweepUnspec& sweep);
    void ApplyLineType(VEKIQOMSweepSegment& sweep);
    void ApplyCircleType(VEKIQOMSweepCircle& sweep);
    void ApplyConicSubtype(VEKIQOMSweepConic& sweep);

    // Laws: Laws.cpp.

    void ParmChangedCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);
    bool IsLinked(const VEKINuvParm& parameter) const;
    bool IsLawWritten(Law law);
    void WriteLaw(const LawPair& pair);
    bool ActivateLawAction(void* data);
    bool DeactivateLawAction(void* data);

    // The draft and its angles: Draft.cpp and DraftChains.cpp.

    bool DraftAngleDefAction(void* data);
    bool DraftAngleSelAction(void* data);
    bool AddDraftAngleLocationAction(void* agent);
    bool RemoveDraftAngleLocationAction(void* data);
    bool SelectLocationAction(void* data);
    bool ClearLocationAction(void* data);
    bool DraftLengthTypeAction(void* data);
    bool DraftModeAction(void* data);
    /// An active copy, which the command listens to; null when there is nothing to copy or the copy fails.
    VEKINuvParm_var CopyDraftAngle(const VEKINuvParm_var& model);
    void AddPointLocation(VEKIQOMSweepSegment& sweep, const VEKISpecObject_var& point);
    void SelectChainOf(const VEKIQOMSweepSegment& sweep, const VEKISpecObject_var& curve);
    void RefillDraftAngleList(ListSelection selection);
    void RemoveDraftAngleLocations();
    void CreateG1DraftAngles();
    void RepairDraftAngleLocations();
    /// Takes the chain through the first of the edges out of them. It always holds that edge.
    VEKListOfCells TakeFirstChain(const VEKBody_var& body, VEKListOfCells& edges);

    // Options and the clearing of inputs: Options.cpp.

    bool SmoothingChangeAction(void* data);
    bool CircleRadiusOptionAction(void* data);
    bool TrimOptionAction(void* data);
    bool CanonicalModeAction(void* data);
    bool GuideProjectionAction(void* data);
    bool PositionAction(void* data);
    bool ExpRefClearAction(void* data);
    bool RelimClearAction(void* data);
    bool SpineClearAction(void* data);

    // Directions: Directions.cpp.

    bool DirectionSelectedAction(void* agent);
    bool AxisSystemSelectedAction(void* agent);
    bool IsDirectionPanelOpen(void* agent);
    bool DirectionPanelSelectionAction(void* data);
    bool DirectionCoordinatesAction(void* data);
    bool RefAxisFilter(VEKDialogAgent* agent, void* data);
    void WriteDirection(const VEKIQOMDirection_var& direction);
    void WriteAnchorDirection(const VEKIQOMSweepUnspec& sweep, const VEKIQOMDirection_var& direction);
    VEKQOMUIFrameDirection* GetDirectionFrame() const;

    // Computed anchor elements: Anchors.cpp.

    enum class AnchorCase { Invalid = -1, AllGiven = 0, FirstPointGiven = 1, NothingGiven = 2 };
    AnchorCase GetAnchorCase() const;
    bool IsAnchorComputable() const;
    /// Takes guide 2 from the agent's pick when asked to, else from the feature.
    bool UpdateAnchorElements(bool fromPick = false);
    bool UpdateAnchorElementsCondition(void* data);
    /// Also clears the flag that says that they are shown.
    void RemoveAnchorFeedback();
    bool DirectionComputationModeAction(void* data);
    bool AnchorElemClearAction(void* anchor);
    static constexpr int NoGuide = 0;
    /// Whether the profile is set, and the guide of that number unless it is NoGuide.
    bool GetGuideInputs(VEKISpecObject_var& profile, VEKISpecObject_var& guide, int number) const;
    // These three need an explicit sweep and the panel, whose anchor inputs they mark.
    bool ComputeAnchorPoints(AnchorCase given, bool fromPick);
    bool ComputeAnchorPointAndDirection(AnchorCase given, bool fromPick);
    bool ComputeAnchors(AnchorCase given, const VEKISpecObject_var& givenPoint, bool fromPick);
    /// Has the inputs that were not given read the text; the second waits for the first when neither was given.
    void MarkAnchorInputs(AnchorCase given, AnchorText text);
    std::optional<VEKMathPoint> IntersectWithProfilePlane() const;
    std::optional<VEKMathPoint> IntersectWithSpineNormalPlane(const VEKMathPoint& first, bool fromPick) const;
    void DrawComputedAnchorElements(unsigned colour, VEKAnchorPoint textAnchor);
    /// The anchors still count as computed.
    void EraseAnchorDrawing();
    void ClearAnchorElement(AnchorInput input);

    // Checks of picks: Checks.cpp.

    bool CheckPlanarWire(void* agent);
    bool CheckClosedPlanarProfile(void* agent);
    bool CheckPointOnGuide(void* agent);
    bool CheckRelimiter(void* relimiter);
    bool CheckAutodetectSelection(void* data);
    /// The edges of the tangent-continuous chain through an edge of the body. Even on failure it holds that edge.
    HRESULT ComputePropagatedWire(const VEKBody_var& body, const VEKCell& edge, VEKListOfCells& chain);

    // The result and its feedback: Result.cpp.

    void ComputeAndDisplayResult();
    void ShowResultFeedback();
    void RemoveBodiesInError();
    void RemoveDiagnosisPlanes();
    void RemoveManipulators();
    /// Whether the panel's type is one whose solutions the preview offers.
    bool IsInSolutionMode() const;
    // These two answer whether there is a result.
    bool DisplaySolutions();
    bool DisplayUpdatedFeature();
    void ShowKindFeedback();
    void ShowDiagnosisPlanes();
    void AddDiagnosisPlane(const VEKMathPlane& plane, const VEKUnicodeString& label, unsigned colour,
                           VEKAnchorPoint anchor);
    void ShowBodiesInError(const VEKZylBuildDiagnosisDataSweep* diagnosis);

    // Invertors and the draft-angle highlight: Invertors.cpp.

    void CreateProfileDirectionInvertor();
    void CreateDraftDirectionInvertor(bool force);
    void CreateRelimiterInvertors();
    /// A shown arrow moves to the relimiter whose side it now turns, or goes when there is none.
    void FollowRelimiters();
    void RemoveRelimiterInvertor();
    void RemoveLocationReps();
    /// Highlights the chain or the point that the shown page's list has selected.
    void ShowDraftAngleLocation();
    VEKListOfCells GetSelectedG1Cells(const VEKQOMDraftAngleLocations& locations);
    void ShowCells(const VEKListOfCells& cells);
    /// Removes the profile-direction invertor.
    void RemoveThirdHandle();
    /// None for a draft, whatever the feature stores.
    VEKQOMRelimiters GetRelimitersInUse() const;
    void InvertOrientationCB();

    // The four solution handles: Solutions.cpp.

    void CreateSolutionHandles();
    void ComputeSolutionHandles();
    /// In degrees. Needs the feature and the panel.
    double GetSolutionAngle() const;
    void UpdateSolutionHandles(int solution, double angle, const SolutionFan& fan);
    void SolutionChosenCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData solution);

    // Twisted areas: CutLocations.cpp and TwistedOptions.cpp.

    CuttingGuide GetCuttingGuide() const;
    /// The feature's: a run places cut locations only once it has one.
    double GetSetback() const { return _sweep ? _sweep->GetSetback() : 0.0; }
    /// Adds to the locations that exist.
    void CreateCutLocations();
    void CreateCutLocationsFromDiagnosis();
    void CreateCutLocationsFromCuttingPoints();
    /// That of the last build, or of a new one when allowed and there is no diagnosis; null without a result.
    VEKIPGMFrFTopologicalSweep_var GetSweepOperator(bool mayBuild);
    static HRESULT GetWarningDiagnosisState();
    /// The cut-mode locations, then the fill-mode ones.
    CutLocations GetCutLocations() const;
    void RemoveCutLocations();
    SavedCutLocations SaveCutLocations() const;
    /// Brings back the very markers that went with the part as an undo or redo has restored it.
    void RestoreCutLocations(const SavedCutLocations& saved);
    /// Whether the sweep, built from its present inputs, twists anywhere between the two.
    bool TwistsBetween(const VEKGuiSweepCutLocation& before, const VEKGuiSweepCutLocation& after);
    /// None while the areas are not filled, whichever line the combo shows.
    VEKQOMUISweepConnectionStrategy GetChosenStrategy() const;
    void StoreAsCutPair(VEKGuiSweepCutLocation& before, VEKGuiSweepCutLocation& after);
    bool AutodetectCutLocationAction(void* data);
    bool RemoveTwistedAreaMgtAction(void* data);
    bool AddCutterAction(void* data);
    bool C0VerticesModeAction(void* data);
    bool FillConnectTypeAction(void* data);
    bool FillTwistedAreasAction(void* data);
    bool ModifyManipulatorAction(void* data);
    bool SetbackAction(void* data);

    // ---- Members ----

    /// The kind that the panel showed when the last run ended; the next creation starts with it.
    static VEKQOMUISweepKind LastSweepKind;

    std::array<VEKHandle<VEKDialogAgent>, static_cast<std::size_t>(SweepAgent::Count)> _agents;
    std::array<VEKCustomizableState*, static_cast<std::size_t>(SweepState::Foreign)> _states{};
    /// Made once for each entry of the builders, and shared by all the states that have it.
    std::unordered_map<const SweepChart::Entry*, EntryBehaviour> _entryBehaviours;
    /// From the law state back to the state that last opened the law editor.
    VEKDialogTransition* _lawReturn = nullptr;
    Variant _variantBeforeUndo;
    std::array<int, InputLineCount + 1> _lineNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    /// Both are given up by Cancel.
    VEKQOMUISweepPanel* _panel = nullptr;
    VEKGuiPlanarPosFrame* _positioningFrame = nullptr;
    VEKIQOMSweep_var _sweep;
    SweepParameters _parameters;
    bool _volumeSweep = false;
    bool _inputsComplete = false;
    bool _previewDone = false;
    bool _okDone = false;
    /// Set while the chart's own click on line 1 stands for a way to the end.
    bool _ledToTheEnd = false;
    VEKCSO* _selectionSet = nullptr;
    VEKISO* _interactiveSet = nullptr;

    // The feedback in the viewer. Raw pointers are given up by delayed destruction.
    VEKSt3DISO_var _diagnosisPlanes;
    VEKGuiBodyInErrorSymbol* _inputsInError = nullptr;
    VEKGuiBodyInErrorSymbol* _placesInError = nullptr;
    VEKHandle<VEKGuiBagRep> _cellHighlight;
    VEKAuiInvertor* _pInvertorDraftDir = nullptr;
    VEKAuiInvertor* _pInvertorRelim = nullptr;
    VEKAuiInvertor* _pInvertorProfileDir = nullptr;
    std::array<VEKAuiInvertor*, SolutionCount> _solutionHandles{};
    SolutionFanFinder _fanFinder;
    bool _solutionsShown = false;
    VEKAuiInvertor* _anchorInvertor = nullptr;
    VEKSt3DISO_var _anchorDrawing;
    std::array<VEKMathPoint, 2> _anchorPoints;
    bool _anchorsShown = false;

    CutLocations _cutModeLocations;
    CutLocations _fillModeLocations;
    /// The fill-mode locations around the areas that are not bridged, two by two. OK makes cut pairs of them.
    CutLocations _status0Locations;
};
