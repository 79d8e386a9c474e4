#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "drawing/picture_rasters.hpp"
#include "text/cairo_handles.hpp"

namespace guide::hosts {

// Pictures drawn from the WebP textures made at build time. The step the native program would rasterise at
// is used when it is on hand, else the nearest finer one; decoded textures are kept up to a budget of bytes,
// the longest unused going first, and never one that the frame being drawn uses. The site fetches most
// textures after the guide has started: a frame that asks for one not yet on hand notes it as missing, and
// the page shows that frame only once what it lacked has arrived.
class TexturePictures final : public drawing::PictureRasters {
public:
    TexturePictures(std::filesystem::path directory, std::size_t budgetBytes);

    cairo_surface_t* raster(std::string_view name, engine::Size size, double scale,
                            engine::Shade shade = engine::Shade::none) override;
    void beginFrame() override {
        ++frame_;
        missing_.clear();
    }
    // The pictures the frame drawn last asked for and found no texture of.
    const std::set<std::string, std::less<>>& missing() const { return missing_; }
    // New textures are in the directory: pictures are looked for again.
    void arrived() { steps_.clear(); }

private:
    using Key = std::tuple<std::string, int, engine::Shade>;
    struct Entry {
        text::SurfaceHandle surface;
        std::list<Key>::iterator use;
        std::uint64_t frame;
    };
    int textureStepFor(std::string_view name, double scale) const;
    cairo_surface_t* keep(Key key, text::SurfaceHandle surface);
    void evictDownToBudget();

    std::filesystem::path directory_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::map<Key, Entry> decoded_;
    std::list<Key> uses_;  // most recent first
    mutable std::map<std::pair<std::string, int>, int> steps_;  // the step on hand for each picture and wanted step
    std::set<std::string, std::less<>> missing_;
};

}  // namespace guide::hosts
