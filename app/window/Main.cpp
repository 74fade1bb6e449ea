// sweep-window: plays a scenario, then hands the application over to the person.
#include "object/Catalog.h"
#include "scenario/Player.h"
#include "window/Look.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QOpenGLContext>
#include <QTimer>

#include <iostream>

namespace {

// Runs the program in two stages: a scenario plays without a window, and then a window opens on
// the same application and user. A scenario that fails ends the program with a message and its
// exit code. With a screenshot asked for, the event loop ends once the picture is saved or cannot
// be written.
constexpr const char* Usage = "usage: sweep-window [SCENARIO] [--screenshot FILE.png]\n"
                              "Plays the scenario, or opens the example part, and hands over to you.\n"
                              "With --screenshot, saves a picture of the window and exits.\n";
constexpr const char* ExamplePart = "example-part.sweep";
/// Long enough for the window to be laid out.
constexpr int ScreenshotDelayMilliseconds = 100;

struct Arguments {
    std::string scenario;
    std::string screenshot;
    bool help = false;
};

std::optional<Arguments> ParseArguments(int count, char** words) {
    Arguments arguments;
    // A --screenshot without a file, a second scenario and an unknown option all end in nullopt.
    // The word after --screenshot is taken as it is, even with a leading dash.
    for (int index = 1; index < count; ++index) {
        const std::string_view word = words[index];
        if (word == "--help")
            arguments.help = true;
        else if (word == "--screenshot" && index + 1 < count)
            arguments.screenshot = words[++index];
        else if (!word.starts_with('-') && arguments.scenario.empty())
            arguments.scenario = word;
        else
            return std::nullopt;
    }
    return arguments;
}

int Fail(const std::string& reason) {
    std::cerr << "sweep-window: " << reason << '\n';
    return ScenarioExit::BadInput;
}

/// Qt would abort without one.
bool HasDisplay() {
#ifdef Q_OS_LINUX
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

int SaveScreenshot(MainWindow& window, const std::string& file) {
    return window.grab().save(Look::Text(file), "PNG") ? EXIT_SUCCESS : Fail("cannot write " + file);
}

int ShowWindow(VEKApplicationFrame& application, VEKUser& user, const Arguments& arguments, char** programName) {
    if (!HasDisplay())
        return Fail("there is no display. sweep-run plays a scenario without one.");
    Look::RequestSurfaceFormat();
    // QApplication keeps a reference to the count, so it must outlive the application object; a
    // count of 1 hides the program's own options from Qt.
    int wordCount = 1;
    const QApplication screen(wordCount, programName);
    // A throwaway context tests OpenGL before the window needs it, and can do so only once the
    // application object exists.
    if (!QOpenGLContext().create())
        return Fail("the display offers no OpenGL.");
    Look::Apply();
    MainWindow window(application, user);
    window.show();
    // The timer fires inside exec, so the window and the arguments are still alive when the lambda
    // uses them.
    if (!arguments.screenshot.empty())
        QTimer::singleShot(ScreenshotDelayMilliseconds, &window,
                           [&] { QApplication::exit(SaveScreenshot(window, arguments.screenshot)); });
    return QApplication::exec();
}

int Run(const Arguments& arguments, char** programName) {
    VEKApplicationFrame application;
    VEKUser user(application);
    const std::string scenario =
        arguments.scenario.empty() ? (VEKMsgCatalog::GetResourceFolder() / ExamplePart).string() : arguments.scenario;
    // The player returns a result only on failure; then no window opens, and the exit code is the
    // player's.
    if (const ScenarioResult failure = ScenarioPlayer(application, user, std::cout).PlayFile(scenario)) {
        std::cerr << failure->Describe(scenario) << '\n';
        return failure->exitCode;
    }
    return ShowWindow(application, user, arguments, programName);
}

} // namespace

int main(int count, char** words) {
    const std::optional<Arguments> arguments = ParseArguments(count, words);
    // Help that was asked for goes to standard output with success; a wrong command line gets the
    // same text on standard error with BadInput.
    if (!arguments || arguments->help) {
        (arguments ? std::cout : std::cerr) << Usage;
        return arguments ? EXIT_SUCCESS : ScenarioExit::BadInput;
    }
    try {
        return Run(*arguments, words);
    } catch (const VEKModuleError& error) {
        return Fail(error.what());
    }
}
