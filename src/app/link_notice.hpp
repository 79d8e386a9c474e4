#pragma once
// When a link the reader followed cannot be opened (no browser on this machine, say), the page says so in
// Persian for a moment, on a dark band at its foot, and the reader goes on as before: the band takes no taps.
#include <memory>

#include "content/lettering.hpp"
#include "engine/stage.hpp"

namespace guide::app {

// Three seconds of the guide's clock.
inline constexpr int linkNoticeTicks = 72;

// The band and its words, where the page's own controls do not stand: above the row of marks at the foot.
class LinkNotice final : public engine::DisplayObject {
public:
    static constexpr engine::Rect band{212, 520, 600, 56};
    LinkNotice();
    bool isInstance() const override { return false; }
    bool takesTaps() const override { return false; }
    std::optional<engine::Rect> localBounds() const override { return engine::Rect{0, 0, band.width, band.height}; }
    void draw(engine::Canvas& canvas) const override;
    const content::Lettering& words() const { return *words_; }

private:
    std::unique_ptr<content::Lettering> words_;
};

void sayLinkDidNotOpen(engine::Stage& stage);

}  // namespace guide::app
