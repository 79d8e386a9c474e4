#pragma once
#include <SDL.h>

#include <vector>

#include "drawing/draw_list.hpp"
#include "drawing/texture_cache.hpp"

namespace guide::drawing {

// Keeps the last frame in a texture and brings it up to date by compositing again only where this frame's
// list differs from the last one (a clip that moved, faded, came or went), then shows it.
class FrameCompositor {
public:
    explicit FrameCompositor(TextureCache& textures) : textures_(textures) {}

    // Composites the list into the kept frame, inside the stage's rectangle, and copies the frame to the
    // renderer's own target. Outside the stage the frame is black.
    void compose(const std::vector<DrawItem>& items, int pixelWidth, int pixelHeight, const SDL_Rect& stage);
    // The kept frame, as last shown; null before the first.
    SDL_Texture* frame() const { return valid_ ? frame_ : nullptr; }

private:
    void replay(const std::vector<DrawItem>& items, const SDL_Rect& area);
    void clearArea(const SDL_Rect& area, Uint8 alpha);

    TextureCache& textures_;
    SDL_Texture* frame_ = nullptr;
    std::vector<DrawItem> shown_;
    int width_ = 0, height_ = 0;
    std::uint64_t generation_ = 0;
    bool valid_ = false;
};

}  // namespace guide::drawing
