// The steps a person takes through the window.
#include "window/Controller.h"
#include "window/WindowTest.h"

#include <QGuiApplication>

namespace {

using Steps = WindowTest;

/// The shape of the cursor that the application shows over every window, or none.
std::optional<Qt::CursorShape> OverridingCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

TEST_F(Steps, ShowTheBusyCursorWhileTheyRunAndNotOnceTheScreenFollows) {
    std::vector<std::optional<Qt::CursorShape>> seen;
    Controller controller(Application(), User(), [&](const VEKRefusal&) { seen.push_back(OverridingCursor()); });
    controller.Take([&](VEKUser&) {
        seen.push_back(OverridingCursor());
        return VEKRefusal();
    });
    controller.Do([&](VEKUser&) { seen.push_back(OverridingCursor()); });
    EXPECT_EQ(seen, (std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor, std::nullopt, Qt::WaitCursor,
                                                                 std::nullopt}));
    EXPECT_EQ(OverridingCursor(), std::nullopt);
}

} // namespace
