#pragma once
#include <cairo.h>

#include <filesystem>
#include <string>

namespace guide::hosts {

// Writes an image surface as a WebP file: lossless, a third smaller than the best PNG of the same pixels, or
// lossy at a high quality where that is much smaller still and shows the same pixels within a faint trace.
// Returns an empty string on success, else what went wrong.
std::string writeWebpTexture(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace guide::hosts
