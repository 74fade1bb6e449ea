// sweep-run as a process: its arguments, streams and exit codes, and how it finds the module.
#include "Files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

using testing::MatchesRegex;
using testing::StartsWith;

namespace {

/// Runs shell commands in a scratch folder that holds pipe.sweep, with the built sweep-run on the path.
class Program : public testing::Test {
protected:
    Program() { _folder.Write("pipe.sweep", PipeScenario); }

    // The commands go through a file, so their quotes need no escaping in the outer shell line,
    // and to bash by name, as coproc is not in every shell. The result is the exit code of the
    // last command, and out and err are replaced on each run.
    int Run(const std::string& commands) {
        _folder.Write("commands", commands);
        const std::string shell = "cd '" + _folder.GetPath().string() + "' && PATH='" + VEKGetProgramFolder().string() +
                                  "':$PATH bash commands >out 2>err";
        const int status = std::system(shell.c_str());
        _out = _folder.Read("out");
        _err = _folder.Read("err");
        return WEXITSTATUS(status);
    }
    void ExpectFailure(const std::string& commands, int exitCode, const std::string& pattern) {
        EXPECT_EQ(Run(commands), exitCode) << commands;
        // The pattern has to match from the start of the error text. The second expression allows
        // just one line, of 1 to 500 printable ASCII characters.
        EXPECT_THAT(_err, testing::AllOf(MatchesRegex(pattern + ".*"), MatchesRegex("[ -~]{1,500}\n"))) << commands;
    }

    ScratchFolder _folder;
    std::string _out;
    std::string _err;
};

TEST_F(Program, PlaysFromAnyFolderAndThroughALink) {
    // The module does not lie beside the link, so the program has to find it from where the link
    // leads.
    EXPECT_EQ(Run("ln -s \"$(command -v sweep-run)\" link && ./link pipe.sweep"), 0) << _err;
    EXPECT_EQ(_out, "ok\nPath\n");
    EXPECT_EQ(_err, "");

    EXPECT_EQ(Run("sweep-run --help"), 0);
    EXPECT_THAT(_out, StartsWith("Usage: sweep-run"));
}

TEST_F(Program, AnswersEachLineBeforeItReadsOnAndCancelsWhatIsLeftOpen) {
    // Each read waits for its answer while the input is still open, so an answer held back in a
    // buffer would run into the 60 seconds. Closing the input ends the program with a command
    // still running, and wait passes on its exit code, which must be 0.
    EXPECT_EQ(Run(R"(
        coproc sweep-run -
        pid=$COPROC_PID in=${COPROC[1]}
        for line in 'show state' 'try start surface' 'try start surface'; do
            echo "$line" >&$in
            read -t 60 -u ${COPROC[0]} answer && echo $answer
        done
        exec {in}>&-
        wait $pid)"),
              0)
        << _err;
    EXPECT_EQ(_out, "none\nok\nrefused\n");
}

TEST_F(Program, EachFailureIsOneLineWithItsPlaceAndItsExitCode) {
    // The blank line is counted, so the failure is at 3, and the query after it is not reached,
    // which leaves the output empty.
    _folder.Write("wrong.sweep", "start surface\n\nexpect state = none\nshow state\n");
    ExpectFailure("sweep-run wrong.sweep", 1, "wrong.sweep:3: expected \"none\", found");
    EXPECT_EQ(_out, "");

    ExpectFailure("echo 'try jump' | sweep-run -", 2, "-:1: expected a step");
    // A failure that belongs to no line of the scenario is reported at 0.
    ExpectFailure("sweep-run missing.sweep", 2, "missing.sweep:0: .*No such file");
    ExpectFailure("sweep-run .", 2, "\\.:0: .*folder");
    // This input never ends its first line, so only a limit on the length can stop the reading.
    ExpectFailure("sweep-run /dev/zero", 2, "/dev/zero:1: the line is longer");
    ExpectFailure("sweep-run - <\"$(command -v sweep-run)\"", 2, "-:1: this is not text");
    ExpectFailure("sweep-run", 2, "sweep-run: .*--help");
    ExpectFailure("sweep-run pipe.sweep pipe.sweep", 2, "sweep-run: .*--help");
}

TEST_F(Program, AnIncompleteInstallationNamesWhatItLacks) {
    _folder.CopyFromBuild("sweep-run");
    _folder.CopyFromBuild("libVEKHost.so");
    // The ./ is needed, because the path leads with the build folder, where the plain name would
    // find the complete installation.
    ExpectFailure("./sweep-run pipe.sweep", 2, "pipe.sweep:0: .*VEKGuiSweep\\.so");
    ExpectFailure("echo junk >VEKGuiSweep.so; ./sweep-run pipe.sweep", 2, "pipe.sweep:0: .*VEKGuiSweep\\.so");

    // The junk file has to go first, as copying does not overwrite a file and would throw.
    std::filesystem::remove(_folder.GetPath() / "VEKGuiSweep.so");
    _folder.CopyFromBuild("VEKGuiSweep.so");
    // The module loads now, so the failure comes only while the scenario's first three lines are
    // played, the last of which starts the command.
    ExpectFailure("./sweep-run pipe.sweep", 2, "pipe.sweep:[1-3]: .*\\.texts");

    _folder.CopyFromBuild("resources");
    EXPECT_EQ(Run("./sweep-run pipe.sweep"), 0) << _err;
}

} // namespace
