// Layout with the real embedded faces: where lines and glyphs land.
#include <gtest/gtest.h>

#include <algorithm>

#include "literal_builder.hpp"
#include "text/break_opportunities.hpp"
#include "text/text_block_error.hpp"

namespace guide::text {
namespace {

using testing::glyphXs;
using testing::layOut;
using testing::ParagraphLiteral;
using testing::SpanLiteral;

constexpr double box = 800;
constexpr double areaRight = box - 2;
constexpr double tolerance = 1e-6;

const std::string longText =
    "این راهنما برای آشنایی زائران با مکان‌های مقدس شهر و آرامگاه عالمان بزرگ فراهم شده است و در هر صفحه "
    "توضیحی کوتاه درباره یکی از این مکان‌ها می‌آورد تا خواننده پیش از دیدار با تاریخ آن آشنا شود.";

std::pair<double, double> inkRange(const LaidOutBlock& block) {
    double left = 1e9, right = -1e9;
    for (const GlyphRun& run : block.glyphRuns)
        for (const PositionedGlyph& g : run.glyphs) left = std::min(left, g.x), right = std::max(right, g.x);
    return {left, right};
}

TEST(Layout, LeadingColonShowsAtTheEndOfThePhraseSide) {
    struct Case {
        std::string direction;
        bool colonLeftmost;
    };
    for (const Case& c : {Case{"ltr", true}, Case{"rtl", false}}) {
        ParagraphLiteral p{{{":درباره پروژه", "Adobe Arabic", 33}}, "justify", "end"};
        p.direction = c.direction;
        const LaidOutBlock block = layOut({p}, 149.05, 41.05);
        const std::vector<double> colon = glyphXs(block, U':');
        ASSERT_EQ(colon.size(), 1u) << c.direction;
        const auto [left, right] = inkRange(block);
        EXPECT_EQ(colon[0] == left, c.colonLeftmost) << c.direction;
        EXPECT_EQ(colon[0] == right, !c.colonLeftmost) << c.direction;
    }
}

TEST(Layout, NumbersInsidePersianReadLeftToRight) {
    struct Case {
        std::string name;
        std::vector<SpanLiteral> spans;
        std::u32string digits;  // as drawn: ASCII digits in Persian text take Persian shapes
        std::string family;
    };
    const std::vector<Case> cases = {
        {"ASCII digits", {{"در سال 1385 ساخته شد"}}, U"۱۳۸۵", "Adobe Arabic"},
        {"Persian digits", {{"در سال ۱۳۸۵ ساخته شد"}}, U"۱۳۸۵", "Adobe Arabic"},
        {"B Compset number", {{"در سال"}, {" 1385", "B Compset"}, {" ساخته شد"}}, U"۱۳۸۵", "B Compset"},
        {"smaller B Compset number", {{"در سال"}, {" 1385", "B Compset", 31}, {" ساخته شد"}}, U"۱۳۸۵", "B Compset"},
    };
    for (const Case& c : cases) {
        const LaidOutBlock block = layOut({{c.spans}}, box);
        double previous = -1;
        for (char32_t digit : c.digits) {
            const std::vector<double> xs = glyphXs(block, digit, c.family);
            ASSERT_EQ(xs.size(), 1u) << c.name;
            EXPECT_GT(xs[0], previous) << c.name;
            previous = xs[0];
        }
        // The number stands between the words around it: "سال" to its right, "ساخته" to its left.
        const double lam = glyphXs(block, U'ل')[0];  // in "سال"
        EXPECT_GT(lam, previous) << c.name;
    }
}

TEST(Layout, NoBreakAtNoBreakSpaceOrZeroWidthNonJoiner) {
    struct Case {
        std::string text;
        std::size_t lines;
    };
    // The box holds one word, never two.
    for (const Case& c : {Case{"کتابخانه کتابخانه", 2}, Case{"کتابخانه\u00A0کتابخانه", 1},
                          Case{"کتابخانه\u200Cکتابخانه", 1}}) {
        const LaidOutBlock block = layOut({{{{c.text}}}}, 150);
        EXPECT_EQ(block.lines.size(), c.lines) << c.text;
    }
    const std::u16string text = u"می\u200Cشود\u00A0و";
    const std::vector<bool> breaks = breakOpportunities(text, {"en", "AE"});
    EXPECT_EQ(std::count(breaks.begin(), breaks.end(), true), 0);
}

TEST(Layout, TrackingNarrowsEveryCharacterButMarks) {
    struct Case {
        std::string text;
        int size;
        int tracked;  // characters that take tracking: letters and spaces, not the marks on them
        double perCharacter;
    };
    const std::vector<Case> cases = {
        {"سلام دوست", 40, 9, 1.2},
        {"سلام دوست", 38, 9, 1.14},
        {"بِسْمِ", 40, 3, 1.2},
        {"می\u200Cشود", 40, 5, 1.2},  // the non-joiner takes no width, tracking included
    };
    for (const Case& c : cases) {
        const double none = layOut({{{{c.text, "Adobe Arabic", c.size, "#ffffff", "115.897436%", "0.00%"}}}}, box).lines[0].width;
        const double tracked = layOut({{{{c.text, "Adobe Arabic", c.size}}}}, box).lines[0].width;
        EXPECT_NEAR(none - tracked, c.tracked * c.perCharacter, tolerance) << c.text << " at " << c.size;
    }
}

TEST(Layout, ZeroTrackingWithTwoOrSixDecimalsPlacesGlyphsAlike) {
    auto glyphs = [](const std::string& tracking) {
        return layOut({{{{longText, "Adobe Arabic", 40, "#ffffff", "115.897436%", tracking}}}}, 600).glyphRuns;
    };
    const auto two = glyphs("0.00%");
    const auto six = glyphs("0.000000%");
    ASSERT_EQ(two.size(), six.size());
    for (std::size_t r = 0; r < two.size(); ++r) {
        ASSERT_EQ(two[r].glyphs.size(), six[r].glyphs.size());
        for (std::size_t g = 0; g < two[r].glyphs.size(); ++g) {
            EXPECT_EQ(two[r].glyphs[g].x, six[r].glyphs[g].x);
            EXPECT_EQ(two[r].glyphs[g].y, six[r].glyphs[g].y);
        }
    }
}

TEST(Layout, LinesFollowByTheirLineDistanceBelowAFirstAscent) {
    struct Case {
        std::vector<SpanLiteral> spans;
        double distance;
    };
    const std::vector<Case> cases = {
        {{{longText, "Adobe Arabic", 40}}, 46.359},
        {{{longText, "Adobe Arabic", 38}}, 44.041},
        {{{longText, "Adobe Arabic", 40}, {" 12", "B Compset", 31}, {longText, "Adobe Arabic", 40}}, 46.359},
        {{{longText, "Adobe Arabic", 40, "#ffffff", "110.00%"}}, 44.0},
    };
    for (const Case& c : cases) {
        const LaidOutBlock block = layOut({{c.spans}}, 600, 1000);
        ASSERT_GE(block.lines.size(), 3u);
        EXPECT_NEAR(block.lines[0].baseline, 2 + block.lines[0].ascent, tolerance);
        for (std::size_t i = 1; i < block.lines.size(); ++i)
            EXPECT_NEAR(block.lines[i].baseline - block.lines[i - 1].baseline, c.distance, 5e-4) << "line " << i;
    }
}

TEST(Layout, EmptyLastParagraphAddsOneLineAndMovesNothingAbove) {
    const ParagraphLiteral text{{{longText}}, "justify", "end"};
    const LaidOutBlock without = layOut({text}, 600);
    const LaidOutBlock with = layOut({text, {{{""}}, "justify", "start"}}, 600);
    ASSERT_EQ(with.lines.size(), without.lines.size() + 1);
    for (std::size_t i = 0; i < without.lines.size(); ++i) {
        EXPECT_EQ(with.lines[i].baseline, without.lines[i].baseline);
        EXPECT_EQ(with.lines[i].left, without.lines[i].left);
    }
    EXPECT_NEAR(with.lines.back().baseline - without.lines.back().baseline, 46.359, 5e-4);
    EXPECT_EQ(with.lines.back().width, 0);
}

TEST(Layout, AlignsEachLineAndStretchesOnlyJustifiedLinesButTheLast) {
    struct Case {
        std::string align, alignLast, justify;
        std::string text;
        enum Where { left, right, middle } where;  // where lines that are not stretched sit
        bool stretchesWrappedLines;
    };
    const std::vector<Case> cases = {
        {"justify", "end", "interWord", "یک سطر کوتاه", Case::right, false},
        {"justify", "start", "interWord", "یک سطر کوتاه", Case::left, false},
        {"justify", "end", "interWord", longText, Case::right, true},
        {"end", "start", "interWord", longText, Case::right, false},
        {"start", "center", "distribute", longText, Case::left, false},
        {"center", "end", "distribute", longText, Case::middle, false},
        {"center", "start", "interWord", "یک سطر کوتاه", Case::middle, false},
    };
    for (const Case& c : cases) {
        const LaidOutBlock block = layOut({{{{c.text}}, c.align, c.alignLast, c.justify}}, box);
        const std::string name = c.align + "/" + c.alignLast + "/" + c.justify + " with " +
                                 std::to_string(block.lines.size()) + " lines";
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const LineExtent& line = block.lines[i];
            const bool stretched = c.stretchesWrappedLines && i + 1 < block.lines.size();
            if (stretched) {
                EXPECT_NEAR(line.left, 2, tolerance) << name;
                EXPECT_NEAR(line.width, box - 4, tolerance) << name;
                continue;
            }
            EXPECT_LT(line.width, box - 4 - 1) << name << ": line " << i << " is not stretched";
            switch (c.where) {
                case Case::left: EXPECT_NEAR(line.left, 2, tolerance) << name; break;
                case Case::right: EXPECT_NEAR(line.left + line.width, areaRight, tolerance) << name; break;
                case Case::middle: EXPECT_NEAR(line.left + line.width / 2, box / 2, tolerance) << name; break;
            }
        }
    }
}

// Spaces that end a line hang outside the measure, on the last line as on every other; written spaces
// before the words count.
TEST(Layout, SpacesEndingALineHangButLeadingSpacesCount) {
    const LaidOutBlock wrapped = layOut({{{{longText + " "}}}}, 600);
    ASSERT_GE(wrapped.lines.size(), 2u);
    for (const LineExtent& line : wrapped.lines)
        EXPECT_NEAR(line.left + line.width, 598, tolerance) << "end-aligned, its space hanging";

    const double plain = layOut({{{{"متن"}}}}, box).lines[0].width;
    EXPECT_GT(layOut({{{{" متن"}}}}, box).lines[0].width, plain + 3);  // a space is near 5 px here
    for (const std::string text : {"متن ", "متن  "}) {
        const LaidOutBlock block = layOut({{{{text}}}}, box);
        EXPECT_NEAR(block.lines[0].width, plain, tolerance) << "'" << text << "'";
        EXPECT_NEAR(block.lines[0].left + block.lines[0].width, areaRight, tolerance) << "'" << text << "'";
    }
}

TEST(Layout, AWordCutIntoTwoSpansOfOneFaceStillJoins) {
    auto glyphsOf = [](const std::vector<SpanLiteral>& spans) {
        std::vector<std::uint32_t> ids;
        for (const GlyphRun& run : layOut({{spans}}, box).glyphRuns)
            for (const PositionedGlyph& g : run.glyphs) ids.push_back(g.glyph);
        return ids;
    };
    EXPECT_EQ(glyphsOf({{"کتاب"}}), glyphsOf({{"کت"}, {"اب", "Adobe Arabic", 40, "#ffff33"}}));
}

TEST(Layout, BracketsInRightToLeftTextAreMirroredOnce) {
    const LaidOutBlock block = layOut({{{{"(کتاب)"}}}}, box);
    const std::vector<double> opening = glyphXs(block, U'(');
    const std::vector<double> closing = glyphXs(block, U')');
    ASSERT_EQ(opening.size(), 1u);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_LT(opening[0], closing[0]) << "a '(' shape opens the text on its left, a ')' closes it on its right";
}

TEST(Layout, ReportsMissingGlyphsAndOverflowInsteadOfHidingThem) {
    // One face draws its missing glyph as a box, the other leaves it blank; both get our frame.
    for (const SpanLiteral& span : {SpanLiteral("متن 中 متن"), SpanLiteral(" 12中", "B Compset")}) {
        const LaidOutBlock missing = layOut({{{span}}}, box);
        ASSERT_EQ(missing.missingGlyphs.size(), 1u) << span.family;
        EXPECT_EQ(missing.missingGlyphs[0].character, U'中');
        EXPECT_EQ(missing.missingGlyphs[0].unit, 3u + (span.family == "Adobe Arabic"));
        EXPECT_EQ(missing.missingGlyphs[0].family, span.family);
        ASSERT_EQ(missing.missingGlyphBoxes.size(), 1u) << span.family;
        EXPECT_GT(missing.missingGlyphBoxes[0].rect.width, 40 / 3.0 - 1e-9);
        for (const GlyphRun& run : missing.glyphRuns)
            for (const PositionedGlyph& g : run.glyphs) EXPECT_NE(g.glyph, 0u) << span.family;
    }

    const LaidOutBlock tall = layOut({{{{longText}}}}, 300, 60);
    EXPECT_TRUE(tall.overflowsHeight);
    EXPECT_GT(tall.lines.size(), 3u) << "laid out in full";
    EXPECT_FALSE(layOut({{{{"متن"}}}}, 300, 60).overflowsHeight);
    EXPECT_TRUE(layOut({{{{"کتابخانه\u00A0کتابخانه"}}}}, 150).overflowsWidth);
}

TEST(Layout, RejectsAFamilyWithoutAFace) {
    EXPECT_THROW(layOut({{{{"متن", "Nazanin"}}}}, box), TextBlockError);
}

}  // namespace
}  // namespace guide::text
