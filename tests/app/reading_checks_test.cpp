// Every page, as rendered, checked for the reader who sees poorly: each text and each control's words stand
// at least 4.5 to 1 in contrast against what lies behind them, and each control offers a finger at least 44
// by 44 CSS pixels on a phone held sideways (915 by 412 points, where a stage unit is 0.64375 points): its face,
// or the square about it that a finger landing beside it is given.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

#include "app/guide_session.hpp"
#include "app/start.hpp"
#include "content/page_plan.hpp"
#include "drawing/cairo_canvas.hpp"
#include "drawing/svg_pictures.hpp"
#include "hosts/page_reading.hpp"
#include "hosts/touch_targets.hpp"

using guide::hosts::ReadingItem;

namespace {

constexpr double scale = 2;  // pixels per stage unit: glyph strokes several pixels wide
constexpr double phonePointsPerUnit = 412.0 / 640;
constexpr double minimumContrast = 4.5;

// The stage drawn as it is, or without any text: every text reaches the canvas as a raster.
class WithoutText final : public guide::engine::Canvas {
public:
    explicit WithoutText(guide::engine::Canvas& inner) : inner_(inner) {}
    void save() override { inner_.save(); }
    void restore() override { inner_.restore(); }
    void transform(const guide::engine::Pose& pose) override { inner_.transform(pose); }
    void beginLayer() override { inner_.beginLayer(); }
    void endLayer(double alpha) override { inner_.endLayer(alpha); }
    void fade(double alpha) override { inner_.fade(alpha); }
    void drawPicture(std::string_view name, guide::engine::Size size, guide::engine::Shade shade) override {
        inner_.drawPicture(name, size, shade);
    }
    void fillRect(const guide::engine::Rect& rect, guide::engine::Colour colour) override { inner_.fillRect(rect, colour); }
    void drawRaster(guide::engine::RasterSource&) override {}

private:
    guide::engine::Canvas& inner_;
};

guide::text::SurfaceHandle render(const guide::engine::Stage& stage, guide::drawing::SvgPictures& pictures, bool withText) {
    int w = int(guide::app::stageSize.width * scale), h = int(guide::app::stageSize.height * scale);
    guide::text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    guide::text::ContextHandle cr{cairo_create(surface.get())};
    guide::drawing::fitStage(cr.get(), w, h);
    guide::drawing::CairoCanvas canvas(cr.get(), pictures);
    WithoutText bare(canvas);
    stage.draw(withText ? static_cast<guide::engine::Canvas&>(canvas) : bare);
    cairo_surface_flush(surface.get());
    return surface;
}

double luminance(std::uint32_t pixel) {
    auto channel = [](std::uint32_t v) {
        double c = double(v & 0xff) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(pixel >> 16) + 0.7152 * channel(pixel >> 8) + 0.0722 * channel(pixel);
}

// The contrast of what a box's text adds to the page: of the pixels the text changes, the ratio between the
// page with the text and the page without it, taken at the upper quartile so that the edges of the strokes,
// which the text covers only in part, do not count against it. The changes are told by their contrast, not
// by their colour: a highlight the text lays behind itself is part of what lies behind it, not ink. Null where
// the text adds no ink there.
std::optional<double> contrastOf(cairo_surface_t* with, cairo_surface_t* without, const guide::engine::Rect& box) {
    const int w = cairo_image_surface_get_width(with), h = cairo_image_surface_get_height(with);
    const int stride = cairo_image_surface_get_stride(with);
    auto at = [&](cairo_surface_t* s, int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) + std::ptrdiff_t(y) * stride)[x];
    };
    const int x0 = std::max(0, int(box.x * scale)), y0 = std::max(0, int(box.y * scale));
    const int x1 = std::min(w, int((box.x + box.width) * scale)), y1 = std::min(h, int((box.y + box.height) * scale));
    std::vector<double> ratios;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            double a = luminance(at(with, x, y)), b = luminance(at(without, x, y));
            double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            if (ratio > 1.2) ratios.push_back(ratio);
        }
    if (ratios.size() < 20) return std::nullopt;
    auto quartile = ratios.begin() + std::ptrdiff_t(ratios.size() * 3 / 4);
    std::nth_element(ratios.begin(), quartile, ratios.end());
    return *quartile;
}

}  // namespace

TEST(ReadingChecks, EveryWordStandsOutAndEveryControlTakesAFingerOnEveryPage) {
    guide::drawing::SvgPictures pictures;
    std::ostringstream lowContrast, smallTargets;
    int words = 0, controlCount = 0, drawnSmaller = 0, contrastFailures = 0, targetFailures = 0;
    std::set<std::string> seenControls;
    const double minimumSide = guide::hosts::minimumTargetPoints / phonePointsPerUnit;
    for (int page = 1; page <= guide::content::rootFrameCount; ++page) {
        if (guide::content::isRedirectFrame(page)) continue;
        guide::testing::GuideSession g;
        // The intro is taken before it ends; every other page at rest, and again with what it hides at first
        // shown: the exit prompt, a go-button of the plan.
        g.restOn(std::to_string(page));
        g.run(page == 1 ? "tick 20" : "tick 100");
        std::vector<ReadingItem> items;
        std::vector<std::pair<guide::text::SurfaceHandle, guide::text::SurfaceHandle>> renders;
        std::vector<std::size_t> firstOf;
        std::vector<std::vector<guide::hosts::Control>> targets;
        auto take = [&] {
            firstOf.push_back(items.size());
            for (ReadingItem& item : guide::hosts::readPage(g.session.stage())) items.push_back(std::move(item));
            renders.emplace_back(render(g.session.stage(), pictures, true), render(g.session.stage(), pictures, false));
            targets.push_back(guide::hosts::controlsOnScreen(g.session.stage()));
        };
        take();
        for (const char* tap : {"tap btnexit", "tap mvimoghadasscopy7_287.button_3"})
            if (g.find(std::string(tap).substr(4))) {
                g.run(std::string(tap) + "\ntick 30");
                take();
            }
        std::set<std::string> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ReadingItem& item = items[i];
            // What a later state shows again (the page behind a prompt) was measured in the first.
            if (!seen.insert(item.path + "\n" + item.words).second) continue;
            std::size_t state = std::size_t(std::upper_bound(firstOf.begin(), firstOf.end(), i) - firstOf.begin()) - 1;
            auto& [with, without] = renders[state];
            if (auto contrast = contrastOf(with.get(), without.get(), item.bounds)) {
                ++words;
                if (*contrast < minimumContrast) {
                    ++contrastFailures;
                    lowContrast << "page " << page << " " << (item.path.empty() ? "text" : item.path) << " «"
                                << item.words.substr(0, 60) << "»: " << *contrast << ":1\n";
                }
            }
        }
        for (std::size_t state = 0; state < targets.size(); ++state) {
            const auto& controls = targets[state];
            for (std::size_t i = 0; i < controls.size(); ++i) {
                if (!seenControls.insert(std::to_string(page) + g.session.stage().pathOf(*controls[i].object)).second) continue;
                ++controlCount;
                const auto& face = controls[i].face;
                if (std::min(face.width, face.height) * phonePointsPerUnit < guide::hosts::minimumTargetPoints) ++drawnSmaller;
                double side = guide::hosts::ownTargetSide(controls, i, minimumSide) * phonePointsPerUnit;
                if (side < guide::hosts::minimumTargetPoints - 1e-6) {
                    ++targetFailures;
                    smallTargets << "page " << page << " " << g.session.stage().pathOf(*controls[i].object) << ": " << side << " points\n";
                }
            }
        }
    }
    std::printf("contrast: %d words, %d below 4.5:1\n%stargets: %d controls, %d drawn smaller than 44 by 44 points, %d with less than that their own\n%s", words,
                contrastFailures, lowContrast.str().c_str(), controlCount, drawnSmaller, targetFailures, smallTargets.str().c_str());
    EXPECT_EQ(contrastFailures, 0) << lowContrast.str();
    EXPECT_EQ(targetFailures, 0) << smallTargets.str();
}
