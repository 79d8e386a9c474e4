#pragma once
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/start.hpp"
#include "engine/stage.hpp"

namespace guide::hosts {

// A page turn by a swipe, seen as the old page sliding out and the new one sliding in, eased, in the
// swipe's direction. It only moves pictures: the new page is already there and takes input at once.
// Every host that slides (the window, the browser, the headless frames of a slide) follows these rules.
class PageSlide {
public:
    static constexpr double durationMs = 200;

    // `horizontal` is the swipe's offset: −1 toward the left brings the next page in from the right.
    // `dragged`: how far the finger had already taken the old page that way, where the slide goes on from.
    void start(int horizontal, double nowMs, double dragged = 0) {
        direction_ = horizontal < 0 ? -1 : 1;
        startMs_ = nowMs;
        const double along = dragged * direction_;
        span_ = app::stageSize.width - std::clamp(along, 0.0, app::stageSize.width);
    }
    void finish() { direction_ = 0; }
    bool active(double nowMs) const { return direction_ != 0 && nowMs - startMs_ < durationMs; }

    // The reader's swipe. A slide under way ends on the spot: the reader is never kept waiting for a
    // picture. `keepShown` keeps what the screen shows now as the page that slides away and answers whether
    // it could; the stage takes the swipe, and only a swipe that turned the page starts a slide. A page
    // turned by a control never comes here, so it cuts.
    void swipe(engine::Stage& stage, int horizontal, int vertical, double nowMs, const std::function<bool()>& keepShown,
               double dragged = 0) {
        if (!stage.gestureMode()) return;
        finish();
        bool kept = horizontal != 0 && keepShown();
        const engine::Clip& root = stage.root();
        auto arrivals = root.arrivals();
        int frame = root.frame();
        stage.swipe(horizontal, vertical);
        if (kept && root.arrivals() != arrivals && root.frame() != frame) start(horizontal, nowMs, dragged);
    }

    // How far the arriving page stands from its place, in stage units; the leaving page is one stage width on.
    double arrivingShift(double nowMs) const {
        if (!active(nowMs)) return 0;
        double t = (nowMs - startMs_) / durationMs;
        double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        return -direction_ * span_ * (1 - eased);
    }
    double leavingShift(double nowMs) const { return arrivingShift(nowMs) + direction_ * app::stageSize.width; }

    // Where the two pages stand in a target that shows the stage `scale` pixels to the unit, in pixels from
    // their resting place. Both move by whole pixels, so that they stay as sharp as at rest and are copied,
    // not filtered; the leaving picture (the screen as it was) stands one stage width beside the new page,
    // and of it only the page is shown, never its letterbox, so that the two pages meet edge to edge.
    struct Placement {
        double arriving = 0;
        double leaving = 0;
    };
    Placement placement(double nowMs, double scale) const {
        double arriving = std::round(arrivingShift(nowMs) * scale);
        return {arriving, arriving + std::round((leavingShift(nowMs) - arrivingShift(nowMs)) * scale)};
    }

private:
    int direction_ = 0;
    double startMs_ = 0;
    double span_ = app::stageSize.width;  // how far the arriving page has to come
};

}  // namespace guide::hosts
