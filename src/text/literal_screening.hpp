#pragma once
// What a literal must be before the XML parser sees it, and what a span's text may hold, so that nothing the
// parser would quietly cut, map or keep as it stands reaches layout:
//   if (auto problem = screenLiteral(literal)) fail(*problem);
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace guide::text {

// The longest literal read, in bytes; the guide's longest is a few kilobytes.
inline constexpr std::size_t maxLiteralBytes = 64 * 1024;

// A problem with the literal as bytes: too long, not UTF-8, a NUL byte, a character reference that is no
// character XML allows (&#0;, a surrogate, past U+10FFFF) or an '&' that starts no reference at all.
std::optional<std::string> screenLiteral(std::string_view literal);

// A problem with the text of a span: a control character or a line or paragraph separator. A span holds
// running text; lines are the layout's to make.
std::optional<std::string> screenSpanText(std::u16string_view text);

// At most `limit` bytes of `value`, cut at a character boundary, with "…" when cut, and control characters
// and bytes that are no UTF-8 written out as \xNN (\uNNNN for the C1 controls): for quoting offending input
// in messages, where raw input could drive the terminal.
std::string excerpt(std::string_view value, std::size_t limit = 40);

}  // namespace guide::text
