#include "app/reading_trail.hpp"

namespace guide::app {

void ReadingTrail::rested(int frame) {
    if (!frames_.empty() && frames_.back() == frame) return;
    if (frames_.size() >= 2 && frames_[frames_.size() - 2] == frame) {
        frames_.pop_back();
        return;
    }
    if (frames_.size() == longest) frames_.erase(frames_.begin());
    frames_.push_back(frame);
}

std::optional<int> ReadingTrail::cameFrom() const {
    if (frames_.size() < 2) return std::nullopt;
    return frames_[frames_.size() - 2];
}

}  // namespace guide::app
