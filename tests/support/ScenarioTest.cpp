// The fixture for tests that act as a person would.
#include "support/ScenarioTest.h"

#include <cstdlib>

namespace {

// Lines count from one, as in the failure that Play reports: number 2 reads two lines and keeps
// the second.
std::string GetLine(std::string_view lines, int number) {
    std::istringstream in{std::string(lines)};
    std::string line;
    for (int i = 0; i < number; ++i)
        std::getline(in, line);
    // In a line of spaces only, the search gives npos and the erase leaves an empty string.
    return line.erase(0, line.find_first_not_of(' '));
}

/// The rest of the test would only report what follows from this failure.
[[noreturn]] void FailAndEndTest(const std::source_location& place, const std::string& message) {
    const int line = static_cast<int>(place.line());
    ADD_FAILURE_AT(place.file_name(), line) << message;
    // The failure is already recorded at the caller's place. GoogleTest catches this exception
    // type without reporting it a second time.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, place.file_name(), line, ""});
}

} // namespace

EnvironmentSwitch::EnvironmentSwitch(std::string name, const char* value) : _name(std::move(name)) {
    // The value is copied at once, because the pointer from getenv may not outlive the setenv
    // below.
    if (const char* before = std::getenv(_name.c_str()))
        _before = before;
    setenv(_name.c_str(), value, 1);
}

EnvironmentSwitch::~EnvironmentSwitch() {
    // A variable that was set but empty differs from one that was not set, and each gets its own
    // state back.
    if (_before)
        setenv(_name.c_str(), _before->c_str(), 1);
    else
        unsetenv(_name.c_str());
}

std::string ScenarioTest::Play(std::string_view lines, const Place& place) {
    if (const ScenarioResult failure = TryPlay(lines))
        FailAndEndTest(place, "line " + std::to_string(failure->line) + ", `" + GetLine(lines, failure->line) +
                                  "`: " + failure->text);
    return Running().out.str();
}

ScenarioResult ScenarioTest::TryPlay(std::string_view lines) {
    std::istringstream in{std::string(lines)};
    // The stream lives as long as the application. Emptying it first makes Play return only what
    // these lines print.
    Running().out.str({});
    return Running().player.Play(in);
}

std::string ScenarioTest::Ask(std::string_view query, const Place& place) {
    std::string answer = Play("show " + std::string(query), place);
    // Only the last line end goes; an answer of several lines keeps the others.
    answer.pop_back();
    return answer;
}

double ScenarioTest::AskNumber(std::string_view query, const Place& place) {
    return std::stod(Ask(query, place));
}

void ScenarioTest::ExpectEditionChangesNothing(const Place& place) {
    const std::string part = Ask("part", place);
    Play("edit Sweep.1\n click OK\n expect state = none", place);
    EXPECT_EQ(Ask("part", place), part);
}

void ScenarioTest::StartApplication(const VEKApplicationFrame::Options& options) {
    // The old application must be gone before the new one is built. Assigning alone would
    // construct the second while the first still lived.
    StopApplication();
    _running = std::make_unique<Parts>(options);
}

void ScenarioTest::StartAfresh() {
    StartApplication();
    // SetUp is virtual, so a derived fixture's own preparation runs again on the new application.
    SetUp();
}

ScenarioTest::Parts& ScenarioTest::Running() {
    if (!_running)
        StartApplication();
    return *_running;
}
