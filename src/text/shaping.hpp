#pragma once
// Shaping stage: HarfBuzz turns a run's characters into glyphs. Results are kept in font units, so one
// shaped run serves every size, and cached: the same words recur across the blocks.
#include <hb.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/font_library.hpp"

namespace guide::text {

struct ShapedGlyph {
    hb_codepoint_t glyph = 0;  // 0 is the face's missing glyph
    std::uint32_t cluster = 0;  // UTF-16 unit of the run where the glyph's cluster starts
    std::int32_t advance = 0;   // font units
    std::int32_t xOffset = 0;
    std::int32_t yOffset = 0;  // upwards, as HarfBuzz gives it
    bool tatweelBefore = false;  // HarfBuzz finds a tatweel safe to insert before the glyph's cluster
};
using ShapedGlyphs = std::vector<ShapedGlyph>;  // in visual order for the run's direction

struct ShapingRequest {
    const Face* face = nullptr;
    std::u16string_view text;
    bool rightToLeft = false;
    hb_script_t script = HB_SCRIPT_COMMON;
    hb_language_t language = nullptr;
};

// Shapes without a cache; what the cache calls, and the baseline that benchmarks compare against.
void shapeInto(const ShapingRequest& request, hb_buffer_t* buffer, ShapedGlyphs& out);

class ShapeCache {
public:
    // At most this many shaped runs are kept between layouts: more than the whole content needs, so that a
    // session that lays out text of its own (a test, a developer command) stays bounded too.
    static constexpr std::size_t defaultCapacity = 8192;

    explicit ShapeCache(std::size_t capacity = defaultCapacity);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The reference stays valid until the next trim(): a layout may hold every run it shaped.
    // Entries are keyed by face, so the faces must outlive the cache (the embedded library lives for the process).
    const ShapedGlyphs& shape(const ShapingRequest& request);
    // Between layouts: drops the runs used least recently until at most the capacity is left.
    void trim();
    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    struct Key {
        const Face* face;
        bool rightToLeft;
        hb_script_t script;
        hb_language_t language;
        std::u16string text;
    };
    // A run is looked up by its characters in place; only a run shaped for the first time is copied.
    struct KeyView {
        const Face* face;
        bool rightToLeft;
        hb_script_t script;
        hb_language_t language;
        std::u16string_view text;
        KeyView(const Face* f, bool rtl, hb_script_t s, hb_language_t l, std::u16string_view t)
            : face(f), rightToLeft(rtl), script(s), language(l), text(t) {}
        // Implicit: the map compares its stored keys through views.
        KeyView(const Key& key)
            : KeyView(key.face, key.rightToLeft, key.script, key.language, key.text) {}
        bool operator==(const KeyView&) const = default;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
    };
    struct Entry {
        ShapedGlyphs glyphs;
        std::uint64_t lastUse;
    };
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    std::size_t capacity_;
    std::uint64_t clock_ = 0;
};

}  // namespace guide::text
