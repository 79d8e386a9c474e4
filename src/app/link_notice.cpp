#include "app/link_notice.hpp"

#include <memory>

#include "app/start.hpp"
#include "content/lettering.hpp"

namespace guide::app {
namespace {

// The band and its words, where the page's own controls do not stand: above the row of marks at the foot.
constexpr engine::Rect band{212, 520, 600, 56};

class LinkNotice final : public engine::DisplayObject {
public:
    LinkNotice()
        : DisplayObject("LinkNotice"),
          words_(content::makeLettering("link.unopened", {0, 0, band.width, band.height}, {.size = 24, .colour = "#fff4d6"})) {
        setPose(engine::Pose{{band.x, band.y}});
    }
    bool isInstance() const override { return false; }
    bool takesTaps() const override { return false; }
    std::optional<engine::Rect> localBounds() const override { return engine::Rect{0, 0, band.width, band.height}; }
    void draw(engine::Canvas& canvas) const override {
        canvas.fillRect({0, 0, band.width, band.height}, {0.08, 0.06, 0.04, 0.86});
        words_->draw(canvas);
    }

private:
    std::unique_ptr<content::Lettering> words_;
};

}  // namespace

void sayLinkDidNotOpen(engine::Stage& stage) { stage.showNotice(std::make_unique<LinkNotice>(), linkNoticeTicks); }

}  // namespace guide::app
