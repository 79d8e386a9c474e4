#pragma once
#include <deque>

#include "engine/geometry.hpp"

namespace guide::hosts {

// Tells a tap from a swipe from a drag that is neither, from one pointer's path. Distances are in
// device-independent points, times in milliseconds.
class SwipeRecognizer {
public:
    struct Thresholds {
        double tapSlop = 10;          // a press that never strays further is a tap
        double minDistance = 25;      // a swipe travels further than this...
        double minSpeed = 400;        // ...faster than this many points a second,
        double screenFraction = 1.0 / 3;  // ...or further than this share of the screen at any speed
        double coneSlope = 0.577;     // tan 30°: how far from an axis a swipe may lean
    };
    enum class Kind { tap, swipe, none };
    struct Outcome {
        Kind kind = Kind::none;
        int horizontal = 0;
        int vertical = 0;
    };

    explicit SwipeRecognizer(engine::Size screen) : screen_(screen) {}
    SwipeRecognizer(engine::Size screen, Thresholds thresholds) : screen_(screen), thresholds_(thresholds) {}

    void press(engine::Point at, double ms);
    // Answers true once, when the pointer first strays beyond the tap slop: the press is no longer a tap.
    bool move(engine::Point at, double ms);
    Outcome release(engine::Point at, double ms);
    bool pressed() const { return pressed_; }
    engine::Point pressedAt() const { return start_.at; }
    // Whether the press has strayed beyond the tap slop, and where the pointer was last.
    bool strayed() const { return strayed_; }
    engine::Point lastAt() const { return recent_.empty() ? start_.at : recent_.back().at; }

private:
    struct Sample {
        engine::Point at;
        double ms;
    };
    engine::Size screen_;
    Thresholds thresholds_;
    bool pressed_ = false;
    bool strayed_ = false;
    Sample start_{};
    std::deque<Sample> recent_;
};

}  // namespace guide::hosts
