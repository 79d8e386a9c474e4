#include "app/back_key.hpp"

#include "app/root_timeline.hpp"

namespace guide::app {

void goBack(engine::Stage& stage) {
    if (auto* root = dynamic_cast<RootTimeline*>(&stage.root())) {
        engine::Stage::Holding holding(stage);
        root->back();
    }
}

}  // namespace guide::app
