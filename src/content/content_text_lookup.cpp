#include "content_text_lookup.hpp"

#include <string>

#include "content/texts/content_texts.hpp"
#include "engine/content_error.hpp"

namespace guide::content {

const ClipText& textOf(std::string_view className) {
    for (const auto* list : {&captionsOfTheCityAndShrine(), &captionsOfKufa(), &captionsOfTheSurroundings(), &panelTexts(),
                             &tombLabelsAndGateCaptions()})
        for (const ClipText& t : *list)
            if (t.className == className) return t;
    throw engine::ContentError("the guide has no text for " + std::string(className));
}

std::string_view singleTextOf(std::string_view className) {
    const ClipText& t = textOf(className);
    if (t.paragraphs.size() != 1 || t.paragraphs[0].size() != 1)
        throw engine::ContentError(std::string(className) + " should be one paragraph of one span");
    return t.paragraphs[0][0].text;
}

}  // namespace guide::content
