#include "command_line.hpp"

#include <charconv>

namespace guide::program {

std::string usage() {
    return "usage:\n"
           "  guide [--fullscreen|--kiosk] [--page N|LABEL] [--trace FILE]\n"
           "                                                         open the guide in a window; --kiosk: full\n"
           "                                                         screen with no cursor, for unattended screens\n"
           "  guide --headless [--script FILE] [--trace FILE|-] [--page N|LABEL] [--scale S]\n"
           "                                                         run a script without a window\n"
           "  guide tour [DIR] [--scale S]                           render the headless tour to PNG files\n"
           "  guide render-block ...                                 render one text block to a PNG file\n"
           "  guide render-pages DIR [--scale S]                     render every resting page to DIR/page-NNN.png\n"
           "  guide list-pages                                       print the page plan as a table\n"
           "  guide dump-content                                     print every text block registration as JSON\n"
           "  guide compare-faces --out F.png NAME=FACE.ttf[,COMPANION.ttf] ...\n"
           "                                                         set the guide's texts in candidate faces\n"
           "  guide --help | --version                               print this text or the version\n";
}

namespace {
double parseScale(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0 && value <= 8))
        throw UsageError("--scale takes a number above 0 and at most 8, not \"" + text + "\"");
    return value;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    std::size_t i = 0;
    // Subcommands that take nothing more.
    const std::pair<const char*, CommandLine::Mode> bare[] = {{"list-pages", CommandLine::Mode::listPages},
                                                              {"dump-content", CommandLine::Mode::dumpContent}};
    // --help and --version answer whatever else stands beside them, as command-line programs do.
    for (const auto& a : args) {
        if (a == "--help" || a == "--version") {
            cl.mode = a == "--help" ? CommandLine::Mode::help : CommandLine::Mode::version;
            return cl;
        }
    }
    for (const auto& [name, mode] : bare) {
        if (args.empty() || args[0] != name) continue;
        if (args.size() > 1) throw UsageError(std::string(name) + " takes no arguments");
        cl.mode = mode;
        return cl;
    }
    if (!args.empty() && args[0] == "tour") {
        cl.mode = CommandLine::Mode::tour;
        i = 1;
    } else if (!args.empty() && args[0] == "render-pages") {
        if (args.size() < 2 || args[1].starts_with("-")) throw UsageError("render-pages needs a folder to write to");
        cl.mode = CommandLine::Mode::renderPages;
        cl.directory = args[1];
        i = 2;
    } else if (!args.empty() && (args[0] == "render-block" || args[0] == "compare-faces")) {
        cl.mode = args[0] == "render-block" ? CommandLine::Mode::renderBlock : CommandLine::Mode::compareFaces;
        cl.rest.assign(args.begin() + 1, args.end());
        return cl;
    }
    auto value = [&](const std::string& flag) -> std::string {
        if (i + 1 >= args.size()) throw UsageError(flag + " needs a value");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless" && cl.mode == CommandLine::Mode::window) cl.mode = CommandLine::Mode::headless;
        else if (a == "--fullscreen") cl.fullscreen = true;
        else if (a == "--kiosk") cl.kiosk = cl.fullscreen = true;
        else if (a == "--script") cl.script = value(a);
        else if (a == "--trace") cl.trace = value(a);
        else if (a == "--page") cl.startPage = value(a);
        else if (a == "--scale") cl.scale = parseScale(value(a));
        else if (cl.mode == CommandLine::Mode::renderPages && a != "--scale") throw UsageError("render-pages takes only --scale");
        else if (cl.mode == CommandLine::Mode::tour && !cl.directory && !a.starts_with("-")) cl.directory = a;
        else throw UsageError("unknown argument \"" + a + "\"");
    }
    if (cl.script && cl.mode != CommandLine::Mode::headless) throw UsageError("--script goes with --headless");
    if (cl.kiosk && cl.mode != CommandLine::Mode::window) throw UsageError("--kiosk goes with the window only");
    if (cl.mode == CommandLine::Mode::renderPages && (cl.fullscreen || cl.trace || cl.startPage))
        throw UsageError("render-pages takes only --scale");
    return cl;
}

}  // namespace guide::program
