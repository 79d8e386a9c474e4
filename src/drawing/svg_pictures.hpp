#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/canvas.hpp"
#include "engine/geometry.hpp"
#include "drawing/picture_rasters.hpp"
#include "text/cairo_handles.hpp"

namespace guide::drawing {

// The built-in SVG pictures, parsed on first use and rasterised once per scale at which they are drawn. The
// rasters are held within a budget of bytes: past it, those drawn least recently are dropped first, so a tour
// of every page costs what a few pages cost.
class SvgPictures final : public PictureRasters {
public:
    // A page's backdrop and its smaller pictures at twice the stage's size; several pages at its own size.
    static constexpr std::size_t defaultRasterBudget = 16u << 20;

    explicit SvgPictures(std::size_t rasterBudget = defaultRasterBudget);
    ~SvgPictures() override;

    // A raster of the picture at its natural size times `scale`, shaded as a button face in that state would be,
    // or null when the guide has no such picture. Its device scale says how many pixels one unit covers.
    cairo_surface_t* raster(std::string_view name, engine::Size size, double scale,
                            engine::Shade shade = engine::Shade::none) override;
    cairo_surface_t* rasterAtStageScale(std::string_view name, engine::Size size, double scale,
                                        engine::Shade shade = engine::Shade::none) override;
    // A raster as `raster` (or, with `atStageScale`, `rasterAtStageScale`) would answer it, made ahead of its
    // first drawing if it fits within the budget beside everything the last frame drew; until the next frame
    // it stands with those. True when the raster is held.
    bool prepare(std::string_view name, engine::Size size, double scale, bool atStageScale);
    // Whether that raster is held already; if so it is retained with what the last frame drew, as if drawn then.
    bool retain(std::string_view name, double scale, bool atStageScale);
    // A budget of another size, for a screen whose pages cost more; past it, rasters are dropped at once.
    void setRasterBudget(std::size_t bytes);
    // The bytes a raster of `size` at `scale` holds.
    static std::size_t rasterBytesAt(engine::Size size, double scale, bool atStageScale);
    bool has(std::string_view name) const;
    // The width and height that the SVG itself declares.
    engine::Size declaredSize(std::string_view name) const;
    // A new frame begins: rasters drawn in earlier frames may be dropped to make room, those of this one never,
    // so that a frame that needs more than the budget still draws each picture once, not over and over.
    void beginFrame() override { ++frame_; }
    // The bytes the kept rasters hold now.
    std::size_t rasterBytes() const { return rasterBytes_; }
    // What kept the last picture that failed to draw from drawing, once: a frame drawn since then lacks it.
    std::optional<std::string> takeFailure() { return std::exchange(failure_, std::nullopt); }

private:
    struct Parsed;
    Parsed* parsed(std::string_view name) const;
    static constexpr std::size_t maxParsed = 8;
    mutable std::map<std::string, std::unique_ptr<Parsed>, std::less<>> parsed_;
    std::optional<std::string> failure_;
    struct Raster {
        text::SurfaceHandle surface;
        std::size_t bytes;
        std::uint64_t lastUse;
        std::uint64_t lastFrame;
    };
    // Drops the rasters drawn least recently until `room` more bytes fit within the budget.
    void makeRoom(std::size_t room);
    // Scales are kept in 1024ths: a picture at the stage's own scale exactly, a zoomed one in steps of a quarter,
    // so that an animated zoom does not rasterise every frame anew.
    cairo_surface_t* rasterInSteps(std::string_view name, engine::Size size, int step, engine::Shade shade);
    static int stepOf(double scale, bool atStageScale);
    // Keeps a new raster within the budget and answers it.
    cairo_surface_t* keep(std::tuple<std::string, int, engine::Shade> key, text::SurfaceHandle surface);
    std::map<std::tuple<std::string, int, engine::Shade>, Raster> rasters_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::set<std::string, std::less<>> reportedFailed_;
    std::size_t rasterBudget_;
    std::size_t rasterBytes_ = 0;
    mutable std::uint64_t useClock_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace guide::drawing
