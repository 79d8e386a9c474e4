#pragma once
// The faces text may use, registered under their family names. Faces come only from files embedded in
// the binary: no font file is read and no system font is asked for.
//   const Face* face = FontLibrary::embedded().find("Adobe Arabic", FontWeight::bold, FontStyle::normal);
#include <cairo.h>
#include <hb.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_block_spec.hpp"

namespace guide::text {

// One face: the same bytes seen by FreeType, HarfBuzz (shaping) and cairo (drawing).
class Face {
public:
    // sizeAdjust scales the em of the glyphs against the size a span asks for: our faces stand in for the
    // faces the texts were written in, and are drawn at the size at which they fill a line as those did.
    Face(std::string family, FontWeight weight, FontStyle style, std::span<const unsigned char> bytes,
         double sizeAdjust = 1);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    const std::string& family() const { return family_; }
    FontWeight weight() const { return weight_; }
    FontStyle style() const { return style_; }

    double sizeAdjust() const { return sizeAdjust_; }

    // Whether the face has a glyph of its own for the character.
    bool covers(char32_t character) const;

    // The face of the family that draws the character: its guillemets face for « and », else this one,
    // else its companion (a face for the Latin letters and punctuation that an Arabic-script face may lack);
    // this one when none has it.
    const Face& faceFor(char32_t character) const;
    const Face* companion() const { return companion_; }
    void setCompanion(const Face* companion) { companion_ = companion; }
    // A naskh face's guillemets are small and stand high, as Latin quotes do: a face whose guillemets have
    // the height and weight of the words they enclose draws them instead.
    void setGuillemets(const Face* guillemets) { guillemets_ = guillemets; }

    // Font-unit metrics, scale by size / unitsPerEm. Descent is positive below the baseline.
    double unitsPerEm() const { return unitsPerEm_; }
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double underlineThickness() const { return underlineThickness_; }

    hb_font_t* shapingFont() const { return hbFont_; }  // scaled to unitsPerEm: positions come in font units
    // The glyph's ink in font units: left and right of its origin, and its bottom above the baseline
    // (negative below it); none for a glyph without extents. Read from a table made on first use: layout
    // asks it of the glyphs beside every word gap and of every glyph of a last line.
    struct Ink {
        std::int32_t left = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
    };
    std::optional<Ink> inkOf(hb_codepoint_t glyph) const;
    std::optional<std::int32_t> inkBottom(hb_codepoint_t glyph) const {
        const std::optional<Ink> ink = inkOf(glyph);
        return ink ? std::optional<std::int32_t>(ink->bottom) : std::nullopt;
    }
    cairo_font_face_t* drawingFace() const { return cairoFace_; }

private:
    std::string family_;
    FontWeight weight_;
    FontStyle style_;
    double sizeAdjust_ = 1;
    const Face* companion_ = nullptr;
    const Face* guillemets_ = nullptr;
    struct FreeTypeFace;
    std::unique_ptr<FreeTypeFace> freeType_;
    hb_font_t* hbFont_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
    double unitsPerEm_ = 1000;
    double ascent_ = 0;
    double descent_ = 0;
    double underlineThickness_ = 0;
    std::vector<bool> coveredBmp_;  // which characters of the basic plane the face has a glyph for
    mutable std::once_flag inksMade_;
    mutable std::vector<std::optional<Ink>> inks_;  // by glyph
};

// A font resource built into the program: its resource name, the family it serves, the bytes of its face,
// the bytes of the companion face that draws what the first lacks (empty for none), and the size
// adjustment of both.
struct EmbeddedFont {
    std::string_view resource;
    std::string_view family;
    std::span<const unsigned char> bytes;
    std::span<const unsigned char> companionBytes = {};
    double sizeAdjust = 1;
    std::span<const unsigned char> guillemetsBytes = {};  // a face that draws « and » (empty for none)
};
// The program gives its faces once, before any text is laid out; the table must outlive every use.
void useEmbeddedFonts(std::span<const EmbeddedFont> fonts);
std::span<const EmbeddedFont> embeddedFonts();

class FontLibrary {
public:
    // The process-wide library with every embedded font registered.
    static const FontLibrary& embedded();

    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Registers an embedded resource ("Font_3", "Font_4") under its family; again is a no-op.
    // Answers false for a resource that is not embedded.
    bool registerEmbedded(std::string_view resource);
    bool isRegistered(std::string_view resource) const;

    // The family's first face; characters it lacks go to its companion (Face::faceFor).
    const Face* find(std::string_view family, FontWeight weight, FontStyle style) const;

    // Registers a bold upright family from font bytes that outlive the library (the face comparison's
    // candidates); an empty companion means none.
    void addFamily(std::string_view family, std::span<const unsigned char> face,
                   std::span<const unsigned char> companion, double sizeAdjust,
                   std::span<const unsigned char> guillemets = {});

private:
    std::vector<std::string> resources_;
    std::vector<std::unique_ptr<Face>> faces_;       // what find() answers
    std::vector<std::unique_ptr<Face>> companions_;  // reached only through their family's first face
};

}  // namespace guide::text
