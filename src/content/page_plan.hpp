#pragma once
#include <span>
#include <string_view>

#include "content/page_names.hpp"

namespace guide::content {

// How a placement finds its place: where its row says, or by the page layout's rule for a caption (centred
// on the page, every caption of a section with one right edge) or for a biography (centred below its
// scholar's name).
enum class Placing { at, caption, biography };

// One thing placed on a span of the root's pages (frames 1-based, both included).
// `what` is "picture:NAME", "button:FACE" (a plain button with that face) or the class name of a clip
// (`clip_class` names the guide's own).
struct PageRow {
    int firstFrame;
    int lastFrame;
    std::string_view instance;  // empty for an unnamed placement
    std::string_view what;
    double x;
    double y;
    double scale = 1;
    Placing placing = Placing::at;
};

struct PageLabel {
    std::string_view name;
    int frame;
};

inline constexpr int rootFrameCount = 162;

// A root's frame that sends it on at once, to the page a label marks: arriving there, it never rests on it.
struct Redirect {
    int frame;
    std::string_view label;
};
inline constexpr Redirect redirects[] = {{144, label::tusi}, {158, label::main}, {160, label::main}, {162, label::main}};

constexpr bool isRedirectFrame(int frame) {
    for (const Redirect& r : redirects)
        if (r.frame == frame) return true;
    return false;
}

std::span<const PageRow> pagePlan();
std::span<const PageLabel> pageLabels();

}  // namespace guide::content
