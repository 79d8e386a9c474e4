// Our bidi and line-break stages against Unicode's own conformance data (Debian's unicode-data, the
// edition of the installed ICU).
//
// Deviations, by design:
// - Bidi: cases with paragraph direction "auto" are skipped: our base direction is always written, never
//   guessed. Cases holding a paragraph separator are skipped: each of our paragraphs is one bidi paragraph,
//   and a text never holds a separator (a new paragraph is a new element).
// - Line breaking: we never break next to a no-break space or a zero-width non-joiner, on either side.
//   The rules do allow a break before U+200C after a space (it is then treated as a letter) and before
//   or after U+00A0 in a few contexts; those cases are counted and must be the only ones that differ
//   besides ICU's own, below.
//
// Deviations of ICU 72 itself, which our stages use as they are (none can arise from the guide's texts):
// - Bidi, 12 cases: a non-spacing mark right after a paired bracket keeps its own resolution instead of
//   taking the bracket's (9 cases, 3 of them with ZWJ or ZWSP in between); isolates inside overridden
//   embeddings (2); brackets nested deeper than the 63 pairs the algorithm tracks (1). Our marks always
//   follow letters, and our texts hold no embedding or isolate controls and no such nesting.
// - Line breaking: ICU keeps a hyphen-minus, full stop or comma together with what follows when it
//   stands where a number could begin ("-#", ",0", ".3"), and breaks before such a full stop after a space
//   (" .35"): its reading of the numeric rule LB25.
#include <gtest/gtest.h>

#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/bidi_runs.hpp"
#include "text/break_opportunities.hpp"
#include "text/line_order.hpp"

namespace guide::text {
namespace {

const std::string unicodeData = GUIDE_UNICODE_DATA;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// UTF-16 text of code points, and the unit at which each code point starts.
struct Encoded {
    std::u16string text;
    std::vector<std::size_t> unitOf;
};

Encoded encode(const std::vector<char32_t>& codePoints) {
    Encoded out;
    for (char32_t c : codePoints) {
        out.unitOf.push_back(out.text.size());
        char16_t units[2];
        std::size_t length = 0;
        U16_APPEND_UNSAFE(units, length, c);
        out.text.append(units, length);
    }
    out.unitOf.push_back(out.text.size());
    return out;
}

bool isParagraphSeparator(char32_t c) {
    return c == 0x2029 || c == 0x0A || c == 0x0D || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85;
}

// The code points of the cases whose visual order ICU 72 gives differently (see the note at the top).
const std::set<std::string> icuBidiDeviations = {
    "202E 0061 202A 0062 202C 2066 0063 2069 202A 0064 202C 0065 202C",
    "202D 0661 202B 0662 202C 2068 0663 2069 202B 0664 202C 0665 202C",
    "0061 0028 0062 0029 0331",
    "0061 0028 0332 0062 0029 0333",
    "05D0 0028 05D1 0029 0331",
    "05D0 0028 0332 05D1 0029 0333",
    "0661 0028 0662 0029 0331",
    "0661 0028 0332 0662 0029 0333",
    "0041 200F 005B 05D0 005D 200D 20D6",
    "0041 200F 005B 200D 20D6 05D0 005D 200D 20D6",
    "0041 200F 005B 200D 200B 20D6 05D0 005D 200B 200D 20D6",
};

bool isDeepBracketNesting(const std::string& codePoints) { return codePoints.find("0028 0028 0028 0028 0028 0028 0028 0028") != std::string::npos; }

TEST(Conformance, BidiVisualOrderMatchesBidiCharacterTest) {
    std::ifstream file(unicodeData + "/BidiCharacterTest.txt");
    ASSERT_TRUE(file) << "unicode-data is not installed";
    int checked = 0, skipped = 0, failed = 0, icuDeviations = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = split(line, ';');
        ASSERT_GE(fields.size(), 5u) << line;
        std::vector<char32_t> codePoints;
        for (const std::string& hex : split(fields[0], ' '))
            if (!hex.empty()) codePoints.push_back(static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
        const bool separated = std::any_of(codePoints.begin(), codePoints.end(), isParagraphSeparator);
        if (fields[1] == "2" || separated) {
            ++skipped;
            continue;
        }
        const Encoded encoded = encode(codePoints);
        const BidiParagraph bidi(encoded.text, fields[1] == "1" ? Direction::rightToLeft : Direction::leftToRight);
        const std::vector<std::string> levels = split(fields[3], ' ');

        // Visual order of code points, leaving out those the algorithm removes (level "x").
        std::vector<std::size_t> actual;
        std::vector<std::size_t> codePointOfUnit(encoded.text.size());
        for (std::size_t i = 0; i < codePoints.size(); ++i)
            for (std::size_t u = encoded.unitOf[i]; u < encoded.unitOf[i + 1]; ++u) codePointOfUnit[u] = i;
        for (std::size_t unit : visualUnitOrder(bidi, 0, encoded.text.size())) {
            const std::size_t cp = codePointOfUnit[unit];
            if (levels[cp] != "x" && (actual.empty() || actual.back() != cp))
                actual.push_back(cp);
        }
        std::vector<std::size_t> expected;
        for (const std::string& index : split(fields[4], ' '))
            if (!index.empty()) expected.push_back(std::stoul(index));
        ++checked;
        if (actual == expected) continue;
        if (icuBidiDeviations.count(fields[0]) || isDeepBracketNesting(fields[0])) {
            ++icuDeviations;
            continue;
        }
        if (++failed <= 10) ADD_FAILURE() << "visual order differs: " << line;
    }
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(icuDeviations, 12);
    EXPECT_GT(checked, 90000);
    std::printf("bidi conformance: %d cases checked, %d skipped (auto direction or paragraph separators), "
                "%d known ICU deviations\n", checked, skipped, icuDeviations);
}

TEST(Conformance, LineBreaksMatchLineBreakTestButNextToNoBreakSpaceAndNonJoiner) {
    std::ifstream file(unicodeData + "/auxiliary/LineBreakTest.txt");
    ASSERT_TRUE(file) << "unicode-data is not installed";
    int checked = 0, heldTogether = 0, numericPrefixes = 0, failed = 0;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::vector<char32_t> codePoints;
        std::vector<bool> breakBefore;  // per code point, from its marker
        std::istringstream tokens(line);
        for (std::string token; tokens >> token;) {
            if (token == "\u00F7" || token == "\u00D7") breakBefore.push_back(token == "\u00F7");
            else codePoints.push_back(static_cast<char32_t>(std::stoul(token, nullptr, 16)));
        }
        const Encoded encoded = encode(codePoints);
        const std::vector<bool> ours = breakOpportunities(encoded.text, {"en", "AE"});
        ++checked;
        for (std::size_t i = 1; i < codePoints.size(); ++i) {
            const bool expected = breakBefore[i];
            if (ours[encoded.unitOf[i]] == expected) continue;
            const bool nextToHolder = !ours[encoded.unitOf[i]] &&
                                      (codePoints[i - 1] == 0xA0 || codePoints[i] == 0xA0 ||
                                       codePoints[i - 1] == 0x200C || codePoints[i] == 0x200C);
            if (nextToHolder) {
                ++heldTogether;
                continue;
            }
            std::size_t before = i - 1;  // the character before the position, combining marks passed over
            while (before > 0 && codePoints[before] == 0x0308) --before;
            const char32_t c = codePoints[before];
            auto isPrefix = [](char32_t p) { return p == U'-' || p == U'.' || p == U','; };
            const bool beforeDigit = i + 1 < codePoints.size() && codePoints[i + 1] >= U'0' && codePoints[i + 1] <= U'9';
            const bool keptAfterPrefix = !ours[encoded.unitOf[i]] && isPrefix(c);
            const bool brokeBeforeNumber = ours[encoded.unitOf[i]] && isPrefix(codePoints[i]) && beforeDigit;
            if (keptAfterPrefix || brokeBeforeNumber) {
                ++numericPrefixes;
                continue;
            }
            if (++failed <= 10) ADD_FAILURE() << "break before code point " << i << " differs: " << line;
        }
    }
    EXPECT_EQ(failed, 0);
    EXPECT_GT(checked, 7000);
    EXPECT_LE(numericPrefixes, 23);
    std::printf("line break conformance: %d cases checked, %d positions held together on purpose, %d by ICU's "
                "numeric prefixes\n", checked, heldTogether, numericPrefixes);
}

}  // namespace
}  // namespace guide::text
