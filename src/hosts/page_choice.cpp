#include "hosts/page_choice.hpp"

#include <charconv>

#include "app/root_timeline.hpp"
#include "text/literal_screening.hpp"

namespace guide::hosts {

std::optional<std::string> pageProblem(std::string_view page, const engine::ClipDefinition& root) {
    const std::string quoted = "\"" + text::excerpt(page, 60) + "\"";
    const std::string pages = "pages are 1 to " + std::to_string(root.frameCount());
    const bool digits = !page.empty() && page.find_first_not_of("0123456789") == std::string_view::npos;
    const bool number = !page.empty() && page.find_first_not_of("+-0123456789") == std::string_view::npos;
    if (digits) {
        int frame = 0;
        auto [end, error] = std::from_chars(page.data(), page.data() + page.size(), frame);
        if (error != std::errc{} || frame < 1 || frame > root.frameCount()) return "there is no page " + quoted + "; " + pages;
        return std::nullopt;
    }
    if (number) return "there is no page " + quoted + "; " + pages;
    if (!root.frameOf(std::string(page))) return "there is no label " + quoted;
    return std::nullopt;
}

std::optional<std::string> guidePageProblem(std::string_view page) {
    return pageProblem(page, app::RootTimeline::definition());
}

}  // namespace guide::hosts
