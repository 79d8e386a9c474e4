#pragma once
// A number a line never tears from its words: the word before it that counts it («سال ۴۰», «قرن ۱۲»,
// «ستون ۵») and the unit after it («۴۰ ق», «۱۳۸۵ هجری») stand on one line with it, as a Persian typesetter
// keeps «سال ۴۰ ق» whole. A number with other words beside it is only weighed by the paragraph builder.
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace guide::text {

// Each held number with its words as [start, end) in UTF-16 units, in order.
std::vector<std::pair<std::size_t, std::size_t>> heldNumbers(std::u16string_view text);

// Clears the break opportunities (one per unit, as breakOpportunities gives them) inside every held number.
void holdNumbersWithTheirWords(std::u16string_view text, std::vector<bool>& breaks);

}  // namespace guide::text
