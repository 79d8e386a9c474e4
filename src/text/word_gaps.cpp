#include "text/word_gaps.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace guide::text {
namespace {

// How far along a word the ink that faces the gap is looked for: a letter further in is covered by these.
constexpr std::size_t clustersLookedAt = 3;

}  // namespace

std::optional<ClusterInk> inkOf(const MeasuredParagraph& measured, const Cluster& cluster) {
    std::optional<ClusterInk> ink;
    const double px = cluster.em / cluster.face->unitsPerEm();
    double pen = 0;
    for (std::size_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
        const ClusterGlyph& glyph = measured.glyphs[g];
        if (const std::optional<Face::Ink> box = cluster.face->inkOf(glyph.glyph)) {
            const double left = pen + glyph.xOffset + box->left * px;
            const double right = pen + glyph.xOffset + box->right * px;
            ink = ink ? ClusterInk{std::min(ink->left, left), std::max(ink->right, right)} : ClusterInk{left, right};
        }
        pen += glyph.advance;
    }
    return ink;
}

void openNarrowWordGaps(MeasuredParagraph& measured, const std::u16string& text) {
    auto& clusters = measured.clusters;
    const std::size_t n = clusters.size();
    auto isGap = [&](std::size_t unit) { return text[unit] == u' ' || text[unit] == u'\u00A0'; };
    for (std::size_t c = 0; c < n; ++c) {
        if (!clusters[c].isSpace) continue;
        // A word on both sides: of the spaces of a gap, the one between words is weighed.
        const bool wordBefore = clusters[c].start > 0 && !isGap(clusters[c].start - 1);
        const bool wordAfter = clusters[c].end < text.size() && !isGap(clusters[c].end);
        if (!wordBefore || !wordAfter) continue;
        // x from the space's left end. At the space's own level, the word before it stands to its right in
        // right-to-left text and to its left otherwise. A word at another level (a number in Persian text)
        // is placed as a block of its own, so its ink is taken to keep to its advance.
        const unsigned level = clusters[c].level;
        const bool rightToLeft = (level & 1) != 0;
        auto neighbour = [&](bool towardsRight, std::size_t k) -> const Cluster* {
            const bool before = towardsRight == rightToLeft;
            if (before ? c < k : c + k >= n) return nullptr;
            const std::size_t at = before ? c - k : c + k;
            if (clusters[at].isSpace) return nullptr;
            if (clusters[at].level == level) return &clusters[at];
            // A block at a deeper level in the other direction (a number in Persian text) faces the space
            // with its far end; only that cluster is weighed.
            if (k > 1 || clusters[at].level < level || ((clusters[at].level ^ level) & 1) == 0) return nullptr;
            std::size_t end = at;
            if (before)
                while (end > 0 && clusters[end - 1].level > level && !clusters[end - 1].isSpace) --end;
            else
                while (end + 1 < n && clusters[end + 1].level > level && !clusters[end + 1].isSpace) ++end;
            return clusters[end].level == clusters[at].level ? &clusters[end] : nullptr;
        };
        const double width = clusters[c].width();
        double rightWordInk = std::numeric_limits<double>::infinity();
        double x = width;
        for (std::size_t k = 1; k <= clustersLookedAt; ++k) {
            const Cluster* cluster = neighbour(true, k);
            if (cluster == nullptr) break;
            if (const auto ink = inkOf(measured, *cluster)) rightWordInk = std::min(rightWordInk, x + ink->left);
            x += cluster->width();
        }
        if (std::isinf(rightWordInk)) rightWordInk = width;
        double leftWordInk = -std::numeric_limits<double>::infinity();
        x = 0;
        for (std::size_t k = 1; k <= clustersLookedAt; ++k) {
            const Cluster* cluster = neighbour(false, k);
            if (cluster == nullptr) break;
            x -= cluster->width();
            if (const auto ink = inkOf(measured, *cluster)) leftWordInk = std::max(leftWordInk, x + ink->right);
        }
        if (std::isinf(leftWordInk)) leftWordInk = 0;
        const double lacking = narrowestWordGap * clusters[c].em - (rightWordInk - leftWordInk);
        if (lacking > 0) clusters[c].opening = lacking;
    }
}

}  // namespace guide::text
