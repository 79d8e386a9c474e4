#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/canvas.hpp"
#include "text/block_raster.hpp"
#include "text/text_block_spec.hpp"
#include "text/setup/font_registry.hpp"

namespace guide::text::setup {

// One block as every instance built from the same literal and box shows it: laid out when its fonts are
// loaded, painted once per scale.
class SharedBlock final : public engine::RasterSource {
public:
    SharedBlock(TextBlockSpec spec, double width, double height, FontRegistry& fonts, RasterBudget* budget = nullptr);

    engine::Size size() const override { return {width_, height_}; }
    std::optional<engine::RasterPixels> pixelsAt(double scale) override;
    // Whether every face its spans ask for is loaded.
    bool fontsReady() const;
    // The layout, made on first use; null while the fonts are not ready.
    const LaidOutBlock* laidOut();
    // The block as described: its paragraphs and their spans' characters.
    const TextBlockSpec& spec() const { return spec_; }

private:
    TextBlockSpec spec_;
    double width_;
    double height_;
    FontRegistry& fonts_;
    RasterBudget* budget_;
    std::unique_ptr<BlockRaster> raster_;
};

// Laid-out blocks shared by literal and box. The layouts are kept (the content is finite); their painted
// surfaces are held within a budget, so pages left behind give their pixels back.
class BlockCache {
public:
    // Enough for the text of a few pages at twice the stage's size.
    static constexpr std::size_t rasterBudgetBytes = 8u << 20;

    const RasterBudget& rasterBudget() const { return budget_; }
    std::shared_ptr<SharedBlock> find(const std::string& literal, double width, double height, const TextBlockSpec& spec,
                                      FontRegistry& fonts);

private:
    RasterBudget budget_{rasterBudgetBytes};
    std::map<std::tuple<std::string, double, double>, std::shared_ptr<SharedBlock>> blocks_;
};

}  // namespace guide::text::setup
