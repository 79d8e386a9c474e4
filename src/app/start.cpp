#include "start.hpp"

#include "app/root_timeline.hpp"

namespace guide::app {

void startGuide(engine::Stage& stage) {
    stage.start([] { return std::make_shared<RootTimeline>(); });
}

}  // namespace guide::app
