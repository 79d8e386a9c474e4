#pragma once
// Kashida stage: where a justified line may lengthen a join between two letters instead of widening its
// word gaps further, and by how much. One join per word at most, the one a Persian typesetter would pick
// first: after an initial or medial seen or sad, then before a final heh, teh marbuta or dal, before a final
// alef, tah, lam, kaf or gaf, before a medial beh-like letter that a final reh or yeh follows, before a final
// waw, ain, qaf or feh, and last before any other final letter; among equals the one nearest the word's end.
// A written tatweel is the strongest place. No join is lengthened in a word with vowel marks, in a word of
// fewer than three letters, between lam and alef, whose joined shape it would tear apart, or in a proper
// name or a title (names_and_titles.hpp). A line lengthens two joins at most, never in neighbouring words,
// so that the lengthening reads as spread over the paragraph and never as a cluster.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "text/measured_paragraph.hpp"
#include "text/styled_paragraph.hpp"

namespace guide::text {

struct KashidaPoint {
    std::size_t cluster = 0;  // the join on this cluster's far side (towards the next letter) is lengthened
    int priority = 0;         // higher is taken first
    double fontSize = 0;      // px of the span the word is set in
    std::size_t word = 0;     // the word's place in the paragraph: neighbouring words differ by one
};

// A kashida reads as part of the letters up to a length; past it, the line's gaps take the rest.
inline constexpr double preferredKashida = 0.4;   // em
inline constexpr double longestKashida = 0.6;     // em
// More lengthened joins on one line read as a cluster; past them, the gaps take the rest within their cap, or
// the paragraph builder finds other breaks.
inline constexpr std::size_t mostKashidaPerLine = 2;

// At most one point per word, in logical order.
std::vector<KashidaPoint> findKashidaPoints(const StyledParagraph& paragraph, const MeasuredParagraph& measured);

// The px that the points [firstPoint, endPoint) of one line (indices into findKashidaPoints' list) take up
// at `em` each: as many as a line may carry, in words that are not neighbours.
// Inline: the paragraph builder asks it for every line it weighs.
inline double kashidaRoom(const std::vector<KashidaPoint>& points, std::size_t firstPoint, std::size_t endPoint,
                          double em) {
    static_assert(mostKashidaPerLine == 2, "the room below is worked out for two places a line");
    if (firstPoint >= endPoint) return 0;
    const KashidaPoint& first = points[firstPoint];
    const KashidaPoint& last = points[endPoint - 1];
    // Two places in words that are not neighbours exist exactly where the line's first and last places are not.
    const bool two = last.word >= first.word + 2;
    return em * (std::max(first.fontSize, last.fontSize) + (two ? std::min(first.fontSize, last.fontSize) : 0));
}

struct Kashida {
    std::size_t cluster = 0;
    double width = 0;  // px added at the join
};

// Shares `length` px among the points of clusters [first, end): as few kashidas as the preferred length
// allows and at most mostKashidaPerLine, in words that are not neighbours, the best places first and spread
// along the line among equals, none longer than the longest. Only where two at their longest would leave the
// gaps past their cap does the line take more (still one per word, never in neighbouring words): the
// paragraph builder keeps that for a paragraph that has no other breaks. Returns what was placed, in logical
// order; their widths sum to at most `length`.
std::vector<Kashida> distributeKashida(const std::vector<KashidaPoint>& points, std::size_t first, std::size_t end,
                                       double length);

}  // namespace guide::text
