// Agents: what a state of the chart waits for, either a notification or a pick.
#pragma once

#include "engine/Command.h"
#include "geometry/Body.h"

#include <optional>

class VEKStateCommand;

enum class VEKCommandMode { Exclusive = 0, Undefined = 3 };

using VEKDlgEngBehavior = unsigned long long;
namespace VEKBehavior {
inline constexpr VEKDlgEngBehavior None = 0;
inline constexpr VEKDlgEngBehavior Repeat = 0x40;
/// The element under the pointer is highlighted when the agent would take it.
inline constexpr VEKDlgEngBehavior Prehighlight = 0x800;
inline constexpr VEKDlgEngBehavior RepeatedWithPrehighlight = 0x800840;
} // namespace VEKBehavior

class VEKDialogAgent : public VEKCommand {
public:
    VEK_DECLARE_CLASS(VEKDialogAgent, VEKCommand)

    explicit VEKDialogAgent(VEKString name, VEKDlgEngBehavior behavior = VEKBehavior::None,
                            VEKCommandMode mode = VEKCommandMode::Undefined);

    VEKDlgEngBehavior GetBehavior() const { return _behavior; }
    void SetBehavior(VEKDlgEngBehavior behavior) { _behavior = behavior; }
    VEKCommandMode GetCommandMode() const { return _mode; }

    /// A null sender stands for any sender.
    void AcceptOnNotify(VEKCommand* sender, const char* className);
    bool Awaits(VEKCommand* sender, const VEKNotification& notification) const;
    /// Values the agent. Its chart looks at it at once, or when the transition under way ends.
    void Accept(VEKNotification* notification = nullptr);
    /// True while the chart looks at this agent's value, until the agent is re-armed.
    bool IsOutputSet() const { return _outputSet; }
    /// Whether its last value fired a transition.
    bool WasTaken() const { return _taken; }
    /// Re-arms the agent: drops its value, also one that the chart has not looked at yet.
    void InitializeAcquisition();
    /// Re-arms the agent and forgets what it last took.
    virtual void Reset() { InitializeAcquisition(); }

    const VEKUnicodeString& GetUndoTitle() const { return _undoTitle; }
    void SetUndoTitle(VEKUnicodeString title) { _undoTitle = std::move(title); }

    /// The resource files of the class and then of its bases, from index 0; null past the last.
    virtual const char* GetResourceFilename(int index) const;
    virtual const char* GetResourceClass(int index) const;
    /// Whether the file of that index belongs to another class, so that its keys start with the class's name.
    virtual bool IsOtherResourceFile(int index) const;
    /// Leaves the value alone and answers false when no resource file has the key.
    bool getResourceValue(std::string_view key, VEKUnicodeString& value) const;

private:
    friend class VEKStateCommand;

    struct Awaited {
        VEKCommand* sender;
        const char* className;
    };

    VEKDlgEngBehavior _behavior;
    VEKCommandMode _mode;
    std::vector<Awaited> _awaited;
    VEKWeak<VEKStateCommand> _chart;
    VEKHandle<VEKNotification> _notification;
    bool _pending = false;
    bool _outputSet = false;
    bool _taken = false;
    VEKUnicodeString _undoTitle;
};

/// What a click in the viewer hit.
class VEKPathElement {
public:
    VEKPathElement() = default;
    explicit VEKPathElement(VEKBaseUnknown_var element, const VEKMathPoint& position = {}, VEKCurve_var edge = nullptr)
        : _element(std::move(element)), _position(position), _edge(std::move(edge)) {}

    /// The feature, or other object, whose geometry was hit.
    const VEKBaseUnknown_var& CurrentElement() const { return _element; }
    const VEKMathPoint& GetPosition() const { return _position; }
    /// The edge that was hit, when the element is a curve.
    const VEKCurve_var& GetEdge() const { return _edge; }
    /// The element when it is of that class, else null.
    VEKBaseUnknown_var SearchObject(std::string_view className) const;

private:
    VEKBaseUnknown_var _element;
    VEKMathPoint _position;
    VEKCurve_var _edge;
};

using VEKAcquisitionFilter = std::function<bool(VEKDialogAgent* agent)>;

class VEKAcquisitionAgent : public VEKDialogAgent {
public:
    using VEKDialogAgent::VEKDialogAgent;

    /// The filter sees the candidate as the agent's value, and may turn it down.
    void SetFilter(VEKAcquisitionFilter filter) { _filter = std::move(filter); }

protected:
    bool PassesFilter() { return !_filter || _filter(this); }

private:
    VEKAcquisitionFilter _filter;
};

class VEKPathElementAgent : public VEKAcquisitionAgent {
public:
    using VEKAcquisitionAgent::VEKAcquisitionAgent;

    /// The last pick, also after the agent was re-armed; null before the first.
    const VEKPathElement* GetValue() const { return _value ? &*_value : nullptr; }
    /// Whether the agent would take the pick. Changes nothing.
    bool Accepts(const VEKPathElement& path);
    /// Values the agent with a pick that it accepts.
    virtual void Take(const VEKPathElement& path);
    void Reset() override;

protected:
    virtual bool Matches(const VEKPathElement& path) const = 0;

private:
    std::optional<VEKPathElement> _value;
};
