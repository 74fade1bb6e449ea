// Agents: what a state of the chart waits for, either a notification or a pick.
#include "engine/Agent.h"

#include "engine/StateCommand.h"
#include "object/Catalog.h"

#include <algorithm>

// Matches notifications against what an agent awaits, and hands its values to the chart. Accept
// marks the agent pending and queues it; InitializeAcquisition arms it again. For picks, Accepts
// tries out a candidate without keeping it, while Take stores it and then goes through Accept.
VEKDialogAgent::VEKDialogAgent(VEKString name, VEKDlgEngBehavior behavior, VEKCommandMode mode)
    : VEKCommand(nullptr, std::move(name)), _behavior(behavior), _mode(mode) {}

void VEKDialogAgent::AcceptOnNotify(VEKCommand* sender, const char* className) {
    // Only the pointer is kept, so the class name must outlive the agent.
    _awaited.push_back({sender, className});
}

bool VEKDialogAgent::Awaits(VEKCommand* sender, const VEKNotification& notification) const {
    return std::ranges::any_of(_awaited, [&](const Awaited& awaited) {
        return (!awaited.sender || awaited.sender == sender) &&
               std::string_view(awaited.className) == notification.IsA();
    });
}

void VEKDialogAgent::Accept(VEKNotification* notification) {
    _taken = false;
    if (!_chart)
        return;
    // Set before Enqueue, because the chart may look at the agent within that call.
    _pending = true;
    _notification = notification;
    _chart->Enqueue(this);
}

// Leaves _taken and a stored pick as they are, so both can still be read afterwards.
void VEKDialogAgent::InitializeAcquisition() {
    _pending = false;
    _outputSet = false;
    _notification = nullptr;
}

const char* VEKDialogAgent::GetResourceFilename(int) const {
    return nullptr;
}

const char* VEKDialogAgent::GetResourceClass(int) const {
    return nullptr;
}

bool VEKDialogAgent::IsOtherResourceFile(int index) const {
    return index > 0;
}

bool VEKDialogAgent::getResourceValue(std::string_view key, VEKUnicodeString& value) const {
    for (int index = 0; const char* file = GetResourceFilename(index); ++index) {
        // By default index 0 takes the bare key, and index 1 with class Base turns Title into
        // Base.Title. The first file with the key wins.
        const std::string prefix = IsOtherResourceFile(index) ? std::string(GetResourceClass(index)) + "." : "";
        if (auto text = VEKMsgCatalog::Find(file, prefix + std::string(key))) {
            value = std::move(*text);
            return true;
        }
    }
    return false;
}

VEKBaseUnknown_var VEKPathElement::SearchObject(std::string_view className) const {
    return _element && _element->IsAKindOf(className) ? _element : nullptr;
}

bool VEKPathElementAgent::Accepts(const VEKPathElement& path) {
    if (!Matches(path))
        return false;
    // The filter reads the candidate through the agent, so it replaces the last pick just for that
    // call.
    auto last = std::exchange(_value, path);
    const bool passes = PassesFilter();
    _value = std::move(last);
    return passes;
}

void VEKPathElementAgent::Take(const VEKPathElement& path) {
    _value = path;
    Accept();
}

void VEKPathElementAgent::Reset() {
    VEKAcquisitionAgent::Reset();
    _value.reset();
}
