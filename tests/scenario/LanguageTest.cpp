// The language itself: how lines are read, what elements they make, and how answers are compared.
#include "support/ScenarioTest.h"

using namespace std::string_view_literals;
using testing::HasSubstr;

namespace {

using Language = ScenarioTest;

// Feeds the language lines that are malformed, that cannot be carried out or that are oddly
// written, and checks the answers. Two tables pair a line with a piece of its message and keep two
// sorts of failure apart: exit code 2 for a line that is wrong in itself or names an unknown
// element, and 1 for one that is understood but does not hold or cannot be done. The remaining
// tests play whole scenarios and compare positions, sizes and measures with numbers worked out by
// hand.
struct FailingLine {
    std::string_view line;
    const char* reason;
};

// Both tables rely on these names being taken. Wall is Path, 100 long, extruded by 10, which gives
// the area of 1000 that the comparisons use.
constexpr const char* Elements = R"(
    line Path 0 0 0  100 0 0
    arc Ring 0 0 0  1 0 0  0 10 0  360
    point Spot 1 2 3
    extrude Wall Path 0 0 10)";

TEST_F(Language, AMalformedLineSaysWhatIsWrongAndDoesNothing) {
    // The sv suffix keeps the zero byte that ends its literal, where a plain C string would stop
    // short of it. In the next entry \xC3 opens a two-byte UTF-8 character that the plain bracket
    // \x28 cannot continue. Some lines read well but make no shape: the arc starts on its own
    // axis, and Path is extruded along itself.
    constexpr FailingLine Lines[] = {
        {"jump", "unknown statement \"jump\""},
        {"\177ELF\2\1\0"sv, R"(not text: "\x7FELF\x02\x01\x00")"},
        {"point \xC3\x28 0 0 0", R"(not text: "\xC3(")"},
        {"point \"A 0 0 0", "closing quote"},
        {"point \"A\"B 0 0 0", "whole word"},
        {"point A 0 0", "but the line ends"},
        {"point A 0 0 0 0", "expected the end of the line"},
        {"point A 0 0 nan", "not a finite number"},
        {"point A 0 0 -inf", "not a finite number"},
        {"point A 0 0 1e999", "beyond the range"},
        {"point A 0 0 0x1p3", "found \"0x1p3\""},
        {"point A 0 0 +-1", "found \"+-1\""},
        {"point A 0 0 1e300", "of the origin"},
        {"point Path 0 0 0", "already an element"},
        {"point Sweep.7 0 0 0", "kept for a sweep"},
        {"point \"\" 0 0 0", "cannot be empty"},
        {"line A 1 1 1  1 1 1", "two different ends"},
        {"arc A 0 0 0  1 0 0  5 0 0  90", "degenerate"},
        {"spline A 0 0 0  1 0 0", "point 3"},
        {"spline A 0 0 0  0 0 0  1 0 0", "degenerate"},
        {"join A Path", "name of a curve"},
        {"join A Path Ring", "degenerate"},
        {"join A Ring Ring", "different curves"},
        {"plane A 0 0 0  0 0 0", "degenerate"},
        {"extrude A Wall 0 1 0", "\"Wall\" is not a curve"},
        {"extrude A Path 5 0 0", "degenerate"},
        {"axis A 0 0 0  1 0 0  -2 0 0", "parallel"},
        {"law A 0 1  0.5 2  0.5 3", "must rise"},
        {"law A 0 1  1.5 2", "ratio from 0 to 1"},
        {"start solid", "(surface, volume)"},
        {"start surface now", "expected the end of the line"},
        {"try start surface now", "expected the end of the line"},
        {"try show state", "expected a step"},
        {"try pick Nothing", "no element \"Nothing\""},
        {"edit Sweep.1", "no element \"Sweep.1\""},
        {"pick Path at 1.01", "ratio from 0 to 1"},
        {"choose Missing 1.5", "whole number"},
        {"choose Missing 1e12", "whole number"},
        {"check Missing yes", "on or off"},
        {"show sweep Wall kind", "not a sweep"},
        {"show area Path", "neither a sweep nor"},
        {"expect state none", "expected \"=\""},
        {"expect state = none at all", "expected the end of the line"},
        {"expect widget Missing value = 5 6", "expected the end of the line"},
        {"expect markers = few", "the expected number"},
        {"expect widget Missing value = nan", "not a finite number"},
        {"expect handle Missing direction = 1 0", "three numbers"},
        {"expect markers = 0 within -1", "negative"},
        {"expect state = none within 1", "no tolerance"},
    };
    Play(Elements);
    // Compared again after the whole table, so that a line which failed but still left an element
    // behind is noticed.
    const std::string before = Ask("part");
    for (const auto& [line, reason] : Lines) {
        SCOPED_TRACE(line);
        const ScenarioResult failure = TryPlay(line);
        // Stops the test here, since the next checks look into the failure.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->exitCode, 2);
        EXPECT_THAT(failure->text, HasSubstr(reason));
        // Shows that a line such as start surface now did not open the command before its last
        // word was refused.
        EXPECT_EQ(Ask("state"), "none");
    }
    EXPECT_EQ(Ask("part"), before);
}

TEST_F(Language, WhatDoesNotHoldOrCannotBeDoneFailsWithOne) {
    // The area is 1000 and the default tolerance 0.001, so 1000.002 is off by too much, and so is
    // 990 with a tolerance of 9.
    constexpr FailingLine Lines[] = {
        {"expect state = stateUN1", R"(expected "stateUN1", found "none")"},
        {"expect area Wall = 1000.002", "expected 1000.002 within 0.001, found 1000"},
        {"expect area Wall = 990 within 9", "found 1000"},
        {"click OK", "no widget \"OK\""},
        {"show widget OK sensitive", "no widget"},
        {"flip Arrow", "no handle"},
        {"show handle Arrow colour", "no handle"},
        {"drag Cut 0 0 0", "no marker"},
        {"edit Path", "Path "},
        {"undo", "undo "},
    };
    Play(Elements);
    for (const auto& [line, reason] : Lines) {
        SCOPED_TRACE(line);
        const ScenarioResult failure = TryPlay(line);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->exitCode, 1);
        EXPECT_THAT(failure->text, HasSubstr(reason));
    }
    // Here 1000.0009 and 990 within 11 are close enough, and an expectation that holds prints
    // nothing. Whether a thing is shown gets the answer no even if it does not exist, while asking
    // for another of its properties fails, as in the table.
    EXPECT_EQ(Play(R"(
        expect area Wall = 1000.0009
        expect area Wall = 990 within 11
        try click OK
        try host journal on
        show widget OK shown
        show handle Arrow shown)"),
              "refused\nok\nno\nno\n");
}

TEST_F(Language, ReadsCommentsQuotesAndTheLineEndsOfAnyEditor) {
    // Starts with a byte order mark and a comment that is not valid UTF-8 and holds a lone quote.
    // A # within quotes belongs to the name, but the one right after -0 begins a comment, and at
    // serves as an element's name. The line is 10 long and extruded by 2, hence the area of 20.
    const ScenarioResult failure = TryPlay("\xEF\xBB\xBF# caf\xE9 \"\r\n"
                                           "\r\n"
                                           "\tline \"Côté #1\"\t0 0 0 +1e1 .0 -0#ten long\r\n"
                                           "extrude at \"Côté #1\" 0 2 0\n"
                                           "expect area at = 20\r\n"
                                           "expect area at = 21");
    ASSERT_TRUE(failure);
    // The blank line and the comment count as lines, so the wrong area is on the sixth. The line
    // break in the given file name is escaped, which keeps the description on one line.
    EXPECT_EQ(failure->Describe("a\nb"), R"(a\x0Ab:6: expected 21 within 0.001, found 20)");
}

TEST_F(Language, ElementsHaveTheGeometryThatTheirNumbersGive) {
    // Hook is 10 + 15.708 + 20 = 45.708 long, the middle part being a quarter circle of radius 10,
    // and a height of 2 gives 91.416. The point 13 -20 6 is nearest to the corner 10 -20 2, at a
    // distance of 5 from the differences 3, 0 and 4.
    Play(R"(
        line Lead -10 10 0  0 10 0
        arc Bend 0 0 0  0 0 -1  0 10 0  90
        spline Tail 10 0 0  10 -5 0  10 -20 0
        join Hook Lead Bend Tail
        extrude Wall Hook 0 0 2
        expect area Wall = 91.416 within 0.1
        expect distance Wall 13 -20 6 = 5
        expect volume Wall = 0
        plane Floor 0 0 -4  0 0 9
        axis Frame 1 2 3  0 5 0  -1 1 0
        law Ramp 0 2  0.5 -3)");
    // The plane lies at z = -4 and the point at z = 1; the length 9 of the normal must not change
    // the distance.
    EXPECT_NEAR(Feature("Floor")->GetBody()->DistanceTo({7, 7, 1}), 5.0, 1e-9);
    const VEKMathAxis axis = Feature<VEKAxisSystem>("Frame")->GetAxis();
    // The second direction, -1 1 0, is not square to the first and is straightened to -1 0 0. So 1
    // 2 3 becomes -2 1 3, and adding the origin gives -1 3 6.
    EXPECT_LT((axis.origin + axis.ToModel({1, 2, 3})).DistanceTo({-1, 3, 6}), 1e-9);
    EXPECT_THAT(Feature<VEKINuvLaw>("Ramp")->GetPoints(),
                testing::ElementsAre(std::pair(0.0, 2.0), std::pair(0.5, -3.0)));
}

} // namespace
