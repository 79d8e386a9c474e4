#include "text/kashida.hpp"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "text/character_properties.hpp"
#include "text/names_and_titles.hpp"

namespace guide::text {
namespace {

constexpr char16_t tatweel = u'\u0640';

bool isIn(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

int joiningType(UChar32 c) { return propertiesOf(c).joining; }
bool joinsTowardsNext(int type) { return type == U_JT_DUAL_JOINING || type == U_JT_JOIN_CAUSING; }
bool joinsTowardsPrevious(int type) {
    return type == U_JT_DUAL_JOINING || type == U_JT_RIGHT_JOINING || type == U_JT_JOIN_CAUSING;
}

// A letter of the paragraph: marks and other transparent characters are skipped over. Kept small and
// filled where it stands: there is one for every letter of every justified paragraph.
struct Letter {
    std::uint32_t unit = 0;
    std::uint32_t range = 0;
    char16_t character = 0;
    bool joinsPrevious = false;
    bool joinsNext = false;  // to the letter after it, which then is not in its final or isolated form
};

std::vector<Letter> lettersOf(const StyledParagraph& paragraph) {
    std::vector<Letter> letters;
    const std::u16string& text = paragraph.text;
    letters.reserve(text.size());
    std::size_t range = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        while (range + 1 < paragraph.ranges.size() && paragraph.ranges[range].end <= i) ++range;
        const int type = joiningType(c);
        if (type == U_JT_TRANSPARENT) continue;
        Letter& letter = letters.emplace_back();
        letter.unit = static_cast<std::uint32_t>(i);
        letter.range = static_cast<std::uint32_t>(range);
        letter.character = c;
        letter.joinsPrevious = joinsTowardsPrevious(type);
        letter.joinsNext = joinsTowardsNext(type);
    }
    for (std::size_t k = 0; k < letters.size(); ++k)
        letters[k].joinsNext = letters[k].joinsNext && k + 1 < letters.size() && letters[k + 1].joinsPrevious &&
                               letters[k].range == letters[k + 1].range;
    return letters;
}

// How much a typesetter likes lengthening the join from `right` to `left` (the next letter); 0: not here.
int joinPriority(const Letter& right, const Letter& left, const Letter* afterLeft) {
    const bool leftIsFinal = !left.joinsNext;
    // Lam and alef make one shape that a lengthened join would tear apart, however the face draws it.
    if (isIn(right.character, u"لڵڶڷڸ") && isIn(left.character, u"اأإآٱ")) return 0;
    if (right.character == tatweel) return 7;
    // A lengthened join before a final alef reads as a stretched alef; after a medial heh, as a broken word.
    if (leftIsFinal && isIn(left.character, u"اأإآٱ")) return 0;
    if (right.joinsPrevious && isIn(right.character, u"هە")) return 0;
    if (isIn(right.character, u"سشصض")) return 6;
    if (leftIsFinal && isIn(left.character, u"هةدذ")) return 5;
    if (leftIsFinal && isIn(left.character, u"طظلکكگ")) return 4;
    if (!leftIsFinal && afterLeft != nullptr && !afterLeft->joinsNext && isIn(left.character, u"بپتثنیيئى") &&
        isIn(afterLeft->character, u"رزژیيى"))
        return 3;
    if (leftIsFinal && isIn(left.character, u"وؤعغقف")) return 2;
    return leftIsFinal ? 1 : 0;
}

// Harakat, shadda, sukun, superscript alef: a word that carries them is a vowelled quotation's.
bool isVowelMark(UChar32 c) { return propertiesOf(c).category == U_NON_SPACING_MARK; }

// A join lengthened by a level stroke meets letters that sit on the baseline; cursive glyphs lifted off it
// (a cascade of joined letters) are left as they are.
bool sitsOnBaseline(const MeasuredParagraph& measured, const Cluster& cluster) {
    for (std::size_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g)
        if (measured.glyphs[g].yOffset != 0) return false;
    return true;
}

}  // namespace

std::vector<KashidaPoint> findKashidaPoints(const StyledParagraph& paragraph, const MeasuredParagraph& measured) {
    std::vector<KashidaPoint> points;
    const std::vector<Letter> letters = lettersOf(paragraph);
    const std::vector<bool> names = namesAndTitles(paragraph.text);
    const auto& clusters = measured.clusters;
    std::size_t k = 0;  // letters[k] is the first letter at or after the cluster looked at
    std::size_t wordStart = 0;
    std::size_t word = 0;
    while (wordStart < clusters.size()) {
        if (clusters[wordStart].isSpace) {
            ++wordStart;
            continue;
        }
        std::size_t wordEnd = wordStart;
        // A name, a title and a vowelled word are set as written.
        bool asWritten = names[clusters[wordStart].start];
        while (wordEnd < clusters.size() && !clusters[wordEnd].isSpace) {
            for (std::size_t u = clusters[wordEnd].start; u < clusters[wordEnd].end; ++u)
                asWritten = asWritten || isVowelMark(paragraph.text[u]);
            ++wordEnd;
        }
        // A short word lengthened («شـد», «اسـت», «سـال») reads as a stretched mark, not a word.
        std::size_t wordLetters = 0;
        for (std::size_t u = clusters[wordStart].start; u < clusters[wordEnd - 1].end; ++u)
            wordLetters += isLetter(paragraph.text[u]) ? 1 : 0;  // punctuation and marks are no letters
        KashidaPoint best;
        for (std::size_t c = wordStart; c + 1 < wordEnd && !asWritten && wordLetters >= shortestLengthenedWord; ++c) {
            while (k < letters.size() && letters[k].unit < clusters[c].start) ++k;
            // The last letter of this cluster, and the next letter, which must open the next cluster.
            std::size_t last = k;
            while (last + 1 < letters.size() && letters[last + 1].unit < clusters[c].end) ++last;
            if (last >= letters.size() || letters[last].unit >= clusters[c].end || last + 1 >= letters.size()) continue;
            const Letter& right = letters[last];
            const Letter& left = letters[last + 1];
            if (!right.joinsNext || left.unit != clusters[c + 1].start || !clusters[c + 1].tatweelBefore) continue;
            if (!sitsOnBaseline(measured, clusters[c]) || !sitsOnBaseline(measured, clusters[c + 1])) continue;
            const Letter* afterLeft = last + 2 < letters.size() ? &letters[last + 2] : nullptr;
            const int priority = joinPriority(right, left, afterLeft);
            if (priority > 0 && priority >= best.priority)
                best = {c, priority, paragraph.ranges[right.range].style.fontSize, word};
        }
        if (best.priority > 0) points.push_back(best);
        wordStart = wordEnd;
        ++word;
    }
    return points;
}

namespace {

// Where along the line a point stands, from 0 at its first cluster to 1 at its end.
double along(const KashidaPoint& p, std::size_t first, std::size_t end) {
    return end > first + 1 ? static_cast<double>(p.cluster - first) / static_cast<double>(end - 1 - first) : 0.5;
}

// The best `count` places (fewer where the line has no more in words that are not neighbours): the strongest
// together, and among equals the ones nearest evenly spread marks along the line (the middle for one, a
// quarter and three quarters for two). `candidates` are in logical order, so their words only grow.
std::vector<const KashidaPoint*> spreadPlaces(const std::vector<const KashidaPoint*>& candidates, std::size_t count,
                                              std::size_t first, std::size_t end) {
    const std::size_t n = candidates.size();
    count = std::min(count, n);
    // Strength outweighs any spread: offsets sum to less than count + 1.
    auto score = [&](std::size_t i, std::size_t m) {
        const double mark = (2.0 * static_cast<double>(m) + 1) / (2.0 * static_cast<double>(count));
        return static_cast<double>(candidates[i]->priority) * static_cast<double>(count + 1) -
               std::abs(along(*candidates[i], first, end) - mark);
    };
    constexpr double none = -std::numeric_limits<double>::infinity();
    // best[m][i]: the best score of m + 1 places of which candidates[i] is the last; from[m][i], the one before.
    std::vector<std::vector<double>> best(count, std::vector<double>(n, none));
    std::vector<std::vector<std::size_t>> from(count, std::vector<std::size_t>(n, 0));
    for (std::size_t i = 0; i < n; ++i) best[0][i] = score(i, 0);
    for (std::size_t m = 1; m < count; ++m) {
        // Places before i that are not its neighbours form a prefix: the best of it is carried along.
        double carried = none;
        std::size_t carriedFrom = 0, open = 0;
        for (std::size_t i = 0; i < n; ++i) {
            for (; open < i && candidates[open]->word + 1 < candidates[i]->word; ++open)
                if (best[m - 1][open] > carried) {
                    carried = best[m - 1][open];
                    carriedFrom = open;
                }
            if (carried == none) continue;
            best[m][i] = carried + score(i, m);
            from[m][i] = carriedFrom;
        }
    }
    for (std::size_t m = count; m-- > 0;) {
        const auto last = std::max_element(best[m].begin(), best[m].end());
        if (*last == none) continue;
        std::vector<const KashidaPoint*> chosen(m + 1);
        for (std::size_t k = m + 1, i = static_cast<std::size_t>(last - best[m].begin()); k-- > 0; i = from[k][i])
            chosen[k] = candidates[i];
        return chosen;
    }
    return {};
}

}  // namespace

std::vector<Kashida> distributeKashida(const std::vector<KashidaPoint>& points, std::size_t first, std::size_t end,
                                       double length) {
    std::vector<const KashidaPoint*> candidates;
    for (const KashidaPoint& p : points)
        if (p.cluster >= first && p.cluster < end) candidates.push_back(&p);
    if (candidates.empty() || length <= 0) return {};
    const double size = candidates.front()->fontSize;
    if (length < smallestKashida * size) return {};
    const auto wanted = static_cast<std::size_t>(std::ceil(length / (preferredKashida * size)));
    const std::size_t count = std::clamp<std::size_t>(wanted, 1, mostKashidaPerLine);
    const std::vector<const KashidaPoint*> chosen = spreadPlaces(candidates, count, first, end);
    const double each = length / static_cast<double>(chosen.size());
    std::vector<Kashida> out;
    for (const KashidaPoint* p : chosen) out.push_back({p->cluster, std::min(each, longestKashida * p->fontSize)});
    return out;
}

}  // namespace guide::text
