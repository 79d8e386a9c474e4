#include "content/page_layout.hpp"

#include <algorithm>
#include <map>

#include "content/content_clips.hpp"
#include "content/lettering.hpp"
#include "engine/content_error.hpp"

namespace guide::content {

namespace {
const text::setup::BlockRegistration& blockOf(std::string_view what) {
    const ContentClassData* data = findContentClass(what);
    if (!data || data->setup->registrations.size() != 1)
        throw engine::ContentError("the page layout places " + std::string(what) + " as a caption, which it is not");
    return data->setup->registrations.front();
}

// The right edge of every caption that is not composed as a title, one for the whole guide, so that a
// caption's band and rules end at the same place on every page as the reader swipes from one section into
// the next: the edge at which the guide's widest caption is centred in the caption area.
double captionRightEdge() {
    static const double edge = [] {
        double widest = 0;
        for (const PageRow& row : pagePlan())
            if (row.placing == Placing::caption) {
                const auto& block = blockOf(row.what);
                if (!standsComposed(block.literal, block.width, block.height)) widest = std::max(widest, block.width);
            }
        return captionArea.x + (captionArea.width + widest) / 2;
    }();
    return edge;
}

// The top of a box whose ink stands in the middle of the area's height.
double middleTop(const text::setup::BlockRegistration& block, const engine::Rect& area) {
    engine::Rect ink = inkOfLiteral(block.literal, block.width, block.height);
    return area.y + (area.height - ink.height) / 2 - ink.y;
}
}  // namespace

bool standsComposed(std::string_view literal, double width, double height) {
    const std::size_t lines = linesOfLiteral(literal, width, height);
    return lines == 1 || (lines == 2 && inkOfLiteral(literal, width, height).width <= captionArea.width * 0.62);
}

engine::Pose placementOf(const PageRow& row) {
    switch (row.placing) {
        case Placing::caption: {
            const auto& block = blockOf(row.what);
            if (standsComposed(block.literal, block.width, block.height))
                return engine::Pose{centring(inkOfLiteral(block.literal, block.width, block.height), captionArea)};
            return engine::Pose{{captionRightEdge() - block.width, middleTop(block, captionArea)}};
        }
        case Placing::biography: {
            const auto& block = blockOf(row.what);
            return engine::Pose{{biographyArea.x + (biographyArea.width - block.width) / 2, middleTop(block, biographyArea)}};
        }
        case Placing::at:
            break;
    }
    return engine::Pose{{row.x, row.y}, row.scale};
}

}  // namespace guide::content
