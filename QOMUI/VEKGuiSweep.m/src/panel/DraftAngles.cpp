// The three pages of the draft angle, and the lists of the angles per chain and at locations.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

namespace {

// Also sets how far FillAngleList scrolls to bring the selected line into view.
constexpr int VisibleLines = 3;
constexpr int ColumnWidth = 9;
constexpr VEKValueRange DraftAngleRange{-90.0, VEKBoundMode::Included, 90.0, VEKBoundMode::Included};

/// Bounds that the angle already has are kept.
void BoundAngle(const VEKINuvParm_var& angle) {
    if (!angle)
        return;
    // An angle without a manipulator is treated as one with default values. Only an unset range is
    // replaced, and the step is carried over, since setting a manipulator replaces both.
    const VEKIParmManipulator manipulator = angle->GetManipulator().value_or(VEKIParmManipulator{});
    if (manipulator.range == VEKValueRange{})
        angle->SetManipulator({manipulator.step, DraftAngleRange});
}

int SelectedLineOf(const AngleList& angles) {
    return angles.list ? angles.list->GetSelect() : VEKDlgNoSelection;
}

/// The angles go into the last column, after the locations' names when the list has a column for them.
void ShowLocations(VEKDlgMultiList& list, const VEKQOMDraftAngleLocations& locations) {
    // A list with one column gives 0 and shows the angles alone; one with two columns gives 1 and
    // leaves column 0 to the names.
    const int angleColumn = static_cast<int>(list.GetColumns().size()) - 1;
    list.ClearLine();
    // The placeholder makes an empty list one line long, so a selected line doesn't prove that
    // there is a location behind it. Code that uses the selection has to compare it with the
    // number of locations.
    if (locations.empty())
        list.SetColumnItem(0, "...", 0);
    int line = 0;
    for (const auto& [element, angle] : locations) {
        if (angleColumn > 0)
            list.SetColumnItem(0, VEKZylUtilitiesServices::GetSpecDisplayName(element), line);
        list.SetColumnItem(angleColumn, angle ? angle->GetValueText() : VEKUnicodeString(), line);
        ++line;
    }
}

} // namespace

// The pages must be created in the order of DraftAnglePage, because the rest of the panel casts
// between that enumeration and the page index. The lists are filled after all three pages exist.
void VEKQOMUISweepPanel::BuildDraftAngleTabs() {
    auto* tabs = VEKCreateWidget<VEKDlgTabContainer>(_widgets.optional, "OngletsDraftAngle");
    _widgets.draftAngleTabs = tabs;
    BuildConstantAnglePage();
    BuildChainAnglePage();
    BuildLocationAnglePage();

    const VEKQOMDraftAngleLocations locations = GetDraftAngleLocations();
    const VEKQOMDraftAngleLocations none;
    const DraftAnglePage page = PageOf(locations);
    // The feature keeps one set of locations, which belongs to one page. The other list is filled
    // with none, so it shows the placeholder.
    FillG1AngleList(page == DraftAnglePage::PerChain ? locations : none, ListSelection::None);
    FillLocationAngleList(page == DraftAnglePage::AtLocations ? locations : none, ListSelection::None);
    if (_command) {
        for (const VEKQOMDraftAngleLocation& location : locations) {
            // Removed before being added, so that building the panel again doesn't register the
            // callbacks twice on the same angle.
            _command->RemoveParmCallbacks(location.angle);
            _command->AddParmCallbacks(location.angle);
        }
    }
    // The page is chosen before the callback is attached, so restoring the feature's state isn't
    // taken for a choice by the user.
    if (tabs)
        tabs->SetSelectedPage(static_cast<int>(page));
    AddAnalyseNotificationCB(tabs, VEKDlgTabContainer::GetTabSelectNotification(),
                             &VEKQOMUISweepPanel::DraftAngleDefCB);
}

void VEKQOMUISweepPanel::BuildConstantAnglePage() {
    auto* page = VEKCreateWidget<VEKDlgTabPage>(_widgets.draftAngleTabs, "OngletCst");
    VEKDlgFrame* frame = AddFrame(page, "FraLittLayout0");
    LayOutValue(frame, AddLawRow(frame, "LabRefAngle", Law::LineAngle), 1);
    LayOutRow(frame, {AddOrientationSelector(frame, DraftAnglePage::Constant)}, 2);
    FillWithChildren(page);
    // The range is put on the parameter, not on the editor, so it applies wherever this angle is
    // edited.
    BoundAngle(_parameters.at(PairOf(Law::LineAngle).start));
}

// The list has a single column and so shows the angles without names. Its editor is shared by all
// lines and is pointed at the angle of the selected one.
void VEKQOMUISweepPanel::BuildChainAnglePage() {
    auto* page = VEKCreateWidget<VEKDlgTabPage>(_widgets.draftAngleTabs, "OngletCstG1");
    AngleList& angles = _widgets.chainAngles;
    angles.list = AddAngleList(page, "G1AngleList", 1, &VEKQOMUISweepPanel::G1AngleSelectCB);
    angles.editor = AddListEditor(page, "FraG1Angle", "LabG1Angle", "NuvFraG1Angle");
    AddOrientationSelector(page, DraftAnglePage::PerChain);
    StackChildren(page);
}

// The location's name takes the first column and the angle the second. Unlike the chain page, this
// one has a button that removes a location.
void VEKQOMUISweepPanel::BuildLocationAnglePage() {
    auto* page = VEKCreateWidget<VEKDlgTabPage>(_widgets.draftAngleTabs, "OngletVar");
    AngleList& angles = _widgets.locationAngles;
    angles.list = AddAngleList(page, "LocationAngleList", 2, &VEKQOMUISweepPanel::LocationAngleSelectCB);
    if (angles.list) {
        angles.list->SetColumnTitles(
            {GetText("DraftLocationTitreColonne1", "Location"), GetText("DraftLocationTitreColonne2", "Value")});
    }
    AddAnalyseNotificationCB(VEKCreateWidget<VEKDlgPushButton>(page, "RemoveLocBut"),
                             VEKDlgPushButton::GetPushBActivateNotification(), &VEKQOMUISweepPanel::RemoveLocationCB);
    angles.editor = AddListEditor(page, "FraLocValAngle", "LabLocValAngle", "NuvFraLocValAngle");
    AddOrientationSelector(page, DraftAnglePage::AtLocations);
    StackChildren(page);
}

VEKDlgMultiList* VEKQOMUISweepPanel::AddAngleList(VEKDialog* page, const char* name, int columns,
                                                  PlainCallback onSelect) {
    auto* list = VEKCreateWidget<VEKDlgMultiList>(page, name);
    if (!list)
        return nullptr;
    list->SetVisibleLineCount(VisibleLines);
    list->SetVisibleColumnCount(columns);
    for (int column = 0; column < columns; ++column)
        list->SetColumnTextWidth(column, ColumnWidth);
    AddAnalyseNotificationCB(list, VEKDlgMultiList::GetListSelectNotification(), onSelect);
    return list;
}

VEKINuvParamFrame* VEKQOMUISweepPanel::AddListEditor(VEKDialog* page, const char* frameName, const char* label,
                                                     const char* name) {
    VEKDlgFrame* frame = AddFrame(page, frameName);
    VEKDlgLabel* title = AddLabel(frame, label);
    // The editor has to be built on some parameter, so it starts on the constant angle until a
    // line is chosen. Without that angle there is no editor, which is why its users test for null.
    const VEKINuvParm_var& angle = _parameters.at(PairOf(Law::LineAngle).start);
    VEKINuvParamFrame* editor = angle ? angle->BuildFrame(frame, name) : nullptr;
    LayOutRow(frame, {title, editor});
    return editor;
}

// Gives an empty set if there is no sweep or it isn't a line sweep, so callers can treat that like
// a draft without locations.
VEKQOMDraftAngleLocations VEKQOMUISweepPanel::GetDraftAngleLocations() const {
    const VEKIQOMSweepSegment_var sweep = _sweep;
    return sweep ? sweep->GetDraftAngleLocations() : VEKQOMDraftAngleLocations();
}

// Judges by the first element alone: a curve means angles per chain, a point means angles at
// locations. An empty set or any other element leads to the constant page.
DraftAnglePage VEKQOMUISweepPanel::PageOf(const VEKQOMDraftAngleLocations& locations) {
    if (locations.empty())
        return DraftAnglePage::Constant;
    switch (VEKZylUtilitiesBody::GetHigherDimFromSpec(locations.front().element)) {
    case VEKDimension::Curve: return DraftAnglePage::PerChain;
    case VEKDimension::Point: return DraftAnglePage::AtLocations;
    default: return DraftAnglePage::Constant;
    }
}

// Goes by the page the user sees, whereas PageOf goes by what the feature holds; the two can
// differ just after a tab change. None means that the tabs aren't built.
DraftAnglePage VEKQOMUISweepPanel::GetDraftAnglePage() const {
    const VEKDlgTabContainer* tabs = _widgets.draftAngleTabs;
    return tabs ? static_cast<DraftAnglePage>(tabs->GetSelectedPage()) : DraftAnglePage::None;
}

int VEKQOMUISweepPanel::GetSelectedG1Line() const {
    return SelectedLineOf(_widgets.chainAngles);
}

int VEKQOMUISweepPanel::GetSelectedLocationLine() const {
    return SelectedLineOf(_widgets.locationAngles);
}

void VEKQOMUISweepPanel::FillG1AngleList(const VEKQOMDraftAngleLocations& locations, ListSelection selection) {
    FillAngleList(_widgets.chainAngles, locations, selection);
}

void VEKQOMUISweepPanel::FillLocationAngleList(const VEKQOMDraftAngleLocations& locations, ListSelection selection) {
    FillAngleList(_widgets.locationAngles, locations, selection);
}

void VEKQOMUISweepPanel::FillAngleList(const AngleList& angles, const VEKQOMDraftAngleLocations& locations,
                                       ListSelection selection) {
    if (!angles.list)
        return;
    const int count = static_cast<int>(locations.size());
    int line = VEKDlgNoSelection;
    // The old selection has to be read before ShowLocations clears the lines.
    if (selection == ListSelection::Keep)
        line = SelectedLineOf(angles);
    else if (selection == ListSelection::Last && count > 0)
        line = count - 1;
    // Uses up the request left by ActivateLocationLists, and only if no line has been settled on
    // yet. The exchange clears the flag, so a later fill doesn't select the first line again.
    if (line == VEKDlgNoSelection && std::exchange(_locationListsActive, false))
        line = 0;

    ShowLocations(*angles.list, locations);
    const bool selected = line != VEKDlgNoSelection && line < count;
    if (selected) {
        angles.list->SetSelect(line);
        angles.list->SetFirstLine(std::max(angles.list->GetFirstLine(), line - VisibleLines + 1));
    }
    // With no line selected, the editor returns to the constant angle, so it doesn't stay on the
    // angle of a location that has gone.
    if (angles.editor)
        angles.editor->SetParameter(selected ? locations.at(line).angle : _parameters.at(PairOf(Law::LineAngle).start));
}

// Reads the locations from the feature again, since the list holds only text. The range check
// turns away the placeholder line and any line beyond the locations.
void VEKQOMUISweepPanel::EditAngleOfLine(const AngleList& angles, int line) {
    const VEKQOMDraftAngleLocations locations = GetDraftAngleLocations();
    if (angles.editor && line >= 0 && line < std::ssize(locations))
        angles.editor->SetParameter(locations.at(line).angle);
}

// The editor is moved before the notification goes out, so the command finds the chosen angle in
// it. The two flags let a caller select the line without telling the command, or the reverse.
void VEKQOMUISweepPanel::SelectG1Angle(int line, bool send, bool select) {
    EditAngleOfLine(_widgets.chainAngles, line);
    if (select && _widgets.chainAngles.list)
        _widgets.chainAngles.list->SetSelect(line);
    if (send)
        Send<VEKQOMUISweepDraftAngleSelNotif>();
}

void VEKQOMUISweepPanel::LocationAngleSelectCB() {
    EditAngleOfLine(_widgets.locationAngles, GetSelectedLocationLine());
    Send<VEKQOMUISweepDraftAngleSelNotif>();
}

void VEKQOMUISweepPanel::RemoveLocationLine(int line) {
    VEKDlgMultiList* list = _widgets.locationAngles.list;
    if (!list)
        return;
    // Read before the line is cleared, as the removal may change the selection.
    const int selected = list->GetSelect();
    list->ClearLine(line);
    // Filling with an empty set brings the placeholder back and returns the editor to the constant
    // angle.
    if (list->GetLineCount() == 0)
        FillLocationAngleList({}, ListSelection::None);
    else if (selected != VEKDlgNoSelection)
        list->SetSelect(std::min(selected, list->GetLineCount() - 1), VEKDlg::Notifying);
}

// Selects the first line in a list that has no selection. The flag stays set for a list that is
// filled later, where FillAngleList acts on it.
void VEKQOMUISweepPanel::ActivateLocationLists() {
    _locationListsActive = true;
    for (VEKDlgMultiList* list : {_widgets.chainAngles.list, _widgets.locationAngles.list}) {
        if (list && list->GetSelect() == VEKDlgNoSelection)
            list->SetSelect(0);
    }
}

void VEKQOMUISweepPanel::DeactivateLocationLists() {
    // Dropping the flag matters as much as clearing the selections, because the next fill would
    // otherwise select the first line again.
    _locationListsActive = false;
    for (VEKDlgMultiList* list : {_widgets.chainAngles.list, _widgets.locationAngles.list}) {
        if (list)
            list->ClearSelect();
    }
}
