// The embedded faces as layout uses them: which face draws each character, and the size the glyphs take.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "literal_builder.hpp"
#include "text/digit_shapes.hpp"
#include "text/font_library.hpp"
#include "text/line_ink.hpp"
#include "text/utf_conversion.hpp"

namespace guide::text {
namespace {

using testing::layOut;
using testing::SpanLiteral;

const Face& face(const std::string& family) {
    return *FontLibrary::embedded().find(family, FontWeight::bold, FontStyle::normal);
}

// Characters the naskh face lacks come from its companion, within the same family; marks stay with their
// letter, and nothing the content uses is missing.
TEST(Faces, EachCharacterIsDrawnByTheFaceOfItsFamilyThatHasIt) {
    struct Case {
        std::string text;
        char32_t character;
        bool byCompanion;
    };
    const std::vector<Case> cases = {
        {"امیرالمؤمنین (ع) آرمید", U'(', true},
        {"امیرالمؤمنین (ع) آرمید", U'ع', false},
        {"نشانی info@example.org است", U'@', true},
        {"نشانی info@example.org است", U'x', true},
        {"قَالَ رَسُولُ اللَّهِ", U'\u064E', false},  // a fatha on its letter
        {"سال ۱۳۲۹", U'۹', false},
    };
    for (const Case& c : cases) {
        const LaidOutBlock block = layOut({{{{c.text}}}}, 800);
        EXPECT_TRUE(block.missingGlyphs.empty()) << c.text;
        const Face& naskh = face("Adobe Arabic");
        const Face& drawing = c.byCompanion ? *naskh.companion() : naskh;
        hb_codepoint_t glyph = 0;
        ASSERT_TRUE(hb_font_get_nominal_glyph(drawing.shapingFont(), c.character, &glyph)) << c.text;
        bool found = false;
        for (const GlyphRun& run : block.glyphRuns) {
            EXPECT_EQ(run.face->family(), "Adobe Arabic");
            if (run.face != &drawing) continue;
            for (const PositionedGlyph& g : run.glyphs) found = found || g.glyph == glyph;
        }
        EXPECT_TRUE(found) << c.text << ": U+" << std::hex << static_cast<unsigned>(c.character);
    }
}

// The guillemets come from the face whose guillemets have the size of the words they enclose: the naskh
// face's are small, as Latin quotes are.
TEST(Faces, GuillemetsTakeTheSizeOfTheWordsTheyEnclose) {
    const Face& naskh = face("Adobe Arabic");
    for (const char32_t mark : {U'\u00AB', U'\u00BB'}) {
        const Face& drawing = naskh.faceFor(mark);
        ASSERT_NE(&drawing, &naskh);
        ASSERT_NE(&drawing, naskh.companion());
        auto inkWidth = [&](const Face& f) {
            hb_codepoint_t glyph = 0;
            EXPECT_TRUE(hb_font_get_nominal_glyph(f.shapingFont(), mark, &glyph));
            const auto ink = f.inkOf(glyph);
            return ink ? (ink->right - ink->left) / f.unitsPerEm() : 0.0;
        };
        EXPECT_GT(inkWidth(drawing), 1.1 * inkWidth(naskh)) << inkWidth(drawing) << " " << inkWidth(naskh);
        const LaidOutBlock block = layOut({{{{"کتاب «زبدة البیان» از اوست"}}}}, 800);
        EXPECT_TRUE(std::any_of(block.glyphRuns.begin(), block.glyphRuns.end(),
                                [&](const GlyphRun& run) { return run.face == &drawing; }));
    }
}

// ASCII digits in Persian words take Persian shapes; inside a Latin word (an address) they stay.
TEST(Faces, AsciiDigitsInPersianTextTakePersianShapes) {
    struct Case {
        std::string written;
        std::string drawn;
    };
    const std::vector<Case> cases = {
        {"در سال 1329 درگذشت", "در سال ۱۳۲۹ درگذشت"},
        {"سامانه پیامکی:3000", "سامانه پیامکی:۳۰۰۰"},
        {"ساعت 10:30، سال ۱۴۰۵", "ساعت ۱۰:۳۰، سال ۱۴۰۵"},
        {"نشانی info2000@example.org و 2000 نفر", "نشانی info2000@example.org و ۲۰۰۰ نفر"},
        {"www.site123.ir", "www.site123.ir"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::u16string text = *toUtf16(c.written);
        usePersianDigitShapes(text);
        EXPECT_EQ(toUtf8(text), c.drawn);
    }
}

// ۴ ۵ ۶ ۷ are drawn in their Persian shapes, written in Persian or in ASCII digits, in both families: the face's
// own glyphs for them, never the Urdu and Arabic forms that the face gives the same digits for Urdu.
TEST(Faces, DigitsTakeThePersianFormsNotTheUrduOnes) {
    for (const std::string family : {"Adobe Arabic", "B Compset"}) {
        const Face& naskh = face(family);
        // The reference of the forms not to draw: the face's digits as it shapes them for Urdu.
        hb_buffer_t* urdu = hb_buffer_create();
        hb_buffer_add_utf8(urdu, "۴۵۶۷", -1, 0, -1);
        hb_buffer_set_direction(urdu, HB_DIRECTION_LTR);
        hb_buffer_set_script(urdu, HB_SCRIPT_ARABIC);
        hb_buffer_set_language(urdu, hb_language_from_string("ur", -1));
        hb_shape(naskh.shapingFont(), urdu, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* urduGlyphs = hb_buffer_get_glyph_infos(urdu, &count);
        ASSERT_EQ(count, 4u);
        for (const std::string written : {"در سال ۱۳۴۵ و ۱۳۶۷ و ۴۵۶۷", "در سال 1345 و 1367 و 4567"}) {
            const LaidOutBlock block = layOut({{{{written, family}}}}, 800);
            std::multiset<hb_codepoint_t> drawn;
            for (const GlyphRun& run : block.glyphRuns)
                for (const PositionedGlyph& g : run.glyphs) drawn.insert(g.glyph);
            for (unsigned d = 0; d < 4; ++d) {
                hb_codepoint_t persian = 0;
                ASSERT_TRUE(hb_font_get_nominal_glyph(naskh.shapingFont(), U'۴' + d, &persian));
                EXPECT_EQ(drawn.count(persian), 2u) << family << " " << written << " digit " << 4 + d;
                if (urduGlyphs[d].codepoint != persian) {
                    EXPECT_EQ(drawn.count(urduGlyphs[d].codepoint), 0u) << written;
                }
            }
        }
        hb_buffer_destroy(urdu);
    }
}

// The white between two words, in ink, stays a word gap after a letter whose tail reaches out of its
// advance (ر ز و) as after any other.
TEST(Faces, WordGapsShowAfterLettersWhoseTailsReachOut) {
    const std::vector<std::string> lines = {"شهریار غزل", "از تبریز", "هنوز برای", "طلا آب", "پیامبر بر قوم", "در نجف"};
    for (const std::string& words : lines) {
        const LaidOutBlock block = layOut({{{{words}}}}, 800);
        ASSERT_EQ(block.lines.size(), 1u);
        ASSERT_TRUE(block.lines[0].narrowestWordGapInk) << words;
        EXPECT_GE(*block.lines[0].narrowestWordGapInk, 0.17 * block.lines[0].fontSize - 1e-6) << words;
        EXPECT_GT(*block.lines[0].narrowestWordGapInk, block.lines[0].widestGapInAWord) << words;
    }
}

// The glyphs take the face's adjusted size; the line distance and tracking keep the size the span asks for.
TEST(Faces, GlyphsTakeTheAdjustedSizeWhileLinesKeepTheStatedDistance) {
    const double adjust = face("Adobe Arabic").sizeAdjust();
    ASSERT_LT(adjust, 1);
    EXPECT_EQ(face("B Compset").sizeAdjust(), adjust) << "numbers stand at the size of the text around them";
    const std::string text = "این راهنما برای آشنایی زائران با مکان‌های مقدس شهر فراهم شده است";
    for (int size : {38, 40}) {
        const LaidOutBlock block = layOut({{{{text, "Adobe Arabic", size}}}}, 300);
        ASSERT_GE(block.lines.size(), 2u);
        for (const GlyphRun& run : block.glyphRuns) EXPECT_DOUBLE_EQ(run.fontSize, size * adjust);
        EXPECT_NEAR(block.lines[1].baseline - block.lines[0].baseline, size * 1.15897436, 1e-9);
        const Face& naskh = face("Adobe Arabic");
        EXPECT_NEAR(block.lines[0].baseline, 2 + naskh.ascent() / naskh.unitsPerEm() * size * adjust, 1e-9);
    }
}

// Ink is measured line by line: lines set at the stated distance clear each other; the same lines pressed
// together touch, and the collision names the upper line.
TEST(Faces, InkOfNeighbouringLinesIsMeasuredOnPixels) {
    const std::string vowelled = "قُلْ هُوَ اللَّهُ أَحَدٌ اللَّهُ الصَّمَدُ لَمْ يَلِدْ وَلَمْ يُولَدْ وَلَمْ يَكُنْ لَهُ كُفُوًا أَحَدٌ";
    const LaidOutBlock stated = layOut({{{{vowelled}}}}, 400);
    ASSERT_GE(stated.lines.size(), 2u);
    EXPECT_TRUE(lineInkCollisions(stated).empty());
    const LaidOutBlock pressed = layOut({{{{vowelled, "Adobe Arabic", 40, "#ffffff", "40.00%"}}}}, 400);
    const std::vector<InkCollision> collisions = lineInkCollisions(pressed);
    ASSERT_FALSE(collisions.empty());
    EXPECT_EQ(collisions[0].upperLine, 0u);
    EXPECT_EQ(collisions[0].spots.size(), collisions[0].pixels);
}

}  // namespace
}  // namespace guide::text
