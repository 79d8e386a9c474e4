#include "frame_compositor.hpp"

namespace guide::drawing {

namespace {
// The kept frame is the first of the cache's targets; layers take those after the page turn's.
constexpr std::size_t frameSlot = 0;
constexpr std::size_t firstLayerSlot = 2;

bool meets(const SDL_FRect& r, const SDL_Rect& area) {
    return r.x < float(area.x + area.w) && float(area.x) < r.x + r.w && r.y < float(area.y + area.h) && float(area.y) < r.y + r.h;
}
}  // namespace

void FrameCompositor::clearArea(const SDL_Rect& area, Uint8 alpha) {
    SDL_Renderer* r = textures_.renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, alpha);
    SDL_RenderFillRect(r, &area);
    SDL_SetRenderDrawBlendMode(r, premultipliedOver());
}

void FrameCompositor::replay(const std::vector<DrawItem>& items, const SDL_Rect& area) {
    SDL_Renderer* r = textures_.renderer();
    SDL_SetRenderTarget(r, frame_);
    SDL_RenderSetClipRect(r, &area);
    clearArea(area, 255);
    std::vector<SDL_Texture*> targets{frame_};
    for (const DrawItem& item : items) {
        switch (item.kind) {
            case DrawItem::Kind::quad:
                if (!meets(item.bounds, area)) break;
                {
                    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
                    if (item.texture) SDL_SetTextureScaleMode(item.texture, item.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                    // An opaque texture that is faded blends after all.
                    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
                    bool blendAnyway = item.texture && item.corners[0].color.a < 255 &&
                                       SDL_GetTextureBlendMode(item.texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
                    if (blendAnyway) SDL_SetTextureBlendMode(item.texture, premultipliedOver());
                    SDL_RenderGeometry(r, item.texture, item.corners, 4, order, 6);
                    if (blendAnyway) SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_NONE);
                }
                break;
            case DrawItem::Kind::beginLayer: {
                SDL_Texture* layer = textures_.target(firstLayerSlot + targets.size() - 1, width_, height_);
                targets.push_back(layer ? layer : targets.back());
                SDL_SetRenderTarget(r, targets.back());
                SDL_RenderSetClipRect(r, &area);
                if (layer) clearArea(area, 0);
                break;
            }
            case DrawItem::Kind::endLayer: {
                if (targets.size() < 2) break;
                SDL_Texture* layer = targets.back();
                targets.pop_back();
                if (layer == targets.back()) break;
                SDL_SetRenderTarget(r, targets.back());
                SDL_RenderSetClipRect(r, &area);
                Uint8 a = Uint8(item.alpha * 255 + 0.5f);
                SDL_SetTextureColorMod(layer, a, a, a);
                SDL_SetTextureAlphaMod(layer, a);
                SDL_RenderCopy(r, layer, &area, &area);
                break;
            }
        }
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
}

void FrameCompositor::compose(const std::vector<DrawItem>& items, int pixelWidth, int pixelHeight, const SDL_Rect& stage) {
    SDL_Renderer* r = textures_.renderer();
    if (pixelWidth != width_ || pixelHeight != height_) valid_ = false;
    // A texture given back since the last frame may have been replaced by another at the same address.
    if (textures_.generation() != generation_) valid_ = false;
    width_ = pixelWidth;
    height_ = pixelHeight;
    frame_ = textures_.target(frameSlot, width_, height_);
    if (!frame_) return;
    SDL_Rect whole{0, 0, width_, height_};
    if (!valid_) {
        SDL_SetRenderTarget(r, frame_);
        SDL_RenderSetClipRect(r, nullptr);
        clearArea(whole, 255);
        SDL_SetRenderTarget(r, nullptr);
    }
    std::vector<SDL_Rect> areas = valid_ ? changedAreas(shown_, items) : std::vector<SDL_Rect>{stage};
    for (SDL_Rect area : areas) {
        if (!SDL_IntersectRect(&area, &stage, &area)) continue;
        replay(items, area);
    }
    shown_ = items;
    generation_ = textures_.generation();
    valid_ = true;
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    SDL_RenderCopy(r, frame_, nullptr, nullptr);
    SDL_SetTextureBlendMode(frame_, premultipliedOver());
}

}  // namespace guide::drawing
