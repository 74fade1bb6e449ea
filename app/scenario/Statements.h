// The statements of the language. Reading one changes nothing: it gives the action to run once the whole line is known
// to be well formed.
#pragma once

#include "scenario/Stage.h"
#include "scenario/Words.h"

#include <variant>

namespace Scenario {

using Action = std::function<void()>;

// Each reads the words after the first, and gives an empty action when the first is not one of its own.

Action ReadElement(std::string_view first, Stage& stage, Words& words);
Action ReadStep(std::string_view first, Stage& stage, Words& words);
/// `show` and `expect`.
Action ReadCheck(std::string_view first, Stage& stage, Words& words);

using Answer = std::variant<std::string, double, VEKMathVector>;

/// What a query answers with, as far as that is known before it is asked.
enum class Shape { Text, Number, Vector, TextOrNumber };

struct Query {
    Shape shape;
    std::function<Answer()> ask;
};

Query ReadQuery(Stage& stage, Words& words);

} // namespace Scenario
