#include "pictures.hpp"

#include <string>

#include "engine/content_error.hpp"
#include "engine/picture.hpp"

namespace guide::content {

namespace {
constexpr engine::Size full{1024, 640};
constexpr PictureEntry table[] = {
    {"backdrop_intro", full},    {"backdrop_main", full},      {"backdrop_page", full},
    {"backdrop_shrine", full},   {"backdrop_places", full},    {"backdrop_sahla", full},
    {"backdrop_kufa", full},     {"backdrop_route", full},     {"backdrop_cemetery", full},
    {"backdrop_tombs", full},    {"backdrop_about", full},     {"intro_dome", {420, 360}},
    {"intro_star", {160, 160}},  {"emblem", {140, 140}},       {"button_skip", {180, 56}},
    {"button_help", {180, 56}},  {"button_exit", {64, 64}},    {"button_route", {180, 56}},
    {"menu_panel", {500, 560}},  {"menu_shrine", {220, 64}},   {"menu_seta", {220, 64}},
    {"menu_places", {220, 64}},  {"menu_sahla", {220, 64}},    {"menu_kufa", {220, 64}},
    {"menu_route", {220, 64}},   {"menu_about", {220, 64}},    {"menu_help", {220, 64}},
    {"exit_prompt", {440, 240}}, {"exit_confirm", {160, 60}},  {"exit_dismiss", {160, 60}},
    {"page_dot", {16, 16}},      {"shrine_plan", {1000, 600}}, {"tomb_marker", {44, 44}},
    {"tomb_button", {300, 52}},  {"credit_button", {220, 50}}, {"about_title_plate", {170, 56}},
    {"about_heading_plate", {640, 124}}, {"feedback_panel", {580, 260}}, {"feedback_envelope", {96, 72}},
    {"link_globe", {48, 48}},
    // The home control's faces, one for each section's emblem, and where a reader is in a section.
    {"home_shrine", {98, 98}}, {"home_tombs", {98, 98}}, {"home_cemetery", {98, 98}},
    {"home_sahla", {98, 98}}, {"home_kufa", {98, 98}}, {"home_route", {98, 98}}, {"home_seat", {98, 98}},
    {"section_plate", {220, 40}}, {"picture_plate", {200, 34}}, {"place_plate", {200, 30}},
    {"name_tag", {136, 32}}, {"hint_plate", {224, 76}}, {"caption_star", {18, 18}}, {"candle_ring", {64, 64}}, {"gate_plate", {140, 50}}, {"gate_plate_wide", {180, 50}},
    // Full-page illustrations.
    {"ill_dome_night", full}, {"ill_golden_iwan", full}, {"ill_courtyard", full},
    {"ill_enclosure", full}, {"ill_gate", full}, {"ill_tilework", full},
    {"ill_lanterns", full}, {"ill_old_city", full}, {"ill_kufa_mosque", full},
    {"ill_kufa_courtyard", full}, {"ill_kufa_mihrab", full}, {"ill_muslim_shrine", full},
    {"ill_imam_house", full}, {"ill_euphrates", full}, {"ill_sahla", full},
    {"ill_road", full}, {"ill_hannana", full}, {"ill_kumayl", full},
    {"ill_wadi_salam", full}, {"ill_hud_salih", full}, {"ill_manuscripts", full},
    {"ill_seminary", full}, {"ill_night_pilgrims", full}, {"ill_prayer_beads", full},
    {"help_gestures", full}, {"route_map", full}, {"ill_kufa_gate", full},
    {"ill_minbar", full}, {"ill_palm_grove", full}, {"ill_ornament_panel", full},
    {"ill_mirror_vault", full}, {"ill_pool_courtyard", full}, {"ill_desert_dawn", full},
    {"ill_muqarnas", full},
};
}  // namespace

std::span<const PictureEntry> pictures() { return table; }

engine::Size pictureSize(std::string_view name) {
    for (const PictureEntry& p : table)
        if (p.name == name) return p.size;
    throw engine::ContentError("no picture named \"" + std::string(name) + "\"");
}

std::function<engine::DisplayObjectPtr()> pictureMaker(std::string name) {
    engine::Size size = pictureSize(name);
    return [name = std::move(name), size] { return std::make_unique<engine::Picture>(name, size); };
}

engine::ClipDefinition onePictureClip(std::string className, std::string pictureName) {
    engine::ClipDefinition d(std::move(className), 1);
    d.place("", 1, 1, pictureMaker(std::move(pictureName)));
    return d;
}

}  // namespace guide::content
