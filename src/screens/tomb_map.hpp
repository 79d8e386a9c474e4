#pragma once
#include "engine/button.hpp"
#include "text/setup/text_clip.hpp"

namespace guide::screens {

// The interactive plan of the shrine: eight tomb hotspots, each revealing the go-button that names its
// scholar's tomb, and four gate captions. A tap on a shown go-button takes the reader to that tomb's page.
class mvimoghadasscopy7_287 : public text::setup::TextClip {
public:
    mvimoghadasscopy7_287();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();

    engine::Button* button_1 = nullptr;
    engine::Button* button_2 = nullptr;
    engine::Button* button_3 = nullptr;
    engine::Button* button_4 = nullptr;
    engine::Button* button_5 = nullptr;
    engine::Button* button_6 = nullptr;
    engine::Button* button_7 = nullptr;
    engine::Button* button_8 = nullptr;
    engine::Button* b1 = nullptr;
    engine::Button* b2 = nullptr;
    engine::Button* b3 = nullptr;
    engine::Button* b4 = nullptr;
    engine::Button* b5 = nullptr;
    engine::Button* b6 = nullptr;
    engine::Button* b7 = nullptr;
    engine::Button* b8 = nullptr;

private:
    void frame1();
};

// Where the compass stands on the plan, in the plan's units: no word or control of the plan lies over it.
engine::Rect compassOnPlan();

// The same plan with only the tomb of the city's first teacher: one hotspot and its go-button.
class mvimoghadasscopy8_302 : public text::setup::TextClip {
public:
    mvimoghadasscopy8_302();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();

    engine::Button* button_8 = nullptr;
    engine::Button* b8 = nullptr;

private:
    void frame1();
};

}  // namespace guide::screens
