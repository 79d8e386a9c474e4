#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "content/content_clips.hpp"
#include "content/lettering.hpp"
#include "content/page_layout.hpp"
#include "content/sections.hpp"

using namespace guide::content;

namespace {

// Every caption of a section ends at one right edge, where its lines begin, and its words stand in the middle
// of the caption area; a short caption stands composed in the middle both ways; a biography stands in the
// middle of its own area. Nothing runs out of its area.
TEST(PageLayout, CaptionsShareTheirSectionsRightEdgeAndStandInTheMiddle) {
    std::map<const Section*, double> rightEdge;
    std::ostringstream faults;
    int placed = 0, composed = 0;
    for (const PageRow& row : pagePlan()) {
        if (row.placing == Placing::at) continue;
        ++placed;
        const auto& block = findContentClass(row.what)->setup->registrations.front();
        const auto at = placementOf(row).at;
        const guide::engine::Rect& area = row.placing == Placing::caption ? captionArea : biographyArea;
        guide::engine::Rect ink = inkOfLiteral(block.literal, block.width, block.height);
        ink.x += at.x;
        ink.y += at.y;
        const std::string where = std::string(row.what) + " on page " + std::to_string(row.firstFrame) + ": ";
        if (ink.x < area.x || ink.x + ink.width > area.x + area.width || ink.y < area.y || ink.y + ink.height > area.y + area.height)
            faults << where << "runs out of its area\n";
        if (std::abs((ink.y - area.y) - (area.y + area.height - ink.y - ink.height)) > 1) faults << where << "is not in the middle\n";
        if (row.placing == Placing::caption && standsComposed(block.literal, block.width, block.height)) {
            ++composed;
            if (std::abs((ink.x - area.x) - (area.x + area.width - ink.x - ink.width)) > 1) faults << where << "is not composed in the middle\n";
        } else if (row.placing == Placing::caption) {
            const Section* section = sectionOf(row.firstFrame);
            auto [known, first] = rightEdge.emplace(section, at.x + block.width);
            if (!first && std::abs(known->second - (at.x + block.width)) > 0.01) faults << where << "ends at another right edge\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
    EXPECT_EQ(placed, 108 + 1 + 10) << "every caption, the caption panel among them, and every biography";
    EXPECT_GT(composed, 0);
}

// A panel that stands on a biography's page begins its lines where the biography's lines begin.
TEST(PageLayout, APanelUnderABiographyKeepsItsRightEdge) {
    int panels = 0;
    for (const PageRow& row : pagePlan()) {
        if (row.placing != Placing::biography) continue;
        const double biographyRight = placementOf(row).at.x + findContentClass(row.what)->setup->registrations.front().width;
        for (const PageRow& other : pagePlan()) {
            const ContentClassData* data = findContentClass(other.what);
            if (other.firstFrame != row.firstFrame || other.placing != Placing::at || !data || data->setup->registrations.size() != 1)
                continue;
            ++panels;
            EXPECT_NEAR(placementOf(other).at.x + data->setup->registrations.front().width, biographyRight, 0.01) << other.what;
        }
    }
    EXPECT_EQ(panels, 1);
}

}  // namespace
namespace {

// A caption of one line, or of two short ones, stands composed; a longer one keeps to its section's edge.
TEST(PageLayout, OnlyShortCaptionsStandComposed) {
    auto composedOf = [](std::string_view className) {
        const auto& block = findContentClass(className)->setup->registrations.front();
        return standsComposed(block.literal, block.width, block.height);
    };
    EXPECT_TRUE(composedOf("mviKW5_76")) << "one line: the heading of the shrine's gates";
    EXPECT_TRUE(composedOf("mvic88_79")) << "two short lines";
    EXPECT_FALSE(composedOf("mvic70_81")) << "two long lines";
    EXPECT_FALSE(composedOf("mviKW4_59")) << "six lines";
}

}  // namespace
