#include "text/block_raster.hpp"

#include <cmath>

#include "text/paint_block.hpp"

namespace guide::text {

cairo_surface_t* rasterizeBlock(const LaidOutBlock& block, double scale) {
    const int width = static_cast<int>(std::ceil(block.width * scale));
    const int height = static_cast<int>(std::ceil(drawnHeight(block) * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    paintBlock(cr, block);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

BlockRaster::BlockRaster(std::shared_ptr<const LaidOutBlock> block) : block_(std::move(block)) {}

BlockRaster::~BlockRaster() {
    for (auto& [scale, surface] : surfaces_) cairo_surface_destroy(surface);
}

cairo_surface_t* BlockRaster::surfaceFor(double scale) {
    for (auto& [known, surface] : surfaces_)
        if (known == scale) return surface;
    cairo_surface_t* surface = rasterizeBlock(*block_, scale);
    surfaces_.emplace_back(scale, surface);
    return surface;
}

}  // namespace guide::text
