// The grids that tabulations give.
#include "window/panel/Grid.h"

#include "toolkit/Widgets.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using VEKDlg::Centre;
using VEKDlg::End;
using VEKDlg::Start;

struct Tabulation {
    char direction;
    int number;
    VEKDlg::Attachment mode;
    /// A letter for each widget.
    std::string widgets;
};

/// Rows end in '/'. A widget's letter fills the cells that it spans, as a capital when it is stretched.
std::string DrawGrid(const std::string& children, const std::vector<Tabulation>& tabulations) {
    const auto frame = VEKMake<VEKDlgFrame>(nullptr, "Frame");
    std::map<char, VEKDialog*> widgets;
    // The order of the letters is the order of creation, and each label is named by its letter so
    // that the picture can be drawn from names alone.
    for (const char letter : children)
        widgets[letter] = new VEKDlgLabel(frame.Get(), {letter});
    // Tabulations are applied in the order of the table. A letter that is not among the children
    // makes at() throw.
    for (const auto& [direction, number, mode, letters] : tabulations) {
        VEKDlgWidgets listed;
        for (const char letter : letters)
            listed.push_back(widgets.at(letter));
        if (direction == 'V')
            frame->SetVerticalAttachment(number, mode, listed);
        else
            frame->SetHorizontalAttachment(number, mode, listed);
    }
    std::vector<std::string> rows;
    for (const GridCell& cell : DeriveGrid(*frame, frame->GetChildren())) {
        const char letter = cell.widget->GetName().front();
        // The picture grows to the last row that any cell reaches, so a cell at row 1 that spans
        // two rows makes it three rows long.
        rows.resize(std::max<std::size_t>(rows.size(), cell.row + cell.rowSpan));
        for (int row = cell.row; row < cell.row + cell.rowSpan; ++row) {
            // Dots fill the gap up to the cell's column: a cell at column 2 of an empty row gives
            // "..a". The same resize cuts off what was already drawn from that column on, so the
            // cells of a row must come from left to right.
            rows[row].resize(cell.column, '.');
            rows[row].append(cell.columnSpan, static_cast<char>(cell.stretched ? std::toupper(letter) : letter));
        }
    }
    std::string picture;
    for (const std::string& row : rows)
        picture += row + '/';
    return picture;
}

// In "aB/CC/" the stretched c spans both columns under a and b, while in "EEE/abc/ddd/" the d
// spans three columns without being stretched. The case "abc" lists only c and b: they come in
// listed order, against the order of creation, and a, which no tabulation names, comes last. In
// the final case the two lists disagree, and a stays above b.
TEST(Grid, FollowsTheTabulationsWhateverTheOrderOfCreation) {
    // clang-format off
    const std::tuple<const char*, std::vector<Tabulation>, const char*> cases[] = {
        {"dcba", {{'V', 1, Start, "ac"}, {'V', 2, Start, "bd"}, {'V', 3, End, "b"},
                  {'H', 2, Centre, "cd"}, {'H', 1, Centre, "ab"}},                               "aB/cd/"},
        {"cba",  {{'V', 1, Start, "ac"}, {'V', 2, End, "bc"}, {'H', 1, Start, "ab"}},            "aB/CC/"},
        {"abcde", {{'H', 1, Centre, "abc"}, {'V', 1, Start, "ead"}, {'V', 2, End, "e"}},         "EEE/abc/ddd/"},
        {"bca",  {{'V', 1, Start, "a"}, {'V', 2, Start, "bc"}, {'V', 3, End, "b"}},              "aB/ac/"},
        {"abc",  {{'V', 1, Start, "cb"}},                                                        "c/b/a/"},
        {"ab",   {{'V', 1, Start, "ab"}, {'V', 2, End, "ba"}},                                   "A/B/"},
    };
    // clang-format on
    for (const auto& [children, tabulations, picture] : cases)
        EXPECT_EQ(DrawGrid(children, tabulations), picture);
}

} // namespace
