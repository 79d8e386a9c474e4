#include "text/line_order.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/system_fault.hpp"

namespace guide::text {
namespace {

struct CloseBidi {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// Calls `visit` with the units of [start, end) from left to right, as the line's own bidi resolution
// (trailing whitespace back to the paragraph level included) orders them.
template <class Visit>
void forEachVisualUnit(const BidiParagraph& bidi, std::size_t start, std::size_t end, Visit&& visit) {
    if (start >= end) return;
    if (bidi.simple()) {
        // Spaces that end the line go back to the base level; runs one level above it read against it.
        const std::vector<UBiDiLevel>& levels = bidi.levels();
        const UBiDiLevel base = bidi.baseLevel();
        std::size_t trailing = end;
        while (trailing > start && bidi.trailingWhitespace(trailing - 1)) --trailing;
        auto raised = [&](std::size_t unit) { return unit < trailing && levels[unit] != base; };
        if (base & 1) {
            for (std::size_t unit = end; unit > start;) {
                std::size_t runStart = unit - 1;
                while (raised(runStart) && runStart > start && raised(runStart - 1)) --runStart;
                for (std::size_t u = runStart; u < unit; ++u) visit(u);
                unit = runStart;
            }
        } else {
            for (std::size_t unit = start; unit < end;) {
                std::size_t runEnd = unit + 1;
                while (raised(unit) && runEnd < end && raised(runEnd)) ++runEnd;
                for (std::size_t u = runEnd; u-- > unit;) visit(u);
                unit = runEnd;
            }
        }
        return;
    }
    static const std::unique_ptr<UBiDi, CloseBidi> line(ubidi_open());
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setLine(bidi.get(), static_cast<int32_t>(start), static_cast<int32_t>(end), line.get(), &status);
    const int32_t runs = ubidi_countRuns(line.get(), &status);
    if (U_FAILURE(status)) throw engine::SystemFault(std::string("bidi line: ") + u_errorName(status));
    for (int32_t r = 0; r < runs; ++r) {
        int32_t logicalStart = 0, length = 0;
        const UBiDiDirection direction = ubidi_getVisualRun(line.get(), r, &logicalStart, &length);
        for (int32_t k = 0; k < length; ++k) {
            const int32_t offset = direction == UBIDI_RTL ? logicalStart + length - 1 - k : logicalStart + k;
            visit(start + static_cast<std::size_t>(offset));
        }
    }
}

}  // namespace

std::vector<std::size_t> visualClusterOrder(const BidiParagraph& bidi, const MeasuredParagraph& paragraph,
                                            const LineRange& line) {
    std::vector<std::size_t> order;
    if (line.firstCluster == line.endCluster) return order;
    order.reserve(line.endCluster - line.firstCluster);
    const std::size_t start = paragraph.clusters[line.firstCluster].start;
    const std::size_t end = paragraph.clusters[line.endCluster - 1].end;
    forEachVisualUnit(bidi, start, end, [&](std::size_t unit) {
        const std::size_t cluster = paragraph.clusterOfUnit[unit];
        // A cluster of several units is met once per unit, one after another; it is placed once.
        if (cluster < line.contentEnd && (order.empty() || order.back() != cluster)) order.push_back(cluster);
    });
    return order;
}

std::vector<std::size_t> visualUnitOrder(const BidiParagraph& bidi, std::size_t start, std::size_t end) {
    std::vector<std::size_t> order;
    forEachVisualUnit(bidi, start, end, [&](std::size_t unit) { order.push_back(unit); });
    return order;
}

}  // namespace guide::text
