// Scenarios of many elements. To reach: reading and joining 10,000 arcs in at most 12 times the time of 1,000.
#include "Session.h"

namespace {

/// A circle of 100 about the z axis as so many arcs A0, A1 and so on, and the line that joins them into one wire.
std::pair<std::string, std::string> ArcsAndJoin(int arcs) {
    constexpr double Radius = 100.0;
    std::ostringstream lines;
    lines.precision(12);
    std::string join = "join Circle";
    for (int arc = 0; arc < arcs; ++arc) {
        const double from = VEKRadians(360.0 * arc / arcs);
        lines << "arc A" << arc << " 0 0 0  0 0 1  " << Radius * std::cos(from) << " " << Radius * std::sin(from)
              << " 0  " << 360.0 / arcs << "\n";
        join += " A" + std::to_string(arc);
    }
    return {lines.str(), join + "\n"};
}

struct Times {
    double read = 0.0;
    double join = 0.0;
};

/// Each in a fresh application, since the part keeps the elements.
Times TimeArcs(int arcs) {
    const auto [lines, join] = ArcsAndJoin(arcs);
    Session session;
    const double read = session.Time(lines);
    return {read, session.Time(join)};
}

/// Reports reading and joining 10,000 arcs, and 1,000 beside it with the ratios of the two.
void ManyArcs(benchmark::State& state) {
    constexpr int Few = 1'000;
    constexpr int Many = 10'000;
    Times few;
    Times many;
    for ([[maybe_unused]] auto iteration : state) {
        const Times each = TimeArcs(Many);
        state.SetIterationTime(each.read + each.join);
        many.read += each.read;
        many.join += each.join;
        const Times twin = TimeArcs(Few);
        few.read += twin.read;
        few.join += twin.join;
    }
    constexpr double Milliseconds = 1000.0;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["few_ms"] = (few.read + few.join) / iterations * Milliseconds;
    state.counters["read_ratio"] = many.read / few.read;
    state.counters["join_ratio"] = many.join / few.join;
    state.counters["ratio"] = (many.read + many.join) / (few.read + few.join);
}

} // namespace

void RegisterElements() {
    RegisterTimed("Elements/arcs:10000", ManyArcs);
}
