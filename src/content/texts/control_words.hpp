#pragma once
#include <span>
#include <string_view>

namespace guide::content {

// The guide's own words on its controls and pictures: section names, the exit question, button captions,
// names beside the candles of the plan, the names of the pictures that fill a page, the words of the help
// page and the road map. They are set by the text engine like every text, but they are no text blocks of the
// description: nothing registers them.
struct ControlWord {
    std::string_view key;  // where the word stands, as "menu.btnemamderu" or "map.button_3"
    std::string_view text;
};

std::span<const ControlWord> controlWords();
// The word for a place; a place without a word is a fault of the content.
std::string_view controlWord(std::string_view key);

}  // namespace guide::content
