#include "text/literal_screening.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

#include <unicode/utf8.h>

namespace guide::text {
namespace {

std::string codePoint(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string hexEscape(std::uint8_t byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(byte));
    return buffer;
}

bool allowedInXml(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The reference starting at the '&' at `at`; answers its length, or a problem.
std::optional<std::string> checkReference(std::string_view literal, std::size_t at, std::size_t& length) {
    std::size_t end = literal.find(';', at);
    if (end == std::string_view::npos || end - at > 12)
        return "an '&' at byte " + std::to_string(at) + " starts no reference (write &amp;)";
    std::string_view body = literal.substr(at + 1, end - at - 1);
    length = end - at + 1;
    for (std::string_view named : {"lt", "gt", "amp", "apos", "quot"})
        if (body == named) return std::nullopt;
    if (body.size() < 2 || body[0] != '#') return "the reference &" + excerpt(body) + "; at byte " + std::to_string(at) + " is not one XML defines";
    bool hex = body[1] == 'x';
    std::string_view digits = body.substr(hex ? 2 : 1);
    std::uint32_t value = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc{} || stop != digits.data() + digits.size() || !allowedInXml(value))
        return "the character reference &" + excerpt(body) + "; at byte " + std::to_string(at) + " names no character text may hold";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> screenLiteral(std::string_view literal) {
    if (literal.size() > maxLiteralBytes)
        return "the literal has " + std::to_string(literal.size()) + " bytes, more than the " +
               std::to_string(maxLiteralBytes) + " a literal may have";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(literal.data());
    const auto size = static_cast<std::int32_t>(literal.size());
    for (std::int32_t i = 0; i < size;) {
        std::int32_t at = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (c < 0) return "the literal is not valid UTF-8 at byte " + std::to_string(at);
        if (c == 0) return "the literal holds a NUL byte at byte " + std::to_string(at);
    }
    // A literal is elements, attributes, text and CDATA sections: the parser would drop a comment, a
    // processing instruction or a document type quietly, so they are refused. Only an XML declaration at the
    // very start stands. References are checked outside CDATA sections, where '&' means itself.
    for (std::size_t i = literal.find_first_of("<&"); i != std::string_view::npos; i = literal.find_first_of("<&", i)) {
        if (literal[i] == '&') {
            std::size_t length = 1;
            if (auto problem = checkReference(literal, i, length)) return problem;
            i += length;
            continue;
        }
        std::string_view rest = literal.substr(i);
        if (rest.starts_with("<![CDATA[")) {
            std::size_t end = literal.find("]]>", i + 9);
            if (end == std::string_view::npos) break;
            i = end + 3;
            continue;
        }
        const bool declaration = i == 0 && rest.starts_with("<?xml") && rest.size() > 5 &&
                                 (rest[5] == ' ' || rest[5] == '\t' || rest[5] == '\r' || rest[5] == '\n');
        if (declaration) {
            std::size_t end = literal.find("?>", i + 5);
            if (end == std::string_view::npos) break;
            i = end + 2;
            continue;
        }
        const char* what = rest.starts_with("<!--") ? "a comment"
                           : rest.starts_with("<?xml") ? "an XML declaration past the start"
                           : rest.starts_with("<?")    ? "a processing instruction"
                           : rest.starts_with("<!")    ? "a document type or other declaration"
                                                       : nullptr;
        if (what) return std::string("the literal holds ") + what + " at byte " + std::to_string(i) + "; a literal holds none";
        ++i;
    }
    return std::nullopt;
}

std::optional<std::string> screenSpanText(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (control || c == 0x2028 || c == 0x2029)
            return "holds " + codePoint(c) + (control ? ", a control character" : ", a line or paragraph separator") +
                   ", at character " + std::to_string(i + 1) + "; a span holds one run of text";
    }
    return std::nullopt;
}

std::string excerpt(std::string_view value, std::size_t limit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.data());
    const auto size = static_cast<std::int32_t>(std::min(value.size(), std::size_t{INT32_MAX}));
    std::string out;
    std::int32_t i = 0;
    while (i < size) {
        const std::int32_t at = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (static_cast<std::size_t>(i) > limit) {
            i = at;
            break;
        }
        // What would move a terminal's cursor, ring its bell or start an escape sequence is written out.
        if (c < 0) {
            for (std::int32_t b = at; b < i; ++b) out += hexEscape(bytes[b]);
        } else if (c < 0x20 || c == 0x7F) {
            out += hexEscape(static_cast<std::uint8_t>(c));
        } else if (c >= 0x80 && c <= 0x9F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        } else {
            out.append(value.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(i - at)));
        }
    }
    if (static_cast<std::size_t>(i) < value.size()) out += "…";
    return out;
}

}  // namespace guide::text
