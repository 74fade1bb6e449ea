// Finds elements, widgets, handles and markers by name.
#include "scenario/Stage.h"

#include "scenario/WidgetNames.h"
#include "scenario/Words.h"

namespace Scenario {
namespace {

// Resolves the names in a scenario against the part, the running command, the main window and the
// lists of handles and markers. Every lookup starts afresh, so it follows what steps have created
// or removed. Handles and markers are listed oldest first and searched from the back, so the
// newest wins where a name occurs twice. The Get methods build on the Find methods and add the
// exception.
template <class T, class Test>
T* FindNewest(const std::vector<T*>& oldestFirst, Test test) {
    const auto found = std::find_if(oldestFirst.rbegin(), oldestFirst.rend(), test);
    return found == oldestFirst.rend() ? nullptr : *found;
}

template <class T>
T& Existing(T* object, std::string_view sort, std::string_view name) {
    if (!object)
        throw Refused("there is no " + std::string(sort) + " " + Quote(name));
    return *object;
}

} // namespace

VEKListValVEKISpecObject_var Stage::GetElements() const {
    VEKListValVEKISpecObject_var elements = GetPart().GetFeatures();
    const VEKISpecObject_var own = GetCommand() ? GetCommand()->GiveMyFeature() : nullptr;
    // The command's feature may already be in the part; without this test it would be listed, and
    // its dimensions counted, twice.
    if (own && std::ranges::find(elements, own) == elements.end())
        elements.push_back(own);
    return elements;
}

VEKISpecObject_var Stage::FindElement(std::string_view name) const {
    // The part goes first; the command's own feature is tried only when the part has no such name.
    if (VEKISpecObject_var element = GetPart().Find(name))
        return element;
    VEKISpecObject_var own = GetCommand() ? GetCommand()->GiveMyFeature() : nullptr;
    return own && own->GetName() == name ? own : nullptr;
}

VEKISpecObject_var Stage::GetElement(std::string_view name) const {
    VEKISpecObject_var element = FindElement(name);
    if (!element)
        throw Malformed("there is no element " + Quote(name));
    return element;
}

VEKDlgWidgets Stage::GetWidgets() const {
    return CollectWidgets(*application.GetMainWindow());
}

VEKDialog& Stage::GetWidget(std::string_view name) const {
    return ResolveWidget(GetWidgets(), name);
}

VEKAuiBasicHandle* Stage::FindHandle(std::string_view name) {
    return FindNewest(VEKAuiBasicHandle::GetAll(),
                      [name](const VEKAuiBasicHandle* handle) { return handle->GetName() == name; });
}

VEKAuiBasicHandle& Stage::GetHandle(std::string_view name) {
    return Existing(FindHandle(name), "handle", name);
}

std::vector<VEKManipulator*> Stage::GetMarkers() {
    std::vector<VEKManipulator*> markers = VEKManipulator::GetAll();
    // FindMarker follows the father without a test and the colour query takes the colour without
    // one, so both must be present in whatever this returns.
    std::erase_if(markers, [](const VEKManipulator* marker) { return !marker->GetColor() || !marker->GetFather(); });
    return markers;
}

VEKManipulator* Stage::FindMarker(std::string_view name) {
    return FindNewest(GetMarkers(),
                      [name](const VEKManipulator* marker) { return marker->GetFather()->GetName() == name; });
}

VEKManipulator& Stage::GetMarker(std::string_view name) {
    return Existing(FindMarker(name), "marker", name);
}

void Stage::AcknowledgeMessages() {
    const std::vector<VEKDlgMessage> messages = application.GetMainWindow()->TakeMessages();
    // With nothing waiting the old key stays. This runs after each line, and would otherwise wipe
    // a key before `message` could ask for it.
    if (!messages.empty())
        messageKey = messages.back().text.GetKey();
}

} // namespace Scenario
