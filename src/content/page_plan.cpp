#include "page_plan.hpp"

namespace guide::content {

namespace {
// The root's pages. Run A (1 to 143) holds the intro, the hub and the seven sections; run B (145 to 157)
// the scholars' tombs; runs C (159) and D (161) one page each, reached from the intro's help button and
// from the last page of run A. Frames 144, 158, 160 and 162 redirect and are never shown.
constexpr PageLabel labels[] = {
    {"main", 2},     {"deru", 3},   {"seta", 31},  {"ama", 61},    {"sahleh", 91}, {"kofee", 106},
    {"rah", 126},    {"dar", 142},  {"yame", 145}, {"ixa", 146},   {"bomt", 147},  {"ewo", 148},
    {"sipa", 149},   {"nuv", 150},  {"rell", 151}, {"tiz", 152},   {"setar", 159}, {"rahse", 161},
};

constexpr PageRow rows[] = {
    // The intro: the animation, and the buttons that skip it or open the help page.
    {1, 1, "", "picture:backdrop_intro", 0, 0},
    {1, 1, "", "Symbol6_1", 0, 0},
    {1, 1, "feh1", "button:button_skip", 40, 568},
    {1, 1, "button_21", "button:button_help", 834, 568},
    {1, 1, "", "mviarrmskelor_5", 192, 470},
    // The hub: the contents menu, and the exit button with its prompt.
    {2, 2, "", "picture:backdrop_main", 0, 0},
    {2, 2, "", "mvifeh_14", 496, 40},
    {2, 2, "btnexit", "button:button_exit", 32, 552},
    {2, 2, "tuv", "tuv_40", 292, 200},
    // The sections of run A.
    {3, 30, "", "picture:backdrop_shrine", 0, 0},
    {31, 60, "", "picture:backdrop_tombs", 0, 0},
    {31, 31, "", "mvimoghadasscopy7_287", 12, 20},
    {61, 75, "", "picture:backdrop_places", 0, 0},
    {76, 90, "", "picture:backdrop_cemetery", 0, 0},
    {91, 105, "", "picture:backdrop_sahla", 0, 0},
    {106, 125, "", "picture:backdrop_kufa", 0, 0},
    {126, 141, "", "picture:backdrop_route", 0, 0},
    {142, 142, "", "picture:backdrop_about", 0, 0},
    {142, 142, "", "mvimatninterdar_345", 192, 0},
    {142, 142, "", "Symbol1copylk_349", 840, 24},
    {142, 142, "", "tuvfgh_347", 16, 150},
    {142, 142, "", "mvidar_342", 8, 372, 0.88},
    {143, 143, "", "picture:backdrop_page", 0, 0},
    {143, 143, "button_20", "button:button_route", 422, 560},
    // Run B: the tombs of the scholars.
    {145, 157, "", "picture:backdrop_tombs", 0, 0},
    {153, 153, "", "mvimoghadasscopy8_302", 12, 20},
    // Runs C and D.
    {159, 159, "", "picture:backdrop_page", 0, 0},
    {161, 161, "", "picture:backdrop_route", 0, 0},
};
}  // namespace

std::span<const PageRow> pagePlan() { return rows; }
std::span<const PageLabel> pageLabels() { return labels; }

}  // namespace guide::content
