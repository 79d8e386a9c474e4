#include "stage_bounds.hpp"

#include "engine/clip.hpp"

namespace guide::hosts {

std::optional<engine::Rect> stageBounds(const engine::DisplayObject& object) {
    auto box = object.localBounds();
    if (!box) return std::nullopt;
    engine::Rect r = *box;
    for (const engine::DisplayObject* o = &object; o && o->parent(); o = o->parent()) r = o->pose().toParent(r);
    return r;
}

}  // namespace guide::hosts
