#pragma once
#include "app/exit_prompt.hpp"
#include "engine/button.hpp"
#include "engine/clip.hpp"

#include <vector>

namespace guide::app {

// The outermost clip: 162 pages, their labels and frame actions, and swipe navigation between them.
class RootTimeline : public engine::Clip {
public:
    RootTimeline();
    static const engine::ClipDefinition& definition();
    static constexpr int frameCount = 162;
    // The pages a swipe from the page at `frame` leads to, the next one first, each where the root comes to rest.
    static std::vector<int> pagesASwipeReaches(int frame);

    engine::Button* button_21 = nullptr;
    engine::Button* button_20 = nullptr;
    engine::Button* btnexit = nullptr;
    tuv_40* tuv = nullptr;
    engine::Button* feh1 = nullptr;

private:
    void frame1();
    void frame2();
    void frame143();
    void onSwipe(int horizontal);
};

}  // namespace guide::app
