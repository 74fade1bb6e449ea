// A person who tries everything.
#include "random/RandomUser.h"

#include "scenario/WidgetNames.h"

namespace {

/// Chance alone seldom finds inputs that fit together, so many runs begin with one of these before it takes over.
const std::vector<std::vector<std::string>> Openings{
    {"click MenuBCirc", "click MenuBExpl", "pick Ring", "pick Elbow", "click Preview"},
    {"click MenuBCirc", "click MenuBExpl", "pick Ring", "pick Track", "click Preview"},
    {"click MenuBCirc", "click MenuBExpl", "pick Ring", "pick Corner", "check FillButton off", "click Preview"},
    {"click MenuBCirc", "click MenuBExpl", "pick Ring", "pick Path", "pick Floor", "pick Path", "pick Near"},
    {"click MenuBExpl", "choose ComboExpl 1", "pick Across", "pick Path", "pick Left"},
    {"click MenuBExpl", "choose ComboExpl 2", "pick Ring", "pick Elbow", "pick Up", "click Preview"},
    {"click MenuBLine", "choose ComboLine 2", "pick Track", "pick Floor", "set FraLength1 12", "click Preview"},
    {"click MenuBLine", "choose ComboLine 4", "pick Path", "pick Tube", "click Preview"},
    {"click MenuBLine", "choose ComboLine 5", "pick Triangle", "pick Up", "click OngletCstG1", "click Preview"},
    {"click MenuBLine", "choose ComboLine 5", "pick Track", "pick Up", "click OngletVar", "pick Near", "pick Origin"},
    {"click MenuBLine", "choose ComboLine 6", "pick Path", "pick Tube", "pick OtherTube", "click Preview"},
    {"click MenuBCirc", "choose ComboCircle 1", "pick Path", "pick Left", "set FraRadius 15", "click Preview"},
    {"click MenuBCirc", "choose ComboCircle 3", "pick Triangle", "set FraRadius 2", "click Preview"},
    {"click MenuBCirc", "choose ComboCircle 4", "pick Path", "pick Floor", "pick Top", "click Preview"},
    {"click MenuBCirc", "choose ComboCircle 5", "pick Top", "pick Floor", "set FraRadius 15", "click Preview"},
    {"click MenuBConi", "choose ComboConic 0", "pick Path", "pick Top", "pick Left", "pick Top", "click Preview"},
    {"click MenuBConi", "choose ComboConic 3", "pick Path", "pick Wave", "pick Top", "pick Left", "pick Right"},
};

} // namespace

// The order matters, since a join or an extrude names elements from earlier lines, and the
// openings pick by these names too. The pieces of a join meet end to end: In stops at 50 0 0, Bend
// turns from there by 90 degrees around 50 5 0 to 55 5 0, and Out starts at that point.
std::vector<std::string> RandomUser::GetElementLines() {
    return {
        "arc Ring 0 0 0  1 0 0  0 10 0  360",
        "line Path 0 0 0  100 0 0",
        "line Left 0 20 0  100 20 0",
        "line Right 0 -10 0  100 -15 0",
        "line Top 0 10 12  100 10 12",
        "spline Wave 0 3 8  30 4 9  60 3 8  100 4 10",
        "line Across 0 0 0  0 20 0",
        "line Up 0 0 0  0 0 10",
        "line In 0 0 0  50 0 0",
        "arc Bend 50 5 0  0 0 1  50 0 0  90",
        "line Out 55 5 0  55 55 0",
        "join Elbow In Bend Out",
        "arc Turn 50 5 0  0 0 1  50 0 0  180",
        "line Back 50 10 0  0 10 0",
        "arc Return 0 5 0  0 0 1  0 10 0  180",
        "join Track In Turn Back Return",
        "line East 50 0 0  50 40 0",
        "line Home 50 40 0  0 0 0",
        "join Corner In East",
        "join Triangle In East Home",
        "arc Hoop 0 40 0  0 0 1  0 0 0  360",
        "plane Floor 0 0 0  0 0 1",
        "plane Roof 0 0 15  0 0 1",
        "plane Wall 30 0 0  1 0 0",
        "arc Rim -5 0 -30  1 0 0  -5 8 -30  360",
        "extrude Tube Rim 110 0 0",
        "arc OtherRim -5 30 -30  1 0 0  -5 35 -30  360",
        "extrude OtherTube OtherRim 110 0 0",
        "extrude Sheet Path 0 30 0",
        "point Origin 0 0 0",
        "point Side 0 20 0",
        "point Near 20 0 0",
        "point Far 80 0 0",
        "point Off 10 7 25",
        "axis Tilted 0 0 0  1 1 0  0 0 1",
        "law Hump 0 5  0.5 15  1 5",
        "law Sinking 0 10  1 -10",
    };
}

// Reads the stage anew on each call, so it follows a command that ended or began with the last
// line. While a command runs, what is left of an opening goes first; after that the roll decides:
// 0 to 31 picks, 32 to 41 undoes or redoes, 42 to 48 previews, 49 to 51 tries OK, and the rest
// goes to the viewer or to a widget.
std::string RandomUser::NextLine() {
    if (!_player.GetStage().GetCommand())
        return BetweenCommands();
    if (!_opening.empty()) {
        const std::string line = _opening.front();
        // The span only looks into Openings, which lives as long as the program, so dropping a
        // step moves the start and leaves the table whole for later runs.
        _opening = _opening.subspan(1);
        return "try " + line;
    }
    const int roll = Below(100);
    if (roll < 32)
        return Pick();
    if (roll < 42)
        return Percent(65) ? "try undo" : "try redo";
    if (roll < 49)
        return "try click Preview";
    if (roll < 52)
        return "try click OK";
    // With markers in view the viewer gets the rolls 52 to 69, without them only 52 to 55, as
    // flipping a handle is then all that UseViewer can do. A roll of 60 therefore drags or flips
    // in the first case and uses a widget in the second.
    if (roll < (Scenario::Stage::GetMarkers().empty() ? 56 : 70))
        return UseViewer();
    return UseWidget();
}

// Rolls 0 to 49 start a command, 38 of them for a surface and 12 for a volume; 50 to 54 switch a
// host option, 55 to 64 undo or redo, 65 to 69 pick, and 70 to 99 edit a sweep if the part has
// one.
std::string RandomUser::BetweenCommands() {
    constexpr std::array Options{"journal", "type-lock", "deviation-lock"};
    const int roll = Below(100);
    if (roll < 50) {
        // The opening is stored now but played by the later calls of NextLine, once the start line
        // has made a command run.
        if (Percent(70))
            _opening = OneOf(Openings);
        return roll < 38 ? "start surface" : "start volume";
    }
    if (roll < 55)
        return std::string("host ") + OneOf(Options) + (Percent(50) ? " on" : " off");
    if (roll < 65)
        return Percent(50) ? "try undo" : "try redo";
    std::vector<std::string> sweeps;
    for (const VEKISpecObject_var& element : _player.GetStage().GetElements())
        if (VEKIQOMSweep_var(element))
            sweeps.push_back(element->GetName());
    // The test for an empty list also guards OneOf, which divides by the number of choices.
    return roll < 70 || sweeps.empty() ? Pick() : "edit " + OneOf(sweeps);
}

std::string RandomUser::Pick() {
    // The blank stands twice, so two of six picks on a wire go without a ratio.
    constexpr std::array Ratios{"", "", " at 0", " at 1", " at 0.2", " at 0.9"};
    const Scenario::Stage& stage = _player.GetStage();
    const VEKListValVEKISpecObject_var elements = stage.GetElements();
    // Most picks are of a sort that the command waits for, or few sweeps would ever be complete.
    VEKISpecObject_var element = OneOf(elements);
    // In 85 of 100 picks, an element that the command would not take is drawn again, up to ten
    // times; otherwise the first draw stands. The last draw may still be unsuitable, which is why
    // the line is played with try.
    for (int tries = Percent(85) ? 10 : 0; tries > 0 && !stage.user.WouldTake(VEKUser::PathTo(element)); --tries)
        element = OneOf(elements);
    const VEKBody_var body = element->GetBody();
    // Only an element whose body has a wire gets a ratio, and an element may have no body at all.
    return "try pick " + element->GetName() + (body && body->GetWire() ? OneOf(Ratios) : "");
}

// Gives text rather than a double, so the notation reaches the scenario as it is written here.
// Each entry must be finite, as the language rejects nan and 1e999 as malformed.
std::string RandomUser::Number() {
    constexpr std::array Ordinary{"0", "0.3", "0.7", "1", "2", "5", "10", "15", "20", "30", "45", "90", "-20", "180"};
    constexpr std::array Extreme{"1e-300", "1e-9", "0.001", "0.999999", "-90",   "89.9999", "360",
                                 "-720",   "5000", "1e6",   "1e12",     "-1e12", "1e300",   "-1e308"};
    return Percent(85) ? OneOf(Ordinary) : OneOf(Extreme);
}

// Draws a usable widget and writes the step that suits its type word. Types without a step of
// their own are clicked, and so is a selector whose menu is not drawn.
std::string RandomUser::UseWidget() {
    constexpr std::array Items{"VEKQOMRemoveMenu", "VEKQOMRemoveMenu", "VEKQOMEditComponentsMenu", "VEKQOMLineMenu"};
    const VEKDlgWidgets all = _player.GetStage().GetWidgets();
    VEKDlgWidgets usable = all;
    std::erase_if(usable, std::not_fn(Scenario::IsUsable));
    const VEKDialog* widget = OneOf(usable);
    // These throw away what the run has gathered, so they come up less often than the rest.
    if ((widget->GetName().starts_with("MenuB") || widget->GetName() == "Cancel") && Percent(60))
        widget = OneOf(usable);

    // Named against all widgets and not just the usable ones, since one that cannot be used now
    // may share the short name.
    const std::string name = Scenario::NameWidget(all, *widget);
    const std::string_view type = Scenario::GetTypeWord(*widget);
    // The type word is what makes the cast to VEKDlgToggle valid, so the two have to stay
    // together.
    if (type == "check")
        return "check " + name + (static_cast<const VEKDlgToggle*>(widget)->IsChecked() ? " off" : " on");
    if (type == "number")
        return "try set " + name + " " + Number();
    if (type == "selector" && Percent(40))
        return "try menu " + name + " " + OneOf(Items);
    if (type != "combo" && type != "list" && type != "solutions")
        return "click " + name;
    // This query goes straight to the player, so it does not appear in a session that is being
    // printed.
    const int lines = std::stoi(_player.Play("show widget " + name + " lines"));
    // Three lines give an index from 0 to 3, where 3 is one past the last, so an index out of
    // range is tried as well.
    return "try choose " + name + " " + std::to_string(Below(lines + 1));
}

std::string RandomUser::UseViewer() {
    constexpr std::array Items{"ResetItem", "RemoveItem", "AutomaticItem", "StandardItem", "SimilarItem"};
    const std::vector<VEKManipulator*> markers = Scenario::Stage::GetMarkers();
    if (markers.empty() || Percent(20))
        return "try flip " + OneOf(VEKAuiBasicHandle::GetAll())->GetName();
    // The line names a marker by its father, not by the manipulator itself.
    const std::string marker = OneOf(markers)->GetFather()->GetName();
    if (Percent(35))
        return "try menu " + marker + " " + OneOf(Items);
    // The first coordinate runs from -10 to 69 and the second from -10 to 59, while the third
    // comes from Number and can be extreme.
    std::string line = "try drag " + marker + " " + std::to_string(Below(80) - 10);
    // Added in a statement of its own to fix the order of the draws: the operands of + may be
    // evaluated in either order, and a seed must give the same line everywhere.
    line += " " + std::to_string(Below(70) - 10);
    return line + " " + Number();
}
