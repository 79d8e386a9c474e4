#pragma once
#include <array>

#include "content/page_names.hpp"
#include "engine/button.hpp"
#include "text/setup/text_clip.hpp"

namespace guide::screens {

// The interactive plan of the shrine: eight tomb hotspots, each revealing the go-button that names its
// scholar's tomb, and four gate captions. A tap on a shown go-button takes the reader to that tomb's page.
class TombMap : public text::setup::TextClip {
public:
    TombMap();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();

    static constexpr const char* className = content::clip_class::tombMap;
    static constexpr int tombCount = 8;

    // The tombs in the order of their instances' numbers: the hotspots `button_1` to `button_8` and the
    // go-buttons `b1` to `b8` they reveal.
    std::array<engine::Button*, tombCount> hotspots{};
    std::array<engine::Button*, tombCount> goButtons{};

private:
    void frame1();
};

// Where the compass stands on the plan, in the plan's units: no word or control of the plan lies over it.
engine::Rect compassOnPlan();

// The same plan with only the tomb of the city's first teacher: one hotspot and its go-button.
class TusiTombMap : public text::setup::TextClip {
public:
    TusiTombMap();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
    static constexpr const char* className = content::clip_class::tusiTombMap;

    engine::Button* hotspot = nullptr;   // `button_8`
    engine::Button* goButton = nullptr;  // `b8`

private:
    void frame1();
};

}  // namespace guide::screens
