// The toolkit's controls. A radio, check, combo or tab container notifies only on a real change.
#pragma once

#include "toolkit/Dialog.h"

/// Shows its title, or its icon when it has one.
class VEKDlgLabel : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Label; }
};

class VEKGuiDlgSeparatorWithLabel : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Separator; }
};

class VEKDlgPushButton : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Button; }

    static VEKEventName GetPushBActivateNotification() { return "PushBActivate"; }
    void Press() { Notify(GetPushBActivateNotification()); }
};

/// What check buttons, radio buttons and check items share. They start unchecked.
class VEKDlgToggle : public VEKDialog {
public:
    using VEKDialog::VEKDialog;

    VEKDlg::State GetState() const { return _state; }
    bool IsChecked() const { return _state == VEKDlg::Checked; }
    virtual void SetState(VEKDlg::State state, VEKDlg::Notice notice = VEKDlg::Silently);

protected:
    static constexpr VEKEventName Modified = "Modify";

private:
    VEKDlg::State _state = VEKDlg::Unchecked;
};

class VEKDlgCheckButton : public VEKDlgToggle {
public:
    using VEKDlgToggle::VEKDlgToggle;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Check; }

    static VEKEventName GetChkBModifyNotification() { return Modified; }
};

/// The radios of one parent form a group, of which only the one turned on notifies.
class VEKDlgRadioButton : public VEKDlgToggle {
public:
    using VEKDlgToggle::VEKDlgToggle;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Radio; }

    static VEKEventName GetRadBModifyNotification() { return Modified; }
    void SetState(VEKDlg::State state, VEKDlg::Notice notice = VEKDlg::Silently) override;
};

inline constexpr int VEKDlgNoSelection = -1;

class VEKDlgCombo : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Combo; }

    static VEKEventName GetComboSelectNotification() { return "ComboSelect"; }
    /// Appends the lines.
    void SetLine(const std::vector<VEKUnicodeString>& lines);
    const std::vector<VEKUnicodeString>& GetLines() const { return _lines; }
    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    int GetSelect() const { return _selected; }
    /// A line that the combo does not have is ignored.
    void SetSelect(int line, VEKDlg::Notice notice = VEKDlg::Silently);

private:
    std::vector<VEKUnicodeString> _lines;
    int _selected = VEKDlgNoSelection;
};

/// A list in columns with at most one selected line. Lines and columns count from 0.
class VEKDlgMultiList : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::List; }

    static VEKEventName GetListSelectNotification() { return "ListSelect"; }

    struct Column {
        VEKUnicodeString title;
        /// In characters.
        int textWidth = 0;
    };
    const std::vector<Column>& GetColumns() const { return _columns; }
    void SetVisibleColumnCount(int count) { _columns.resize(count); }
    void SetColumnTextWidth(int column, int width) { _columns.at(column).textWidth = width; }
    void SetColumnTitles(const std::vector<VEKUnicodeString>& titles);
    int GetVisibleLineCount() const { return _visibleLines; }
    void SetVisibleLineCount(int count) { _visibleLines = count; }
    int GetFirstLine() const { return _firstLine; }
    void SetFirstLine(int line) { _firstLine = line; }

    int GetLineCount() const { return static_cast<int>(_lines.size()); }
    VEKUnicodeString GetColumnItem(int column, int line) const;
    /// Adds lines as needed.
    void SetColumnItem(int column, VEKUnicodeString text, int line);
    /// Removing lines also clears the selection.
    void ClearLine();
    void ClearLine(int line);

    int GetSelect() const { return _selected; }
    /// Notifies also when the line was selected already. A line that the list does not have is ignored.
    void SetSelect(int line, VEKDlg::Notice notice = VEKDlg::Silently);
    void ClearSelect() { _selected = VEKDlgNoSelection; }

private:
    std::vector<Column> _columns{1};
    std::vector<std::vector<VEKUnicodeString>> _lines;
    int _visibleLines = 1;
    int _firstLine = 0;
    int _selected = VEKDlgNoSelection;
};

/// The one line of a selector.
class VEKDlgSelectorList : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::SelectorList; }

    static VEKEventName GetListSelectNotification() { return "ListSelect"; }
    const VEKUnicodeString& GetLine() const { return _line; }
    void SetLine(VEKUnicodeString text) { _line = std::move(text); }
    int GetSelectCount() const { return _selected ? 1 : 0; }
    void SetSelected(bool selected) { _selected = selected; }
    void Click() { Notify(GetListSelectNotification()); }

private:
    VEKUnicodeString _line;
    bool _selected = false;
};

class VEKDlgSubMenu;

/// An input line: a text that a person clicks to make the line current, with a contextual menu.
class VEKDlgSelector : public VEKDialog {
public:
    VEKDlgSelector(VEKDialog* parent, VEKString name, VEKDlg::Style style);
    VEKDlgKind GetKind() const override { return VEKDlgKind::Selector; }

    VEKDlgSelectorList* GetEditor() const { return _editor; }
    const VEKUnicodeString& GetText() const { return _editor->GetLine(); }
    /// Whether it is marked as the current line.
    bool IsSelected() const { return _editor->GetSelectCount() > 0; }
    void SetSelect() { _editor->SetSelected(true); }
    void ClearSelect() { _editor->SetSelected(false); }
    virtual void FillMenu(VEKDlgSubMenu& menu) = 0;

private:
    VEKDlgSelectorList* _editor;
};

enum class VEKBoundMode { None = 0, Included = 1, Excluded = 2 };

struct VEKValueRange {
    double lower = 0.0;
    VEKBoundMode lowerMode = VEKBoundMode::None;
    double upper = 0.0;
    VEKBoundMode upperMode = VEKBoundMode::None;

    bool operator==(const VEKValueRange&) const = default;
    bool Contains(double value) const;
};

/// A number that a person types or steps.
class VEKDlgNumber : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Spinner; }

    virtual double GetValue() const = 0;
    /// The person enters a value within the range.
    virtual void Enter(double value) = 0;
    virtual VEKValueRange GetRange() const { return {}; }
    virtual double GetStep() const { return 1.0; }
    /// "mm", "deg" or nothing.
    virtual std::string_view GetUnit() const { return {}; }
};

class VEKDlgSlider : public VEKDlgNumber {
public:
    using VEKDlgNumber::VEKDlgNumber;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Slider; }

    static VEKEventName GetSliderModifyNotification() { return "SliderModify"; }
    static VEKEventName GetSliderDragNotification() { return "SliderDrag"; }
    void SetRange(double lower, double upper, int steps);
    /// Rounds to the nearest step, and does not notify.
    void SetCurrent(double value);

    double GetValue() const override { return _value; }
    void Enter(double value) override;
    /// The person holds the knob at this value.
    void Drag(double value);
    VEKValueRange GetRange() const override { return _range; }
    double GetStep() const override { return _step; }

private:
    VEKValueRange _range;
    double _step = 1.0;
    double _value = 0.0;
};

/// Chooses one of several solutions, counted from 1. Its name is "Solutions".
class VEKGuiSolutionSelectorFrame : public VEKDialog {
public:
    VEKGuiSolutionSelectorFrame(VEKDialog* parent, int current, int total);
    VEKDlgKind GetKind() const override { return VEKDlgKind::Solutions; }

    static VEKEventName GetSolSChangeCurrentNotification() { return "SolSChangeCurrent"; }
    int GetTotal() const { return _total; }
    void SetTotal(int total);
    /// 0 when there is no solution.
    int GetCurrent() const { return _current; }
    /// A solution that is not offered is ignored.
    void SetCurrent(int solution, VEKDlg::Notice notice = VEKDlg::Silently);

private:
    int _current;
    int _total;
};

class VEKDlgTabContainer;

class VEKDlgTabPage : public VEKDlgFrame {
public:
    VEKDlgTabPage(VEKDlgTabContainer* parent, VEKString name, VEKDlg::Style style = VEKDlg::Plain);
    VEKDlgKind GetKind() const override { return VEKDlgKind::Page; }

    bool IsSelected() const;
    /// The person shows this page.
    void Select();

protected:
    bool ShowsChildren() const override { return IsSelected(); }
};

/// Its children are its pages, counted from 0.
class VEKDlgTabContainer : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Tabs; }

    static VEKEventName GetTabSelectNotification() { return "TabSelect"; }
    int GetSelectedPage() const { return _selected; }
    void SetSelectedPage(int page, VEKDlg::Notice notice = VEKDlg::Silently);
    /// Null when there is no such page.
    VEKDialog* GetPagePtr(int page) const;

private:
    int _selected = 0;
};

/// A contextual menu, or a submenu of one. Its children are its items.
class VEKDlgSubMenu : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::Menu; }

    /// Looks in the submenus too.
    VEKDialog* FindItem(std::string_view name) const;
};

class VEKDlgPushItem : public VEKDialog {
public:
    using VEKDialog::VEKDialog;
    VEKDlgKind GetKind() const override { return VEKDlgKind::PushItem; }

    static VEKEventName GetMenuIActivateNotification() { return "MenuIActivate"; }
    void Press() { Notify(GetMenuIActivateNotification()); }
};

class VEKDlgCheckItem : public VEKDlgToggle {
public:
    using VEKDlgToggle::VEKDlgToggle;
    VEKDlgKind GetKind() const override { return VEKDlgKind::CheckItem; }

    static VEKEventName GetChkIModifyNotification() { return Modified; }
};
