#include "text/shared_blocks.hpp"

#include <functional>

#include "text/layout_block.hpp"
#include "text/text_block_reader.hpp"

namespace guide::text {

std::size_t SharedBlocks::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>()(key.literal);
    h ^= std::hash<double>()(key.width) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<double>()(key.height) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::shared_ptr<BlockRaster> SharedBlocks::obtain(std::string_view blockName, std::string_view literal, double width,
                                                  double height) {
    Key key{std::string(literal), width, height, markupOptions()};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        auto layout = std::make_shared<const LaidOutBlock>(layoutBlock(readTextBlock(blockName, literal), width, height));
        found = entries_.emplace(std::move(key), Entry{std::move(layout), {}}).first;
    }
    std::shared_ptr<BlockRaster> raster = found->second.raster.lock();
    if (!raster) {
        raster = std::make_shared<BlockRaster>(found->second.layout);
        found->second.raster = raster;
    }
    return raster;
}

}  // namespace guide::text
