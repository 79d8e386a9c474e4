#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/view_transform.hpp"

#include "engine/stage.hpp"
#include "engine/trace.hpp"

namespace guide::hosts {

// How the window's frames are made: composited from textures by the renderer, or painted by cairo straight
// into the window's own pixels, only where they changed. By itself the host paints where the renderer's GL
// runs on the CPU (a machine without a graphics processor), where that costs less than compositing.
enum class WindowDrawing { automatic, textures, software };

struct WindowOptions {
    bool fullscreen = false;
    bool kiosk = false;  // no cursor from the first frame on
    std::optional<std::string> startPage;
    engine::TraceSink* trace = nullptr;
    bool hidden = false;  // for measuring and comparing frames without showing them
    double scale = 1;     // the window's first size, in stage sizes
    bool vsync = true;    // frames wait for the display's refresh; benchmarks measure without
    WindowDrawing drawing = WindowDrawing::automatic;
};

// The guide in a window of its own: input, the clock, drawing. `run` is the guide's main loop; the
// other members let tests and benchmarks drive single frames.
class GuideWindow {
public:
    explicit GuideWindow(const WindowOptions& options);
    ~GuideWindow();
    GuideWindow(const GuideWindow&) = delete;
    GuideWindow& operator=(const GuideWindow&) = delete;

    int run();
    // Handles the events already waiting, as the main loop would, without ticking or drawing; answers false
    // once the guide should end (closed, or its window destroyed from outside).
    bool handlePending();
    engine::Stage& stage();
    // SDL's number for the window, for tests that reach it through the window system.
    std::uint32_t windowId() const;
    // Whether frames are composited from textures by the renderer (otherwise painted in software).
    bool composited() const;
    // A swipe as the reader makes it; a page turn starts its slide at `nowMs`.
    void swipe(int horizontal, double nowMs);
    // The reader's zoom, as the fingers, the wheel and the keys leave it.
    drawing::ViewTransform view();
    // Draws the state of `nowMs` and shows it.
    void drawFrame(double nowMs);
    // Draws the state of `nowMs` and reads it back: ARGB pixels, row by row, `width` by `height`.
    std::vector<std::uint32_t> drawAndRead(double nowMs, int& width, int& height);

private:
    class Host;
    std::unique_ptr<Host> host_;
};

// Whether a window can be opened here at all.
bool displayAvailable();
// Opens the guide in a window and runs it until it is closed. Returns the process exit status.
int runWindow(const WindowOptions& options);

}  // namespace guide::hosts
