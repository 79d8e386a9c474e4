#include "pointer_gestures.hpp"

#include <algorithm>
#include <cmath>

#include "hosts/stage_bounds.hpp"
#include "hosts/touch_targets.hpp"

namespace guide::hosts {

namespace {
// A second tap within this time and distance of the first makes a double tap.
constexpr double doubleTapMs = 300;
constexpr double doubleTapSlop = 30;
constexpr double doubleTapScale = 2;
}  // namespace

engine::Point PointerGestures::toView(engine::Point p) const {
    double scale = std::min(screen_.width / app::stageSize.width, screen_.height / app::stageSize.height);
    double x0 = (screen_.width - app::stageSize.width * scale) / 2;
    double y0 = (screen_.height - app::stageSize.height * scale) / 2;
    return {(p.x - x0) / scale, (p.y - y0) / scale};
}

drawing::ViewTransform& PointerGestures::view() {
    int frame = stage_.root().frame();
    if (view_.zoomed() && frame != viewFrame_) view_.reset();
    if (!view_.zoomed()) viewFrame_ = frame;
    return view_;
}

void PointerGestures::zoomBy(double factor, engine::Point screenPoint) {
    drawing::ViewTransform& v = view();
    v.zoomAbout(v.scale() * factor, toView(screenPoint));
}

std::optional<double> PointerGestures::followed() const {
    if (!recognizer_.pressed() || !recognizer_.strayed() || panning_ || view_.zoomed() || !stage_.gestureMode() ||
        stage_.inputHolder())
        return std::nullopt;
    const engine::Point from = toView(recognizer_.pressedAt()), to = toView(recognizer_.lastAt());
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (std::abs(dy) > std::abs(dx)) return std::nullopt;
    return dx;
}

void PointerGestures::press(engine::Point at, double ms) {
    recognizer_ = SwipeRecognizer(screen_);
    recognizer_.press(at, ms);
    panning_ = false;
    stage_.pointerDown(pressPoint(at));
}

engine::Point PointerGestures::pressPoint(engine::Point screenPoint) {
    besideAt_.reset();
    engine::Point at = toStage(screenPoint);
    if (!fingerAids_) return at;
    const engine::DisplayObject* under = stage_.hitTest(at);
    if (under && under->isInstance()) return at;
    // A fingertip's width on this screen, in stage units.
    double pointsPerUnit = std::min(screen_.width / app::stageSize.width, screen_.height / app::stageSize.height) * view().scale();
    const engine::DisplayObject* beside = controlBeside(stage_, at, minimumTargetPoints / pointsPerUnit);
    if (!beside) return at;
    besideAt_ = stageBounds(*beside)->centre();
    return *besideAt_;
}

void PointerGestures::move(engine::Point at, double ms) {
    if (panning_) {
        engine::Point from = toView(panFrom_), to = toView(at);
        view().pan(to.x - from.x, to.y - from.y);
        panFrom_ = at;
    } else if (recognizer_.pressed()) {
        if (!recognizer_.move(at, ms)) return;
        stage_.pointerCancel();
        if (!view().zoomed()) return;
        // Zoomed in, the finger takes hold of the stage from where it was pressed.
        panning_ = true;
        panFrom_ = recognizer_.pressedAt();
        move(at, ms);
    } else {
        stage_.pointerMove(toStage(at));
    }
}

void PointerGestures::release(engine::Point at, double ms) {
    if (panning_) {
        move(at, ms);
        panning_ = false;
        recognizer_ = SwipeRecognizer(screen_);
        return;
    }
    auto outcome = recognizer_.release(at, ms);
    if (outcome.kind == SwipeRecognizer::Kind::tap) {
        if (!besideAt_ && doubleTapped(at, ms)) {
            stage_.pointerCancel();
            return;
        }
        if (besideAt_) lastTapOnNothing_ = false;
        stage_.pointerUp(besideAt_ ? *besideAt_ : toStage(at));
        besideAt_.reset();
    } else {
        besideAt_.reset();
        stage_.pointerCancel();
        if (outcome.kind != SwipeRecognizer::Kind::swipe || !stage_.gestureMode() || view().zoomed()) return;
        if (onSwipe_)
            onSwipe_(outcome.horizontal, outcome.vertical);
        else
            stage_.swipe(outcome.horizontal, outcome.vertical);
    }
}

bool PointerGestures::doubleTapped(engine::Point at, double ms) {
    if (!fingerAids_) return false;
    const engine::DisplayObject* under = stage_.hitTest(toStage(at));
    bool onNothing = !under || !under->isInstance();
    bool second = onNothing && lastTapOnNothing_ && ms - lastTapMs_ <= doubleTapMs &&
                  std::hypot(at.x - lastTapAt_.x, at.y - lastTapAt_.y) <= doubleTapSlop;
    lastTapOnNothing_ = onNothing && !second;
    lastTapAt_ = at;
    lastTapMs_ = ms;
    if (!second) return false;
    drawing::ViewTransform& v = view();
    if (v.zoomed())
        v.reset();
    else
        v.zoomAbout(doubleTapScale, toView(at));
    return true;
}

void PointerGestures::cancel() {
    panning_ = false;
    besideAt_.reset();
    if (!recognizer_.pressed()) return;
    recognizer_ = SwipeRecognizer(screen_);
    stage_.pointerCancel();
}

}  // namespace guide::hosts
