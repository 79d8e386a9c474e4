#include "content/worded_faces.hpp"

#include <string>

#include "content/pictures.hpp"
#include "engine/content_error.hpp"

namespace guide::content {

namespace {
const LetteringLook onPlate{.size = 21, .colour = "#fff8e6"};
const WordedFace faces[] = {
    {"button_skip", "intro.feh1", {12, 6, 112, 42}, onPlate},
    {"button_help", "intro.button_21", {12, 6, 112, 42}, {.size = 19, .colour = "#fff8e6"}},
    {"button_route", "end.button_20", {12, 6, 108, 42}, {.size = 19, .colour = "#fff8e6"}},
    {"exit_confirm", "exit.btnexit", {12, 6, 98, 44}, onPlate},
    {"exit_dismiss", "exit.btn2n", {12, 6, 98, 44}, onPlate},
};
// Ink on the ivory plates of the pictures; a place's name at about the size its plate was drawn for.
const LetteringLook cardLine{.size = 19, .colour = "#2b1a06"};
const LetteringLook placeName{.size = 17, .colour = "#2b1a06"};
const LetteringLook pageTitle{.size = 26, .colour = "#2b1a06"};
const WordedFace pictureWords[] = {
    {"help_gestures", "help.title", {380, 40, 264, 52}, pageTitle},
    {"help_gestures", "help.next.1", {714, 376, 232, 36}, cardLine},
    {"help_gestures", "help.next.2", {714, 412, 232, 36}, cardLine},
    {"help_gestures", "help.back.1", {396, 376, 232, 36}, cardLine},
    {"help_gestures", "help.back.2", {396, 412, 232, 36}, cardLine},
    {"help_gestures", "help.tap.1", {78, 376, 232, 36}, cardLine},
    {"help_gestures", "help.tap.2", {78, 412, 232, 36}, cardLine},
    // The ribbon's right end holds the emblem it speaks of; the words stand before it.
    {"help_gestures", "help.home", {176, 504, 640, 56}, cardLine},
    {"route_map", "road.title", {378, 32, 268, 50}, pageTitle},
    {"route_map", "road.shrine", {166, 514, 142, 36}, placeName},
    {"route_map", "road.cemetery", {62, 352, 116, 36}, placeName},
    {"route_map", "road.hannana", {322, 442, 116, 36}, placeName},
    {"route_map", "road.kumayl", {452, 372, 116, 36}, placeName},
    {"route_map", "road.kufa", {616, 298, 142, 36}, placeName},
    {"route_map", "road.sahla", {410, 110, 122, 36}, placeName},
    {"route_map", "road.muslim", {744, 372, 116, 36}, placeName},
    {"route_map", "road.river", {866, 472, 104, 34}, placeName},
};

struct TextArea {
    std::string_view face;
    engine::Rect area;
};
constexpr TextArea textAreas[] = {
    {"tomb_button", {54, 5, 220, 42}},        // right of the arrow's medallion and its divider
    {"credit_button", {10, 5, 190, 37}},      // left of the divider and its studs
    {"about_title_plate", {26, 10, 118, 36}}, // between the rosettes
    {"about_heading_plate", {124, 28, 392, 66}},  // inside the gold hairline of the middle panel
    {"feedback_panel", {34, 30, 512, 198}},   // inside the double frame
    {"gate_plate", {16, 4, 108, 42}},          // between the lozenges
    {"gate_plate_wide", {16, 4, 148, 42}},
};
}  // namespace

std::optional<engine::Rect> findTextArea(std::string_view face) {
    for (const TextArea& t : textAreas)
        if (t.face == face) return t.area;
    return std::nullopt;
}

engine::Rect textAreaOf(std::string_view face) {
    if (auto area = findTextArea(face)) return *area;
    throw engine::ContentError("no place for words on the face " + std::string(face));
}

std::span<const WordedFace> wordedFaces() { return faces; }

std::vector<WordedFace> wordsOnPicture(std::string_view picture) {
    std::vector<WordedFace> out;
    for (const WordedFace& w : pictureWords)
        if (w.face == picture) out.push_back(w);
    return out;
}

const WordedFace* wordedFace(std::string_view face) {
    for (const WordedFace& f : faces)
        if (f.face == face) return &f;
    return nullptr;
}

std::unique_ptr<engine::Button> facedButton(std::string_view face) {
    auto button = std::make_unique<engine::Button>("Button", std::string(face), pictureSize(face));
    if (const WordedFace* worded = wordedFace(face)) letterEveryState(*button, makeLettering(worded->word, worded->frame, worded->look));
    return button;
}

}  // namespace guide::content
