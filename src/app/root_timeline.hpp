#pragma once
#include "app/exit_prompt.hpp"
#include "app/reading_trail.hpp"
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

    engine::Button* helpButton = nullptr;     // `button_21`, on the intro
    engine::Button* roadMapButton = nullptr;  // `button_20`, on the last page of the about section
    engine::Button* exitButton = nullptr;     // `btnexit`, on the main page
    ExitPrompt* exitPrompt = nullptr;         // `tuv`
    engine::Button* skipButton = nullptr;     // `feh1`, on the intro

    // The back key: see app/back_key.hpp.
    void back();
    const ReadingTrail& trail() const { return trail_; }
    // The root came to rest on `frame`; the intro's frame is no page to come back to.
    void rested(int frame) {
        if (frame > 1) trail_.rested(frame);
    }

private:
    ReadingTrail trail_;
    void frame1();
    void frame2();
    void frame143();
    void onSwipe(int horizontal);
};

}  // namespace guide::app
