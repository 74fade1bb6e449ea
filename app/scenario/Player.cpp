// Reads a scenario line by line, and turns what goes wrong into a failure.
#include "scenario/Player.h"

#include "object/Catalog.h"
#include "scenario/Statements.h"

#include <fstream>

namespace {

using namespace Scenario;

// Takes a scenario from a stream one line at a time: ReadLine cuts it out, Run cleans and parses
// it, and the action that comes back runs before the next line is read. Parsing and running throw
// Malformed or Refused, which PlayLine turns into a failure with its line number and exit code.
// Play stops at the first failure.
constexpr std::size_t LongestLine = 1'000'000;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// False at the end of the input. Stops soon after the longest line allowed, so that endless input does no harm.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // An overlong line stops at 1,000,001 bytes, one more than allowed, which is how Run can tell
    // it from a line of exactly 1,000,000.
    for (char byte = 0; line.size() <= LongestLine && in.get(byte); line += byte)
        if (byte == '\n')
            return true;
    // A last line without a line end still counts; the next call then finds nothing and gives
    // false.
    return !line.empty() && !in.bad();
}

Action ReadStatement(Stage& stage, Words& words) {
    const std::string first = words.Word("a statement");
    for (const auto read : {ReadStep, ReadCheck, ReadElement}) {
        if (Action action = read(first, stage, words)) {
            // Checked before the action is handed back, so a line with words left over fails
            // without having changed anything.
            words.ExpectEnd();
            return action;
        }
    }
    throw Malformed("unknown statement " + Quote(first));
}

void Run(Stage& stage, std::string_view line) {
    if (line.size() > LongestLine)
        throw Malformed("the line is longer than " + std::to_string(LongestLine) + " bytes");
    if (line.starts_with(ByteOrderMark))
        line.remove_prefix(ByteOrderMark.size());
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // A line without words is skipped, yet it still has a number.
    if (Words words(line); !words.AtEnd())
        ReadStatement(stage, words)();
}

} // namespace

std::string ScenarioFailure::Describe(std::string_view file) const {
    return Printable(std::string(file) + ":" + std::to_string(line) + ": " + text);
}

ScenarioPlayer::ScenarioPlayer(VEKApplicationFrame& application, VEKUser& user, std::ostream& out)
    : _stage{application, user, out} {}

ScenarioResult ScenarioPlayer::PlayLine(std::string_view line, int number) {
    ScenarioResult result;
    try {
        Run(_stage, line);
    } catch (const Malformed& error) {
        result = {ScenarioExit::BadInput, number, error.what()};
    } catch (const Refused& error) {
        result = {ScenarioExit::Failed, number, error.what()};
    }
    _stage.AcknowledgeMessages();
    _stage.out.flush();
    // Comes last, so a catalog fault replaces an earlier result: a refused step with exit code 1
    // is then reported as 2.
    if (const std::optional<std::string> fault = VEKMsgCatalog::TakeFault())
        result = {ScenarioExit::BadInput, number, *fault};
    return result;
}

ScenarioResult ScenarioPlayer::Play(std::istream& in) {
    int number = 0;
    for (std::string line; ReadLine(in, line);)
        if (ScenarioResult result = PlayLine(line, ++number))
            return result;
    if (!in.eof())
        return ScenarioFailure{ScenarioExit::BadInput, number, "the scenario cannot be read"};
    return std::nullopt;
}

ScenarioResult ScenarioPlayer::PlayFile(const std::filesystem::path& file) {
    std::error_code error;
    // On some systems a folder opens as a stream and fails only when read, so it is told apart
    // first.
    const bool folder = std::filesystem::is_directory(file, error);
    if (error || folder)
        return ScenarioFailure{ScenarioExit::BadInput, 0,
                               "the scenario cannot be read: " + (folder ? "it is a folder" : error.message())};
    std::ifstream in(file, std::ios::binary);
    return Play(in);
}
