#pragma once
// The page under a finger that strays sideways: it stands where the finger has taken it while the finger is
// down. When the finger lifts, the swipe rule decides as before: a swipe turns the page and its slide goes
// on from where the finger left the old page (PageSlide::swipe's `dragged`); anything else lets the page
// spring back to its place, eased, as a pager's does.
#include <cmath>
#include <optional>

namespace guide::hosts {

class PageDrag {
public:
    static constexpr double springMs = 180;

    // The finger let go of the page at `offset` stage units from its place and no page turn took it on.
    void springBack(double offset, double nowMs) {
        from_ = offset;
        startMs_ = nowMs;
    }
    void stop() { from_ = 0; }
    bool springing(double nowMs) const { return from_ != 0 && nowMs - startMs_ < springMs; }

    // How far the page stands from its place now: where the finger holds it, or where its spring has got to.
    double shift(std::optional<double> held, double nowMs) const {
        if (held) return *held;
        if (!springing(nowMs)) return 0;
        const double t = (nowMs - startMs_) / springMs;
        return from_ * (1 - t) * (1 - t) * (1 - t);
    }

private:
    double from_ = 0;
    double startMs_ = 0;
};

}  // namespace guide::hosts
