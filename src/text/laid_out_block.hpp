#pragma once
// What layout hands to drawing: everything positioned in the block's own pixels, top-left of the box at 0,0.
// Built once per literal and box, never changed, so every instance of a block may share one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/text_block_spec.hpp"

namespace guide::text {

class Face;

struct PositionedGlyph {
    std::uint32_t glyph = 0;  // the face's own glyph number
    double x = 0;  // pen position on the baseline, offsets applied
    double y = 0;
};

// Glyphs of one face, size, colour and opacity, drawn with one call.
struct GlyphRun {
    const Face* face = nullptr;
    double fontSize = 0;
    Colour color;
    double alpha = 1;
    std::vector<PositionedGlyph> glyphs;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct FilledRect {
    Rect rect;
    Colour color;
    double alpha = 1;
};

struct LineExtent {
    std::size_t paragraph = 0;
    std::size_t start = 0;  // UTF-16 units of the paragraph text, hanging spaces included
    std::size_t end = 0;
    double left = 0;  // of the counting content
    double width = 0;
    double baseline = 0;
    double ascent = 0;
    double descent = 0;
    double distance = 0;  // from the baseline before (for the first line: as for any further line)
    double fontSize = 0;  // the largest em drawn on the line, px
    double naturalGap = 0;   // the narrowest word gap of the line as the face sets it, px; 0 without gaps
    double capGap = 0;       // that gap's face width, which its cap is counted in (Cluster::capWidth), px
    double gapStretch = 0;   // justification added to each word gap, px
    double kashidaWidth = 0; // justification taken up by lengthened joins, px
    // In ink, as drawn: the narrowest white between two words of the line and the widest between two
    // letters of one word that do not join (px); none, and 0, where the line has none.
    std::optional<double> narrowestWordGapInk;
    double widestGapInAWord = 0;
};

// A join lengthened by justification.
struct LengthenedJoin {
    std::size_t line = 0;  // into LaidOutBlock::lines
    std::size_t unit = 0;  // UTF-16 unit of the paragraph text where the cluster before the join starts
    double width = 0;      // px
};

// How a paragraph's lines were chosen.
struct ParagraphBreaks {
    std::size_t firstLine = 0;  // into LaidOutBlock::lines
    std::size_t lineCount = 0;
    bool totalFit = false;        // false: greedy filling, where no set of breaks lets every line fit
    bool loneLastWord = false;    // the last of several lines holds one word
    bool widowAvoidable = false;  // another set of breaks without faults would not leave it alone
    bool gapsPastTheirCap = false;  // no set of breaks keeps every justified line within its gap cap
};

// A character the face has no glyph for. Faces draw their missing glyph differently (some leave it blank),
// so it is drawn as a frame of our own (missingGlyphBoxes), never left blank, and listed here.
struct MissingGlyph {
    std::size_t paragraph = 0;
    std::size_t unit = 0;
    char32_t character = 0;
    std::string family;
};

struct LaidOutBlock {
    std::string name;
    double width = 0;   // the box
    double height = 0;
    std::vector<FilledRect> highlights;  // drawn first
    std::vector<GlyphRun> glyphRuns;     // then these
    std::vector<FilledRect> underlines;  // last
    std::vector<FilledRect> missingGlyphBoxes;  // framed, in the glyph pass
    std::vector<LineExtent> lines;
    std::vector<ParagraphBreaks> paragraphs;
    std::vector<MissingGlyph> missingGlyphs;
    std::vector<LengthenedJoin> lengthenedJoins;  // in line order
    bool overflowsWidth = false;   // a line wider than the text area (a word that cannot be broken)
    // Ink of the lowest line reaches below the box: laid out in full, clipped when drawn.
    bool overflowsHeight = false;
    double inkBottom = 0;  // lowest ink of the last line that has any
};

// How far down a block draws: its box, or further where a line that stands in the box hangs its descenders
// below it. Lines whose baseline falls below the box are not drawn.
inline double drawnHeight(const LaidOutBlock& block) {
    double bottom = block.height;
    for (const LineExtent& line : block.lines)
        if (line.baseline <= block.height) bottom = std::max(bottom, line.baseline + line.descent);
    return bottom;
}

// What a block draws, in its own pixels: its box down to drawnHeight, and the bands that reach out of it
// (a band's margin around its words), for the lines that are drawn.
inline Rect drawnArea(const LaidOutBlock& block) {
    const double height = drawnHeight(block);
    double left = 0, top = 0, right = block.width, bottom = height;
    for (const FilledRect& band : block.highlights) {
        if (band.rect.y >= height) continue;
        left = std::min(left, band.rect.x);
        top = std::min(top, band.rect.y);
        right = std::max(right, band.rect.x + band.rect.width);
        bottom = std::max(bottom, band.rect.y + band.rect.height);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace guide::text
