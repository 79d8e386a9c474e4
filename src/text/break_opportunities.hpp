#pragma once
// Break stage: where a line may end, by the Unicode line breaking rules under the flow's locale.
// Never at a no-break space or a zero-width non-joiner, on either side of it.
#include <string>
#include <vector>

#include "text/text_block_spec.hpp"

namespace guide::text {

// result[i] is true when a line may break before UTF-16 unit i (0 < i < size); result has size + 1 entries.
std::vector<bool> breakOpportunities(const std::u16string& text, const Locale& locale);

}  // namespace guide::text
