#include "literal_builder.hpp"

#include <algorithm>

#include "text/layout_block.hpp"
#include "text/markup_options.hpp"
#include "text/text_block_reader.hpp"

namespace guide::text::testing {

std::string blockLiteral(const std::vector<ParagraphLiteral>& paragraphs) {
    std::string out =
        R"(<block type="Paragraph" editPolicy="readOnly" columnCount="1" columnGap="20" verticalAlign="top" )"
        R"(firstBaselineOffset="auto" paddingLeft="2" paddingTop="2" paddingRight="2" paddingBottom="2" )"
        R"(paddingLock="false" background="false" backgroundColor="#ffffff" backgroundAlpha="1" border="false" )"
        R"(borderColor="#000000" borderAlpha="1" borderWidth="1" multiline="true" antiAliasType="normal" )"
        R"(embedFonts="true"><flow blockProgression="tb" locale="en_AE" whiteSpaceCollapse="preserve" version="2.0.0">)";
    for (const ParagraphLiteral& p : paragraphs) {
        out += R"(<p direction=")" + p.direction + R"(" textAlign=")" + p.align + R"(" textAlignLast=")" + p.alignLast +
               R"(" textJustify=")" + p.justify +
               R"(" paragraphStartIndent="0" paragraphEndIndent="0" paragraphSpaceBefore="0" paragraphSpaceAfter="0" textIndent="0">)";
        for (const SpanLiteral& s : p.spans)
            out += R"(<span fontFamily=")" + s.family + R"(" fontSize=")" + std::to_string(s.size) +
                   R"(" fontWeight="bold" fontStyle="normal" color=")" + s.color + R"(" textAlpha="1" lineHeight=")" +
                   s.lineHeight + R"(" trackingRight=")" + s.tracking + R"(" kerning="auto" textRotation="auto")" +
                   s.extra + ">" + s.text + "</span>";
        out += "</p>";
    }
    return out + "</flow></block>";
}

LaidOutBlock layOutLiteral(const std::string& literal, double width, double height) {
    const ScopedMarkupOptions options(keepEveryCharacter);
    return layoutBlock(readTextBlock("test", literal), width, height);
}

LaidOutBlock layOut(const std::vector<ParagraphLiteral>& paragraphs, double width, double height) {
    return layOutLiteral(blockLiteral(paragraphs), width, height);
}

std::vector<double> glyphXs(const LaidOutBlock& block, char32_t character, const std::string& family) {
    std::vector<double> xs;
    for (const GlyphRun& run : block.glyphRuns) {
        if (run.face->family() != family) continue;
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(run.face->shapingFont(), character, &glyph)) continue;
        for (const PositionedGlyph& g : run.glyphs)
            if (g.glyph == glyph) xs.push_back(g.x);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace guide::text::testing
