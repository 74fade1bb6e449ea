// The interactive command that creates or edits one sweep feature.
#pragma once

#include "Notifications.h"
#include "SolutionFan.h"
#include "SweepTypes.h"
#include "workbench/BaseCommands.h"
#include "workbench/PositioningFrame.h"

class VEKGuiSweepCutLocation;
class VEKQOMUISweepPanel;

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
    Count,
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
    bool UpdateKOAction(void* data) override;
    HRESULT SaveAsDefaultAction() override;
    bool SelPreviewBody(void* data) override;
    void RefreshDimensions() override;
    void UpdatePanelFromFeature() override;

    // The chart.

    void BuildStateChart() override;
    void AddUnspecTransitions(VEKCustomizableState* state);
    void UpdateManipulatorsCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);

    // Inputs and undo.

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

    // Twisted areas: TwistedOptions.cpp.

    bool OkAction(void* data) override;

private:
    using CutLocations = std::vector<VEKHandle<VEKGuiSweepCutLocation>>;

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

    // ---- Chart, inputs, kinds, laws, draft and options ----

    // ---- (end of that group) ----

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
    bool ComputeAnchors(AnchorCase given, const VEKISpecObject_var& givenPoint, AnchorInput secondInput, bool fromPick);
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
    /// After the result has gone: shows the draft and relimiter invertors and the cut locations, as far as they apply.
    void ShowInputFeedback();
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

    /// Adds to the locations that exist. Quietly, it does not warn of filled areas.
    void CreateCutLocations(bool quietly = false);
    void CreateCutLocationsFromDiagnosis(bool quietly);
    void CreateCutLocationsFromCuttingPoints();
    /// That of the last build, or of a new one when allowed and there is no diagnosis; null without a result.
    VEKIPGMFrFTopologicalSweep_var GetSweepOperator(bool mayBuild);
    static HRESULT GetWarningDiagnosisState();
    /// The cut-mode locations, then the fill-mode ones.
    CutLocations GetCutLocations() const;
    /// Whether the locations hold the feature's cutting points and no others, and each that needs one has one.
    bool DoCutLocationsMatchFeature() const;
    void RemoveCutLocations();
    /// After an undo or redo: has the markers stand where the feature and the setback now put them.
    void RealignCutLocations();
    bool AutodetectCutLocationAction(void* data);
    bool RemoveTwistedAreaMgtAction(void* data);
    bool AddCutterAction(void* data);
    bool C0VerticesModeAction(void* data);
    bool FillConnectTypeAction(void* data);
    bool FillTwistedAreasAction(void* data);
    bool ModifyManipulatorAction(void* data);
    bool SetbackAction(void* data);

    // ---- Members ----

    std::array<VEKHandle<VEKDialogAgent>, static_cast<std::size_t>(SweepAgent::Count)> _agents;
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

    double _setback = 0.0;
    CutLocations _cutModeLocations;
    CutLocations _fillModeLocations;
    /// The fill-mode locations around the areas that are not bridged, two by two. OK makes cut pairs of them.
    CutLocations _status0Locations;
};
