#include "section_chrome.hpp"

#include "content/lettering.hpp"
#include "content/page_names.hpp"
#include "content/pictures.hpp"
#include "content/sections.hpp"
#include "engine/stage.hpp"

namespace guide::app {

namespace {
// Where the emblem of the caption pages stands, its shadow included; its seat covers it exactly. The home
// control stands on the seat's centre a fifth smaller, its points clear of the page's edges by some 12
// units, and its face still wider than a finger on a phone.
constexpr engine::Point emblemAt{926, 2};
constexpr double homeScale = 0.8;
constexpr engine::Point homeAt{974.6 - 48 * homeScale, 50.6 - 48 * homeScale};
// The section's plate stands left of the emblem, inside the border.
constexpr engine::Point platePlace{700, 48};
constexpr engine::Rect nameFrame{722, 52, 176, 32};
// A picture that fills the page alone is named on a smaller plate under the section's, where the eye goes
// next; its words keep clear of the plate's end dots.
constexpr engine::Point picturePlatePlace{710, 94};
constexpr engine::Rect pictureNameFrame{732, 96, 156, 30};
// The scholar's name stands over the biography, in the middle of the page.
constexpr double scholarPlateScale = 1.3;
constexpr engine::Point scholarPlace{512 - 110 * scholarPlateScale, 40};
constexpr engine::Rect scholarFrame{512 - 110 * scholarPlateScale + 30, 42, 220 * scholarPlateScale - 60, 48};
// The place mark stands in the middle of the foot of the page, clear of the border: its words at the right
// of its plate, its rule in the rest.
// The words are set at 20 so that their digits stand 15 px tall on the screen at 1x; the rule's track is a
// pale slate that shows on the plate's night blue beside the pale gold of its filled part.
constexpr engine::Point placePlatePlace{412, 567};
constexpr engine::Rect placeWordsFrame{522, 568, 82, 28};
constexpr engine::Rect placeRule{424, 580, 90, 4};
constexpr engine::Colour ruleTrack{0.42, 0.52, 0.60, 1};
constexpr engine::Colour ruleFill{0.96, 0.86, 0.54, 1};

}  // namespace

std::string persianNumber(int n) {
    std::string digits = std::to_string(n), out;
    // Each ASCII digit becomes its Extended Arabic-Indic form (U+06F0 + d), two bytes in UTF-8.
    for (char d : digits) {
        const int code = 0x06F0 + (d - '0');
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    }
    return out;
}

namespace {
// A mark of right-to-left first, so that the numbers read in a Persian line even though a digit leads it.
std::string placeWords(int here, int count) { return "\u200F" + persianNumber(here + 1) + "\u00A0 از \u00A0" + persianNumber(count); }
}  // namespace

PlaceMark::PlaceMark(int count, int here)
    : DisplayObject("PlaceMark"), count_(count), here_(here),
      words_(std::make_unique<content::Lettering>("place", placeWords(here, count), placeWordsFrame,
                                                   content::LetteringLook{.size = 20, .colour = "#f6dc8a"})) {}

engine::Rect PlaceMark::ruleArea() { return placeRule; }

engine::Rect PlaceMark::plateArea() {
    const engine::Size plate = content::pictureSize("place_plate");
    return {placePlatePlace.x, placePlatePlace.y, plate.width, plate.height};
}

engine::Rect PlaceMark::filledArea() const {
    const double filled = placeRule.width * (here_ + 1) / count_;
    return {placeRule.x + placeRule.width - filled, placeRule.y, filled, placeRule.height};
}

void PlaceMark::draw(engine::Canvas& canvas) const {
    canvas.fillRect(placeRule, ruleTrack);
    canvas.fillRect(filledArea(), ruleFill);
    words_->draw(canvas);
}

HomeEmblem::HomeEmblem(const std::string& face) : Button("HomeEmblem", face, content::pictureSize(face)) {}

void HomeEmblem::construct() {
    engine::Stage& s = stage();
    engine::Stage::Acting acting(s, s.root());
    onClick("HomeEmblem", [&s] { s.root().gotoAndStop(content::label::main); });
}

void placeSectionChrome(engine::ClipDefinition& root) {
    for (const content::Section& section : content::sections()) {
        const int count = content::walkLength(section);
        const std::string emblem(section.emblem);
        for (const content::PageSpan& span : section.pages) {
            for (int page = span.first; page <= span.last; ++page) {
                if (!content::pageTitlesItself(page)) {
                    root.place("", page, page, content::pictureMaker("section_plate"), engine::Pose{platePlace});
                    root.place("", page, page, content::letteringMaker(section.name, nameFrame, {.size = 17, .colour = "#f6dc8a"}));
                }
                if (std::string_view picture = content::pictureNameOn(page); !picture.empty()) {
                    root.place("", page, page, content::pictureMaker("picture_plate"), engine::Pose{picturePlatePlace});
                    root.place("", page, page, content::letteringMaker(picture, pictureNameFrame, {.size = 17, .colour = "#f7eed8"}));
                }
                if (std::string_view scholar = content::scholarOn(page); !scholar.empty()) {
                    root.place("", page, page, content::pictureMaker("section_plate"), engine::Pose{scholarPlace, scholarPlateScale});
                    root.place("", page, page, content::letteringMaker(scholar, scholarFrame, {.size = 23, .colour = "#f6dc8a"}));
                }
                if (int here = content::placeOnWalk(section, page); count > 1 && here >= 0) {
                    root.place("", page, page, content::pictureMaker("place_plate"), engine::Pose{placePlatePlace});
                    root.place("", page, page, [count, here] { return std::make_unique<PlaceMark>(count, here); });
                }
            }
            // One control over the whole run of pages: it lives while the reader walks them, on its seat in
            // the corner, which hides whatever corner ornament the page's frame has there.
            root.place("", span.first, span.last, content::pictureMaker("home_seat"), engine::Pose{emblemAt});
            root.place("", span.first, span.last, [emblem] { return std::make_unique<HomeEmblem>(emblem); },
                       engine::Pose{homeAt, homeScale});
        }
    }
}

}  // namespace guide::app
