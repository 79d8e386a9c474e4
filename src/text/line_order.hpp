#pragma once
// Line order stage: each line, broken in logical order, is reordered for display by itself.
#include <cstddef>
#include <vector>

#include "text/bidi_runs.hpp"
#include "text/line_filling.hpp"
#include "text/measured_paragraph.hpp"

namespace guide::text {

// The line's counting clusters (hanging spaces left out) from left to right.
std::vector<std::size_t> visualClusterOrder(const BidiParagraph& bidi, const MeasuredParagraph& paragraph,
                                            const LineRange& line);

// The same for a range of UTF-16 units, unit by unit: what the bidi conformance data describes.
std::vector<std::size_t> visualUnitOrder(const BidiParagraph& bidi, std::size_t start, std::size_t end);

}  // namespace guide::text
