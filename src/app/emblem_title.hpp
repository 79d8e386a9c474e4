#pragma once
#include "content/page_names.hpp"
#include "text/setup/text_clip.hpp"

namespace guide::app {

// The maker's name as one line of text on the intro page, on a light band under the emblem.
class EmblemTitle : public text::setup::TextClip {
public:
    EmblemTitle();
    static constexpr const char* className = content::clip_class::emblemTitle;
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
};

}  // namespace guide::app
