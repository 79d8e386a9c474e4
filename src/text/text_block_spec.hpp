#pragma once
// The typed description of one text block: block, flow, paragraphs and spans.
// Every value is held as its type; the attributes as the literal wrote them are kept beside it,
// because content tools print both.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace guide::text {

// One attribute exactly as the literal wrote it, in document order.
struct WrittenAttribute {
    std::string name;
    std::string value;
    bool operator==(const WrittenAttribute&) const = default;
};
using WrittenAttributes = std::vector<WrittenAttribute>;

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Colour&) const = default;
};

// A locale tag such as en_AE, kept in its written form and in parts.
struct Locale {
    std::string language;
    std::string region;
    std::string tag() const { return language + "_" + region; }
    bool operator==(const Locale&) const = default;
};

enum class BlockType { paragraph };
enum class EditPolicy { readOnly };
enum class VerticalAlign { top };
enum class FirstBaselineOffset { automatic };
enum class AntiAliasType { normal };
enum class BlockProgression { topToBottom };
enum class WhiteSpaceCollapse { preserve };
enum class Direction { leftToRight, rightToLeft };
enum class TextAlign { start, end, left, right, center, justify };
enum class TextJustify { interWord, distribute };
enum class FontWeight { normal, bold };
enum class FontStyle { normal, italic };
enum class Kerning { automatic };
enum class TextRotation { automatic };
enum class TextDecoration { none, underline };

// "family|style|weight": carried as written, not used for layout.
struct FontStyleWeight {
    std::string family;
    std::string style;
    std::string weight;
    bool operator==(const FontStyleWeight&) const = default;
};

struct SpanSpec {
    std::string fontFamily;
    double fontSize = 0;  // px
    FontWeight fontWeight = FontWeight::bold;
    FontStyle fontStyle = FontStyle::normal;
    Colour color;
    double textAlpha = 1;
    double lineHeight = 0;     // fraction of fontSize: "115.897436%" is 1.15897436
    double trackingRight = 0;  // fraction of fontSize: "-3.00%" is -0.03
    Kerning kerning = Kerning::automatic;
    TextRotation textRotation = TextRotation::automatic;

    // Optional attributes, resolved: present value or its default.
    std::optional<FontStyleWeight> fontStyleWeight;
    std::optional<Colour> backgroundColor;  // empty means "transparent"
    double backgroundAlpha = 1;
    TextDecoration textDecoration = TextDecoration::none;
    bool lineThrough = false;
    Locale locale;  // the flow's locale when absent

    std::u16string text;  // every character as written
    WrittenAttributes written;
};

struct ParagraphSpec {
    Direction direction = Direction::leftToRight;
    TextAlign textAlign = TextAlign::start;
    TextAlign textAlignLast = TextAlign::start;
    TextJustify textJustify = TextJustify::interWord;
    double paragraphStartIndent = 0;
    double paragraphEndIndent = 0;
    double paragraphSpaceBefore = 0;
    double paragraphSpaceAfter = 0;
    double textIndent = 0;
    std::vector<SpanSpec> spans;
    WrittenAttributes written;
};

struct Insets {
    double left = 2;
    double top = 2;
    double right = 2;
    double bottom = 2;
};

struct FlowSpec {
    BlockProgression blockProgression = BlockProgression::topToBottom;
    Locale locale{"en", "AE"};
    WhiteSpaceCollapse whiteSpaceCollapse = WhiteSpaceCollapse::preserve;
    std::string version = "2.0.0";
    WrittenAttributes written;
};

struct TextBlockSpec {
    std::string name;  // the block's instance name, for messages
    BlockType type = BlockType::paragraph;
    EditPolicy editPolicy = EditPolicy::readOnly;
    int columnCount = 1;
    double columnGap = 20;
    VerticalAlign verticalAlign = VerticalAlign::top;
    FirstBaselineOffset firstBaselineOffset = FirstBaselineOffset::automatic;
    Insets padding;
    bool paddingLock = false;
    bool background = false;
    Colour backgroundColor{1, 1, 1};
    double backgroundAlpha = 1;
    bool border = false;
    Colour borderColor;
    double borderAlpha = 1;
    double borderWidth = 1;
    bool multiline = true;
    AntiAliasType antiAliasType = AntiAliasType::normal;
    bool embedFonts = true;
    FlowSpec flow;
    std::vector<ParagraphSpec> paragraphs;
    WrittenAttributes written;
};

}  // namespace guide::text
