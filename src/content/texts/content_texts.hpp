#pragma once
#include <vector>

#include "content/texts/content_text.hpp"

namespace guide::content {

// The guide's words, by subject; each list is in the order of the catalogue of its subjects.
const std::vector<ClipText>& captionsOfTheCityAndShrine();   // subjects 1 to 5
const std::vector<ClipText>& captionsOfKufa();               // subjects 6 to 9
const std::vector<ClipText>& captionsOfTheSurroundings();    // subjects 10 to 15
const std::vector<ClipText>& panelTexts();                   // the 13 static panels
const std::vector<ClipText>& tombLabelsAndGateCaptions();    // the nine tomb buttons and the four gate captions

}  // namespace guide::content
