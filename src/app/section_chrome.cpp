#include "section_chrome.hpp"

#include "content/lettering.hpp"
#include "content/pictures.hpp"
#include "content/sections.hpp"
#include "engine/stage.hpp"

namespace guide::app {

namespace {
// Where the emblem of the caption pages stands, its shadow included; the home control covers it exactly.
constexpr engine::Point emblemAt{926, 2};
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
// The marks run along the foot of the page, clear of the border.
constexpr double marksY = 584;
constexpr double markPitch = 10;

}  // namespace

engine::Point PlaceMarks::markCentre(int index) const {
    return {512 + ((count_ - 1) / 2.0 - index) * markPitch, marksY};
}

void PlaceMarks::draw(engine::Canvas& canvas) const {
    const engine::Size mark = content::pictureSize("place_mark"), lit = content::pictureSize("place_mark_here");
    if (!band_.empty()) {
        const engine::Size band = content::pictureSize(band_);
        canvas.save();
        canvas.transform(engine::Pose{{512 - band.width / 2, marksY - band.height / 2}});
        canvas.drawPicture(band_, band, engine::Shade::none);
        canvas.restore();
    }
    for (int i = 0; i < count_; ++i) {
        const engine::Size& size = i == here_ ? lit : mark;
        const engine::Point centre = markCentre(i);
        canvas.save();
        canvas.transform(engine::Pose{{centre.x - size.width / 2, centre.y - size.height / 2}});
        canvas.drawPicture(i == here_ ? "place_mark_here" : "place_mark", size, engine::Shade::none);
        canvas.restore();
    }
}

HomeEmblem::HomeEmblem(const std::string& face) : Button("HomeEmblem", face, content::pictureSize(face)) {}

void HomeEmblem::construct() {
    engine::Stage& s = stage();
    engine::Stage::Acting acting(s, s.root());
    onClick("HomeEmblem", [&s] { s.root().gotoAndStop("main"); });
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
                    // Over a picture that fills the page the row stands on a band drawn for its length.
                    std::string band = content::pictureNameOn(page).empty() ? "" : "marks_band_" + std::to_string(count);
                    if (!band.empty()) content::pictureSize(band);  // a row without its band is found when the page is built
                    root.place("", page, page, [count, here, band] { return std::make_unique<PlaceMarks>(count, here, band); });
                }
            }
            // One control over the whole run of pages: it lives while the reader walks them.
            root.place("", span.first, span.last, [emblem] { return std::make_unique<HomeEmblem>(emblem); },
                       engine::Pose{emblemAt});
        }
    }
}

}  // namespace guide::app
