// Truncated and garbled scenarios and resource files end in a clear failure, or play on.
#include "Files.h"
#include "scenario/Words.h"
#include "support/ScenarioTest.h"

using testing::HasSubstr;

namespace {

// Damages first the text of the pipe scenario, then the .texts resources in a scratch copy of the
// module, and plays the scenario on a freshly started application each time. The seeds make the
// damage repeatable. Some damage does no harm, so the tests check the failures that occur and
// finally require that there were enough of them.
class DamagedFiles : public ScenarioTest {
protected:
    // Runs before the members are destroyed, so the application has stopped by the time its folder
    // is removed.
    void TearDown() override { StopApplication(); }

    ScratchFolder _folder;
};

TEST_F(DamagedFiles, ADamagedScenarioFailsAtOneOfItsLinesInPrintableWords) {
    int failures = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        const std::string scenario = Damage(std::string(PipeScenario), seed);
        SCOPED_TRACE(Scenario::Printable(scenario));
        StartApplication();
        if (const ScenarioResult failure = TryPlay(scenario)) {
            ++failures;
            EXPECT_GE(failure->line, 1);
            // A text with n line breaks has n + 1 lines, the last of which may be empty.
            EXPECT_LE(failure->line, std::ranges::count(scenario, '\n') + 1);
            EXPECT_EQ(failure->text, Scenario::Printable(failure->text));
        }
    }
    // Only 100 of the 200 seeds are even and cut the text, so some overwritten copies must fail
    // too.
    EXPECT_GT(failures, 100);
}

TEST_F(DamagedFiles, ADamagedResourceFileIsNamedOrDoneWithout) {
    _folder.CopyFromBuild("VEKGuiSweep.so");
    _folder.CopyFromBuild("resources");
    int failures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.GetPath() / "resources")) {
        if (entry.path().extension() != ".texts")
            continue;
        const std::string intact = _folder.Read(entry.path());
        for (unsigned seed = 0; seed < 6; ++seed) {
            _folder.Write(entry.path(), Damage(intact, seed));
            StartApplication({.folder = _folder.GetPath()});
            if (const ScenarioResult failure = TryPlay(PipeScenario)) {
                ++failures;
                EXPECT_EQ(failure->exitCode, 2) << failure->text;
                EXPECT_THAT(failure->text, HasSubstr(entry.path().filename().string()));
            }
        }
        // Restored before the next file is damaged, or a failure could name this one instead.
        _folder.Write(entry.path(), intact);
    }
    EXPECT_GT(failures, 0);
}

} // namespace
