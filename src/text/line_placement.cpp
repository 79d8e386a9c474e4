#include "text/line_placement.hpp"

#include <algorithm>

#include "text/paragraph_breaking.hpp"

namespace guide::text {
namespace {

enum class Side { left, right, middle, stretch };

Side sideOf(TextAlign align, Direction direction) {
    const bool rtl = direction == Direction::rightToLeft;
    switch (align) {
        case TextAlign::start: return rtl ? Side::right : Side::left;
        case TextAlign::end: return rtl ? Side::left : Side::right;
        case TextAlign::left: return Side::left;
        case TextAlign::right: return Side::right;
        case TextAlign::center: return Side::middle;
        case TextAlign::justify: return Side::stretch;
    }
    return Side::left;
}

}  // namespace

LineMetrics measureLine(const StyledParagraph& paragraph, const MeasuredParagraph& measured, const LineRange& line) {
    LineMetrics metrics;
    auto take = [&](const SpanStyle& style) {
        const double scale = style.fontSize / style.face->unitsPerEm();
        metrics.ascent = std::max(metrics.ascent, style.face->ascent() * scale);
        metrics.descent = std::max(metrics.descent, style.face->descent() * scale);
        metrics.distance = std::max(metrics.distance, style.lineDistance);
        metrics.fontSize = std::max(metrics.fontSize, style.fontSize);
    };
    if (line.firstCluster == line.endCluster) {
        take(paragraph.ranges.front().style);
        return metrics;
    }
    std::size_t lastRange = measured.clusters.size();  // styles repeat along a line; look each up once
    for (std::size_t c = line.firstCluster; c < line.endCluster; ++c) {
        const std::size_t range = measured.clusters[c].range;
        if (range != lastRange) take(paragraph.ranges[range].style);
        lastRange = range;
    }
    return metrics;
}

HorizontalPlacement placeHorizontally(const StyledParagraph& paragraph, const MeasuredParagraph& measured,
                                      const LineRange& line, double areaLeft, double areaWidth,
                                      const std::vector<KashidaPoint>* kashida) {
    TextAlign align = paragraph.textAlign;
    if (align == TextAlign::justify && line.lastInParagraph) align = paragraph.textAlignLast;
    Side side = sideOf(align, paragraph.direction);

    HorizontalPlacement placement;
    const double slack = areaWidth - line.contentWidth;
    if (side == Side::stretch) {
        side = sideOf(TextAlign::start, paragraph.direction);  // a line that cannot stretch stays at the start
        if (slack > 0) {
            const std::size_t clusters = line.contentEnd - line.firstCluster;
            if (paragraph.textJustify == TextJustify::distribute) {
                if (clusters > 1) {
                    placement.extraPerCluster = slack / static_cast<double>(clusters - 1);
                    side = Side::left;
                }
            } else {
                const auto spaces = std::count_if(
                    measured.clusters.begin() + static_cast<std::ptrdiff_t>(line.firstCluster),
                    measured.clusters.begin() + static_cast<std::ptrdiff_t>(line.contentEnd),
                    [](const Cluster& c) { return c.isSpace; });
                double forGaps = slack;
                const double room = gapCapRoom(measured, line.firstCluster, line.contentEnd);
                if (kashida != nullptr && slack > room) {
                    placement.kashida = distributeKashida(*kashida, line.firstCluster, line.contentEnd, slack - room);
                    for (const Kashida& k : placement.kashida) forGaps -= k.width;
                }
                if (spaces > 0) placement.extraPerSpace = forGaps / static_cast<double>(spaces);
                if (spaces > 0 || !placement.kashida.empty()) side = Side::left;
            }
        }
    }
    switch (side) {
        case Side::right: placement.left = areaLeft + slack; break;
        case Side::middle: placement.left = areaLeft + slack / 2; break;
        default: placement.left = areaLeft; break;
    }
    return placement;
}

}  // namespace guide::text
