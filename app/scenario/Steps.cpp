// The statements that do what a person would, and `try`.
#include "part/Settings.h"
#include "scenario/Statements.h"

#include <ostream>

namespace Scenario {
namespace {

// Turns each step into an action in two stages. A reader takes the step's words, in order, and
// finds the elements they name; the action then calls the user, who answers with a refusal or with
// nothing. Take turns a refusal into a Refused that starts with the subject's name, which ends the
// scenario unless `try` catches it. Widgets, handles and markers are looked up only when the
// action runs.
void Take(std::string_view subject, const VEKRefusal& refusal) {
    if (refusal)
        throw Refused(std::string(subject) + " " + *refusal);
}

/// The step that the user takes on the named widget, with the given arguments.
template <class... Arguments>
Action OnWidget(Stage& stage, const std::string& name, VEKRefusal (VEKUser::*step)(VEKDialog&, Arguments...),
                Arguments... arguments) {
    // Name, step and arguments are copied, as the action outlives this call. An unknown widget is
    // thus Refused when the step runs, not Malformed when it is read.
    return [=, &stage] { Take(name, (stage.user.*step)(stage.GetWidget(name), arguments...)); };
}

std::string ReadWidgetName(Words& words) {
    return words.Word("the name of a widget");
}

Action Start(Stage& stage, Words& words) {
    static constexpr struct {
        std::string_view word;
        VEKRefusal (VEKUser::*start)();
    } Modes[] = {{"surface", &VEKUser::StartSurface}, {"volume", &VEKUser::StartVolume}};
    // Just the member pointer is kept from the row, and it is called on the user when the action
    // runs.
    return [&stage, start = words.OneOf(Modes, "a mode").start] { Take("the command", (stage.user.*start)()); };
}

Action Edit(Stage& stage, Words& words) {
    const std::string name = words.Word("the name of a sweep");
    // The element must exist when the line is read; whether it can be edited is for the user's
    // answer to tell.
    return [&stage, name, sweep = stage.GetElement(name)] { Take(name, stage.user.Edit(sweep)); };
}

Action Pick(Stage& stage, Words& words) {
    constexpr double Middle = 0.5;
    const VEKISpecObject_var element = stage.GetElement(words.Word("the name of an element"));
    // The place along the element is optional: `pick Path` uses 0.5, and `pick Path at 0.25` uses
    // 0.25.
    const double ratio = words.Skip("at") ? words.Ratio() : Middle;
    return [&stage, element, ratio] { stage.user.Pick(VEKUser::PathTo(element, ratio)); };
}

Action Click(Stage& stage, Words& words) {
    return OnWidget(stage, ReadWidgetName(words), &VEKUser::Click);
}

Action Check(Stage& stage, Words& words) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated; inside the call below, the state could be read before the name. Choose and Set do
    // the same.
    const std::string name = ReadWidgetName(words);
    return OnWidget(stage, name, &VEKUser::Check, words.OnOrOff());
}

Action Choose(Stage& stage, Words& words) {
    const std::string name = ReadWidgetName(words);
    return OnWidget(stage, name, &VEKUser::Choose, words.Integer("the whole number of a line or solution"));
}

Action Set(Stage& stage, Words& words) {
    const std::string name = ReadWidgetName(words);
    return OnWidget(stage, name, &VEKUser::Set, words.Number("a number"));
}

VEKRefusal ChooseFromMenu(Stage& stage, std::string_view target, std::string_view item) {
    // A marker takes precedence over a widget of the same name. If there is neither, GetWidget
    // throws Refused.
    if (VEKManipulator* marker = Stage::FindMarker(target)) {
        const VEKRefusal refusal = stage.user.OpenMenu(*marker);
        // The item is chosen only once the menu has opened; otherwise the refusal to open is the
        // answer.
        return refusal ? refusal : stage.user.ChooseMenuItem(item);
    }
    // A widget of another class gives null here and so the refusal, which Take completes to "NAME
    // has no contextual menu".
    auto* selector = dynamic_cast<VEKDlgSelector*>(&stage.GetWidget(target));
    return selector ? stage.user.ChooseFromMenu(*selector, item) : "has no contextual menu";
}

Action Menu(Stage& stage, Words& words) {
    const std::string target = words.Word("the name of a selector or marker");
    const std::string item = words.Word("the name of a menu item");
    return [&stage, target, item] { Take(target, ChooseFromMenu(stage, target, item)); };
}

Action Flip(Stage& stage, Words& words) {
    return [&stage, name = words.Word("the name of a handle")] { Take(name, stage.user.Flip(Stage::GetHandle(name))); };
}

/// Any of the four moves may be the end of the marker.
VEKRefusal DragMarker(VEKUser& user, const VEKWeak<VEKManipulator>& marker, const VEKMathPoint& point) {
    user.Hover(*marker.Get(), true);
    // The weak reference is tested again after each move, since a move can destroy the marker. If
    // the first hover does so, the drag is refused with "is gone"; if the drag itself does, drop
    // and last hover are skipped and the step counts as done.
    VEKRefusal refusal = marker ? user.DragTo(*marker.Get(), point) : "is gone";
    if (marker && !refusal)
        user.Drop(*marker.Get());
    // Also reached after a refused drag, so that the marker does not stay hovered.
    if (marker)
        user.Hover(*marker.Get(), false);
    return refusal;
}

Action Drag(Stage& stage, Words& words) {
    const std::string name = words.Word("the name of a marker");
    const VEKMathPoint point = words.Vector("the point");
    return [&stage, name, point] { Take(name, DragMarker(stage.user, &Stage::GetMarker(name), point)); };
}

Action Undo(Stage& stage, Words&) {
    return [&stage] { Take("undo", stage.user.Undo()); };
}

Action Redo(Stage& stage, Words&) {
    return [&stage] { Take("redo", stage.user.Redo()); };
}

Action Host(Stage&, Words& words) {
    static constexpr struct {
        std::string_view word;
        void (*set)(bool on);
    } Options[] = {
        {"journal", [](bool on) { VEKQomJournaling::Get().active = on; }},
        {"type-lock", [](bool on) { VEKQOMSettings::GetQOMSettings().featureTypeLocked = on; }},
        {"deviation-lock", [](bool on) { VEKQOMSettings::GetQOMSettings().deviationInfo.locked = on; }},
    };
    const auto set = words.OneOf(Options, "an option").set;
    // The options live in shared settings, not in the stage or the command, so a value holds until
    // something sets it again.
    return [set, on = words.OnOrOff()] { set(on); };
}

struct StepRow {
    std::string_view word;
    Action (*read)(Stage&, Words&);
};

// `try` is not a row, so `try try` is malformed.
constexpr StepRow Steps[] = {
    {"start", Start},   {"edit", Edit}, {"pick", Pick}, {"click", Click}, {"check", Check},
    {"choose", Choose}, {"set", Set},   {"menu", Menu}, {"flip", Flip},   {"drag", Drag},
    {"undo", Undo},     {"redo", Redo}, {"host", Host},
};

Action Try(Stage& stage, Words& words) {
    // The inner step is read along with the line, so its bad words still fail the scenario.
    return [&stage, step = words.OneOf(Steps, "a step").read(stage, words)] {
        try {
            step();
            stage.out << "ok\n";
        } catch (const Refused&) {
            stage.out << "refused\n";
        }
    };
}

} // namespace

Action ReadStep(std::string_view first, Stage& stage, Words& words) {
    if (first == "try")
        return Try(stage, words);
    const StepRow* row = FindRow(Steps, first);
    // The empty action tells ReadStatement to offer the word to the next reader.
    return row ? row->read(stage, words) : Action();
}

} // namespace Scenario
