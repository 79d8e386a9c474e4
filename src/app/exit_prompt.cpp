#include "exit_prompt.hpp"

#include "app/face_clip.hpp"
#include "content/lettering.hpp"
#include "engine/required.hpp"
#include "content/pictures.hpp"
#include "engine/picture.hpp"
#include "engine/stage.hpp"

namespace guide::app {

const engine::ClipDefinition& ExitPrompt::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(className, 1);
        // The plate keeps taps from reaching the page beneath it.
        d.place("", 1, 1, [] { return std::make_unique<engine::Picture>("exit_prompt", content::pictureSize("exit_prompt"), true); });
        // The question stands under the door, above the two answers.
        d.place("", 1, 1, content::letteringMaker("exit.question", {30, 76, 370, 54}, {.size = 25, .colour = "#3a2410"}));
        d.place("btn2n", 1, 1, [] { return FaceClip::make("exit_dismiss"); }, {{48, 164}});
        d.place("btnexit", 1, 1, [] { return FaceClip::make("exit_confirm"); }, {{232, 164}});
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
    engine::required(confirmButton, className, "btnexit").onClick(std::string(className) + ".btnexit", [this] { stage().closeApplication(); });
    engine::required(dismissButton, className, "btn2n").onClick(std::string(className) + ".btn2n", [this] {
        if (auto* prompt = root().child("tuv")) prompt->setVisible(false);
    });
}

}  // namespace guide::app
