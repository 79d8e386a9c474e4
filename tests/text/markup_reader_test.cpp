#include <gtest/gtest.h>

#include "literal_builder.hpp"
#include "text/literal_screening.hpp"
#include "text/markup_options.hpp"
#include "text/text_block_reader.hpp"
#include "text/text_block_writer.hpp"

namespace guide::text {
namespace {

using testing::blockLiteral;
using testing::ParagraphLiteral;
using testing::SpanLiteral;

// Every test reads under options it sets itself and leaves the process-wide value as it found it.
class MarkupReader : public ::testing::Test {
protected:
    static TextBlockSpec read(const std::vector<ParagraphLiteral>& paragraphs) {
        return readTextBlock("__id7_", blockLiteral(paragraphs));
    }

private:
    ScopedMarkupOptions options_{keepEveryCharacter};
};

TEST_F(MarkupReader, ReadsTypedValuesAndKeepsTheAttributesAsWritten) {
    const TextBlockSpec spec = read({{{{"متن", "B Compset", 31, "#ffff33", "110.00%", "-3.50%",
                                        R"( backgroundColor="#00ffff" backgroundAlpha="0.6" textDecoration="underline")"}},
                                      "justify", "end", "distribute"}});
    EXPECT_EQ(spec.name, "__id7_");
    EXPECT_EQ(spec.written.size(), 21u);
    EXPECT_EQ(spec.written.front(), (WrittenAttribute{"type", "Paragraph"}));
    EXPECT_EQ(spec.padding.left, 2);
    EXPECT_EQ(spec.flow.locale, (Locale{"en", "AE"}));
    ASSERT_EQ(spec.paragraphs.size(), 1u);
    const ParagraphSpec& p = spec.paragraphs[0];
    EXPECT_EQ(p.textAlign, TextAlign::justify);
    EXPECT_EQ(p.textAlignLast, TextAlign::end);
    EXPECT_EQ(p.textJustify, TextJustify::distribute);
    ASSERT_EQ(p.spans.size(), 1u);
    const SpanSpec& s = p.spans[0];
    EXPECT_EQ(s.fontFamily, "B Compset");
    EXPECT_EQ(s.fontSize, 31);
    EXPECT_EQ(s.color, (Colour{1, 1, 0x33 / 255.0}));
    EXPECT_DOUBLE_EQ(s.lineHeight, 1.1);
    EXPECT_DOUBLE_EQ(s.trackingRight, -0.035);
    EXPECT_EQ(s.backgroundColor, (Colour{0, 1, 1}));
    EXPECT_DOUBLE_EQ(s.backgroundAlpha, 0.6);
    EXPECT_EQ(s.textDecoration, TextDecoration::underline);
    EXPECT_EQ(s.written.size(), 13u);
    EXPECT_EQ(s.written.back(), (WrittenAttribute{"textDecoration", "underline"}));
    EXPECT_EQ(s.text, u"متن");
}

TEST_F(MarkupReader, ResolvesAbsentOptionalAttributesToTheirDefaults) {
    const TextBlockSpec spec = read({{{{"الف"}, {"ب", "Adobe Arabic", 40, "#ffffff", "115.897436%", "-3.00%",
                                       R"( backgroundColor="transparent" backgroundAlpha="1" lineThrough="false" locale="en_AE" textDecoration="none")"}}}});
    const SpanSpec& bare = spec.paragraphs[0].spans[0];
    const SpanSpec& neutral = spec.paragraphs[0].spans[1];
    for (const SpanSpec* s : {&bare, &neutral}) {
        EXPECT_FALSE(s->backgroundColor.has_value());
        EXPECT_EQ(s->backgroundAlpha, 1);
        EXPECT_EQ(s->textDecoration, TextDecoration::none);
        EXPECT_FALSE(s->lineThrough);
        EXPECT_EQ(s->locale, spec.flow.locale);
        EXPECT_FALSE(s->fontStyleWeight.has_value());
    }
    EXPECT_EQ(bare.written.size(), 10u);
    EXPECT_EQ(neutral.written.size(), 15u);
}

TEST_F(MarkupReader, TrackingWithTwoOrSixDecimalsIsTheSameValue) {
    const TextBlockSpec spec = read({{{{"الف", "Adobe Arabic", 40, "#ffffff", "115.897436%", "0.00%"},
                                       {"ب", "Adobe Arabic", 40, "#ffffff", "115.897436%", "0.000000%"}}}});
    EXPECT_EQ(spec.paragraphs[0].spans[0].trackingRight, 0.0);
    EXPECT_EQ(spec.paragraphs[0].spans[1].trackingRight, 0.0);
}

TEST_F(MarkupReader, KeepsEveryCharacterOfEverySpan) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {" آغاز", u" آغاز"},
        {"پایان ", u"پایان "},
        {"دو  فاصله", u"دو  فاصله"},
        {"   ", u"   "},
        {"", u""},
        {"می\u200Cشود", u"می\u200Cشود"},
        {"پایان\u200F", u"پایان\u200F"},
        {"۱۲\u00A0متر", u"۱۲\u00A0متر"},
        {"کتـــاب", u"کتـــاب"},
    };
    for (const auto& [written, expected] : cases) {
        const TextBlockSpec spec = read({{{{written}}}});
        EXPECT_EQ(spec.paragraphs[0].spans[0].text, expected) << "span text '" << written << "'";
    }
}

TEST_F(MarkupReader, HonoursTheProcessWideOptions) {
    setMarkupOptions({true, true, true});
    EXPECT_EQ(read({{{{"   "}}}}).paragraphs[0].spans[0].text, u"") << "whitespace ignored";
    EXPECT_EQ(read({{{{" متن "}}}}).paragraphs[0].spans[0].text, u" متن ") << "only whitespace-only text goes";
}

TEST_F(MarkupReader, WritesTheLiteralBackAsWritten) {
    const std::string literal = blockLiteral({{{{" یک  ", "Adobe Arabic", 40, "#ffffff", "115.897436%", "-3.00%",
                                                 R"( locale="en_AE")"},
                                                {""}}},
                                              {{{"دو"}}}});
    const TextBlockSpec spec = readTextBlock("b", literal);
    EXPECT_EQ(writeTextBlock(spec), literal);
    setMarkupOptions({false, false, true});
    EXPECT_NE(writeTextBlock(spec).find('\n'), std::string::npos) << "pretty printing puts line breaks between elements";
}

TEST(MarkupOptionsScope, PutsBackTheWholeValueItFoundWhenAReadFails) {
    const MarkupOptions before{true, false, true};
    const ScopedMarkupOptions outer(before);
    try {
        const ScopedMarkupOptions inner(keepEveryCharacter);
        EXPECT_EQ(markupOptions(), keepEveryCharacter);
        readTextBlock("__id9_", "<block>");
    } catch (const TextBlockError&) {
    }
    EXPECT_EQ(markupOptions(), before);
}

struct Rejection {
    std::string literal;
    std::string attribute;  // named in the message, with its value
    std::string value;
};

std::string withSpanAttribute(const std::string& attribute) {
    return blockLiteral({{{{"متن", "Adobe Arabic", 40, "#ffffff", "115.897436%", "-3.00%", " " + attribute}}}});
}

std::string replaced(std::string literal, const std::string& from, const std::string& to) {
    literal.replace(literal.find(from), from.size(), to);
    return literal;
}

TEST_F(MarkupReader, RejectsMalformedLiteralsNamingBlockAttributeAndValue) {
    const std::string good = blockLiteral({{{{"متن"}}}});
    const std::vector<Rejection> cases = {
        {good.substr(0, good.size() - 8), "", ""},  // not closed
        {replaced(good, "<p ", "<para "), "", ""},
        {replaced(good, "<span", "متن<span"), "", ""},
        {replaced(good, "متن", "<b>متن</b>"), "", ""},
        {withSpanAttribute(R"(fontColour="#ffffff")"), "fontColour", "#ffffff"},
        {replaced(good, R"(fontSize="40")", R"(fontSize="4x")"), "fontSize", "4x"},
        {replaced(good, R"(fontSize="40")", R"(fontSize="40.5")"), "fontSize", "40.5"},
        {replaced(good, R"(color="#ffffff")", R"(color="#fff")"), "color", "#fff"},
        {replaced(good, R"(lineHeight="115.897436%")", R"(lineHeight="115.897436")"), "lineHeight", "115.897436"},
        {replaced(good, R"(trackingRight="-3.00%")", R"(trackingRight="-3,00%")"), "trackingRight", "-3,00%"},
        {withSpanAttribute(R"(backgroundAlpha="1.5")"), "backgroundAlpha", "1.5"},
        {withSpanAttribute(R"(backgroundColor="cyan")"), "backgroundColor", "cyan"},
        {withSpanAttribute(R"(locale="en-AE")"), "locale", "en-AE"},
        {replaced(good, R"(direction="ltr")", R"(direction="auto")"), "direction", "auto"},
        {replaced(good, R"(multiline="true")", R"(multiline="yes")"), "multiline", "yes"},
        {replaced(good, R"(border="false")", R"(border="true")"), "border", "true"},
        {replaced(good, R"( fontSize="40")", ""), "fontSize", ""},
    };
    for (const Rejection& c : cases) {
        try {
            readTextBlock("__id42_", c.literal);
            ADD_FAILURE() << "accepted: " << c.literal;
        } catch (const TextBlockError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("__id42_"), std::string::npos) << message;
            EXPECT_EQ(error.attribute(), c.attribute) << message;
            EXPECT_EQ(error.value(), c.value) << message;
            if (!c.attribute.empty()) {
                EXPECT_NE(message.find("'" + c.attribute + "' = '" + c.value + "'"), std::string::npos) << message;
            }
        }
    }
}

// What the parser would quietly cut, map or keep as it stands, and what layout cannot draw, is refused by
// the reader with a message that says what and where.
TEST_F(MarkupReader, RefusesWhatTheParserWouldBendOrLayoutCannotDraw) {
    const std::string good = blockLiteral({{{{"متن"}}}});
    struct Case {
        std::string literal;
        std::string says;
    };
    const std::vector<Case> cases = {
        {replaced(good, "متن", "مت\nن"), "U+000A, a control character, at character 3"},
        {replaced(good, "متن", "مت\r\nن"), "U+000A"},
        {replaced(good, "متن", "مت&#x2029;ن"), "U+2029, a line or paragraph separator"},
        {replaced(good, "متن", "مت&#8232;ن"), "U+2028"},
        {replaced(good, "متن", "مت&#x85;ن"), "U+0085"},
        {replaced(good, "متن", "مت&#0;ن"), "&#0; at byte"},
        {replaced(good, "متن", "&#x110000;"), "names no character"},
        {replaced(good, "متن", "&#xD800;"), "names no character"},
        {replaced(good, "متن", "&nbsp;"), "&nbsp; at byte"},
        {replaced(good, "متن", "این & آن"), "starts no reference"},
        {replaced(good, "Adobe Arabic", "Adobe\xff"), "not valid UTF-8 at byte"},
        {replaced(good, "متن", std::string("مت\0ن", 6)), "NUL byte"},
        {good + "<block/>", "content stands outside the root element"},
        {good + "متن", "content stands outside the root element"},
        {std::string(maxLiteralBytes + 1, ' '), "more than the 65536"},
        {replaced(good, "متن", "مت<!-- x -->ن"), "a comment at byte"},
        {replaced(good, "<span", "<!-- x --><span"), "a comment at byte"},
        {replaced(good, "متن", "مت<?pi x?>ن"), "a processing instruction at byte"},
        {replaced(good, "<span", "<?xml version=\"1.0\"?><span"), "an XML declaration past the start"},
        {"<!DOCTYPE block>" + good, "a document type"},
    };
    for (const Case& c : cases) {
        try {
            readTextBlock("__id42_", c.literal);
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const TextBlockError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // A reference is checked as markup, never inside a comment or a CDATA section, where '&' stands for itself.
    EXPECT_EQ(read({{{{"<![CDATA[این & آن <!-- -->]]>"}}}}).paragraphs[0].spans[0].text, u"این & آن <!-- -->");
    EXPECT_EQ(readTextBlock("b", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + good).paragraphs.size(), 1u);
}

TEST_F(MarkupReader, HoldsSizesLengthsAndIndentsToWhatLayoutDraws) {
    const std::string good = blockLiteral({{{{"متن"}}}});
    const std::vector<Rejection> cases = {
        {replaced(good, R"(fontSize="40")", R"(fontSize="401")"), "fontSize", "401"},
        {replaced(good, R"(fontSize="40")", R"(fontSize="2147483647")"), "fontSize", "2147483647"},
        {replaced(good, R"(paddingLeft="2")", R"(paddingLeft="1e300")"), "paddingLeft", "1e300"},
        {replaced(good, R"(textIndent="0")", R"(textIndent="4")"), "textIndent", "4"},
        {replaced(good, R"(paragraphStartIndent="0")", R"(paragraphStartIndent="-1")"), "paragraphStartIndent", "-1"},
        {replaced(good, R"(paragraphSpaceBefore="0")", R"(paragraphSpaceBefore="12")"), "paragraphSpaceBefore", "12"},
        {replaced(good, R"(trackingRight="-3.00%")", R"(trackingRight="10000000000000000000000%")"), "trackingRight",
         "10000000000000000000000%"},
        {replaced(good, R"(trackingRight="-3.00%")", R"(trackingRight="-100.01%")"), "trackingRight", "-100.01%"},
        {replaced(good, R"(lineHeight="115.897436%")", R"(lineHeight="1000.5%")"), "lineHeight", "1000.5%"},
    };
    for (const Rejection& c : cases) {
        try {
            readTextBlock("__id42_", c.literal);
            ADD_FAILURE() << "accepted: " << c.literal;
        } catch (const TextBlockError& error) {
            EXPECT_EQ(error.attribute(), c.attribute) << error.what();
            EXPECT_EQ(error.value(), c.value) << error.what();
        }
    }
    EXPECT_EQ(read({{{{"متن", "Adobe Arabic", 400}}}}).paragraphs[0].spans[0].fontSize, 400);
}

TEST_F(MarkupReader, QuotesAnOffendingValueAsAShortExcerpt) {
    const std::string good = blockLiteral({{{{"متن"}}}});
    const std::string huge(20000, 'x');
    try {
        readTextBlock("__id42_", replaced(good, R"(color="#ffffff")", "color=\"" + huge + "\""));
        ADD_FAILURE() << "accepted";
    } catch (const TextBlockError& error) {
        EXPECT_EQ(error.value(), std::string(40, 'x') + "…");
        EXPECT_LT(std::string(error.what()).size(), 300u);
    }
    // Names are excerpted too, and nothing that would drive a terminal reaches the message raw.
    const std::vector<std::string> literals = {
        replaced(good, R"(color="#ffffff")", huge + "=\"1\""),
        replaced(good, "<span", "<" + huge),
        "<" + huge + "/>",
        replaced(good, R"(color="#ffffff")", "color=\"\x1b[31m\x07\""),
    };
    for (const std::string& literal : literals) {
        try {
            readTextBlock("__id\x1b]0;x\x07_", literal);
            ADD_FAILURE() << "accepted";
        } catch (const TextBlockError& error) {
            const std::string message = error.what();
            EXPECT_LT(message.size(), 300u) << message;
            EXPECT_EQ(message.find_first_of("\x1b\x07"), std::string::npos) << message;
        }
    }
    EXPECT_EQ(excerpt("a\x1b[1m\xc2\x85\xff"), "a\\x1B[1m\\u0085\\xFF");
}

}  // namespace
}  // namespace guide::text
