#pragma once
// The layout pipeline of one block: resolve, bidi runs, shape, break, fill lines, reorder, place.
//   LaidOutBlock laid = layoutBlock(readTextBlock("__id3_", literal), 551.2, 101);
#include "text/font_library.hpp"
#include "text/laid_out_block.hpp"
#include "text/shaping.hpp"
#include "text/text_block_spec.hpp"

namespace guide::text {

// Shaped runs shared by every block laid out in the process.
ShapeCache& sharedShapeCache();

// Throws TextBlockError when a span's family has no face. Missing glyphs and overflow are reported in
// the result, never silently dropped.
LaidOutBlock layoutBlock(const TextBlockSpec& spec, double width, double height,
                         const FontLibrary& fonts = FontLibrary::embedded(), ShapeCache& cache = sharedShapeCache());

}  // namespace guide::text
