#include "button.hpp"
#include "picture.hpp"

namespace guide::engine {

DisplayObject* Picture::hitTest(Point local) {
    return blocksTaps_ && Rect{0, 0, size_.width, size_.height}.contains(local) ? this : nullptr;
}

void Button::setPointerState(bool over, bool down) {
    ButtonState next = down ? ButtonState::down : over ? ButtonState::over : ButtonState::up;
    if (next != state_) markChanged();
    state_ = next;
}

DisplayObject* Button::hitTest(Point local) {
    return Rect{0, 0, faceSize_.width, faceSize_.height}.contains(local) ? this : nullptr;
}

void Button::draw(Canvas& canvas) const {
    Shade shade = state_ == ButtonState::down ? Shade::darker : state_ == ButtonState::over ? Shade::lighter : Shade::none;
    canvas.drawPicture(faceName_, faceSize_, shade);
    for (const DisplayObjectPtr& layer : layersOf(state_)) {
        if (!layer->visible()) continue;
        canvas.save();
        canvas.transform(layer->pose());
        layer->draw(canvas);
        canvas.restore();
    }
}

void Button::addStateLayer(ButtonState state, DisplayObjectPtr layer) {
    layers_[static_cast<std::size_t>(state)].push_back(std::move(layer));
}

void Button::detach() {
    for (auto& layers : layers_)
        for (auto& layer : layers) layer->detach();
    DisplayObject::detach();
}

}  // namespace guide::engine
