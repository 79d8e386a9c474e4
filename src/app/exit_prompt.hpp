#pragma once
#include "engine/clip.hpp"

namespace guide::app {

// The exit prompt, placed on the root as `tuv`: a confirm button that closes the application and a
// dismiss button that hides the prompt again.
class tuv_40 : public engine::Clip {
public:
    tuv_40();
    static const engine::ClipDefinition& definition();

    engine::Clip* btn2n = nullptr;
    engine::Clip* btnexit = nullptr;

    // «انصراف»: the prompt goes and the page beneath takes input again.
    void dismiss() { setVisible(false); }

private:
    void frame1();
};

}  // namespace guide::app
