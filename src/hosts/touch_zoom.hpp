#pragma once
#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"
#include "hosts/pointer_gestures.hpp"

namespace guide::hosts {

// The fingers on the glass, in screen points: one finger is the pointer; a second one that joins it turns
// the press into a pinch, which zooms from 1× to 3× about the point between the two and moves with it.
// Once a pinch ends, the finger left on the glass does nothing until every finger has been lifted.
class TouchZoom {
public:
    explicit TouchZoom(PointerGestures& pointer) : pointer_(pointer) {}

    void down(std::int64_t finger, engine::Point at, double ms);
    void move(std::int64_t finger, engine::Point at, double ms);
    void up(std::int64_t finger, engine::Point at, double ms);
    // The system took the finger: a press is cancelled, a pinch ends where it stands.
    void cancel(std::int64_t finger);
    bool pinching() const { return pinching_; }

private:
    struct Finger {
        std::int64_t id;
        engine::Point at;
    };
    Finger* find(std::int64_t finger);
    void beginPinch();
    void lift(std::int64_t finger);

    PointerGestures& pointer_;
    std::vector<Finger> fingers_;  // the pointer's finger first
    bool pinching_ = false;
    bool spent_ = false;  // a pinch has ended and fingers are still down
    double startDistance_ = 1;
    double startScale_ = 1;
    engine::Point held_{};  // the stage point the pinch took hold of
};

}  // namespace guide::hosts
