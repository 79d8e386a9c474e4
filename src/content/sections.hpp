#pragma once
#include <span>
#include <string_view>

namespace guide::content {

// A run of the root's pages, 1-based, both included.
struct PageSpan {
    int first;
    int last;
};

// One section of the guide as a reader meets it: the label that opens it, its name among the control words,
// the face of its emblem, and its pages in reading order (the scholars' section goes on from the plan of
// the shrine to the run of biographies). The help page and the road map are sections of one page, whose
// pictures carry their names as their titles.
struct Section {
    std::string_view label;
    std::string_view name;
    std::string_view emblem;
    std::span<const PageSpan> pages;
};

std::span<const Section> sections();
// The section a page belongs to, or null for the intro and the main page.
const Section* sectionOf(int page);
// The pages a reader walks by swiping: those of the section's runs of more than one page, in order. A page
// that stands alone (the plan of the shrine, reached and left by its candles and the menu) is not on it.
int walkLength(const Section& section);
// The 0-based place of a page on its section's walk, or -1 for a page that stands alone.
int placeOnWalk(const Section& section, int page);

// Whether a page carries its own title (the about section's title, the cartouche of the help page or the
// road map), so that it needs no plate with its section's name.
bool pageTitlesItself(int page);

// The scholar whose biography stands on a page, as a control word's key, or empty.
std::string_view scholarOn(int page);
// What the picture that fills a page alone shows, as a control word's key, or empty.
std::string_view pictureNameOn(int page);

}  // namespace guide::content
