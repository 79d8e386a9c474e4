#include "pointer_gestures.hpp"

#include <algorithm>

namespace guide::hosts {

engine::Point PointerGestures::toStage(engine::Point p) const {
    double scale = std::min(screen_.width / app::stageSize.width, screen_.height / app::stageSize.height);
    double x0 = (screen_.width - app::stageSize.width * scale) / 2;
    double y0 = (screen_.height - app::stageSize.height * scale) / 2;
    return {(p.x - x0) / scale, (p.y - y0) / scale};
}

void PointerGestures::press(engine::Point at, double ms) {
    recognizer_ = SwipeRecognizer(screen_);
    recognizer_.press(at, ms);
    stage_.pointerDown(toStage(at));
}

void PointerGestures::move(engine::Point at, double ms) {
    if (recognizer_.pressed()) {
        if (recognizer_.move(at, ms)) stage_.pointerCancel();
    } else {
        stage_.pointerMove(toStage(at));
    }
}

void PointerGestures::release(engine::Point at, double ms) {
    auto outcome = recognizer_.release(at, ms);
    if (outcome.kind == SwipeRecognizer::Kind::tap) {
        stage_.pointerUp(toStage(at));
    } else {
        stage_.pointerCancel();
        if (outcome.kind != SwipeRecognizer::Kind::swipe || !stage_.gestureMode()) return;
        if (onSwipe_)
            onSwipe_(outcome.horizontal, outcome.vertical);
        else
            stage_.swipe(outcome.horizontal, outcome.vertical);
    }
}

void PointerGestures::cancel() {
    if (!recognizer_.pressed()) return;
    recognizer_ = SwipeRecognizer(screen_);
    stage_.pointerCancel();
}

}  // namespace guide::hosts
