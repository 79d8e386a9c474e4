#include "exit_prompt.hpp"

#include "app/face_clip.hpp"
#include "content/lettering.hpp"
#include "engine/required.hpp"
#include "content/pictures.hpp"
#include "engine/picture.hpp"
#include "engine/stage.hpp"

namespace guide::app {

const engine::ClipDefinition& tuv_40::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d("tuv_40", 1);
        // The plate keeps taps from reaching the page beneath it.
        d.place("", 1, 1, [] { return std::make_unique<engine::Picture>("exit_prompt", content::pictureSize("exit_prompt"), true); });
        // The question stands under the door, above the two answers.
        d.place("", 1, 1, content::letteringMaker("exit.question", {30, 76, 370, 54}, {.size = 25, .colour = "#3a2410"}));
        d.place("btn2n", 1, 1, [] { return FaceClip::make("exit_dismiss"); }, {{48, 164}});
        d.place("btnexit", 1, 1, [] { return FaceClip::make("exit_confirm"); }, {{232, 164}});
        d.action(0, [](engine::Clip& c) { static_cast<tuv_40&>(c).frame1(); });
        return d;
    }();
    return def;
}

tuv_40::tuv_40() : Clip(definition()) {
    field("btn2n", btn2n);
    field("btnexit", btnexit);
}

void tuv_40::frame1() {
    // While it is up, nothing but its two answers acts: the page's buttons beside it and swipes wait.
    stage().holdInputWhileShown(*this);
    engine::required(btnexit, "tuv_40", "btnexit").onClick("tuv_40.btnexit", [this] { stage().closeApplication(); });
    engine::required(btn2n, "tuv_40", "btn2n").onClick("tuv_40.btn2n", [this] { dismiss(); });
}

}  // namespace guide::app
