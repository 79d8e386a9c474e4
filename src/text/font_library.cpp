#include "text/font_library.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>

#include <algorithm>
#include <stdexcept>

#include "engine/system_fault.hpp"

namespace guide::text {
namespace {

// One FreeType library for the whole process; faces share it and it lives as long as the process.
FT_Library freeTypeLibrary() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) throw engine::SystemFault("FreeType cannot start");
        return created;
    }();
    return library;
}

const cairo_user_data_key_t faceReleaseKey{};

std::span<const EmbeddedFont>& fontTable() {
    static std::span<const EmbeddedFont> table;
    return table;
}

}  // namespace

struct Face::FreeTypeFace {
    FT_Face face = nullptr;
};

Face::Face(std::string family, FontWeight weight, FontStyle style, std::span<const unsigned char> bytes,
           double sizeAdjust)
    : family_(std::move(family)),
      weight_(weight),
      style_(style),
      sizeAdjust_(sizeAdjust),
      freeType_(std::make_unique<FreeTypeFace>()) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(freeTypeLibrary(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
        throw engine::SystemFault("the embedded face for '" + family_ + "' cannot be opened");
    // Every measure is in font units over units per em: a face without outlines or without that scale has none.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        throw engine::SystemFault("the face for '" + family_ + "' has no outlines in font units");
    }
    freeType_->face = face;

    hb_face_t* hbFace = hb_ft_face_create_referenced(face);
    hbFont_ = hb_font_create(hbFace);
    // Layout asks of every character which face of its family draws it; the cmap answers once here.
    hb_set_t* unicodes = hb_set_create();
    hb_face_collect_unicodes(hbFace, unicodes);
    coveredBmp_.assign(0x10000, false);
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &c) && c < 0x10000;) coveredBmp_[c] = true;
    hb_set_destroy(unicodes);
    hb_face_destroy(hbFace);
    unitsPerEm_ = face->units_per_EM;
    hb_font_set_scale(hbFont_, face->units_per_EM, face->units_per_EM);

    hb_position_t ascender = 0, descender = 0;
    hb_ot_metrics_get_position_with_fallback(hbFont_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascender);
    hb_ot_metrics_get_position_with_fallback(hbFont_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descender);
    ascent_ = ascender;
    descent_ = -descender;
    underlineThickness_ = face->underline_thickness > 0 ? face->underline_thickness : unitsPerEm_ / 20.0;

    // cairo keeps its own reference to the FreeType face and lets it go when it drops the font face.
    FT_Reference_Face(face);
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    cairo_font_face_set_user_data(cairoFace_, &faceReleaseKey, face,
                                  [](void* released) { FT_Done_Face(static_cast<FT_Face>(released)); });
}

Face::~Face() {
    hb_font_destroy(hbFont_);
    cairo_font_face_destroy(cairoFace_);
    FT_Done_Face(freeType_->face);
}

std::optional<Face::Ink> Face::inkOf(hb_codepoint_t glyph) const {
    std::call_once(inksMade_, [this] {
        inks_.resize(hb_face_get_glyph_count(hb_font_get_face(hbFont_)));
        for (hb_codepoint_t g = 0; g < inks_.size(); ++g) {
            hb_glyph_extents_t extents{};
            if (hb_font_get_glyph_extents(hbFont_, g, &extents) && extents.width != 0)
                inks_[g] = Ink{extents.x_bearing, extents.x_bearing + extents.width, extents.y_bearing + extents.height};
        }
    });
    return glyph < inks_.size() ? inks_[glyph] : std::nullopt;
}

bool Face::covers(char32_t character) const {
    if (character < coveredBmp_.size()) return coveredBmp_[character];
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(hbFont_, character, &glyph) && glyph != 0;
}

const Face& Face::faceFor(char32_t character) const {
    if (guillemets_ != nullptr && (character == U'\u00AB' || character == U'\u00BB') && guillemets_->covers(character))
        return *guillemets_;
    if (companion_ != nullptr && !covers(character) && companion_->covers(character)) return *companion_;
    return *this;
}

void useEmbeddedFonts(std::span<const EmbeddedFont> fonts) { fontTable() = fonts; }

std::span<const EmbeddedFont> embeddedFonts() { return fontTable(); }

const FontLibrary& FontLibrary::embedded() {
    // Never destroyed: cairo may hold on to the faces until the process ends.
    static const FontLibrary* library = [] {
        auto* created = new FontLibrary;
        if (fontTable().empty()) throw engine::SystemFault("no faces were given to the text room before text was laid out");
        for (const EmbeddedFont& font : fontTable()) created->registerEmbedded(font.resource);
        return created;
    }();
    return *library;
}

bool FontLibrary::registerEmbedded(std::string_view resource) {
    if (isRegistered(resource)) return true;
    std::span<const EmbeddedFont> table = fontTable();
    auto font = std::find_if(table.begin(), table.end(), [&](const EmbeddedFont& f) { return f.resource == resource; });
    if (font == table.end()) return false;
    addFamily(font->family, font->bytes, font->companionBytes, font->sizeAdjust, font->guillemetsBytes);
    resources_.emplace_back(resource);
    return true;
}

void FontLibrary::addFamily(std::string_view family, std::span<const unsigned char> face,
                            std::span<const unsigned char> companion, double sizeAdjust,
                            std::span<const unsigned char> guillemets) {
    auto first = std::make_unique<Face>(std::string(family), FontWeight::bold, FontStyle::normal, face, sizeAdjust);
    if (!companion.empty()) {
        companions_.push_back(
            std::make_unique<Face>(std::string(family), FontWeight::bold, FontStyle::normal, companion, sizeAdjust));
        first->setCompanion(companions_.back().get());
    }
    if (!guillemets.empty()) {
        companions_.push_back(
            std::make_unique<Face>(std::string(family), FontWeight::bold, FontStyle::normal, guillemets, sizeAdjust));
        first->setGuillemets(companions_.back().get());
    }
    faces_.push_back(std::move(first));
}

bool FontLibrary::isRegistered(std::string_view resource) const {
    return std::find(resources_.begin(), resources_.end(), resource) != resources_.end();
}

const Face* FontLibrary::find(std::string_view family, FontWeight weight, FontStyle style) const {
    for (const auto& face : faces_)
        if (face->family() == family && face->weight() == weight && face->style() == style) return face.get();
    return nullptr;
}

}  // namespace guide::text
