#include "shared_block.hpp"

#include <cairo.h>

#include "text/layout_block.hpp"

namespace guide::text::setup {

namespace {
// Each painted surface gets a number of its own the first time its pixels are handed out.
std::uint64_t serialOf(cairo_surface_t* surface) {
    static const cairo_user_data_key_t key{};
    static std::uint64_t next = 0;
    if (void* known = cairo_surface_get_user_data(surface, &key)) return *static_cast<std::uint64_t*>(known);
    auto* serial = new std::uint64_t(++next);
    cairo_surface_set_user_data(surface, &key, serial, [](void* p) { delete static_cast<std::uint64_t*>(p); });
    return *serial;
}
}  // namespace

SharedBlock::SharedBlock(TextBlockSpec spec, double width, double height, FontRegistry& fonts, RasterBudget* budget)
    : spec_(std::move(spec)), width_(width), height_(height), fonts_(fonts), budget_(budget) {}

bool SharedBlock::fontsReady() const {
    for (const ParagraphSpec& p : spec_.paragraphs)
        for (const SpanSpec& s : p.spans)
            if (!fonts_.library().find(s.fontFamily, s.fontWeight, s.fontStyle)) return false;
    return true;
}

const LaidOutBlock* SharedBlock::laidOut() {
    if (!raster_) {
        if (!fontsReady()) return nullptr;
        raster_ = std::make_unique<BlockRaster>(
            std::make_shared<const LaidOutBlock>(layoutBlock(spec_, width_, height_, fonts_.library(), fonts_.shapes())),
            budget_);
    }
    return &raster_->block();
}

std::optional<engine::RasterPixels> SharedBlock::pixelsAt(double scale) {
    if (!laidOut()) return std::nullopt;
    cairo_surface_t* surface = raster_->surfaceFor(scale);
    cairo_surface_flush(surface);
    return engine::RasterPixels{.data = cairo_image_surface_get_data(surface),
                                .width = cairo_image_surface_get_width(surface),
                                .height = cairo_image_surface_get_height(surface),
                                .stride = cairo_image_surface_get_stride(surface),
                                .left = rasterOrigin(raster_->block(), scale).x,
                                .top = rasterOrigin(raster_->block(), scale).y,
                                .serial = serialOf(surface)};
}

std::shared_ptr<SharedBlock> BlockCache::find(const std::string& literal, double width, double height,
                                              const TextBlockSpec& spec, FontRegistry& fonts) {
    auto key = std::make_tuple(literal, width, height);
    auto it = blocks_.find(key);
    if (it == blocks_.end()) it = blocks_.emplace(key, std::make_shared<SharedBlock>(spec, width, height, fonts, &budget_)).first;
    return it->second;
}

}  // namespace guide::text::setup
