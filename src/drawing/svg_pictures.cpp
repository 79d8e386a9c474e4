#include "svg_pictures.hpp"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>

#include "embedded_pictures.hpp"
#include "engine/content_error.hpp"

namespace guide::drawing {

namespace {
// librsvg's objects and errors, owned once.
struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorHandle = std::unique_ptr<GError, ErrorRelease>;
}  // namespace

struct SvgPictures::Parsed {
    std::unique_ptr<RsvgHandle, ObjectRelease> handle;
    std::uint64_t lastUse = 0;
};

SvgPictures::SvgPictures(std::size_t rasterBudget) : rasterBudget_(rasterBudget) {}

SvgPictures::~SvgPictures() = default;

void SvgPictures::makeRoom(std::size_t room) {
    while (rasterBytes_ + room > rasterBudget_) {
        auto oldest = rasters_.end();
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
            if (it->second.lastFrame != frame_ && (oldest == rasters_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == rasters_.end()) return;  // all that is left is drawn in this frame
        rasterBytes_ -= oldest->second.bytes;
        // A canvas that still paints from it holds its own reference.
        rasters_.erase(oldest);
    }
}

SvgPictures::Parsed* SvgPictures::parsed(std::string_view name) const {
    auto it = parsed_.find(name);
    if (it != parsed_.end()) {
        it->second->lastUse = ++useClock_;
        return it->second.get();
    }
    const embedded_pictures::File* file = embedded_pictures::find(std::string(name) + ".svg");
    if (!file) return nullptr;
    // A parsed picture holds its whole document; those used least recently are parsed again when needed.
    if (parsed_.size() >= maxParsed) {
        auto oldest = parsed_.begin();
        for (auto i = parsed_.begin(); i != parsed_.end(); ++i)
            if (i->second->lastUse < oldest->second->lastUse) oldest = i;
        parsed_.erase(oldest);
    }
    GError* failure = nullptr;
    auto p = std::make_unique<Parsed>();
    p->handle.reset(rsvg_handle_new_from_data(file->bytes.data(), file->bytes.size(), &failure));
    const ErrorHandle error{failure};
    if (!p->handle)
        throw engine::ContentError("picture " + std::string(name) + " cannot be read: " + (error ? error->message : "unknown error"));
    p->lastUse = ++useClock_;
    return parsed_.emplace(std::string(name), std::move(p)).first->second.get();
}

bool SvgPictures::has(std::string_view name) const { return embedded_pictures::find(std::string(name) + ".svg") != nullptr; }

engine::Size SvgPictures::declaredSize(std::string_view name) const {
    Parsed* p = parsed(name);
    if (!p) return {};
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(p->handle.get(), &w, &h)) return {};
    return {w, h};
}

namespace {
std::size_t bytesOf(cairo_surface_t* surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

// The bytes of a raster of `size` made at `step` 1024ths of a pixel per unit, and its width and height.
std::size_t bytesAt(engine::Size size, int step, int& width, int& height) {
    double s = step / 1024.0;
    width = std::max(1, static_cast<int>(std::ceil(size.width * s)));
    height = std::max(1, static_cast<int>(std::ceil(size.height * s)));
    return static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) * static_cast<std::size_t>(height);
}
}  // namespace

cairo_surface_t* SvgPictures::keep(std::tuple<std::string, int, engine::Shade> key, text::SurfaceHandle surface) {
    std::size_t bytes = bytesOf(surface.get());
    makeRoom(bytes);
    cairo_surface_t* kept = surface.get();
    rasters_.emplace(std::move(key), Raster{std::move(surface), bytes, ++useClock_, frame_});
    rasterBytes_ += bytes;
    return kept;
}

int SvgPictures::stepOf(double scale, bool atStageScale) {
    return atStageScale ? std::max(1, static_cast<int>(std::lround(scale * 1024)))
                        : 256 * std::max(1, static_cast<int>(std::ceil(scale * 4 - 1e-6)));
}

cairo_surface_t* SvgPictures::raster(std::string_view name, engine::Size size, double scale, engine::Shade shade) {
    return rasterInSteps(name, size, stepOf(scale, false), shade);
}

cairo_surface_t* SvgPictures::rasterAtStageScale(std::string_view name, engine::Size size, double scale, engine::Shade shade) {
    return rasterInSteps(name, size, stepOf(scale, true), shade);
}

bool SvgPictures::retain(std::string_view name, double scale, bool atStageScale) {
    auto it = rasters_.find(std::make_tuple(std::string(name), stepOf(scale, atStageScale), engine::Shade::none));
    if (it == rasters_.end()) return false;
    it->second.lastUse = ++useClock_;
    it->second.lastFrame = frame_;
    return true;
}

bool SvgPictures::prepare(std::string_view name, engine::Size size, double scale, bool atStageScale) {
    if (retain(name, scale, atStageScale)) return true;
    int step = stepOf(scale, atStageScale);
    std::size_t drawnLast = 0;
    for (const auto& [key, raster] : rasters_)
        if (raster.lastFrame == frame_) drawnLast += raster.bytes;
    int w = 0, h = 0;
    if (drawnLast + bytesAt(size, step, w, h) > rasterBudget_) return false;
    return rasterInSteps(name, size, step, engine::Shade::none) != nullptr;
}

std::size_t SvgPictures::rasterBytesAt(engine::Size size, double scale, bool atStageScale) {
    int w = 0, h = 0;
    return bytesAt(size, stepOf(scale, atStageScale), w, h);
}

void SvgPictures::setRasterBudget(std::size_t bytes) {
    rasterBudget_ = bytes;
    makeRoom(0);
}

cairo_surface_t* SvgPictures::rasterInSteps(std::string_view name, engine::Size size, int step, engine::Shade shade) {
    auto key = std::make_tuple(std::string(name), step, shade);
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.lastUse = ++useClock_;
        it->second.lastFrame = frame_;
        return it->second.surface.get();
    }
    if (shade != engine::Shade::none) {
        cairo_surface_t* face = rasterInSteps(name, size, step, engine::Shade::none);
        return face ? keep(std::move(key), shadedFace(face, shade)) : nullptr;
    }
    Parsed* p = parsed(name);
    if (!p) {
        // A missing picture is a fault of the build; say so once rather than drawing a silent gap.
        if (reportedMissing_.emplace(name).second)
            std::fprintf(stderr, "guide: no built-in picture named %.*s\n", int(name.size()), name.data());
        return nullptr;
    }
    double s = step / 1024.0;
    int w = 0, h = 0;
    makeRoom(bytesAt(size, step, w, h));
    text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    {
        const text::ContextHandle cr{cairo_create(surface.get())};
        RsvgRectangle viewport{0, 0, size.width * s, size.height * s};
        GError* failure = nullptr;
        const bool drawn = rsvg_handle_render_document(p->handle.get(), cr.get(), &viewport, &failure);
        const ErrorHandle error{failure};
        const cairo_status_t status = cairo_status(cr.get());
        // A raster drawn in part is never kept or shown: the frame goes without the picture, and whoever
        // writes the frame down learns of it.
        if (!drawn || status != CAIRO_STATUS_SUCCESS) {
            failure_ = "picture " + std::string(name) + " does not draw: " +
                       (error ? error->message : cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : CAIRO_STATUS_NO_MEMORY));
            // Said once for each picture: a window would otherwise say it again on every frame.
            if (reportedFailed_.emplace(name).second) std::fprintf(stderr, "guide: %s\n", failure_->c_str());
            return nullptr;
        }
    }
    cairo_surface_flush(surface.get());
    cairo_surface_set_device_scale(surface.get(), s, s);
    return keep(std::move(key), std::move(surface));
}

}  // namespace guide::drawing
