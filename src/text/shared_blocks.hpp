#pragma once
// Descriptions never change, so every instance built from the same literal in the same box can share one
// laid-out block, and the instances alive at a time share its rasters.
//   std::shared_ptr<BlockRaster> raster = sharedBlocks.obtain("__id3_", literal, 551.2, 101);
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/block_raster.hpp"
#include "text/markup_options.hpp"

namespace guide::text {

class SharedBlocks {
public:
    // Reads (under the current markup options) and lays out the literal the first time only. The layout is
    // kept for the process, the raster only while someone holds it. Throws TextBlockError as reading does.
    std::shared_ptr<BlockRaster> obtain(std::string_view blockName, std::string_view literal, double width, double height);

    std::size_t layouts() const { return entries_.size(); }

private:
    struct Key {
        std::string literal;
        double width;
        double height;
        MarkupOptions options;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<const LaidOutBlock> layout;
        std::weak_ptr<BlockRaster> raster;
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace guide::text
