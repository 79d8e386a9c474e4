#include "text/block_raster.hpp"

#include <cmath>

#include "text/paint_block.hpp"
#include "text/text_block_error.hpp"

namespace guide::text {

namespace {
// Where a band reaches out of the box, one clear device pixel around it, so that a host that samples the
// raster between pixels fades the band's edge as the painted frame does instead of stretching it.
double clearEdge(double reach) { return reach != 0 ? 1 : 0; }
}  // namespace

RasterOrigin rasterOrigin(const LaidOutBlock& block, double scale) {
    // On a whole device pixel, so that the box's own pixels stay where they were.
    const Rect area = drawnArea(block);
    return {(std::floor(area.x * scale) - clearEdge(area.x)) / scale,
            (std::floor(area.y * scale) - clearEdge(area.y)) / scale};
}

namespace {
// The raster's size in device pixels, within what cairo can draw; tested as doubles before any conversion,
// since a side past the limit does not fit an int either.
std::pair<int, int> rasterSize(const LaidOutBlock& block, double scale) {
    const Rect area = drawnArea(block);
    const RasterOrigin origin = rasterOrigin(block, scale);
    const double right = area.x + area.width, bottom = area.y + area.height;
    const double width = std::ceil(right * scale) + clearEdge(right - block.width) - std::round(origin.x * scale);
    const double height = std::ceil(bottom * scale) + clearEdge(bottom - drawnHeight(block)) - std::round(origin.y * scale);
    if (!(width >= 0 && width <= maxRasterSide && height >= 0 && height <= maxRasterSide))
        throw TextBlockError(block.name, "", "",
                             "its raster at scale " + std::to_string(scale) + " would be " + std::to_string(width) + " by " +
                                 std::to_string(height) + " px, past the " + std::to_string(maxRasterSide) + " px a side may have");
    return {static_cast<int>(width), static_cast<int>(height)};
}
std::size_t rasterBytes(const LaidOutBlock& block, double scale) {
    auto [width, height] = rasterSize(block, scale);
    return static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) * static_cast<std::size_t>(height);
}
}  // namespace

SurfaceHandle rasterizeBlock(const LaidOutBlock& block, double scale) {
    auto [width, height] = rasterSize(block, scale);
    SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw TextBlockError(block.name, "", "", std::string("cairo cannot make its raster: ") +
                                                     cairo_status_to_string(cairo_surface_status(surface.get())));
    ContextHandle cr{cairo_create(surface.get())};
    cairo_scale(cr.get(), scale, scale);
    const RasterOrigin origin = rasterOrigin(block, scale);
    cairo_translate(cr.get(), -origin.x, -origin.y);
    paintBlock(cr.get(), block);
    cr.reset();
    cairo_surface_flush(surface.get());
    return surface;
}

BlockRaster::BlockRaster(std::shared_ptr<const LaidOutBlock> block, RasterBudget* budget)
    : block_(std::move(block)), budget_(budget) {}

BlockRaster::~BlockRaster() {
    if (budget_) budget_->forget(*this);
}

void BlockRaster::dropSurfaces() {
    // A canvas still painting from a surface holds its own reference to it.
    surfaces_.clear();
}

std::size_t BlockRaster::surfaceBytes() const {
    std::size_t bytes = 0;
    for (const auto& [scale, surface] : surfaces_)
        bytes += static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                 static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
    return bytes;
}

cairo_surface_t* BlockRaster::surfaceFor(double scale) {
    cairo_surface_t* found = nullptr;
    for (auto& [known, surface] : surfaces_)
        if (known == scale) found = surface.get();
    if (!found) {
        if (budget_) budget_->makeRoom(*this, rasterBytes(*block_, scale));
        found = surfaces_.emplace_back(scale, rasterizeBlock(*block_, scale)).second.get();
    }
    if (budget_) budget_->drawn(*this, surfaceBytes());
    return found;
}

}  // namespace guide::text
