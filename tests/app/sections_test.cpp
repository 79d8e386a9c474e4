#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "app/guide_session.hpp"
#include "content/page_plan.hpp"
#include "app/section_chrome.hpp"
#include "content/lettering.hpp"
#include "content/pictures.hpp"
#include "content/sections.hpp"
#include "content/texts/control_words.hpp"
#include "engine/picture.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/stage_bounds.hpp"

using guide::testing::frameOf;
using guide::testing::GuideSession;

namespace {

template <class T>
std::vector<const T*> onPage(GuideSession& g) {
    std::vector<const T*> out;
    for (auto* child : g.session.stage().root().children())
        if (auto* t = dynamic_cast<const T*>(child)) out.push_back(t);
    return out;
}

// From every page of every section a tap on the emblem at the top right takes the reader to the main page,
// as a click of the emblem and a go-and-stop made for the root.
TEST(Sections, TheEmblemLeadsHomeFromEveryPageOfEverySection) {
    for (const auto& section : guide::content::sections())
        for (const auto& span : section.pages)
            for (int page = span.first; page <= span.last; ++page) {
                GuideSession g;
                g.restOn(std::to_string(page));
                g.run("tapxy 975 50");
                ASSERT_GE(g.trace.lines.size(), 3u) << "page " << page;
                EXPECT_EQ(std::vector<std::string>(g.trace.lines.begin(), g.trace.lines.begin() + 3),
                          (std::vector<std::string>{"click HomeEmblem", "goto main stop root", "arrive 2 main"}))
                    << "page " << page;
                EXPECT_EQ(g.count("remove HomeEmblem HomeEmblem"), 1u) << "page " << page;
                EXPECT_EQ(g.frame(), frameOf("main")) << "page " << page;
            }
}

// Each page of a section names its section and says its place in it, as words and a rule that fills from
// the right; the intro and the main page carry neither, and a biography names its scholar.
TEST(Sections, EveryPageSaysWhereTheReaderIs) {
    for (int page = 1; page <= guide::content::rootFrameCount; ++page) {
        if (guide::content::isRedirectFrame(page)) continue;
        GuideSession g;
        g.restOn(std::to_string(page));
        const auto* section = guide::content::sectionOf(page);
        std::vector<std::string> words;
        for (const auto* w : onPage<guide::content::Lettering>(g)) words.push_back(w->key());
        auto marks = onPage<guide::app::PlaceMark>(g);
        auto has = [&](std::string_view key) { return std::find(words.begin(), words.end(), key) != words.end(); };
        if (!section) {
            EXPECT_TRUE(words.empty() && marks.empty()) << "page " << page;
            continue;
        }
        // A page names its section on a plate unless it carries its own title: the about page's title, the
        // cartouche of the help page or of the road map, whose words are the section's name.
        const bool onPlate = section->name.starts_with("section.") && has(section->name);
        EXPECT_EQ(onPlate, !guide::content::pageTitlesItself(page)) << "page " << page;
        EXPECT_TRUE(section->name.starts_with("section.") || has(section->name)) << "page " << page;
        std::string_view scholar = guide::content::scholarOn(page);
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const std::string& k) { return k.starts_with("scholar."); }),
                  scholar.empty() ? 0 : 1)
            << "page " << page;
        EXPECT_TRUE(scholar.empty() || has(scholar)) << "page " << page;
        int count = guide::content::walkLength(*section);
        int here = guide::content::placeOnWalk(*section, page);
        if (count <= 1 || here < 0) {
            EXPECT_TRUE(marks.empty()) << "page " << page;
            continue;
        }
        ASSERT_EQ(marks.size(), 1u) << "page " << page;
        EXPECT_EQ(marks[0]->words().text(), "\u200F" + guide::app::persianNumber(here + 1) + "\u00A0 از \u00A0" + guide::app::persianNumber(count))
            << "page " << page;
        const auto rule = guide::app::PlaceMark::ruleArea(), filled = marks[0]->filledArea();
        EXPECT_DOUBLE_EQ(filled.x + filled.width, rule.x + rule.width) << "the rule fills from the right";
        EXPECT_NEAR(filled.width, rule.width * (here + 1) / count, 1e-9) << "page " << page;
    }
    // In the scholars' section the marks follow the biographies, which swipes walk; the plan of the shrine,
    // left and reached by its candles, stands apart and shows none.
    const auto* scholars = guide::content::sectionOf(frameOf("seta"));
    EXPECT_EQ(guide::content::placeOnWalk(*scholars, frameOf("seta")), -1);
    EXPECT_EQ(guide::content::placeOnWalk(*scholars, frameOf("yame")), 0);
    EXPECT_EQ(guide::content::walkLength(*scholars), 13);
    EXPECT_EQ(guide::content::controlWord(guide::content::scholarOn(frameOf("yame"))), "شیخ طوسی");
    EXPECT_EQ(guide::app::persianNumber(1209), "۱۲۰۹");
}

// The marks promise the road the swipes give: from the page at any mark, a swipe toward the left reaches the
// page of the next mark and one toward the right the page of the mark before.
TEST(Sections, TheMarksAreTheRoadTheSwipesWalk) {
    GuideSession g;
    for (const auto& section : guide::content::sections()) {
        const int length = guide::content::walkLength(section);
        std::vector<int> walk(std::size_t(std::max(length, 0)));
        for (const auto& span : section.pages)
            for (int page = span.first; page <= span.last; ++page)
                if (int place = guide::content::placeOnWalk(section, page); place >= 0) walk[std::size_t(place)] = page;
        for (int place = 0; place < length; ++place)
            for (int horizontal : {-1, 1}) {
                int next = place - horizontal;
                if (next < 0 || next >= length) continue;
                g.restOn(std::to_string(walk[std::size_t(place)]));
                g.run("swipe " + std::to_string(horizontal));
                EXPECT_EQ(g.frame(), walk[std::size_t(next)]) << "from page " << walk[std::size_t(place)] << ", swipe " << horizontal;
            }
    }
}

// The place mark at the foot of a page stands clear of every control, plate and word the page shows, so it
// never lands on a button's words or a map's plates.
TEST(Sections, ThePlaceMarkStandsClearOfEveryControl) {
    std::ostringstream faults;
    for (const auto& section : guide::content::sections())
        for (const auto& span : section.pages)
            for (int page = span.first; page <= span.last; ++page) {
                GuideSession g;
                g.restOn(std::to_string(page));
                if (onPage<guide::app::PlaceMark>(g).empty()) continue;
                const guide::engine::Rect row = guide::app::PlaceMark::plateArea();
                auto meets = [&](const guide::engine::Rect& box, const std::string& what) {
                    if (box.x < row.x + row.width && row.x < box.x + box.width && box.y < row.y + row.height && row.y < box.y + box.height)
                        faults << "page " << page << ": the place mark runs over " << what << "\n";
                };
                std::function<void(guide::engine::DisplayObject&, guide::engine::Pose)> visit = [&](guide::engine::DisplayObject& object,
                                                                                               guide::engine::Pose owner) {
                    if (!object.visible()) return;
                    auto box = guide::hosts::stageBounds(object);
                    if (dynamic_cast<guide::engine::Button*>(&object)) {
                        if (box) meets(*box, object.className());
                        return;
                    }
                    if (auto* picture = dynamic_cast<guide::engine::Picture*>(&object)) {
                        // Plates and tags; the pictures that fill the page are what the mark stands on.
                        if (box && picture->pictureName() != "place_plate" && box->width * box->height < 1024 * 640 / 4)
                            meets(*box, picture->pictureName());
                    } else if (auto* word = dynamic_cast<guide::content::Lettering*>(&object)) {
                        meets(owner.toParent(word->inkBox()), word->key());
                    }
                    if (auto* clip = dynamic_cast<guide::engine::Clip*>(&object)) {
                        const auto pose = &object == &g.session.stage().root() ? guide::engine::Pose{} : object.pose();
                        for (auto* child : clip->children()) visit(*child, pose);
                    }
                };
                visit(g.session.stage().root(), {});
            }
    EXPECT_EQ(faults.str(), "");
}

// A page that a picture fills alone names what it shows, on a plate of its own clear of every control; no
// page that carries words of its own does.
TEST(Sections, EveryPictureThatFillsAPageAloneIsNamed) {
    std::ostringstream faults;
    int named = 0;
    for (const auto& section : guide::content::sections())
        for (const auto& span : section.pages)
            for (int page = span.first; page <= span.last; ++page) {
                std::vector<std::string_view> rows;
                for (const auto& row : guide::content::pagePlan())
                    if (page >= row.firstFrame && page <= row.lastFrame) rows.push_back(row.what);
                const bool alone = rows.size() == 1 && rows[0].starts_with("picture:") && !guide::content::pageTitlesItself(page);
                GuideSession g;
                g.restOn(std::to_string(page));
                std::vector<const guide::content::Lettering*> names;
                for (const auto* w : onPage<guide::content::Lettering>(g))
                    if (w->key().starts_with("picture.")) names.push_back(w);
                if (names.size() != (alone ? 1u : 0u)) {
                    faults << "page " << page << ": " << names.size() << " picture names\n";
                    continue;
                }
                if (!alone) continue;
                ++named;
                if (names[0]->key().substr(8) != rows[0].substr(8)) faults << "page " << page << ": named " << names[0]->key() << "\n";
                const auto frame = names[0]->frame();
                for (const auto* child : g.session.stage().root().children())
                    if (auto box = dynamic_cast<const guide::engine::Button*>(child) ? guide::hosts::stageBounds(*child) : std::nullopt;
                        box && box->x < frame.x + frame.width && frame.x < box->x + box->width && box->y < frame.y + frame.height &&
                        frame.y < box->y + box->height)
                        faults << "page " << page << ": the name runs over " << child->className() << "\n";
            }
    EXPECT_EQ(faults.str(), "");
    EXPECT_GT(named, 0);
}

}  // namespace

namespace {

// Every plate of the section's chrome stands on its own: on the page as a reader sees it, the plate's field
// between its rim and its ends, beside its words and the place mark's rule, is one calm colour, so nothing
// of the picture beneath shows through it or is drawn over it.
TEST(Sections, EveryPlateOfTheChromeCoversWhatLiesUnderIt) {
    std::ostringstream faults;
    int plates = 0;
    for (const auto& section : guide::content::sections())
        for (const auto& span : section.pages)
            for (int page = span.first; page <= span.last; ++page) {
                GuideSession g;
                g.restOn(std::to_string(page));
                auto shot = g.session.screenshot();
                cairo_surface_flush(shot.get());
                const unsigned char* data = cairo_image_surface_get_data(shot.get());
                const int stride = cairo_image_surface_get_stride(shot.get());
                std::vector<guide::engine::Rect> kept;  // what stands on a plate on purpose
                for (const auto* w : onPage<guide::content::Lettering>(g)) kept.push_back(w->inkBox());
                for (const auto* m : onPage<guide::app::PlaceMark>(g)) kept.push_back(m->words().inkBox());
                if (!onPage<guide::app::PlaceMark>(g).empty()) kept.push_back(guide::app::PlaceMark::ruleArea());
                auto isKept = [&](double x, double y) {
                    return std::any_of(kept.begin(), kept.end(), [&](const auto& r) {
                        return x >= r.x - 2 && x <= r.x + r.width + 2 && y >= r.y - 2 && y <= r.y + r.height + 2;
                    });
                };
                for (const auto* p : onPage<guide::engine::Picture>(g)) {
                    const std::string& name = p->pictureName();
                    if (name != "section_plate" && name != "picture_plate" && name != "place_plate") continue;
                    ++plates;
                    const auto box = *guide::hosts::stageBounds(*p);
                    double sum = 0, squares = 0;
                    int n = 0;
                    for (int y = int(box.y + 4); y < int(box.y + box.height - 4); ++y)
                        for (int x = int(box.x + box.height / 2 + 2); x < int(box.x + box.width - box.height / 2 - 2); ++x) {
                            if (isKept(x + 0.5, y + 0.5)) continue;
                            const unsigned char* px = data + y * stride + x * 4;  // B, G, R, A
                            const double light = 0.114 * px[0] + 0.587 * px[1] + 0.299 * px[2];
                            sum += light;
                            squares += light * light;
                            ++n;
                        }
                    const double mean = sum / n, spread = std::sqrt(std::max(0.0, squares / n - mean * mean));
                    if (n < 40 || spread > 6) faults << "page " << page << ": " << name << " spreads " << spread << " over " << n << " pixels\n";
                }
            }
    EXPECT_EQ(faults.str(), "");
    EXPECT_GT(plates, 0);
}

}  // namespace

namespace {

// The help page promises that the emblem drawn at its ribbon's end leads home: it is the very face of the
// page's home control.
TEST(Sections, TheHelpPageShowsTheEmblemThatLeadsHome) {
    GuideSession g;
    g.restOn("setar");
    const std::string emblem(guide::content::sectionOf(frameOf("setar"))->emblem);
    int shown = 0;
    for (const auto* p : onPage<guide::engine::Picture>(g)) shown += p->pictureName() == emblem;
    EXPECT_EQ(shown, 1);
    auto homes = onPage<guide::app::HomeEmblem>(g);
    ASSERT_EQ(homes.size(), 1u);
    EXPECT_EQ(homes[0]->faceName(), emblem);
}

}  // namespace
