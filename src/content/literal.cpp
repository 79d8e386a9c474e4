#include "literal.hpp"

namespace guide::content {

namespace {
constexpr std::string_view blockAttributes =
    R"(type="Paragraph" editPolicy="readOnly" columnCount="1" columnGap="20" verticalAlign="top" )"
    R"(firstBaselineOffset="auto" paddingLeft="2" paddingTop="2" paddingRight="2" paddingBottom="2" )"
    R"(paddingLock="false" background="false" backgroundColor="#ffffff" backgroundAlpha="1" border="false" )"
    R"(borderColor="#000000" borderAlpha="1" borderWidth="1" multiline="true" antiAliasType="normal" embedFonts="true")";
constexpr std::string_view flowAttributes =
    R"(blockProgression="tb" locale="en_AE" whiteSpaceCollapse="preserve" version="2.0.0")";

// The markup's own characters are escaped; every other character, the invisible ones included, stands as itself.
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}
}  // namespace

std::string blockLiteral(const std::vector<LiteralParagraph>& paragraphs) {
    std::string out = "<block ";
    out += blockAttributes;
    out += "><flow ";
    out += flowAttributes;
    out += '>';
    for (const LiteralParagraph& p : paragraphs) {
        out += "<p";
        appendAttribute(out, "direction", "ltr");
        appendAttribute(out, "textAlign", p.look.align);
        appendAttribute(out, "textAlignLast", p.look.alignLast);
        appendAttribute(out, "textJustify", p.look.justify);
        for (const char* zero : {"paragraphStartIndent", "paragraphEndIndent", "paragraphSpaceBefore", "paragraphSpaceAfter",
                                 "textIndent"})
            appendAttribute(out, zero, "0");
        out += '>';
        for (const LiteralSpan& s : p.spans) {
            out += "<span";
            appendAttribute(out, "fontFamily", s.look.family);
            appendAttribute(out, "fontSize", std::to_string(s.look.size));
            appendAttribute(out, "fontWeight", "bold");
            appendAttribute(out, "fontStyle", "normal");
            appendAttribute(out, "color", s.look.color);
            appendAttribute(out, "textAlpha", "1");
            appendAttribute(out, "lineHeight", s.look.lineHeight);
            appendAttribute(out, "trackingRight", s.look.tracking);
            appendAttribute(out, "kerning", "auto");
            appendAttribute(out, "textRotation", "auto");
            for (const auto& [name, value] : s.look.optional) appendAttribute(out, name, value);
            out += '>';
            appendEscaped(out, s.text);
            out += "</span>";
        }
        out += "</p>";
    }
    out += "</flow></block>";
    return out;
}

std::string singleSpanLiteral(const ParagraphLook& paragraph, const SpanLook& span, std::string_view text) {
    return blockLiteral({LiteralParagraph{paragraph, {LiteralSpan{span, std::string(text)}}}});
}

Attributes neutralGroup() { return {{"lineThrough", "false"}, {"locale", "en_AE"}, {"textDecoration", "none"}}; }

Attributes noHighlight() { return {{"backgroundColor", "transparent"}, {"backgroundAlpha", "1"}}; }

Attributes highlight(std::string colour, std::string alpha) {
    return {{"backgroundColor", std::move(colour)}, {"backgroundAlpha", std::move(alpha)}};
}

}  // namespace guide::content
