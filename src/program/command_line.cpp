#include "command_line.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "hosts/scale_range.hpp"
#include "text/literal_screening.hpp"

namespace guide::program {

std::string usage() {
    return "usage:\n"
           "  guide [--fullscreen|--kiosk] [--page N|LABEL] [--trace FILE]\n"
           "                                                         open the guide in a window; --kiosk: full\n"
           "                                                         screen with no cursor, for unattended screens\n"
           "  guide --headless [--script FILE] [--trace FILE|-] [--page N|LABEL] [--scale S]\n"
           "                                                         run a script without a window\n"
           "  guide tour [DIR] [--scale S]                           render the headless tour to PNG files\n"
           "  guide render-block FILE --box WxH --out F.png ...      render one text block literal to a PNG file\n"
           "                                                         (guide render-block --help for its options)\n"
           "  guide render-pages DIR [--scale S]                     render every resting page to DIR/page-NNN.png\n"
           "  guide list-pages                                       print the page plan as a table\n"
           "  guide dump-content                                     print every text block registration as JSON\n"
           "  guide compare-faces --out F.png NAME=FACE.ttf[,COMPANION.ttf] ...\n"
           "                                                         set the guide's texts in candidate faces\n"
           "  guide -h|--help | --version                            print this text or the version\n"
           "S, the scale of the pictures written, is from 0.25 to 8; an option's value may follow an equals sign,\n"
           "as in --page=5.\n";
}

namespace {
double scaleOf(const std::string& text) {
    auto value = hosts::parseScale(text);
    if (!value) throw UsageError(std::string("--scale takes ") + hosts::scaleRange + ", not \"" + text::excerpt(text) + "\"");
    return *value;
}

// The options that take a value, which may stand as the next argument or after an equals sign.
constexpr std::string_view valued[] = {"--script", "--trace", "--page", "--scale"};

// "--name=value" becomes "--name" "value", for the options that take a value; "-h" is "--help".
std::vector<std::string> spelledOut(const std::vector<std::string>& args) {
    std::vector<std::string> out;
    for (const std::string& a : args) {
        const std::size_t equals = a.find('=');
        const std::string name = a.substr(0, equals);
        if (a == "-h") {
            out.push_back("--help");
        } else if (a.starts_with("--") && equals != std::string::npos &&
                   std::find(std::begin(valued), std::end(valued), name) != std::end(valued)) {
            out.push_back(name);
            out.push_back(a.substr(equals + 1));
        } else {
            out.push_back(a);
        }
    }
    return out;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& given) {
    CommandLine cl;
    std::size_t i = 0;
    // Subcommands with usages of their own read their own arguments, --help included.
    if (!given.empty() && (given[0] == "render-block" || given[0] == "compare-faces")) {
        cl.mode = given[0] == "render-block" ? CommandLine::Mode::renderBlock : CommandLine::Mode::compareFaces;
        cl.rest.assign(given.begin() + 1, given.end());
        return cl;
    }
    const std::vector<std::string> args = spelledOut(given);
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
        else if (a == "--scale") cl.scale = scaleOf(value(a));
        else if (cl.mode == CommandLine::Mode::renderPages && a != "--scale") throw UsageError("render-pages takes only --scale");
        else if (cl.mode == CommandLine::Mode::tour && !cl.directory && !a.starts_with("-")) cl.directory = a;
        else throw UsageError("unknown argument \"" + text::excerpt(a) + "\"");
    }
    if (cl.script && cl.mode != CommandLine::Mode::headless) throw UsageError("--script goes with --headless");
    if (cl.kiosk && cl.mode != CommandLine::Mode::window) throw UsageError("--kiosk goes with the window only");
    if (cl.mode == CommandLine::Mode::renderPages && (cl.fullscreen || cl.trace || cl.startPage))
        throw UsageError("render-pages takes only --scale");
    return cl;
}

}  // namespace guide::program
