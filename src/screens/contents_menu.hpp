#pragma once
#include "engine/button.hpp"
#include "engine/clip.hpp"

namespace guide::screens {

// The contents menu on the main page: a 14-frame entrance, then on frame 15 seven live section buttons.
class mvifeh_14 : public engine::Clip {
public:
    mvifeh_14();
    static const engine::ClipDefinition& definition();
    static constexpr int frameCount = 15;

    engine::Button* setargann = nullptr;
    engine::Button* button_harampavik = nullptr;
    engine::Button* button_2 = nullptr;
    engine::Button* amakken = nullptr;
    engine::Button* button_1 = nullptr;
    engine::Button* mjsahleh = nullptr;
    engine::Button* mjkofeeh = nullptr;
    engine::Button* btnemamderu = nullptr;

private:
    void frame15();
};

}  // namespace guide::screens
