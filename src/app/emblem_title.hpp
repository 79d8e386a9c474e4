#pragma once
#include "text/setup/text_clip.hpp"

namespace guide::app {

// The maker's name as one line of text on the intro page, on a light band under the emblem.
class mviarrmskelor_5 : public text::setup::TextClip {
public:
    mviarrmskelor_5();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
};

}  // namespace guide::app
