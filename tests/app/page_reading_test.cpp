// What a screen reader is given of the page on screen: its texts in reading order and its controls with words.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/guide_session.hpp"
#include "hosts/page_reading.hpp"

using guide::hosts::ReadingItem;

namespace {
struct Expected {
    ReadingItem::Kind kind;
    std::string path;  // a control's; empty for a text
    std::string words;  // the start of what it says
};

std::ptrdiff_t placeOf(const std::vector<ReadingItem>& items, const Expected& e) {
    auto it = std::find_if(items.begin(), items.end(), [&](const ReadingItem& i) {
        return i.kind == e.kind && i.path == e.path && i.words.starts_with(e.words);
    });
    return it == items.end() ? -1 : it - items.begin();
}
}  // namespace

TEST(PageReading, TextsInReadingOrderAndControlsUnderTheirWords) {
    using K = ReadingItem::Kind;
    struct Case {
        std::string page;
        std::string then;  // script lines that bring the page to its state
        std::vector<Expected> inOrder;
        std::vector<std::string> notAsText;  // words a control speaks, not said twice
    };
    const std::vector<Case> cases = {
        // The exit button stands in the top corner of the page, so it is read before the menu's title.
        {"main", "", {{K::control, "btnexit", "خروج"}, {K::text, "", "راهنمای زیارت"}, {K::control, "mvifeh_14.btnemamderu", "حرم امیرالمؤمنین"},
                      {K::control, "mvifeh_14.setargann", "آرامگاه عالمان"}}, {}},
        {"5", "", {{K::control, "HomeEmblem", "بازگشت به صفحهٔ اصلی"}, {K::text, "", "حرم امیرالمؤمنین"},
                   {K::text, "", "نجف، سرزمین مزار امیرالمؤمنین"}}, {}},
        {"seta", "", {{K::text, "", "آرامگاه عالمان"}, {K::control, "mvimoghadasscopy7_287.button_8", "شیخ طوسی"},
                      {K::control, "mvimoghadasscopy7_287.button_3", "شیخ انصاری"}}, {"شیخ انصاری", "شیخ طوسی"}},
        {"seta", "tap mvimoghadasscopy7_287.button_3\ntick 60",
         {{K::control, "mvimoghadasscopy7_287.b3", "مرقد شیخ مرتضی انصاری"}}, {}},
        {"ewo", "", {{K::text, "", "شیخ انصاری"}, {K::text, "", "شیخ مرتضی انصاری دزفولی"}}, {}},
    };
    for (const Case& c : cases) {
        guide::testing::GuideSession g;
        g.restOn(c.page);
        g.run("tick 100\n" + c.then);
        const std::vector<ReadingItem> items = guide::hosts::readPage(g.session.stage());
        std::ptrdiff_t last = -1;
        for (const Expected& e : c.inOrder) {
            std::ptrdiff_t at = placeOf(items, e);
            EXPECT_GT(at, last) << c.page << ": " << e.path << " «" << e.words << "» missing or out of order";
            last = std::max(last, at);
        }
        for (const std::string& words : c.notAsText) EXPECT_EQ(placeOf(items, {K::text, "", words}), -1) << words;
    }
}

TEST(PageReading, LeavesOutWhatIsHidden) {
    guide::testing::GuideSession g;
    g.restOn("main");
    auto items = guide::hosts::readPage(g.session.stage());
    EXPECT_EQ(placeOf(items, {ReadingItem::Kind::control, "tuv.btnexit", ""}), -1) << "the exit prompt is hidden";
    g.run("tap btnexit\ntick 20");
    items = guide::hosts::readPage(g.session.stage());
    EXPECT_GE(placeOf(items, {ReadingItem::Kind::control, "tuv.btnexit", "خروج"}), 0);
    EXPECT_GE(placeOf(items, {ReadingItem::Kind::control, "tuv.btn2n", "انصراف"}), 0);
}
