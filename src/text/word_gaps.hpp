#pragma once
// Word gaps as a reader sees them: the white between the ink of two words, not the advance of the space.
// The tails of a final reh, zain or waw reach out of their advance under the next word, and tracking takes
// from every space too, so after such a letter the gap a space leaves can shrink to a hairline and two words
// read as one («شهریارغزل»). Each such space is widened until its ink gap is the narrowest a word gap may be.
#include <cstddef>
#include <optional>
#include <string>

#include "text/measured_paragraph.hpp"

namespace guide::text {

// The narrowest white between two words, in em of the face that sets them; every natural gap of the face
// between letters that keep to their advance is wider.
inline constexpr double narrowestWordGap = 0.17;

// A cluster's ink, px from the left end of its advance; none for a cluster without ink.
struct ClusterInk {
    double left = 0;
    double right = 0;
};
std::optional<ClusterInk> inkOf(const MeasuredParagraph& measured, const Cluster& cluster);

// Widens the spaces of a measured paragraph (of `text`) whose ink gap is narrower than narrowestWordGap em
// of their own size, by what they lack.
void openNarrowWordGaps(MeasuredParagraph& measured, const std::u16string& text);

}  // namespace guide::text
