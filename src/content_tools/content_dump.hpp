#pragma once
#include <ostream>

#include "text/setup/text_block_service.hpp"

namespace guide::content_tools {

// Constructs every text-bearing class once, headless, telling the observer of each registration as it is made.
void constructEveryTextClass(text::setup::RegistrationObserver& observer);

// Constructs every text-bearing class once, headless, and prints one JSON object per block registration,
// in construction order: what was registered, where, and its description as written and as resolved.
void dumpContent(std::ostream& out);

}  // namespace guide::content_tools
