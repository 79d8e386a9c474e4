#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "drawing/picture_rasters.hpp"
#include "text/raster_budget.hpp"

namespace guide::drawing {

// The engine's canvas drawn with cairo, pictures taken from the built-in SVGs.
class CairoCanvas final : public engine::Canvas {
public:
    // One canvas draws one frame: what it draws is kept by the pictures' budget until the frame is done.
    CairoCanvas(cairo_t* cr, PictureRasters& pictures) : cr_(cr), pictures_(pictures), stageScale_(deviceScale()) {
        pictures_.beginFrame();
        text::RasterBudget::beginFrame();
    }

    void save() override;
    void restore() override;
    void transform(const engine::Pose& pose) override;
    void beginLayer() override { cairo_push_group(cr_); }
    void endLayer(double alpha) override;
    void fade(double alpha) override { opacity_.back() *= alpha; }
    void drawPicture(std::string_view name, engine::Size size, engine::Shade shade) override;
    void fillRect(const engine::Rect& rect, engine::Colour colour) override;
    void drawRaster(engine::RasterSource& source) override;

    cairo_t* context() const { return cr_; }
    // The reader's zoom on top of the stage's fit: zoomed rasters are kept within the caches' budgets.
    void setZoom(double zoom) { zoom_ = zoom; }
    // How many device pixels one stage unit covers here.
    double deviceScale() const;

private:
    // Paints the current source with the faded opacity.
    void paint();

    cairo_t* cr_;
    std::vector<double> opacity_{1.0};
    PictureRasters& pictures_;
    double stageScale_;  // device pixels per stage unit where nothing is zoomed
    double zoom_ = 1;
};

// Fills the whole target black and sets up the transform that fits the stage into it, centred.
void fitStage(cairo_t* cr, int pixelWidth, int pixelHeight);

}  // namespace guide::drawing
