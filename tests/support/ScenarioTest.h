// The fixture for tests that act as a person would: a fresh application, and scenario lines to drive it.
#pragma once

#include "scenario/Player.h"

#include <gmock/gmock.h>

#include <sstream>

/// Sets an environment variable for as long as it lives. Make it before the test first uses the application, or
/// reload the module.
class EnvironmentSwitch {
public:
    explicit EnvironmentSwitch(std::string name, const char* value = "1");
    EnvironmentSwitch(const EnvironmentSwitch&) = delete;
    EnvironmentSwitch& operator=(const EnvironmentSwitch&) = delete;
    ~EnvironmentSwitch();

private:
    std::string _name;
    std::optional<std::string> _before;
};

/// The application starts when the test first uses it. A line that fails, or a name that means nothing, ends the test.
class ScenarioTest : public testing::Test {
protected:
    using Place = std::source_location;

    /// Gives what the lines printed.
    std::string Play(std::string_view lines, const Place& place = Place::current());
    /// For lines that are meant to fail.
    ScenarioResult TryPlay(std::string_view lines);
    /// What `show` prints for the query, without the last line end.
    std::string Ask(std::string_view query, const Place& place = Place::current());
    double AskNumber(std::string_view query, const Place& place = Place::current());
    /// Edits Sweep.1 and confirms it at once.
    void ExpectEditionChangesNothing(const Place& place = Place::current());

    VEKApplicationFrame& Application() { return Running().application; }
    VEKIPrtContainer& Container() { return *Application().GetContainer(); }
    VEKUser& User() { return Running().user; }
    /// Null when none runs.
    VEKQOMUIPreviewCommand* Command() { return Application().GetEditor().GetCommand(); }

    template <class T = VEKDialog>
    T& Widget(std::string_view name) {
        return dynamic_cast<T&>(Running().player.GetStage().GetWidget(name));
    }
    /// The handle is null when the feature does not answer T.
    template <class T = VEKISpecObject>
    VEKHandle<T> Feature(std::string_view name) {
        return Running().player.GetStage().GetElement(name);
    }

    /// A fresh application, in place of the one that runs.
    void StartApplication(const VEKApplicationFrame::Options& options = {});
    /// A fresh application with what the fixture sets up, for the next row of a table.
    void StartAfresh();
    void StopApplication() { _running.reset(); }
    /// The part stays.
    void ReloadModule() { Application().ReloadModule(); }

private:
    struct Parts {
        explicit Parts(const VEKApplicationFrame::Options& options) : application(options) {}

        VEKApplicationFrame application;
        VEKUser user{application};
        std::ostringstream out;
        ScenarioPlayer player{application, user, out};
    };

    Parts& Running();

    std::unique_ptr<Parts> _running;
};
