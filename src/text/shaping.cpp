#include "text/shaping.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace guide::text {

void shapeInto(const ShapingRequest& request, hb_buffer_t* buffer, ShapedGlyphs& out) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(request.text.data()),
                        static_cast<int>(request.text.size()), 0, static_cast<int>(request.text.size()));
    // The direction comes from the bidi level, never from guessing; HarfBuzz mirrors brackets in RTL runs.
    hb_buffer_set_direction(buffer, request.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, request.script);
    hb_buffer_set_language(buffer, request.language);
    // Where a join may be lengthened without changing how the letters around it take their forms.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_PRODUCE_SAFE_TO_INSERT_TATWEEL);
    // The naskh face's localised forms give ۴ ۵ ۶ ۷ the Urdu and Arabic shapes under every language, Persian
    // included; its own default glyphs are the Persian ones, so the digits are shaped without them.
    thread_local std::vector<hb_feature_t> features;
    features.clear();
    for (std::size_t i = 0; i < request.text.size(); ++i)
        if (request.text[i] >= u'\u06F4' && request.text[i] <= u'\u06F7')
            features.push_back({HB_TAG('l', 'o', 'c', 'l'), 0, static_cast<unsigned>(i), static_cast<unsigned>(i + 1)});
    hb_shape(request.face->shapingFont(), buffer, features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    out.resize(count);
    for (unsigned i = 0; i < count; ++i)
        out[i] = {infos[i].codepoint, infos[i].cluster, positions[i].x_advance, positions[i].x_offset,
                  positions[i].y_offset,
                  (hb_glyph_info_get_glyph_flags(&infos[i]) & HB_GLYPH_FLAG_SAFE_TO_INSERT_TATWEEL) != 0};
}

namespace {

// One buffer per thread serves every cache: a buffer grows to the longest run once and keeps its storage.
hb_buffer_t* scratchBuffer() {
    struct Owned {
        hb_buffer_t* buffer = hb_buffer_create();
        ~Owned() { hb_buffer_destroy(buffer); }
    };
    thread_local Owned owned;
    return owned.buffer;
}

}  // namespace

ShapeCache::ShapeCache(std::size_t capacity) : capacity_(capacity) {}
ShapeCache::~ShapeCache() = default;

std::size_t ShapeCache::KeyHash::operator()(const KeyView& key) const {
    std::size_t h = std::hash<std::u16string_view>()(key.text);
    h ^= std::hash<const void*>()(key.face) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<const void*>()(key.language) + (key.rightToLeft ? 1u : 0u) + static_cast<std::size_t>(key.script);
    return h;
}

const ShapedGlyphs& ShapeCache::shape(const ShapingRequest& request) {
    const KeyView view(request.face, request.rightToLeft, request.script, request.language, request.text);
    auto found = entries_.find(view);
    if (found != entries_.end()) {
        found->second.lastUse = ++clock_;
        return found->second.glyphs;
    }
    Entry entry{{}, ++clock_};
    shapeInto(request, scratchBuffer(), entry.glyphs);
    Key key{request.face, request.rightToLeft, request.script, request.language, std::u16string(request.text)};
    return entries_.emplace(std::move(key), std::move(entry)).first->second.glyphs;
}

void ShapeCache::trim() {
    if (entries_.size() <= capacity_) return;
    // The newest `capacity_` uses stay: find the oldest use that is kept, drop everything older.
    std::vector<std::uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) uses.push_back(entry.lastUse);
    auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() - capacity_);
    std::nth_element(uses.begin(), cut, uses.end());
    const std::uint64_t oldestKept = *cut;
    std::erase_if(entries_, [&](const auto& item) { return item.second.lastUse < oldestKept; });
}

}  // namespace guide::text
