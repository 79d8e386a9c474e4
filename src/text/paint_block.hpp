#pragma once
// Draws a laid-out block with cairo in block pixels (box top-left at the current origin), clipped to the box:
// highlights first, then glyphs (and frames for missing ones), then underlines. The box itself gets no fill
// and no frame.
#include <cairo.h>

#include "text/laid_out_block.hpp"

namespace guide::text {

void paintBlock(cairo_t* cr, const LaidOutBlock& block);

}  // namespace guide::text
