// The rows in which the chart's transitions are written. They are constant data, from which each run builds its chart.
#pragma once

#include "VEKQOMUISweep.h"

namespace SweepChart {

using Sweep = VEKQOMUISweep;
using Method = VEKChartMethod<Sweep>;

/// A method of the command. Its data is the number when there is one, else the row's selection agent.
struct Call {
    constexpr Call(Method called = nullptr, int argument = 0) : method(called), number(argument) {}

    Method method;
    int number;
};

/// A condition on the row's agent and the command: its terms in prefix order. Without terms it always holds.
struct Guard {
    enum class Operation { SelectionTest, OwnTest, OutputSet, LastModified, Not, And, Or };
    using SelectionTest = bool (*)(void* agent);

    struct Term {
        Operation operation = Operation::OutputSet;
        SelectionTest test = nullptr;
        Call call;
        /// How far after this term its second operand starts; the first follows at once.
        std::size_t second = 0;
    };
    static constexpr std::size_t MaxTerms = 8;

    constexpr Guard() = default;
    constexpr Guard(Operation operation) : terms{Term{operation}}, size(1) {}
    constexpr Guard(SelectionTest test) : terms{Term{Operation::SelectionTest, test}}, size(1) {}
    constexpr Guard(Call call) : terms{Term{Operation::OwnTest, nullptr, call}}, size(1) {}
    constexpr Guard(Method method) : Guard(Call(method)) {}
    constexpr Guard(Operation operation, const Guard& first, const Guard& second)
        : terms{Term{operation, nullptr, {}, 1 + first.size}}, size(1) {
        for (const Guard* operand : {&first, &second}) {
            for (std::size_t index = 0; index < operand->size; ++index)
                terms.at(size++) = operand->terms.at(index);
        }
    }

    std::array<Term, MaxTerms> terms{};
    std::size_t size = 0;
};

constexpr Guard Not(const Guard& guard) {
    return {Guard::Operation::Not, guard, {}};
}

/// Like Any, it asks from left to right and no further than it must: tests re-arm agents and show errors.
constexpr Guard All(const Guard& first, const Guard& second) {
    return {Guard::Operation::And, first, second};
}

constexpr Guard All(const Guard& first, const Guard& second, const auto&... others) {
    return All(first, All(second, others...));
}

constexpr Guard Any(const Guard& first, const Guard& second) {
    return {Guard::Operation::Or, first, second};
}

inline constexpr Guard Always;
inline constexpr Guard OutputSet = Guard::Operation::OutputSet;
inline constexpr Guard LastModified = Guard::Operation::LastModified;

/// Whether something is part of the chart of a surface sweep, a volume sweep or both.
enum class Mode { Both, Surface, Volume };

constexpr bool AppliesTo(Mode mode, bool volumeSweep) {
    return mode != (volumeSweep ? Mode::Surface : Mode::Volume);
}

enum class Undo { Refreshes, None };

/// A transition that belongs to one state.
struct Selection {
    SweepState from;
    SweepState to;
    SweepAgent agent;
    Guard when;
    Call action;
    Mode mode = Mode::Both;
    Undo undo = Undo::Refreshes;
};

/// A set of states, a bit each.
using States = std::uint64_t;
inline constexpr States Everywhere = ~States{};

constexpr States In(std::same_as<SweepState> auto... states) {
    return ((States{1} << static_cast<int>(states)) | ...);
}

/// The input line that the state waits for, DirectionInput, or 0 when it waits for none.
int GetAwaitedLine(SweepState state);

/// The states that serve every kind, and so get every builder.
inline constexpr States SharedStates = In(SweepState::Cutter, SweepState::End);

/// A transition on a notification, which a builder adds to each state that it is given.
struct Entry {
    SweepAgent agent;
    /// Nothing keeps the state.
    std::optional<SweepState> to;
    Method action;
    /// Besides the agent's being valued.
    Guard when = Always;
    States only = Everywhere;
    /// Runs before the action, and has no undo method.
    Method before = nullptr;
};

} // namespace SweepChart
