// A page turn's slide: where the two pages stand while it runs, and that it never outlasts its time.
#include <gtest/gtest.h>

#include <cmath>

#include "hosts/page_slide.hpp"

using guide::hosts::PageSlide;

TEST(PageSlide, PagesMoveInTheSwipesDirectionEasedAndSettle) {
    const double width = guide::app::stageSize.width;
    struct Case {
        int horizontal;
        double arrivingAtStart;  // where the new page stands when the slide begins
    } cases[] = {{-1, width}, {+1, -width}};  // toward the left the next page comes in from the right
    for (const Case& c : cases) {
        PageSlide slide;
        slide.start(c.horizontal, 1000);
        EXPECT_DOUBLE_EQ(slide.arrivingShift(1000), c.arrivingAtStart);
        EXPECT_DOUBLE_EQ(slide.leavingShift(1000), 0) << "the old page starts where it stood";
        // Eased out: more than half the way is covered in the first quarter of the time.
        EXPECT_LT(std::abs(slide.arrivingShift(1000 + PageSlide::durationMs / 4)), width / 2);
        double before = std::abs(slide.arrivingShift(1000));
        for (double t = 10; t < PageSlide::durationMs; t += 10) {
            double now = std::abs(slide.arrivingShift(1000 + t));
            EXPECT_LT(now, before) << "at " << t << " ms";
            before = now;
        }
        EXPECT_FALSE(slide.active(1000 + PageSlide::durationMs));
        EXPECT_DOUBLE_EQ(slide.arrivingShift(1000 + PageSlide::durationMs), 0) << "settled";
    }
}

TEST(PageSlide, FinishingEndsItAtOnce) {
    PageSlide slide;
    slide.start(-1, 0);
    ASSERT_TRUE(slide.active(50));
    slide.finish();
    EXPECT_FALSE(slide.active(50));
    EXPECT_DOUBLE_EQ(slide.arrivingShift(50), 0);
}

TEST(PageSlide, OnAScreenBothPagesStandOnWholePixelsAndMeetEdgeToEdge) {
    // A phone shows the stage at a scale whose stage width is no whole number of pixels.
    const double scale = 1.690625, pageWidth = std::round(guide::app::stageSize.width * scale);
    for (int horizontal : {-1, +1}) {
        PageSlide slide;
        slide.start(horizontal, 0);
        for (double t = 0; t < PageSlide::durationMs; t += 7) {
            PageSlide::Placement p = slide.placement(t, scale);
            EXPECT_EQ(p.arriving, std::round(p.arriving)) << t;
            EXPECT_EQ(p.leaving - p.arriving, horizontal * pageWidth) << t;
        }
        EXPECT_EQ(slide.placement(0, scale).leaving, 0) << "the old page starts where it stood";
    }
}
