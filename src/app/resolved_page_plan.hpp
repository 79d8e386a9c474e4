#pragma once
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "content/page_plan.hpp"
#include "engine/display_object.hpp"
#include "engine/geometry.hpp"

namespace guide::app {

// A row of the page plan with what it names found: the maker of its picture, button or clip, and where it
// stands, so that placing it on a page looks nothing up.
struct ResolvedRow {
    const content::PageRow* row = nullptr;
    std::function<engine::DisplayObjectPtr()> make;
    engine::Pose pose;
    std::string_view picture;  // the picture a "picture:" row shows, for the words it keeps plates for; else empty
};

// The page plan as given, for resolving: its rows, its labels, and its redirects.
struct PagePlanParts {
    std::span<const content::PageRow> rows;
    std::span<const content::PageLabel> labels;
    std::span<const content::Redirect> redirects;
};

// Resolves every row (its picture, its button's face, its clip's class, the caption or biography its page layout
// places), every redirect's label and every label the guide's code goes to. A name that names nothing is a
// content fault; all of them are found first and given in one ContentError, one line each.
std::vector<ResolvedRow> resolvePagePlan(const PagePlanParts& plan);

// The guide's own page plan, resolved once, the first time it is asked for: before the root's first frame.
const std::vector<ResolvedRow>& guidePagePlan();

}  // namespace guide::app
