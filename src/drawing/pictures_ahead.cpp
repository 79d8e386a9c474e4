#include "drawing/pictures_ahead.hpp"

#include <algorithm>
#include <cmath>

#include "app/root_timeline.hpp"
#include "app/start.hpp"
#include "engine/canvas.hpp"
#include "engine/clip.hpp"
#include "engine/content_error.hpp"

namespace guide::drawing {

namespace {
// Draws nothing: notes each picture a drawing asks for, at the scale the host's canvas would draw it.
class PictureNotes final : public engine::Canvas {
public:
    explicit PictureNotes(double stageScale) : stageScale_(stageScale), scales_{stageScale} {}
    void save() override { scales_.push_back(scales_.back()); }
    void restore() override {
        if (scales_.size() > 1) scales_.pop_back();
    }
    void transform(const engine::Pose& pose) override { scales_.back() *= std::fabs(pose.scale); }
    void beginLayer() override { save(); }
    void endLayer(double) override { restore(); }
    void fade(double) override {}
    void drawPicture(std::string_view name, engine::Size size, engine::Shade shade) override {
        // A face shaded for a pointer over it or pressed is made when that happens.
        if (shade != engine::Shade::none) return;
        double scale = scales_.back();
        PicturesAhead::Wanted wanted{std::string(name), size, scale, std::fabs(scale - stageScale_) < 1e-9};
        if (std::find(notes.begin(), notes.end(), wanted) == notes.end()) notes.push_back(std::move(wanted));
    }
    void fillRect(const engine::Rect&, engine::Colour) override {}
    void drawRaster(engine::RasterSource&) override {}

    std::vector<PicturesAhead::Wanted> notes;

private:
    double stageScale_;
    std::vector<double> scales_;
};

// Each placement on `frame` is made, not put up: a clip is followed into its own first frame, anything else
// draws itself as it would before it is wired.
void notePlacements(const engine::ClipDefinition& definition, int frame, PictureNotes& notes) {
    for (const engine::Placement& placement : definition.placements()) {
        if (!placement.spans(frame)) continue;
        engine::DisplayObjectPtr made = placement.make();
        if (!made) continue;
        notes.save();
        notes.transform(placement.motion ? placement.motion(frame) : engine::Pose{});
        if (const auto* clip = dynamic_cast<const engine::Clip*>(made.get()))
            notePlacements(clip->definition(), 1, notes);
        else
            made->draw(notes);
        notes.restore();
    }
}
}  // namespace

std::vector<PicturesAhead::Wanted> PicturesAhead::picturesPutUp(const engine::ClipDefinition& root, int frame, double stageScale) {
    PictureNotes notes(stageScale);
    notePlacements(root, frame, notes);
    return std::move(notes.notes);
}

void PicturesAhead::restOn(const engine::ClipDefinition& root, int frame, double stageScale) {
    if (frame == frame_ && stageScale == scale_) return;
    frame_ = frame;
    scale_ = stageScale;
    ahead_.clear();
    next_ = 0;
    // A page, the next and the one before, each with a picture as large as the stage, and room for the
    // smaller pictures they place.
    std::size_t stageBytes = SvgPictures::rasterBytesAt(app::stageSize, stageScale, true);
    pictures_.setRasterBudget(std::max(SvgPictures::defaultRasterBudget, 3 * stageBytes + (4u << 20)));
    for (int page : app::RootTimeline::pagesASwipeReaches(frame))
        for (Wanted& wanted : picturesPutUp(root, page, stageScale)) {
            // What is held already is retained with the page at once, so that making the rest never drops it.
            bool listed = std::find(ahead_.begin(), ahead_.end(), wanted) != ahead_.end();
            if (!listed && !pictures_.retain(wanted.name, wanted.scale, wanted.atStageScale)) ahead_.push_back(std::move(wanted));
        }
}

void PicturesAhead::prepareNext() {
    if (!pending()) return;
    const Wanted& wanted = ahead_[next_++];
    try {
        pictures_.prepare(wanted.name, wanted.size, wanted.scale, wanted.atStageScale);
    } catch (const engine::ContentError&) {
        // A picture that cannot be read is the fault of the page that shows it, reported when it is shown.
    }
}

}  // namespace guide::drawing
