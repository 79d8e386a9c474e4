#include "content/sections.hpp"

#include "content/page_plan.hpp"
#include "content/texts/control_words.hpp"

namespace guide::content {

namespace {
constexpr PageSpan shrine[] = {{3, 52}};
constexpr PageSpan scholars[] = {{53, 53}, {145, 157}};
constexpr PageSpan cemetery[] = {{54, 63}};
constexpr PageSpan sahla[] = {{64, 69}};
constexpr PageSpan kufa[] = {{70, 124}};
constexpr PageSpan road[] = {{125, 141}};
constexpr PageSpan about[] = {{142, 143}};
constexpr PageSpan help[] = {{159, 159}};
constexpr PageSpan roadMap[] = {{161, 161}};

constexpr Section table[] = {
    {label::shrine, "section.deru", "home_shrine", shrine},
    {label::tombs, "section.seta", "home_tombs", scholars},
    {label::cemetery, "section.ama", "home_cemetery", cemetery},
    {label::sahla, "section.sahleh", "home_sahla", sahla},
    {label::kufa, "section.kofee", "home_kufa", kufa},
    {label::road, "section.rah", "home_route", road},
    {label::about, "section.dar", "home_shrine", about},
    {label::help, "help.title", "home_shrine", help},
    {label::roadMap, "road.title", "home_route", roadMap},
};
}  // namespace

std::span<const Section> sections() { return table; }

const Section* sectionOf(int page) {
    for (const Section& s : table)
        for (const PageSpan& span : s.pages)
            if (page >= span.first && page <= span.last) return &s;
    return nullptr;
}

int walkLength(const Section& section) {
    int n = 0;
    for (const PageSpan& span : section.pages)
        if (span.last > span.first) n += span.last - span.first + 1;
    return n;
}

int placeOnWalk(const Section& section, int page) {
    int before = 0;
    for (const PageSpan& span : section.pages) {
        if (span.last == span.first) continue;
        if (page >= span.first && page <= span.last) return before + page - span.first;
        before += span.last - span.first + 1;
    }
    return -1;
}

bool pageTitlesItself(int page) {
    for (const PageRow& row : pagePlan())
        if (page >= row.firstFrame && page <= row.lastFrame &&
            (row.what == clip_class::aboutTitle || row.what == "picture:help_gestures" || row.what == "picture:route_map"))
            return true;
    return false;
}

namespace {
// The key of the control word in `group` that is named after something standing on the page (a clip, or a
// picture by its own name), or empty.
std::string_view wordNamedAfter(int page, std::string_view group) {
    for (const PageRow& row : pagePlan()) {
        if (page < row.firstFrame || page > row.lastFrame) continue;
        std::string_view what = row.what;
        if (what.starts_with("picture:")) what.remove_prefix(8);
        for (const ControlWord& w : controlWords())
            if (w.key.starts_with(group) && w.key.substr(group.size()) == what) return w.key;
    }
    return {};
}
}  // namespace

std::string_view scholarOn(int page) { return wordNamedAfter(page, "scholar."); }

std::string_view pictureNameOn(int page) { return wordNamedAfter(page, "picture."); }

}  // namespace guide::content
