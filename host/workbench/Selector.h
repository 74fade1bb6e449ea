// The selector, which shows the element of an input line, with its contextual menu; and the direction frame built on
// it.
#pragma once

#include "part/Elements.h"
#include "viewer/Rep.h"

/// The entries of a contextual menu.
class VEKGuiContextualMenuData {
public:
    struct Entry {
        VEKString category;
        VEKString header;
    };

    /// The entry that empties a selector. The others start commands that the stand-in lacks, and show disabled.
    static constexpr const char* RemoveHeader = "VEKQOMRemoveMenu";

    VEKGuiContextualMenuData() = default;
    VEKGuiContextualMenuData(VEKString category, VEKString header);

    /// Joined lists share their entries, so that copies are cheap.
    VEKGuiContextualMenuData operator|(const VEKGuiContextualMenuData& other) const;
    VEKGuiContextualMenuData Without(const VEKGuiContextualMenuData& other) const;
    const std::vector<Entry>& GetEntries() const;
    /// Adds one disabled item for each entry.
    void Fill(VEKDlgSubMenu& menu) const;

private:
    explicit VEKGuiContextualMenuData(std::vector<Entry> entries);

    std::shared_ptr<const std::vector<Entry>> _entries;
};

class VEKGuiCommandStackFrame : public VEKDlgSelector {
public:
    VEKGuiCommandStackFrame(VEKDialog* parent, VEKString name, VEKDlg::Style style, VEKGuiContextualMenuData menu);

    static VEKEventName GetRemoveNotification() { return "Remove"; }
    void FillMenu(VEKDlgSubMenu& menu) override;

private:
    void RemoveCB() { Notify(GetRemoveNotification()); }

    VEKGuiContextualMenuData _menu;
};

class VEKQOMUISelector : public VEKGuiCommandStackFrame {
public:
    VEKQOMUISelector(VEKDialog* parent, VEKString name, VEKDlg::Style style, VEKGuiContextualMenuData menu);

    /// Shows the element's name, or the no-selection text for none. The line stays current if it was.
    void SetFeature(const VEKISpecObject_var& element);
    /// What an empty selector shows from now on; without an argument, the standard text.
    void SetNoSelectionText(std::optional<VEKUnicodeString> text = std::nullopt);
    /// The text that the viewer shows at the selector's element.
    void Set3DLabelText(VEKUnicodeString text);
    void Remove3DLabel() { _label = nullptr; }

private:
    void ShowElement();
    void ShowLabel();

    VEKISpecObject_var _element;
    std::optional<VEKUnicodeString> _noSelectionText;
    VEKUnicodeString _labelText;
    VEKSt3DISO_var _label;
};

/// A person clicked the line of a direction frame.
class VEKQOMUIDirElemNotification : public VEKNotification {
public:
    VEK_DECLARE_CLASS(VEKQOMUIDirElemNotification, VEKNotification)
};

/// A component or the axis system of a direction changed.
class VEKQOMUIDirCoordNotification : public VEKNotification {
public:
    VEK_DECLARE_CLASS(VEKQOMUIDirCoordNotification, VEKNotification)
};

/// The dialog of a direction's components was closed.
class VEKQOMUIDirCoordPanelOKNotification : public VEKNotification {
public:
    VEK_DECLARE_CLASS(VEKQOMUIDirCoordPanelOKNotification, VEKNotification)
};

/// The selector of a direction, named "Direction". Its menu entry "VEKQOMEditComponentsMenu" opens a modal dialog with
/// the numbers "DirectionX", "DirectionY" and "DirectionZ" and the button "DirectionClose".
class VEKQOMUIFrameDirection : public VEKQOMUISelector {
public:
    VEKQOMUIFrameDirection(VEKDialog* parent, VEKIQOMDirection& direction, VEKGuiContextualMenuData menu);

    static VEKEventName GetDirRemoveNotification() { return GetRemoveNotification(); }
    bool IsDirPanelOpen() const;
    /// Whether the person has clicked the frame since this was last cleared.
    bool GetFrameSelection() const { return _clicked; }
    void SetFrameSelection(bool clicked) { _clicked = clicked; }
    /// The components count in this axis system from now on.
    void SetAxisSystem(const VEKISpecObject_var& axisSystem);
    /// The person enters components.
    void SetComponents(const VEKMathVector& components);
    const VEKIQOMDirection_var& GetDirection() const { return _direction; }
    /// Also closes the dialog of the components.
    void ShowPickedElement();
    void FillMenu(VEKDlgSubMenu& menu) override;

private:
    template <class Notification>
    void Send();
    void ShowDirection();
    void Change(const VEKMathVector& components, VEKHandle<VEKAxisSystem> axisSystem);
    void ClickCB();
    void OpenPanelCB();
    void ClosePanelCB();

    VEKIQOMDirection_var _direction;
    VEKWeak<VEKDlgDialog> _panel;
    VEKWeak<VEKDlgLabel> _axisLabel;
    bool _clicked = false;
};

/// A direction that can be shown in a panel.
class VEKIQOMFrameDirection : public VEKIQOMDirection {
public:
    /// The frame's notifications go to the father. Null without a parent, or when the allocation fails.
    VEKQOMUIFrameDirection* BuildFrame(VEKCommand* father, VEKDialog* parent, VEKGuiContextualMenuData menu);
    /// The frame built last; null once that widget is destroyed.
    VEKQOMUIFrameDirection* GetFrame() const { return _frame.Get(); }
    /// Has the frame, if any, show the direction's present element.
    void ShowElement();

private:
    VEKWeak<VEKQOMUIFrameDirection> _frame;
};

using VEKIQOMFrameDirection_var = VEKHandle<VEKIQOMFrameDirection>;
