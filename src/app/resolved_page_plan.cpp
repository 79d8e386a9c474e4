#include "resolved_page_plan.hpp"

#include <algorithm>
#include <string>

#include "app/catalogue.hpp"
#include "content/content_clips.hpp"
#include "content/page_layout.hpp"
#include "content/pictures.hpp"
#include "engine/content_error.hpp"

namespace guide::app {

namespace {
constexpr std::string_view picturePrefix = "picture:";

bool hasLabel(const PagePlanParts& plan, std::string_view label) {
    return std::any_of(plan.labels.begin(), plan.labels.end(), [&](const content::PageLabel& l) { return l.name == label; });
}

std::string rowName(const content::PageRow& row) {
    return "page " + std::to_string(row.firstFrame) + (row.lastFrame != row.firstFrame ? "-" + std::to_string(row.lastFrame) : "") +
           " places \"" + std::string(row.what) + "\"";
}
}  // namespace

std::vector<ResolvedRow> resolvePagePlan(const PagePlanParts& plan) {
    std::vector<ResolvedRow> resolved;
    std::string problems;
    auto problem = [&](const std::string& line) { problems += "\n  " + line; };
    for (const content::PageRow& row : plan.rows) {
        ResolvedRow r{.row = &row, .make = itemMaker(row.what)};
        if (!r.make) {
            problem(rowName(row) + ", which the guide does not have");
            continue;
        }
        if (row.what.starts_with(picturePrefix)) r.picture = row.what.substr(picturePrefix.size());
        try {
            r.pose = content::placementOf(row);
        } catch (const engine::ContentError& e) {
            problem(rowName(row) + ": " + e.what());
            continue;
        }
        resolved.push_back(std::move(r));
    }
    for (const content::Redirect& r : plan.redirects)
        if (!hasLabel(plan, r.label))
            problem("page " + std::to_string(r.frame) + " redirects to the label \"" + std::string(r.label) + "\", which no page has");
    for (const char* label : content::label::all)
        if (!hasLabel(plan, label)) problem("the guide goes to the label \"" + std::string(label) + "\", which no page has");
    if (!problems.empty()) throw engine::ContentError("the page plan names what the guide does not have:" + problems);
    return resolved;
}

const std::vector<ResolvedRow>& guidePagePlan() {
    static const std::vector<ResolvedRow> plan =
        resolvePagePlan({content::pagePlan(), content::pageLabels(), content::redirects});
    return plan;
}

}  // namespace guide::app
