#include "headless_session.hpp"

#include <cairo.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <sstream>

#include "app/back_key.hpp"
#include "app/start.hpp"
#include "engine/json.hpp"
#include "drawing/cairo_canvas.hpp"
#include "hosts/page_slide.hpp"
#include "drawing/png_file.hpp"
#include "drawing/zoomed_drawing.hpp"
#include "hosts/page_choice.hpp"
#include "text/cairo_handles.hpp"
#include "text/literal_screening.hpp"

namespace guide::hosts {

namespace {
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A word or line of the script as a message may show it: short, with control characters as \xNN.
std::string shown(std::string_view text) { return text::excerpt(text, 60); }

std::string quoted(std::string_view text) { return "\"" + shown(text) + "\""; }

template <class Number>
Number number(std::string_view word, const char* what) {
    Number value{};
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    bool finite = true;
    if constexpr (std::is_floating_point_v<Number>) finite = std::isfinite(value);
    if (error != std::errc{} || end != word.data() + word.size() || !finite)
        throw ScriptError(quoted(word) + " is not a valid " + what);
    return value;
}

void expectCount(const std::vector<std::string_view>& w, std::size_t count, const char* usage) {
    if (w.size() != count) throw ScriptError(std::string("usage: ") + usage);
}
}  // namespace

HeadlessSession::HeadlessSession(Options options) : options_(std::move(options)), stage_(*this, options_.trace) {
    stage_.setOutsideActor("script");
    options_.startGuide(stage_);
}

void HeadlessSession::openUrl(std::string_view url, std::string_view) { opened_.emplace_back(url); }

void HeadlessSession::runScript(std::string_view script) {
    std::size_t number = 0, start = 0;
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        std::string_view line = script.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++number;
        try {
            if (line.size() > maxScriptLineBytes)
                throw ScriptError("the line has " + std::to_string(line.size()) + " bytes, more than the " +
                                  std::to_string(maxScriptLineBytes) + " a line may have");
            run(line);
        } catch (const ScriptError& e) {
            throw ScriptError("script line " + std::to_string(number) + " (" + shown(line) + "): " + e.what());
        } catch (const OutputError& e) {
            throw OutputError("script line " + std::to_string(number) + " (" + shown(line) + "): " + e.what());
        }
        if (end == std::string_view::npos || closed()) break;
        start = end + 1;
    }
}

void HeadlessSession::run(std::string_view line) {
    auto w = words(line);
    if (w.empty() || w[0].front() == '#') return;
    std::string_view command = w[0];
    if (command == "tick") {
        if (w.size() > 2) throw ScriptError("usage: tick [N]");
        int count = w.size() == 2 ? number<int>(w[1], "frame count") : 1;
        if (count < 0 || count > maxTickCount)
            throw ScriptError("a frame count is from 0 to " + std::to_string(maxTickCount) + " (an hour of frames)");
        tick(count);
    } else if (command == "tap") {
        expectCount(w, 2, "tap PATH");
        engine::DisplayObject* target = stage_.find(w[1]);
        if (!target || !target->isInstance()) throw ScriptError(quoted(w[1]) + " names nothing on screen");
        auto box = stageBounds(*target);
        if (!box) throw ScriptError(quoted(w[1]) + " has nothing drawn to tap");
        tapAt(box->centre());
    } else if (command == "tapxy") {
        expectCount(w, 3, "tapxy X Y");
        tapAt(pointer_.toStage({number<double>(w[1], "coordinate"), number<double>(w[2], "coordinate")}));
    } else if (command == "swipe") {
        expectCount(w, 2, "swipe H");
        int h = number<int>(w[1], "swipe offset");
        if (h < -1 || h > 1) throw ScriptError("a swipe offset is -1, 0 or +1");
        stage_.swipe(h, 0);
    } else if (command == "drag") {
        expectCount(w, 6, "drag X1 Y1 X2 Y2 MS");
        double ms = number<double>(w[5], "duration");
        if (ms < 0) throw ScriptError("a duration cannot be negative");
        drag({number<double>(w[1], "coordinate"), number<double>(w[2], "coordinate")},
             {number<double>(w[3], "coordinate"), number<double>(w[4], "coordinate")}, ms);
    } else if (command == "zoom") {
        expectCount(w, 4, "zoom F X Y");
        double factor = number<double>(w[1], "zoom factor");
        if (factor < drawing::ViewTransform::minScale || factor > drawing::ViewTransform::maxScale) throw ScriptError("a zoom factor is from 1 to 3");
        pointer_.view().zoomAbout(factor, {number<double>(w[2], "coordinate"), number<double>(w[3], "coordinate")});
    } else if (command == "pan") {
        expectCount(w, 3, "pan DX DY");
        pointer_.view().pan(number<double>(w[1], "distance"), number<double>(w[2], "distance"));
    } else if (command == "back") {
        expectCount(w, 1, "back");
        app::goBack(stage_);
    } else if (command == "page") {
        expectCount(w, 2, "page N|LABEL");
        goToPage(w[1]);
    } else if (command == "shot") {
        expectCount(w, 2, "shot FILE");
        writeScreenshot(options_.shotDirectory / std::string(w[1]));
    } else if (command == "slideshot") {
        expectCount(w, 4, "slideshot H MS FILE");
        int h = number<int>(w[1], "swipe offset");
        if (h < -1 || h > 1) throw ScriptError("a swipe offset is -1, 0 or +1");
        double ms = number<double>(w[2], "time");
        if (ms < 0) throw ScriptError("a time cannot be negative");
        writeSurface(slideFrame(h, ms).get(), options_.shotDirectory / std::string(w[3]));
    } else if (command == "state") {
        expectCount(w, 1, "state");
        if (options_.out) *options_.out << stateJson() << '\n';
    } else {
        throw ScriptError("unknown command " + quoted(command));
    }
}

void HeadlessSession::tick(int count) {
    if (ticksRun_ + count > maxScriptTicks)
        throw ScriptError("the script would run more than the " + std::to_string(maxScriptTicks) +
                          " frames (ten hours) a script may run in all");
    ticksRun_ += count;
    for (int i = 0; i < count && !closed(); ++i) stage_.advance();
}

void HeadlessSession::tapAt(engine::Point at) {
    stage_.pointerDown(at);
    stage_.pointerUp(at);
}

void HeadlessSession::drag(engine::Point from, engine::Point to, double ms) {
    pointer_.press(from, 0);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps;
        pointer_.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, ms * t);
    }
    pointer_.release(to, ms);
}

void HeadlessSession::goToPage(std::string_view page) {
    engine::Clip& root = stage_.root();
    if (auto problem = pageProblem(page, root.definition())) throw ScriptError(*problem);
    if (page.find_first_not_of("0123456789") == std::string_view::npos)
        root.gotoFrameAndStop(std::stoi(std::string(page)));
    else
        root.gotoAndStop(std::string(page));
}

text::SurfaceHandle HeadlessSession::screenshot(double shift) const {
    int w = static_cast<int>(app::stageSize.width * options_.scale + 0.5);
    int h = static_cast<int>(app::stageSize.height * options_.scale + 0.5);
    text::SurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)};
    text::ContextHandle cr{cairo_create(surface.get())};
    drawing::fitStage(cr.get(), w, h);
    // A sliding page moves by whole pixels, as it does in the window.
    cairo_translate(cr.get(), std::round(shift * options_.scale) / options_.scale, 0);
    drawing::CairoCanvas canvas(cr.get(), pictures_);
    const drawing::ViewTransform& view = pointer_.view();
    drawing::showView(cr.get(), w, h, view);
    canvas.setZoom(view.scale());
    stage_.draw(canvas);
    if (auto failure = pictures_.takeFailure()) throw OutputError(*failure + "; the frame is not written");
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw OutputError(std::string("the frame does not draw: ") + cairo_status_to_string(cairo_surface_status(surface.get())));
    return surface;
}

text::SurfaceHandle HeadlessSession::slideFrame(int horizontal, double ms) {
    text::SurfaceHandle leaving;
    PageSlide slide;
    slide.swipe(stage_, horizontal, 0, 0, [&] {
        leaving = screenshot();
        return true;
    });
    PageSlide::Placement placed = slide.placement(ms, options_.scale);
    text::SurfaceHandle frameShown = screenshot(placed.arriving / options_.scale);
    if (!slide.active(ms)) return frameShown;
    text::ContextHandle cr{cairo_create(frameShown.get())};
    cairo_set_source_surface(cr.get(), leaving.get(), placed.leaving, 0);
    cairo_paint(cr.get());
    return frameShown;
}

void HeadlessSession::writeScreenshot(const std::filesystem::path& file) const { writeSurface(screenshot().get(), file); }

void HeadlessSession::writeSurface(cairo_surface_t* surface, const std::filesystem::path& file) const {
    if (bytesWritten_ >= options_.screenshotBytes)
        throw ScriptError("the script has written " + std::to_string(bytesWritten_) + " bytes of screenshots, all of the " +
                          std::to_string(options_.screenshotBytes) + " a script may write");
    makeFolderFor(file);
    const drawing::PngFileWritten png = drawing::writePngFile(surface, file, drawing::PngEffort::fast);
    if (!png.written()) throw OutputError("cannot write " + shown(file.string()) + ": " + *png.failure);
    bytesWritten_ += png.bytes;
}

void makeFolderFor(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return;
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) throw OutputError("cannot make the folder " + shown(file.parent_path().string()) + ": " + failure.message());
}

namespace {
void describe(const engine::Stage& stage, const engine::DisplayObject& o, std::string& out, bool& first) {
    if (o.isInstance() && o.parent()) {
        out += first ? "" : ", ";
        first = false;
        out += "{\"path\": ";
        engine::appendJsonString(out, stage.pathOf(o));
        out += ", \"class\": ";
        engine::appendJsonString(out, o.className());
        auto* clip = dynamic_cast<const engine::Clip*>(&o);
        out += ", \"frame\": " + (clip ? std::to_string(clip->frame()) : std::string("null"));
        out += ", \"playing\": " + (clip ? std::string(clip->playing() ? "true" : "false") : std::string("null"));
        out += std::string(", \"visible\": ") + (o.visible() ? "true" : "false") + "}";
    }
    if (auto* clip = dynamic_cast<const engine::Clip*>(&o))
        for (const engine::DisplayObject* child : clip->children()) describe(stage, *child, out, first);
}
}  // namespace

std::string HeadlessSession::stateJson() const {
    const engine::Clip& root = stage_.root();
    auto label = root.definition().labelOn(root.frame());
    std::string out = "{\"frame\": " + std::to_string(root.frame()) + ", \"label\": ";
    if (label)
        engine::appendJsonString(out, *label);
    else
        out += "null";
    out += std::string(", \"playing\": ") + (root.playing() ? "true" : "false") + ", \"instances\": [";
    bool first = true;
    describe(stage_, root, out, first);
    out += "]}";
    return out;
}

}  // namespace guide::hosts
