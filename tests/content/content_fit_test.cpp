#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "content/registrations.hpp"
#include "text/layout_block.hpp"
#include "text/utf_conversion.hpp"

using guide::testing::allRegistrations;

namespace {

// Every text is laid out in its own box at its own size: no line stands below the box, no word runs out of
// it sideways, and every character has a glyph in the face that draws it.
TEST(ContentFit, EveryBlockFitsItsBoxAndEveryCharacterHasAGlyph) {
    std::ostringstream faults;
    std::set<std::string> seen;
    for (const auto& r : allRegistrations()) {
        if (!seen.insert(r.className + "/" + r.name).second) continue;
        auto laid = guide::text::layoutBlock(r.spec, r.bounds.width, r.bounds.height);
        const double bottom = r.bounds.height;
        for (const auto& line : laid.lines)
            if (line.baseline > bottom + 0.01)
                faults << r.className << " " << r.name << ": a line stands at " << line.baseline << ", below the box's "
                       << bottom << "\n";
        if (laid.overflowsWidth) faults << r.className << " " << r.name << ": a word is wider than the box\n";
        for (const auto& missing : laid.missingGlyphs)
            faults << r.className << " " << r.name << ": no glyph for U+" << std::hex << std::uppercase
                   << static_cast<unsigned>(missing.character) << std::dec << " in " << missing.family << "\n";
    }
    EXPECT_EQ(faults.str(), "");
}

}  // namespace
