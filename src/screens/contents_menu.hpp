#pragma once
#include "content/page_names.hpp"
#include "engine/button.hpp"
#include "engine/clip.hpp"

namespace guide::screens {

// The contents menu on the main page: a 14-frame entrance, then on frame 15 seven live section buttons.
class ContentsMenu : public engine::Clip {
public:
    ContentsMenu();
    static const engine::ClipDefinition& definition();
    static constexpr const char* className = content::clip_class::contentsMenu;
    static constexpr int frameCount = 15;

    // Each bound to the instance named after it.
    engine::Button* tombsButton = nullptr;     // `setargann`
    engine::Button* helpButton = nullptr;      // `button_harampavik`
    engine::Button* roadButton = nullptr;      // `button_2`
    engine::Button* cemeteryButton = nullptr;  // `amakken`
    engine::Button* aboutButton = nullptr;     // `button_1`
    engine::Button* sahlaButton = nullptr;     // `mjsahleh`
    engine::Button* kufaButton = nullptr;      // `mjkofeeh`
    engine::Button* shrineButton = nullptr;    // `btnemamderu`

private:
    void frame15();
};

}  // namespace guide::screens
