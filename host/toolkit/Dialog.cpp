// The widget tree: what every widget has, frames with their layout attachments, and windows.
#include "toolkit/Dialog.h"

#include "object/Catalog.h"
#include "toolkit/Widgets.h"

#include <algorithm>
#include <array>

namespace {

enum StandardButton { OK, Preview };

const VEKDlgWindow* FindModalIn(const VEKDialog& window) {
    for (const VEKDialog* child : window.GetChildren()) {
        if (child->GetKind() != VEKDlgKind::Window || child->GetVisibility() != VEKDlg::Shown)
            continue;
        if (const VEKDlgWindow* inner = FindModalIn(*child))
            return inner;
        if (const auto* candidate = static_cast<const VEKDlgWindow*>(child); candidate->IsModal())
            return candidate;
    }
    return nullptr;
}

} // namespace

VEKDialog::VEKDialog(VEKDialog* parent, VEKString name, VEKDlg::Style style)
    : VEKCommand(parent, std::move(name)), _parent(parent), _style(style) {
    if (_parent)
        _parent->_children.push_back(this);
}

VEKDialog::~VEKDialog() {
    for (VEKDialog* child : _children) {
        child->_parent = nullptr;
        child->Release();
    }
}

VEKDlgMainWindow* VEKDialog::GetMainWindow() const {
    VEKDialog* root = _parent;
    while (root && root->_parent)
        root = root->_parent;
    return dynamic_cast<VEKDlgMainWindow*>(root);
}

void VEKDialog::RequestDelayedDestruction() {
    if (_parent)
        std::exchange(_parent, nullptr)->ForgetChild(this);
    VEKCommand::RequestDelayedDestruction();
}

void VEKDialog::ForgetChild(VEKDialog* child) {
    std::erase(_children, child);
}

bool VEKDialog::IsSensitive() const {
    return _sensitivity == VEKDlg::Sensitive && (!_parent || GetKind() == VEKDlgKind::Window || _parent->IsSensitive());
}

bool VEKDialog::IsShown() const {
    if (_visibility != VEKDlg::Shown || IsAwaitingDestruction())
        return false;
    return !_parent || (_parent->ShowsChildren() && _parent->IsShown());
}

bool VEKDialog::IsBlocked() const {
    const VEKDlgMainWindow* mainWindow = GetMainWindow();
    const VEKDialog* modal = mainWindow ? mainWindow->FindModalWindow() : nullptr;
    const VEKDialog* ancestor = this;
    while (ancestor && ancestor != modal)
        ancestor = ancestor->_parent;
    return ancestor != modal;
}

VEKUnicodeString VEKDialog::FindOwnText(std::string_view suffix) const {
    const std::string key = GetName() + std::string(suffix);
    VEKUnicodeString text;
    if (!_parent || !GetResourceValueFromKey(_parent->GetName() + "." + key, text))
        GetResourceValueFromKey(key, text);
    return text;
}

VEKUnicodeString VEKDialog::GetTitle() const {
    return _title ? *_title : FindOwnText(".Title");
}

VEKUnicodeString VEKDialog::GetLongHelp() const {
    return _longHelp ? *_longHelp : FindOwnText(".LongHelp");
}

const char* VEKDialog::GetResourceFilename(int) const {
    return nullptr;
}

bool VEKDialog::GetResourceValueFromKey(std::string_view key, VEKUnicodeString& value) const {
    for (int index = 0; const char* file = GetResourceFilename(index); ++index) {
        if (auto text = VEKMsgCatalog::Find(file, key)) {
            value = std::move(*text);
            return true;
        }
    }
    return _parent && _parent->GetResourceValueFromKey(key, value);
}

void VEKDlgFrame::Attach(bool vertical, int tabulation, VEKDlg::Attachment mode, VEKDlgWidgets widgets) {
    std::erase(widgets, nullptr);
    if (!widgets.empty())
        _tabulations.push_back({vertical, tabulation, mode, std::move(widgets)});
}

void VEKDlgFrame::SetVerticalAttachment(int tabulation, VEKDlg::Attachment mode, VEKDlgWidgets widgets) {
    Attach(true, tabulation, mode, std::move(widgets));
}

void VEKDlgFrame::SetHorizontalAttachment(int tabulation, VEKDlg::Attachment mode, VEKDlgWidgets widgets) {
    Attach(false, tabulation, mode, std::move(widgets));
}

void VEKDlgFrame::Attach4Sides(VEKDialog* widget) {
    for (const bool vertical : {true, false}) {
        Attach(vertical, 1, VEKDlg::Start, {widget});
        Attach(vertical, 2, VEKDlg::End, {widget});
    }
}

void VEKDlgFrame::InsertAlongVerticalTab(int tabulation, VEKDialog* widget, const VEKDialog* after) {
    for (VEKDlgTabulation& each : _tabulations) {
        const auto place = std::ranges::find(each.widgets, after);
        if (widget && each.vertical && each.number == tabulation && place != each.widgets.end())
            each.widgets.insert(place + 1, widget);
    }
}

void VEKDlgFrame::ResetAttachment(const VEKDialog* widget) {
    for (VEKDlgTabulation& each : _tabulations)
        std::erase(each.widgets, widget);
    std::erase_if(_tabulations, [](const VEKDlgTabulation& each) { return each.widgets.empty(); });
}

void VEKDlgFrame::ForgetChild(VEKDialog* child) {
    ResetAttachment(child);
    VEKDialog::ForgetChild(child);
}

VEKDlgWindow::VEKDlgWindow(VEKDialog* parent, VEKString name, VEKDlg::Style style)
    : VEKDlgFrame(parent, std::move(name), style) {
    SetVisibility(VEKDlg::Hidden);
}

VEKDlgMainWindow::VEKDlgMainWindow() : VEKDlgWindow(nullptr, "MainWindow") {
    SetVisibility(VEKDlg::Shown);
}

const char* VEKDlgMainWindow::GetResourceFilename(int index) const {
    return index <= 0 ? VEKHostCatalog : nullptr;
}

const VEKDlgWindow* VEKDlgMainWindow::FindModalWindow() const {
    return FindModalIn(*this);
}

void VEKDlgMainWindow::PostMessage(VEKDlgMessage message) {
    if (_messages.empty() || _messages.back().text != message.text)
        _messages.push_back(std::move(message));
}

void VEKDlgNotify::DisplayBlocked(const VEKUnicodeString& message, const VEKUnicodeString& title) {
    if (VEKDlgMainWindow* mainWindow = GetMainWindow())
        mainWindow->PostMessage({title, message, (GetStyle() & VEKDlg::WarningBox) != 0});
}

VEKDlgDialog::VEKDlgDialog(VEKDialog* parent, VEKString name, VEKDlg::Style style)
    : VEKDlgWindow(parent, std::move(name), style) {
    if ((style & VEKDlg::StandardButtons) == 0)
        return;
    for (const char* buttonName : {"OK", "Preview", "Cancel"}) {
        auto* button = VEKRequire(new VEKDlgPushButton(this, buttonName));
        AddAnalyseNotificationCB(button, VEKDlgPushButton::GetPushBActivateNotification(), &VEKDlgDialog::ButtonCB,
                                 std::ssize(_buttons));
        _buttons.push_back(button);
    }
}

void VEKDlgDialog::ButtonCB(VEKCommand*, VEKNotification*, VEKCommandClientData button) {
    const std::array events{GetDiaOKNotification(), GetDiaPREVIEWNotification(), GetDiaCANCELNotification()};
    Notify(events.at(button));
}

void VEKDlgDialog::Close() {
    Notify(_buttons.empty() ? GetDiaCLOSENotification() : GetDiaCANCELNotification());
}

VEKDlg::Sensitivity VEKDlgDialog::GetOKSensitivity() const {
    return _buttons.at(OK)->GetSensitivity();
}

void VEKDlgDialog::SetOKSensitivity(VEKDlg::Sensitivity sensitivity) {
    _buttons.at(OK)->SetSensitivity(sensitivity);
}

VEKDlg::Sensitivity VEKDlgDialog::GetPREVIEWSensitivity() const {
    return _buttons.at(Preview)->GetSensitivity();
}

void VEKDlgDialog::SetPREVIEWSensitivity(VEKDlg::Sensitivity sensitivity) {
    _buttons.at(Preview)->SetSensitivity(sensitivity);
}
