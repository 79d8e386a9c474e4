#pragma once
// Measure stage: the shaped runs of a paragraph as clusters in logical order, each with its glyphs and its
// width in pixels (the font's advance plus tracking). Lines are filled and ordered cluster by cluster.
#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "text/bidi_runs.hpp"
#include "text/shaping.hpp"
#include "text/styled_paragraph.hpp"

namespace guide::text {

struct ClusterGlyph {
    hb_codepoint_t glyph = 0;
    double advance = 0;  // px
    double xOffset = 0;
    double yOffset = 0;  // px, upwards
};

struct Cluster {
    std::size_t start = 0;  // UTF-16 units
    std::size_t end = 0;
    std::size_t firstGlyph = 0;  // glyphs of the cluster in visual order
    std::size_t glyphCount = 0;
    double advance = 0;   // the font's advances, kerning included
    double tracking = 0;  // added to the right of the cluster: once per character that is not a mark
    double opening = 0;   // added to a space whose neighbours' ink would leave too little white (word_gaps.hpp)
    std::size_t range = 0;  // style range of the cluster's first character
    const Face* face = nullptr;  // the face that shaped it: its style's face or that face's companion
    double em = 0;               // px: the size its glyphs are drawn at
    std::uint8_t level = 0;      // its bidi level: odd for right-to-left
    bool isSpace = false;   // a space or no-break space: where inter-word justification stretches
    bool missingGlyph = false;
    bool tatweelBefore = false;  // a tatweel may be inserted before it (logically) without reshaping
    double width() const { return advance + tracking + opening; }
    // What a word gap stretches by in justification: the space as the face sets it, never its opening.
    double stretchableWidth() const { return advance + tracking; }
    // What a word gap's cap is counted in: the space as the face draws it, not narrowed by a tightening
    // tracking (a narrow face tracked tighter would otherwise reach its cap at a gap a reader finds tight).
    double capWidth() const { return std::max(advance, advance + tracking); }
};

struct MeasuredParagraph {
    std::vector<ClusterGlyph> glyphs;
    std::vector<Cluster> clusters;
    std::vector<std::uint32_t> clusterOfUnit;
    double totalWidth() const {
        double total = 0;
        for (const Cluster& c : clusters) total += c.width();
        return total;
    }
};

MeasuredParagraph measureParagraph(const StyledParagraph& paragraph, const std::vector<TextRun>& runs,
                                   ShapeCache& cache);

}  // namespace guide::text
