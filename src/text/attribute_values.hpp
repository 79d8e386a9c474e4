#pragma once
// The value forms of the block literal: each parser answers the value, or nothing when the text is malformed.
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "text/text_block_spec.hpp"

namespace guide::text {

std::optional<double> parseNumber(std::string_view text);        // "20", "0.7", "-1.5"
std::optional<int> parseInteger(std::string_view text);          // "40"
std::optional<double> parsePercentage(std::string_view text);    // "-3.00%" -> -0.03
std::optional<double> parseUnitInterval(std::string_view text);  // a number from 0 to 1
std::optional<Colour> parseColour(std::string_view text);        // "#ffff33"
std::optional<bool> parseBoolean(std::string_view text);         // "true", "false"
std::optional<Locale> parseLocale(std::string_view text);        // "en_AE"
std::optional<FontStyleWeight> parseFontStyleWeight(std::string_view text);  // "Adobe Arabic|normal|bold"

template <class Enum>
using KeywordTable = std::span<const std::pair<std::string_view, Enum>>;

template <class Enum>
std::optional<Enum> parseKeyword(std::string_view text, KeywordTable<Enum> table) {
    for (const auto& [word, value] : table)
        if (word == text) return value;
    return std::nullopt;
}

}  // namespace guide::text
