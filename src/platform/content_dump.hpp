#pragma once
#include <ostream>

namespace guide::platform {

// Constructs every text-bearing class once, headless, and prints one JSON object per block registration,
// in construction order: what was registered, where, and its description as written and as resolved.
void dumpContent(std::ostream& out);

}  // namespace guide::platform
