#pragma once
// Where the reader has been: the pages the root came to rest on, in the order the reader saw them, so that
// the back key returns to the page the reader came from, however the reader got here (a swipe, a go-to
// from the menu, the map or the home emblem).
#include <cstddef>
#include <optional>
#include <vector>

namespace guide::app {

class ReadingTrail {
public:
    // Far more steps than a visit takes; the oldest are forgotten first.
    static constexpr std::size_t longest = 256;

    // The root came to rest on `frame`. Coming to rest on the page the reader came from is a step back.
    void rested(int frame);
    // The page the reader came from to the page on screen, if the trail knows one.
    std::optional<int> cameFrom() const;
    std::size_t size() const { return frames_.size(); }

private:
    std::vector<int> frames_;
};

}  // namespace guide::app
