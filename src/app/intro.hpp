#pragma once
#include "engine/clip.hpp"

namespace guide::app {

// The intro animation on the root's first page. It plays by itself and, on its last frame, sends the
// root to the main page.
class Symbol6_1 : public engine::Clip {
public:
    Symbol6_1();
    static const engine::ClipDefinition& definition();
    static constexpr int frameCount = 126;
};

}  // namespace guide::app
