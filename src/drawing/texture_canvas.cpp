#include "texture_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "drawing/stage_fit.hpp"
#include "drawing/zoomed_drawing.hpp"
#include "text/raster_budget.hpp"

namespace guide::drawing {

namespace {
Uint8 byte(double unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }
}  // namespace

TextureCanvas::TextureCanvas(TextureCache* textures, SvgPictures& pictures, int pixelWidth, int pixelHeight, double shift,
                             const ViewTransform* view)
    : textures_(textures), pictures_(pictures) {
    // What this frame draws is kept by the rasters' budgets until the frame is done.
    if (textures_) {
        pictures_.beginFrame();
        text::RasterBudget::beginFrame();
    }
    StageFit fit = StageFit::of(pixelWidth, pixelHeight);
    stageScale_ = fit.scale;
    if (view) {
        zoom_ = view->scale();
        fit = zoomedFit(fit, *view);
    }
    // A sliding page moves by whole pixels, so that what stands still on it stays sharp.
    states_.push_back(State{Affine{fit.scale, 0, 0, fit.scale, fit.x + std::round(shift * stageScale_), fit.y}, 1});
}

void TextureCanvas::save() { states_.push_back(states_.back()); }

void TextureCanvas::restore() {
    if (states_.size() > 1) states_.pop_back();
}

void TextureCanvas::transform(const engine::Pose& pose) {
    Affine& m = states_.back().matrix;
    // Translate, then rotate, then scale: the same order as the cairo canvas.
    m.e += m.a * pose.at.x + m.c * pose.at.y;
    m.f += m.b * pose.at.x + m.d * pose.at.y;
    double cs = std::cos(pose.rotation) * pose.scale, sn = std::sin(pose.rotation) * pose.scale;
    Affine r = m;
    r.a = m.a * cs + m.c * sn;
    r.b = m.b * cs + m.d * sn;
    r.c = -m.a * sn + m.c * cs;
    r.d = -m.b * sn + m.d * cs;
    m = r;
}

double TextureCanvas::deviceScale() const {
    const Affine& m = states_.back().matrix;
    return std::hypot(m.a, m.b);
}

void TextureCanvas::beginLayer() {
    save();
    states_.back().opacity = 1;
    items_.push_back(DrawItem{.kind = DrawItem::Kind::beginLayer});
}

void TextureCanvas::endLayer(double alpha) {
    restore();
    items_.push_back(DrawItem{.kind = DrawItem::Kind::endLayer, .alpha = float(alpha * states_.back().opacity)});
}

void TextureCanvas::quad(SDL_Texture* texture, const void* source, const engine::Rect& r, float u, float v, SDL_Color colour,
                         SDL_FPoint texels) {
    const Affine& m = states_.back().matrix;
    DrawItem item{.texture = texture, .source = source};
    item.corners[0] = {m.apply(r.x, r.y), colour, {0, 0}};
    item.corners[1] = {m.apply(r.x + r.width, r.y), colour, {u, 0}};
    item.corners[2] = {m.apply(r.x + r.width, r.y + r.height), colour, {u, v}};
    item.corners[3] = {m.apply(r.x, r.y + r.height), colour, {0, v}};
    float left = item.corners[0].position.x, right = left, top = item.corners[0].position.y, bottom = top;
    for (const SDL_Vertex& c : item.corners) {
        left = std::min(left, c.position.x);
        right = std::max(right, c.position.x);
        top = std::min(top, c.position.y);
        bottom = std::max(bottom, c.position.y);
    }
    item.bounds = {left, top, right - left, bottom - top};
    const SDL_FPoint& origin = item.corners[0].position;
    item.exact = texture && m.b == 0 && m.c == 0 && origin.x == std::floor(origin.x) && origin.y == std::floor(origin.y) &&
                 std::fabs(item.bounds.w - texels.x) < 1e-3f && std::fabs(item.bounds.h - texels.y) < 1e-3f;
    items_.push_back(item);
}

void TextureCanvas::drawPicture(std::string_view name, engine::Size size, engine::Shade shade) {
    double scale = zoomedRasterScale(size, deviceScale(), stageScale_, zoom_);
    cairo_surface_t* raster = std::fabs(scale - stageScale_) < 1e-9 ? pictures_.rasterAtStageScale(name, size, scale, shade)
                                                                      : pictures_.raster(name, size, scale, shade);
    if (!raster) return;
    SDL_Texture* texture = textures_ ? textures_->textureFor(raster) : nullptr;
    if (textures_ && !texture) return;
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(raster, &sx, &sy);
    // The raster's last row and column may stand past the picture's box; only the box is shown.
    float u = float(size.width * sx / cairo_image_surface_get_width(raster));
    float v = float(size.height * sy / cairo_image_surface_get_height(raster));
    Uint8 a = byte(states_.back().opacity);
    quad(texture, raster, {0, 0, size.width, size.height}, u, v, {a, a, a, a},
         {float(size.width * sx), float(size.height * sy)});
}

void TextureCanvas::drawRaster(engine::RasterSource& source) {
    double scale = zoomedRasterScale(source.size(), deviceScale(), stageScale_, zoom_);
    std::optional<engine::RasterPixels> pixels = source.pixelsAt(scale);
    if (!pixels) return;  // its fonts are still loading
    SDL_Texture* texture = textures_ ? textures_->textureFor(*pixels) : nullptr;
    if (textures_ && !texture) return;
    // The raster is as large as what the block draws; descenders may hang below its box.
    Uint8 a = byte(states_.back().opacity);
    quad(texture, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(pixels->serial)),
         {pixels->left, pixels->top, pixels->width / scale, pixels->height / scale}, 1, 1, {a, a, a, a},
         {float(pixels->width), float(pixels->height)});
}

void TextureCanvas::fillRect(const engine::Rect& rect, engine::Colour colour) {
    const Affine& m = states_.back().matrix;
    double opacity = states_.back().opacity;
    if (textures_ && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        // Upright, it is painted as cairo paints it, edges covered in part, and placed on whole pixels.
        SDL_FPoint at = m.apply(rect.x, rect.y);
        SDL_FPoint whole{std::floor(at.x), std::floor(at.y)};
        float w = float(rect.width * m.a), h = float(rect.height * m.d);
        SDL_Texture* texture = textures_->rectangle(w, h, {at.x - whole.x, at.y - whole.y},
                                                   {byte(colour.red), byte(colour.green), byte(colour.blue), byte(colour.alpha)});
        if (texture) {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            save();
            states_.back().matrix = Affine{1, 0, 0, 1, 0, 0};
            Uint8 a = byte(opacity);
            quad(texture, texture, {whole.x, whole.y, double(tw), double(th)}, 1, 1, {a, a, a, a}, {float(tw), float(th)});
            restore();
            return;
        }
    }
    double a = colour.alpha * opacity;
    // Antialiased by cairo in a listing only: one pixel round the quad is compared along with it.
    quad(nullptr, nullptr, rect, 0, 0, {byte(colour.red * a), byte(colour.green * a), byte(colour.blue * a), byte(a)});
}

void TextureCanvas::drawTexture(SDL_Texture* texture, const engine::Rect& at) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    quad(texture, texture, at, 1, 1, {255, 255, 255, 255}, {float(w), float(h)});
}

std::vector<DrawItem> TextureCanvas::take() {
    finishDrawList(items_);
    return std::move(items_);
}

}  // namespace guide::drawing
