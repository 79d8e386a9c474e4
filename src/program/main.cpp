#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "content/guide_fonts.hpp"
#include "engine/content_error.hpp"
#include "engine/system_fault.hpp"
#include "hosts/bounded_input.hpp"
#include "program/command_boundary.hpp"
#include "program/command_line.hpp"
#include "content_tools/compare_faces_command.hpp"
#include "content_tools/content_dump.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/json_lines_trace.hpp"
#include "hosts/page_choice.hpp"
#include "program/memory_policy.hpp"
#include "content_tools/page_renderer.hpp"
#include "content_tools/tour.hpp"
#include "hosts/window_host.hpp"
#include "text/literal_screening.hpp"
#if __has_include("content_tools/render_block_command.hpp")
#include "content_tools/render_block_command.hpp"
#define GUIDE_HAS_RENDER_BLOCK 1
#endif

using namespace guide::content_tools;
using namespace guide::hosts;
using namespace guide::program;

namespace {
// Opens the trace the command line asks for; null when it asks for none.
std::unique_ptr<guide::engine::TraceSink> openTrace(const CommandLine& cl, std::unique_ptr<std::ofstream>& file) {
    if (!cl.trace) return nullptr;
    if (*cl.trace == "-") return std::make_unique<JsonLinesTrace>(std::cout);
    file = std::make_unique<std::ofstream>(*cl.trace);
    if (!*file) throw UsageError("cannot write the trace to " + guide::text::excerpt(*cl.trace, 200));
    return std::make_unique<JsonLinesTrace>(*file);
}

// A trace that could not be written whole is a failure of the run, not a quiet loss.
void finishTrace(const CommandLine& cl, std::ofstream* file) {
    if (file && !(*file << std::flush)) throw guide::engine::SystemFault("cannot write the trace to " + guide::text::excerpt(*cl.trace, 200));
}

int runHeadless(const CommandLine& cl, std::string_view script, const std::string& shotDirectory) {
    if (cl.startPage)
        if (auto problem = guidePageProblem(*cl.startPage)) throw UsageError("--page: " + *problem);
    std::unique_ptr<std::ofstream> traceFile;
    auto trace = openTrace(cl, traceFile);
    HeadlessSession session({trace.get(), &std::cout, cl.scale, shotDirectory});
    if (cl.startPage) session.run("page " + *cl.startPage);
    session.runScript(script);
    finishTrace(cl, traceFile.get());
    return 0;
}

std::string readScript(const CommandLine& cl) {
    return readBounded(cl.script.value_or("-"), maxScriptBytes, "script");
}
}  // namespace

int runProgram(int argc, char** argv) {
    guide::content::useGuideFonts();
    CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.mode) {
        case CommandLine::Mode::renderBlock:
#ifdef GUIDE_HAS_RENDER_BLOCK
            return runRenderBlockCommand(argc - 2, argv + 2);
#else
            throw UsageError("this build has no render-block");
#endif
        case CommandLine::Mode::compareFaces: return runCompareFacesCommand(cl.rest);
        case CommandLine::Mode::help: std::cout << usage(); return 0;
        case CommandLine::Mode::version: std::cout << "guide " GUIDE_VERSION "\n"; return 0;
        case CommandLine::Mode::dumpContent: dumpContent(std::cout); return 0;
        case CommandLine::Mode::listPages: listPages(std::cout); return 0;
        case CommandLine::Mode::renderPages: renderPages(*cl.directory, cl.scale, std::cout); return 0;
        case CommandLine::Mode::headless: return runHeadless(cl, readScript(cl), ".");
        case CommandLine::Mode::tour: {
            std::string dir = cl.directory.value_or("tour");
            runHeadless(cl, tourScript(), dir);
            std::cout << "The headless tour is in " << dir << "/\n";
            return 0;
        }
        case CommandLine::Mode::window: {
            // A page that does not exist is refused before any window opens, as the headless run refuses it.
            if (cl.startPage)
                if (auto problem = guidePageProblem(*cl.startPage)) throw UsageError("--page: " + *problem);
            if (!displayAvailable()) {
                std::cerr << "guide: no display was found, so no window can open here (DISPLAY and WAYLAND_DISPLAY "
                             "name none that answers); --headless runs the guide without one\n";
                return 1;
            }
            std::unique_ptr<std::ofstream> traceFile;
            auto trace = openTrace(cl, traceFile);
            int status = runWindow({.fullscreen = cl.fullscreen, .kiosk = cl.kiosk, .startPage = cl.startPage, .trace = trace.get()});
            finishTrace(cl, traceFile.get());
            return status;
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    returnLargeBuffersToTheSystem();
    int status = runCommand([&] { return runProgram(argc, argv); }, std::cerr);
    // Output lost to a full disk or a closed pipe is a failure, not a success.
    if (!(std::cout << std::flush)) {
        std::cerr << "guide: cannot write standard output\n";
        return status == 0 ? 1 : status;
    }
    return status;
}
