// The dialog of the sweep command: its kinds and subtypes, its input lines, its values and its options.
#pragma once

#include "LawPairs.h"
#include "Menus.h"
#include "PanelNotifications.h"
#include "PanelWidgets.h"
#include "part/Settings.h"
#include "workbench/BaseCommands.h"
#include "workbench/LawPanel.h"
#include "workbench/PositioningFrame.h"

#include <span>

class VEKQOMUISweep;

/// The state behind "TwistBut", shared by all runs: while it is set, a preview places the cuts afresh.
bool GetTwistedAreasFlag();

/// The panel stores what the person chooses and tells the command, whose actions write the feature. Only the elements
/// of its input lines and the laws are written by the panel itself.
class VEKQOMUISweepPanel : public VEKFrmDialog {
public:
    VEKQOMUISweepPanel(VEKDialog* parent, VEKQOMUISweep* command);
    ~VEKQOMUISweepPanel() override;

    void RequestDelayedDestruction() override;
    const char* GetResourceFilename(int index) const override;

    // Before the build.

    void SetPlanarPosFrame(VEKGuiPlanarPosFrame* frame);
    void SetFeatureTypeLocked(bool locked);
    void SetVolumeMode(bool volume);
    void SetCurrentSolutionIndex(int solution);
    /// The selector's solution becomes the one that the sweep stores, the first when it stores none.
    void ShowStoredSolution(const VEKIQOMSweep& sweep);
    void SetDirCompMode(VEKQOMUISweepDirCompMode mode);
    void Build(VEKQOMUISweepKind kind);

    // The feature.

    /// Reads the feature, whose conic subtype is told by its guides.
    void SetFeature(const VEKIQOMSweep_var& sweep);
    /// What has changed in the feature since the panel last followed it.
    enum class FeatureChange {
        Inputs, ///< The kind frame still stands.
        Frame,  ///< What the kind frame is built from: its type, its mode, or anything at all after an undo.
        Kind,   ///< The parameters of the former kind go, and a conic's subtype is told by its guides again.
    };
    /// How the panel follows the feature, which owns what is stored, after a change that the command made to it: reads
    /// it, builds the kind frame again when the change calls for it, and hands the parameters over to the command.
    void FollowFeature(FeatureChange change);
    void UpdateExplicitState();
    void UpdateLineState();
    void UpdateDimensions(bool afterLawEdit = false, VEKQOMBasicLawType type = VEKQOMBasicLawType::Unset);
    void SaveDefaultValues();

    /// What the feature cannot tell the panel after an undo or redo.
    struct Choices {
        int conicSubtype;
        SweepParameters parameters;
    };
    Choices GetChoices() const;
    /// Hands the restored parameters over to the command at once; the panel follows the feature with them.
    void RestoreChoices(const Choices& choices);

    // Kinds and options.

    VEKQOMUISweepKind GetSweepKind() const;
    VEKQOMUISweepExplicitType GetExplicitType() const;
    VEKQOMUISweepLineType GetLineType() const;
    VEKQOMUISweepCircleType GetCircleType();
    int GetConicSubtype() const;
    VEKQOMUISweepDirCompMode GetDirCompMode() const;
    bool GetTrimOption1() const;
    bool GetTrimOption2() const;
    /// Whether the lock holds a trimmed sweep to its kind and to the types that trim.
    bool IsTypeHeldByTrim() const;
    bool GetGuideProjection() const;
    /// Whether the guide can be projected: along the pulling direction, or onto this reference if it is a plane.
    bool CanProjectGuide(const VEKISpecObject_var& reference) const;
    bool GetSmoothAngleOption() const;
    bool GetSmoothDeviationOption() const;

    // Input lines.

    void SetElement(const VEKISpecObject_var& element, int line, bool clearAllowed);
    void SetCurrentSelector(int line);
    void UnhighlightSelector(int line);
    int GetNbUses(const VEKISpecObject_var& element) const;
    /// Whether a pick may land on the line, or on the direction frame for DirectionInput: it stands in the kind frame
    /// and is sensitive.
    bool TakesPick(int line) const;
    /// The first line of the kind frame, from the top, that is empty and takes a pick; nothing once all are filled.
    std::optional<int> FindFirstEmptyLineTakingPick() const;
    void SetComputedInput(AnchorInput input, AnchorText text, bool inactive);

    // The direction.

    VEKIQOMFrameDirection_var GetFrameDirection() const;
    VEKQOMUIFrameDirection* GetDirectionFrame() const { return _direction ? _direction->GetFrame() : nullptr; }
    void HighlightDirectionFrame();
    void UnhighlightDirectionFrame();
    void SetDirectionFrameSensitivity(bool inactive);

    // Laws and solutions.

    void SetLawFeature(const VEKISpecObject_var& element);
    void SetCurrentSolution(int solution);
    void SetSolutionSensitivity(bool active);
    void UpdateCircleSolutions();
    void UpdateLineSolutions();

    // The draft.

    VEKQOMUISweepDraftMode GetDraftMode() const;
    VEKQOMUISweepDraftLengthType GetDraftLengthType(int limit) const;
    DraftAnglePage GetDraftAnglePage() const;
    /// Lines count from 0; VEKDlgNoSelection when there is none.
    int GetSelectedG1Line() const;
    int GetSelectedLocationLine() const;
    void FillG1AngleList(const VEKQOMDraftAngleLocations& locations, ListSelection selection);
    void FillLocationAngleList(const VEKQOMDraftAngleLocations& locations, ListSelection selection);
    void SelectG1Angle(int line, bool send, bool select);
    void RemoveLocationLine(int line);
    void ActivateLocationLists();
    void DeactivateLocationLists();

    // Twisted areas.

    double GetSetback() const;
    bool GetFillTwistedAreas() const;
    bool GetC0VerticesMode() const;
    VEKQOMUISweepConnectionStrategy GetConnectionStrategy() const;
    void SetConnectionStrategySensitivity(bool active);
    void SetTwistedAreas(bool on);

private:
    using Kind = VEKQOMUISweepKind;
    using Keys = std::span<const char* const>;
    using Callback = void (VEKQOMUISweepPanel::*)(VEKCommand*, VEKNotification*, VEKCommandClientData);
    using PlainCallback = void (VEKQOMUISweepPanel::*)();

    // The panel and its kind menu: Panel.cpp.

    void BuildKindMenu();
    void SetSweepKind(Kind kind);
    void SweepKindCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData kind);
    /// The key's text in the panel's resources; failing that the English text, or the key itself.
    VEKUnicodeString GetText(const char* key, const char* english = nullptr) const;
    template <class Notification>
    void Send() {
        SendNotification(GetFather(), _notifications.Get<Notification>());
    }

    // Subtypes and trims: Subtypes.cpp. A stored subtype is always a line of the kind's full combo.

    /// Unlike GetCircleType, takes no account of the volume mode.
    VEKQOMUISweepCircleType GetStoredCircleType() const;
    /// A type that no subtype stands for changes nothing.
    void SetSubtype(VEKQOMUISweepExplicitType type);
    void SetSubtype(VEKQOMUISweepLineType type);
    void SetSubtype(VEKQOMUISweepCircleType type);
    /// What the type shown reads, by the table of types: the rows that the frame of the kind shows.
    VEKTypeInputs GetShownReads() const;
    /// Whether the present type is one that can trim its tangency surfaces.
    bool CanTrim() const;
    /// The line of the two-line combo that stands for the line subtype.
    int RemapLineSubtype() const;
    /// The line subtype for which a line of the two-line combo stands.
    static int RemapLineSubtypeForOptions(int line);
    void BuildExplicitCombo(VEKDlgFrame* parent);
    void BuildLineCombo(VEKDlgFrame* parent);
    void BuildCircleCombo(VEKDlgFrame* parent);
    void BuildConicCombo(VEKDlgFrame* parent);
    void ChangeSubtype(int& stored, int chosen);
    void ExplicitSubtypeCB(VEKCommand* combo, VEKNotification* notification, VEKCommandClientData data);
    void LineSubtypeCB(VEKCommand* combo, VEKNotification* notification, VEKCommandClientData data);
    void CircleSubtypeCB(VEKCommand* combo, VEKNotification* notification, VEKCommandClientData data);
    void ConicSubtypeCB(VEKCommand* combo, VEKNotification* notification, VEKCommandClientData data);
    void SegmentButtonCB();
    /// The trims count from 1.
    void AddTrimCheck(const char* name, int trim);
    void TrimOptionCB(VEKCommand* check, VEKNotification* notification, VEKCommandClientData trim);

    // What every kind frame goes through: KindFrame.cpp. Each frame's children are made in screen order.

    void BuildKindFrame();
    void DestroySweepFrame();
    void ResetMembers();
    /// Makes the frames, the subtype combo and the illustration.
    void BeginKindFrame(void (VEKQOMUISweepPanel::*buildCombo)(VEKDlgFrame*),
                        VEKDlg::Style optionStyle = VEKDlg::Plain);
    /// Attaches the frame and has it show what the panel holds.
    void EndKindFrame();
    VEKString GetIllustrationName() const;
    void AttachKindFrame();

    // The rows of the frames: Rows.cpp.

    struct ComboNames {
        const char* frame;
        const char* label;
        const char* combo;
    };
    VEKDlgCombo* AddCombo(VEKDialog* parent, const char* name, Keys keys, int selected, Callback callback);
    VEKDlgCombo* AddSubtypeCombo(VEKDialog* parent, const ComboNames& names, Keys keys, int selected,
                                 Callback callback);
    InputRow AddSelectorRow(InputRows& rows, int line, const char* key, Menu menu, PlainCallback onRemove = nullptr);
    /// Makes the law's start parameter when the panel has none, and its editor.
    VEKDialog* AddEditor(VEKDlgFrame* frame, Law law);
    VEKDialog* AddLawButton(VEKDlgFrame* frame, Law law);
    ValueRow AddLawRow(VEKDlgFrame* frame, const char* label, Law law);
    template <class Method>
    VEKDlgCheckButton* AddCheck(VEKDialog* parent, const char* name, bool checked, Method callback,
                                VEKCommandClientData data = 0) {
        auto* check = VEKCreateWidget<VEKDlgCheckButton>(parent, name);
        SetChecked(check, checked);
        if (callback)
            AddAnalyseNotificationCB(check, VEKDlgCheckButton::GetChkBModifyNotification(), callback, data);
        return check;
    }

    // The four kinds: ExplicitFrame.cpp, LineFrame.cpp, CircleFrame.cpp and ConicFrame.cpp.

    void BuildExplicitFrame();
    void BuildExplicitInputs();
    void AddAnchoringRows(InputRows& rows);
    void AddAnchorRow(InputRows& rows, int line, const char* key, const char* helpKey);
    void ExplicitReferenceClearCB() { Send<VEKQOMUISweepExplicitReferenceClearNotif>(); }
    void GuideProjectionCB() { Send<VEKQOMUISweepGuideProjNotification>(); }
    void AnchorElementClearCB() { Send<VEKQOMUISweepAnchorElementClearNotif>(); }
    void DirCompModeCB(VEKCommand* combo, VEKNotification* notification, VEKCommandClientData data);

    void BuildLineFrame();
    void BuildLineInputs();
    void BuildLineAngle();
    void BuildLineLengths(VEKDlgFrame* parent);
    void BuildLineOptions();

    void BuildCircleFrame();
    static bool NeedsRadius(VEKQOMUISweepCircleType type);
    void BuildCircleInputs();
    void BuildCircleAngles(const char* frameName);
    void BuildOptionalRadius();
    void ShowRadiusOption();
    void RadiusOptionCB(VEKCommand* check, VEKNotification* notification, VEKCommandClientData data);

    void BuildConicFrame();
    void BuildConicGuide(const char* frameName, int line, const char* key);
    void BuildConicTangency(const char* frameName, int line, const char* key, const char* angleLabel, Law angle);
    void BuildConicMiddleGuides();
    void BuildConicParameter();

    // The frames that the kinds share: SharedFrames.cpp and TwistFrame.cpp.

    enum class SpineFrameMode { Layout, OwnFrame, WithoutSpine };
    void BuildSpineFrame(SpineFrameMode mode = SpineFrameMode::Layout);
    void SpineClearCB() { Send<VEKQOMUISweepSpineClearNotif>(); }
    void RelimiterClearCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData relimiter);
    void BuildSmoothFrame();
    void MakeSmoothingParameters();
    void SmoothAngleCB() { Send<VEKQOMUISweepSmoothAngleNotification>(); }
    void SmoothDeviationCB();
    void BuildCanonicalFrame();
    void CheckCanonicalCB() { Send<VEKQOMUISweepCheckCanonicalNotif>(); }

    void BuildTwistFrame();
    void SetUpTwistWidgets();
    void ShowTwistDefaults();
    void ShowTwistOptionsOfFeature();
    void ShowFillMode(VEKQOMUISweepConnectionStrategy strategy);
    void TwistedAreasCB();
    void SetbackCB() { Send<VEKQOMUISweepSetbackNotif>(); }
    void FillTwistedAreasCB() { Send<VEKQOMUISweepFillTwistedAreasNotif>(); }
    void C0VerticesModeCB() { Send<VEKQOMUISweepC0VerticesModeNotif>(); }
    void FillConnectTypeCB() { Send<VEKQOMUISweepFillConnectTypeNotif>(); }
    void AddCutterCB() { Send<VEKQOMUISweepAddCutterNotif>(); }

    // Sensitivities and activities: States.cpp.

    void UpdateKindState();
    void UpdateCircleState();
    void UpdateConicState();
    void UpdateLineAngleState();
    void UpdateDraftLengthState();
    void UpdateSmoothingState();
    /// The line can be filled only once the other one is.
    void WaitFor(int line, int awaitedLine);
    /// Sets the activity of the law's two parameters, and the sensitivity of its button.
    void EnableLaw(Law law, bool enabled);
    /// A value that follows a law is not typed in the panel.
    void UpdateEditor(Law law, bool usable = true);
    /// The same for an angle, whose four solutions exist only while it is constant.
    void UpdateAngleEditor(Law law);

    // The input lines: InputLines.cpp and WriteInputs.cpp.

    const VEKISpecObject_var& InputOf(int line) const { return _inputs.at(line - 1); }
    /// Null also for a number that is no line.
    VEKQOMUISelector* SelectorOf(int line) const;
    /// The selector of the line, or the direction frame for DirectionInput.
    VEKQOMUISelector* InputWidgetOf(int line) const;
    bool IsEmpty(int line) const;
    /// Stores, highlights and shows the element, without writing it into the feature.
    void SetInput(int line, const VEKISpecObject_var& element);
    bool IsClearable(int line) const;
    void ShowDefaultTexts();
    void ShowDefaultSpine();
    void SetDefaultText(const VEKISpecObject_var& element, int line);
    void SetMeanPlaneText();
    void SelectorListSelectCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData line);
    void WriteInput(int line);
    void WriteExplicitInput(int line);
    void WriteLineInput(int line);
    void WriteCircleInput(int line);
    void WriteConicInput(int line);
    void WriteGuide(int line, int number);
    void WriteRelimiter(int line);
    void WriteFirstAnchor(VEKIQOMSweepUnspec& sweep);
    void WriteDraftLimit(int limit);

    // Reading the feature: ReadFeature.cpp.

    /// Within a run the panel's conic subtype is the one that the chart asks for, and the guides of a half-filled
    /// conic would tell another; they tell it only when the panel is given its feature and when the kind changes.
    void ReadFeature(bool conicSubtypeFromGuides);
    void RebuildSweepFrame();
    /// Empties the eight parameter slots, so that another kind does not reuse a parameter of this one.
    void ClearParameters();

    void ReadExplicitSweep(const VEKIQOMSweepUnspec& sweep);
    void ReadAnchoring(const VEKIQOMSweepUnspec& sweep);
    void ReadLineSweep(const VEKIQOMSweepSegment& sweep);
    void ReadDraft(const VEKIQOMSweepSegment& sweep);
    void ReadCircleSweep(const VEKIQOMSweepCircle& sweep);
    void ReadConicSweep(const VEKIQOMSweepConic& sweep, bool subtypeFromGuides);
    void ReadSharedInputs();
    void ReadLawParameters(Law law);
    /// Keeps the panel's parameter, and so the typed value, when the feature has none.
    void TakeParameter(int index, const VEKINuvParm_var& parameter);
    void TakeDirection(const VEKIQOMDirection_var& direction);

    // The direction: Direction.cpp.

    /// Makes the given direction the panel's, or a new one when it is null.
    InputRow AddDirectionRow(InputRows& rows, const char* label, const VEKIQOMDirection_var& direction, Menu menu);
    void AddXAxisRow(InputRows& rows);
    void AddPullingDirectionRow(InputRows& rows);
    void AddDraftDirectionRow(InputRows& rows);

    // Parameters and laws: Laws.cpp.

    /// Leaves a parameter that the panel already holds as it is.
    void MakeParameter(int index, VEKNuvMagnitude magnitude, const char* name, double value);
    void MakeEndParameter(Law law, VEKQOMBasicLawType type);
    void SetParmActivity(int index, bool active);
    /// Gives the command the eight parameters, and has it listen to each of them once.
    void HandOverParameters();
    void RemoveParmCallbacks();
    /// Empty unless the feature is of the law's kind.
    VEKQOMLawDefinition ReadLaw(Law law) const;
    void WriteLaw(VEKQOMBasicLawType type, bool inverted);
    void LawButtonCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData law);
    void OpenLawPanel(const VEKQOMLawDefinition& definition);
    void LawPanelCloseCB();
    void CloseLawPanel();

    // Solution selectors: Solutions.cpp.

    VEKGuiSolutionSelectorFrame* AddOrientationSelector(VEKDialog* parent,
                                                        DraftAnglePage page = DraftAnglePage::Constant);
    void AddPreviewSelector();
    /// The orientation selector of the shown draft page, or the only one.
    VEKGuiSolutionSelectorFrame* GetPageSolutionSelector() const;
    void ShowCurrentSolution();
    void ShowPreviewSolutions();
    void SolutionCB(VEKCommand* selector, VEKNotification* notification, VEKCommandClientData data);
    void PreviewSolutionCB();

    // The draft: Draft.cpp and DraftAngles.cpp. The limits count from 1.

    void BuildDraftMode();
    void BuildDraftLengthTypes(int limit);
    void BuildDraftLength(int limit);
    VEKDlgRadioButton*& LengthRadioOf(int limit, VEKQOMUISweepDraftLengthType type);
    /// As if the person had clicked its radio.
    void ChooseDraftLengthType(int limit, VEKQOMUISweepDraftLengthType type);
    void UpdateDraftLengthRadios();
    void UpdateDraftModeSensitivity();
    void DraftModeCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData mode);
    void DraftLengthTypeCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData radio);

    void BuildDraftAngleTabs();
    void BuildConstantAnglePage();
    void BuildChainAnglePage();
    void BuildLocationAnglePage();
    VEKDlgMultiList* AddAngleList(VEKDialog* page, const char* name, int columns, PlainCallback onSelect);
    VEKINuvParamFrame* AddListEditor(VEKDialog* page, const char* frameName, const char* label, const char* name);
    VEKQOMDraftAngleLocations GetDraftAngleLocations() const;
    /// The page on which such locations are edited.
    static DraftAnglePage PageOf(const VEKQOMDraftAngleLocations& locations);
    void FillAngleList(const AngleList& angles, const VEKQOMDraftAngleLocations& locations, ListSelection selection);
    void EditAngleOfLine(const AngleList& angles, int line);
    void G1AngleSelectCB() { SelectG1Angle(GetSelectedG1Line(), true, false); }
    void LocationAngleSelectCB();
    void DraftAngleDefCB() { Send<VEKQOMUISweepDraftAngleDefNotif>(); }
    void RemoveLocationCB() { Send<VEKQOMUISweepDraftLocationRemoveNotif>(); }

    // The user's default values: Defaults.cpp.

    void ReadDefaultValues();
    void RefreshCachedValues();
    void WriteCachedValues();

    struct CachedValues {
        PerLaw<double> starts;
        double smoothAngle = 0.0;
        double deviation = 0.0;
        bool fillTwistedAreas = true;
        bool c0Vertices = true;
    };

    /// The command may go before the panel does.
    VEKWeak<VEKQOMUISweep> _command;
    VEKGuiPlanarPosFrame* _positioningFrame = nullptr;
    bool _typeLocked = false;
    bool _volume = false;
    PanelNotifications _notifications;
    VEKHandle<VEKQOMUIDefaultValues> _defaultValues;
    CachedValues _cached;

    VEKIQOMSweep_var _sweep;
    std::array<VEKISpecObject_var, InputLineCount> _inputs;
    SweepParameters _parameters;
    VEKIQOMFrameDirection_var _direction;

    Kind _kind = Kind::Explicit;
    int _explicitSubtype;
    int _lineSubtype;
    int _circleSubtype;
    int _conicSubtype;
    VEKQOMUISweepDirCompMode _dirCompMode;
    int _currentLine = 1;
    /// Whether the direction frame, rather than the current line, is what the chart waits for.
    bool _directionCurrent = false;
    /// From 1; 0 before any choice.
    int _currentSolution = 0;
    bool _radiusOption = false;
    std::array<bool, 2> _trims{};
    VEKQOMUISweepDraftMode _draftMode = VEKQOMUISweepDraftMode::Unset;
    std::array<VEKQOMUISweepDraftLengthType, DraftLimitCount> _draftLengthTypes{};
    /// The next draft-angle list that is filled with no line to select selects its first.
    bool _locationListsActive = false;

    VEKGuiBasicLawPanel* _lawPanel = nullptr;
    /// The law whose dialog was opened last, and its law feature.
    Law _editedLaw = Law::ExplicitAngle;
    VEKINuvLaw_var _lawFeature;

    VEKDlgFrame* _menuFrame = nullptr;
    /// By kind.
    std::array<VEKDlgRadioButton*, 4> _kindRadios{};
    /// Each kind frame is attached on a tabulation of its own.
    int _nextTabulation = 10;
    KindWidgets _widgets;
};
