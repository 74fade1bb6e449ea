// Everything that a person can do in the application.
#include "workbench/User.h"

#include "object/Dictionary.h"
#include "part/Utilities.h"
#include "workbench/Agents.h"

namespace {

// Carries out what a person does as steps of the editor, or answers why it cannot be done now.
// Widgets are checked and used through one common method, while handles and manipulators have
// checks of their own. Drags and menus stretch over several calls, held together by a gesture that
// one call begins and a later one ends. The open menu and the manipulator that owns it are
// remembered between calls, and opening a menu first closes the previous one.
constexpr const char* CommandName = "VEKQOMUISweep";

// The point and the edge are taken at the same abscissa, so that they belong together in the path.
VEKPathElement PathAlong(const VEKISpecObject_var& element, const VEKWire& wire, double abscissa) {
    return VEKPathElement(element, wire.Evaluate(abscissa).point, wire.GetEdges().at(wire.GetEdgeAt(abscissa)));
}

VEKRefusal CheckItem(const VEKDialog* item, std::string_view name) {
    if (!item)
        return "has no menu item " + std::string(name);
    if (!item->IsSensitive())
        return "has its menu item " + std::string(name) + " disabled";
    return std::nullopt;
}

// The last number is first + count - 1: three solutions counted from 1 take 1 to 3, and 4 is
// answered with "offers only 1 to 3". An empty choice is told apart, since its range would read "0
// to -1".
VEKRefusal CheckNumber(int number, int first, int count) {
    if (number >= first && number < first + count)
        return std::nullopt;
    if (count == 0)
        return "offers nothing to choose";
    return "offers only " + std::to_string(first) + " to " + std::to_string(first + count - 1);
}

VEKRefusal CheckRange(const VEKDlgNumber& number, double value) {
    if (number.GetRange().Contains(value))
        return std::nullopt;
    return "does not take that value: it is out of range";
}

} // namespace

// Keeps references only, so the application and its editor must outlive this object, whose
// destructor may still run a step.
VEKUser::VEKUser(VEKApplicationFrame& application) : _application(application), _editor(application.GetEditor()) {}

VEKUser::~VEKUser() {
    CloseMenu();
}

// The running command is checked before create is called, so that a refused start creates nothing.
VEKRefusal VEKUser::Start(const std::function<VEKCommand*()>& create) {
    if (_editor.GetCommand())
        return "cannot start while a command is running";
    VEKCommand* command = create();
    if (!command)
        return "gives no command";
    _editor.Start(command);
    return std::nullopt;
}

VEKRefusal VEKUser::StartSurface() {
    return Start([] { return static_cast<VEKCommand*>(VEKDictionary::Create(CommandName, nullptr)); });
}

// Starts a command of the same name as StartSurface does, but through the run extension of the
// sweep's late type, with information that marks the result as a volume.
VEKRefusal VEKUser::StartVolume() {
    return Start([] {
        const auto runner = VEKHandle<VEKIQOMRunCommand>::Adopt(static_cast<VEKIQOMRunCommand*>(
            VEKDictionary::CreateExtension(VEKIQOMSweep::LateType, VEKIQOMRunCommand::MetaObject(), nullptr)));
        const VEKQOMUIStateCmdInfo information(VEKQOMUIStateCmdInfo::VolumeFeatureId);
        return runner ? runner->RunCommand(&information, CommandName, VEKBehavior::None, VEKCommandMode::Exclusive)
                      : nullptr;
    });
}

// A feature without the edit extension gives no command, and the start is refused.
VEKRefusal VEKUser::Edit(const VEKISpecObject_var& feature) {
    return Start([&] {
        const VEKHandle<VEKIEdit> extension = feature;
        const VEKPathElement path(feature);
        return extension ? extension->Activate(&path) : nullptr;
    });
}

VEKRefusal VEKUser::CancelCommand() {
    if (!_editor.GetCommand())
        return "has no command to cancel";
    // The menu goes first, so that its gesture ends and its owner is told before the command is
    // cancelled.
    CloseMenu();
    _editor.CancelCommand();
    return std::nullopt;
}

VEKRefusal VEKUser::Undo() {
    if (!_editor.CanUndo())
        return "is not possible now";
    _editor.Undo();
    return std::nullopt;
}

VEKRefusal VEKUser::Redo() {
    if (!_editor.CanRedo())
        return "is not possible now";
    _editor.Redo();
    return std::nullopt;
}

// A wire's path also holds the edge at the nearest point. For a point body the given point does
// not count, and a body with neither wire nor point is taken to have a surface.
VEKPathElement VEKUser::PathTo(const VEKISpecObject_var& element, const VEKMathPoint& point) {
    const VEKBody_var body = VEKZylUtilitiesBody::GetFirstBody(element);
    if (!body)
        return VEKPathElement(element);
    if (const VEKWire* wire = body->GetWire())
        return PathAlong(element, *wire, wire->Project(point));
    return VEKPathElement(element, body->GetPoint() ? *body->GetPoint() : body->GetSurface()->Project(point).point);
}

// The ratio runs from 0 to 1 along the wire: 0.5 on a length of 60 gives the abscissa 30. Anything
// else with a body is clicked at its centre of gravity.
VEKPathElement VEKUser::PathTo(const VEKISpecObject_var& element, double ratio) {
    const VEKBody_var body = VEKZylUtilitiesBody::GetFirstBody(element);
    if (body && body->GetWire())
        return PathAlong(element, *body->GetWire(), ratio * body->GetWire()->GetLength());
    return VEKPathElement(element, body ? body->GetCenterOfGravity() : VEKMathPoint());
}

// Asks for the agent in the same way as Pick, so that both agree on what is taken.
bool VEKUser::WouldTake(const VEKPathElement& path) const {
    if (const VEKStateCommand* command = _editor.GetCommand())
        return command->FindPickAgent(path) != nullptr;
    return static_cast<bool>(VEKISpecObject_var(path.CurrentElement()));
}

void VEKUser::Pick(const VEKPathElement& path) {
    if (!_editor.GetCommand()) {
        // The click replaces the selection instead of adding to it.
        _editor.GetCSO()->Empty();
        _editor.GetCSO()->Add(path.CurrentElement());
    } else if (VEKPathElementAgent* agent = _editor.GetCommand()->FindPickAgent(path)) {
        _editor.RunStep([&] { agent->Take(path); });
    }
}

VEKRefusal VEKUser::Flip(VEKAuiBasicHandle& handle) {
    if (!handle.IsVisible())
        return "is not shown";
    if (!handle.IsPickable())
        return "cannot be clicked";
    _editor.RunStep([&] { handle.Click(); });
    return std::nullopt;
}

void VEKUser::Hover(VEKManipulator& manipulator, bool over) {
    _editor.RunStep([&] { manipulator.Hover(over); });
}

VEKRefusal VEKUser::DragTo(VEKManipulator& manipulator, const VEKMathPoint& point) {
    // Checked before the gesture begins, so that a refused drag leaves none open.
    if (!point.IsInModel())
        return "cannot be dragged that far";
    _editor.BeginGesture();
    _editor.RunStep([&] { manipulator.DragTo(point); });
    return std::nullopt;
}

void VEKUser::Drop(VEKManipulator& manipulator) {
    // The drop still belongs to the drag's gesture, which therefore ends after it.
    _editor.RunStep([&] { manipulator.Drop(); });
    _editor.EndGesture();
}

VEKRefusal VEKUser::CheckUsable(const VEKDialog& widget) {
    if (!widget.IsShown())
        return "is hidden";
    if (!widget.IsSensitive())
        return "is insensitive";
    if (widget.IsBlocked())
        return "is blocked by an open dialog";
    return std::nullopt;
}

// The widget's own state is reported before the objection, and the step runs only if there is
// neither. The widget is not touched after the step, which may have destroyed it.
VEKRefusal VEKUser::Use(const VEKDialog& widget, const VEKRefusal& objection, const std::function<void()>& step) {
    if (VEKRefusal refusal = CheckUsable(widget))
        return refusal;
    if (!objection)
        _editor.RunStep(step);
    return objection;
}

VEKRefusal VEKUser::Click(VEKDialog& widget) {
    switch (widget.GetKind()) {
    case VEKDlgKind::Button: return Use(widget, {}, [&] { static_cast<VEKDlgPushButton&>(widget).Press(); });
    case VEKDlgKind::Selector:
        return Use(widget, {}, [&] { static_cast<VEKDlgSelector&>(widget).GetEditor()->Click(); });
    case VEKDlgKind::Page: return Use(widget, {}, [&] { static_cast<VEKDlgTabPage&>(widget).Select(); });
    case VEKDlgKind::Radio:
        // A click can only check a radio, never uncheck it.
        return Use(widget, {},
                   [&] { static_cast<VEKDlgToggle&>(widget).SetState(VEKDlg::Checked, VEKDlg::Notifying); });
    default: return "is not a button, a radio, a selector or a tab page";
    }
}

VEKRefusal VEKUser::Check(VEKDialog& widget, bool on) {
    if (widget.GetKind() != VEKDlgKind::Check)
        return "is not a check button";
    return Use(widget, {},
               [&] { static_cast<VEKDlgToggle&>(widget).SetState(VEKDlg::CheckedIf(on), VEKDlg::Notifying); });
}

VEKRefusal VEKUser::Choose(VEKDialog& widget, int number) {
    // Combos and lists share this code by their method names, and count from 0: three lines take 0
    // to 2. Solutions count from 1.
    const auto chooseLine = [&](auto& lines) {
        return Use(widget, CheckNumber(number, 0, lines.GetLineCount()),
                   [&] { lines.SetSelect(number, VEKDlg::Notifying); });
    };
    if (widget.GetKind() == VEKDlgKind::Combo)
        return chooseLine(static_cast<VEKDlgCombo&>(widget));
    if (widget.GetKind() == VEKDlgKind::List)
        return chooseLine(static_cast<VEKDlgMultiList&>(widget));
    if (widget.GetKind() != VEKDlgKind::Solutions)
        return "is not a combo, a list or a solution selector";
    auto& solutions = static_cast<VEKGuiSolutionSelectorFrame&>(widget);
    return Use(widget, CheckNumber(number, 1, solutions.GetTotal()),
               [&] { solutions.SetCurrent(number, VEKDlg::Notifying); });
}

VEKRefusal VEKUser::Set(VEKDialog& widget, double value) {
    auto* number = dynamic_cast<VEKDlgNumber*>(&widget);
    if (!number)
        return "is not a number";
    // The command is asked for inside the step, after the number was entered, because entering it
    // may change which command runs.
    VEKRefusal refusal = Use(widget, CheckRange(*number, value), [&] {
        number->Enter(value);
        if (VEKQOMUIStateCommand* command = _editor.GetCommand())
            command->RefreshDimensions();
    });
    // Also reached when the value is refused, so that a slider's drag does not stay open.
    _editor.EndGesture();
    return refusal;
}

VEKRefusal VEKUser::DragSlider(VEKDlgSlider& slider, double value) {
    // The gesture begins inside the step, so a hidden slider or a value out of range begins none.
    return Use(slider, CheckRange(slider, value), [&] {
        _editor.BeginGesture();
        slider.Drag(value);
    });
}

VEKRefusal VEKUser::Close(VEKDlgDialog& dialog) {
    return Use(dialog, {}, [&] { dialog.Close(); });
}

// Callers close the former menu first, since only one is remembered. The reference to it is weak.
VEKDlgSubMenu& VEKUser::BeginMenu() {
    _editor.BeginGesture();
    _menu = VEKRequire(new VEKDlgSubMenu(_application.GetMainWindow(), "ContextualMenu"));
    return *_menu.Get();
}

VEKRefusal VEKUser::OpenMenu(VEKDlgSelector& selector) {
    CloseMenu();
    return Use(selector, {}, [&] {
        VEKDlgSubMenu& menu = BeginMenu();
        // The click comes before the filling, so that the menu is built for the line that is now
        // current.
        selector.GetEditor()->Click();
        selector.FillMenu(menu);
    });
}

VEKRefusal VEKUser::OpenMenu(VEKManipulator& manipulator) {
    CloseMenu();
    // Remembered so that CloseMenu can tell the manipulator. Menus of selectors and of the viewer
    // have no such owner.
    _menuOwner = &manipulator;
    _editor.RunStep([&] { manipulator.FillMenu(BeginMenu()); });
    return std::nullopt;
}

VEKRefusal VEKUser::OpenViewerMenu() {
    CloseMenu();
    if (const VEKStateCommand* command = _editor.GetCommand()) {
        for (const VEKDialogAgent* agent : command->GetCurrentState()->GetAgents()) {
            const auto* picker = dynamic_cast<const VEKQOMUIFeatureAgent*>(agent);
            // Agents without entries are passed over before BeginMenu, so that neither an empty
            // menu nor its gesture is opened. The first agent with entries wins.
            if (picker && !picker->GetContextualMenu().GetEntries().empty()) {
                picker->GetContextualMenu().Fill(BeginMenu());
                return std::nullopt;
            }
        }
    }
    return "has no menu now";
}

// Without an open menu the item is simply not found, which gives the same refusal as an unknown
// name.
VEKRefusal VEKUser::ChooseMenuItem(std::string_view name) {
    VEKDialog* item = _menu ? _menu->FindItem(name) : nullptr;
    VEKRefusal refusal = CheckItem(item, name);
    if (!refusal) {
        _editor.RunStep([item] {
            // A check item turns to the opposite of its present state; a push item is just
            // pressed.
            if (auto* check = dynamic_cast<VEKDlgCheckItem*>(item))
                check->SetState(VEKDlg::CheckedIf(!check->IsChecked()), VEKDlg::Notifying);
            else if (auto* push = dynamic_cast<VEKDlgPushItem*>(item))
                push->Press();
        });
    }
    // Comes after the step, so that the choice falls within the menu's gesture.
    CloseMenu();
    return refusal;
}

void VEKUser::CloseMenu() {
    if (!_menu)
        return;
    _editor.RunStep([this] {
        // The owner is cleared as it is read, so that it is told once and a later menu does not
        // inherit it. It is null if the manipulator is already gone.
        if (const auto owner = std::exchange(_menuOwner, nullptr))
            owner->CloseMenu();
        _menu->RequestDelayedDestruction();
    });
    _editor.EndGesture();
}

VEKRefusal VEKUser::ChooseFromMenu(VEKDlgSelector& selector, std::string_view name) {
    // A look at the menu that leaves the current line alone, since a refused step changes nothing.
    VEKDlgSubMenu glimpse(nullptr, "ContextualMenu");
    selector.FillMenu(glimpse);
    VEKRefusal refusal = CheckItem(glimpse.FindItem(name), name);
    if (!refusal)
        refusal = OpenMenu(selector);
    // The item is looked up again by name, because the one checked above belongs to the glimpse
    // and not to the open menu.
    return refusal ? refusal : ChooseMenuItem(name);
}
