#include "root_timeline.hpp"

#include "engine/required.hpp"
#include "app/resolved_page_plan.hpp"
#include "app/section_chrome.hpp"
#include "content/page_layout.hpp"
#include "content/page_names.hpp"
#include "content/page_plan.hpp"
#include "content/worded_faces.hpp"
#include "engine/stage.hpp"

namespace guide::app {

namespace {
void stopHere(engine::Clip& c) { c.stop(); }

// A redirect frame is the go-to alone: the go-and-stop leaves the root resting on the target page.
engine::FrameAction redirectTo(std::string_view label) {
    return [label = std::string(label)](engine::Clip& c) { c.gotoAndStop(label); };
}

template <void (RootTimeline::*member)()>
void call(engine::Clip& c) {
    (static_cast<RootTimeline&>(c).*member)();
}
}  // namespace

const engine::ClipDefinition& RootTimeline::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d("RootTimeline", frameCount);
        for (const content::PageLabel& l : content::pageLabels()) d.label(std::string(l.name), l.frame);
        for (const ResolvedRow& r : guidePagePlan()) {
            const content::PageRow& row = *r.row;
            d.place(std::string(row.instance), row.firstFrame, row.lastFrame, r.make, r.pose);
            // The words a full-page picture keeps plates for stand on it while it does.
            if (!r.picture.empty())
                for (const content::WordedFace& w : content::wordsOnPicture(r.picture))
                    d.place("", row.firstFrame, row.lastFrame, content::letteringMaker(w.word, w.frame, w.look));
        }
        // Over everything a page shows: where the reader is, and the way home.
        placeSectionChrome(d);
        // Actions by the page they stand on, numbered as the labels are; the table keeps them by index.
        auto onPage = [&d](int page, engine::FrameAction action) { d.action(page - 1, std::move(action)); };
        for (int page = 1; page <= frameCount; ++page) onPage(page, stopHere);
        onPage(1, call<&RootTimeline::frame1>);
        onPage(2, call<&RootTimeline::frame2>);
        onPage(143, call<&RootTimeline::frame143>);
        for (const content::Redirect& r : content::redirects) onPage(r.frame, redirectTo(r.label));
        // Every page the root comes to rest on joins the reader's trail; a redirect's own frame never does,
        // since its go-to has moved the root on before its action ends.
        for (int page = 1; page <= frameCount; ++page) {
            const engine::FrameAction* given = d.actionAt(page - 1);
            engine::FrameAction inner = given ? *given : engine::FrameAction{};
            onPage(page, [inner = std::move(inner), page](engine::Clip& c) {
                if (inner) inner(c);
                if (c.frame() == page && !c.playing() && c.attached())
                    if (auto* root = dynamic_cast<RootTimeline*>(&c)) root->rested(page);
            });
        }
        return d;
    }();
    return def;
}

RootTimeline::RootTimeline() : Clip(definition()) {
    field("button_21", helpButton);
    field("button_20", roadMapButton);
    field("btnexit", exitButton);
    field("tuv", exitPrompt);
    field("feh1", skipButton);
}

void RootTimeline::frame1() {
    stage().enterGestureMode();
    stage().addSwipeListener("RootTimeline.swipe", [this](int horizontal, int) { onSwipe(horizontal); });
    engine::required(skipButton, "RootTimeline", "feh1").onClick("RootTimeline.feh1", [this] { gotoAndStop(content::label::main); });
    engine::required(helpButton, "RootTimeline", "button_21").onClick("RootTimeline.button_21", [this] { gotoAndStop(content::label::help); });
    stop();
}

void RootTimeline::frame2() {
    engine::required(exitPrompt, "RootTimeline", "tuv").setVisible(false);
    engine::required(exitButton, "RootTimeline", "btnexit").onClick("RootTimeline.btnexit", [this] {
        if (exitPrompt) exitPrompt->setVisible(true);
    });
    stop();
}

void RootTimeline::frame143() {
    engine::required(roadMapButton, "RootTimeline", "button_20").onClick("RootTimeline.button_20", [this] { gotoAndStop(content::label::roadMap); });
    stop();
}

std::vector<int> RootTimeline::pagesASwipeReaches(int frame) {
    std::vector<int> pages;
    // Toward the left is the next page, read first; toward the right the one before. A redirect frame is
    // never rested on: the page is where it sends the root.
    for (int beside : {frame + 1, frame - 1}) {
        if (beside < 1 || beside > frameCount) continue;
        for (const content::Redirect& r : content::redirects)
            if (r.frame == beside) beside = definition().frameOf(std::string(r.label)).value_or(beside);
        pages.push_back(beside);
    }
    return pages;
}

void RootTimeline::back() {
    if (exitPrompt && exitPrompt->attached() && exitPrompt->visible()) {
        exitPrompt->dismiss();
        return;
    }
    const auto menu = definition().frameOf(content::label::main);
    if (frame() == menu) {
        if (exitPrompt) exitPrompt->setVisible(true);
        return;
    }
    if (auto from = trail_.cameFrom())
        gotoFrameAndStop(*from);
    else
        gotoAndStop("main");
}

void RootTimeline::onSwipe(int horizontal) {
    if (horizontal == 1)
        prevFrame();
    else if (horizontal == -1)
        nextFrame();
}

}  // namespace guide::app
