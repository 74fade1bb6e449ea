// Opens the window, and sends it mouse and key events.
#include "window/WindowTest.h"

#include "object/Catalog.h"
#include "window/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int StepsPerMove = 8;
/// A layout that changes asks its parent's for a turn of its own.
constexpr int SettlingTurns = 3;

class Screen : public testing::Environment {
    void SetUp() override {
        // QApplication keeps referring to the count and the words for as long as it lives, so they
        // are static and not locals that end with SetUp.
        static char name[] = "window-tests";
        static char* words[] = {name};
        static int count = 1;
        Look::RequestSurfaceFormat();
        _application = std::make_unique<QApplication>(count, words);
        Look::Apply();
    }

    void TearDown() override {
#ifdef __SANITIZE_ADDRESS__
        // Now rather than at exit: once Qt has unloaded the OpenGL driver, its leaks cannot be told from ours.
        __lsan_do_leak_check();
#endif
        // The application is destroyed here, while the test program still runs, and not with the
        // static objects.
        _application.reset();
    }

    std::unique_ptr<QApplication> _application;
};

// GoogleTest takes ownership of the environment. The variable is there so that the registration
// runs before main starts the tests.
[[maybe_unused]] const testing::Environment* const screen = testing::AddGlobalTestEnvironment(new Screen);

} // namespace

void WindowTest::SetUp() {
    Application();
    std::ifstream part(VEKMsgCatalog::GetResourceFolder() / "example-part.sweep");
    Play(std::string(std::istreambuf_iterator<char>(part), {}));
    _window = std::make_unique<MainWindow>(Application(), User());
    _window->show();
    // Positions and key events need a window that is exposed and active. If either wait fails,
    // GoogleTest skips the body of the test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(_window.get()));
    _window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(_window.get()));
}

void WindowTest::Arrange(std::string_view lines, const Place& place) {
    Play(lines, place);
    // The lines change the application directly, without any window event, so the window is
    // refreshed and settled before a test asks it for positions.
    Window().Refresh();
    Settle();
}

void WindowTest::Settle() {
    for (int turn = 0; turn < SettlingTurns; ++turn) {
        QApplication::processEvents();
        // Called outside an event loop, processEvents leaves deferred deletions waiting, so they
        // are sent explicitly. Otherwise discarded widgets could still be found by name.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget& WindowTest::Shown(const char* name) {
    // Several widgets may carry the same name, so hidden ones are passed over.
    for (QWidget* widget : Window().findChildren<QWidget*>(name))
        if (widget->isVisible())
            return *widget;
    throw std::runtime_error(std::string("The window shows no ") + name);
}

QPoint WindowTest::At(const VEKMathPoint& point) {
    const Viewport& viewport = Window().GetViewport();
    // The camera projects into the viewport, and mapTo carries the pixel on to the main window,
    // where the mouse events are aimed.
    return viewport.mapTo(&Window(), viewport.GetCamera().Project(point).toPoint());
}

QPoint WindowTest::OnCurve(const char* element, double ratio) {
    return At(VEKUser::PathTo(Feature(element), ratio).GetPosition());
}

QPoint WindowTest::InTree(const char* element) {
    const auto& tree = static_cast<QTreeWidget&>(Shown("Tree"));
    const QTreeWidgetItem* item = tree.findItems(element, Qt::MatchRecursive).value(0);
    // An item's rectangle is relative to the tree's inner viewport and not to the tree itself.
    return tree.viewport()->mapTo(&Window(), tree.visualItemRect(item).center());
}

void WindowTest::Click(QPoint position, Qt::MouseButton button) {
    Press(position, button);
    Release(button);
}

void WindowTest::DoubleClick(QPoint position) {
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, _pointer = position);
    Settle();
}

void WindowTest::Press(QPoint position, Qt::MouseButton button) {
    // The pointer arrives before the button goes down, as with a real mouse, and its place is kept
    // for MoveTo and Release.
    QTest::mouseMove(Window().windowHandle(), _pointer = position);
    QTest::mousePress(Window().windowHandle(), button, {}, position);
    Settle();
}

void WindowTest::MoveTo(QPoint position) {
    const QPoint start = std::exchange(_pointer, position);
    for (int step = 1; step <= StepsPerMove; ++step)
        QTest::mouseMove(Window().windowHandle(), start + (position - start) * step / StepsPerMove);
    Settle();
}

void WindowTest::Release(Qt::MouseButton button) {
    // A release takes no position: it happens wherever the last press or move left the pointer.
    QTest::mouseRelease(Window().windowHandle(), button, {}, _pointer);
    Settle();
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Window().windowHandle(), key, modifiers);
    Settle();
}

void WindowTest::Type(const char* widget, std::string_view text) {
    Click(At(widget));
    // With the whole text selected, the first character typed replaces it.
    Key(Qt::Key_A, Qt::ControlModifier);
    for (const char character : text)
        QTest::keyClick(Window().windowHandle(), character);
}

void WindowTest::ChooseMenuItem(const QString& title) {
    // An open menu is a window of its own, so the click is sent to it in its own coordinates and
    // not through the main window.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "No menu is open";
    const QList<QAction*> items = menu->actions();
    const auto item = std::ranges::find(items, title, &QAction::text);
    // The title must match the item's text exactly. A failed assertion leaves this method, but the
    // calling test goes on.
    ASSERT_NE(item, items.end()) << title.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*item).center());
    Settle();
}

std::string WindowTest::DismissMessage() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return {};
    // The text is copied before the click, since the box may be gone once it has been closed.
    std::string text = box->text().toStdString();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    Settle();
    return text;
}
