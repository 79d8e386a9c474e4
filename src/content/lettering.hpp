#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/button.hpp"
#include "engine/display_object.hpp"
#include "text/laid_out_block.hpp"
#include "text/setup/shared_block.hpp"

namespace guide::content {

// How a word of the guide's own is set: bold, in the text's face, at a size (the size its glyphs are drawn
// at) and a colour, in at most so many lines, centred in its frame or set against the frame's right edge,
// where a Persian line begins. A word that would need more lines is set a little smaller, down to four
// fifths of its size.
struct LetteringLook {
    int size = 26;
    std::string colour = "#ffffff";
    bool centred = true;
    int lines = 1;
};

// A word on a control or a picture, laid out by the text engine in the embedded faces and standing in a
// frame of its owner (a button's plate, a panel's band). It is scenery, like the picture it stands on:
// no instance, no taps, no text block of the description, so it is in no registration and no trace.
class Lettering final : public engine::DisplayObject {
public:
    Lettering(std::string_view key, engine::Rect frame, const LetteringLook& look);
    // Words made by the guide itself (a page's place in its section), kept under a key of their kind.
    Lettering(std::string_view key, std::string text, engine::Rect frame, const LetteringLook& look);

    bool isInstance() const override { return false; }
    std::optional<engine::Rect> localBounds() const override { return frame_; }
    void draw(engine::Canvas& canvas) const override;

    // Where it stands among the guide's control words, and the word.
    const std::string& key() const { return key_; }
    std::string_view text() const { return text_; }
    // The frame it stands in and where its lines stand, both in its owner's units.
    engine::Rect frame() const { return frame_; }
    engine::Rect inkBox() const;
    const text::LaidOutBlock& laidOut() const;

private:
    std::string key_;
    std::string text_;
    engine::Rect frame_;
    std::shared_ptr<text::setup::SharedBlock> block_;
    engine::Point offset_;  // of the block's box, so that its lines sit in the middle of the frame's height
};

// A maker for a placement: the word that stands at `key` (from the guide's control words).
std::function<engine::DisplayObjectPtr()> letteringMaker(std::string_view key, engine::Rect frame, LetteringLook look);
std::unique_ptr<Lettering> makeLettering(std::string_view key, engine::Rect frame, const LetteringLook& look);

// What the glyphs of a laid-out block cover, in the block's units: the words as the eye sees them, without
// the room a face keeps above and below for marks that these words may not have.
engine::Rect glyphInk(const text::LaidOutBlock& block);

// Where the glyphs of a described block stand in its box, laid out in the guide's faces: what the eye sees
// of it, for placing the box so that its words sit in the middle of a plate.
engine::Rect inkOfLiteral(std::string_view literal, double width, double height);
// How many lines of words a described block shows, laid out in the guide's faces.
std::size_t linesOfLiteral(std::string_view literal, double width, double height);
// The corner for a box whose ink is `ink` (in the box's units) so that the ink stands in the middle of `area`.
engine::Point centring(engine::Rect ink, engine::Rect area);

// A button's word shows the same in its up, over and down states.
void letterEveryState(engine::Button& button, std::unique_ptr<Lettering> word);

}  // namespace guide::content
