// What must hold after every step of any scenario.
#pragma once

#include "scenario/Player.h"

#include <sstream>

/// Plays scenario lines on an application of its own, and throws std::runtime_error when one breaks a rule.
class WatchedPlayer {
public:
    /// Gives what the line printed.
    std::string Play(const std::string& line);
    const Scenario::Stage& GetStage() const { return _player.GetStage(); }

private:
    std::string Run(const std::string& line);
    std::string Ask(const std::string& query);
    void CheckPanel(const VEKIQOMSweep& sweep);
    void CheckChart(const VEKStateCommand& command, const VEKIQOMSweep& sweep) const;
    void CheckInputLines(const VEKStateCommand& command);
    void CheckEdition();
    void CheckEnd(bool confirmed);
    void CheckGeometry();

    VEKApplicationFrame _application;
    VEKUser _user{_application};
    std::ostringstream _out;
    ScenarioPlayer _player{_application, _user, _out};
    /// The part's listing from before the running command.
    std::string _before;
    VEKIQOMSweep_var _sweep;
    VEKBody_var _checkedBody;
};
