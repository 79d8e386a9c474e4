#pragma once
#include <string>
#include <vector>

#include "engine/clip_definition.hpp"
#include "engine/geometry.hpp"
#include "drawing/svg_pictures.hpp"

namespace guide::drawing {

// While the reader rests on a page, the pictures of the pages a swipe leads to are rasterised one at a time,
// so that a page turn finds them ready and its first frame costs no more than a turn to a page seen before.
// They are kept beside what the page on screen draws, never in its place: the picture budget grows to hold
// three pages at the screen's size.
class PicturesAhead {
public:
    explicit PicturesAhead(SvgPictures& pictures) : pictures_(pictures) {}

    // The reader is on `frame` of the root that `root` defines, drawn at `stageScale` device pixels per unit.
    void restOn(const engine::ClipDefinition& root, int frame, double stageScale);
    bool pending() const { return next_ < ahead_.size(); }
    // Rasterises the next picture still to come, if it fits.
    void prepareNext();

    // A picture as a page's first frame asks for it.
    struct Wanted {
        std::string name;
        engine::Size size;
        double scale;
        bool atStageScale;
        // The same raster: a picture has one size.
        bool operator==(const Wanted& other) const {
            return name == other.name && scale == other.scale && atStageScale == other.atStageScale;
        }
    };
    // What the root's `frame` puts up asks for when it is first drawn: its pictures, and those of the clips
    // it places at their first frames, each at the scale it is drawn at.
    static std::vector<Wanted> picturesPutUp(const engine::ClipDefinition& root, int frame, double stageScale);

private:
    SvgPictures& pictures_;
    int frame_ = 0;
    double scale_ = 0;
    std::vector<Wanted> ahead_;
    std::size_t next_ = 0;
};

}  // namespace guide::drawing
