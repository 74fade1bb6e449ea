// The widget tree: what every widget has, frames with their layout attachments, and windows. Nothing here draws.
#pragma once

#include "engine/Command.h"

#include <optional>

namespace VEKDlg {

enum Sensitivity { Sensitive = 8, Insensitive = 16 };
enum State { Checked = 0x40000, Unchecked = 0x80000 };
enum Visibility { Shown = 2, Hidden = 4 };
enum Notice { Silently = 0, Notifying = 1 };

constexpr Sensitivity SensitiveIf(bool condition) {
    return condition ? Sensitive : Insensitive;
}

constexpr State CheckedIf(bool condition) {
    return condition ? Checked : Unchecked;
}

using Style = unsigned;
/// A frame of this style has a border and shows its title.
inline constexpr Style Plain = 0;
inline constexpr Style NoBorder = 0x80000;
inline constexpr Style SelectorLabel = 0x100000;
inline constexpr Style DropDown = 0x200000;
/// A dialog with OK, Preview and Cancel.
inline constexpr Style StandardButtons = 0x1000;
/// A dialog that blocks the others while it is shown.
inline constexpr Style Modal = 0x10000000;
inline constexpr Style WarningBox = 0x4000;

/// Which side of a widget lies on a tabulation: its left or top, its right or bottom, or its centre line.
enum Attachment { Start = 1, End = 4, Centre = 5 };

} // namespace VEKDlg

/// What a widget is to a person, and so which class it may be cast to.
enum class VEKDlgKind {
    Window,    ///< VEKDlgWindow
    Frame,     ///< VEKDlgFrame
    Label,     ///< VEKDlgLabel
    Separator, ///< VEKGuiDlgSeparatorWithLabel
    Button,    ///< VEKDlgPushButton
    Radio,     ///< VEKDlgRadioButton
    Check,     ///< VEKDlgCheckButton
    Combo,     ///< VEKDlgCombo
    List,      ///< VEKDlgMultiList
    Selector,  ///< VEKDlgSelector; its child, the VEKDlgSelectorList, is part of it
    SelectorList,
    Slider,    ///< VEKDlgSlider, a VEKDlgNumber
    Spinner,   ///< VEKDlgNumber
    Solutions, ///< VEKGuiSolutionSelectorFrame
    Tabs,      ///< VEKDlgTabContainer
    Page,      ///< VEKDlgTabPage
    Menu,      ///< VEKDlgSubMenu
    PushItem,  ///< VEKDlgPushItem
    CheckItem, ///< VEKDlgCheckItem
};

class VEKDlgMainWindow;

/// A widget belongs to its parent, which is also its father unless SetFather says otherwise.
class VEKDialog : public VEKCommand {
public:
    VEKDialog(VEKDialog* parent, VEKString name, VEKDlg::Style style = VEKDlg::Plain);
    ~VEKDialog() override;

    virtual VEKDlgKind GetKind() const = 0;
    VEKDlg::Style GetStyle() const { return _style; }
    VEKDialog* GetParent() const { return _parent; }
    /// Null for a widget that has left the tree.
    VEKDlgMainWindow* GetMainWindow() const;
    const std::vector<VEKDialog*>& GetChildren() const { return _children; }
    /// Leaves the parent at once, and is destroyed with its children at the end of the person's step.
    void RequestDelayedDestruction() override;

    VEKDlg::Sensitivity GetSensitivity() const { return _sensitivity; }
    void SetSensitivity(VEKDlg::Sensitivity sensitivity) { _sensitivity = sensitivity; }
    void SetVisibility(VEKDlg::Visibility visibility) { _visibility = visibility; }
    VEKDlg::Visibility GetVisibility() const { return _visibility; }
    /// Counts the ancestors up to the widget's window.
    virtual bool IsSensitive() const;
    /// Counts the ancestors, and is false inside a tab page that is not the selected one.
    bool IsShown() const;
    /// Whether a modal dialog that does not hold this widget is shown.
    bool IsBlocked() const;
    /// A dimmed widget can be used, but has no effect for now.
    virtual bool IsDimmed() const { return _dimmed; }
    void SetDimmed(bool dimmed) { _dimmed = dimmed; }

    /// Unless set: the resource "<parent>.<name>.Title", else "<name>.Title", else nothing.
    VEKUnicodeString GetTitle() const;
    void SetTitle(VEKUnicodeString title) { _title = std::move(title); }
    /// Unless set: the resource "<name>.LongHelp", found like the title.
    VEKUnicodeString GetLongHelp() const;
    void SetLongHelp(VEKUnicodeString help) { _longHelp = std::move(help); }
    /// The icon is `icons/<name>.svg` in the resource folder.
    const VEKString& GetIconName() const { return _iconName; }
    void SetIconName(VEKString name) { _iconName = std::move(name); }

    /// The resource files of this widget's class and then of its bases, from index 0; null past the last.
    virtual const char* GetResourceFilename(int index) const;
    /// Looks in the files of this widget and then of its ancestors. Leaves the value alone when none has the key.
    bool GetResourceValueFromKey(std::string_view key, VEKUnicodeString& value) const;

protected:
    virtual void ForgetChild(VEKDialog* child);
    virtual bool ShowsChildren() const { return true; }

private:
    VEKUnicodeString FindOwnText(std::string_view suffix) const;

    VEKDialog* _parent;
    std::vector<VEKDialog*> _children;
    VEKDlg::Style _style;
    VEKDlg::Sensitivity _sensitivity = VEKDlg::Sensitive;
    VEKDlg::Visibility _visibility = VEKDlg::Shown;
    bool _dimmed = false;
    std::optional<VEKUnicodeString> _title;
    std::optional<VEKUnicodeString> _longHelp;
    VEKString _iconName;
};

/// A new widget; null when the parent is missing or the allocation fails.
template <class Widget, class Parent, class... Arguments>
Widget* VEKCreateWidget(Parent* parent, Arguments&&... arguments) {
    return parent ? new Widget(parent, std::forward<Arguments>(arguments)...) : nullptr;
}

using VEKDlgWidgets = std::vector<VEKDialog*>;

/// Widgets along one tabulation: top to bottom on a vertical one, left to right on a horizontal one.
struct VEKDlgTabulation {
    bool vertical;
    int number;
    VEKDlg::Attachment mode;
    VEKDlgWidgets widgets;
};

class VEKDlgFrame : public VEKDialog {
public:
    using VEKDialog::VEKDialog;

    VEKDlgKind GetKind() const override { return VEKDlgKind::Frame; }

    /// Null widgets are skipped.
    void SetVerticalAttachment(int tabulation, VEKDlg::Attachment mode, VEKDlgWidgets widgets);
    void SetHorizontalAttachment(int tabulation, VEKDlg::Attachment mode, VEKDlgWidgets widgets);
    /// The widget fills the frame.
    void Attach4Sides(VEKDialog* widget);
    /// Puts the widget on a vertical tabulation just below another.
    void InsertAlongVerticalTab(int tabulation, VEKDialog* widget, const VEKDialog* after);
    void ResetAttachment(const VEKDialog* widget);
    /// In the order in which they were set. A child that none lists stands below the others.
    const std::vector<VEKDlgTabulation>& GetTabulations() const { return _tabulations; }

protected:
    void ForgetChild(VEKDialog* child) override;

private:
    void Attach(bool vertical, int tabulation, VEKDlg::Attachment mode, VEKDlgWidgets widgets);

    std::vector<VEKDlgTabulation> _tabulations;
};

/// A window is not laid out in its parent, and starts hidden.
class VEKDlgWindow : public VEKDlgFrame {
public:
    VEKDlgWindow(VEKDialog* parent, VEKString name, VEKDlg::Style style = VEKDlg::Plain);

    VEKDlgKind GetKind() const override { return VEKDlgKind::Window; }
    bool IsModal() const { return (GetStyle() & VEKDlg::Modal) != 0; }
};

struct VEKDlgMessage {
    VEKUnicodeString title;
    /// Its key says which message it is.
    VEKUnicodeString text;
    bool warning = false;
};

/// The root of the tree. Its resources are the host's own texts.
class VEKDlgMainWindow : public VEKDlgWindow {
public:
    VEKDlgMainWindow();

    const char* GetResourceFilename(int index) const override;
    /// The modal dialog that is shown, if any.
    const VEKDlgWindow* FindModalWindow() const;
    /// A message that repeats the one just before it is dropped.
    void PostMessage(VEKDlgMessage message);
    /// The message boxes raised since the last call, for the screen to show once the step is over.
    std::vector<VEKDlgMessage> TakeMessages() { return std::exchange(_messages, {}); }

private:
    std::vector<VEKDlgMessage> _messages;
};

class VEKDlgNotify : public VEKDlgWindow {
public:
    using VEKDlgWindow::VEKDlgWindow;

    /// The box counts as acknowledged when this returns.
    void DisplayBlocked(const VEKUnicodeString& message, const VEKUnicodeString& title);
};

/// With the style StandardButtons it has the children "OK", "Preview" and "Cancel", which no tabulation lists.
class VEKDlgDialog : public VEKDlgWindow {
public:
    VEKDlgDialog(VEKDialog* parent, VEKString name, VEKDlg::Style style);

    static VEKEventName GetDiaOKNotification() { return "DiaOK"; }
    static VEKEventName GetDiaPREVIEWNotification() { return "DiaPREVIEW"; }
    static VEKEventName GetDiaCANCELNotification() { return "DiaCANCEL"; }
    static VEKEventName GetDiaCLOSENotification() { return "DiaCLOSE"; }

    /// OK, Preview and Cancel; none without the style.
    const VEKDlgWidgets& GetButtons() const { return _buttons; }
    VEKDlg::Sensitivity GetOKSensitivity() const;
    void SetOKSensitivity(VEKDlg::Sensitivity sensitivity);
    VEKDlg::Sensitivity GetPREVIEWSensitivity() const;
    void SetPREVIEWSensitivity(VEKDlg::Sensitivity sensitivity);
    /// The person closes the window: a cancel when it has the standard buttons.
    void Close();

private:
    void ButtonCB(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData button);

    VEKDlgWidgets _buttons;
};
