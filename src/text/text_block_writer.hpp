#pragma once
// Turns a description back into its literal, from the attributes as written, under the process-wide
// markup options: with pretty printing on, line breaks and indentation go between the elements.
#include <string>

#include "text/text_block_spec.hpp"

namespace guide::text {

std::string writeTextBlock(const TextBlockSpec& spec);

}  // namespace guide::text
