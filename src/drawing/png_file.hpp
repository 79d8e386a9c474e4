#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace guide::drawing {

// How hard the encoder works. Screenshots are written by the hundred, and the default level spends most of
// their time squeezing bytes; files that are sent over the network once and kept are worth squeezing.
enum class PngEffort { fast, small };

// What came of writing a PNG file: its size, or what went wrong (the system's own words for a failed write).
struct PngFileWritten {
    std::uintmax_t bytes = 0;
    std::optional<std::string> failure;
    bool written() const { return !failure; }
};

// Writes an image surface as a PNG file, fast unless told otherwise; a surface with no transparency at all
// is written without its alpha channel when small. The file appears whole or not at all: what stood there
// before stays when writing fails.
PngFileWritten writePngFile(cairo_surface_t* surface, const std::filesystem::path& file, PngEffort effort = PngEffort::fast);

}  // namespace guide::drawing
