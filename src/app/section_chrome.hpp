#pragma once
#include <memory>
#include <string>

#include "engine/button.hpp"
#include "content/lettering.hpp"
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

// Where the page stands in its section, at the foot of the page on a plate of its own: its number and the
// section's count in words («۱۲ از ۵۰»), and beside them a thin rule that fills from the right, where a
// Persian reader begins, as far as the page's share of the section.
class PlaceMark final : public engine::DisplayObject {
public:
    PlaceMark(int count, int here);
    bool isInstance() const override { return false; }
    void draw(engine::Canvas& canvas) const override;
    int count() const { return count_; }
    int here() const { return here_; }
    const content::Lettering& words() const { return *words_; }
    // The whole rule, and the part of it that is filled, on the page.
    static engine::Rect ruleArea();
    engine::Rect filledArea() const;
    // The plate that the words and the rule stand on, the same on every page.
    static engine::Rect plateArea();

private:
    int count_;
    int here_;
    std::unique_ptr<content::Lettering> words_;
};

// A count in the digits a Persian reader reads.
std::string persianNumber(int n);

// Places on the root's definition, over the pages of every section, what tells the reader where they are:
// the section's name on a plate at the top, under it the name of a picture that fills the page alone, the
// scholar's name over a biography, the page's place in its section at the foot of the page, and the home
// emblem.
void placeSectionChrome(engine::ClipDefinition& root);

}  // namespace guide::app
