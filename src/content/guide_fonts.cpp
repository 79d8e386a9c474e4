#include "guide_fonts.hpp"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system_fault.hpp"
#include "guide_font_files.hpp"
#include "held_names.hpp"
#include "text/font_library.hpp"
#include "text/held_names.hpp"
#include "text/setup/text_bearing.hpp"

namespace guide::content {
namespace {

struct GuideFont {
    std::string_view resource;
    std::string_view family;
    std::string_view file;
    std::string_view companionFile;  // draws what the first face lacks
    double sizeAdjust;
    std::string_view guillemetsFile;  // draws « and » in the height and weight of the words
};
// The texts ask for a face by family; clips register it by resource. One naskh face serves the text and
// the numbers, so the digits have the text's weight and its zero is a dot that no reader takes for a five;
// its Latin companion draws the parentheses, Latin letters and signs the naskh face lacks. Why these faces,
// and how the size adjustment follows from the boxes the texts were written for: docs/typesetting.md.
// The guillemets come from a sans face cut down to them at set-up (tools/setup.sh): the naskh face's stand
// small and high, where the sans face's have the height and colour of the words they enclose.
constexpr std::string_view guillemetsFile = "GuillemetsSansArabic-Bold.ttf";
constexpr GuideFont guideFonts[] = {
    {.resource = "Font_3", .family = "Adobe Arabic", .file = "NotoNaskhArabic-Bold.ttf",
     .companionFile = "NotoSerif-Bold.ttf", .sizeAdjust = naskhSizeAdjust, .guillemetsFile = guillemetsFile},
    {.resource = "Font_4", .family = "B Compset", .file = "NotoNaskhArabic-Bold.ttf",
     .companionFile = "NotoSerif-Bold.ttf", .sizeAdjust = naskhSizeAdjust, .guillemetsFile = guillemetsFile},
};

std::span<const unsigned char> bytesOf(std::string_view name) {
    const guide_font_files::File* file = guide_font_files::find(name);
    if (!file) throw engine::SystemFault("the face file " + std::string(name) + " is not built in");
    return file->bytes;
}

const std::vector<text::EmbeddedFont>& fontTable() {
    static const std::vector<text::EmbeddedFont> table = [] {
        std::vector<text::EmbeddedFont> out;
        for (const GuideFont& font : guideFonts)
            out.push_back({.resource = font.resource,
                           .family = font.family,
                           .bytes = bytesOf(font.file),
                           .companionBytes = bytesOf(font.companionFile),
                           .sizeAdjust = font.sizeAdjust,
                           .guillemetsBytes = bytesOf(font.guillemetsFile)});
        return out;
    }();
    return table;
}

}  // namespace

void useGuideFonts() {
    text::useEmbeddedFonts(fontTable());
    // The names its texts hold whole travel with the faces that set them.
    text::useHeldNames(heldNames());
    text::setup::useFontPackage("pilgrimguide");
}

}  // namespace guide::content
