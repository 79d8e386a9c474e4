#include "touch_zoom.hpp"

#include <algorithm>
#include <cmath>

namespace guide::hosts {

namespace {
engine::Point midpoint(engine::Point a, engine::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double distance(engine::Point a, engine::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

TouchZoom::Finger* TouchZoom::find(std::int64_t finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

void TouchZoom::down(std::int64_t finger, engine::Point at, double ms) {
    if (find(finger)) return;
    if (fingers_.size() >= 2) return;  // a third finger changes nothing
    fingers_.push_back({finger, at});
    if (spent_) return;
    if (fingers_.size() == 1) {
        pointer_.press(at, ms);
    } else {
        // Whatever the first finger pressed is let go: two fingers click nothing and turn no page.
        pointer_.cancel();
        beginPinch();
    }
}

void TouchZoom::beginPinch() {
    pinching_ = true;
    engine::Point a = pointer_.toView(fingers_[0].at), b = pointer_.toView(fingers_[1].at);
    startDistance_ = std::max(1.0, distance(a, b));
    drawing::ViewTransform& view = pointer_.view();
    startScale_ = view.scale();
    held_ = view.toStage(midpoint(a, b));
}

void TouchZoom::move(std::int64_t finger, engine::Point at, double ms) {
    Finger* f = find(finger);
    if (!f) return;
    f->at = at;
    if (pinching_) {
        engine::Point a = pointer_.toView(fingers_[0].at), b = pointer_.toView(fingers_[1].at);
        pointer_.view().place(startScale_ * distance(a, b) / startDistance_, held_, midpoint(a, b));
    } else if (!spent_ && f == &fingers_.front()) {
        pointer_.move(at, ms);
    }
}

void TouchZoom::up(std::int64_t finger, engine::Point at, double ms) {
    Finger* f = find(finger);
    if (!f) return;
    if (!pinching_ && !spent_ && f == &fingers_.front()) pointer_.release(at, ms);
    lift(finger);
}

void TouchZoom::cancel(std::int64_t finger) {
    Finger* f = find(finger);
    if (!f) return;
    if (!pinching_ && !spent_ && f == &fingers_.front()) pointer_.cancel();
    lift(finger);
}

void TouchZoom::lift(std::int64_t finger) {
    if (pinching_) spent_ = true;
    pinching_ = false;
    std::erase_if(fingers_, [&](const Finger& f) { return f.id == finger; });
    if (fingers_.empty()) spent_ = false;
}

}  // namespace guide::hosts
