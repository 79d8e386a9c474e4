#include "text_block.hpp"

#include <algorithm>

#include "engine/clip.hpp"
#include "engine/stage.hpp"

namespace guide::text::setup {

TextBlock::TextBlock(std::string className, std::shared_ptr<SharedBlock> block)
    : DisplayObject(std::move(className)), block_(std::move(block)) {}

std::optional<engine::Rect> TextBlock::localBounds() const {
    engine::Size size = block_->size();
    // A band's margin may reach out of the box: what is drawn there belongs to the block too.
    if (const LaidOutBlock* laid = block_->laidOut()) {
        const Rect area = drawnArea(*laid);
        const double left = std::min(0.0, area.x), top = std::min(0.0, area.y);
        return engine::Rect{left, top, std::max(size.width, area.x + area.width) - left,
                            std::max(size.height, area.y + area.height) - top};
    }
    return engine::Rect{0, 0, size.width, size.height};
}

void TextBlock::draw(engine::Canvas& canvas) const {
    if (!pressed_) {
        canvas.drawRaster(*block_);
        return;
    }
    canvas.beginLayer();
    canvas.drawRaster(*block_);
    canvas.endLayer(0.5);
}

void TextBlock::setPointerState(bool, bool down) {
    if (down != pressed_) markChanged();
    pressed_ = down;
}

void TextBlock::windowChanged(bool inWindow) {
    inWindow_ = inWindow;
    reportShown();
}

void TextBlock::visibilityChanged() { reportShown(); }

void TextBlock::reportShown() {
    bool now = inWindow_ && visible() && attached();
    if (now == shown_) return;
    shown_ = now;
    markChanged();
    engine::Stage& s = stage();
    std::string clip = owner_ ? s.pathOf(*owner_) : "root";
    s.trace(engine::TraceEvent{now ? "text_shown" : "text_hidden"}.with("clip", clip).with("name", name()));
}

}  // namespace guide::text::setup
