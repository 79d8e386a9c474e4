#pragma once
// Paragraph breaking stage: total-fit, as a paragraph builder weighs it. Every set of breaks over the same
// break opportunities that sets the paragraph in as few lines as greedy filling does is weighed as a whole:
// how far each line must stretch (its word gaps up to twice their natural width, then kashida), and the
// demerits of each break (break_penalties.hpp). The set with the least demerits wins; one line more is
// taken only where that alone keeps a closing honorific or mark from starting a line. Where no set lets
// every line fit (a word wider than the line), greedy filling stands.
#include <optional>
#include <string>
#include <vector>

#include "text/kashida.hpp"
#include "text/line_filling.hpp"
#include "text/measured_paragraph.hpp"

namespace guide::text {

struct BreakingRequest {
    const MeasuredParagraph* measured = nullptr;
    const std::u16string* text = nullptr;
    const std::vector<bool>* breaks = nullptr;  // as breakOpportunities gives them
    double width = 0;
    bool justified = false;                         // lines but the last stretch to the width
    const std::vector<KashidaPoint>* kashida = nullptr;  // for justified lines; none when null
};

struct BrokenParagraph {
    std::vector<LineRange> lines;
    bool totalFit = false;        // false: greedy filling, since no set of breaks fits
    bool loneLastWord = false;    // the last of several lines holds one word
    bool widowAvoidable = false;  // some set of breaks without faults would not leave it alone
    bool closingMarkStartsALine = false;
    // Every set of breaks leaves a justified line that its gaps at their cap and its one lengthened join
    // cannot fill (a first line whose next word does not fit): its gaps pass the cap, by the least there is.
    bool gapsPastTheirCap = false;
};

BrokenParagraph breakParagraph(const BreakingRequest& request);

// A paragraph whose words fit in the width (spaces at its end hang) is one line whatever its break
// opportunities, so that layout looks for them only in paragraphs that wrap.
std::optional<BrokenParagraph> oneLineParagraph(const MeasuredParagraph& measured, double width);

// What the word gaps of clusters [first, contentEnd) may widen by before they pass their cap.
double gapCapRoom(const MeasuredParagraph& measured, std::size_t first, std::size_t contentEnd);

}  // namespace guide::text
