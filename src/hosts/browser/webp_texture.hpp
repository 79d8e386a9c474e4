#pragma once
#include <cairo.h>

#include <filesystem>
#include <string>

namespace guide::hosts {

// Writes an image surface as a lossless WebP file, a third smaller than the best PNG of the same pixels.
// Returns an empty string on success, else what went wrong.
std::string writeWebpTexture(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace guide::hosts
