// The ten input lines: what they hold, what they show while empty, and which of them is current.
#include "VEKQOMUISweep.h"
#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

namespace {

/// Shows a text in place of an element. The line stays current if it was.
void ShowPlaceholder(VEKQOMUISelector* selector, VEKUnicodeString text) {
    // A null selector is accepted, so callers can pass the result of SelectorOf for a line that
    // the current frame does not show.
    if (!selector || !selector->GetEditor())
        return;
    const bool current = selector->IsSelected();
    selector->GetEditor()->SetLine(std::move(text));
    if (current)
        selector->SetSelect();
}

/// The widgets under the root, each frame's children in the order in which they were made, which is screen order.
void CollectFromTheTop(const VEKDialog& root, std::vector<const VEKDialog*>& widgets) {
    // Depth first, each parent before its own children: a root holding A (with a1 and a2) and then
    // B gives A, a1, a2, B.
    for (const VEKDialog* child : root.GetChildren()) {
        widgets.push_back(child);
        CollectFromTheTop(*child, widgets);
    }
}

} // namespace

VEKQOMUISelector* VEKQOMUISweepPanel::SelectorOf(int line) const {
    return line >= 1 && line <= InputLineCount ? _widgets.selectors.at(line - 1) : nullptr;
}

VEKQOMUISelector* VEKQOMUISweepPanel::InputWidgetOf(int line) const {
    return line == DirectionInput ? GetDirectionFrame() : SelectorOf(line);
}

// The direction is not one of the stored inputs and has its own test: it counts as filled by
// either an element or defined coordinates.
bool VEKQOMUISweepPanel::IsEmpty(int line) const {
    if (line != DirectionInput)
        return !InputOf(line);
    return !_direction || (!_direction->GetElement() && !_direction->AreCoordinatesDefined());
}

bool VEKQOMUISweepPanel::TakesPick(int line) const {
    const VEKQOMUISelector* widget = InputWidgetOf(line);
    // A frame of the kind frame given up in this step has already left the window.
    return widget && widget->GetMainWindow() && widget->IsSensitive();
}

std::optional<int> VEKQOMUISweepPanel::FindFirstEmptyLineTakingPick() const {
    if (!_widgets.sweep)
        return std::nullopt;
    std::vector<const VEKDialog*> widgets;
    CollectFromTheTop(*_widgets.sweep, widgets);
    for (const VEKDialog* widget : widgets) {
        // The range starts at DirectionInput so that the direction frame competes with the
        // numbered lines; 0 is no line and is skipped.
        for (int line = DirectionInput; line <= InputLineCount; ++line) {
            if (line != 0 && widget == InputWidgetOf(line) && IsEmpty(line) && TakesPick(line))
                return line;
        }
    }
    return std::nullopt;
}

// Changes only what the panel holds, highlights and shows; writing to the sweep is left to
// SetElement. The line must be a numbered one, since at() throws for anything else, DirectionInput
// included.
void VEKQOMUISweepPanel::SetInput(int line, const VEKISpecObject_var& element) {
    VEKISpecObject_var& input = _inputs.at(line - 1);
    if (input == element)
        return;
    // The command counts the uses of the old element while it is still on its line.
    if (_command)
        _command->RemoveHighlight(input);
    input = element;
    VEKQOMUISweep::VEKQOMUIHighlight(element);
    if (VEKQOMUISelector* selector = SelectorOf(line))
        selector->SetFeature(element);
}

// A null element gets through only if the caller allows clearing and the line is clearable. An
// element equal to the current one is dropped, so nothing is written twice.
void VEKQOMUISweepPanel::SetElement(const VEKISpecObject_var& element, int line, bool clearAllowed) {
    if (element == InputOf(line) || !(element || (clearAllowed && IsClearable(line))))
        return;
    SetInput(line, element);
    // An element for a line that is not shown is kept but not written. EndKindFrame displays it
    // once a frame with that line is built.
    if (SelectorOf(line))
        WriteInput(line);
}

bool VEKQOMUISweepPanel::IsClearable(int line) const {
    const VEKQOMUISelector* selector = SelectorOf(line);
    if (!selector)
        return false;
    // This line sits among the mandatory inputs, yet it may be empty: the mean plane text then
    // takes its place.
    if (_kind == Kind::Explicit && line == ExplicitLine::Reference)
        return true;
    if (_kind == Kind::Line && (line == SegmentLine::FirstLimit || line == SegmentLine::SecondLimit))
        return true;
    // Whether an input is optional is read from its place in the window. A selector directly in
    // the mandatory frame, or one frame below it, cannot be cleared; one nested deeper would pass
    // as optional.
    const VEKDialog* frame = selector->GetParent();
    return _sweep && frame != _widgets.mandatory && frame->GetParent() != _widgets.mandatory;
}

// An element on two lines that also defines the direction gives 3. A null element would count the
// empty lines, so the number has a meaning only for a real one.
int VEKQOMUISweepPanel::GetNbUses(const VEKISpecObject_var& element) const {
    const bool definesDirection = _direction && _direction->GetElement() == element;
    return static_cast<int>(std::ranges::count(_inputs, element)) + (definesDirection ? 1 : 0);
}

void VEKQOMUISweepPanel::ShowDefaultTexts() {
    ShowDefaultSpine();
    if (_kind == Kind::Explicit && !InputOf(ExplicitLine::Reference))
        SetMeanPlaneText();
}

void VEKQOMUISweepPanel::ShowDefaultSpine() {
    if (InputOf(SpineLineOf(_kind)))
        return;
    // A circle without a guide takes its centre as the source of the default spine.
    int guideLine = GuideLineOf(_kind);
    if (_kind == Kind::Circle && !InputOf(guideLine))
        guideLine = CircleLine::Centre;
    SetDefaultText(InputOf(guideLine), SpineLineOf(_kind));
}

// The text is only a display, such as the default word followed by "(Sketch.1)" for an element of
// that name. The input itself stays null, so IsEmpty still reports the line as empty. A null
// element removes the text again.
void VEKQOMUISweepPanel::SetDefaultText(const VEKISpecObject_var& element, int line) {
    VEKQOMUISelector* selector = SelectorOf(line);
    if (element) {
        const VEKUnicodeString word =
            GetGuideProjection() ? GetText("ChaineProjection", "Projection") : GetText("ChaineDefaut", "Default");
        ShowPlaceholder(selector, word + " (" + VEKZylUtilitiesServices::GetSpecDisplayName(element) + ")");
    } else if (selector) {
        selector->SetFeature(nullptr);
    }
}

void VEKQOMUISweepPanel::SetMeanPlaneText() {
    ShowPlaceholder(SelectorOf(ExplicitLine::Reference), GetText("ChaineMeanPlane", "MeanPlane"));
}

// The old line is unmarked before the new one is marked, so calling this for the line that is
// already current leaves it marked. A number out of range changes nothing.
void VEKQOMUISweepPanel::SetCurrentSelector(int line) {
    if (line < 1 || line > InputLineCount)
        return;
    UnhighlightDirectionFrame();
    UnhighlightSelector(std::exchange(_currentLine, line));
    if (VEKQOMUISelector* selector = SelectorOf(line))
        selector->SetSelect();
}

void VEKQOMUISweepPanel::UnhighlightSelector(int line) {
    if (VEKQOMUISelector* selector = SelectorOf(line))
        selector->ClearSelect();
}

// The line does not become current here; the father is only told which one was chosen.
// Notifications are stored from 0, hence the subtraction.
void VEKQOMUISweepPanel::SelectorListSelectCB(VEKCommand*, VEKNotification*, VEKCommandClientData line) {
    SendNotification(GetFather(), _notifications.At(line - 1));
}
