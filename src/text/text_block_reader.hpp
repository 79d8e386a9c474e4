#pragma once
// Reads a block literal into its typed description, under the process-wide markup options.
//   auto spec = readTextBlock("__id12_", literal);
// A literal that is not well-formed, names an unknown attribute, lacks a required one or holds a malformed
// value throws TextBlockError naming the block, the attribute and the value; nothing is returned half-read.
#include <string_view>

#include "text/text_block_error.hpp"
#include "text/text_block_spec.hpp"

namespace guide::text {

TextBlockSpec readTextBlock(std::string_view blockName, std::string_view literal);

}  // namespace guide::text
