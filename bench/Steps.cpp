// Single steps. To reach: 2 ms for a start, 1 ms for each of the others.
#include "Session.h"

namespace {

constexpr const char* Elements = R"(
    arc Ring 0 0 0  1 0 0  0 10 0  360
    line In 0 0 0  50 0 0
    arc Bend 50 5 0  0 0 1  50 0 0  90
    line Out 55 5 0  55 55 0
    join Elbow In Bend Out
)";

/// A run opens in the subtype that the last one ended with.
constexpr const char* Complete = "start surface\nchoose ComboExpl 0\npick Ring\npick Elbow";

/// Each iteration is a run of its own, in which only the one step is timed.
struct Step {
    const char* name;
    const char* before;
    const char* timed;
};

constexpr std::array Steps{
    Step{"Start/surface", "", "start surface"},
    Step{"Start/volume", "", "start volume"},
    Step{"Pick", "start surface\npick Ring", "pick Elbow"},
    Step{"Option", Complete, "check SmoothAngleButton on"},
    Step{"SubtypeChange", Complete, "choose ComboExpl 2"},
    Step{"KindChange/circle", "start surface\nclick MenuBExpl", "click MenuBCirc"},
    Step{"KindChange/draft", "start surface\nclick MenuBLine\nchoose ComboLine 5\nclick MenuBExpl", "click MenuBLine"},
};

void DragStep(benchmark::State& state) {
    Session session;
    session.Play(std::string(Elements) + Complete + "\nclick Preview\ndrag SweepCutLocation1-1 30 0 0");
    VEKManipulator& marker = Scenario::Stage::GetMarker("SweepCutLocation1-1");
    int step = 0;
    for ([[maybe_unused]] auto iteration : state)
        session.GetStage().user.DragTo(marker, {10.0 + ++step % 30, 0.0, 0.0});
}

} // namespace

void RegisterSteps() {
    for (const Step& step : Steps) {
        RegisterTimed(step.name, [step](benchmark::State& state) {
            Session session;
            session.Play(Elements);
            for ([[maybe_unused]] auto iteration : state) {
                session.Play(step.before);
                state.SetIterationTime(session.Time(step.timed));
                session.Play("click Cancel");
            }
        });
    }
    benchmark::RegisterBenchmark("DragStep", DragStep)->Unit(benchmark::kMillisecond);
}
