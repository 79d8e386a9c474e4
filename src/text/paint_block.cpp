#include "text/paint_block.hpp"

#include <algorithm>
#include <vector>

#include "text/font_library.hpp"

namespace guide::text {
namespace {

// Neighbouring rectangles of one colour and opacity are filled as one shape: the bands of lines set at
// their line distance meet at fractions of a pixel, and two translucent fills would leave a seam there
// (or a darker line where they overlap); one fill covers their union exactly once.
void fillRects(cairo_t* cr, const std::vector<FilledRect>& rects) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (std::size_t first = 0; first < rects.size();) {
        const FilledRect& look = rects[first];
        std::size_t end = first;
        for (; end < rects.size() && rects[end].color == look.color && rects[end].alpha == look.alpha; ++end)
            cairo_rectangle(cr, rects[end].rect.x, rects[end].rect.y, rects[end].rect.width, rects[end].rect.height);
        cairo_set_source_rgba(cr, look.color.red, look.color.green, look.color.blue, look.alpha);
        cairo_fill(cr);
        first = end;
    }
}

void drawGlyphs(cairo_t* cr, const std::vector<GlyphRun>& runs) {
    // Positions are ours to the fraction of a pixel: no hinting may move them.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);

    std::vector<cairo_glyph_t> glyphs;
    for (const GlyphRun& run : runs) {
        glyphs.clear();
        for (const PositionedGlyph& g : run.glyphs) glyphs.push_back({g.glyph, g.x, g.y});
        cairo_set_font_face(cr, run.face->drawingFace());
        cairo_set_font_size(cr, run.fontSize);
        cairo_set_source_rgba(cr, run.color.red, run.color.green, run.color.blue, run.alpha);
        cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }
}

void frameRects(cairo_t* cr, const std::vector<FilledRect>& rects) {
    for (const FilledRect& r : rects) {
        const double line = std::max(1.0, r.rect.width / 10);
        cairo_set_source_rgba(cr, r.color.red, r.color.green, r.color.blue, r.alpha);
        cairo_set_line_width(cr, line);
        cairo_rectangle(cr, r.rect.x + line / 2, r.rect.y + line / 2, r.rect.width - line, r.rect.height - line);
        cairo_stroke(cr);
    }
}

}  // namespace

void paintBlock(cairo_t* cr, const LaidOutBlock& block) {
    cairo_save(cr);
    const Rect area = drawnArea(block);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    fillRects(cr, block.highlights);
    drawGlyphs(cr, block.glyphRuns);
    frameRects(cr, block.missingGlyphBoxes);
    fillRects(cr, block.underlines);
    cairo_restore(cr);
}

}  // namespace guide::text
