// random-user: seeded random sessions, checked after every step.
#include "random/RandomUser.h"

#include <fstream>
#include <iostream>

namespace {

// Turns the command line into sessions of scenario lines and plays them through a WatchedPlayer. A
// seeded session first plays the fixed element lines, then asks RandomUser for one line at a time,
// because the next choice depends on what the last line left on the stage. A broken rule leaves
// either way of playing as an exception, which main prints before it exits with 1; a wrong count
// of arguments exits with 2.
constexpr int StepsInSession = 500;

constexpr const char* Usage = R"(usage: random-user FIRST_SEED SESSIONS   plays sessions of 500 steps, one for each seed
       random-user --print SEED          writes a session out as a scenario while it plays it
       random-user --replay FILE         plays a scenario with the same checks
)";

void PlaySession(unsigned seed, bool print) {
    WatchedPlayer player;
    const auto play = [&](const std::string& line) {
        // Written and flushed before it is played, so that a printed session also holds the line
        // that broke it.
        if (print)
            std::cout << line << std::endl;
        player.Play(line);
    };
    // The elements have to exist before the first random step, which draws from the stage's
    // elements.
    for (const std::string& line : RandomUser::GetElementLines())
        play(line);
    RandomUser user(player, seed);
    for (int step = 0; step < StepsInSession; ++step)
        play(user.NextLine());
}

void Replay(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    WatchedPlayer player;
    for (std::string line; std::getline(file, line);)
        std::cout << player.Play(line);
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2) {
        std::cerr << Usage;
        return 2;
    }
    if (arguments[0] == "--replay") {
        Replay(arguments[1]);
    } else if (arguments[0] == "--print") {
        PlaySession(std::stoul(arguments[1]), true);
    } else {
        // Text that does not begin with a number makes stoul throw, which ends in the handler of
        // main.
        const unsigned first = std::stoul(arguments[0]);
        // For example, the arguments 10 3 play the seeds 10, 11 and 12.
        for (unsigned seed = first; seed < first + std::stoul(arguments[1]); ++seed) {
            // Said first, so that a crash leaves its seed behind.
            std::cout << "seed " << seed << std::endl;
            PlaySession(seed, false);
        }
    }
    return 0;
} catch (const std::exception& broken) {
    std::cerr << "random-user: " << broken.what() << "\n";
    return 1;
}
