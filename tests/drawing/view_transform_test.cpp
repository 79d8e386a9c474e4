// The zoom every host shares: what part of the stage the screen shows, and where a finger lands on it.
#include <gtest/gtest.h>

#include "drawing/view_transform.hpp"

using guide::engine::Point;
using guide::drawing::ViewTransform;

namespace {
const guide::engine::Size stage{1024, 640};

void expectNear(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}
}  // namespace

TEST(ViewTransform, ZoomingKeepsThePointUnderTheFingersWhereTheStageAllows) {
    struct Case {
        double scale;
        Point about;
        double wantScale;
        Point wantOffset;
    };
    const Case cases[] = {
        {2, {512, 320}, 2, {256, 160}},   // about the middle: the middle stays
        {2, {0, 0}, 2, {0, 0}},           // about a corner: the corner stays
        {3, {1024, 640}, 3, {1024 - 1024 / 3.0, 640 - 640 / 3.0}},
        {5, {512, 320}, 3, {512 - 512 / 3.0, 320 - 320 / 3.0}},  // no further than 3×
        {0.5, {100, 100}, 1, {0, 0}},     // no smaller than the stage
    };
    for (const Case& c : cases) {
        ViewTransform view(stage);
        view.zoomAbout(c.scale, c.about);
        EXPECT_DOUBLE_EQ(view.scale(), c.wantScale) << c.scale;
        expectNear(view.offset(), c.wantOffset);
        if (c.scale <= 3) expectNear(view.toStage(c.about), c.about);
    }
}

TEST(ViewTransform, PanFollowsTheFingerAndStopsAtTheStagesEdges) {
    ViewTransform view(stage);
    view.pan(100, 0);
    EXPECT_FALSE(view.zoomed());
    expectNear(view.offset(), {0, 0});  // at 1× there is nowhere to go
    view.zoomAbout(2, {512, 320});
    Point held = view.toStage({400, 300});
    view.pan(-50, 20);
    expectNear(view.toStage({350, 320}), held);  // the stage point stays under the moved finger
    view.pan(-5000, -5000);
    expectNear(view.offset(), {512, 320});  // the bottom right corner stops it
    expectNear(view.toStage({1024, 640}), {1024, 640});
    view.pan(5000, 5000);
    expectNear(view.offset(), {0, 0});
}

TEST(ViewTransform, MapsBothWaysAndResets) {
    ViewTransform view(stage);
    view.place(2.5, {700, 200}, {300, 100});
    for (Point p : {Point{0, 0}, Point{300, 100}, Point{1024, 640}}) expectNear(view.toView(view.toStage(p)), p);
    view.reset();
    EXPECT_TRUE(view == ViewTransform(stage));
    expectNear(view.toStage({33, 44}), {33, 44});
}
