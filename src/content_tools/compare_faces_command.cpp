#include "content_tools/compare_faces_command.hpp"

#include <cairo.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/written_lengths.hpp"
#include "content_tools/content_dump.hpp"
#include "drawing/png_file.hpp"
#include "hosts/bounded_input.hpp"
#include "text/layout_block.hpp"
#include "text/line_ink.hpp"
#include "text/literal_screening.hpp"
#include "text/cairo_handles.hpp"
#include "text/block_raster.hpp"
#include "text/paint_block.hpp"
#include "text/setup/text_block_service.hpp"
#include "text/utf_conversion.hpp"

namespace guide::content_tools {
namespace {

using namespace guide::text;

constexpr const char* usage = "usage: guide compare-faces --out FILE.png NAME=FACE.ttf[,COMPANION.ttf] ...\n";

const std::vector<int>& writtenLengthOf(std::string_view clip) {
    for (const content::WrittenLength& w : content::writtenLengths())
        if (w.clip == clip) return w.paragraphs;
    static const std::vector<int> none;
    return none;
}

// The blocks each row shows, at their written lengths: a biography on its band, a vowelled quotation caption.
const char* const shownBiography = "Symbol21_318";
const char* const shownQuotation = "mviKW4_59";
// Words that show a gap before an initial kaf or gaf where a face has one, and digits at the smallest and
// a common size: a zero must never read as a five.
const char* const sampleWords = "بر کرانه، اگر شاگردانی حاکم؛ ۲۰۰۰ و 1329 و ۵۰۵";
const double sampleSizes[] = {25, 40};

struct Candidate {
    std::string name;
    std::vector<unsigned char> face;
    std::vector<unsigned char> companion;
};

struct Registration {
    std::string clip;
    engine::Rect bounds;
    TextBlockSpec spec;
};

struct Collector final : text::setup::RegistrationObserver {
    std::vector<Registration> all;
    void registered(const engine::DisplayObject& owner, const char*, const text::setup::BlockToRegister& block,
                    const TextBlockSpec& spec) override {
        const engine::Rect bounds = block.bounds;
        for (const Registration& r : all)
            if (r.clip == owner.className() && r.spec.name == spec.name) return;  // a button's three states
        all.push_back({owner.className(), bounds, spec});
    }
};

// A face file is read whole up to this size; the largest faces of a script are a few megabytes.
constexpr std::size_t maxFaceBytes = 64u << 20;

std::vector<unsigned char> readFace(const std::string& path) {
    const std::string bytes = hosts::readBounded(path, maxFaceBytes, "face");
    return {bytes.begin(), bytes.end()};
}

// The width and colour of a face: its average advance over every character of the guide's texts, in em,
// with no tracking (marks and invisible controls count as characters and take no width).
double advancePerCharacter(const std::vector<Registration>& content, const FontLibrary& fonts) {
    double advance = 0, characters = 0;
    hb_buffer_t* buffer = hb_buffer_create();
    for (const Registration& r : content)
        for (const ParagraphSpec& p : r.spec.paragraphs)
            for (const SpanSpec& s : p.spans) {
                if (s.text.empty() || s.fontFamily != "Adobe Arabic") continue;
                const Face* face = fonts.find(s.fontFamily, FontWeight::bold, FontStyle::normal);
                hb_buffer_clear_contents(buffer);
                hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(s.text.data()),
                                    static_cast<int>(s.text.size()), 0, static_cast<int>(s.text.size()));
                hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
                hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
                hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
                hb_shape(face->shapingFont(), buffer, nullptr, 0);
                unsigned count = 0;
                const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
                for (unsigned g = 0; g < count; ++g) advance += positions[g].x_advance / face->unitsPerEm();
                characters += static_cast<double>(s.text.size());
            }
    hb_buffer_destroy(buffer);
    return advance / characters;
}

// The candidate serves both families, as the guide's naskh face does.
void addCandidate(FontLibrary& fonts, const Candidate& candidate, double adjust) {
    fonts.addFamily("Adobe Arabic", candidate.face, candidate.companion, adjust);
    fonts.addFamily("B Compset", candidate.face, candidate.companion, adjust);
}

// Laid out by the guide's own layout: every line stands in the box and no word runs out of it.
bool fitsItsBox(const LaidOutBlock& block) {
    return !block.overflowsWidth && std::all_of(block.lines.begin(), block.lines.end(), [&](const LineExtent& line) {
               return line.baseline <= block.height + 0.01;
           });
}

// The largest size adjustment at which the block, at its written length, fits its box.
double adjustmentThatFits(const Candidate& candidate, const Registration& r, const TextBlockSpec& written) {
    auto fits = [&](double adjust) {
        FontLibrary fonts;
        addCandidate(fonts, candidate, adjust);
        ShapeCache cache;
        return fitsItsBox(layoutBlock(written, r.bounds.width, r.bounds.height, fonts, cache));
    };
    double low = 0.3, high = 1.6;
    if (fits(high)) return high;
    if (!fits(low)) return low;
    for (int i = 0; i < 12; ++i) (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    return low;
}

// The gap a reader sees between a non-joining alef and the letter after it, in em: row by row over the
// height where both have ink, from the alef's left edge to the other letter's right edge, the median row.
// A bounding box would miss the gap of a kaf whose top stroke reaches back over the alef.
double gapAfterAlef(const Face& face, const std::string& word) {
    const std::u16string text = *toUtf16(word);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
    hb_shape(face.shapingFont(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

    constexpr double em = 200;
    const double scale = em / face.unitsPerEm();
    double advance = 0;
    for (unsigned g = 0; g < count; ++g) advance += positions[g].x_advance * scale;
    const int width = static_cast<int>(advance + 2 * em), height = static_cast<int>(3 * em);
    cairo_surface_t* masks[2] = {cairo_image_surface_create(CAIRO_FORMAT_A8, width, height),
                                 cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)};
    double pen = em;
    for (unsigned g = 0; g < count; ++g) {
        if (infos[g].cluster <= 1) {
            cairo_t* cr = cairo_create(masks[infos[g].cluster]);
            cairo_set_font_face(cr, face.drawingFace());
            cairo_set_font_size(cr, em);
            const cairo_glyph_t glyph{infos[g].codepoint, pen + positions[g].x_offset * scale,
                                      2 * em - positions[g].y_offset * scale};
            cairo_show_glyphs(cr, &glyph, 1);
            cairo_destroy(cr);
        }
        pen += positions[g].x_advance * scale;
    }
    hb_buffer_destroy(buffer);
    std::vector<double> gaps;
    const int stride = cairo_image_surface_get_stride(masks[0]);
    for (cairo_surface_t* mask : masks) cairo_surface_flush(mask);
    const unsigned char* alef = cairo_image_surface_get_data(masks[0]);
    const unsigned char* next = cairo_image_surface_get_data(masks[1]);
    for (int y = 0; y < height; ++y) {
        int alefLeft = -1, nextRight = -1;
        for (int x = 0; x < width; ++x) {
            if (alefLeft < 0 && alef[y * stride + x] > 128) alefLeft = x;
            if (next[y * stride + x] > 128) nextRight = x;
        }
        if (alefLeft >= 0 && nextRight >= 0) gaps.push_back(alefLeft - nextRight);
    }
    for (cairo_surface_t* mask : masks) cairo_surface_destroy(mask);
    if (gaps.empty()) return 0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return gaps[gaps.size() / 2] / em;
}

struct BlockFit {
    std::string clip;
    double adjust = 0;
};

struct Verdict {
    double adjust = 1;
    std::string bindingBlock;
    double advancePerCharacter = 0;
    std::vector<BlockFit> fits;
    std::size_t collidingPairs = 0;
    std::size_t collisionPixels = 0;
    std::size_t linesBelowBox = 0;
    std::size_t wordsWiderThanBox = 0;
    std::map<char32_t, int> missing;
    double gapBeforeGaf = 0;
    double gapBeforeKaf = 0;
    double gapBeforeBeh = 0;
    double alefAt38 = 0;  // px: how large the text looks at the biographies' size once adjusted
};

const Registration* findClip(const std::vector<Registration>& content, const std::string& clip) {
    for (const Registration& r : content)
        if (r.clip == clip) return &r;
    return nullptr;
}

TextBlockSpec sampleSpec(const TextBlockSpec& like, double size) {
    TextBlockSpec spec = like;
    spec.name = "sample";
    spec.paragraphs.resize(1);
    spec.paragraphs[0].spans.resize(1);
    spec.paragraphs[0].textAlign = TextAlign::end;
    SpanSpec& span = spec.paragraphs[0].spans[0];
    span.text = *toUtf16(sampleWords);
    span.fontSize = size;
    return spec;
}

void drawBlock(cairo_t* cr, const LaidOutBlock& block, double x, double y, const std::vector<InkCollision>& collisions) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, block.width - 1, block.height - 1);
    cairo_stroke(cr);
    paintBlock(cr, block);
    cairo_set_source_rgb(cr, 1, 0.1, 0.1);
    for (const InkCollision& c : collisions)
        for (const Rect& spot : c.spots) cairo_rectangle(cr, spot.x - 0.5, spot.y - 0.5, spot.width + 1, spot.height + 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

void label(cairo_t* cr, double x, double y, double size, const std::string& text) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

std::string summary(const Verdict& v) {
    char line[512];
    std::string missing;
    for (const auto& [c, n] : v.missing) {
        char one[32];
        std::snprintf(one, sizeof one, " U+%04X", static_cast<unsigned>(c));
        missing += one;
    }
    std::snprintf(line, sizeof line,
                  "size x%.3f (bound by %s)  alef at 38: %.1f px  advance %.3f em/char  collisions %zu line pairs, %zu px  "
                  "below box %zu  too wide %zu  gap before gaf/kaf/beh %.3f/%.3f/%.3f em  missing%s",
                  v.adjust, v.bindingBlock.c_str(), v.alefAt38, v.advancePerCharacter, v.collidingPairs, v.collisionPixels,
                  v.linesBelowBox, v.wordsWiderThanBox, v.gapBeforeGaf, v.gapBeforeKaf, v.gapBeforeBeh,
                  missing.empty() ? " none" : missing.c_str());
    return line;
}

// A problem with the arguments, told in one line.
int refuse(const std::string& problem) {
    std::fprintf(stderr, "guide: compare-faces: %s; try 'guide compare-faces --help'\n", problem.c_str());
    return 2;
}

// Opens the candidate's faces as the comparison will, so that a file that is no usable face is refused
// before any work begins; answers what is wrong, or an empty string.
std::string faceProblem(const Candidate& candidate) {
    try {
        FontLibrary fonts;
        addCandidate(fonts, candidate, 1);
        return {};
    } catch (const std::runtime_error& e) {
        return e.what();
    }
}

}  // namespace

int runCompareFacesCommand(const std::vector<std::string>& args) {
    std::string out;
    std::vector<Candidate> candidates;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--help" || args[i] == "-h") {
                std::fputs(usage, stdout);
                return 0;
            }
            if (args[i] == "--out" && i + 1 < args.size()) {
                out = args[++i];
                continue;
            }
            const std::size_t equals = args[i].find('=');
            if (equals == std::string::npos) return refuse("\"" + excerpt(args[i]) + "\" is not NAME=FACE.ttf[,COMPANION.ttf]");
            Candidate c{args[i].substr(0, equals), {}, {}};
            std::string files = args[i].substr(equals + 1);
            const std::size_t comma = files.find(',');
            const std::string companion = comma == std::string::npos ? "" : files.substr(comma + 1);
            files = files.substr(0, comma);
            c.face = readFace(files);
            if (!companion.empty()) c.companion = readFace(companion);
            if (std::string problem = faceProblem(c); !problem.empty())
                return refuse("candidate \"" + excerpt(c.name) + "\": " + problem);
            candidates.push_back(std::move(c));
        }
    } catch (const hosts::InputError& e) {
        return refuse(e.what());
    }
    if (out.empty() || candidates.empty()) return refuse("needs --out and at least one candidate");

    Collector collector;
    constructEveryTextClass(collector);
    const std::vector<Registration>& content = collector.all;

    const double rowWidth = 1400;
    const Registration* biography = findClip(content, shownBiography);
    const Registration* quotation = findClip(content, shownQuotation);
    const double rowHeight = 70 + std::max(biography->bounds.height, quotation->bounds.height + 190);
    // The picture is one cairo image: its height has cairo's limit, so the candidates that fit are said first.
    const auto mostRows = static_cast<std::size_t>(maxRasterSide / rowHeight);
    if (candidates.size() > mostRows)
        return refuse(std::to_string(candidates.size()) + " candidates are more than the " + std::to_string(mostRows) +
                      " rows one picture holds");
    const SurfaceHandle image{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(rowWidth),
                                                         static_cast<int>(rowHeight * static_cast<double>(candidates.size())))};
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "guide: compare-faces: cannot make the picture: %s\n",
                     cairo_status_to_string(cairo_surface_status(image.get())));
        return 1;
    }
    const ContextHandle context{cairo_create(image.get())};
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0.07, 0.11, 0.22);
    cairo_paint(cr);

    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Candidate& candidate = candidates[k];
        Verdict v;
        {
            FontLibrary unadjusted;
            unadjusted.addFamily("Adobe Arabic", candidate.face, candidate.companion, 1);
            const Face& face = *unadjusted.find("Adobe Arabic", FontWeight::bold, FontStyle::normal);
            v.advancePerCharacter = advancePerCharacter(content, unadjusted);
            v.adjust = 10;
            // The size adjustment is the largest at which every text of its written length still fits.
            for (const content::WrittenLength& written : content::writtenLengths()) {
                const Registration* r = findClip(content, std::string(written.clip));
                if (!r) continue;
                const double fit =
                    adjustmentThatFits(candidate, *r, content::atWrittenLength(r->spec, written.paragraphs));
                v.fits.push_back({std::string(written.clip), fit});
                if (fit < v.adjust) v.adjust = fit, v.bindingBlock = written.clip;
            }
            v.adjust = std::floor(v.adjust * 100) / 100;
            v.gapBeforeGaf = gapAfterAlef(face, "اگر");
            v.gapBeforeKaf = gapAfterAlef(face, "اکبر");
            v.gapBeforeBeh = gapAfterAlef(face, "ابر");
            hb_codepoint_t alef = 0;
            hb_glyph_extents_t extents{};
            if (hb_font_get_nominal_glyph(face.shapingFont(), U'ا', &alef) &&
                hb_font_get_glyph_extents(face.shapingFont(), alef, &extents))
                v.alefAt38 = -extents.height / face.unitsPerEm() * 38 * v.adjust;
        }

        FontLibrary fonts;
        addCandidate(fonts, candidate, v.adjust);
        ShapeCache cache;
        for (const Registration& r : content) {
            const LaidOutBlock block = layoutBlock(r.spec, r.bounds.width, r.bounds.height, fonts, cache);
            for (const InkCollision& c : lineInkCollisions(block, 1)) ++v.collidingPairs, v.collisionPixels += c.pixels;
            for (const LineExtent& line : block.lines) v.linesBelowBox += line.baseline > block.height + 0.01;
            v.wordsWiderThanBox += block.overflowsWidth;
            for (const MissingGlyph& m : block.missingGlyphs) ++v.missing[m.character];
        }
        std::printf("%s\n  %s\n  written lengths fit at:", candidate.name.c_str(), summary(v).c_str());
        for (const BlockFit& f : v.fits) std::printf(" %s %.3f", f.clip.c_str(), f.adjust);
        std::printf("\n");

        const double top = rowHeight * static_cast<double>(k);
        label(cr, 20, top + 30, 22, candidate.name);
        label(cr, 20, top + 55, 13, summary(v));
        const LaidOutBlock bio = layoutBlock(content::atWrittenLength(biography->spec, writtenLengthOf(shownBiography)),
                                             biography->bounds.width, biography->bounds.height, fonts, cache);
        drawBlock(cr, bio, 20, top + 70, lineInkCollisions(bio));
        const LaidOutBlock quote = layoutBlock(content::atWrittenLength(quotation->spec, writtenLengthOf(shownQuotation)),
                                               quotation->bounds.width, quotation->bounds.height, fonts, cache);
        drawBlock(cr, quote, rowWidth - 20 - quotation->bounds.width, top + 70, lineInkCollisions(quote));
        double y = top + 80 + quotation->bounds.height;
        for (double size : sampleSizes) {
            const LaidOutBlock words = layoutBlock(sampleSpec(quotation->spec, size), quotation->bounds.width, size * 2, fonts, cache);
            drawBlock(cr, words, rowWidth - 20 - quotation->bounds.width, y, {});
            y += size * 2 + 10;
        }
    }
    const drawing::PngFileWritten png = drawing::writePngFile(image.get(), out);
    if (!png.written()) {
        std::fprintf(stderr, "guide: compare-faces: cannot write %s: %s\n", excerpt(out, 200).c_str(), png.failure->c_str());
        return 1;
    }
    return 0;
}

}  // namespace guide::content_tools
