// The paragraph builder and kashida: which breaks a Persian typesetter would make, and how justified
// lines take up their room.
#include <gtest/gtest.h>

#include <algorithm>

#include "literal_builder.hpp"
#include "text/bidi_runs.hpp"
#include "text/break_opportunities.hpp"
#include "text/break_penalties.hpp"
#include "text/held_names.hpp"
#include "text/held_numbers.hpp"
#include "text/kashida.hpp"
#include "text/layout_block.hpp"
#include "text/markup_options.hpp"
#include "text/names_and_titles.hpp"
#include "text/paragraph_breaking.hpp"
#include "text/text_block_reader.hpp"
#include "text/utf_conversion.hpp"

namespace guide::text {
namespace {

using testing::blockLiteral;
using testing::layOut;
using testing::ParagraphLiteral;

// One paragraph taken through the stages before breaking.
struct Prepared {
    StyledParagraph paragraph;
    MeasuredParagraph measured;
    std::vector<bool> breaks;
    std::vector<KashidaPoint> kashida;

    explicit Prepared(const std::string& text, const std::string& align = "justify") {
        const ScopedMarkupOptions options(keepEveryCharacter);
        const TextBlockSpec spec = readTextBlock("test", blockLiteral({ParagraphLiteral{{{text}}, align}}));
        paragraph = resolveParagraphs(spec, FontLibrary::embedded()).front();
        const BidiParagraph bidi(paragraph.text, paragraph.direction);
        measured = measureParagraph(paragraph, splitRuns(paragraph, bidi), sharedShapeCache());
        breaks = breakOpportunities(paragraph.text, paragraph.locale);
        kashida = findKashidaPoints(paragraph, measured);
    }

    BrokenParagraph broken(double width, bool justified = true) const {
        return breakParagraph({.measured = &measured, .text = &paragraph.text, .breaks = &breaks, .width = width,
                               .justified = justified, .kashida = &kashida});
    }

    std::u16string lineText(const LineRange& line) const {
        if (line.firstCluster == line.contentEnd) return {};
        const std::size_t from = measured.clusters[line.firstCluster].start;
        return paragraph.text.substr(from, measured.clusters[line.contentEnd - 1].end - from);
    }
};

std::size_t wordCount(const std::u16string& line) {
    std::size_t words = 0;
    bool inWord = false;
    for (char16_t c : line) {
        const bool space = c == u' ';
        if (!space && !inWord) ++words;
        inWord = !space;
    }
    return words;
}

TEST(BreakPenalties, WeighWhatATypesetterAvoids) {
    struct Case {
        std::u16string before, after;
        double demerits;
    };
    using namespace demerits;
    const std::vector<Case> cases = {
        {u"خداوند", u"توبه", 0},
        {u"آدم", u"(ع)", lineStartsWithClosingMark},
        {u"امیرالمؤمنین", u"(عج)", lineStartsWithClosingMark},
        {u"کتاب", u"»", lineStartsWithClosingMark},
        {u"(ع)", u"را", 0},
        {u"و", u"زائران", lineEndsOnShortWord},
        {u"به", u"روایت،", lineEndsOnShortWord},
        {u"ابن", u"ملجم", lineEndsOnShortWord},
        {u"جابر", u"بن", lineEndsOnShortWord},
        {u"سید", u"ابوالحسن", lineEndsOnShortWord},
        {u"آن", u"حضرت", lineEndsOnShortWord},
        {u"آن", u"شهر", 0},
        {u"کربلا،", u"و", 0},
        {u"۲۱", u"رمضان", numberTornFromItsWord},
        {u"رمضان", u"۴۰", numberTornFromItsWord},
        {u"سال", u"1385", numberTornFromItsWord},
        {u"۱۳۸۵،", u"در", 0},
        {u"دویست", u"و", numberTornFromItsWord},
        {u"و", u"بیست", lineEndsOnShortWord},
    };
    for (const Case& c : cases)
        EXPECT_EQ(breakDemerits(c.before, c.after), c.demerits) << toUtf8(c.before) << " / " << toUtf8(c.after);
}

const std::string biography =
    "شیخ مرتضی انصاری دزفولی، از نسل جابر بن عبدالله انصاری صحابی پیامبر (ص)، از بزرگ‌ترین فقیهان قرن سیزدهم "
    "هجری است. در دزفول زاده شد و در کربلا، کاشان و نجف درس خواند. پس از صاحب جواهر مرجعیت شیعیان به او رسید و "
    "در سال ۱۲۸۱ در نجف درگذشت و در حجره‌ای از صحن حرم امیرالمؤمنین (ع) آرمید";

// Over many widths: as many lines as greedy filling (one more where that alone keeps a closing honorific
// beside its word), no line that starts with a closing honorific, and a last word left alone only where
// nothing else would do.
TEST(ParagraphBreaking, NeverMoreLinesThanGreedyAndNoFaultThatBreaksCanAvoid) {
    const Prepared prepared(biography);
    std::size_t greedyWidows = 0;
    for (double width = 260; width <= 900; width += 9) {
        for (bool justified : {true, false}) {
            const std::string name = std::to_string(width) + (justified ? " justified" : " ragged");
            const std::vector<LineRange> greedy = fillLines(prepared.measured, prepared.breaks, width);
            const BrokenParagraph best = prepared.broken(width, justified);
            ASSERT_TRUE(best.totalFit) << name;
            // One line more only where greedy filling's count of lines cannot keep "(ص)" beside its word.
            const bool greedyTearsAClosingMark = std::any_of(greedy.begin() + 1, greedy.end(), [&](const LineRange& l) {
                return startsWithClosingMark(prepared.lineText(l));
            });
            ASSERT_EQ(best.lines.size(), greedy.size() + (best.lines.size() > greedy.size() && greedyTearsAClosingMark))
                << name;
            greedyWidows += wordCount(prepared.lineText(greedy.back())) == 1 ? 1 : 0;
            EXPECT_EQ(best.loneLastWord, wordCount(prepared.lineText(best.lines.back())) == 1) << name;
            EXPECT_FALSE(best.loneLastWord && best.widowAvoidable) << name;
            for (std::size_t i = 0; i < best.lines.size(); ++i) {
                const LineRange& line = best.lines[i];
                EXPECT_LE(line.contentWidth, width + 1e-6) << name;
                EXPECT_EQ(line.lastInParagraph, i + 1 == best.lines.size()) << name;
                if (i > 0) {
                    EXPECT_EQ(line.firstCluster, best.lines[i - 1].endCluster) << name;
                    EXPECT_FALSE(startsWithClosingMark(prepared.lineText(line))) << name << " line " << i;
                }
            }
        }
    }
    EXPECT_GT(greedyWidows, 0u) << "the widths chosen should show greedy filling's fault";
}

TEST(ParagraphBreaking, GreedyFillingStandsWhereAWordIsWiderThanTheLine) {
    const Prepared prepared("کتابخانه‌های بزرگ امیرالمؤمنین");
    const BrokenParagraph broken = prepared.broken(90);
    EXPECT_FALSE(broken.totalFit);
    const std::vector<LineRange> greedy = fillLines(prepared.measured, prepared.breaks, 90);
    ASSERT_EQ(broken.lines.size(), greedy.size());
    for (std::size_t i = 0; i < greedy.size(); ++i) EXPECT_EQ(broken.lines[i].endCluster, greedy[i].endCluster);
}

// A paragraph of words of the given widths, one cluster each, with a break before every word but the first.
struct WordsOfWidths {
    std::u16string text;
    MeasuredParagraph measured;
    std::vector<bool> breaks;

    WordsOfWidths(const std::vector<double>& widths, double spaceWidth) {
        for (std::size_t w = 0; w < widths.size(); ++w) {
            if (w > 0) {
                measured.clusters.push_back({.start = text.size(), .end = text.size() + 1, .advance = spaceWidth, .isSpace = true});
                text += u' ';
            }
            measured.clusters.push_back({.start = text.size(), .end = text.size() + 4, .advance = widths[w]});
            text += u"word";
        }
        breaks.assign(text.size() + 1, false);
        for (const Cluster& c : measured.clusters)
            if (!c.isSpace && c.start > 0) breaks[c.start] = true;
    }

    std::vector<std::size_t> wordsPerLine(double width) const {
        const BrokenParagraph broken = breakParagraph({.measured = &measured, .text = &text, .breaks = &breaks,
                                                      .width = width, .justified = false});
        EXPECT_TRUE(broken.totalFit);
        std::vector<std::size_t> words;
        for (const LineRange& line : broken.lines) words.push_back((line.contentEnd - line.firstCluster + 1) / 2);
        return words;
    }
};

// A loose line costs ever more the looser it is: three lines evenly loose (slack 47, 42, 45 of 120) beat two
// nearly full ones beside one very loose line (slack 11, 8, 57), which a gentler weighing would take.
TEST(ParagraphBreaking, ThreeEvenlyLooseLinesBeatOneVeryLooseLine) {
    const WordsOfWidths paragraph({73, 32, 42, 66, 5, 54, 30, 26}, 4);
    EXPECT_EQ(paragraph.wordsPerLine(120), (std::vector<std::size_t>{1, 2, 2, 3}));
}

// Multi-word names are held whole: the listed ones at word edges, short spans in guillemets, and Arabic
// constructs outside vowelled quotations; a line breaks elsewhere.
TEST(ParagraphBreaking, MultiWordNamesAreHeldWhole) {
    static constexpr std::u16string_view listed[] = {u"نجف اشرف"};
    const auto given = useHeldNames(listed);
    struct Case {
        std::u16string text;
        std::vector<std::u16string> held;
    };
    const std::vector<Case> cases = {
        {u"در نجف اشرف، و نجف اشرفی", {u"نجف اشرف"}},
        {u"کتاب «زبدة البیان» و «به خدای کعبه رستگار شدم»", {u"«زبدة البیان»"}},
        {u"شاگرد شیخ الطائفه بود، الحمد لله", {u"شیخ الطائفه"}},
        {u"قَالَ رَسُولُ اللَّهِ", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> held;
        for (const auto& [start, end] : heldNames(c.text)) held.push_back(c.text.substr(start, end - start));
        EXPECT_EQ(held, c.held) << toUtf8(c.text);
    }
    const std::u16string text = *toUtf16("سفر به نجف اشرف و کوفه و کربلا");
    for (double width = 100; width <= 240; width += 10) {
        const LaidOutBlock block = layOut({{{{toUtf8(text)}}}}, width);
        ASSERT_GE(block.lines.size(), 2u);
        for (const LineExtent& line : block.lines) EXPECT_NE(text.substr(line.start, 4), u"اشرف") << width;
    }
    useHeldNames(given);
}

// A number stands on one line with the word that counts it and with its unit; other words beside it still
// break, and a closing mark ends what belongs to it.
TEST(ParagraphBreaking, NumbersStayWithTheWordThatCountsThemAndTheirUnit) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> held;
    };
    const std::vector<Case> cases = {
        {u"در رمضان سال \u200e40\u200e ق، امام", {u"سال \u200e40\u200e ق،"}},
        {u"در قرن ۱۲ و ستون ۵ هجری قمری", {u"قرن ۱۲", u"ستون ۵ هجری"}},
        {u"سال، ۴۰ نفر آمدند", {}},
        {u"در ۲۱ رمضان", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> held;
        for (const auto& [start, end] : heldNumbers(c.text)) held.push_back(c.text.substr(start, end - start));
        EXPECT_EQ(held, c.held) << toUtf8(c.text);
    }
    const std::u16string text = *toUtf16("سحرگاه نوزدهم ماه رمضان سال 40 ق در محراب");
    for (double width = 80; width <= 260; width += 10) {
        const LaidOutBlock block = layOut({{{{toUtf8(text)}}}}, width);
        for (const LineExtent& line : block.lines) {
            EXPECT_NE(text.substr(line.start, 2), u"40") << width;
            EXPECT_NE(text.substr(line.start, 2), u"ق ") << width;
        }
    }
}

TEST(Kashida, OnePointPerWordAtTheJoinATypesetterTakesFirst) {
    struct Case {
        std::u16string word;
        std::u16string rightOfJoin;  // the characters up to the lengthened join; empty: none in this word
    };
    const std::vector<Case> cases = {
        {u"مستقیم", u"مس"},    // after a medial seen
        {u"پروانه", u"پروان"}, // before a final heh
        {u"کتاب", u""},        // never before a final alef
        {u"تابوت", u"تاب"},    // before a final waw, which joins nothing after it
        {u"مطالع", u"مطال"},   // before a final ain
        {u"رسید.", u""},       // a word of four letters is too short to lengthen
        {u"روزهای", u""},      // nor before the final alef after a heh
        {u"بِسْمِ", u""},      // vowelled: left as written
        {u"ورود", u""},        // no letter joins the next
        {u"ملا", u""},         // lam and alef are one shape
        {u"به", u""},          // too short to lengthen
        {u"نمـازها", u"نمـ"},  // a written tatweel goes first
    };
    for (const Case& c : cases) {
        const Prepared prepared(toUtf8(c.word));
        const std::string name = toUtf8(c.word);
        if (c.rightOfJoin.empty()) {
            EXPECT_TRUE(prepared.kashida.empty()) << name;
            continue;
        }
        ASSERT_EQ(prepared.kashida.size(), 1u) << name;
        EXPECT_EQ(prepared.measured.clusters[prepared.kashida[0].cluster].end, c.rightOfJoin.size()) << name;
    }
}

// Names and titles are marked by the text itself; a word among them keeps its joins as written.
TEST(Kashida, NamesAndTitlesAreSetAsWritten) {
    struct Case {
        std::u16string text;
        std::vector<bool> held;  // word by word, at spaces and no-break spaces
    };
    const std::vector<Case> cases = {
        {u"در «باب الفیل» نماز", {false, true, true, false}},          // in guillemets
        {u"شمشیر ابن\u00A0ملجم مرادی", {false, true, true, true}},      // held by a no-break space, and its nisba
        {u"مسلم بن عقیل را", {true, true, true, false}},               // either side of a name's link
        {u"امام باقر فرمود", {true, true, false}},                      // a title and its name
        {u"خواهر امام، بود", {false, false, false}},                   // a title that closes its clause
        {u"آن حضرت بود", {false, false, false}},                       // a title that stands for the name
        {u"جابر بن عبدالله انصاری صحابی", {true, true, true, true, false}},  // and the nisba after a name
        {u"معروف به مقدس اردبیلی، از", {false, false, true, true, false}},  // a byname
    };
    for (const Case& c : cases) {
        const std::vector<bool> held = namesAndTitles(c.text);
        std::vector<bool> words;
        for (std::size_t i = 0; i < c.text.size(); ++i)
            if (c.text[i] != u' ' && c.text[i] != u'\u00A0' && (i == 0 || c.text[i - 1] == u' ' || c.text[i - 1] == u'\u00A0'))
                words.push_back(held[i]);
        EXPECT_EQ(words, c.held) << toUtf8(c.text);
    }
    const Prepared prepared("گورستان «مسجد سهله» گورستان امیرالمؤمنین\u00A0(ع)");
    std::vector<std::size_t> words;
    for (const KashidaPoint& p : prepared.kashida) words.push_back(p.word);
    EXPECT_EQ(words, (std::vector<std::size_t>{0, 3}));
}

TEST(Kashida, OneALineAtTheStrongestPlaceAndNoneLongerThanTheLongest) {
    // cluster, priority, px, word
    const std::vector<KashidaPoint> points = {{1, 2, 40, 0}, {5, 6, 40, 1}, {9, 5, 40, 2}, {14, 4, 40, 3}, {20, 2, 40, 5}};
    struct Case {
        double length;
        std::vector<std::size_t> clusters;
    };
    const double preferred = preferredKashida * 40;
    const std::vector<Case> cases = {
        {0.5 * preferred, {5}},  // shorter than one preferred kashida: the best place alone
        {2.5 * preferred, {5}},  // one at most, at the strongest place
        {500, {5}},              // however much is asked, at its longest
    };
    for (const Case& c : cases) {
        const std::vector<Kashida> placed = distributeKashida(points, 0, 30, c.length);
        std::vector<std::size_t> clusters;
        double total = 0;
        for (const Kashida& k : placed) {
            clusters.push_back(k.cluster);
            total += k.width;
            EXPECT_LE(k.width, longestKashida * 40 + 1e-9);
        }
        std::vector<std::size_t> expected = c.clusters;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(clusters, expected) << c.length;
        EXPECT_LE(total, c.length + 1e-9) << c.length;
    }
    EXPECT_TRUE(distributeKashida(points, 2, 5, 30).empty()) << "no point inside the line";
}

// A justified line widens its gaps to twice their natural width before any join is lengthened; only
// then do joins take the rest. The last line and a vowelled quotation keep their letters as written.
TEST(Kashida, JustifiedLinesWidenGapsToTheCapThenLengthenJoins) {
    const std::string loose = "مسجد خانه کتاب مدرسه بازار کاروانسرا";
    struct Case {
        std::string text;
        double width;
        bool kashida;
    };
    const std::vector<Case> cases = {
        {loose, 300, true},
        {loose + " " + loose, 400, true},
        {"بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ " + std::string("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ"), 310, false},
    };
    for (const Case& c : cases) {
        const LaidOutBlock block = layOut({ParagraphLiteral{{{c.text}}, "justify", "end"}}, c.width);
        ASSERT_GE(block.lines.size(), 2u) << c.text;
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const LineExtent& line = block.lines[i];
            const std::string name = c.text + " line " + std::to_string(i);
            if (i + 1 == block.lines.size()) {
                EXPECT_EQ(line.kashidaWidth, 0) << name;
                EXPECT_EQ(line.gapStretch, 0) << name;
                continue;
            }
            EXPECT_NEAR(line.width, c.width - 4, 1e-6) << name;
            if (line.kashidaWidth > 0) {
                EXPECT_GE(line.gapStretch, line.naturalGap - 1e-6) << name;
            }
            EXPECT_LE(std::count_if(block.lengthenedJoins.begin(), block.lengthenedJoins.end(),
                                    [&](const LengthenedJoin& j) { return j.line == i; }),
                      static_cast<std::ptrdiff_t>(mostKashidaPerLine))
                << name;
            if (!c.kashida) {
                EXPECT_EQ(line.kashidaWidth, 0) << name;
            }
        }
        const bool anyKashida = std::any_of(block.lines.begin(), block.lines.end(),
                                            [](const LineExtent& l) { return l.kashidaWidth > 0; });
        EXPECT_EQ(anyKashida, c.kashida) << c.text;
    }
}

}  // namespace
}  // namespace guide::text
