// The guide in a browser: the page's script feeds it pointer input, the back key, the screen's size and
// the ticks of its clock, and shows the pixels it draws. The guide itself is the same as everywhere.
#include <cairo.h>
#include <emscripten.h>
#include <unicode/udata.h>
#include <unicode/utypes.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/back_key.hpp"
#include "app/start.hpp"
#include "engine/json.hpp"
#include "engine/stage.hpp"
#include "hosts/browser/texture_pictures.hpp"
#include "drawing/cairo_canvas.hpp"
#include "hosts/fault_boundary.hpp"
#include "hosts/page_reading.hpp"
#include "hosts/page_slide.hpp"
#include "hosts/pointer_gestures.hpp"
#include "hosts/stage_bounds.hpp"
#include "drawing/stage_fit.hpp"
#include "drawing/zoomed_drawing.hpp"
#include "hosts/touch_zoom.hpp"
#include "web_icu_data.hpp"

namespace {

EM_JS(void, jsOpenUrl, (const char* url, const char* target), {
    window.open(UTF8ToString(url), UTF8ToString(target), "noopener");
});
EM_JS(void, jsClosed, (), { if (Module.onClosed) Module.onClosed(); });
EM_JS(void, jsTrace, (const char* line), { if (Module.onTrace) Module.onTrace(UTF8ToString(line)); });
// Keeps what the screen shows now as the page that slides away; whether it could.
EM_JS(int, jsKeepShown, (), { return Module.onKeepShown ? Module.onKeepShown() : 0; });

// Decoded pictures are kept up to this many bytes: two full pages at twice the stage's size and the small
// pictures around them. A phone's tab has little memory to spare.
constexpr std::size_t textureBudget = 24u << 20;

// Hands each event to the page as one JSON line, as the headless host writes them.
class PageTrace final : public guide::engine::TraceSink {
public:
    void record(std::int64_t tick, const guide::engine::TraceEvent& event) override {
        jsTrace(guide::engine::traceEventJson(tick, event).c_str());
    }
};

class BrowserHost final : public guide::engine::HostServices {
public:
    BrowserHost(bool traced, int startPage)
        : trace_(traced ? std::make_unique<PageTrace>() : nullptr), stage_(*this, trace_.get()) {
        stage_.setOutsideActor("host");
        pointer_.setFingerAids(true);
        faults_.guard([&] {
            guide::app::startGuide(stage_);
            if (startPage > 0) stage_.root().gotoFrameAndStop(startPage);
        });
    }

    guide::engine::Stage& stage() { return stage_; }
    guide::hosts::PointerGestures& pointer() { return pointer_; }
    guide::hosts::TouchZoom& fingers() { return fingers_; }

    // The page's clock, in milliseconds, as of the step it hands over: the slide is timed by it.
    void setClock(double nowMs) { nowMs_ = nowMs; }
    // A swipe by the reader (a finger, the arrow keys, the back key) turns the page with a slide.
    void swipe(int horizontal, int vertical) {
        slide_.swipe(stage_, horizontal, vertical, nowMs_, [] { return jsKeepShown() != 0; });
    }
    // Where the two pages of a slide stand now, in the canvas's pixels; false when no page slides.
    bool slidePlacement(double nowMs, double* placed) const {
        if (!slide_.active(nowMs)) return false;
        guide::drawing::StageFit fit = guide::drawing::StageFit::of(width_, height_);
        guide::hosts::PageSlide::Placement p = slide_.placement(nowMs, fit.scale);
        placed[0] = p.arriving;
        placed[1] = p.leaving;
        placed[2] = fit.x;
        placed[3] = fit.y;
        placed[4] = std::lround(guide::app::stageSize.width * fit.scale);
        placed[5] = std::lround(guide::app::stageSize.height * fit.scale);
        return true;
    }

    // Every step the page asks for goes through the fault boundary, as in the window: a fault of the
    // content shows the fault page, and the guide starts again from it on the reader's tap.
    bool step(const std::function<void()>& action) {
        bool sound = faults_.guard(action);
        faults_.resume();
        return sound;
    }

    void resize(double cssWidth, double cssHeight, double pixelRatio) {
        pointer_.setScreen({cssWidth, cssHeight});
        width_ = std::max(1, int(std::lround(cssWidth * pixelRatio)));
        height_ = std::max(1, int(std::lround(cssHeight * pixelRatio)));
        pixels_.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
        // The picture kept for a slide was the old size: the page stands in its place at once.
        slide_.finish();
        stage_.markChanged();
    }

    // Draws the stage letterboxed into the pixel buffer, as the page's canvas wants them: RGBA, opaque.
    std::uint8_t* draw() {
        if (!step([&] { paint(); })) step([&] { paint(); });
        return pixels_.data();
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void paint() {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(pixels_.data(), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
        cairo_t* cr = cairo_create(surface);
        guide::drawing::fitStage(cr, width_, height_);
        guide::drawing::CairoCanvas canvas(cr, pictures_);
        const guide::drawing::ViewTransform& view = pointer_.view();
        guide::drawing::showView(cr, width_, height_, view);
        canvas.setZoom(view.scale());
        stage_.draw(canvas);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        // Cairo keeps each pixel as one native-endian word, blue in the lowest byte.
        for (std::size_t i = 0; i < pixels_.size(); i += 4) std::swap(pixels_[i], pixels_[i + 2]);
    }

    void enterGestureMode() override {}
    void openUrl(std::string_view url, std::string_view target) override {
        jsOpenUrl(std::string(url).c_str(), std::string(target).c_str());
    }
    void closeApplication() override { jsClosed(); }

    std::unique_ptr<PageTrace> trace_;
    guide::engine::Stage stage_;
    guide::hosts::FaultBoundary faults_{stage_, std::cerr, guide::app::startGuide};
    guide::hosts::TexturePictures pictures_{"/pictures", textureBudget};
    guide::hosts::PointerGestures pointer_{stage_, [this](int horizontal, int vertical) { swipe(horizontal, vertical); }};
    guide::hosts::TouchZoom fingers_{pointer_};
    guide::hosts::PageSlide slide_;
    double nowMs_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(4, 0);
};

std::unique_ptr<BrowserHost> host;

}  // namespace

extern "C" {

// The line-break rules come with the program; ICU gets them before anything asks for them.
EMSCRIPTEN_KEEPALIVE int guide_start(int startPage, int traced) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* icuData = web_icu_data::find("icudt72l.dat");
    if (!icuData) return 0;
    udata_setCommonData(icuData->bytes.data(), &status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "guide: the text rules cannot be loaded: %s\n", u_errorName(status));
        return 0;
    }
    host = std::make_unique<BrowserHost>(traced != 0, startPage);
    return 1;
}

EMSCRIPTEN_KEEPALIVE void guide_resize(double cssWidth, double cssHeight, double pixelRatio) {
    host->resize(cssWidth, cssHeight, pixelRatio);
}

// Whether a page slides at `nowMs`; if so, and `placed` is given: the arriving page's and the leaving
// picture's offsets, then the stage's rectangle (x, y, width, height), all in whole pixels of the canvas.
EMSCRIPTEN_KEEPALIVE int guide_slide(double nowMs, double* placed) {
    double ignored[6];
    return host->slidePlacement(nowMs, placed ? placed : ignored) ? 1 : 0;
}

// Each step of the reader's answers whether a page slides after it. `nowMs` is the page's clock.
// Phases: 0 press, 1 move, 2 release, 3 cancel. Coordinates are CSS pixels on the full-screen canvas.
EMSCRIPTEN_KEEPALIVE int guide_pointer(int phase, double x, double y, double ms, double nowMs) {
    host->setClock(nowMs);
    host->step([&] {
        auto& p = host->pointer();
        switch (phase) {
            case 0: p.press({x, y}, ms); break;
            case 1: p.move({x, y}, ms); break;
            case 2: p.release({x, y}, ms); break;
            default: p.cancel(); break;
        }
    });
    return guide_slide(nowMs, nullptr);
}

// One finger of several on the glass, by the browser's number for it: one presses, two pinch, one pans
// while zoomed. Phases as for guide_pointer. Answers what guide_pointer does, and 2 more when the zoom moved.
EMSCRIPTEN_KEEPALIVE int guide_finger(int phase, double id, double x, double y, double ms, double nowMs) {
    host->setClock(nowMs);
    const guide::drawing::ViewTransform before = host->pointer().view();
    host->step([&] {
        auto& f = host->fingers();
        auto finger = static_cast<std::int64_t>(id);
        switch (phase) {
            case 0: f.down(finger, {x, y}, ms); break;
            case 1: f.move(finger, {x, y}, ms); break;
            case 2: f.up(finger, {x, y}, ms); break;
            default: f.cancel(finger); break;
        }
    });
    bool zoomMoved = !(host->pointer().view() == before);
    return guide_slide(nowMs, nullptr) | (zoomMoved ? 2 : 0);
}

// Zooms by `factor` about a CSS point (Ctrl with the wheel or a key); a factor of 0 shows the page whole.
// Answers whether the zoom changed.
EMSCRIPTEN_KEEPALIVE int guide_zoom(double factor, double x, double y) {
    auto& view = host->pointer().view();
    const guide::drawing::ViewTransform before = view;
    if (factor <= 0)
        view.reset();
    else
        host->pointer().zoomBy(factor, {x, y});
    return host->pointer().view() == before ? 0 : 1;
}

// What the page on screen says and offers, for the layer a screen reader reads (see page_reading.hpp).
EMSCRIPTEN_KEEPALIVE const char* guide_reading() {
    static std::string reading;
    reading = guide::hosts::readingJson(host->stage());
    return reading.c_str();
}

// A control activated through the screen reader's layer does what a tap on it does: it is pressed and
// released at its middle, through the same hit testing. Answers whether a page slides after it.
EMSCRIPTEN_KEEPALIVE int guide_activate(const char* path, double nowMs) {
    host->setClock(nowMs);
    host->step([&] {
        const guide::engine::DisplayObject* object = host->stage().find(path);
        auto bounds = object ? guide::hosts::stageBounds(*object) : std::nullopt;
        if (!bounds) return;
        host->stage().pointerDown(bounds->centre());
        host->stage().pointerUp(bounds->centre());
    });
    return guide_slide(nowMs, nullptr);
}

// The arrow keys stand for swipes, as in the window.
EMSCRIPTEN_KEEPALIVE int guide_swipe(int horizontal, double nowMs) {
    host->setClock(nowMs);
    host->step([&] { host->swipe(horizontal, 0); });
    return guide_slide(nowMs, nullptr);
}

// The back key (the browser's back, Escape) goes back to the page the reader came from, as in the window.
EMSCRIPTEN_KEEPALIVE int guide_back(double nowMs) {
    host->setClock(nowMs);
    host->step([&] { guide::app::goBack(host->stage()); });
    return guide_slide(nowMs, nullptr);
}

EMSCRIPTEN_KEEPALIVE int guide_advance() {
    bool changed = false;
    if (!host->step([&] { changed = host->stage().advance(); })) changed = true;
    return changed ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* guide_draw() { return host->draw(); }
EMSCRIPTEN_KEEPALIVE int guide_width() { return host->width(); }
EMSCRIPTEN_KEEPALIVE int guide_height() { return host->height(); }
EMSCRIPTEN_KEEPALIVE int guide_frame() { return host->stage().root().frame(); }

// Where an instance is drawn, in stage units, for whoever wants to put a finger on it (the browser tests).
EMSCRIPTEN_KEEPALIVE int guide_locate(const char* path, double* box) {
    const guide::engine::DisplayObject* object = host->stage().find(path);
    if (!object || !object->isInstance() || !object->visible()) return 0;
    auto bounds = guide::hosts::stageBounds(*object);
    if (!bounds) return 0;
    box[0] = bounds->x;
    box[1] = bounds->y;
    box[2] = bounds->width;
    box[3] = bounds->height;
    return 1;
}
}

int main() { return 0; }
