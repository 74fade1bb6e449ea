// A person who tries everything: from a seed, the next scenario line for whatever the application shows.
#pragma once

#include "random/Invariants.h"

#include <random>
#include <span>

class RandomUser {
public:
    RandomUser(WatchedPlayer& player, unsigned seed) : _player(player), _random(seed) {}

    /// The elements that the steps pick from.
    static std::vector<std::string> GetElementLines();
    std::string NextLine();

private:
    /// From 0 to count - 1. The standard distributions differ between libraries, and a seed must not.
    int Below(std::size_t count) { return static_cast<int>(_random() % count); }
    bool Percent(int chance) { return Below(100) < chance; }
    const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    std::string BetweenCommands();
    std::string Pick();
    std::string UseWidget();
    std::string UseViewer();
    std::string Number();

    WatchedPlayer& _player;
    std::mt19937 _random;
    /// What is left of the steps that the run begins with.
    std::span<const std::string> _opening;
};
