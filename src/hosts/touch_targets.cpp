#include "touch_targets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/clip.hpp"
#include "hosts/stage_bounds.hpp"

namespace guide::hosts {

namespace {
void collect(const engine::DisplayObject& o, std::vector<Control>& out) {
    if (!o.visible()) return;
    if (o.isInstance() && o.takesTaps() && o.parent()) {
        if (auto face = stageBounds(o); face && !face->empty()) out.push_back({&o, *face});
        return;
    }
    if (auto* clip = dynamic_cast<const engine::Clip*>(&o))
        for (const engine::DisplayObject* child : clip->children()) collect(*child, out);
}

engine::Rect grown(const engine::Rect& face, double side) {
    double w = std::max(face.width, side), h = std::max(face.height, side);
    engine::Point c = face.centre();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

double alongEitherAxis(engine::Point a, engine::Point b) { return std::max(std::fabs(a.x - b.x), std::fabs(a.y - b.y)); }

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

std::vector<Control> controlsOnScreen(const engine::Stage& stage) {
    std::vector<Control> out;
    collect(stage.root(), out);
    std::erase_if(out, [&](const Control& c) { return !reachable(stage, *c.object); });
    return out;
}

bool reachable(const engine::Stage& stage, const engine::DisplayObject& control) {
    auto face = stageBounds(control);
    const engine::DisplayObject* hit = face ? stage.hitTest(face->centre()) : nullptr;
    for (const engine::DisplayObject* o = hit; o; o = o->parent())
        if (o == &control) return true;
    return hit == nullptr;
}

const engine::DisplayObject* controlBeside(const engine::Stage& stage, engine::Point at, double minimumSide) {
    const engine::DisplayObject* best = nullptr;
    double nearest = 0;
    for (const Control& c : controlsOnScreen(stage)) {
        if (!grown(c.face, minimumSide).contains(at)) continue;
        double d = alongEitherAxis(at, c.face.centre());
        if (!best || d < nearest) {
            best = c.object;
            nearest = d;
        }
    }
    return best;
}

double ownTargetSide(const std::vector<Control>& controls, std::size_t which, double minimumSide) {
    const Control& self = controls[which];
    const double faceSide = std::min(self.face.width, self.face.height);
    if (faceSide >= minimumSide) return faceSide;
    const engine::Point middle = self.face.centre();
    // The square about the middle stays its own while it touches no other face, and while every other
    // control's middle lies at least its side away along some axis.
    double side = minimumSide;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i == which) continue;
        side = std::min(side, alongEitherAxis(middle, controls[i].face.centre()));
        while (side > faceSide && overlaps({middle.x - side / 2, middle.y - side / 2, side, side}, controls[i].face)) side -= 0.5;
    }
    return std::max(side, faceSide);
}

}  // namespace guide::hosts
