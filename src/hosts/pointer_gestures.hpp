#pragma once
#include <functional>

#include "app/start.hpp"
#include "engine/geometry.hpp"
#include "engine/stage.hpp"
#include "hosts/swipe_recognizer.hpp"

namespace guide::hosts {

// One pointer on a screen that shows the stage letterboxed: presses, moves and releases in screen points
// (device-independent) become the stage's pointer events, and a press that strays becomes a swipe or nothing.
class PointerGestures {
public:
    // A recognised swipe goes to `onSwipe`, or straight to the stage when there is none.
    using SwipeHandler = std::function<void(int horizontal, int vertical)>;
    explicit PointerGestures(engine::Stage& stage, SwipeHandler onSwipe = {})
        : stage_(stage), onSwipe_(std::move(onSwipe)) {}

    // The screen's size in points; the stage is fitted into it, centred.
    void setScreen(engine::Size screen) { screen_ = screen; }
    engine::Point toStage(engine::Point screenPoint) const;

    void press(engine::Point at, double ms);
    // A move with no press is a hovering mouse.
    void move(engine::Point at, double ms);
    void release(engine::Point at, double ms);
    // The pointer left without a release (the system took it): nothing is clicked and nothing swiped.
    void cancel();
    bool pressed() const { return recognizer_.pressed(); }

private:
    engine::Stage& stage_;
    SwipeHandler onSwipe_;
    engine::Size screen_{app::stageSize.width, app::stageSize.height};
    SwipeRecognizer recognizer_{{app::stageSize.width, app::stageSize.height}};
};

}  // namespace guide::hosts
