#include "fault_boundary.hpp"

#include "app/fault_page.hpp"
#include "content/page_names.hpp"
#include "engine/content_error.hpp"

namespace guide::hosts {

FaultBoundary::FaultBoundary(engine::Stage& stage, std::ostream& log, Start startGuide)
    : stage_(stage), log_(log), startGuide_(std::move(startGuide)) {}

bool FaultBoundary::guard(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const engine::ContentError& fault) {
        if (showingFault_) throw;
        log_ << "guide: content fault: " << fault.what() << std::endl;
    }
    showingFault_ = true;
    backAsked_ = false;
    app::startFaultPage(stage_, [this] { backAsked_ = true; });
    return false;
}

void FaultBoundary::resume() {
    if (!backAsked_) return;
    backAsked_ = false;
    showingFault_ = false;
    guard([this] {
        startGuide_(stage_);
        stage_.root().gotoAndStop(content::label::main);
    });
}

}  // namespace guide::hosts
