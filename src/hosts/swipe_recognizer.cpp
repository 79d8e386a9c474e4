#include "swipe_recognizer.hpp"

#include <cmath>

namespace guide::hosts {

namespace {
// Speed is judged over the last moments of the drag, as a finger's flick is.
constexpr double velocityWindowMs = 100;
}

void SwipeRecognizer::press(engine::Point at, double ms) {
    pressed_ = true;
    strayed_ = false;
    start_ = {at, ms};
    recent_.clear();
    recent_.push_back(start_);
}

bool SwipeRecognizer::move(engine::Point at, double ms) {
    if (!pressed_) return false;
    recent_.push_back({at, ms});
    while (recent_.size() > 2 && ms - recent_[1].ms > velocityWindowMs) recent_.pop_front();
    if (strayed_) return false;
    if (std::hypot(at.x - start_.at.x, at.y - start_.at.y) > thresholds_.tapSlop) {
        strayed_ = true;
        return true;
    }
    return false;
}

SwipeRecognizer::Outcome SwipeRecognizer::release(engine::Point at, double ms) {
    if (!pressed_) return {};
    move(at, ms);
    pressed_ = false;
    if (!strayed_) return {Kind::tap, 0, 0};

    double dx = at.x - start_.at.x, dy = at.y - start_.at.y;
    bool horizontal = std::abs(dy) <= std::abs(dx) * thresholds_.coneSlope;
    bool vertical = std::abs(dx) <= std::abs(dy) * thresholds_.coneSlope;
    if (!horizontal && !vertical) return {};  // a diagonal drag is neither a swipe nor a tap

    const Sample& from = recent_.front();
    double span = std::max(ms - from.ms, 1.0);
    double speed = std::hypot(at.x - from.at.x, at.y - from.at.y) / span * 1000;
    double distance = std::hypot(dx, dy);
    double extent = horizontal ? screen_.width : screen_.height;
    bool far = distance > extent * thresholds_.screenFraction;
    bool flick = distance > thresholds_.minDistance && speed > thresholds_.minSpeed;
    if (!far && !flick) return {};
    if (horizontal) return {Kind::swipe, dx > 0 ? 1 : -1, 0};
    return {Kind::swipe, 0, dy > 0 ? 1 : -1};
}

}  // namespace guide::hosts
