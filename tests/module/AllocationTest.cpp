// A failed allocation at any point gives a null result, a skipped widget or the fatal error, and never a crash.
#include "support/ScenarioTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// One step during which allocations are made to fail, one per run. The parent plays the
// preparation once, then forks a process for each allocation number, plays the step there and
// judges the exit status and the error output. The number grows until the step completes without
// reaching the failing allocation. The name becomes the last part of the test's name, so it must
// be unique and free of spaces.
struct AllocationCase {
    const char* name;
    const char* before;
    const char* step;
};

// clang-format off
constexpr std::array AllocationCases{
    AllocationCase{"Start",          "",                                                                "start surface"},
    AllocationCase{"VolumeStart",    "start volume\nclick MenuBLine\nclick Cancel",                     "start volume"},
    AllocationCase{"Edition",        "start surface\npick Ring\npick Corner\nclick Preview\nclick OK",  "edit Sweep.1"},
    AllocationCase{"ToExplicit",     "start surface\nclick MenuBLine",                                  "click MenuBExpl"},
    AllocationCase{"ToTwoGuides",    "start surface\nchoose ComboExpl 1",                               "choose ComboDirComp 1"},
    AllocationCase{"ToLine",         "start surface\nclick MenuBLine\nchoose ComboLine 2\nclick MenuBExpl", "click MenuBLine"},
    AllocationCase{"ToCircle",       "start surface\nclick MenuBCirc\nchoose ComboCircle 6\nclick MenuBExpl", "click MenuBCirc"},
    AllocationCase{"ToConic",        "start surface\npick Ring\npick Corner\nclick Preview",            "click MenuBConi"},
    AllocationCase{"Law",            "start surface\nclick MenuBCirc\nchoose ComboCircle 3",            "click LawButton"},
    AllocationCase{"TwistedPreview", "start surface\npick Ring\npick Corner\ncheck FillButton off",     "click Preview"},
};
// clang-format on

class FailedAllocation : public ScenarioTest, public testing::WithParamInterface<AllocationCase> {
protected:
    // Exit statuses by which the child tells the parent how it went. Both must differ from
    // VEKFatalExitCode, or the loop below would mistake a fatal end for one of them.
    static constexpr int Survived = 0;
    static constexpr int NothingLeftToFail = 71;

    /// In a process of its own, since the fatal error ends it. Gives the status of that process.
    int FailAllocation(long number) {
        // The child gets a copy of the application as the preparation left it. Each number
        // therefore starts from the same state, and nothing the child does reaches the parent.
        const pid_t child = fork();
        if (child == 0) {
            VEKAllocator::FailAfter(number);
            TryPlay(GetParam().step);
            if (VEKAllocator::CancelFailure())
                _exit(NothingLeftToFail);
            // Whatever is left of the command must bear being used.
            for (const char* line : {"show widgets", "pick Ring", "pick Corner", "click Preview", "click LawClose",
                                     "undo", "click MenuBCirc", "pick Corner", "click OK"})
                TryPlay(line);
            // The application is stopped explicitly because _exit runs no destructors, and closing
            // down after a failure has to work as well.
            StopApplication();
            _exit(Survived);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Death by a signal gives a negative number, for example -11 for signal 11, which no exit
        // status can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
};

TEST_P(FailedAllocation, IsSurvivedOrFatal) {
    Play(R"(arc Ring 0 0 0  1 0 0  0 2 0  360
            line In 0 0 0  50 0 0
            line Out 50 0 0  50 50 0
            join Corner In Out)");
    Play(GetParam().before);

    int survived = 0;
    // There is no upper bound here: the loop ends when a child reports that its failure was never
    // used up.
    for (long number = 0;; ++number) {
        // The child inherits the redirected error stream, so its last words land in the parent's
        // capture. The capture has to be fetched in each round before the next one can start.
        testing::internal::CaptureStderr();
        const int status = FailAllocation(number);
        const std::string report = testing::internal::GetCapturedStderr();
        if (status == NothingLeftToFail)
            break;
        if (status == Survived)
            ++survived;
        else
            ASSERT_TRUE(status == VEKFatalExitCode && report.starts_with("AssertionFailed:0 "))
                << "allocation " << number << " ended with status " << status << "\n"
                << report;
    }
    // A step that ended fatally at each allocation would pass the loop, so at least one failure
    // must have been survived.
    EXPECT_GT(survived, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedAllocation, testing::ValuesIn(AllocationCases),
                         [](const auto& each) { return each.param.name; });

} // namespace
