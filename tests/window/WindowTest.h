// The fixture for tests of the window: the example part on the screen, with a mouse and a keyboard.
#pragma once

#include "support/ScenarioTest.h"
#include "window/MainWindow.h"

/// Its events go in where the window system's do, so they reach whatever widget is at their position.
class WindowTest : public ScenarioTest {
protected:
    void SetUp() override;
    void TearDown() override { _window.reset(); }

    MainWindow& Window() { return *_window; }
    /// Plays scenario lines behind the window's back, and has it catch up.
    void Arrange(std::string_view lines, const Place& place = Place::current());
    /// Lets the window lay itself out, paint and delete what it has discarded.
    static void Settle();

    // Positions are in the main window.

    /// The widget of that name which shows. Throws when there is none.
    QWidget& Shown(const char* name);
    QPoint At(const QWidget& widget) { return widget.mapTo(&Window(), widget.rect().center()); }
    QPoint At(const char* widget) { return At(Shown(widget)); }
    QPoint At(const VEKMathPoint& point);
    QPoint OnCurve(const char* element, double ratio);
    QPoint InTree(const char* element);

    void Click(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint position);
    void Press(QPoint position, Qt::MouseButton button = Qt::LeftButton);
    /// In several small steps.
    void MoveTo(QPoint position);
    void Release(Qt::MouseButton button = Qt::LeftButton);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Replaces the text of a spinner, without confirming it.
    void Type(const char* widget, std::string_view text);
    /// Clicks an item of the menu that is open.
    void ChooseMenuItem(const QString& title);
    /// Closes the message box and gives its text; nothing when none shows.
    static std::string DismissMessage();

private:
    std::unique_ptr<MainWindow> _window;
    QPoint _pointer;
};
