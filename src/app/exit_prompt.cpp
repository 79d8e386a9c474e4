#include "exit_prompt.hpp"

#include "app/face_clip.hpp"
#include "app/start.hpp"
#include "content/page_plan.hpp"
#include "engine/content_error.hpp"
#include "content/lettering.hpp"
#include "engine/required.hpp"
#include "content/pictures.hpp"
#include "engine/picture.hpp"
#include "engine/stage.hpp"

namespace guide::app {

namespace {
// Behind the prompt the whole page dims, and a finger anywhere off the prompt's answers meets the dimming,
// not the page's buttons beneath it, which no longer look or act live.
class Scrim final : public engine::DisplayObject {
public:
    explicit Scrim(engine::Point promptAt) : DisplayObject("Scrim"), area_{-promptAt.x, -promptAt.y, stageSize.width, stageSize.height} {}
    bool isInstance() const override { return false; }
    bool takesTaps() const override { return true; }
    std::optional<engine::Rect> localBounds() const override { return area_; }
    engine::DisplayObject* hitTest(engine::Point local) override { return area_.contains(local) ? this : nullptr; }
    void draw(engine::Canvas& canvas) const override { canvas.fillRect(area_, {0.01, 0.04, 0.06, 0.62}); }

private:
    engine::Rect area_;
};

// Where the page plan sets the prompt on the root, so that its dimming covers the whole stage.
engine::Point promptOnRoot() {
    for (const content::PageRow& row : content::pagePlan())
        if (row.what == ExitPrompt::className) return {row.x, row.y};
    throw engine::ContentError("the page plan places no exit prompt");
}
}  // namespace

const engine::ClipDefinition& ExitPrompt::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(className, 1);
        d.place("", 1, 1, [] { return std::make_unique<Scrim>(promptOnRoot()); });
        // The plate keeps taps from reaching the page beneath it.
        d.place("", 1, 1, [] { return std::make_unique<engine::Picture>("exit_prompt", content::pictureSize("exit_prompt"), true); });
        // The question stands under the door, above the two answers.
        d.place("", 1, 1, content::letteringMaker("exit.question", {30, 76, 370, 54}, {.size = 25, .colour = "#3a2410"}));
        // Staying is the answer a Persian reader meets first, at the right; the red door to leave stands at
        // the left, where it is not taken by habit.
        d.place("btn2n", 1, 1, [] { return FaceClip::make("exit_dismiss"); }, {{232, 164}});
        d.place("btnexit", 1, 1, [] { return FaceClip::make("exit_confirm"); }, {{48, 164}});
        d.action(0, [](engine::Clip& c) { static_cast<ExitPrompt&>(c).frame1(); });
        return d;
    }();
    return def;
}

ExitPrompt::ExitPrompt() : Clip(definition()) {
    field("btn2n", dismissButton);
    field("btnexit", confirmButton);
}

void ExitPrompt::frame1() {
    // While it is up, nothing but its two answers acts: the page's buttons beside it and swipes wait.
    stage().holdInputWhileShown(*this);
    engine::required(confirmButton, className, "btnexit").onClick(std::string(className) + ".btnexit", [this] { stage().closeApplication(); });
    engine::required(dismissButton, className, "btn2n").onClick(std::string(className) + ".btn2n", [this] { dismiss(); });
}

}  // namespace guide::app
