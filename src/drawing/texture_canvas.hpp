#pragma once
#include <SDL.h>

#include <vector>

#include "engine/canvas.hpp"
#include "drawing/draw_list.hpp"
#include "drawing/svg_pictures.hpp"
#include "drawing/texture_cache.hpp"
#include "drawing/view_transform.hpp"

namespace guide::drawing {

// The engine's canvas for the renderer: every picture and text block is a raster painted once per scale (the
// same rasters the headless host paints with), uploaded once as a texture; drawing a frame only lists where
// each texture goes, and the frame compositor places them.
class TextureCanvas final : public engine::Canvas {
public:
    // A canvas lists one frame of the stage for a target of the given pixel size, the stage fitted and centred
    // in it, moved sideways by `shift` stage units (a page sliding in), and shown through the reader's zoom.
    // Without textures it lists only where each raster goes, so that two frames can be compared.
    TextureCanvas(TextureCache* textures, SvgPictures& pictures, int pixelWidth, int pixelHeight, double shift = 0,
                  const ViewTransform* view = nullptr);

    void save() override;
    void restore() override;
    void transform(const engine::Pose& pose) override;
    void beginLayer() override;
    void endLayer(double alpha) override;
    void fade(double alpha) override { states_.back().opacity *= alpha; }
    void drawPicture(std::string_view name, engine::Size size, engine::Shade shade) override;
    void fillRect(const engine::Rect& rect, engine::Colour colour) override;
    void drawRaster(engine::RasterSource& source) override;

    // Places a whole texture (the page that is sliding away) over a stage rectangle, opaque.
    void drawTexture(SDL_Texture* texture, const engine::Rect& at);
    // The frame's list, complete.
    std::vector<DrawItem> take();

private:
    // x' = a x + c y + e, y' = b x + d y + f: where a stage unit lands in device pixels.
    struct Affine {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        SDL_FPoint apply(double x, double y) const { return {float(a * x + c * y + e), float(b * x + d * y + f)}; }
    };
    struct State {
        Affine matrix;
        double opacity = 1;
    };
    double deviceScale() const;
    // Lists the texture's pixels (u, v from 0 to 1) over the local rectangle.
    // `texels` is how many of the texture's pixels the rectangle shows across and down.
    void quad(SDL_Texture* texture, const void* source, const engine::Rect& local, float u, float v, SDL_Color colour,
              SDL_FPoint texels = {});

    TextureCache* textures_;
    SvgPictures& pictures_;
    std::vector<State> states_;
    double stageScale_ = 1;  // device pixels per stage unit where nothing is zoomed
    double zoom_ = 1;
    std::vector<DrawItem> items_;
};

}  // namespace guide::drawing
