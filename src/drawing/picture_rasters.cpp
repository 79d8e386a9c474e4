#include "picture_rasters.hpp"

namespace guide::drawing {

text::SurfaceHandle shadedFace(cairo_surface_t* face, engine::Shade shade) {
    int w = cairo_image_surface_get_width(face), h = cairo_image_surface_get_height(face);
    text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(face, &sx, &sy);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_surface(cr, face, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    if (shade == engine::Shade::lighter)
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    else
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    cairo_surface_set_device_scale(surface.get(), sx, sy);
    return surface;
}

}  // namespace guide::drawing
