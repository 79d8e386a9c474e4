#include "text/line_filling.hpp"

namespace guide::text {
namespace {

// Widths are sums of fractional advances; a line that fits by a rounding error still fits.
constexpr double fitTolerance = 1e-6;

double widthOf(const MeasuredParagraph& paragraph, std::size_t first, std::size_t end) {
    double total = 0;
    for (std::size_t c = first; c < end; ++c) total += paragraph.clusters[c].width();
    return total;
}

// One past the last cluster of [first, end) that is not a space; `first` when all are spaces.
std::size_t withoutTrailingSpaces(const MeasuredParagraph& paragraph, std::size_t first, std::size_t end) {
    while (end > first && paragraph.clusters[end - 1].isSpace) --end;
    return end;
}

}  // namespace

std::vector<LineRange> fillLines(const MeasuredParagraph& paragraph, const std::vector<bool>& breaks, double width) {
    const auto& clusters = paragraph.clusters;
    std::vector<LineRange> lines;
    std::size_t lineStart = 0;
    double lineWidth = 0;  // every cluster of the line so far, trailing spaces included
    std::size_t segmentStart = 0;
    auto closeLine = [&](std::size_t end) {
        LineRange line{lineStart, end, withoutTrailingSpaces(paragraph, lineStart, end), 0, false};
        line.contentWidth = widthOf(paragraph, lineStart, line.contentEnd);
        lines.push_back(line);
        lineStart = end;
        lineWidth = 0;
    };
    // A segment runs from one break opportunity to the next: a word with the spaces after it.
    for (std::size_t c = 0; c <= clusters.size(); ++c) {
        const bool segmentEnds = c == clusters.size() || (c > segmentStart && breaks[clusters[c].start]);
        if (!segmentEnds) continue;
        const std::size_t contentEnd = withoutTrailingSpaces(paragraph, segmentStart, c);
        const double contentWidth = widthOf(paragraph, segmentStart, contentEnd);
        if (lineStart < segmentStart && lineWidth + contentWidth > width + fitTolerance) closeLine(segmentStart);
        lineWidth += widthOf(paragraph, segmentStart, c);
        segmentStart = c;
    }
    // The last line's trailing spaces hang outside the measure as every line's do.
    closeLine(clusters.size());
    lines.back().lastInParagraph = true;
    return lines;
}

}  // namespace guide::text
