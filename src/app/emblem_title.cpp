#include "emblem_title.hpp"

#include "content/build_settings.hpp"
#include "content/lettering.hpp"
#include "content/literal.hpp"
#include "content/pictures.hpp"
#include "content/worded_faces.hpp"

namespace guide::app {

namespace {
constexpr double boxWidth = 542.1, boxHeight = 120.05;
}

const text::setup::TextSetup& EmblemTitle::setup() {
    static const text::setup::TextSetup s = [] {
        content::SpanLook look{.family = "Adobe Arabic", .size = 32, .color = "#000000",
                               .lineHeight = "0.00%", .tracking = "-3.00%"};
        std::string literal = content::singleSpanLiteral({"center", "end", "distribute"}, look, content::settings::makerName);
        // The name stands in the middle of the plaque's middle panel, which the clip draws behind it.
        engine::Point at = content::centring(content::inkOfLiteral(literal, boxWidth, boxHeight),
                                             content::textAreaOf("about_heading_plate"));
        // Its fonts are checked through the named-block service, its one block goes through the anonymous one.
        return text::setup::TextSetup{.className = className,
                                      .checkThrough = text::setup::TextBlockService::Kind::named,
                                      .fonts = {"Font_3"},
                                      .registrations = {{.name = "__id0_",
                                                         .service = text::setup::TextBlockService::Kind::anonymous,
                                                         .width = boxWidth,
                                                         .height = boxHeight,
                                                         .literal = literal,
                                                         .origin = at}}};
    }();
    return s;
}

const engine::ClipDefinition& EmblemTitle::definition() {
    static const engine::ClipDefinition def = content::onePictureClip(className, "about_heading_plate");
    return def;
}

EmblemTitle::EmblemTitle() : TextClip(definition(), setup()) {}

}  // namespace guide::app
