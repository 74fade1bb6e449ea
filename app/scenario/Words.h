// The words of one line, read from left to right, and the two ways in which a line can fail.
#pragma once

#include "geometry/Math.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Scenario {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The line is well formed, but does not hold or cannot be done now.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Control characters, and bytes that are not UTF-8, become \xNN.
std::string Printable(std::string_view text);
/// For a message: in double quotes, and cut short when it is long.
std::string Quote(std::string_view text);
/// Nothing unless the whole text is a decimal number; NaN, infinity and overflow are malformed.
std::optional<double> ParseNumber(std::string_view text);

/// The row of a table that has the word; null when there is none.
template <class Row, std::size_t Count>
const Row* FindRow(const Row (&table)[Count], std::string_view word) {
    const Row* row = std::ranges::find(table, word, &Row::word);
    return row == std::end(table) ? nullptr : row;
}

/// Each reader throws Malformed, saying `what` it wanted, when the next word is missing or of the wrong sort.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return _next == _words.size(); }
    /// Whether the keyword comes next. A word in quotes is never a keyword.
    bool At(std::string_view keyword) const;
    /// Passes over the keyword if it comes next.
    bool Skip(std::string_view keyword);
    void Expect(std::string_view keyword);
    void ExpectEnd() const;

    std::string Word(std::string_view what);
    double Number(std::string_view what);
    int Integer(std::string_view what);
    double Ratio();
    VEKMathVector Vector(std::string_view what);
    bool OnOrOff();

    template <class Row, std::size_t Count>
    const Row& OneOf(const Row (&table)[Count], std::string_view what) {
        const std::string word = Word(what);
        if (const Row* row = FindRow(table, word))
            return *row;
        std::string choices;
        for (const Row& row : table)
            choices.append(choices.empty() ? "" : ", ").append(row.word);
        throw Unexpected(std::string(what) + " (" + choices + ")", word);
    }

private:
    struct Token {
        std::string text;
        bool quoted;
    };

    static Malformed Unexpected(std::string_view what, std::string_view found);

    std::vector<Token> _words;
    std::size_t _next = 0;
};

} // namespace Scenario
