#pragma once
#include <cairo.h>

#include "engine/geometry.hpp"
#include "drawing/stage_fit.hpp"
#include "drawing/view_transform.hpp"

namespace guide::drawing {

// Where the zoomed stage stands in a target: the fitted stage, then the view. The offset is kept to whole
// pixels, so that a pan moves every raster by whole pixels and leaves them sharp. At 1× it is the fit itself.
StageFit zoomedFit(const StageFit& fit, const ViewTransform& view);

// Sets cairo's transform to the zoomed stage; the stage's clip, set by fitStage, stays.
void showView(cairo_t* cr, int pixelWidth, int pixelHeight, const ViewTransform& view);

// How finely a picture or text block of `size` stage units is rasterised when the screen wants `wanted`
// pixels per unit under a zoom of `zoom`: as wanted, so that the zoomed page is drawn anew and crisp, but
// never into a raster larger than twice the whole stage at the screen's own scale `stageScale`, since the
// caches' budgets hold a few stages' worth; past that, the raster is drawn larger. Unzoomed, as wanted.
double zoomedRasterScale(engine::Size size, double wanted, double stageScale, double zoom);

}  // namespace guide::drawing
