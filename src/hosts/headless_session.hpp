#pragma once
#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/start.hpp"
#include "engine/host_services.hpp"
#include "engine/stage.hpp"
#include "hosts/pointer_gestures.hpp"
#include "hosts/stage_bounds.hpp"
#include "drawing/svg_pictures.hpp"
#include "hosts/swipe_recognizer.hpp"
#include "text/cairo_handles.hpp"

namespace guide::hosts {

// A script line that cannot be run: an unknown command, a path that names nothing, a malformed number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Output the run needed and could not make: a screenshot that cannot be written, a picture that does not
// draw. The run fails with it, as when the disk fills, rather than handing on a defective file.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The limits of a script: its size, one line, one tick count (an hour of frames at 24 a second), and in
// all the frames it may run (ten hours of frames) and the bytes of the screenshots it may write (4 GiB).
inline constexpr std::size_t maxScriptBytes = 1024 * 1024;
inline constexpr std::size_t maxScriptLineBytes = 4096;
inline constexpr int maxTickCount = 24 * 60 * 60;
inline constexpr long long maxScriptTicks = 10LL * maxTickCount;
inline constexpr std::uintmax_t maxScriptBytesWritten = std::uintmax_t{4} << 30;

// The guide without a window, driven by script lines: the same engine, ticked and tapped by the script.
class HeadlessSession final : private engine::HostServices {
public:
    struct Options {
        engine::TraceSink* trace = nullptr;
        std::ostream* out = nullptr;  // where `state` prints
        double scale = 1;             // pixels per stage unit in screenshots
        std::filesystem::path shotDirectory = ".";
        std::function<void(engine::Stage&)> startGuide = app::startGuide;  // what arrives on the stage first
        std::uintmax_t screenshotBytes = maxScriptBytesWritten;  // what its screenshots may take in all
    };
    explicit HeadlessSession(Options options);

    engine::Stage& stage() { return stage_; }
    bool closed() const { return stage_.closed(); }
    // Runs one script line; blank lines and # comments do nothing.
    void run(std::string_view line);
    // Runs a whole script; a bad line stops it with a ScriptError that names the line.
    void runScript(std::string_view script);
    void writeScreenshot(const std::filesystem::path& file) const;
    // The stage as a screenshot shows it, moved sideways by `shift` stage units.
    text::SurfaceHandle screenshot(double shift = 0) const;
    // Swipes by `horizontal` and answers the frame a window would show `ms` milliseconds into the page
    // turn's slide (the settled page once the slide is over, or when the page did not turn).
    text::SurfaceHandle slideFrame(int horizontal, double ms);
    std::string stateJson() const;
    std::vector<std::string> openedUrls() const { return opened_; }
    const drawing::SvgPictures& pictures() const { return pictures_; }
    // The reader's zoom, as `zoom` and `pan` leave it; back at 1× once the root moves to another page.
    const drawing::ViewTransform& view() const { return pointer_.view(); }

private:
    void writeSurface(cairo_surface_t* surface, const std::filesystem::path& file) const;
    void enterGestureMode() override {}
    void openUrl(std::string_view url, std::string_view target) override;
    void closeApplication() override {}

    void tick(int count);
    void tapAt(engine::Point at);
    void drag(engine::Point from, engine::Point to, double ms);
    void goToPage(std::string_view page);

    Options options_;
    long long ticksRun_ = 0;
    mutable std::uintmax_t bytesWritten_ = 0;
    engine::Stage stage_;
    mutable drawing::SvgPictures pictures_;
    // The script's pointer, on a screen the size of the stage: a stage unit stands for a point.
    mutable PointerGestures pointer_{stage_};
    std::vector<std::string> opened_;
};

// Makes the folders a file is to be written in; a folder that cannot be made is an OutputError that says why.
void makeFolderFor(const std::filesystem::path& file);

}  // namespace guide::hosts
