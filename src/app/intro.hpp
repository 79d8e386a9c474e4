#pragma once
#include "content/page_names.hpp"
#include "engine/clip.hpp"

namespace guide::app {

// The intro animation on the root's first page. It plays by itself and, on its last frame, sends the
// root to the main page.
class Intro : public engine::Clip {
public:
    Intro();
    static constexpr const char* className = content::clip_class::intro;
    static const engine::ClipDefinition& definition();
    static constexpr int frameCount = 126;
};

}  // namespace guide::app
