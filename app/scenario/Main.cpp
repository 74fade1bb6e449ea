// sweep-run: plays one scenario without a screen.
#include "scenario/Player.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Plays the one scenario named on the command line and turns the outcome into the exit code. The
// streams go to binary mode before anything is read or written, then the argument is checked, and
// only then is the application built. Answers go to standard output, and a failure goes to
// standard error as one line.
constexpr std::string_view StandardInput = "-";

constexpr std::string_view Help = R"(Usage: sweep-run FILE    plays a scenario
       sweep-run -       plays standard input, and answers each line before it reads the next
       sweep-run --help

A scenario builds elements in a part, then acts on the sweep command as a person would:

    arc  Ring  0 0 0   1 0 0   0 10 0   360
    line Path  0 0 0   100 0 0
    start surface
    pick Ring
    pick Path
    click OK
    show area Sweep.1

Elements  point line arc spline join plane extrude axis law
Steps     start edit pick click check choose set menu flip drag undo redo host try
Checks    show QUERY, expect QUERY = VALUE [within T]
Queries   state widget widgets sweep area volume pieces distance handle markers marker label
          dimensions highlighted message journal undotitle part

"show widgets" lists what can be acted on now. docs/scenarios.md explains the language.

Exit code 0  every line ran
          1  an expectation failed, or no person could take a step
          2  the scenario, the module or a resource file is unreadable or malformed
)";

/// So that the answers are the same bytes on every system.
void KeepLineEnds() {
#ifdef _WIN32
    for (FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
#endif
}

ScenarioResult Play(std::string_view file) {
    try {
        VEKApplicationFrame application;
        VEKUser user(application);
        ScenarioPlayer player(application, user, std::cout);
        return file == StandardInput ? player.Play(std::cin) : player.PlayFile(file);
    } catch (const VEKModuleError& error) {
        return ScenarioFailure{ScenarioExit::BadInput, 0, error.what()};
    }
}

} // namespace

int main(int argc, char** argv) {
    KeepLineEnds();
    // Any count but one argument leaves this empty and ends in the usage error: `sweep-run a b`
    // has an argc of 3 and exits with 2. A lone "-" passes the test for "--" below.
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h") {
        std::cout << Help;
        return 0;
    }
    if (argument.empty() || argument.starts_with("--")) {
        std::cerr << "sweep-run: give one scenario file, or - for standard input; --help says more\n";
        return ScenarioExit::BadInput;
    }
    const ScenarioResult failure = Play(argument);
    if (failure)
        std::cerr << failure->Describe(argument) << '\n';
    return failure ? failure->exitCode : 0;
}
