#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/root_timeline.hpp"
#include "app/start.hpp"
#include "content/page_plan.hpp"
#include "drawing/cairo_canvas.hpp"
#include "hosts/headless_session.hpp"
#include "drawing/pictures_ahead.hpp"
#include "text/cairo_handles.hpp"

using namespace guide;
using namespace guide::drawing;
using namespace guide::hosts;

namespace {
// Draws the stage as a window of `scale` times its size would, with the given pictures.
void drawStage(engine::Stage& stage, SvgPictures& pictures, double scale) {
    int w = int(app::stageSize.width * scale), h = int(app::stageSize.height * scale);
    text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)};
    text::ContextHandle cr{cairo_create(surface.get())};
    fitStage(cr.get(), w, h);
    CairoCanvas canvas(cr.get(), pictures);
    stage.draw(canvas);
}

void prepareAll(SvgPictures& pictures, const std::vector<PicturesAhead::Wanted>& wanted) {
    for (const PicturesAhead::Wanted& w : wanted) ASSERT_TRUE(pictures.prepare(w.name, w.size, w.scale, w.atStageScale)) << w.name;
}
}  // namespace

// What the page plan says a page puts up is what its first frame draws: with those pictures made ahead,
// arriving there and drawing makes no raster more. At a scale that is not a whole number, so that a
// picture made at another scale than the one drawn would show.
TEST(PicturesAhead, APageFindsEveryPictureOfItsFirstFrameMadeAhead) {
    constexpr double scale = 1.5;
    HeadlessSession session({});
    const engine::ClipDefinition& root = session.stage().root().definition();
    for (int frame = 1; frame <= content::rootFrameCount; ++frame) {
        if (content::isRedirectFrame(frame)) continue;
        SvgPictures pictures(std::size_t(1) << 30);
        auto wanted = PicturesAhead::picturesPutUp(root, frame, scale);
        ASSERT_FALSE(wanted.empty()) << "page " << frame;
        prepareAll(pictures, wanted);
        std::size_t ahead = pictures.rasterBytes();
        session.run("page " + std::to_string(frame));
        drawStage(session.stage(), pictures, scale);
        EXPECT_EQ(pictures.rasterBytes(), ahead) << "page " << frame << " drew a picture not made ahead";
    }
}

// The pages a swipe leads to are those a swipe reaches: toward the left and toward the right from every page.
TEST(PicturesAhead, TheNeighboursAreWhereSwipesLead) {
    HeadlessSession session({});
    for (int frame = 1; frame <= content::rootFrameCount; ++frame) {
        if (content::isRedirectFrame(frame)) continue;
        std::vector<int> beside = app::RootTimeline::pagesASwipeReaches(frame);
        for (int horizontal : {-1, 1}) {
            session.run("page " + std::to_string(frame));
            session.run("swipe " + std::to_string(horizontal));
            int reached = session.stage().root().frame();
            if (reached != frame) {
                EXPECT_NE(std::find(beside.begin(), beside.end(), reached), beside.end()) << "page " << frame << " swipe " << horizontal;
            }
        }
    }
    EXPECT_EQ(app::RootTimeline::pagesASwipeReaches(143), (std::vector<int>{145, 142}));  // through the redirect at 144
    EXPECT_EQ(app::RootTimeline::pagesASwipeReaches(1), (std::vector<int>{2}));
}

// Pictures made ahead never take the place of what the page on screen draws: within a budget of about two
// pages, the page keeps its rasters and what does not fit beside them is not made.
TEST(PicturesAhead, NeverDropWhatThePageOnScreenDraws) {
    HeadlessSession session({});
    const engine::ClipDefinition& root = session.stage().root().definition();
    SvgPictures pictures(6u << 20);
    session.run("page 6");
    drawStage(session.stage(), pictures, 1);
    std::size_t shown = pictures.rasterBytes();
    PicturesAhead ahead(pictures);
    ahead.restOn(root, 6, 1);
    EXPECT_TRUE(ahead.pending());
    while (ahead.pending()) ahead.prepareNext();
    EXPECT_GT(pictures.rasterBytes(), shown);
    EXPECT_LE(pictures.rasterBytes(), std::size_t(16) << 20);
    // Page 6 again: everything it draws is still there.
    std::size_t before = pictures.rasterBytes();
    drawStage(session.stage(), pictures, 1);
    EXPECT_EQ(pictures.rasterBytes(), before);
}
