// The toolkit's controls.
#include "toolkit/Widgets.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsIndex(int index, const auto& list) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

void VEKDlgToggle::SetState(VEKDlg::State state, VEKDlg::Notice notice) {
    if (std::exchange(_state, state) != state && notice == VEKDlg::Notifying)
        Notify(Modified);
}

void VEKDlgRadioButton::SetState(VEKDlg::State state, VEKDlg::Notice notice) {
    if (state == VEKDlg::Checked && GetParent())
        for (VEKDialog* sibling : GetParent()->GetChildren())
            if (sibling != this && sibling->GetKind() == VEKDlgKind::Radio)
                static_cast<VEKDlgRadioButton*>(sibling)->SetState(VEKDlg::Unchecked);
    VEKDlgToggle::SetState(state, state == VEKDlg::Checked ? notice : VEKDlg::Silently);
}

void VEKDlgCombo::SetLine(const std::vector<VEKUnicodeString>& lines) {
    _lines.insert(_lines.end(), lines.begin(), lines.end());
}

void VEKDlgCombo::SetSelect(int line, VEKDlg::Notice notice) {
    if (IsIndex(line, _lines) && std::exchange(_selected, line) != line && notice == VEKDlg::Notifying)
        Notify(GetComboSelectNotification());
}

void VEKDlgMultiList::SetColumnTitles(const std::vector<VEKUnicodeString>& titles) {
    for (std::size_t column = 0; column < titles.size(); ++column)
        _columns.at(column).title = titles[column];
}

VEKUnicodeString VEKDlgMultiList::GetColumnItem(int column, int line) const {
    return IsIndex(line, _lines) && IsIndex(column, _lines[line]) ? _lines[line][column] : VEKUnicodeString();
}

void VEKDlgMultiList::SetColumnItem(int column, VEKUnicodeString text, int line) {
    if (line >= GetLineCount())
        _lines.resize(line + 1, std::vector<VEKUnicodeString>(_columns.size()));
    _lines[line].at(column) = std::move(text);
}

void VEKDlgMultiList::ClearLine() {
    _lines.clear();
    _firstLine = 0;
    ClearSelect();
}

void VEKDlgMultiList::ClearLine(int line) {
    if (!IsIndex(line, _lines))
        return;
    _lines.erase(_lines.begin() + line);
    _firstLine = std::clamp(GetLineCount() - _visibleLines, 0, _firstLine);
    ClearSelect();
}

void VEKDlgMultiList::SetSelect(int line, VEKDlg::Notice notice) {
    if (!IsIndex(line, _lines))
        return;
    _selected = line;
    if (notice == VEKDlg::Notifying)
        Notify(GetListSelectNotification());
}

VEKDlgSelector::VEKDlgSelector(VEKDialog* parent, VEKString name, VEKDlg::Style style)
    : VEKDialog(parent, std::move(name), style), _editor(VEKRequire(new VEKDlgSelectorList(this, "Editor"))) {}

bool VEKValueRange::Contains(double value) const {
    const auto keeps = [](VEKBoundMode mode, double below, double above) {
        return mode == VEKBoundMode::None || (mode == VEKBoundMode::Included ? below <= above : below < above);
    };
    return std::isfinite(value) && keeps(lowerMode, lower, value) && keeps(upperMode, value, upper);
}

void VEKDlgSlider::SetRange(double lower, double upper, int steps) {
    _range = {lower, VEKBoundMode::Included, upper, VEKBoundMode::Included};
    _step = (upper - lower) / steps;
    SetCurrent(_value);
}

void VEKDlgSlider::SetCurrent(double value) {
    const double steps = std::round((value - _range.lower) / _step);
    _value = std::clamp(_range.lower + steps * _step, _range.lower, _range.upper);
}

void VEKDlgSlider::Enter(double value) {
    SetCurrent(value);
    Notify(GetSliderModifyNotification());
}

void VEKDlgSlider::Drag(double value) {
    SetCurrent(value);
    Notify(GetSliderDragNotification());
}

VEKGuiSolutionSelectorFrame::VEKGuiSolutionSelectorFrame(VEKDialog* parent, int current, int total)
    : VEKDialog(parent, "Solutions"), _current(current), _total(total) {}

void VEKGuiSolutionSelectorFrame::SetTotal(int total) {
    _total = total;
    _current = std::min(std::max(_current, 1), total);
}

void VEKGuiSolutionSelectorFrame::SetCurrent(int solution, VEKDlg::Notice notice) {
    if (solution < 1 || solution > _total)
        return;
    _current = solution;
    if (notice == VEKDlg::Notifying)
        Notify(GetSolSChangeCurrentNotification());
}

VEKDlgTabPage::VEKDlgTabPage(VEKDlgTabContainer* parent, VEKString name, VEKDlg::Style style)
    : VEKDlgFrame(parent, std::move(name), style) {}

bool VEKDlgTabPage::IsSelected() const {
    const auto* tabs = static_cast<const VEKDlgTabContainer*>(GetParent());
    return tabs && tabs->GetPagePtr(tabs->GetSelectedPage()) == this;
}

void VEKDlgTabPage::Select() {
    auto* tabs = static_cast<VEKDlgTabContainer*>(GetParent());
    const VEKDlgWidgets& pages = tabs->GetChildren();
    tabs->SetSelectedPage(static_cast<int>(std::ranges::find(pages, this) - pages.begin()), VEKDlg::Notifying);
}

void VEKDlgTabContainer::SetSelectedPage(int page, VEKDlg::Notice notice) {
    if (GetPagePtr(page) && std::exchange(_selected, page) != page && notice == VEKDlg::Notifying)
        Notify(GetTabSelectNotification());
}

VEKDialog* VEKDlgTabContainer::GetPagePtr(int page) const {
    return IsIndex(page, GetChildren()) ? GetChildren()[page] : nullptr;
}

VEKDialog* VEKDlgSubMenu::FindItem(std::string_view name) const {
    for (VEKDialog* child : GetChildren()) {
        if (child->GetKind() != VEKDlgKind::Menu) {
            if (child->GetName() == name)
                return child;
        } else if (VEKDialog* item = static_cast<VEKDlgSubMenu*>(child)->FindItem(name)) {
            return item;
        }
    }
    return nullptr;
}
