#include "view_transform.hpp"

#include <algorithm>

namespace guide::drawing {

void ViewTransform::place(double scale, engine::Point stagePoint, engine::Point view) {
    scale_ = std::clamp(scale, minScale, maxScale);
    offset_ = {stagePoint.x - view.x / scale_, stagePoint.y - view.y / scale_};
    keepInside();
}

void ViewTransform::pan(double dx, double dy) {
    offset_.x -= dx / scale_;
    offset_.y -= dy / scale_;
    keepInside();
}

void ViewTransform::keepInside() {
    // The view never shows anything beyond the stage: at 1× it is the stage itself.
    offset_.x = std::clamp(offset_.x, 0.0, stage_.width - stage_.width / scale_);
    offset_.y = std::clamp(offset_.y, 0.0, stage_.height - stage_.height / scale_);
}

}  // namespace guide::drawing
