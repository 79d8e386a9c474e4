#include "text/bidi_runs.hpp"

#include "engine/system_fault.hpp"
#include "text/character_properties.hpp"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <stdexcept>

namespace guide::text {

// Where the strong characters all run one way and nothing else can move a level (no numbers, explicit
// controls, paired brackets or separators), the rules leave every character at the base level except the
// stretch from the first to the last letter of the other direction (marks on that last letter included),
// which rises one level: the neutrals inside it lie between two such letters, those outside between a
// letter and the paragraph's edge, which takes the base direction.
bool BidiParagraph::resolveSimply(const std::u16string& text) {
    const bool rightToLeft = baseLevel_ == 1;
    bool left = false, right = false, brackets = false, separators = false, numbers = false;
    std::size_t first = text.size(), last = 0;  // units of the first strong character and past the last one
    std::size_t firstEdgeRuled = text.size(), lastEdgeRuled = 0;  // boundary neutrals and marks
    whitespace_.assign(text.size(), false);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        const CharacterProperties& properties = propertiesOf(c);
        brackets = brackets || properties.pairedBracket;
        switch (static_cast<UCharDirection>(properties.direction)) {
            case U_WHITE_SPACE_NEUTRAL: whitespace_[at] = true; break;
            case U_OTHER_NEUTRAL:
            case U_EUROPEAN_NUMBER_SEPARATOR:
            case U_EUROPEAN_NUMBER_TERMINATOR:
            case U_COMMON_NUMBER_SEPARATOR: break;
            case U_BOUNDARY_NEUTRAL:
                whitespace_[at] = true;
                [[fallthrough]];
            case U_DIR_NON_SPACING_MARK:
                firstEdgeRuled = std::min(firstEdgeRuled, at);
                lastEdgeRuled = i;
                break;
            case U_SEGMENT_SEPARATOR: separators = true; break;
            case U_EUROPEAN_NUMBER: numbers = true; break;
            case U_LEFT_TO_RIGHT:
                left = true;
                first = std::min(first, at);
                last = i;
                break;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                right = true;
                first = std::min(first, at);
                last = i;
                break;
            default: return false;
        }
    }
    const bool other = rightToLeft ? left : right;
    // A left-to-right number stays at the base level only among left-to-right letters.
    if (numbers && (rightToLeft || right)) return false;
    if (!other) {  // every unit at the base level
        whitespace_.clear();
        return true;
    }
    if ((left && right) || brackets || separators) return false;
    for (std::size_t i = last; i < text.size();) {  // marks on the last letter share its direction
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        if (static_cast<UCharDirection>(propertiesOf(c).direction) != U_DIR_NON_SPACING_MARK) break;
        last = i;
    }
    // Boundary neutrals and marks next to the paragraph's edge take levels by rules of their own.
    if (firstEdgeRuled < first || lastEdgeRuled > last) return false;
    std::fill(levels_.begin() + static_cast<std::ptrdiff_t>(first), levels_.begin() + static_cast<std::ptrdiff_t>(last),
              static_cast<UBiDiLevel>(baseLevel_ + 1));
    return true;
}

BidiParagraph::BidiParagraph(const std::u16string& text, Direction base)
    : baseLevel_(base == Direction::rightToLeft ? 1 : 0) {
    levels_.assign(text.size(), baseLevel_);
    if (resolveSimply(text)) return;
    levels_.assign(text.size(), baseLevel_);
    whitespace_.clear();
    UErrorCode status = U_ZERO_ERROR;
    bidi_.reset(ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status));
    ubidi_setPara(bidi_.get(), reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()),
                  baseLevel_, nullptr, &status);
    if (U_FAILURE(status)) throw engine::SystemFault(std::string("bidi: ") + u_errorName(status));
    if (!text.empty()) {
        const UBiDiLevel* levels = ubidi_getLevels(bidi_.get(), &status);
        if (U_FAILURE(status)) throw engine::SystemFault(std::string("bidi: ") + u_errorName(status));
        levels_.assign(levels, levels + text.size());
    }
}

std::vector<hb_script_t> resolveScripts(const std::u16string& text) {
    std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
    hb_script_t last = HB_SCRIPT_COMMON;
    std::size_t firstKnown = text.size();
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        const hb_script_t script = propertiesOf(c).script;
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED) {
            last = script;
            if (firstKnown == text.size()) firstKnown = start;
        }
        for (std::size_t k = start; k < i; ++k) scripts[k] = last;
    }
    // Neutrals before the first letter take the script of that letter.
    if (firstKnown < text.size())
        for (std::size_t k = 0; k < firstKnown; ++k) scripts[k] = scripts[firstKnown];
    return scripts;
}

namespace {

// Marks and invisible controls stay in the face of the letter before them, so they shape with it.
bool followsItsBase(UChar32 c) {
    return isMark(c) || isIgnorable(c);
}

}  // namespace

std::vector<TextRun> splitRuns(const StyledParagraph& paragraph, const BidiParagraph& bidi) {
    std::vector<TextRun> runs;
    const std::vector<hb_script_t> scripts = resolveScripts(paragraph.text);
    const std::vector<UBiDiLevel>& levels = bidi.levels();
    for (const StyleRange& range : paragraph.ranges) {
        for (std::size_t i = range.start; i < range.end;) {
            const std::size_t start = i;
            UChar32 c;
            U16_NEXT(paragraph.text.data(), i, range.end, c);
            const bool adjoins = !runs.empty() && runs.back().end == start;
            const Face* face = adjoins && followsItsBase(c) ? runs.back().face
                                                            : &range.style.face->faceFor(static_cast<char32_t>(c));
            const bool continues = adjoins && runs.back().face == face && runs.back().fontSize == range.style.fontSize &&
                                   runs.back().level == levels[start] && runs.back().script == scripts[start];
            if (continues)
                runs.back().end = i;
            else
                runs.push_back({start, i, face, range.style.fontSize, levels[start], scripts[start]});
        }
    }
    return runs;
}

}  // namespace guide::text
