// Everything that a person can do in the application. The scenario player and the window both act through this class.
#pragma once

#include "workbench/Application.h"

/// Why no person could take a step now, as the end of a sentence about its subject ("is insensitive"); nothing when
/// the step was taken. A refused step changes nothing.
using VEKRefusal = std::optional<std::string>;

/// Each operation is one step, after which any widget, handle or manipulator may be gone.
class VEKUser {
public:
    explicit VEKUser(VEKApplicationFrame& application);
    VEKUser(const VEKUser&) = delete;
    VEKUser& operator=(const VEKUser&) = delete;
    ~VEKUser();

    // Commands. Starting one is refused while another runs.

    VEKRefusal StartSurface();
    VEKRefusal StartVolume();
    VEKRefusal Edit(const VEKISpecObject_var& feature);
    /// The Escape key: also works while a modal dialog is open.
    VEKRefusal CancelCommand();
    VEKRefusal Undo();
    VEKRefusal Redo();

    // The viewer and the tree.

    /// A click on an element, at its point nearest to the given one.
    static VEKPathElement PathTo(const VEKISpecObject_var& element, const VEKMathPoint& point);
    /// A click on an element, at a share of its length when it is a curve.
    static VEKPathElement PathTo(const VEKISpecObject_var& element, double ratio = 0.5);
    /// Whether a waiting agent would take the pick; true for any feature when no command runs.
    bool WouldTake(const VEKPathElement& path) const;
    /// Without a command the click selects the element. A pick that the command turns down is no refusal.
    /// The path may also hold a VEKPreviewSite, or nothing for a click on the background.
    void Pick(const VEKPathElement& path);
    VEKRefusal Flip(VEKAuiBasicHandle& handle);
    void Hover(VEKManipulator& manipulator, bool over);
    /// The first call begins a gesture, and Drop ends it.
    VEKRefusal DragTo(VEKManipulator& manipulator, const VEKMathPoint& point);
    void Drop(VEKManipulator& manipulator);

    // Widgets.

    /// Why a person cannot use the widget now: it is hidden, insensitive or blocked.
    static VEKRefusal CheckUsable(const VEKDialog& widget);
    /// A button, a radio, a selector or a tab page.
    VEKRefusal Click(VEKDialog& widget);
    VEKRefusal Check(VEKDialog& widget, bool on);
    /// A line of a combo or list, from 0, or a solution, from 1.
    VEKRefusal Choose(VEKDialog& widget, int number);
    /// A spinner or a slider. It ends a slider's drag.
    VEKRefusal Set(VEKDialog& widget, double value);
    /// Holds a slider's knob at a value; a gesture that Set ends.
    VEKRefusal DragSlider(VEKDlgSlider& slider, double value);
    /// The close button of a dialog's title bar.
    VEKRefusal Close(VEKDlgDialog& dialog);

    // Contextual menus. One is open at a time, and from opening to closing is one gesture.

    /// First makes the selector's line current.
    VEKRefusal OpenMenu(VEKDlgSelector& selector);
    VEKRefusal OpenMenu(VEKManipulator& manipulator);
    /// The menu of the agent that waits for a pick; refused when it has none.
    VEKRefusal OpenViewerMenu();
    /// Null when none is open.
    const VEKDlgSubMenu* GetOpenMenu() const { return _menu.Get(); }
    /// Chooses the open menu's item of that name. The menu closes, also when that is refused.
    VEKRefusal ChooseMenuItem(std::string_view name);
    void CloseMenu();
    /// Opens the selector's menu and chooses the item, unless the menu would not offer it.
    VEKRefusal ChooseFromMenu(VEKDlgSelector& selector, std::string_view name);

private:
    VEKRefusal Start(const std::function<VEKCommand*()>& create);
    /// Takes the step on a widget that can be used, unless there is an objection to it.
    VEKRefusal Use(const VEKDialog& widget, const VEKRefusal& objection, const std::function<void()>& step);
    VEKDlgSubMenu& BeginMenu();

    VEKApplicationFrame& _application;
    VEKFrmEditor& _editor;
    VEKWeak<VEKDlgSubMenu> _menu;
    VEKWeak<VEKManipulator> _menuOwner;
};
