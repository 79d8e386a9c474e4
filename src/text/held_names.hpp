#pragma once
// Names a line never ends inside: a multi-word name of a person, place, book or building reads as one unit,
// and a Persian typesetter keeps it on one line («نجف اشرف», «مسجد هندی»). Three kinds are held whole:
// - the names the program lists (useHeldNames), wherever they stand as whole words;
// - whatever stands in guillemets and is three words at most: a book's title or a named place
//   («زبدة البیان», «باب الفیل»); a longer quotation still breaks;
// - a word and the Arabic word with its article after it, a construct that names one thing («شیخ الطائفه»,
//   «هارون الرشید»), outside vowelled quotations.
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace guide::text {

// The program gives its list once, before any text is laid out; the list must outlive every use. Answers
// the list it replaces.
std::span<const std::u16string_view> useHeldNames(std::span<const std::u16string_view> names);

// Each held unit of `text` as [start, end) in UTF-16 units, in order; none lies inside another.
std::vector<std::pair<std::size_t, std::size_t>> heldNames(std::u16string_view text);

// Clears the break opportunities (one per unit, as breakOpportunities gives them) inside every held unit.
void holdNamesWhole(std::u16string_view text, std::vector<bool>& breaks);

}  // namespace guide::text
