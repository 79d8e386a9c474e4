// The whole content as a Persian reader meets it: every registered block laid out in its own box, its lines
// weighed as a typesetter would. The counts are printed, so that a run shows how the content stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <sstream>

#include "content/held_names.hpp"
#include "content/registrations.hpp"
#include "text/break_penalties.hpp"
#include "text/held_names.hpp"
#include "text/kashida.hpp"
#include "text/layout_block.hpp"
#include "text/line_ink.hpp"
#include "text/utf_conversion.hpp"

using guide::testing::allRegistrations;
namespace text = guide::text;

namespace {

// A justified line's word gaps may grow to twice their natural width; past it the reader sees a river.
constexpr double gapCap = 2.0;

struct Counts {
    std::size_t blocks = 0;
    std::size_t lines = 0;
    std::size_t widows = 0;            // a paragraph's last word alone on its line
    std::size_t avoidableWidows = 0;   // ... where another set of breaks would have kept it company
    std::size_t closingMarkStarts = 0;
    std::size_t gapsOverTheCap = 0;  // held at none but where no set of breaks keeps within the cap
    double widestGaps = 0;           // of those lines, in natural widths
    std::size_t kashidaLines = 0;
    std::size_t mostKashidaOnALine = 0;
    std::size_t kashidaInNeighbouringWords = 0;  // two lengthened joins of one line, a word apart or less
    std::size_t kashidaInNames = 0;              // inside guillemets or a name held by a no-break space
    std::size_t crowdedLines = 0;  // more than a line carries, where no set of breaks fills the line otherwise
    std::size_t shortWordEnds = 0;  // a line ending on و، به، از ... where no better breaks were found
    std::size_t tornNumbers = 0;
    std::size_t blocksOutOfTheirBox = 0;
    std::size_t collisions = 0;    // neighbouring lines whose ink touches
    std::size_t strayStrokes = 0;  // strokes of a line close under the line above, read as its kasra
    double narrowestWordGap = 1;   // em, in ink
    std::size_t justifiedLinesShort = 0;  // a justified line, not its paragraph's last, short of the measure
    std::size_t shortLastLines = 0;       // a paragraph's last line under a quarter of the measure
    std::size_t unevenNeighbours = 0;     // neighbouring justified lines whose gaps differ by two classes
    std::size_t namesHeld = 0;            // multi-word names of the content, each occurrence
    std::size_t linesEndingInAName = 0;
    std::size_t gapsNarrowerThanInsideAWord = 0;  // lines whose narrowest word gap is narrower than a gap in a word
};

// No white between two words may read as less than this, in em of the drawn face.
constexpr double narrowestWordGapSeen = 0.15;

// The last word of a line and the first of the next, spaces left out.
std::u16string_view lastWord(std::u16string_view line) {
    while (!line.empty() && line.back() == u' ') line.remove_suffix(1);
    const std::size_t space = line.find_last_of(u' ');
    return space == std::u16string_view::npos ? line : line.substr(space + 1);
}
std::u16string_view firstWord(std::u16string_view line) {
    while (!line.empty() && line.front() == u' ') line.remove_prefix(1);
    return line.substr(0, line.find(u' '));
}

bool separatesWords(char16_t c) { return c == u' ' || c == u'\u00A0'; }

// Whether `unit` falls in a word that the content marks as a name or a title: a word in guillemets, or one
// held to its neighbour by a no-break space («ابن ملجم», «امام صادق (ع)»).
bool inAMarkedName(std::u16string_view text, std::size_t unit) {
    std::size_t start = unit, end = unit;
    while (start > 0 && !separatesWords(text[start - 1])) --start;
    while (end < text.size() && !separatesWords(text[end])) ++end;
    const bool heldBefore = start > 0 && text[start - 1] == u'\u00A0';
    const bool heldAfter = end < text.size() && text[end] == u'\u00A0';
    const std::u16string_view before = text.substr(0, start);
    const bool inGuillemets = before.rfind(u'«') != std::u16string_view::npos &&
                              (before.rfind(u'»') == std::u16string_view::npos || before.rfind(u'»') < before.rfind(u'«'));
    const std::u16string_view word = text.substr(start, end - start);
    return heldBefore || heldAfter || inGuillemets || word.find(u'«') != std::u16string_view::npos ||
           word.find(u'»') != std::u16string_view::npos;
}

// How many word gaps stand between two units of one line.
std::size_t gapsBetween(std::u16string_view text, std::size_t a, std::size_t b) {
    std::size_t gaps = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        gaps += separatesWords(text[i]) && !separatesWords(text[i - 1]) ? 1 : 0;
    return gaps;
}

const text::ParagraphBreaks& paragraphOf(const text::LaidOutBlock& laid, std::size_t line) {
    for (const text::ParagraphBreaks& p : laid.paragraphs)
        if (line >= p.firstLine && line < p.firstLine + p.lineCount) return p;
    return laid.paragraphs.back();
}

std::u16string paragraphText(const text::ParagraphSpec& paragraph) {
    std::u16string all;
    for (const text::SpanSpec& span : paragraph.spans) all += span.text;
    return all;
}

TEST(Typesetting, EveryLineOfTheContentIsSetAsAPersianBookSetsIt) {
    Counts counts;
    std::ostringstream faults;
    std::set<std::string> seen;
    for (const auto& r : allRegistrations()) {
        if (!seen.insert(r.className + "/" + r.name).second) continue;
        const std::string where = r.className + " " + r.name;
        const text::LaidOutBlock laid = text::layoutBlock(r.spec, r.bounds.width, r.bounds.height);
        ++counts.blocks;
        counts.lines += laid.lines.size();
        bool outOfTheBox = laid.overflowsWidth;
        for (const text::ParagraphBreaks& p : laid.paragraphs) {
            const text::ParagraphSpec& spec = r.spec.paragraphs[laid.lines[p.firstLine].paragraph];
            const std::u16string all = paragraphText(spec);
            counts.widows += p.loneLastWord ? 1 : 0;
            const auto names = text::heldNames(all);
            counts.namesHeld += names.size();
            for (std::size_t l = p.firstLine + 1; l < p.firstLine + p.lineCount; ++l)
                for (const auto& [start, end] : names)
                    if (start < laid.lines[l].start && laid.lines[l].start < end) {
                        ++counts.linesEndingInAName;
                        faults << where << " line " << l - 1 << ": ends inside \"" << text::toUtf8(all.substr(start, end - start))
                               << "\"\n";
                    }
            if (p.loneLastWord && p.widowAvoidable) {
                ++counts.avoidableWidows;
                faults << where << ": a last word stands alone where other breaks would keep it company\n";
            }
            for (std::size_t l = p.firstLine; l < p.firstLine + p.lineCount; ++l) {
                const text::LineExtent& line = laid.lines[l];
                outOfTheBox = outOfTheBox || line.baseline > r.bounds.height + 0.01;
                const std::u16string_view words = std::u16string_view(all).substr(line.start, line.end - line.start);
                if (l > p.firstLine && text::startsWithClosingMark(words)) {
                    ++counts.closingMarkStarts;
                    faults << where << ": a line starts with \"" << text::toUtf8(words.substr(0, 4)) << "\"\n";
                }
                counts.kashidaLines += line.kashidaWidth > 0 ? 1 : 0;
                if (line.narrowestWordGapInk) {
                    const double em = *line.narrowestWordGapInk / line.fontSize;
                    counts.narrowestWordGap = std::min(counts.narrowestWordGap, em);
                    if (em < narrowestWordGapSeen)
                        faults << where << " line " << l << ": a word gap of " << em << " em in ink\n";
                    if (*line.narrowestWordGapInk < line.widestGapInAWord) {
                        ++counts.gapsNarrowerThanInsideAWord;
                        faults << where << " line " << l << ": a word gap of " << em << " em, narrower than "
                               << line.widestGapInAWord / line.fontSize << " em inside a word\n";
                    }
                }
                if (l + 1 < p.firstLine + p.lineCount) {
                    const text::LineExtent& next = laid.lines[l + 1];
                    const text::BreakFaults fault = text::breakFaults(
                        lastWord(words), firstWord(std::u16string_view(all).substr(next.start, next.end - next.start)));
                    counts.shortWordEnds += fault.leansOnTheNextLine ? 1 : 0;
                    counts.tornNumbers += fault.tearsANumber ? 1 : 0;
                }
                const bool justified = spec.textAlign == text::TextAlign::justify && l + 1 < p.firstLine + p.lineCount;
                const double measure = r.bounds.width - r.spec.padding.left - r.spec.padding.right;
                if (justified && line.width < measure - 0.01) {
                    ++counts.justifiedLinesShort;
                    faults << where << " line " << l << ": justified, but " << measure - line.width << " px short\n";
                }
                if (p.lineCount > 1 && l + 1 == p.firstLine + p.lineCount && line.width < measure / 4)
                    ++counts.shortLastLines;
                // The builder's fitness classes: gaps under 1.2 times the face's space, under 1.5, up to twice, past it.
                auto fitness = [](const text::LineExtent& e) {
                    const double stretch = e.capGap > 0 ? (e.naturalGap + e.gapStretch) / e.capGap - 1 : 0;
                    return stretch < 0.2 ? 0 : stretch < 0.5 ? 1 : stretch <= 1 + 1e-6 ? 2 : 3;
                };
                if (justified && l > p.firstLine && std::abs(fitness(line) - fitness(laid.lines[l - 1])) > 1)
                    ++counts.unevenNeighbours;
                if (justified && line.naturalGap > 0 && line.naturalGap + line.gapStretch > gapCap * line.capGap + 1e-6) {
                    ++counts.gapsOverTheCap;
                    counts.widestGaps = std::max(counts.widestGaps, (line.naturalGap + line.gapStretch) / line.capGap);
                    // A shortfall too small for a join to show is taken by the gaps, a hair past their cap.
                    const bool hair = line.naturalGap + line.gapStretch <= gapCap * line.capGap + text::smallestKashida * line.fontSize;
                    if (!p.gapsPastTheirCap && !hair)
                        faults << where << " line " << l << ": word gaps " << (line.naturalGap + line.gapStretch) / line.capGap
                           << " times their natural width\n";
                }
            }
        }
        counts.blocksOutOfTheirBox += outOfTheBox ? 1 : 0;
        for (std::size_t j = 0; j < laid.lengthenedJoins.size(); ++j) {
            const text::LengthenedJoin& join = laid.lengthenedJoins[j];
            const std::u16string all = paragraphText(r.spec.paragraphs[laid.lines[join.line].paragraph]);
            std::size_t onTheLine = 1;
            for (std::size_t i = j; i-- > 0 && laid.lengthenedJoins[i].line == join.line;) ++onTheLine;
            counts.mostKashidaOnALine = std::max(counts.mostKashidaOnALine, onTheLine);
            if (onTheLine == text::mostKashidaPerLine + 1) {
                ++counts.crowdedLines;
                if (!paragraphOf(laid, join.line).gapsPastTheirCap)
                    faults << where << " line " << join.line << ": more lengthened joins than a line carries\n";
            }
            if (inAMarkedName(all, join.unit)) {
                ++counts.kashidaInNames;
                faults << where << " line " << join.line << ": a join is lengthened inside the name or title at unit "
                       << join.unit << "\n";
            }
            if (j > 0 && laid.lengthenedJoins[j - 1].line == join.line &&
                gapsBetween(all, laid.lengthenedJoins[j - 1].unit, join.unit) < 2) {
                ++counts.kashidaInNeighbouringWords;
                faults << where << " line " << join.line << ": joins are lengthened in neighbouring words\n";
            }
        }
        for (const text::InkCollision& c : text::lineInkCollisions(laid)) {
            ++counts.collisions;
            faults << where << ": the ink of lines " << c.upperLine << " and " << c.upperLine + 1 << " touches in "
                   << c.pixels << " pixels\n";
        }
        for (const text::StrayStroke& stroke : text::strokesUnderTheLineAbove(laid)) {
            ++counts.strayStrokes;
            faults << where << ": a stroke of line " << stroke.upperLine + 1 << " stands under line " << stroke.upperLine
                   << " at x " << stroke.box.x << "\n";
        }
    }
    // The list of names holds what the content says: a listed name no text has is a name misspelt.
    for (const std::u16string_view name : guide::content::heldNames())
        if (std::none_of(allRegistrations().begin(), allRegistrations().end(), [&](const auto& r) {
                return std::any_of(r.spec.paragraphs.begin(), r.spec.paragraphs.end(),
                                   [&](const auto& p) { return paragraphText(p).find(name) != std::u16string::npos; });
            }))
            faults << "the listed name \"" << text::toUtf8(name) << "\" stands in no text\n";
    std::cout << "typesetting: " << counts.blocks << " blocks, " << counts.lines << " lines; narrowest word gap in ink "
              << counts.narrowestWordGap << " em, " << counts.gapsNarrowerThanInsideAWord
              << " lines with a word gap narrower than a gap inside a word; " << counts.justifiedLinesShort
              << " justified lines short of the measure; " << counts.shortLastLines
              << " last lines under a quarter of the measure; " << counts.unevenNeighbours
              << " neighbouring lines of uneven colour; " << counts.namesHeld << " names held whole, "
              << counts.linesEndingInAName << " lines ending inside one; " << counts.collisions
              << " pairs of lines whose ink touches; " << counts.strayStrokes << " strokes close under the line above; "
              << counts.widows
              << " last words alone (" << counts.avoidableWidows << " avoidable); " << counts.closingMarkStarts
              << " lines starting with a closing mark; " << counts.gapsOverTheCap << " justified lines with a gap over "
              << gapCap << " times its width where no breaks keep within it (at most " << counts.widestGaps << "); " << counts.kashidaLines << " lines with kashida, at most " << counts.mostKashidaOnALine << " on one line, "
              << counts.kashidaInNeighbouringWords << " in neighbouring words, " << counts.kashidaInNames
              << " inside names and titles, " << counts.crowdedLines << " lines with more than "
              << text::mostKashidaPerLine << " where no breaks fill them otherwise; "
              << counts.blocksOutOfTheirBox << " blocks out of their box; where no better breaks were found: "
              << counts.shortWordEnds << " lines ending on a word that leans on the next, " << counts.tornNumbers
              << " numbers torn from their word\n";
    EXPECT_EQ(faults.str(), "");
    EXPECT_EQ(counts.blocksOutOfTheirBox, 0u);
}

}  // namespace
