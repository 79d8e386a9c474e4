#pragma once
#include "engine/geometry.hpp"

namespace guide::drawing {

// The part of the stage the screen shows while the reader zooms: the whole stage at 1×, down to a third of
// each side at 3×. A point of the view is in stage units as the unzoomed screen places them, so that the
// hosts' own fitting of the stage into the window stays as it is; `toStage` is where a finger lands.
class ViewTransform {
public:
    static constexpr double minScale = 1;
    static constexpr double maxScale = 3;

    explicit ViewTransform(engine::Size stage) : stage_(stage) {}

    double scale() const { return scale_; }
    // The stage point at the view's top left corner.
    engine::Point offset() const { return offset_; }
    bool zoomed() const { return scale_ > minScale + 1e-9; }

    engine::Point toStage(engine::Point view) const { return {offset_.x + view.x / scale_, offset_.y + view.y / scale_}; }
    engine::Point toView(engine::Point stage) const { return {(stage.x - offset_.x) * scale_, (stage.y - offset_.y) * scale_}; }

    // Zooms to `scale` (kept from 1× to 3×) so that the stage point under `view` stays there.
    void zoomAbout(double scale, engine::Point view) { place(scale, toStage(view), view); }
    // Zooms to `scale` with `stagePoint` under `view`, as far as the stage's edges allow: two fingers keep
    // what they took hold of between them.
    void place(double scale, engine::Point stagePoint, engine::Point view);
    // The stage follows a finger moved by (dx, dy) view units, stopped at its edges.
    void pan(double dx, double dy);
    void reset() { *this = ViewTransform(stage_); }

    bool operator==(const ViewTransform& o) const {
        return scale_ == o.scale_ && offset_.x == o.offset_.x && offset_.y == o.offset_.y;
    }

private:
    void keepInside();

    engine::Size stage_;
    double scale_ = minScale;
    engine::Point offset_{};
};

}  // namespace guide::drawing
