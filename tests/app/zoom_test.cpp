// Zooming in on the real guide through the fingers' path that the window and the browser share, and through
// the script: what a pinch, a double tap and a pan do, and that taps and swipes keep their meaning.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>

#include "app/guide_session.hpp"
#include "hosts/stage_bounds.hpp"
#include "hosts/touch_zoom.hpp"

using guide::engine::Point;
using namespace guide::hosts;

namespace {

// The guide on a phone held sideways, 915 by 412 points: the stage stands 0.64375 points to the unit,
// centred across.
struct Phone {
    guide::testing::GuideSession g;
    PointerGestures pointer{g.session.stage()};
    TouchZoom fingers{pointer};
    double ms = 1000;
    static constexpr double scale = 412.0 / 640, left = (915 - 1024 * scale) / 2;

    Phone() {
        pointer.setScreen({915, 412});
        pointer.setFingerAids(true);
    }
    Point onScreen(Point stagePoint) {
        Point v = pointer.view().toView(stagePoint);
        return {left + v.x * scale, v.y * scale};
    }
    Point centreOf(const std::string& path) { return stageBounds(*g.find(path))->centre(); }
    void tap(Point at) {
        fingers.down(1, at, ms);
        fingers.up(1, at, ms += 60);
        ms += 100;
    }
    // One finger drawn across the glass in ten moves.
    void drag(Point from, Point to, double duration) {
        fingers.down(1, from, ms);
        for (int i = 1; i <= 10; ++i)
            fingers.move(1, {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10}, ms + duration * i / 10);
        fingers.up(1, to, ms += duration);
        ms += 500;
    }
    // Two fingers about `middle`, `from` points apart, drawn to `to` points apart.
    void pinch(Point middle, double from, double to) {
        fingers.down(1, {middle.x - from / 2, middle.y}, ms);
        fingers.down(2, {middle.x + from / 2, middle.y}, ms);
        for (int i = 1; i <= 8; ++i) {
            double d = from + (to - from) * i / 8;
            fingers.move(1, {middle.x - d / 2, middle.y}, ms += 16);
            fingers.move(2, {middle.x + d / 2, middle.y}, ms);
        }
        fingers.up(2, {middle.x + to / 2, middle.y}, ms += 16);
        fingers.up(1, {middle.x - to / 2, middle.y}, ms += 16);
        ms += 500;
    }
    bool clicked(const std::string& path) { return g.count("click " + path) > 0; }
};

}  // namespace

TEST(Zoom, APinchZoomsAboutTheFingersAndATapWhileZoomedHitsWhatIsUnderIt) {
    Phone phone;
    phone.g.restOn("main");
    const std::string button = "mvifeh_14.btnemamderu";
    Point at = phone.onScreen(phone.centreOf(button));
    Point held = phone.pointer.toStage(at);
    phone.pinch(at, 60, 150);
    EXPECT_NEAR(phone.pointer.view().scale(), 2.5, 1e-9);
    Point now = phone.pointer.toStage(at);
    EXPECT_NEAR(now.x, held.x, 1e-6);
    EXPECT_NEAR(now.y, held.y, 1e-6);
    EXPECT_FALSE(phone.clicked(button)) << "two fingers press nothing";
    phone.pinch(at, 60, 600);
    EXPECT_DOUBLE_EQ(phone.pointer.view().scale(), 3) << "no further than 3×";

    // The button, now three times as large and moved, is tapped where it stands on the glass.
    const int menu = phone.g.frame();
    phone.tap(phone.onScreen(phone.centreOf(button)));
    EXPECT_TRUE(phone.clicked(button));
    EXPECT_NE(phone.g.frame(), menu);
    EXPECT_FALSE(phone.pointer.view().zoomed()) << "the page it opened is shown whole";
}

TEST(Zoom, ADoubleTapOnNothingZoomsToTwiceThereAndBack) {
    Phone phone;
    phone.g.restOn("main");
    const Point spot = phone.onScreen({300, 300});  // the picture of the shrine, which takes no taps
    ASSERT_EQ(phone.g.session.stage().hitTest({300, 300}), nullptr);
    struct Case {
        double gapMs;
        Point second;
        bool zooms;
    };
    const Case cases[] = {{150, spot, true}, {450, spot, false}, {150, {spot.x + 60, spot.y}, false}};
    for (const Case& c : cases) {
        Phone p;
        p.g.restOn("main");
        p.tap(spot);
        p.ms += c.gapMs - 100;
        p.tap(c.second);
        EXPECT_EQ(p.pointer.view().zoomed(), c.zooms) << c.gapMs;
    }
    phone.tap(spot);
    phone.tap(spot);
    EXPECT_DOUBLE_EQ(phone.pointer.view().scale(), 2);
    Point under = phone.pointer.toStage(spot);
    EXPECT_NEAR(under.x, 300, 1e-6);
    EXPECT_NEAR(under.y, 300, 1e-6);
    phone.tap(spot);
    phone.tap(spot);
    EXPECT_FALSE(phone.pointer.view().zoomed());
}

TEST(Zoom, WhileZoomedOneFingerPansInsteadOfTurningThePage) {
    Phone phone;
    phone.g.restOn("5");
    phone.drag({700, 200}, {300, 200}, 200);
    ASSERT_EQ(phone.g.frame(), 6) << "unzoomed, the same drag turns the page";

    phone.pinch({457, 206}, 100, 200);
    ASSERT_TRUE(phone.pointer.view().zoomed());
    Point before = phone.pointer.view().offset();
    phone.drag({700, 200}, {600, 200}, 200);
    EXPECT_EQ(phone.g.frame(), 6);
    EXPECT_NEAR(phone.pointer.view().offset().x - before.x, 100 / phone.scale / 2, 1e-6) << "the stage follows the finger";
    phone.drag({300, 200}, {900, 300}, 150);
    EXPECT_EQ(phone.g.frame(), 6);
    EXPECT_NEAR(phone.pointer.view().offset().x, 0, 1e-9) << "the stage's edge stops it";

    // A page turn by other means (the arrow keys, the back key) shows the next page whole.
    phone.g.session.stage().swipe(-1, 0);
    EXPECT_EQ(phone.g.frame(), 7);
    EXPECT_FALSE(phone.pointer.view().zoomed());
}

TEST(Zoom, TheScriptZoomsPansAndShowsIt) {
    guide::testing::GuideSession g;
    g.restOn("main");
    auto pixels = [&] {
        auto shot = g.session.screenshot();
        const unsigned char* data = cairo_image_surface_get_data(shot.get());
        return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(shot.get()) * cairo_image_surface_get_height(shot.get()));
    };
    const auto whole = pixels();
    const std::string button = "mvifeh_14.btnemamderu";
    Point centre = stageBounds(*g.find(button))->centre();
    g.run("zoom 2 " + std::to_string(centre.x) + " " + std::to_string(centre.y));
    EXPECT_NE(pixels(), whole);
    g.run("pan -40 30");
    Point shown = g.session.view().toView(centre);
    EXPECT_NEAR(shown.x, centre.x - 40, 1e-6);
    EXPECT_NEAR(shown.y, centre.y + 30, 1e-6);
    g.run("drag 600 300 200 300 150");  // a swipe's worth of drag, zoomed: a pan
    EXPECT_EQ(g.frame(), guide::testing::frameOf("main"));
    shown = g.session.view().toView(centre);
    g.run("tapxy " + std::to_string(shown.x) + " " + std::to_string(shown.y));
    EXPECT_EQ(g.count("click " + button), 1u);
    EXPECT_FALSE(g.session.view().zoomed());

    g.restOn("main");
    g.run("zoom 3 0 0\nzoom 1 0 0");
    EXPECT_EQ(pixels(), whole) << "back at 1× the page is as it was";
}

TEST(Zoom, AFingerBesideASmallControlPressesItWhereNoOtherIsNearer) {
    Phone phone;
    phone.g.restOn("seta");
    const std::string candle = "mvimoghadasscopy7_287.button_6";
    const Point middle = phone.centreOf(candle);
    ASSERT_LT(stageBounds(*phone.g.find(candle))->width * Phone::scale, 44) << "drawn smaller than a fingertip";
    const Point beside{middle.x, middle.y + 30};  // off its face, which is 44 units high
    ASSERT_EQ(phone.g.session.stage().hitTest(beside), nullptr);
    phone.tap(phone.onScreen(beside));
    EXPECT_TRUE(phone.clicked(candle));
    phone.ms += 1000;
    phone.tap(phone.onScreen({middle.x, middle.y + 60}));  // beyond a fingertip's reach of it
    EXPECT_EQ(phone.g.count("click " + candle), 1u);
}
