#pragma once
#include <string>
#include <utility>

#include "engine/button.hpp"
#include "engine/clip_definition.hpp"

namespace guide::app {

// The emblem at the top right of a section's pages, made a control: a tap takes the reader to the main
// page (go and stop), whatever page of the section they are on.
class HomeEmblem final : public engine::Button {
public:
    explicit HomeEmblem(const std::string& face);
    // Wired for the root as soon as it stands on the page, so that its tap acts like the root's own buttons.
    void construct() override;
};

// One mark for every page of a section, the first at the right as a Persian reader begins; the page's own
// mark is a gold star.
class PlaceMarks final : public engine::DisplayObject {
public:
    // A backed row stands on a quiet dark band (a picture drawn for its length), for a page whose picture
    // runs down to its foot.
    PlaceMarks(int count, int here, std::string band = {})
        : DisplayObject("PlaceMarks"), count_(count), here_(here), band_(std::move(band)) {}
    bool isInstance() const override { return false; }
    void draw(engine::Canvas& canvas) const override;
    int count() const { return count_; }
    int here() const { return here_; }
    bool backed() const { return !band_.empty(); }
    // Where the centre of a page's mark stands on the page.
    engine::Point markCentre(int index) const;

private:
    int count_;
    int here_;
    std::string band_;  // the band's picture, or empty
};

// Places on the root's definition, over the pages of every section, what tells the reader where they are:
// the section's name on a plate at the top, under it the name of a picture that fills the page alone, the
// scholar's name over a biography, a row of marks at the foot of the page (read right to left, the page's
// own mark lit), and the home emblem.
void placeSectionChrome(engine::ClipDefinition& root);

}  // namespace guide::app
