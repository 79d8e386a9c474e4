// Pixels, where pixels are the point: bands behind spans, underlines, equal output of equal descriptions.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <memory>

#include "literal_builder.hpp"
#include "text/block_raster.hpp"
#include "text/markup_options.hpp"

namespace guide::text {
namespace {

using testing::layOut;
using testing::ParagraphLiteral;
using testing::SpanLiteral;

using Surface = SurfaceHandle;

struct Pixel {
    int alpha, red, green, blue;  // premultiplied, as cairo keeps them
};

Pixel pixelAt(cairo_surface_t* surface, double x, double y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) +
                               static_cast<int>(y) * cairo_image_surface_get_stride(surface);
    uint32_t argb = 0;
    std::memcpy(&argb, row + 4 * static_cast<int>(x), 4);
    return {static_cast<int>(argb >> 24), static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
            static_cast<int>(argb & 0xff)};
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int height = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
           height == cairo_image_surface_get_height(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       static_cast<std::size_t>(stride * height)) == 0;
}

// The feedback lines, in the two cuts the guide holds: form A with the neutral group on every span,
// form B without it on some spans and with the e-mail line cut in two.
TEST(Painting, TheTwoCutsOfTheFeedbackTextDrawIdenticalPixels) {
    const std::string neutral = R"( lineThrough="false" locale="en_AE" textDecoration="none")";
    const std::string cyan = R"( backgroundColor="#00ffff" backgroundAlpha="1")";
    const std::string clear = R"( backgroundColor="transparent" backgroundAlpha="1")";
    auto span = [](std::string text, std::string extra) {
        return SpanLiteral{std::move(text), "Adobe Arabic", 25, "#000000", "115.897436%", "-3.00%", std::move(extra)};
    };
    auto paragraph = [](std::vector<SpanLiteral> spans) { return ParagraphLiteral{std::move(spans), "justify", "end"}; };
    const std::string address = "info@example.org :";
    const std::string caption = "پست الکترونیک راهنما";
    const std::string sms = "سامانه پیامکی:30001234";

    const LaidOutBlock formA = layOut({paragraph({span("نظرات و پیشنهادات", cyan + neutral)}),
                                       paragraph({span(address + caption, clear + neutral)}),
                                       paragraph({span(sms, clear + neutral)})},
                                      551.2, 101);
    const LaidOutBlock formB = layOut({paragraph({span("نظرات و پیشنهادات", cyan)}),
                                       paragraph({span(address, clear + neutral), span(caption, clear)}),
                                       paragraph({span(sms, clear)})},
                                      551.2, 101);
    const Surface a(rasterizeBlock(formA, 1));
    const Surface b(rasterizeBlock(formB, 1));
    EXPECT_TRUE(samePixels(a.get(), b.get()));
    EXPECT_EQ(formA.highlights.size(), 1u);
}

TEST(Painting, AHighlightIsATranslucentBandBehindItsSpanOnly) {
    const std::string white = R"( backgroundColor="#ffffff" backgroundAlpha="0.7")";
    const LaidOutBlock block =
        layOut({{{{"پیش از ", "Adobe Arabic", 30, "#000000"}, {"این متن", "Adobe Arabic", 30, "#000000", "115.897436%", "-3.00%", white},
                  {" پس از", "Adobe Arabic", 30, "#000000"}}}},
               500, 60);
    ASSERT_EQ(block.highlights.size(), 1u);
    const Rect band = block.highlights[0].rect;
    EXPECT_NEAR(band.height, 30 * 1.15897436, 1e-6);
    EXPECT_LT(band.y, block.lines[0].baseline - 20);
    EXPECT_GT(band.x, block.lines[0].left + 10) << "starts after the words before the span";
    EXPECT_LT(band.x + band.width, block.lines[0].left + block.lines[0].width - 10);

    const Surface surface(rasterizeBlock(block, 1));
    const Pixel inside = pixelAt(surface.get(), band.x + band.width / 2, band.y + 1);  // above the letters
    EXPECT_NEAR(inside.alpha, 0.7 * 255, 1.5);
    EXPECT_EQ(inside.red, inside.alpha) << "white, premultiplied";
    const Pixel beside = pixelAt(surface.get(), band.x - 3, band.y + 1);
    EXPECT_EQ(beside.alpha, 0);
}

// The 70 % bands of a biography meet line to line with no seam and no overlap at any scale; the last,
// shorter line has a band of its own width, and nothing hangs below it.
TEST(Painting, HighlightBandsAbutLineToLineAtEveryScale) {
    const std::string white = R"( backgroundColor="#ffffff" backgroundAlpha="0.7")";
    const std::string text = "شیخ مرتضی انصاری دزفولی از نسل جابر بن عبدالله انصاری صحابی پیامبر از بزرگ‌ترین "
                             "فقیهان قرن سیزدهم هجری است و در دزفول زاده شد";
    LaidOutBlock block =
        layOut({ParagraphLiteral{{{text, "Adobe Arabic", 38, "#000000", "115.897436%", "-3.00%", white}}, "justify", "end"}},
               301.3, 400);
    ASSERT_GE(block.lines.size(), 3u);
    const double margin = 0.25 * block.glyphRuns.front().fontSize;
    block.glyphRuns.clear();  // the bands alone
    const LineExtent& last = block.lines.back();
    ASSERT_GT(last.left, 40) << "a last line shorter than the others";
    const Rect& lastBand = block.highlights.back().rect;
    const Rect& firstBand = block.highlights.front().rect;
    const double band = 0.7 * 255;
    for (double scale : {1.0, 1.25, 1.5, 2.0, 2.75}) {
        const Surface surface(rasterizeBlock(block, scale));
        const RasterOrigin origin = rasterOrigin(block, scale);
        auto alphaAt = [&](double x, double y) {
            return pixelAt(surface.get(), (x - origin.x) * scale, (y - origin.y) * scale).alpha;
        };
        // Down a column that every line's band covers, from inside the first band to inside the last.
        const double column = last.left + 10;
        for (double y = firstBand.y + 1; y < lastBand.y + lastBand.height - 1; y += 1 / scale)
            ASSERT_NEAR(alphaAt(column, y), band, 1.5) << "scale " << scale << ", y " << y;
        // Left of the last line: the band above it, none beside it, none below it.
        const double beside = last.left - 10;
        EXPECT_NEAR(alphaAt(beside, lastBand.y - 2), band, 1.5) << "scale " << scale;
        EXPECT_EQ(alphaAt(beside, lastBand.y + lastBand.height / 2), 0) << "scale " << scale;
        EXPECT_EQ(alphaAt(column, lastBand.y + lastBand.height + 2), 0) << "scale " << scale;
        // The band's margin: a quarter em past the last line's words, also where it reaches out of the box.
        EXPECT_NEAR(alphaAt(last.left - margin / 2, last.baseline), band, 1.5) << "scale " << scale;
        EXPECT_NEAR(alphaAt(firstBand.x + 1, firstBand.y + 1), band, 1.5) << "scale " << scale;
    }
    // Above the first line and below the last, the same margin: those bands are a margin taller than the rest.
    const double lineBand = block.lines[1].distance;
    EXPECT_NEAR(firstBand.height, lineBand + margin, 1e-6);
    EXPECT_NEAR(lastBand.height, lineBand + margin, 1e-6);
    EXPECT_LT(firstBand.x, 0) << "the band reaches out of the box; the words stay in it";
}

TEST(Painting, UnderlinesInTheSpanColourBelowTheBaseline) {
    const LaidOutBlock block =
        layOut({{{{"someone@example.org", "Adobe Arabic", 32, "#666666", "115.897436%", "0.00%", R"( textDecoration="underline")"}}}},
               351.9, 59);
    ASSERT_EQ(block.underlines.size(), 1u);
    const Rect line = block.underlines[0].rect;
    EXPECT_GT(line.y, block.lines[0].baseline);
    // The line's middle stands 0.08 em (of the size the face is drawn at) below the baseline, close under the letters.
    ASSERT_FALSE(block.glyphRuns.empty());
    EXPECT_NEAR(line.y + line.height / 2, block.lines[0].baseline + 0.08 * block.glyphRuns[0].fontSize, 0.01);
    EXPECT_NEAR(line.width, block.lines[0].width, 1e-6);
    const Surface surface(rasterizeBlock(block, 4));
    const Pixel middle = pixelAt(surface.get(), 4 * (line.x + line.width / 2), 4 * (line.y + line.height / 2));
    EXPECT_EQ(middle.alpha, 255);
    EXPECT_EQ(middle.red, 0x66);
}

TEST(Painting, ARasterIsPaintedOncePerScale) {
    BlockRaster raster(std::make_shared<const LaidOutBlock>(layOut({{{{"متن"}}}}, 100.5, 50)));
    cairo_surface_t* one = raster.surfaceFor(1);
    EXPECT_EQ(raster.surfaceFor(1), one);
    cairo_surface_t* two = raster.surfaceFor(2);
    EXPECT_NE(two, one);
    EXPECT_EQ(cairo_image_surface_get_width(one), 101);
    EXPECT_EQ(cairo_image_surface_get_width(two), 201);
    // At least the box; further down where the line's descenders hang below it.
    EXPECT_GE(cairo_image_surface_get_height(two), 100);
    EXPECT_EQ(cairo_image_surface_get_height(two), static_cast<int>(std::ceil(drawnHeight(raster.block()) * 2)));
}

}  // namespace
}  // namespace guide::text
