#include "emblem_title.hpp"

#include "content/build_settings.hpp"
#include "content/literal.hpp"
#include "content/pictures.hpp"

namespace guide::app {

namespace {
constexpr double boxWidth = 542.1, boxHeight = 120.05;
}

const text::setup::TextSetup& mviarrmskelor_5::setup() {
    static const text::setup::TextSetup s = [] {
        content::SpanLook look{"Adobe Arabic", 32, "#000000", "0.00%", "-3.00%", {}};
        std::string literal = content::singleSpanLiteral({"center", "end", "distribute"}, look, content::settings::makerName);
        const engine::Size plate = content::pictureSize("about_heading_plate");
        // The name stands centred on the band that the clip draws behind it.
        engine::Point at{(plate.width - boxWidth) / 2, (plate.height - boxHeight) / 2 + 26};
        // Its fonts are checked through the named-block service, its one block goes through the anonymous one.
        return text::setup::TextSetup{"mviarrmskelor_5",
                                      text::setup::TextBlockService::Kind::named,
                                      {"Font_3"},
                                      {{"__id0_", text::setup::TextBlockService::Kind::anonymous, boxWidth, boxHeight, 0, 0,
                                        false, true, literal, at}}};
    }();
    return s;
}

const engine::ClipDefinition& mviarrmskelor_5::definition() {
    static const engine::ClipDefinition def = content::onePictureClip("mviarrmskelor_5", "about_heading_plate");
    return def;
}

mviarrmskelor_5::mviarrmskelor_5() : TextClip(definition(), setup()) {}

}  // namespace guide::app
