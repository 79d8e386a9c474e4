#pragma once
#include <cairo.h>

#include <string_view>

#include "engine/canvas.hpp"
#include "engine/geometry.hpp"
#include "text/cairo_handles.hpp"

namespace guide::drawing {

// Where a cairo canvas gets a built-in picture's pixels: drawn from its SVG here, or from textures made
// from the same SVG when the guide was built.
class PictureRasters {
public:
    virtual ~PictureRasters() = default;
    // A raster of the picture at `size` times about `scale`, shaded as a button face in that state would be,
    // its device scale set to the scale it was made at; null when the guide has no such picture. The raster
    // stays owned by the source.
    virtual cairo_surface_t* raster(std::string_view name, engine::Size size, double scale,
                                    engine::Shade shade = engine::Shade::none) = 0;
    // The same for a picture that stands at the stage's own scale, unzoomed: a source that can make a raster at
    // exactly that scale does, so that the picture is placed pixel for pixel in a window of any size.
    virtual cairo_surface_t* rasterAtStageScale(std::string_view name, engine::Size size, double scale,
                                                engine::Shade shade = engine::Shade::none) {
        return raster(name, size, scale, shade);
    }
    // A new frame begins: rasters drawn in earlier frames may be dropped to make room, those of this one never.
    virtual void beginFrame() = 0;
};

// A button face in a shade: tinted only where it is drawn, not in its transparent corners.
text::SurfaceHandle shadedFace(cairo_surface_t* face, engine::Shade shade);

}  // namespace guide::drawing
