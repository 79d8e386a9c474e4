#include "contents_menu.hpp"

#include "content/lettering.hpp"
#include "engine/motion.hpp"
#include "engine/required.hpp"
#include "content/pictures.hpp"

namespace guide::screens {

namespace {
struct MenuButton {
    const char* instance;
    const char* face;
    engine::Point at;  // resting place inside the panel
};
// Two columns read from the right, as Persian does: the shrine first, the about page last; the arch above
// them holds the guide's title.
constexpr MenuButton buttons[] = {
    {"setargann", "menu_seta", {20, 176}},
    {"button_harampavik", "menu_help", {20, 428}},
    {"button_2", "menu_route", {20, 344}},
    {"amakken", "menu_places", {260, 260}},
    {"button_1", "menu_about", {260, 428}},
    {"mjsahleh", "menu_sahla", {20, 260}},
    {"mjkofeeh", "menu_kufa", {260, 344}},
    {"btnemamderu", "menu_shrine", {260, 176}},
};
// Where a button comes in the reading of the grid: rows from the top, and in each row the right column first.
int readingPlace(const MenuButton& button) {
    int place = 0;
    for (const MenuButton& other : buttons)
        if (other.at.y < button.at.y || (other.at.y == button.at.y && other.at.x > button.at.x)) ++place;
    return place;
}

// A section's name stands on the plate left of the divider, clear of the icon's medallion, beginning at
// one edge on every button as a Persian list does, so that the longest name does not seem pushed
// against its icon while the short ones float in the middle.
constexpr engine::Rect labelFrame{10, 9, 130, 44};
const content::LetteringLook labelLook{.size = 21, .colour = "#fff8e6", .centred = false};

engine::DisplayObjectPtr sectionButton(const char* instance, const char* face) {
    auto button = std::make_unique<engine::Button>("Button", face, content::pictureSize(face));
    content::letterEveryState(*button, content::makeLettering(std::string("menu.") + instance, labelFrame, labelLook));
    return button;
}
}  // namespace

const engine::ClipDefinition& ContentsMenu::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(className, frameCount);
        d.place(engine::Placement{"", 1, frameCount,
                                  content::pictureMaker("menu_panel"),
                                  [](int f) { return engine::Pose{{0, 0}, 1, 0, engine::progress(f, 0, 8)}; }});
        // The guide's title in the arch comes up with the panel.
        auto title = [](const char* key, engine::Rect frame, int size, const char* colour) {
            return engine::Placement{"", 1, frameCount, content::letteringMaker(key, frame, {.size = size, .colour = colour}),
                                     [](int f) { return engine::Pose{{0, 0}, 1, 0, engine::progress(f, 2, 10)}; }};
        };
        d.place(title("menu.title", {136, 60, 224, 46}, 28, "#f6dc8a"));
        d.place(title("menu.subtitle", {136, 102, 224, 30}, 18, "#e3c47d"));
        // The buttons rise into their places one after another, fading in, in the order a reader meets them (row
        // by row, the right column first), and are at rest by frame 15. They move only up and down, a little, so
        // that they stay inside the panel's frame all the way.
        for (const MenuButton& b : buttons) {
            int delay = readingPlace(b);
            engine::Point at = b.at;
            const char* face = b.face;
            const char* instance = b.instance;
            d.place(engine::Placement{
                b.instance, 1, frameCount,
                [instance, face] { return sectionButton(instance, face); },
                [at, delay](int f) {
                    double t = engine::progress(f, 2 + delay, 8 + delay);
                    return engine::Pose{{at.x, at.y + engine::mix(14, 0, t)}, 1, 0, t};
                }});
        }
        d.action(frameCount - 1, [](engine::Clip& c) { static_cast<ContentsMenu&>(c).frame15(); });
        return d;
    }();
    return def;
}

ContentsMenu::ContentsMenu() : Clip(definition()) {
    field("setargann", tombsButton);
    field("button_harampavik", helpButton);
    field("button_2", roadButton);
    field("amakken", cemeteryButton);
    field("button_1", aboutButton);
    field("mjsahleh", sahlaButton);
    field("mjkofeeh", kufaButton);
    field("btnemamderu", shrineButton);
}

void ContentsMenu::frame15() {
    struct SectionButton {
        engine::Button* button;
        const char* instance;
        const char* label;
    };
    const SectionButton wirings[] = {
        {shrineButton, "btnemamderu", content::label::shrine},
        {tombsButton, "setargann", content::label::tombs},
        {cemeteryButton, "amakken", content::label::cemetery},
        {sahlaButton, "mjsahleh", content::label::sahla},
        {kufaButton, "mjkofeeh", content::label::kufa},
        {roadButton, "button_2", content::label::road},
        {aboutButton, "button_1", content::label::about},
    };
    for (const SectionButton& w : wirings) {
        std::string label = w.label;
        engine::required(w.button, className, w.instance).onClick(std::string(className) + "." + w.instance, [this, label] {
            root().gotoAndPlay(label);
        });
    }
    // The eighth button has no section: it opens the page on how to use the guide, as the intro's help
    // button does, so that the reader finds it again after the intro has gone.
    engine::required(helpButton, className, "button_harampavik").onClick(std::string(className) + ".button_harampavik", [this] {
        root().gotoAndStop(content::label::help);
    });
    stop();
}

}  // namespace guide::screens
