#include "content/lettering.hpp"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/literal.hpp"
#include "content/texts/control_words.hpp"
#include "engine/content_error.hpp"
#include "text/layout_block.hpp"
#include "text/markup_options.hpp"
#include "text/text_block_reader.hpp"

namespace guide::content {

namespace {
// The faces, loaded at once and kept apart from the registry that the content's clips register their fonts
// with, so that setting a button's word never makes a caption's fonts ready sooner than they would be.
struct LetteringEngine {
    text::setup::FontRegistry fonts;
    text::setup::BlockCache blocks;
    LetteringEngine() {
        for (const text::EmbeddedFont& font : text::embeddedFonts()) fonts.registerFont(font.resource);
        fonts.loadPending();
    }
};
LetteringEngine& letteringEngine() {
    static LetteringEngine engine;
    return engine;
}

}  // namespace

engine::Rect glyphInk(const text::LaidOutBlock& block) {
    engine::Rect box;
    for (const text::GlyphRun& run : block.glyphRuns) {
        const double scale = run.fontSize / run.face->unitsPerEm();
        for (const text::PositionedGlyph& g : run.glyphs) {
            hb_glyph_extents_t e{};
            if (!hb_font_get_glyph_extents(run.face->shapingFont(), g.glyph, &e) || e.width == 0) continue;
            // Extents run up from the baseline in font units; the block's y runs down.
            box = engine::unite(box, {g.x + e.x_bearing * scale, g.y - e.y_bearing * scale, e.width * scale, -e.height * scale});
        }
    }
    return box;
}

Lettering::Lettering(std::string_view key, engine::Rect frame, const LetteringLook& look)
    : Lettering(key, std::string(controlWord(key)), frame, look) {}

Lettering::Lettering(std::string_view key, std::string text, engine::Rect frame, const LetteringLook& look)
    : DisplayObject("Lettering"), key_(key), text_(std::move(text)), frame_(frame) {
    LetteringEngine& engine = letteringEngine();
    ParagraphLook paragraph = look.centred ? ParagraphLook{"center", "center", "interWord"} : ParagraphLook{"end", "end", "interWord"};
    // The look's size is the size the glyphs are drawn at; a span asks for it before the face's adjustment.
    const text::Face* face = engine.fonts.library().find("Adobe Arabic", text::FontWeight::bold, text::FontStyle::normal);
    const double adjust = face ? face->sizeAdjust() : 1;
    const int smallest = (look.size * 4 + 4) / 5;
    for (int size = look.size; size >= smallest; --size) {
        SpanLook span{.family = "Adobe Arabic", .size = int(std::lround(size / adjust)), .color = look.colour,
                      .lineHeight = "115.897436%", .tracking = "0.00%"};
        std::string literal = singleSpanLiteral(paragraph, span, text_);
        text::TextBlockSpec spec = [&] {
            text::ScopedMarkupOptions keep(text::keepEveryCharacter);
            return text::readTextBlock("lettering", literal);
        }();
        block_ = engine.blocks.find(literal, frame.width, frame.height, spec, engine.fonts);
        const text::LaidOutBlock* laid = block_->laidOut();
        if (!laid) throw engine::ContentError("the faces for \"" + text_ + "\" are not built in");
        if (int(laid->lines.size()) <= look.lines && !laid->overflowsWidth) break;
    }
    // Lines are set from the top of the box; what they draw is moved to the middle of the frame's height.
    engine::Rect ink = glyphInk(laidOut());
    offset_ = {frame.x, frame.y + (ink.empty() ? 0 : (frame.height - ink.height) / 2 - ink.y)};
}

const text::LaidOutBlock& Lettering::laidOut() const { return *block_->laidOut(); }

engine::Rect Lettering::inkBox() const {
    engine::Rect ink = glyphInk(laidOut());
    return {ink.x + offset_.x, ink.y + offset_.y, ink.width, ink.height};
}

void Lettering::draw(engine::Canvas& canvas) const {
    canvas.save();
    canvas.transform(engine::Pose{offset_});
    canvas.drawRaster(*block_);
    canvas.restore();
}

std::unique_ptr<Lettering> makeLettering(std::string_view key, engine::Rect frame, const LetteringLook& look) {
    return std::make_unique<Lettering>(key, frame, look);
}

std::function<engine::DisplayObjectPtr()> letteringMaker(std::string_view key, engine::Rect frame, LetteringLook look) {
    std::string place(key);
    controlWord(place);  // a missing word is found when the page is built, not when it is first shown
    return [place, frame, look] { return makeLettering(place, frame, look); };
}

namespace {
// Laid out once to be measured and not kept: the block is drawn from the content's own layout.
text::LaidOutBlock measuredLayout(std::string_view literal, double width, double height) {
    LetteringEngine& engine = letteringEngine();
    text::TextBlockSpec spec = [&] {
        text::ScopedMarkupOptions keep(text::keepEveryCharacter);
        return text::readTextBlock("plate", literal);
    }();
    return text::layoutBlock(spec, width, height, engine.fonts.library(), engine.fonts.shapes());
}
}  // namespace

engine::Rect inkOfLiteral(std::string_view literal, double width, double height) {
    return glyphInk(measuredLayout(literal, width, height));
}

std::size_t linesOfLiteral(std::string_view literal, double width, double height) {
    const text::LaidOutBlock laid = measuredLayout(literal, width, height);
    // An empty paragraph at the end takes a line that shows nothing.
    return std::size_t(std::count_if(laid.lines.begin(), laid.lines.end(), [](const text::LineExtent& l) { return l.width > 0; }));
}

engine::Point centring(engine::Rect ink, engine::Rect area) {
    return {area.x + (area.width - ink.width) / 2 - ink.x, area.y + (area.height - ink.height) / 2 - ink.y};
}

void letterEveryState(engine::Button& button, std::unique_ptr<Lettering> word) {
    button.addLayer(std::move(word), {engine::ButtonState::up, engine::ButtonState::over, engine::ButtonState::down});
}

}  // namespace guide::content
