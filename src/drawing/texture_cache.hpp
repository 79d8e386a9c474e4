#pragma once
#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/canvas.hpp"

namespace guide::drawing {

// The renderer's textures for rasters that are already painted (pictures, text blocks): each raster is
// uploaded once and composited from then on. A picture's texture goes when its raster is dropped; text
// textures not drawn lately go, oldest first, once they hold more than their budget.
class TextureCache {
public:
    static constexpr std::size_t textBudgetBytes = 16u << 20;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Whether this renderer can composite premultiplied textures and draw into textures; without both the
    // host draws each frame in software instead.
    bool usable() const { return usable_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* textureFor(cairo_surface_t* raster);
    SDL_Texture* textureFor(const engine::RasterPixels& pixels);
    // A filled rectangle of `width` by `height` device pixels standing `offset` pixels into its texture (less
    // than one pixel each way), its edges covered in part as cairo covers them; premultiplied, unfaded.
    SDL_Texture* rectangle(float width, float height, SDL_FPoint offset, SDL_Color colour);
    // A frame is done: text textures it did not draw may go to keep within the budget.
    void endFrame();
    // A texture to draw into, of the given size, one per use (the frame, each depth of layers, a page turn).
    SDL_Texture* target(std::size_t slot, int width, int height);
    // Counts the textures given back: a texture made since may stand at the address of one that went.
    std::uint64_t generation() const { return state_->generation; }

private:
    struct State {
        std::map<cairo_surface_t*, SDL_Texture*> textures;
        cairo_user_data_key_t key{};
        std::uint64_t generation = 0;
    };
    struct TextTexture {
        SDL_Texture* texture;
        std::size_t bytes;
        std::uint64_t lastFrame;
    };
    static void forget(void* link);
    SDL_Texture* upload(const unsigned char* data, int width, int height, int stride);

    SDL_Renderer* renderer_;
    std::shared_ptr<State> state_;
    std::map<std::uint64_t, TextTexture> text_;
    std::map<std::tuple<int, int, int, int, std::uint32_t>, SDL_Texture*> rectangles_;
    std::size_t textBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::vector<SDL_Texture*> targets_;
    bool usable_ = false;
};

// Source pixels premultiplied by their alpha, as cairo paints them, composited over what is there.
SDL_BlendMode premultipliedOver();

}  // namespace guide::drawing
