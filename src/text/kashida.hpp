#pragma once
// Kashida stage: where a justified line may lengthen a join between two letters instead of widening its
// word gaps further, and by how much. One join per word at most, the one a Persian typesetter would pick
// first: after an initial or medial seen or sad, then before a final heh, teh marbuta or dal, before a final
// alef, tah, lam, kaf or gaf, before a medial beh-like letter that a final reh or yeh follows, before a final
// waw, ain, qaf or feh, and last before any other final letter; among equals the one nearest the word's end.
// A written tatweel is the strongest place. No join is lengthened in a word with vowel marks, in a word of
// fewer than four letters, before a final alef, after a medial heh, between lam and alef, whose joined shape
// it would tear apart, where HarfBuzz does not find a tatweel safe to insert, or in a proper name or a title
// (names_and_titles.hpp). A line lengthens one join at most, and only where its gaps would otherwise pass
// twice their natural width: many good Persian books justify by word gaps alone.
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
inline constexpr double preferredKashida = 0.3;   // em
inline constexpr double longestKashida = 0.3;     // em: about one tatweel; a longer stroke reads as a gap
// A join lengthened by less shows no stroke at all: the gaps take so little room, a hair past their cap.
inline constexpr double smallestKashida = 0.05;   // em
// More lengthened joins on one line read as a cluster; past them, the gaps take the rest within their cap, or
// the paragraph builder finds other breaks.
inline constexpr std::size_t mostKashidaPerLine = 1;
// A word of fewer letters is never lengthened.
inline constexpr std::size_t shortestLengthenedWord = 5;
// The word gaps of a justified line widen up to this many times the face's space (their cap, counted in
// Cluster::capWidth) before a join is lengthened: a line the builder cannot keep within it takes one.
inline constexpr double gapsBeforeKashida = 2.0;

// At most one point per word, in logical order.
std::vector<KashidaPoint> findKashidaPoints(const StyledParagraph& paragraph, const MeasuredParagraph& measured);

// The px that the points [firstPoint, endPoint) of one line (indices into findKashidaPoints' list) take up
// at `em` each: the one place a line may carry. Inline: the paragraph builder asks it for every line it weighs.
inline double kashidaRoom(const std::vector<KashidaPoint>& points, std::size_t firstPoint, std::size_t endPoint,
                          double em) {
    static_assert(mostKashidaPerLine == 1, "the room below is worked out for one place a line");
    if (firstPoint >= endPoint) return 0;
    return em * std::max(points[firstPoint].fontSize, points[endPoint - 1].fontSize);
}

struct Kashida {
    std::size_t cluster = 0;
    double width = 0;  // px added at the join
};

// Shares `length` px among the points of clusters [first, end): at most mostKashidaPerLine, in words that are
// not neighbours, the best places first and spread along the line among equals, none longer than the
// longest. Only where one at its longest would leave the gaps past their cap does the line take more (still
// one per word, never in neighbouring words): the paragraph builder keeps that for a paragraph that has no
// other breaks. Returns what was placed, in logical order; their widths sum to at most `length`.
std::vector<Kashida> distributeKashida(const std::vector<KashidaPoint>& points, std::size_t first, std::size_t end,
                                       double length);

}  // namespace guide::text
