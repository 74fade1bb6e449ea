// `show`, which prints the answer to a query, and `expect`, which compares it with a value.
#include "scenario/Statements.h"

#include <ostream>

namespace Scenario {
namespace {

// An absolute difference, the same for small and large numbers.
constexpr double DefaultTolerance = 0.001;
constexpr std::string_view Within = "within";

std::string Format(const Answer& answer) {
    if (const auto* number = std::get_if<double>(&answer))
        return VEKFormatNumber(*number);
    if (const auto* vector = std::get_if<VEKMathVector>(&answer))
        return VEKFormatNumber(vector->x) + " " + VEKFormatNumber(vector->y) + " " + VEKFormatNumber(vector->z);
    return std::get<std::string>(answer);
}

std::string FormatForMessage(const Answer& answer) {
    // Only texts are quoted in a message.
    return std::holds_alternative<std::string>(answer) ? Quote(Format(answer)) : Format(answer);
}

/// What an answer must be. Where either a text or a number may come, a value that reads as a number stands for both.
struct Expectation {
    std::optional<std::string> text;
    std::optional<double> number;
    std::optional<VEKMathVector> vector;
    double tolerance = DefaultTolerance;

    // Comparing with an unset text gives false, so a text answer never matches an expected vector.
    bool operator()(const std::string& answer) const { return answer == text; }
    bool operator()(double answer) const { return number && Agree(answer, *number); }
    // Each coordinate is compared on its own, not the distance. An answer that is off by 0.0009 in
    // all three still passes with the default tolerance.
    bool operator()(const VEKMathVector& answer) const {
        return vector && Agree(answer.x, vector->x) && Agree(answer.y, vector->y) && Agree(answer.z, vector->z);
    }
    // A difference equal to the tolerance passes, so a tolerance of 0 asks for exact equality.
    bool Agree(double answer, double expected) const { return std::abs(answer - expected) <= tolerance; }

    std::string Describe() const {
        // The text is used only if no number was read, so an expected value that set both is
        // described as a number.
        if (!number && !vector)
            return Quote(text.value());
        return (number ? Format(*number) : Format(*vector)) + " within " + VEKFormatNumber(tolerance);
    }
};

Expectation ReadValue(Shape shape, Words& words) {
    if (shape == Shape::Number)
        return {.number = words.Number("the expected number")};
    if (shape == Shape::Vector)
        return {.vector = words.Vector("the expected vector")};
    std::string text = words.Word("the expected value");
    if (shape == Shape::Text)
        return {.text = text};
    // For an answer of unknown shape, "12" sets both the text and the number and ends the value
    // there. Any other text takes the following words, joined by single spaces, up to "within" or
    // the end.
    const std::optional<double> number = ParseNumber(text);
    // A selector's text may go without quotes, as the panel shows it.
    while (!number && !words.AtEnd() && !words.At(Within))
        text.append(" ").append(words.Word("a word"));
    return {.text = text, .number = number};
}

Expectation ReadExpectation(Shape shape, Words& words) {
    words.Expect("=");
    Expectation expectation = ReadValue(shape, words);
    if (words.Skip(Within)) {
        // The tolerance is accepted as soon as a number was read, even if the answer later turns
        // out to be a text and is compared exactly.
        if (!expectation.number && !expectation.vector)
            throw Malformed("a text is compared exactly, and takes no tolerance");
        expectation.tolerance = words.Number("a tolerance");
        if (expectation.tolerance < 0.0)
            throw Malformed("a tolerance cannot be negative");
    }
    return expectation;
}

Action Show(Stage& stage, Words& words) {
    // The query is read now but asked only when the action runs. The action refers to the stage,
    // which must outlive it.
    return [&stage, query = ReadQuery(stage, words)] { stage.out << Format(query.ask()) << '\n'; };
}

Action Expect(Stage& stage, Words& words) {
    // Read first, because its words come first and its shape decides how the expected value is
    // read.
    const Query query = ReadQuery(stage, words);
    return [query, expectation = ReadExpectation(query.shape, words)] {
        const Answer answer = query.ask();
        // The overload is picked by what the answer holds. With "12" expected, a number is
        // compared within the tolerance and a text must be exactly "12".
        if (!std::visit(expectation, answer))
            throw Refused("expected " + expectation.Describe() + ", found " + FormatForMessage(answer));
    };
}

} // namespace

Action ReadCheck(std::string_view first, Stage& stage, Words& words) {
    if (first == "show")
        return Show(stage, words);
    // An empty action tells the caller that the word is not a check. No words have been taken in
    // that case.
    return first == "expect" ? Expect(stage, words) : Action();
}

} // namespace Scenario
