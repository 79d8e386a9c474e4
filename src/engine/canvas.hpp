#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "geometry.hpp"

namespace guide::engine {

struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;
};

// How a button face is shaded for its state: as drawn, lighter under a hovering pointer, darker when pressed.
enum class Shade { none, lighter, darker };

// Premultiplied 32-bit ARGB pixels in the machine's byte order, rows `stride` bytes apart.
struct RasterPixels {
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    // Where the first pixel stands in the source's own units: 0, 0, or up and to the left where what it
    // draws reaches out of its box.
    double left = 0;
    double top = 0;
    // The same for as long as these pixels stay as they are, a new number when they are painted anew: what a
    // host that keeps a copy of them (a texture) goes by.
    std::uint64_t serial = 0;
};

// Pixels made by a painter outside the engine (laid-out text), which the host's canvas asks for at the
// scale it draws. The engine only knows its size.
class RasterSource {
public:
    virtual ~RasterSource() = default;
    virtual Size size() const = 0;
    // The pixels at `scale` device pixels per stage unit, valid while the source lives; none while there
    // is nothing to draw yet (its fonts are still loading).
    virtual std::optional<RasterPixels> pixelsAt(double scale) = 0;
};

// The narrow drawing surface the engine paints on. How pixels are made is the host's affair,
// so the engine and its tests never depend on it.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void transform(const Pose& pose) = 0;
    // Everything drawn between the two calls is composited at once with the given opacity.
    virtual void beginLayer() = 0;
    virtual void endLayer(double alpha) = 0;
    // What is drawn from here to the matching restore() has its opacity multiplied by alpha. For an object
    // that draws in one pass this is the same as a layer, and costs no offscreen surface.
    virtual void fade(double alpha) = 0;
    virtual void drawPicture(std::string_view name, Size size, Shade shade) = 0;
    virtual void fillRect(const Rect& rect, Colour colour) = 0;
    virtual void drawRaster(RasterSource& source) = 0;
};

}  // namespace guide::engine
