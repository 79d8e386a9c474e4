#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace guide::content {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// How a span looks, as its literal writes it: the ten attributes every span carries, then any optional
// ones in the order given.
struct SpanLook {
    std::string family = "Adobe Arabic";
    int size = 40;
    std::string color = "#ffffff";
    std::string lineHeight = "115.897436%";
    std::string tracking = "-3.00%";
    Attributes optional;
};

// How a paragraph is aligned.
struct ParagraphLook {
    std::string align = "end";
    std::string alignLast = "start";
    std::string justify = "interWord";
};

struct LiteralSpan {
    SpanLook look;
    std::string text;
};

struct LiteralParagraph {
    ParagraphLook look;
    std::vector<LiteralSpan> spans;
};

// The markup of one block description: the block and flow attributes that every block of the guide
// shares, then its paragraphs and spans. Texts are kept character for character.
std::string blockLiteral(const std::vector<LiteralParagraph>& paragraphs);

// A one-paragraph, one-span description, the commonest form.
std::string singleSpanLiteral(const ParagraphLook& paragraph, const SpanLook& span, std::string_view text);

// The optional attribute groups that restate what applies anyway.
Attributes neutralGroup();      // lineThrough "false", locale "en_AE", textDecoration "none"
Attributes noHighlight();       // backgroundColor "transparent", backgroundAlpha "1"
Attributes highlight(std::string colour, std::string alpha);

}  // namespace guide::content
