#pragma once
// `guide compare-faces --out FILE.png NAME=FACE.ttf[,COMPANION.ttf] ...` (any face FreeType reads, WOFF too)
// Sets the guide's own texts in each candidate face, as the guide sets them, and writes one PNG with a row
// per candidate, plus a table on standard output: the size adjustment the boxes ask of the face, the ink
// collisions between lines at the stated line distance, the blocks that do not fit, the characters the face
// (with its companion) lacks, and the gap before an initial kaf or gaf. tools/compare-faces.sh gathers the
// candidates and runs it. Answers the process exit code: 0 written, 2 usage or unreadable input.
#include <string>
#include <vector>

namespace guide::content_tools {

int runCompareFacesCommand(const std::vector<std::string>& args);

}  // namespace guide::content_tools
