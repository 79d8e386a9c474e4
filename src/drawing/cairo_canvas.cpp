#include "cairo_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "app/start.hpp"
#include "drawing/stage_fit.hpp"
#include "drawing/zoomed_drawing.hpp"
#include "text/cairo_handles.hpp"

namespace guide::drawing {

void CairoCanvas::save() {
    cairo_save(cr_);
    opacity_.push_back(opacity_.back());
}

void CairoCanvas::restore() {
    cairo_restore(cr_);
    if (opacity_.size() > 1) opacity_.pop_back();
}

void CairoCanvas::paint() {
    if (opacity_.back() >= 1)
        cairo_paint(cr_);
    else
        cairo_paint_with_alpha(cr_, opacity_.back());
}

void CairoCanvas::transform(const engine::Pose& pose) {
    cairo_translate(cr_, pose.at.x, pose.at.y);
    if (pose.rotation != 0) cairo_rotate(cr_, pose.rotation);
    if (pose.scale != 1) cairo_scale(cr_, pose.scale, pose.scale);
}

void CairoCanvas::endLayer(double alpha) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
}

double CairoCanvas::deviceScale() const {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr_, &dx, &dy);
    return std::hypot(dx, dy);
}

void CairoCanvas::drawPicture(std::string_view name, engine::Size size, engine::Shade shade) {
    double scale = zoomedRasterScale(size, deviceScale(), stageScale_, zoom_);
    cairo_surface_t* raster = std::fabs(scale - stageScale_) < 1e-9 ? pictures_.rasterAtStageScale(name, size, scale, shade)
                                                                      : pictures_.raster(name, size, scale, shade);
    if (!raster) return;
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_clip(cr_);
    cairo_set_source_surface(cr_, raster, 0, 0);
    paint();
    cairo_restore(cr_);
}

void CairoCanvas::fillRect(const engine::Rect& rect, engine::Colour colour) {
    cairo_set_source_rgba(cr_, colour.red, colour.green, colour.blue, colour.alpha * opacity_.back());
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr_);
}

void CairoCanvas::drawRaster(engine::RasterSource& source) {
    double scale = zoomedRasterScale(source.size(), deviceScale(), stageScale_, zoom_);
    std::optional<engine::RasterPixels> pixels = source.pixelsAt(scale);
    if (!pixels) return;  // its fonts are still loading
    // Drawn straight from the source's pixels: cairo only reads them here.
    text::SurfaceHandle surface{cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels->data),
                                                                    CAIRO_FORMAT_ARGB32, pixels->width, pixels->height,
                                                                    pixels->stride)};
    // The raster is as large as what the block draws; descenders may hang below its box.
    cairo_save(cr_);
    cairo_scale(cr_, 1 / scale, 1 / scale);
    cairo_set_source_surface(cr_, surface.get(), pixels->left * scale, pixels->top * scale);
    paint();
    cairo_restore(cr_);
}

void fitStage(cairo_t* cr, int pixelWidth, int pixelHeight) {
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    StageFit fit = StageFit::of(pixelWidth, pixelHeight);
    cairo_translate(cr, fit.x, fit.y);
    cairo_scale(cr, fit.scale, fit.scale);
    cairo_rectangle(cr, 0, 0, app::stageSize.width, app::stageSize.height);
    cairo_clip(cr);
}

}  // namespace guide::drawing
