#pragma once
#include <functional>
#include <optional>

#include "app/start.hpp"
#include "engine/geometry.hpp"
#include "engine/stage.hpp"
#include "hosts/swipe_recognizer.hpp"
#include "drawing/view_transform.hpp"

namespace guide::hosts {

// One pointer on a screen that shows the stage letterboxed: presses, moves and releases in screen points
// (device-independent) become the stage's pointer events, and a press that strays becomes a swipe or nothing.
// While the reader has zoomed in, a press that strays moves the view instead and turns no page.
class PointerGestures {
public:
    // A recognised swipe goes to `onSwipe`, or straight to the stage when there is none.
    using SwipeHandler = std::function<void(int horizontal, int vertical)>;
    explicit PointerGestures(engine::Stage& stage, SwipeHandler onSwipe = {})
        : stage_(stage), onSwipe_(std::move(onSwipe)) {}

    // The screen's size in points; the stage is fitted into it, centred.
    void setScreen(engine::Size screen) { screen_ = screen; }
    engine::Size screen() const { return screen_; }
    // Where a screen point falls on the unzoomed stage (the view's own units), and on the stage itself.
    engine::Point toView(engine::Point screenPoint) const;
    engine::Point toStage(engine::Point screenPoint) { return view().toStage(toView(screenPoint)); }

    // The zoom the screen shows. Once the root moves to another page it is back at 1×.
    drawing::ViewTransform& view();
    // Zooms by `factor` about a screen point (the wheel, the keys, the script).
    void zoomBy(double factor, engine::Point screenPoint);
    // The help a reader's fingers get, which the hosts they drive turn on (scripts tap as they say): a second
    // tap soon after a first in the same place, on nothing that takes taps, zooms to 2× there, or back to 1×;
    // and a finger that lands beside a control drawn smaller than a fingertip presses it.
    void setFingerAids(bool on) { fingerAids_ = on; }

    void press(engine::Point at, double ms);
    // A move with no press is a hovering mouse.
    void move(engine::Point at, double ms);
    void release(engine::Point at, double ms);
    // The pointer left without a release (the system took it): nothing is clicked and nothing swiped.
    void cancel();
    bool pressed() const { return recognizer_.pressed(); }
    // While a press that strayed is held on an unzoomed page, how far the finger has gone sideways, in the
    // view's units: the page follows it (see hosts/page_drag.hpp). Nothing while the finger pans a zoomed
    // page, goes mostly up or down, or a prompt holds the input.
    std::optional<double> followed() const;

private:
    // Whether this tap is the second of a double tap, which zooms instead of tapping.
    bool doubleTapped(engine::Point at, double ms);
    // Where the stage is pressed for a finger at a screen point: beside a small control, at its middle.
    engine::Point pressPoint(engine::Point screenPoint);

    engine::Stage& stage_;
    SwipeHandler onSwipe_;
    engine::Size screen_{app::stageSize.width, app::stageSize.height};
    SwipeRecognizer recognizer_{{app::stageSize.width, app::stageSize.height}};
    drawing::ViewTransform view_{{app::stageSize.width, app::stageSize.height}};
    int viewFrame_ = 0;  // the root's frame the zoom was made on
    bool panning_ = false;
    engine::Point panFrom_{};
    bool fingerAids_ = false;
    std::optional<engine::Point> besideAt_;  // where the press beside a small control pressed it
    bool lastTapOnNothing_ = false;
    engine::Point lastTapAt_{};
    double lastTapMs_ = 0;
};

}  // namespace guide::hosts
