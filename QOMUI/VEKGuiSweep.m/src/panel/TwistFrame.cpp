// The options for twisted areas.
#include "VEKQOMUISweepPanel.h"
#include "object/System.h"

namespace {

using Strategy = VEKQOMUISweepConnectionStrategy;

// One value for the whole process, not one for each panel. A new panel therefore starts with the
// state that the last call of SetTwistedAreas left.
bool TwistedAreasFlag = true;

// The slider counts in percent.
constexpr double Percent = 100.0;
// The top of the slider, in percent: at 20, GetSetback returns 0.2.
constexpr int MaxSetback = 20;
constexpr double DefaultSetback = 2.0;

// The position in StrategyLines is the combo line. The fallback goes to GetText along with the
// key.
struct StrategyLine {
    Strategy strategy;
    const char* key;
    const char* fallback;
};

// Strategy::None has no line, because the fill check button expresses it. The order matters in
// both directions: ShowFillMode turns a strategy into an index, and GetConnectionStrategy turns
// the index back.
constexpr std::array<StrategyLine, 3> StrategyLines{{
    {Strategy::Automatic, "ConnectionStrategyAutomatic", "ConnectionStrategyAutomatic"},
    {Strategy::Standard, "ConnectionStrategyStandard", "ConnectionStrategyConnect"},
    {Strategy::SimilarToGuide, "ConnectionStrategySimilar", "ConnectionStrategySimilar"},
}};

/// Makes a frame's children in turn. Once one has failed, no more are made.
class ChildMaker {
public:
    // A null frame counts as a failure from the start.
    explicit ChildMaker(VEKDlgFrame* frame) : _frame(frame) {}

    template <class Widget>
    Widget* Add(const char* name, VEKDlg::Style style = VEKDlg::Plain) {
        Widget* widget = VEKCreateWidget<Widget>(_frame, name, style);
        // Dropping the frame is how the failure is remembered: later calls pass a null parent, and
        // HasFailed reports it.
        if (!widget)
            _frame = nullptr;
        return widget;
    }
    bool HasFailed() const { return !_frame; }

private:
    VEKDlgFrame* _frame;
};

/// The rows one below the other, under a separator that spans the frame.
void LayOutUnder(VEKDlgFrame& frame, VEKDialog* separator, std::initializer_list<VEKDlgWidgets> rows) {
    // Collects the separator and the first widget of each row, so that they share one left edge. A
    // row must hold at least one widget, since front() is taken from it.
    VEKDlgWidgets leftEdge{separator};
    int number = 0;
    for (const VEKDlgWidgets& row : rows) {
        LayOutRow(&frame, row, ++number);
        leftEdge.push_back(row.front());
    }
    frame.SetVerticalAttachment(1, VEKDlg::Start, std::move(leftEdge));
    // Only the separator is attached to the end edge as well, which makes it span the frame.
    frame.SetVerticalAttachment(2, VEKDlg::End, {separator});
}

} // namespace

bool GetTwistedAreasFlag() {
    return TwistedAreasFlag;
}

void VEKQOMUISweepPanel::BuildTwistFrame() {
    VEKDlgFrame* frame = AddFrame(_widgets.optional, "FrameTwist");
    ChildMaker children(frame);
    auto* separator = children.Add<VEKGuiDlgSeparatorWithLabel>("SepStart");
    // Members are assigned even when Add returns null, so after a failure they do not keep
    // pointers from an earlier build.
    _widgets.twistedAreas = children.Add<VEKDlgCheckButton>("TwistBut");
    auto* setbackLabel = children.Add<VEKDlgLabel>("SetbackLabel");
    _widgets.setback = children.Add<VEKDlgSlider>("SetbackSlider");
    auto* percentLabel = children.Add<VEKDlgLabel>("PercentLabel");
    _widgets.fill = children.Add<VEKDlgCheckButton>("FillButton");
    _widgets.c0Vertices = children.Add<VEKDlgCheckButton>("C0VerticesModeButton");
    auto* strategyLabel = children.Add<VEKDlgLabel>("ConnectionStrategyLabel");
    _widgets.connectionStrategy = children.Add<VEKDlgCombo>("ConnectionStrategyCombo", VEKDlg::DropDown);
    _widgets.addCutter = children.Add<VEKDlgPushButton>("AddCutterButton");
    // Runs before the check for failure, so that the widgets that were made still get their
    // callbacks. This is why it tests the slider and the combo for null.
    SetUpTwistWidgets();
    if (children.HasFailed())
        return;

    // Must stay below the check for failure: ShowTwistDefaults uses the slider and the combo
    // without testing them.
    ShowTwistDefaults();
    LayOutUnder(*frame, separator,
                {{_widgets.twistedAreas},
                 {setbackLabel, _widgets.setback, percentLabel},
                 {_widgets.fill},
                 {_widgets.c0Vertices},
                 {strategyLabel, _widgets.connectionStrategy},
                 {_widgets.addCutter}});
    // Twist options are not available for a type that can be trimmed.
    SetSensitive(frame, !CanTrim());
    // Comes last, so that the values of an existing feature replace the defaults.
    ShowTwistOptionsOfFeature();
}

void VEKQOMUISweepPanel::SetUpTwistWidgets() {
    SetChecked(_widgets.twistedAreas, TwistedAreasFlag);
    if (_widgets.setback)
        _widgets.setback->SetRange(0.0, MaxSetback, MaxSetback);
    if (_widgets.connectionStrategy) {
        // Lines go in by table order, which keeps the combo's index equal to the index in
        // StrategyLines.
        for (const StrategyLine& line : StrategyLines)
            _widgets.connectionStrategy->SetLine({GetText(line.key, line.fallback)});
    }

    using Panel = VEKQOMUISweepPanel;
    const VEKEventName toggled = VEKDlgCheckButton::GetChkBModifyNotification();
    AddAnalyseNotificationCB(_widgets.twistedAreas, toggled, &Panel::TwistedAreasCB);
    // Modifying and dragging lead to the same callback, so the setback is also followed while the
    // slider moves.
    AddAnalyseNotificationCB(_widgets.setback, VEKDlgSlider::GetSliderModifyNotification(), &Panel::SetbackCB);
    AddAnalyseNotificationCB(_widgets.setback, VEKDlgSlider::GetSliderDragNotification(), &Panel::SetbackCB);
    AddAnalyseNotificationCB(_widgets.fill, toggled, &Panel::FillTwistedAreasCB);
    AddAnalyseNotificationCB(_widgets.c0Vertices, toggled, &Panel::C0VerticesModeCB);
    AddAnalyseNotificationCB(_widgets.connectionStrategy, VEKDlgCombo::GetComboSelectNotification(),
                             &Panel::FillConnectTypeCB);
    AddAnalyseNotificationCB(_widgets.addCutter, VEKDlgPushButton::GetPushBActivateNotification(), &Panel::AddCutterCB);
}

void VEKQOMUISweepPanel::ShowTwistDefaults() {
    using VEKSrmEnvValueManager::IsSurfacicVariableSet;
    // Static, so the variables are looked up on the first call only. A later change has no effect
    // until the process restarts.
    static const bool NoDefaultFill = IsSurfacicVariableSet("YEF_SWEEP_NODEFAULTFILL");
    static const bool NoDefaultC0VerticesMode = IsSurfacicVariableSet("YEF_SWEEP_NO_DEFAULT_C0_VERTICES_MODE");

    // The default of 2.0 on the slider is a setback of 0.02 in GetSetback.
    _widgets.setback->SetCurrent(NoDefaultFill ? 0.0 : DefaultSetback);
    _widgets.connectionStrategy->SetSelect(0);
    ShowFillMode(_cached.fillTwistedAreas && !NoDefaultFill ? Strategy::Automatic : Strategy::None);
    SetChecked(_widgets.c0Vertices, _cached.c0Vertices && !NoDefaultC0VerticesMode);
}

void VEKQOMUISweepPanel::ShowTwistOptionsOfFeature() {
    // Without a feature the defaults stay as they are.
    if (!_sweep)
        return;
    // The feature holds a fraction and the slider shows percent: 0.05 is shown as 5.
    if (_widgets.setback)
        _widgets.setback->SetCurrent(_sweep->GetSetback() * Percent);
    ShowFillMode(_sweep->GetFillMode());
    SetChecked(_widgets.c0Vertices, _sweep->GetC0VerticesMode());
    // An activated strategy locks the fill button but keeps the state that ShowFillMode has just
    // given it.
    if (VEKWOXConceptServices::GetActivatedModeFromStrategy(_sweep, VEKWOXConceptStrategyType::FillTwistedAreas))
        SetSensitive(_widgets.fill, false);
}

void VEKQOMUISweepPanel::ShowFillMode(VEKQOMUISweepConnectionStrategy strategy) {
    SetChecked(_widgets.fill, strategy != Strategy::None);
    SetConnectionStrategySensitivity(strategy != Strategy::None);
    // None is not found in the table, so the previous selection stays and is there again when
    // filling is turned back on.
    const auto line = std::ranges::find(StrategyLines, strategy, &StrategyLine::strategy);
    if (_widgets.connectionStrategy && line != StrategyLines.end())
        _widgets.connectionStrategy->SetSelect(static_cast<int>(line - StrategyLines.begin()));
}

double VEKQOMUISweepPanel::GetSetback() const {
    // A missing slider counts as no setback.
    return _widgets.setback ? _widgets.setback->GetValue() / Percent : 0.0;
}

bool VEKQOMUISweepPanel::GetFillTwistedAreas() const {
    return IsChecked(_widgets.fill);
}

bool VEKQOMUISweepPanel::GetC0VerticesMode() const {
    return IsChecked(_widgets.c0Vertices);
}

VEKQOMUISweepConnectionStrategy VEKQOMUISweepPanel::GetConnectionStrategy() const {
    const int line = _widgets.connectionStrategy ? _widgets.connectionStrategy->GetSelect() : VEKDlgNoSelection;
    // A missing combo or an empty selection means Automatic, never None. This alone does not tell
    // whether areas are filled: GetFillTwistedAreas does.
    return line == VEKDlgNoSelection ? Strategy::Automatic : StrategyLines.at(line).strategy;
}

void VEKQOMUISweepPanel::SetConnectionStrategySensitivity(bool active) {
    SetSensitive(_widgets.connectionStrategy, active);
}

void VEKQOMUISweepPanel::SetTwistedAreas(bool on) {
    // Without the button, the shared flag also keeps its value.
    if (!_widgets.twistedAreas)
        return;
    SetChecked(_widgets.twistedAreas, on);
    TwistedAreasFlag = on;
}

void VEKQOMUISweepPanel::TwistedAreasCB() {
    SetTwistedAreas(IsChecked(_widgets.twistedAreas));
}
