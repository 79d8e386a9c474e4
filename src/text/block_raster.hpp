#pragma once
// A laid-out block painted once per scale and kept: a settled block costs a composite, not a layout.
//   BlockRaster raster(std::make_shared<const LaidOutBlock>(layoutBlock(spec, w, h)));
//   cairo_set_source_surface(cr, raster.surfaceFor(2.0), 0, 0);
#include <cairo.h>

#include <memory>
#include <vector>

#include "text/cairo_handles.hpp"
#include "text/laid_out_block.hpp"
#include "text/raster_budget.hpp"

namespace guide::text {

class BlockRaster {
public:
    // With a budget, the surfaces count against it and may be dropped when other blocks are drawn.
    explicit BlockRaster(std::shared_ptr<const LaidOutBlock> block, RasterBudget* budget = nullptr);
    ~BlockRaster();
    BlockRaster(const BlockRaster&) = delete;
    BlockRaster& operator=(const BlockRaster&) = delete;

    const LaidOutBlock& block() const { return *block_; }

    // A premultiplied ARGB surface of what the block draws (drawnArea) from rasterOrigin, at `scale` device
    // pixels a block pixel, transparent where nothing is drawn; owned by the raster and valid while it lives.
    cairo_surface_t* surfaceFor(double scale);
    // Frees the painted surfaces; the next surfaceFor paints again.
    void dropSurfaces();

private:
    std::size_t surfaceBytes() const;

    std::shared_ptr<const LaidOutBlock> block_;
    RasterBudget* budget_;
    std::vector<std::pair<double, SurfaceHandle>> surfaces_;
};

// The largest side of a raster, in device pixels: cairo draws nothing larger.
inline constexpr int maxRasterSide = 32767;

// Where a raster's first pixel stands in the block's own pixels: at 0, 0, or up and to the left where a band
// reaches out of the box (drawnArea).
struct RasterOrigin {
    double x = 0;
    double y = 0;
};
RasterOrigin rasterOrigin(const LaidOutBlock& block, double scale);

// Paints into a new surface of its own. A raster past maxRasterSide on either side is a TextBlockError.
SurfaceHandle rasterizeBlock(const LaidOutBlock& block, double scale);

}  // namespace guide::text
