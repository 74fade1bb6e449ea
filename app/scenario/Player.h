// Plays scenarios, the language of docs/scenarios.md, on an application.
#pragma once

#include "scenario/Stage.h"

/// The exit codes of a scenario that stops early.
namespace ScenarioExit {
/// An expectation failed, or no person could take the step now.
inline constexpr int Failed = 1;
/// The scenario, the module or a resource file is unreadable or malformed.
inline constexpr int BadInput = 2;
} // namespace ScenarioExit

struct ScenarioFailure {
    int exitCode;
    /// From 1; 0 when no line was reached.
    int line;
    std::string text;

    /// "FILE:LINE: text", as one printable line without its end.
    std::string Describe(std::string_view file) const;
};

/// Nothing when every line ran.
using ScenarioResult = std::optional<ScenarioFailure>;

/// A command that a scenario leaves open stays open. The player takes the main window's messages after each line.
class ScenarioPlayer {
public:
    /// The application must have a part. Answers go to the stream, which is flushed after each line.
    ScenarioPlayer(VEKApplicationFrame& application, VEKUser& user, std::ostream& out);

    /// The number is the one that a failure reports.
    ScenarioResult PlayLine(std::string_view line, int number = 1);
    /// Plays each line before it reads the next, and stops at the first that fails.
    ScenarioResult Play(std::istream& in);
    ScenarioResult PlayFile(const std::filesystem::path& file);
    /// For finding things by the names that scenarios use.
    const Scenario::Stage& GetStage() const { return _stage; }

private:
    Scenario::Stage _stage;
};
