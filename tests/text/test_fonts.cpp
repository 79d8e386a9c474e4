// The text room's tests lay out with the faces the guide carries, under the same names.
#include <gtest/gtest.h>

#include "guide_font_files.hpp"
#include "text/font_library.hpp"

namespace {

// The guide's own adjustment (content/guide_fonts.hpp), which the text room's tests cannot reach.
constexpr double naskhSizeAdjust = 0.67;

class TestFonts : public testing::Environment {
public:
    void SetUp() override {
        const auto naskh = guide_font_files::find("NotoNaskhArabic-Bold.ttf")->bytes;
        const auto latin = guide_font_files::find("NotoSerif-Bold.ttf")->bytes;
        const auto guillemets = guide_font_files::find("GuillemetsSansArabic-Bold.ttf")->bytes;
        static const guide::text::EmbeddedFont fonts[] = {
            {.resource = "Font_3", .family = "Adobe Arabic", .bytes = naskh, .companionBytes = latin,
             .sizeAdjust = naskhSizeAdjust, .guillemetsBytes = guillemets},
            {.resource = "Font_4", .family = "B Compset", .bytes = naskh, .companionBytes = latin,
             .sizeAdjust = naskhSizeAdjust, .guillemetsBytes = guillemets},
        };
        guide::text::useEmbeddedFonts(fonts);
    }
};

[[maybe_unused]] testing::Environment* const testFonts = testing::AddGlobalTestEnvironment(new TestFonts);

}  // namespace
