// The rows that the frames are made of: a combo, an input line, a value with its law.
#include "VEKQOMUISweepPanel.h"

// Creates the rows from which the frames are put together. Each builder makes its widgets and
// connects their callbacks. Selectors, editors and law buttons are also recorded in _widgets, by
// line or by law, where the state updates find them. AddLawRow joins a label, an editor and a law
// button into one value row.
VEKDlgCombo* VEKQOMUISweepPanel::AddCombo(VEKDialog* parent, const char* name, Keys keys, int selected,
                                          Callback callback) {
    auto* combo = VEKCreateWidget<VEKDlgCombo>(parent, name, VEKDlg::DropDown);
    if (!combo)
        return nullptr;
    std::vector<VEKUnicodeString> lines;
    for (const char* key : keys)
        lines.push_back(GetText(key));
    combo->SetLine(lines);
    // The index refers to the lines just set. The callback is connected afterwards, so this first
    // selection does not reach it.
    combo->SetSelect(selected);
    if (callback)
        AddAnalyseNotificationCB(combo, VEKDlgCombo::GetComboSelectNotification(), callback);
    return combo;
}

VEKDlgCombo* VEKQOMUISweepPanel::AddSubtypeCombo(VEKDialog* parent, const ComboNames& names, Keys keys, int selected,
                                                 Callback callback) {
    InputRows rows(AddFrame(parent, names.frame));
    VEKDlgLabel* label = AddLabel(rows.GetFrame(), names.label);
    VEKDlgCombo* combo = AddCombo(rows.GetFrame(), names.combo, keys, selected, callback);
    rows.Add({label, combo});
    rows.LayOut();
    return combo;
}

InputRow VEKQOMUISweepPanel::AddSelectorRow(InputRows& rows, int line, const char* key, Menu menu,
                                            PlainCallback onRemove) {
    auto* selector = VEKCreateWidget<VEKQOMUISelector>(rows.GetFrame(), key, VEKDlg::NoBorder, GetMenu(menu));
    auto* label = VEKCreateWidget<VEKDlgLabel>(rows.GetFrame(), VEKString("Lab") + key, VEKDlg::SelectorLabel);
    _widgets.selectors.at(line - 1) = selector;
    NameInViewer(selector, label);
    // The editor belongs to the selector, so it can be asked for only if the selector was created.
    // The callback gets the line as client data.
    if (selector) {
        AddAnalyseNotificationCB(selector->GetEditor(), VEKDlgSelectorList::GetListSelectNotification(),
                                 &VEKQOMUISweepPanel::SelectorListSelectCB, line);
    }
    if (onRemove)
        AddAnalyseNotificationCB(selector, VEKQOMUISelector::GetRemoveNotification(), onRemove);
    return rows.Add({label, selector});
}

VEKDialog* VEKQOMUISweepPanel::AddEditor(VEKDlgFrame* frame, Law law) {
    const LawPair& pair = PairOf(law);
    // The parameter must exist before its frame can be built. If none could be made, there is no
    // new editor and the recorded entry stays as it was.
    MakeParameter(pair.start, pair.magnitude, pair.startName, _cached.starts[law]);
    if (const VEKINuvParm_var& parameter = _parameters.at(pair.start))
        _widgets.editors[law] = parameter->BuildFrame(frame, pair.editorName);
    return _widgets.editors[law];
}

VEKDialog* VEKQOMUISweepPanel::AddLawButton(VEKDlgFrame* frame, Law law) {
    auto* button = VEKCreateWidget<VEKDlgPushButton>(frame, PairOf(law).buttonName);
    // The law travels as client data, so one callback serves all the law buttons.
    AddAnalyseNotificationCB(button, VEKDlgPushButton::GetPushBActivateNotification(), &VEKQOMUISweepPanel::LawButtonCB,
                             static_cast<int>(law));
    _widgets.lawButtons[law] = button;
    return button;
}

ValueRow VEKQOMUISweepPanel::AddLawRow(VEKDlgFrame* frame, const char* label, Law law) {
    // The braces fix the order of evaluation, so the widgets are created as label, editor, button.
    return {AddLabel(frame, label), AddEditor(frame, law), AddLawButton(frame, law)};
}
