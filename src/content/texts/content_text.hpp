#pragma once
#include <string_view>
#include <vector>

namespace guide::content {

// What a span of the guide's text is, which decides its look in its block: ordinary text, an Arabic
// quotation (set in yellow in the captions), or a number set in the Persian-digit face.
enum class SpanRole { text, quotation, numeral };

struct SpanText {
    SpanRole role;
    std::string_view text;  // stored exactly as written: every space and invisible mark counts
};
inline SpanText T(std::string_view text) { return {SpanRole::text, text}; }
inline SpanText Q(std::string_view text) { return {SpanRole::quotation, text}; }
inline SpanText N(std::string_view digits) { return {SpanRole::numeral, digits}; }

using ParagraphText = std::vector<SpanText>;

// The words of one text-bearing clip: its paragraphs, each a list of spans, in stored order.
struct ClipText {
    std::string_view className;
    std::vector<ParagraphText> paragraphs;
};

}  // namespace guide::content
