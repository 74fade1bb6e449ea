// The dialog of the sweep command: its kinds and subtypes, its input lines, its values and its options.
#pragma once

#include "LawPairs.h"
#include "workbench/BaseCommands.h"
#include "workbench/PositioningFrame.h"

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
    void SetDirCompMode(VEKQOMUISweepDirCompMode mode);
    void Build(VEKQOMUISweepKind kind);

    // The feature.

    void SetFeature(const VEKIQOMSweep_var& sweep);
    void ReadFeature();
    void RebuildSweepFrame();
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
    /// The next reading of the feature keeps this conic subtype.
    void RestoreChoices(const Choices& choices);
    /// Empties the eight parameter slots, so that another kind does not reuse a parameter of this one.
    void ClearParameters();

    // Kinds and options.

    VEKQOMUISweepKind GetSweepKind() const;
    VEKQOMUISweepExplicitType GetExplicitType() const;
    VEKQOMUISweepLineType GetLineType();
    VEKQOMUISweepCircleType GetCircleType();
    int GetConicSubtype() const;
    VEKQOMUISweepDirCompMode GetDirCompMode() const;
    bool GetTrimOption1() const;
    bool GetTrimOption2() const;
    bool GetGuideProjection() const;
    bool GetSmoothAngleOption() const;
    bool GetSmoothDeviationOption() const;

    // Input lines.

    void SetElement(VEKISpecObject_var element, int line, bool clearAllowed);
    void SetCurrentSelector(int line);
    void UnhighlightSelector(int line);
    int GetNbUses(const VEKISpecObject_var& element) const;
    void SetComputedInput(AnchorInput input, AnchorText text, bool inactive);

    // The direction.

    VEKIQOMFrameDirection_var GetFrameDirection() const;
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
};
