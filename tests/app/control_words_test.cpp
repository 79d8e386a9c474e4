#include <gtest/gtest.h>

#include "app/link_notice.hpp"

#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "app/guide_session.hpp"
#include "content/lettering.hpp"
#include "content/page_plan.hpp"
#include "content/texts/control_words.hpp"
#include "content/worded_faces.hpp"
#include "engine/picture.hpp"
#include "text/setup/text_block.hpp"

using guide::content::Lettering;
using guide::testing::GuideSession;

namespace {


// Every word that stands on the object or inside it, with the bounds of what it stands on (its owner's face).
void collect(guide::engine::DisplayObject& object, std::vector<std::pair<const Lettering*, guide::engine::Rect>>& out) {
    auto ownBounds = object.localBounds().value_or(guide::engine::Rect{});
    if (auto* button = dynamic_cast<guide::engine::Button*>(&object))
        for (auto state : {guide::engine::ButtonState::up, guide::engine::ButtonState::over, guide::engine::ButtonState::down})
            for (const auto* layer : button->layersOf(state))
                if (auto* word = dynamic_cast<const Lettering*>(layer)) out.emplace_back(word, ownBounds);
    if (auto* clip = dynamic_cast<guide::engine::Clip*>(&object))
        for (auto* child : clip->children()) {
            if (auto* word = dynamic_cast<const Lettering*>(child))
                out.emplace_back(word, ownBounds);
            else
                collect(*child, out);
        }
}

// On every resting page, once it has played in, each word of a control or picture stands in one line inside
// its frame with room to breathe, and its frame lies on what carries it. Every word of the table is shown somewhere.
TEST(ControlWords, EveryWordStandsInsideItsFrameOnEveryPage) {
    constexpr double breathing = 2;
    std::ostringstream faults;
    std::set<std::string> shown;
    for (int page = 1; page <= guide::content::rootFrameCount; ++page) {
        if (guide::content::isRedirectFrame(page)) continue;
        GuideSession g;
        g.restOn(std::to_string(page));
        // Taps that bring up what a page hides at first: the exit prompt, a go-button of the plan, the company name.
        for (const char* tap : {"tap btnexit", "tap mvimoghadasscopy7_287.button_3", "tap tuvfgh_347.button_5"})
            if (g.find(std::string(tap).substr(4))) g.run(tap);
        std::vector<std::pair<const Lettering*, guide::engine::Rect>> words;
        collect(g.session.stage().root(), words);
        // The word the page says for a moment when a link cannot be opened, over the contents menu.
        if (page == guide::testing::frameOf("main")) {
            guide::app::sayLinkDidNotOpen(g.session.stage());
            const auto& notice = dynamic_cast<const guide::app::LinkNotice&>(*g.session.stage().notice());
            words.emplace_back(&notice.words(), guide::engine::Rect{});
        }
        for (const auto& [word, owner] : words) {
            shown.insert(word->key());
            const auto frame = word->frame();
            const auto ink = word->inkBox();
            auto where = [&] { return "page " + std::to_string(page) + " " + word->key() + ": "; };
            if (word->laidOut().lines.size() != 1 || word->laidOut().overflowsWidth)
                faults << where() << "does not stand in one line\n";
            if (ink.x < frame.x + breathing || ink.x + ink.width > frame.x + frame.width - breathing || ink.y < frame.y ||
                ink.y + ink.height > frame.y + frame.height)
                faults << where() << "runs out of its frame (ink " << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height
                       << " in " << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height << ")\n";
            bool rootPage = dynamic_cast<const guide::engine::Clip*>(word->parent()) == &g.session.stage().root();
            if (!rootPage && !owner.empty() &&
                (frame.x < owner.x || frame.y < owner.y || frame.x + frame.width > owner.x + owner.width ||
                 frame.y + frame.height > owner.y + owner.height))
                faults << where() << "its frame stands off what carries it\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
    for (const auto& w : guide::content::controlWords()) EXPECT_TRUE(shown.count(std::string(w.key))) << w.key << " is shown nowhere";
}

// A rectangle of an object's own units in the page's.
guide::engine::Rect onPage(const guide::engine::DisplayObject& object, guide::engine::Rect r) {
    for (const guide::engine::DisplayObject* o = &object; o && o->parent(); o = o->parent()) r = o->pose().toParent(r);
    return r;
}
bool inside(const guide::engine::Rect& ink, const guide::engine::Rect& area, double margin) {
    return ink.x >= area.x + margin && ink.y >= area.y && ink.x + ink.width <= area.x + area.width - margin &&
           ink.y + ink.height <= area.y + area.height;
}

// The words of the description that stand on a plate (a labelled button's face, the about page's plates,
// the feedback panel, the gate plates of the plan) stand inside the plate's place for words, clear of its rim
// and ornaments; the others stand inside the page's frame.
TEST(ControlWords, DescribedWordsStandOnTheirPlates) {
    const guide::engine::Rect pageFrame{30, 30, 964, 580};
    std::ostringstream faults;
    for (const char* page : {"seta", "157", "dar"}) {
        GuideSession g;
        g.restOn(page);
        // Bring up every go-button in turn, and the company's name.
        for (int n = 1; n <= 8; ++n) {
            std::string hotspot = "mvimoghadasscopy7_287.button_" + std::to_string(n);
            if (g.find(hotspot)) g.run("tap " + hotspot);
        }
        if (g.find("mvimoghadasscopy8_302.button_8")) g.run("tap mvimoghadasscopy8_302.button_8");
        if (g.find("tuvfgh_347.button_5")) g.run("tap tuvfgh_347.button_5");
        std::vector<const guide::text::setup::TextBlock*> blocks;
        std::function<void(guide::engine::DisplayObject&)> walk = [&](guide::engine::DisplayObject& o) {
            if (auto* b = dynamic_cast<guide::engine::Button*>(&o))
                for (const auto* layer : b->layersOf(guide::engine::ButtonState::up))
                    if (auto* t = dynamic_cast<const guide::text::setup::TextBlock*>(layer)) blocks.push_back(t);
            if (auto* c = dynamic_cast<guide::engine::Clip*>(&o))
                for (auto* child : c->children()) {
                    if (auto* t = dynamic_cast<const guide::text::setup::TextBlock*>(child))
                        blocks.push_back(t);
                    else
                        walk(*child);
                }
        };
        walk(g.session.stage().root());
        for (const auto* block : blocks) {
            auto* laid = block->block().laidOut();
            ASSERT_NE(laid, nullptr);
            guide::engine::Rect ink = block->pose().toParent(guide::content::glyphInk(*laid));
            const std::string where = std::string(page) + " " + block->name() + ": ";
            // A button's label has no parent; its button is found among the go-buttons and the credit.
            std::optional<guide::engine::Rect> plate;
            const guide::engine::DisplayObject* owner = block->parent();
            if (!owner) {
                for (const char* path : {"mvimoghadasscopy7_287.b1", "mvimoghadasscopy7_287.b2", "mvimoghadasscopy7_287.b3",
                                         "mvimoghadasscopy7_287.b4", "mvimoghadasscopy7_287.b5", "mvimoghadasscopy7_287.b6",
                                         "mvimoghadasscopy7_287.b7", "mvimoghadasscopy7_287.b8", "mvimoghadasscopy8_302.b8",
                                         "tuvfgh_347.button_5"})
                    if (auto* b = dynamic_cast<guide::engine::Button*>(g.find(path)))
                        for (const auto& layer : b->layersOf(guide::engine::ButtonState::up))
                            if (layer == block) owner = b, plate = guide::content::findTextArea(b->faceName());
                if (!plate) {
                    faults << where << "stands on no plate\n";
                    continue;
                }
                if (!inside(ink, *plate, 2)) faults << where << "runs out of its plate\n";
                continue;
            }
            // On a clip, the plate under the words is the clip's picture that has a place for words there.
            const auto* clip = dynamic_cast<const guide::engine::Clip*>(owner);
            for (auto* child : clip->children())
                if (auto* picture = dynamic_cast<const guide::engine::Picture*>(child))
                    if (auto area = guide::content::findTextArea(picture->pictureName())) {
                        guide::engine::Rect a = picture->pose().toParent(*area);
                        if (a.contains(ink.centre())) plate = a;
                    }
            if (plate ? !inside(ink, *plate, 2) : !inside(onPage(*owner, ink), pageFrame, 0))
                faults << where << "runs out of " << (plate ? "its plate" : "the page's frame") << "\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

}  // namespace
