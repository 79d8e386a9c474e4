#include "texture_cache.hpp"

#include <algorithm>
#include <cmath>

#include "text/cairo_handles.hpp"

namespace guide::drawing {

SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

namespace {
// The cache's own link on each raster it uploaded: tells the cache when the raster goes.
struct Link {
    std::weak_ptr<void> state;
    std::map<cairo_surface_t*, SDL_Texture*>* textures;
    std::uint64_t* generation;
    cairo_surface_t* raster;
};
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), state_(std::make_shared<State>()) {
    if (!SDL_RenderTargetSupported(renderer_)) return;
    SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return;
    usable_ = SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0 && SDL_SetRenderDrawBlendMode(renderer_, premultipliedOver()) == 0;
    SDL_DestroyTexture(probe);
}

TextureCache::~TextureCache() {
    // Taking the links off the rasters runs their forget(), which must find nothing left to do.
    auto textures = std::move(state_->textures);
    state_->textures.clear();
    for (auto& [raster, texture] : textures) {
        cairo_surface_set_user_data(raster, &state_->key, nullptr, nullptr);
        SDL_DestroyTexture(texture);
    }
    for (auto& [serial, t] : text_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : rectangles_) SDL_DestroyTexture(t);
    for (SDL_Texture* t : targets_)
        if (t) SDL_DestroyTexture(t);
}

void TextureCache::forget(void* data) {
    std::unique_ptr<Link> link(static_cast<Link*>(data));
    if (link->state.expired()) return;
    auto it = link->textures->find(link->raster);
    if (it == link->textures->end()) return;
    SDL_DestroyTexture(it->second);
    link->textures->erase(it);
    ++*link->generation;
}

SDL_Texture* TextureCache::upload(const unsigned char* data, int width, int height, int stride) {
    // cairo's ARGB32 is a native-endian 32-bit word, which is what SDL calls ARGB8888.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, data, stride);
    // A raster without a transparent pixel (a page's backdrop) replaces what is below it: nothing to blend.
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
    }
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : premultipliedOver());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* TextureCache::textureFor(cairo_surface_t* raster) {
    if (auto it = state_->textures.find(raster); it != state_->textures.end()) return it->second;
    cairo_surface_flush(raster);
    SDL_Texture* texture = upload(cairo_image_surface_get_data(raster), cairo_image_surface_get_width(raster),
                                  cairo_image_surface_get_height(raster), cairo_image_surface_get_stride(raster));
    if (!texture) return nullptr;
    state_->textures.emplace(raster, texture);
    auto* link = new Link{state_, &state_->textures, &state_->generation, raster};
    cairo_surface_set_user_data(raster, &state_->key, link, &TextureCache::forget);
    return texture;
}

SDL_Texture* TextureCache::textureFor(const engine::RasterPixels& pixels) {
    if (auto it = text_.find(pixels.serial); it != text_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    SDL_Texture* texture = upload(pixels.data, pixels.width, pixels.height, pixels.stride);
    if (!texture) return nullptr;
    std::size_t bytes = std::size_t(pixels.width) * std::size_t(pixels.height) * 4;
    text_.emplace(pixels.serial, TextTexture{texture, bytes, frame_});
    textBytes_ += bytes;
    return texture;
}

SDL_Texture* TextureCache::rectangle(float width, float height, SDL_FPoint offset, SDL_Color colour) {
    // Kept in steps of a sixty-fourth of a pixel, which is finer than cairo's coverage shows.
    auto step = [](float v) { return int(std::lround(v * 64)); };
    std::uint32_t rgba = std::uint32_t(colour.r) << 24 | std::uint32_t(colour.g) << 16 | std::uint32_t(colour.b) << 8 | colour.a;
    auto key = std::make_tuple(step(width), step(height), step(offset.x), step(offset.y), rgba);
    if (auto it = rectangles_.find(key); it != rectangles_.end()) return it->second;
    int w = int(std::ceil(offset.x + width)), h = int(std::ceil(offset.y + height));
    text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1))};
    {
        text::ContextHandle cr{cairo_create(surface.get())};
        cairo_set_source_rgba(cr.get(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
        cairo_rectangle(cr.get(), offset.x, offset.y, width, height);
        cairo_fill(cr.get());
    }
    cairo_surface_flush(surface.get());
    SDL_Texture* texture = upload(cairo_image_surface_get_data(surface.get()), cairo_image_surface_get_width(surface.get()),
                                  cairo_image_surface_get_height(surface.get()), cairo_image_surface_get_stride(surface.get()));
    if (texture) rectangles_.emplace(key, texture);
    return texture;
}

void TextureCache::endFrame() {
    // Rectangles go all at once when there are many, between frames: one the frame drew may still be queued.
    constexpr std::size_t mostRectangles = 256;
    if (rectangles_.size() > mostRectangles) {
        for (auto& [k, t] : rectangles_) SDL_DestroyTexture(t);
        rectangles_.clear();
        ++state_->generation;
    }
    while (textBytes_ > textBudgetBytes) {
        auto oldest = text_.end();
        for (auto it = text_.begin(); it != text_.end(); ++it)
            if (it->second.lastFrame != frame_ && (oldest == text_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        if (oldest == text_.end()) break;  // everything left is on screen
        SDL_DestroyTexture(oldest->second.texture);
        ++state_->generation;
        textBytes_ -= oldest->second.bytes;
        text_.erase(oldest);
    }
    ++frame_;
}

SDL_Texture* TextureCache::target(std::size_t slot, int width, int height) {
    if (targets_.size() <= slot) targets_.resize(slot + 1, nullptr);
    SDL_Texture*& t = targets_[slot];
    int w = 0, h = 0;
    if (t && (SDL_QueryTexture(t, nullptr, nullptr, &w, &h), w != width || h != height)) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (t) {
            SDL_SetTextureBlendMode(t, premultipliedOver());
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
    }
    return t;
}

}  // namespace guide::drawing
