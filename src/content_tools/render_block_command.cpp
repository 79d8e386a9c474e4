#include "content_tools/render_block_command.hpp"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "hosts/bounded_input.hpp"
#include "drawing/png_file.hpp"
#include "hosts/scale_range.hpp"
#include "text/attribute_values.hpp"
#include "text/block_raster.hpp"
#include "text/cairo_handles.hpp"
#include "text/layout_block.hpp"
#include "text/literal_screening.hpp"
#include "text/markup_options.hpp"
#include "text/text_block_reader.hpp"
#include "text/utf_conversion.hpp"

namespace guide::content_tools {
namespace {
// The largest box side the command takes, as a literal's lengths are bounded too.
constexpr double maxBoxSide = 10000;

using namespace guide::text;

constexpr const char* usage =
    "usage: guide render-block FILE|- --box WxH --out FILE.png [--scale S] [--background #rrggbb] [--lines]\n"
    "  FILE holds one text block literal, the markup of a block as dump-content shows them (- for standard\n"
    "  input); it is laid out in a box of W by H stage units and written to FILE.png.\n"
    "  --width W --height H   may stand for --box\n"
    "  --scale S              pixels per unit, from 0.25 to 8 (default 1)\n"
    "  --background #rrggbb   paint the box first; transparent otherwise\n"
    "  --lines                print each line laid out, with its width and baseline\n";

struct Arguments {
    std::string input;
    std::string output;
    std::optional<double> width;
    std::optional<double> height;
    double scale = 1;
    std::optional<Colour> background;
    bool lines = false;
    bool help = false;
};

// A box side: above 0 and at most the largest side.
std::optional<double> positive(std::string_view text) {
    auto value = parseNumber(text);
    if (!value || !(*value > 0 && *value <= maxBoxSide)) return std::nullopt;
    return value;
}

// Answers the arguments, or an explanation of what is wrong with them.
std::optional<Arguments> parseArguments(int argc, char** argv, std::string& problem) {
    Arguments args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        auto bad = [&](std::string_view what) {
            problem = excerpt(arg) + ": " + std::string(what);
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            args.help = true;
            return args;
        } else if (arg == "--box") {
            auto v = value();
            auto x = v ? v->find('x') : std::string_view::npos;
            if (x == std::string_view::npos) return bad("expected WxH, such as 551.2x101");
            args.width = positive(v->substr(0, x));
            args.height = positive(v->substr(x + 1));
            if (!args.width || !args.height) return bad("expected WxH with numbers above 0 and at most 10000");
        } else if (arg == "--width" || arg == "--height") {
            auto v = value();
            auto number = v ? positive(*v) : std::nullopt;
            if (!number) return bad("expected a number above 0 and at most 10000");
            (arg == "--width" ? args.width : args.height) = number;
        } else if (arg == "--scale") {
            auto v = value();
            auto number = v ? hosts::parseScale(*v) : std::nullopt;
            if (!number) return bad(std::string("expected ") + hosts::scaleRange);
            args.scale = *number;
        } else if (arg == "--background") {
            auto v = value();
            args.background = v ? parseColour(*v) : std::nullopt;
            if (!args.background) return bad("expected a colour #rrggbb");
        } else if (arg == "--out") {
            auto v = value();
            if (!v || v->empty()) return bad("expected a file name");
            args.output = *v;
        } else if (arg == "--lines") {
            args.lines = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return bad("unknown option");
        } else if (args.input.empty()) {
            args.input = arg;
        } else {
            return bad("only one input file is read");
        }
    }
    if (args.help) return args;
    if (args.input.empty()) problem = "no input file (use - for standard input)";
    else if (!args.width || !args.height) problem = "the box size is missing (--box WxH)";
    else if (args.output.empty()) problem = "no output file (--out FILE.png)";
    if (!problem.empty()) return std::nullopt;
    return args;
}


void printLines(const TextBlockSpec& spec, const LaidOutBlock& block) {
    std::vector<std::u16string> texts;
    for (const ParagraphSpec& p : spec.paragraphs) {
        std::u16string& text = texts.emplace_back();
        for (const SpanSpec& s : p.spans) text += s.text;
    }
    for (const LineExtent& line : block.lines) {
        const std::u16string_view text = std::u16string_view(texts[line.paragraph]).substr(line.start, line.end - line.start);
        std::printf("paragraph %zu  width %.3f  baseline %.3f  \"%s\"\n", line.paragraph + 1, line.width, line.baseline,
                    toUtf8(text).c_str());
    }
}

// Content faults that still let the block be drawn are told, never kept quiet.
void reportFaults(const LaidOutBlock& block) {
    for (const MissingGlyph& missing : block.missingGlyphs)
        std::fprintf(stderr, "guide: render-block: '%s' has no glyph for U+%04X (paragraph %zu, unit %zu) in '%s'\n",
                     excerpt(block.name).c_str(), static_cast<unsigned>(missing.character), missing.paragraph + 1, missing.unit,
                     missing.family.c_str());
    if (block.overflowsHeight)
        std::fprintf(stderr, "guide: render-block: '%s' overflows its box height; the overflow is clipped\n", excerpt(block.name).c_str());
    if (block.overflowsWidth)
        std::fprintf(stderr, "guide: render-block: '%s' has a line wider than its box; it is clipped\n", excerpt(block.name).c_str());
}

}  // namespace

int runRenderBlockCommand(int argc, char** argv) {
    std::string problem;
    const std::optional<Arguments> args = parseArguments(argc, argv, problem);
    if (!args) {
        std::fprintf(stderr, "guide: render-block: %s; try 'guide render-block --help'\n", problem.c_str());
        return 2;
    }
    if (args->help) {
        std::fputs(usage, stdout);
        return 0;
    }
    try {
        const std::string literal = hosts::readBounded(args->input, maxLiteralBytes, "literal");
        // Read exactly as clips read their literals.
        const TextBlockSpec spec = [&] {
            const ScopedMarkupOptions options(keepEveryCharacter);
            return readTextBlock(args->input == "-" ? "(standard input)" : args->input, literal);
        }();

        const LaidOutBlock block = layoutBlock(spec, *args->width, *args->height);
        reportFaults(block);
        if (args->lines) printLines(spec, block);

        const SurfaceHandle text = rasterizeBlock(block, args->scale);
        const SurfaceHandle image{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(text.get()),
                                                             cairo_image_surface_get_height(text.get()))};
        {
            const ContextHandle cr{cairo_create(image.get())};
            if (args->background) {
                cairo_set_source_rgb(cr.get(), args->background->red, args->background->green, args->background->blue);
                cairo_paint(cr.get());
            }
            cairo_set_source_surface(cr.get(), text.get(), 0, 0);
            cairo_paint(cr.get());
        }
        const drawing::PngFileWritten png = drawing::writePngFile(image.get(), args->output);
        if (!png.written()) {
            std::fprintf(stderr, "guide: render-block: cannot write %s: %s\n", excerpt(args->output, 200).c_str(), png.failure->c_str());
            return 1;
        }
        return 0;
    } catch (const hosts::InputError& error) {
        std::fprintf(stderr, "guide: render-block: %s\n", error.what());
        return 2;
    } catch (const TextBlockError& error) {
        // A literal the reader refuses is named and ends the command as any content fault does.
        std::fprintf(stderr, "guide: render-block: %s\n", error.what());
        return 2;
    }
}

}  // namespace guide::content_tools
