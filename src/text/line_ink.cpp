#include "text/line_ink.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "text/cairo_handles.hpp"
#include "text/font_library.hpp"

namespace guide::text {
namespace {

using Surface = SurfaceHandle;

// A glyph belongs to the line whose baseline is nearest its origin: marks are offset from their letter by
// far less than half a line distance.
std::size_t lineOf(const LaidOutBlock& block, double y) {
    std::size_t best = 0;
    for (std::size_t l = 1; l < block.lines.size(); ++l)
        if (std::abs(block.lines[l].baseline - y) < std::abs(block.lines[best].baseline - y)) best = l;
    return best;
}

// Each line's ink drawn alone into a mask of the block, with a margin of one line distance above and below.
class LineMasks {
public:
    LineMasks(const LaidOutBlock& block, double scale) : scale_(scale) {
        const std::size_t lineCount = block.lines.size();
        margin_ = block.lines.front().distance + block.lines.front().ascent;
        width_ = static_cast<int>(std::ceil(block.width * scale)) + 2;
        height_ = static_cast<int>(std::ceil((block.lines.back().baseline + 2 * margin_) * scale));
        std::vector<ContextHandle> painters;
        for (std::size_t l = 0; l < lineCount; ++l) {
            masks_.emplace_back(cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_));
            cairo_t* cr = painters.emplace_back(cairo_create(masks_.back().get())).get();
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, 0, margin_);
            cairo_font_options_t* options = cairo_font_options_create();
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
            cairo_set_font_options(cr, options);
            cairo_font_options_destroy(options);
        }
        for (const GlyphRun& run : block.glyphRuns) {
            for (const PositionedGlyph& g : run.glyphs) {
                cairo_t* cr = painters[lineOf(block, g.y)].get();
                cairo_set_font_face(cr, run.face->drawingFace());
                cairo_set_font_size(cr, run.fontSize);
                const cairo_glyph_t glyph{g.glyph, g.x, g.y};
                cairo_show_glyphs(cr, &glyph, 1);
            }
        }
        painters.clear();
        for (const Surface& mask : masks_) cairo_surface_flush(mask.get());
        stride_ = cairo_image_surface_get_stride(masks_.front().get());
    }

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned char at(std::size_t line, int x, int y) const {
        return cairo_image_surface_get_data(masks_[line].get())[y * stride_ + x];
    }
    // Mask rows and block coordinates.
    int row(double y) const { return std::clamp(static_cast<int>(std::floor((y + margin_) * scale_)), 0, height_); }
    Rect pixel(int x, int y) const { return {x / scale_, y / scale_ - margin_, 1 / scale_, 1 / scale_}; }

private:
    double scale_;
    double margin_ = 0;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<Surface> masks_;
};

unsigned char inkLimit(double threshold) { return static_cast<unsigned char>(std::lround(threshold * 255)); }

}  // namespace

std::vector<InkCollision> lineInkCollisions(const LaidOutBlock& block, double scale, double threshold) {
    std::vector<InkCollision> found;
    if (block.lines.size() < 2) return found;
    const LineMasks masks(block, scale);
    const unsigned char limit = inkLimit(threshold);
    for (std::size_t l = 0; l + 1 < block.lines.size(); ++l) {
        InkCollision collision{l, 0, {}};
        for (int y = 0; y < masks.height(); ++y)
            for (int x = 0; x < masks.width(); ++x)
                if (masks.at(l, x, y) >= limit && masks.at(l + 1, x, y) >= limit) {
                    ++collision.pixels;
                    collision.spots.push_back(masks.pixel(x, y));
                }
        if (collision.pixels > 0) found.push_back(std::move(collision));
    }
    return found;
}

std::vector<StrayStroke> strokesUnderTheLineAbove(const LaidOutBlock& block, double scale, double threshold) {
    std::vector<StrayStroke> found;
    if (block.lines.size() < 2) return found;
    const LineMasks masks(block, scale);
    const unsigned char limit = inkLimit(threshold);
    for (std::size_t l = 0; l + 1 < block.lines.size(); ++l) {
        const LineExtent& upper = block.lines[l];
        const int top = masks.row(upper.baseline);
        const int bottom = masks.row(upper.baseline + markDepth * upper.fontSize);
        Rect stroke;  // the run of inked columns being followed, while `following`
        bool following = false;
        for (int x = 0; x <= masks.width(); ++x) {
            int highest = -1;
            for (int y = top; x < masks.width() && y < bottom && highest < 0; ++y)
                if (masks.at(l + 1, x, y) >= limit) highest = y;
            if (highest >= 0) {
                const Rect p = masks.pixel(x, highest);
                if (!following) stroke = Rect{p.x, p.y, 0, 0};
                following = true;
                stroke.width = p.x + p.width - stroke.x;
                stroke.y = std::min(stroke.y, p.y);
                stroke.height = upper.baseline + markDepth * upper.fontSize - stroke.y;
            } else if (following) {
                found.push_back({l, stroke});
                following = false;
            }
        }
    }
    return found;
}

}  // namespace guide::text
