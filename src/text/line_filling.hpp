#pragma once
// Line filling stage: greedy, in logical order, to the width of the text area. Spaces that end a wrapped
// line hang past its edge: they neither make the line overflow nor count when the line is aligned.
#include <cstddef>
#include <vector>

#include "text/measured_paragraph.hpp"

namespace guide::text {

struct LineRange {
    std::size_t firstCluster = 0;
    std::size_t endCluster = 0;    // one past the line's last cluster
    std::size_t contentEnd = 0;    // one past the last cluster that counts: hanging spaces follow it
    double contentWidth = 0;       // px, up to contentEnd
    bool lastInParagraph = false;  // the paragraph's last line, placed by textAlignLast when justified
};

// `breaks` as breakOpportunities gives them. An empty paragraph gets one empty line.
std::vector<LineRange> fillLines(const MeasuredParagraph& paragraph, const std::vector<bool>& breaks, double width);

}  // namespace guide::text
