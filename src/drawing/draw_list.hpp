#pragma once
#include <SDL.h>

#include <vector>

namespace guide::drawing {

// One step of a frame as the renderer composites it, in device pixels: a textured (or filled) quad, or the
// start or end of a layer that is composited at once with its opacity.
struct DrawItem {
    enum class Kind { quad, beginLayer, endLayer };
    Kind kind = Kind::quad;
    SDL_Texture* texture = nullptr;  // null for a filled quad, or when the list is only compared
    const void* source = nullptr;    // the raster shown: the same source at the same place is the same picture
    SDL_Vertex corners[4]{};
    float alpha = 1;    // of a layer, at its end
    float context = 1;  // the product of the opacities of the layers around the item
    bool exact = false;  // texel for pixel, upright, on whole pixels: sampling the nearest texel is the same and cheaper
    SDL_FRect bounds{};  // what the item covers; for a layer's two ends, what its contents cover
};

// Whether two items put the same pixels in the same place.
bool sameLook(const DrawItem& a, const DrawItem& b);

// Fills in each item's context and each layer's bounds, once the list is complete.
void finishDrawList(std::vector<DrawItem>& items);

// The device rectangles where two frames' lists differ: items in only one of them, by their bounds,
// merged into a few rectangles.
std::vector<SDL_Rect> changedAreas(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

}  // namespace guide::drawing
