#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace guide::program {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct CommandLine {
    enum class Mode { window, headless, tour, renderBlock, dumpContent, renderPages, listPages, help, version, compareFaces };
    Mode mode = Mode::window;
    bool fullscreen = false;
    bool kiosk = false;  // full screen and no cursor, for unattended screens
    std::optional<std::string> script;     // --script FILE; standard input otherwise
    std::optional<std::string> trace;      // --trace FILE, "-" for standard output
    std::optional<std::string> startPage;  // --page N|LABEL
    std::optional<std::string> directory;  // the tour's output folder
    double scale = 1;
    std::vector<std::string> rest;  // the arguments of a subcommand
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace guide::program
