#pragma once
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/stage.hpp"

namespace guide::hosts {

// One thing the page on screen says or offers, as a screen reader reads it out: a text, or a control with
// the words it shows (or, where it shows none, the words that say what it does).
struct ReadingItem {
    enum class Kind { text, control };
    Kind kind = Kind::text;
    std::string words;
    std::string path;     // a control's path, to tap it by
    engine::Rect bounds;  // where it stands on the stage
};

// The texts and controls on screen, taken from the blocks and words the stage shows, in the order a Persian
// reader takes them in: from the top down, and along a row from the right.
std::vector<ReadingItem> readPage(const engine::Stage& stage);

// The same as one JSON object: {"frame": N, "items": [{"kind": "text"|"control", "words", "path", "box"}],
// "turns": [next, previous]}, where "turns" has the words for the page turns a swipe makes, once swipes turn
// pages, and is empty before.
std::string readingJson(const engine::Stage& stage);

}  // namespace guide::hosts
