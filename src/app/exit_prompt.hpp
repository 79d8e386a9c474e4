#pragma once
#include "content/page_names.hpp"
#include "engine/clip.hpp"

namespace guide::app {

// The exit prompt, placed on the root as `tuv`: a confirm button that closes the application and a
// dismiss button that hides the prompt again.
class ExitPrompt : public engine::Clip {
public:
    ExitPrompt();
    static constexpr const char* className = content::clip_class::exitPrompt;
    static const engine::ClipDefinition& definition();

    engine::Clip* dismissButton = nullptr;  // `btn2n`
    engine::Clip* confirmButton = nullptr;  // `btnexit`

    // «انصراف»: the prompt goes and the page beneath takes input again.
    void dismiss() { setVisible(false); }

private:
    void frame1();
};

}  // namespace guide::app
