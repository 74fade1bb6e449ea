// What a scenario acts on, and how it finds things there by name.
#pragma once

#include "workbench/User.h"

#include <iosfwd>

namespace Scenario {

/// A Find answers null for a name that it does not know. A Get throws: Malformed for an element, else Refused.
struct Stage {
    VEKApplicationFrame& application;
    VEKUser& user;
    std::ostream& out;
    /// The key of the last message since `message` was last asked.
    VEKString messageKey;

    VEKIPrtContainer& GetPart() const { return *application.GetContainer(); }
    /// Null when none runs.
    VEKQOMUIPreviewCommand* GetCommand() const { return application.GetEditor().GetCommand(); }
    /// The part's features, and the running command's own while that is not yet among them.
    VEKListValVEKISpecObject_var GetElements() const;
    VEKISpecObject_var FindElement(std::string_view name) const;
    VEKISpecObject_var GetElement(std::string_view name) const;

    VEKDlgWidgets GetWidgets() const;
    VEKDialog& GetWidget(std::string_view name) const;

    static VEKAuiBasicHandle* FindHandle(std::string_view name);
    static VEKAuiBasicHandle& GetHandle(std::string_view name);

    /// A marker is a manipulator that carries a representation. It goes by its father's name, and the newest first.
    static std::vector<VEKManipulator*> GetMarkers();
    static VEKManipulator* FindMarker(std::string_view name);
    static VEKManipulator& GetMarker(std::string_view name);

    /// Closes the message boxes that are waiting, and keeps the key of the last.
    void AcknowledgeMessages();
};

} // namespace Scenario
