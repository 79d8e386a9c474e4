#include "app/link_notice.hpp"

namespace guide::app {

LinkNotice::LinkNotice()
    : DisplayObject("LinkNotice"),
      words_(content::makeLettering("link.unopened", {0, 0, band.width, band.height}, {.size = 24, .colour = "#fff4d6"})) {
    setPose(engine::Pose{{band.x, band.y}});
}

void LinkNotice::draw(engine::Canvas& canvas) const {
    canvas.fillRect({0, 0, band.width, band.height}, {0.08, 0.06, 0.04, 0.86});
    words_->draw(canvas);
}

void sayLinkDidNotOpen(engine::Stage& stage) { stage.showNotice(std::make_unique<LinkNotice>(), linkNoticeTicks); }

}  // namespace guide::app
