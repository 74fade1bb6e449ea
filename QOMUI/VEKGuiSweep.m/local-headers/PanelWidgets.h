// The widgets that the panel keeps of its kind frame, and the few layouts that all its frames are made of.
// A widget that the frame lacks, or whose allocation failed, is null; every function here skips it.
#pragma once

#include "LawPairs.h"
#include "workbench/Selector.h"

/// One value for each law.
template <class Value>
class PerLaw {
public:
    Value& operator[](Law law) { return _values.at(static_cast<std::size_t>(law)); }
    const Value& operator[](Law law) const { return _values.at(static_cast<std::size_t>(law)); }

private:
    std::array<Value, LawPairs.size()> _values{};
};

/// What belongs to each of the two limits of a draft.
struct DraftLimit {
    Law length;
    int line;
};

inline constexpr int DraftLimitCount = 2;

/// The limits count from 1.
constexpr DraftLimit LimitOf(int limit) {
    return limit == 1 ? DraftLimit{Law::LineLength1, SegmentLine::FirstLimit}
                      : DraftLimit{Law::LineLength2, SegmentLine::SecondLimit};
}

/// The lines of a conic's guides between the first and the last. A conic has as many of them as its subtype.
inline constexpr std::array<int, 3> ConicMiddleLines{ConicLine::SecondGuide, ConicLine::ThirdGuide,
                                                     ConicLine::FourthGuide};

/// Whether so many guides leave room, among a conic's five conditions, for a tangency at both ends.
inline bool HasLastTangency(int guides) {
    return VEKReadsOf(VEKSweepKind::Conic, guides - ConicMinGuides).Has(VEKTypeInputs::Tangency(guides));
}

inline constexpr VEKIParmManipulator ConicParameterManipulator{
    0.01, {0.0, VEKBoundMode::Included, 1.0, VEKBoundMode::Excluded}};

/// A list of draft angles with the editor of the selected one.
struct AngleList {
    VEKDlgMultiList* list = nullptr;
    VEKINuvParamFrame* editor = nullptr;
};

/// All that points into "FraSweep", and is forgotten with it.
struct KindWidgets {
    static constexpr int DraftPageCount = static_cast<int>(DraftAnglePage::AtLocations) + 1;
    static constexpr int LengthTypeCount = static_cast<int>(VEKQOMUISweepDraftLengthType::AlongSurface) + 1;

    VEKDlgFrame* sweep = nullptr;
    VEKDlgLabel* illustration = nullptr;
    /// What stands beside the illustration: the subtype combo and the mandatory inputs.
    VEKDlgFrame* mandatoryPart = nullptr;
    VEKDlgFrame* mandatory = nullptr;
    VEKDlgFrame* optional = nullptr;

    std::array<VEKQOMUISelector*, InputLineCount> selectors{};
    PerLaw<VEKINuvParamFrame*> editors;
    PerLaw<VEKDlgPushButton*> lawButtons;
    /// By draft page; a frame without pages has only the first.
    std::array<VEKGuiSolutionSelectorFrame*, DraftPageCount> orientations{};
    VEKGuiSolutionSelectorFrame* previewSolutions = nullptr;
    VEKDlgCheckButton* guideProjection = nullptr;
    VEKDlgCheckButton* segment = nullptr;

    VEKDlgRadioButton* coneMode = nullptr;
    /// By limit, then by type.
    std::array<std::array<VEKDlgRadioButton*, LengthTypeCount>, DraftLimitCount> lengthTypes{};
    VEKDlgTabContainer* draftAngleTabs = nullptr;
    AngleList chainAngles;
    AngleList locationAngles;

    VEKDlgFrame* smoothAngleRow = nullptr;
    VEKDlgCheckButton* smoothAngle = nullptr;
    VEKDlgCheckButton* smoothDeviation = nullptr;

    VEKDlgCheckButton* twistedAreas = nullptr;
    VEKDlgSlider* setback = nullptr;
    VEKDlgCheckButton* fill = nullptr;
    VEKDlgCheckButton* c0Vertices = nullptr;
    VEKDlgCombo* connectionStrategy = nullptr;
    VEKDlgPushButton* addCutter = nullptr;
};

/// A frame without a border.
VEKDlgFrame* AddFrame(VEKDialog* parent, const char* name);
VEKDlgLabel* AddLabel(VEKDialog* parent, const char* name);

void SetSensitive(VEKDialog* widget, bool sensitive);
/// Does not notify.
void SetChecked(VEKDlgToggle* toggle, bool checked);
bool IsChecked(const VEKDlgToggle* toggle);
/// Has the viewer name the selector's element as the label does, less its colon.
void NameInViewer(VEKQOMUISelector* selector, const VEKDialog* label);

/// Side by side on their centre line. Rows count from 1.
void LayOutRow(VEKDlgFrame* frame, VEKDlgWidgets widgets, int row = 1);
/// The frame's children one below the other, in the order of their making, each across the whole width.
void StackChildren(VEKDlgFrame* frame);
/// The same, but check buttons and solution selectors keep their own width.
void StackOptions(VEKDlgFrame* frame);
/// An only child fills the frame; several are stacked.
void FillWithChildren(VEKDlgFrame* frame);

struct InputRow {
    VEKDialog* label = nullptr;
    VEKDialog* input = nullptr;
    bool fillsWidth = true;

    void SetLongHelp(const VEKUnicodeString& help) const;
};

/// Labels in one column, and in a second the inputs, which take the remaining width.
class InputRows {
public:
    explicit InputRows(VEKDlgFrame* frame) : _frame(frame) {}

    VEKDlgFrame* GetFrame() const { return _frame; }
    InputRow Add(const InputRow& row) { return _rows.emplace_back(row); }
    /// A label without an input takes no row.
    void LayOut() const;

private:
    VEKDlgFrame* _frame;
    std::vector<InputRow> _rows;
};

struct ValueRow {
    VEKDialog* label = nullptr;
    VEKDialog* editor = nullptr;
    VEKDialog* lawButton = nullptr;
};

void LayOutValue(VEKDlgFrame* frame, const ValueRow& value, int row = 1);
/// Two rows whose labels and editors stand in columns.
void LayOutValues(VEKDlgFrame* frame, const ValueRow& first, const ValueRow& second);
