#include "text/text_block_reader.hpp"

#include <array>
#include <pugixml.hpp>
#include <set>
#include <span>
#include <string>

#include "text/attribute_values.hpp"
#include "text/literal_elements.hpp"
#include "text/literal_screening.hpp"
#include "text/markup_options.hpp"
#include "text/utf_conversion.hpp"

namespace guide::text {
namespace {

// One attribute of one level: its name, what a well-formed value looks like, and how it lands in the value.
template <class Target>
struct AttributeRule {
    std::string_view name;
    std::string_view expected;
    bool required;
    bool (*apply)(Target&, std::string_view);
};

template <class Field, class Value>
bool store(Field& field, std::optional<Value> value) {
    if (!value) return false;
    field = *value;
    return true;
}

template <class Enum>
bool storeKeyword(Enum& field, std::string_view text, KeywordTable<Enum> table) {
    return store(field, parseKeyword(text, table));
}

constexpr std::pair<std::string_view, BlockType> blockTypes[] = {{"Paragraph", BlockType::paragraph}};
constexpr std::pair<std::string_view, EditPolicy> editPolicies[] = {{"readOnly", EditPolicy::readOnly}};
constexpr std::pair<std::string_view, VerticalAlign> verticalAligns[] = {{"top", VerticalAlign::top}};
constexpr std::pair<std::string_view, FirstBaselineOffset> baselineOffsets[] = {{"auto", FirstBaselineOffset::automatic}};
constexpr std::pair<std::string_view, AntiAliasType> antiAliasTypes[] = {{"normal", AntiAliasType::normal}};
constexpr std::pair<std::string_view, BlockProgression> progressions[] = {{"tb", BlockProgression::topToBottom}};
constexpr std::pair<std::string_view, WhiteSpaceCollapse> collapses[] = {{"preserve", WhiteSpaceCollapse::preserve}};
constexpr std::pair<std::string_view, Direction> directions[] = {{"ltr", Direction::leftToRight},
                                                                 {"rtl", Direction::rightToLeft}};
constexpr std::pair<std::string_view, TextAlign> aligns[] = {
    {"start", TextAlign::start}, {"end", TextAlign::end},       {"left", TextAlign::left},
    {"right", TextAlign::right}, {"center", TextAlign::center}, {"justify", TextAlign::justify}};
constexpr std::pair<std::string_view, TextJustify> justifies[] = {{"interWord", TextJustify::interWord},
                                                                  {"distribute", TextJustify::distribute}};
constexpr std::pair<std::string_view, FontWeight> weights[] = {{"normal", FontWeight::normal}, {"bold", FontWeight::bold}};
constexpr std::pair<std::string_view, FontStyle> styles[] = {{"normal", FontStyle::normal}, {"italic", FontStyle::italic}};
constexpr std::pair<std::string_view, Kerning> kernings[] = {{"auto", Kerning::automatic}};
constexpr std::pair<std::string_view, TextRotation> rotations[] = {{"auto", TextRotation::automatic}};
constexpr std::pair<std::string_view, TextDecoration> decorations[] = {{"none", TextDecoration::none},
                                                                       {"underline", TextDecoration::underline}};

// The largest font size, length, line height and tracking a literal may give, far past what any screen of
// the guide shows, so that no product of them leaves the range layout's integers hold.
constexpr int maxFontSize = 400;
constexpr double maxLength = 10000;
constexpr double maxLineHeight = 10;  // 1000%
constexpr double maxTracking = 1;     // ±100%, a whole em between letters

// A percentage whose value (as a fraction) lies from `low` to `high`.
std::optional<double> parsePercentageWithin(std::string_view text, double low, double high) {
    auto value = parsePercentage(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<double> parseLength(std::string_view text) {
    auto value = parseNumber(text);
    if (!value || *value < 0 || *value > maxLength) return std::nullopt;
    return value;
}

std::optional<double> parseFontSize(std::string_view text) {
    auto value = parseInteger(text);
    if (!value || *value <= 0 || *value > maxFontSize) return std::nullopt;
    return static_cast<double>(*value);
}

// Values that our layout does not draw (several columns, a box fill or frame, a single line) are refused
// as content faults rather than quietly ignored.
// clang-format off
const AttributeRule<TextBlockSpec> blockRules[] = {
    {"type", "Paragraph", true, [](TextBlockSpec& b, std::string_view v) { return storeKeyword<BlockType>(b.type, v, blockTypes); }},
    {"editPolicy", "readOnly", true, [](TextBlockSpec& b, std::string_view v) { return storeKeyword<EditPolicy>(b.editPolicy, v, editPolicies); }},
    {"columnCount", "1", true, [](TextBlockSpec& b, std::string_view v) { auto n = parseInteger(v); return n == 1 && store(b.columnCount, n); }},
    {"columnGap", "a length from 0 to 10000 px", true, [](TextBlockSpec& b, std::string_view v) { return store(b.columnGap, parseLength(v)); }},
    {"verticalAlign", "top", true, [](TextBlockSpec& b, std::string_view v) { return storeKeyword<VerticalAlign>(b.verticalAlign, v, verticalAligns); }},
    {"firstBaselineOffset", "auto", true, [](TextBlockSpec& b, std::string_view v) { return storeKeyword<FirstBaselineOffset>(b.firstBaselineOffset, v, baselineOffsets); }},
    {"paddingLeft", "a length from 0 to 10000 px", true, [](TextBlockSpec& b, std::string_view v) { return store(b.padding.left, parseLength(v)); }},
    {"paddingTop", "a length from 0 to 10000 px", true, [](TextBlockSpec& b, std::string_view v) { return store(b.padding.top, parseLength(v)); }},
    {"paddingRight", "a length from 0 to 10000 px", true, [](TextBlockSpec& b, std::string_view v) { return store(b.padding.right, parseLength(v)); }},
    {"paddingBottom", "a length from 0 to 10000 px", true, [](TextBlockSpec& b, std::string_view v) { return store(b.padding.bottom, parseLength(v)); }},
    {"paddingLock", "true or false", true, [](TextBlockSpec& b, std::string_view v) { return store(b.paddingLock, parseBoolean(v)); }},
    {"background", "false", true, [](TextBlockSpec& b, std::string_view v) { auto t = parseBoolean(v); return t == false && store(b.background, t); }},
    {"backgroundColor", "a colour #rrggbb", true, [](TextBlockSpec& b, std::string_view v) { return store(b.backgroundColor, parseColour(v)); }},
    {"backgroundAlpha", "a number from 0 to 1", true, [](TextBlockSpec& b, std::string_view v) { return store(b.backgroundAlpha, parseUnitInterval(v)); }},
    {"border", "false", true, [](TextBlockSpec& b, std::string_view v) { auto t = parseBoolean(v); return t == false && store(b.border, t); }},
    {"borderColor", "a colour #rrggbb", true, [](TextBlockSpec& b, std::string_view v) { return store(b.borderColor, parseColour(v)); }},
    {"borderAlpha", "a number from 0 to 1", true, [](TextBlockSpec& b, std::string_view v) { return store(b.borderAlpha, parseUnitInterval(v)); }},
    {"borderWidth", "a length from 0 to 10000 px", true, [](TextBlockSpec& b, std::string_view v) { return store(b.borderWidth, parseLength(v)); }},
    {"multiline", "true", true, [](TextBlockSpec& b, std::string_view v) { auto t = parseBoolean(v); return t == true && store(b.multiline, t); }},
    {"antiAliasType", "normal", true, [](TextBlockSpec& b, std::string_view v) { return storeKeyword<AntiAliasType>(b.antiAliasType, v, antiAliasTypes); }},
    {"embedFonts", "true", true, [](TextBlockSpec& b, std::string_view v) { auto t = parseBoolean(v); return t == true && store(b.embedFonts, t); }},
};

const AttributeRule<FlowSpec> flowRules[] = {
    {"blockProgression", "tb", true, [](FlowSpec& f, std::string_view v) { return storeKeyword<BlockProgression>(f.blockProgression, v, progressions); }},
    {"locale", "a locale tag such as en_AE", true, [](FlowSpec& f, std::string_view v) { return store(f.locale, parseLocale(v)); }},
    {"whiteSpaceCollapse", "preserve", true, [](FlowSpec& f, std::string_view v) { return storeKeyword<WhiteSpaceCollapse>(f.whiteSpaceCollapse, v, collapses); }},
    {"version", "2.0.0", true, [](FlowSpec& f, std::string_view v) { if (v != "2.0.0") return false; f.version = v; return true; }},
};

const AttributeRule<ParagraphSpec> paragraphRules[] = {
    {"direction", "ltr or rtl", true, [](ParagraphSpec& p, std::string_view v) { return storeKeyword<Direction>(p.direction, v, directions); }},
    {"textAlign", "start, end, left, right, center or justify", true, [](ParagraphSpec& p, std::string_view v) { return storeKeyword<TextAlign>(p.textAlign, v, aligns); }},
    {"textAlignLast", "start, end, left, right, center or justify", true, [](ParagraphSpec& p, std::string_view v) { return storeKeyword<TextAlign>(p.textAlignLast, v, aligns); }},
    {"textJustify", "interWord or distribute", true, [](ParagraphSpec& p, std::string_view v) { return storeKeyword<TextJustify>(p.textJustify, v, justifies); }},
    {"paragraphStartIndent", "0 (layout draws no indent or spacing)", true, [](ParagraphSpec& p, std::string_view v) { auto n = parseNumber(v); return n == 0.0 && store(p.paragraphStartIndent, n); }},
    {"paragraphEndIndent", "0 (layout draws no indent or spacing)", true, [](ParagraphSpec& p, std::string_view v) { auto n = parseNumber(v); return n == 0.0 && store(p.paragraphEndIndent, n); }},
    {"paragraphSpaceBefore", "0 (layout draws no indent or spacing)", true, [](ParagraphSpec& p, std::string_view v) { auto n = parseNumber(v); return n == 0.0 && store(p.paragraphSpaceBefore, n); }},
    {"paragraphSpaceAfter", "0 (layout draws no indent or spacing)", true, [](ParagraphSpec& p, std::string_view v) { auto n = parseNumber(v); return n == 0.0 && store(p.paragraphSpaceAfter, n); }},
    {"textIndent", "0 (layout draws no indent or spacing)", true, [](ParagraphSpec& p, std::string_view v) { auto n = parseNumber(v); return n == 0.0 && store(p.textIndent, n); }},
};

const AttributeRule<SpanSpec> spanRules[] = {
    {"fontFamily", "a family name", true, [](SpanSpec& s, std::string_view v) { if (v.empty()) return false; s.fontFamily = v; return true; }},
    {"fontSize", "a whole number from 1 to 400", true, [](SpanSpec& s, std::string_view v) { return store(s.fontSize, parseFontSize(v)); }},
    {"fontWeight", "normal or bold", true, [](SpanSpec& s, std::string_view v) { return storeKeyword<FontWeight>(s.fontWeight, v, weights); }},
    {"fontStyle", "normal or italic", true, [](SpanSpec& s, std::string_view v) { return storeKeyword<FontStyle>(s.fontStyle, v, styles); }},
    {"color", "a colour #rrggbb", true, [](SpanSpec& s, std::string_view v) { return store(s.color, parseColour(v)); }},
    {"textAlpha", "a number from 0 to 1", true, [](SpanSpec& s, std::string_view v) { return store(s.textAlpha, parseUnitInterval(v)); }},
    {"lineHeight", "a percentage from 0% to 1000%, such as 115.897436%", true, [](SpanSpec& s, std::string_view v) { return store(s.lineHeight, parsePercentageWithin(v, 0, maxLineHeight)); }},
    {"trackingRight", "a percentage from -100% to 100%, such as -3.00%", true, [](SpanSpec& s, std::string_view v) { return store(s.trackingRight, parsePercentageWithin(v, -maxTracking, maxTracking)); }},
    {"kerning", "auto", true, [](SpanSpec& s, std::string_view v) { return storeKeyword<Kerning>(s.kerning, v, kernings); }},
    {"textRotation", "auto", true, [](SpanSpec& s, std::string_view v) { return storeKeyword<TextRotation>(s.textRotation, v, rotations); }},
    {"fontStyleWeight", "family|style|weight", false, [](SpanSpec& s, std::string_view v) { return store(s.fontStyleWeight, parseFontStyleWeight(v)); }},
    {"backgroundColor", "a colour #rrggbb or transparent", false, [](SpanSpec& s, std::string_view v) {
        if (v == "transparent") { s.backgroundColor.reset(); return true; }
        return store(s.backgroundColor, parseColour(v)); }},
    {"backgroundAlpha", "a number from 0 to 1", false, [](SpanSpec& s, std::string_view v) { return store(s.backgroundAlpha, parseUnitInterval(v)); }},
    {"textDecoration", "none or underline", false, [](SpanSpec& s, std::string_view v) { return storeKeyword<TextDecoration>(s.textDecoration, v, decorations); }},
    {"lineThrough", "false", false, [](SpanSpec& s, std::string_view v) { auto t = parseBoolean(v); return t == false && store(s.lineThrough, t); }},
    {"locale", "a locale tag such as en_AE", false, [](SpanSpec& s, std::string_view v) { return store(s.locale, parseLocale(v)); }},
};
// clang-format on

// Reads one element's attributes through its level's rules; `where` says which element for messages.
class Reading {
public:
    explicit Reading(std::string_view blockName) : block_(blockName) {}

    [[noreturn]] void fail(std::string attribute, std::string_view value, const std::string& problem) const {
        throw TextBlockError(block_, std::move(attribute), value, problem);
    }

    template <class Target, std::size_t N>
    void readAttributes(const pugi::xml_node& element, const AttributeRule<Target> (&rules)[N], Target& target,
                        WrittenAttributes& written, const std::string& where) const {
        std::array<bool, N> seen{};
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            std::string_view name = attribute.name();
            std::string_view value = attribute.value();
            std::size_t index = 0;
            while (index < N && rules[index].name != name) ++index;
            if (index == N) fail(std::string(name), value, "unknown attribute of " + where);
            if (seen[index]) fail(std::string(name), value, "attribute given twice on " + where);
            seen[index] = true;
            if (!rules[index].apply(target, value))
                fail(std::string(name), value,
                     "malformed value on " + where + ", expected " + std::string(rules[index].expected));
            written.push_back({std::string(name), std::string(value)});
        }
        for (std::size_t i = 0; i < N; ++i)
            if (rules[i].required && !seen[i]) fail(std::string(rules[i].name), "", "missing on " + where);
    }

    // Child elements of `parent` named `name`; whitespace between elements is tolerated, other content is not.
    std::vector<pugi::xml_node> children(const pugi::xml_node& parent, std::string_view name,
                                         const std::string& where) const {
        std::vector<pugi::xml_node> result;
        for (const pugi::xml_node& child : parent.children()) {
            if (child.type() == pugi::node_element) {
                if (child.name() != name)
                    fail("", "", "unexpected element <" + excerpt(child.name()) + "> in " + where);
                result.push_back(child);
            } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                std::string_view text = child.value();
                if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
                    fail("", "", "text outside a span in " + where);
            }
        }
        if (result.empty()) fail("", "", where + " holds no <" + std::string(name) + ">");
        return result;
    }

    std::u16string spanText(const pugi::xml_node& span, const std::string& where) const {
        std::string utf8;
        for (const pugi::xml_node& child : span.children()) {
            if (child.type() == pugi::node_element)
                fail("", "", "unexpected element <" + excerpt(child.name()) + "> in " + where);
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) utf8 += child.value();
        }
        std::optional<std::u16string> text = toUtf16(utf8);
        if (!text) fail("", "", "text of " + where + " is not valid UTF-8");
        if (auto problem = screenSpanText(*text)) fail("", "", "text of " + where + " " + *problem);
        return *std::move(text);
    }

private:
    std::string block_;
};

unsigned parseFlags(const MarkupOptions& options) {
    // Read as a fragment, so that text or elements beside the root are seen and refused, not dropped.
    unsigned flags = pugi::parse_fragment | pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_eol;
    if (!options.ignoreProcessingInstructions) flags |= pugi::parse_pi;
    if (!options.ignoreWhitespace) flags |= pugi::parse_ws_pcdata;
    return flags;
}

}  // namespace

TextBlockSpec readTextBlock(std::string_view blockName, std::string_view literal) {
    const Reading reading(blockName);
    if (auto problem = screenLiteral(literal)) reading.fail("", "", *problem);
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(literal.data(), literal.size(), parseFlags(markupOptions()), pugi::encoding_utf8);
    if (!parsed)
        reading.fail("", "", "not well-formed at offset " + std::to_string(parsed.offset) + ": " + parsed.description());

    pugi::xml_node root = document.document_element();
    for (const pugi::xml_node& top : document.children()) {
        bool text = top.type() == pugi::node_pcdata || top.type() == pugi::node_cdata;
        if ((top.type() == pugi::node_element && top != root) ||
            (text && std::string_view(top.value()).find_first_not_of(" \t\r\n") != std::string_view::npos))
            reading.fail("", "", "content stands outside the root element");
    }
    if (root.name() != elements::block)
        reading.fail("", "", "the root element is <" + excerpt(root.name()) + ">, expected <block>");

    TextBlockSpec spec;
    spec.name = blockName;
    reading.readAttributes(root, blockRules, spec, spec.written, "<block>");

    auto flows = reading.children(root, elements::flow, "<block>");
    if (flows.size() != 1) reading.fail("", "", "<block> holds more than one <flow>");
    reading.readAttributes(flows[0], flowRules, spec.flow, spec.flow.written, "<flow>");

    int paragraphNumber = 0;
    for (const pugi::xml_node& p : reading.children(flows[0], elements::paragraph, "<flow>")) {
        const std::string paragraphWhere = "paragraph " + std::to_string(++paragraphNumber);
        ParagraphSpec& paragraph = spec.paragraphs.emplace_back();
        reading.readAttributes(p, paragraphRules, paragraph, paragraph.written, paragraphWhere);
        int spanNumber = 0;
        for (const pugi::xml_node& s : reading.children(p, elements::span, paragraphWhere)) {
            const std::string spanWhere = "span " + std::to_string(++spanNumber) + " of " + paragraphWhere;
            SpanSpec& span = paragraph.spans.emplace_back();
            span.locale = spec.flow.locale;
            reading.readAttributes(s, spanRules, span, span.written, spanWhere);
            span.text = reading.spanText(s, spanWhere);
        }
    }
    return spec;
}

}  // namespace guide::text
