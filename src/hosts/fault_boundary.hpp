#pragma once
#include <functional>
#include <ostream>

#include "engine/stage.hpp"

namespace guide::hosts {

// Where the window host meets a fault of the content. Every step the host takes (an event, a tick, a
// draw) runs through it; a fault is logged and the guide's fault page takes the screen, and when the
// reader taps its button the guide starts again on its main page. A fault on the fault page itself
// passes on: there is nothing sound left to show.
class FaultBoundary {
public:
    using Start = std::function<void(engine::Stage&)>;
    FaultBoundary(engine::Stage& stage, std::ostream& log, Start startGuide);

    // Runs one step; answers false when it met a fault.
    bool guard(const std::function<void()>& step);
    // Between steps: brings the guide back on its main page once the reader asked for it.
    void resume();
    bool showingFault() const { return showingFault_; }

private:
    engine::Stage& stage_;
    std::ostream& log_;
    Start startGuide_;
    bool showingFault_ = false;
    bool backAsked_ = false;
};

}  // namespace guide::hosts
