#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace guide::drawing {

// How hard the encoder works. Screenshots are written by the hundred, and the default level spends most of
// their time squeezing bytes; files that are sent over the network once and kept are worth squeezing.
enum class PngEffort { fast, small };

// Writes an image surface as a PNG file, fast unless told otherwise; a surface with no transparency at all
// is written without its alpha channel when small. The file appears whole or not at all: what stood there
// before stays when writing fails. Returns an empty string on success, else what went wrong (the system's
// own words for a failed write); `written`, when given, receives the file's size.
std::string writePngFile(cairo_surface_t* surface, const std::filesystem::path& file, PngEffort effort = PngEffort::fast,
                         std::uintmax_t* written = nullptr);

}  // namespace guide::drawing
