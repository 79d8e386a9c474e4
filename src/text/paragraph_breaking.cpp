#include "text/paragraph_breaking.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include "text/break_penalties.hpp"

namespace guide::text {
namespace {

constexpr double fitTolerance = 1e-6;
constexpr double unreachable = std::numeric_limits<double>::infinity();
constexpr double linePenalty = 10;   // what one more line costs: fewer, fuller lines where all else is equal
constexpr double worstBadness = 5000;
// Fitness classes of a line (fitnessOf); the first line follows a decent one.
constexpr std::size_t fitnessClasses = 4;
constexpr std::size_t decent = 1;
// Neighbouring lines two classes apart or more: about what a loose line costs.
constexpr double unevenNeighbours = 1e4;
// A line a little past the cap reads nearly as one within it: the overshoot counts ten times the line itself,
// so that a gap a hair too wide is taken before a last word alone, and a wide one is not.
constexpr double overshootWeight = 10;

// Prefix sums over the clusters, so that any line's widths come in constant time.
struct ParagraphSums {
    std::vector<double> width;       // width[c]: clusters before c
    std::vector<double> spaceWidth;  // natural width of the spaces before c
    std::vector<double> capWidth;    // the width their cap is counted in (Cluster::capWidth)
    std::vector<std::size_t> contentEnd;  // contentEnd[c]: one past the last cluster before c that is not a space
    std::vector<std::size_t> kashidaBefore;  // kashidaBefore[c]: the kashida places on clusters before c
    const std::vector<KashidaPoint>* kashida = nullptr;

    ParagraphSums(const MeasuredParagraph& measured, const std::vector<KashidaPoint>* points) : kashida(points) {
        const std::size_t n = measured.clusters.size();
        width.assign(n + 1, 0);
        spaceWidth.assign(n + 1, 0);
        capWidth.assign(n + 1, 0);
        contentEnd.assign(n + 1, 0);
        kashidaBefore.assign(n + 1, 0);
        std::size_t point = 0;
        for (std::size_t c = 0; c < n; ++c) {
            const Cluster& cluster = measured.clusters[c];
            width[c + 1] = width[c] + cluster.width();
            spaceWidth[c + 1] = spaceWidth[c] + (cluster.isSpace ? cluster.stretchableWidth() : 0);
            capWidth[c + 1] = capWidth[c] + (cluster.isSpace ? cluster.capWidth() : 0);
            contentEnd[c + 1] = cluster.isSpace ? contentEnd[c] : c + 1;
            while (kashida != nullptr && point < kashida->size() && (*kashida)[point].cluster <= c) ++point;
            kashidaBefore[c + 1] = point;
        }
    }

    // What the gaps of clusters [first, end) may widen by before they pass their cap.
    double capRoom(std::size_t first, std::size_t end) const {
        return gapsBeforeKashida * (capWidth[end] - capWidth[first]) - (spaceWidth[end] - spaceWidth[first]);
    }

    // What the kashida places of clusters [first, end) take up at `em` each.
    double kashidaRoom(std::size_t first, std::size_t end, double em) const {
        return kashida == nullptr ? 0 : guide::text::kashidaRoom(*kashida, kashidaBefore[first], kashidaBefore[end], em);
    }
};

class TotalFit {
public:
    explicit TotalFit(const BreakingRequest& request)
        : r_(request), sums_(*request.measured, request.justified ? request.kashida : nullptr) {
        const auto& clusters = r_.measured->clusters;
        starts_.push_back(0);
        for (std::size_t c = 1; c < clusters.size(); ++c)
            if ((*r_.breaks)[clusters[c].start]) starts_.push_back(c);
        starts_.push_back(clusters.size());
        // fewestAfter_[i]: the fewest lines that set segments [i, m), as greedy filling finds them.
        const std::size_t m = segments();
        fewestAfter_.assign(m + 1, noWay);
        fewestAfter_[m] = 0;
        for (std::size_t i = m; i-- > 0;)
            for (std::size_t j = i + 1; j <= m && fits(i, j); ++j)
                if (fewestAfter_[j] != noWay) fewestAfter_[i] = std::min(fewestAfter_[i], fewestAfter_[j] + 1);
    }

    // The builder weighs lines × segments states: a paragraph thousands of words long (never one of the
    // guide's, whose longest has a few hundred) is filled greedily instead.
    bool affordable(std::size_t lineCount) const { return (lineCount + 1) * (segments() + 1) <= (std::size_t{1} << 20); }

    // Greedy filling's count of lines; 0 where a word is wider than the line.
    std::size_t fewestLines() const { return fewestAfter_[0] == noWay ? 0 : fewestAfter_[0]; }

    BrokenParagraph run(std::size_t lineCount) {
        lineCount_ = lineCount;
        const std::size_t m = segments();
        if (breakCost_.empty()) {
            // What each break costs in itself does not depend on the lines around it: weighed once.
            breakCost_.assign(m + 1, 0);
            std::vector<WordAtABreak> words;
            words.reserve(m);
            for (std::size_t k = 0; k < m; ++k) words.push_back(wordAtABreak(word(k)));
            for (std::size_t j = 1; j < m; ++j) breakCost_[j] = breakDemerits(words[j - 1], words[j]);
        }
        best_.assign((lineCount_ + 1) * (m + 1) * fitnessClasses, unreachable);
        from_.assign((lineCount_ + 1) * (m + 1) * fitnessClasses, 0);
        best(0, 0, decent) = 0;
        for (std::size_t l = 1; l <= lineCount_; ++l)
            for (std::size_t i = 0; i < m; ++i)
                for (std::size_t before = 0; before < fitnessClasses; ++before) {
                    if (best(l - 1, i, before) == unreachable) continue;
                    for (std::size_t j = i + 1; j <= m; ++j) {
                        if (!fits(i, j)) break;
                        // Exactly lineCount lines: the rest after j must still be settable in the lines left.
                        if (fewestAfter_[j] == noWay || l + fewestAfter_[j] > lineCount_ || (j == m) != (l == lineCount_))
                            continue;
                        const std::size_t fitness = j == m ? decent : fitnessOf(i, j);
                        double total = best(l - 1, i, before) + lineDemerits(i, j);
                        // A loose line beside a tight one makes the paragraph's colour uneven.
                        if (j < m && i > 0 && (fitness > before + 1 || before > fitness + 1)) total += unevenNeighbours;
                        if (total < best(l, j, fitness)) {
                            best(l, j, fitness) = total;
                            from(l, j, fitness) = i * fitnessClasses + before;
                        }
                    }
                }
        BrokenParagraph out;
        if (best(lineCount_, m, decent) == unreachable) return out;
        std::vector<std::size_t> ends;
        for (std::size_t l = lineCount_, j = m, k = decent; l > 0; --l) {
            ends.push_back(j);
            const std::size_t previous = from(l, j, k);
            j = previous / fitnessClasses;
            k = previous % fitnessClasses;
        }
        std::reverse(ends.begin(), ends.end());
        std::size_t i = 0;
        for (std::size_t j : ends) {
            out.lines.push_back(lineRange(i, j));
            if (j == m) out.loneLastWord = lineCount_ > 1 && j - i == 1;
            if (i > 0 && startsWithClosingMark(word(i))) out.closingMarkStartsALine = true;
            if (j < m && r_.justified && gapOverTheCap(i, j) > 0) out.gapsPastTheirCap = true;
            i = j;
        }
        out.totalFit = true;
        out.widowAvoidable = widowAvoidable();
        return out;
    }

private:
    std::size_t segments() const { return starts_.size() - 1; }
    std::size_t state(std::size_t lines, std::size_t j, std::size_t fitness) const {
        return (lines * (segments() + 1) + j) * fitnessClasses + fitness;
    }
    double& best(std::size_t lines, std::size_t j, std::size_t fitness) { return best_[state(lines, j, fitness)]; }
    double best(std::size_t lines, std::size_t j, std::size_t fitness) const { return best_[state(lines, j, fitness)]; }
    // The least demerits of setting segments [0, j) in `lines` lines, whatever the last line's fitness.
    double best(std::size_t lines, std::size_t j) const {
        double least = unreachable;
        for (std::size_t k = 0; k < fitnessClasses; ++k) least = std::min(least, best(lines, j, k));
        return least;
    }
    std::size_t& from(std::size_t lines, std::size_t j, std::size_t fitness) { return from_[state(lines, j, fitness)]; }

    // How far a justified line's gaps stretch, in four classes: under 1.2 times the face's space, under 1.5, up
    // to twice (their cap), past it. Lines that are not justified, and the last, count as decent.
    std::size_t fitnessOf(std::size_t i, std::size_t j) const {
        if (!r_.justified) return decent;
        const std::size_t first = starts_[i], end = contentEnd(i, j);
        const double gaps = sums_.spaceWidth[end] - sums_.spaceWidth[first];
        const double faces = sums_.capWidth[end] - sums_.capWidth[first];
        if (faces <= 0) return decent;
        const double ratio = (r_.width - naturalWidth(i, j) + gaps) / faces - 1;
        return ratio < 0.2 ? 0 : ratio < 0.5 ? 1 : ratio <= 1 + fitTolerance ? 2 : 3;
    }
    std::size_t contentEnd(std::size_t i, std::size_t j) const { return std::max(starts_[i], sums_.contentEnd[starts_[j]]); }
    double naturalWidth(std::size_t i, std::size_t j) const {
        return sums_.width[contentEnd(i, j)] - sums_.width[starts_[i]];
    }
    bool fits(std::size_t i, std::size_t j) const { return naturalWidth(i, j) <= r_.width + fitTolerance; }

    // The characters of segment k without the spaces after it.
    std::u16string_view word(std::size_t k) const {
        const auto& clusters = r_.measured->clusters;
        const std::size_t end = contentEnd(k, k + 1);
        if (end == starts_[k]) return {};
        const std::size_t from = clusters[starts_[k]].start;
        return std::u16string_view(*r_.text).substr(from, clusters[end - 1].end - from);
    }

    double badness(std::size_t i, std::size_t j) const {
        const double slack = r_.width - naturalWidth(i, j);
        if (slack <= fitTolerance) return 0;
        double stretch = r_.width / 3;  // ragged lines: even lines read best, full ones better still
        if (r_.justified) {
            const std::size_t first = starts_[i], end = contentEnd(i, j);
            // Gaps alone: a line that needs a lengthened join is weighed as loose as its gaps would be.
            stretch = sums_.spaceWidth[end] - sums_.spaceWidth[first];
            if (stretch <= 0) return worstBadness;
        }
        const double ratio = slack / stretch;
        return std::min(100 * ratio * ratio * ratio, worstBadness);
    }

    // Justified line whose gaps would pass twice their natural width even with its kashida at its longest;
    // a line of one word that they cannot fill stands short of the measure, which is no better. Answers by
    // how much, in widths of the gaps' own room: 0 for a line within it.
    double gapOverTheCap(std::size_t i, std::size_t j) const {
        const std::size_t first = starts_[i], end = contentEnd(i, j);
        const double gaps = sums_.spaceWidth[end] - sums_.spaceWidth[first];
        const double room = sums_.capRoom(first, end) + sums_.kashidaRoom(first, end, longestKashida);
        const double over = r_.width - naturalWidth(i, j) - room;
        return over > fitTolerance ? over / std::max(gaps, fitTolerance) : 0;
    }

    // Justified line whose gaps alone would pass the width at which a join is lengthened.
    bool needsKashida(std::size_t i, std::size_t j) const {
        const std::size_t first = starts_[i], end = contentEnd(i, j);
        const double room = sums_.capRoom(first, end) + sums_.kashidaRoom(first, end, smallestKashida);
        return r_.width - naturalWidth(i, j) > room + fitTolerance;
    }

    double lineDemerits(std::size_t i, std::size_t j) const {
        const bool last = j == segments();
        const double b = last ? 0 : badness(i, j);
        double total = (linePenalty + b) * (linePenalty + b);
        if (!last) {
            total += breakCost_[j];
            // Where no set of breaks keeps within the cap, the least overshoot is taken.
            if (const double over = r_.justified ? gapOverTheCap(i, j) : 0; over > 0)
                total += demerits::gapOverTheCap * (1 + overshootWeight * std::min(over, 100.0));
            else if (r_.justified && needsKashida(i, j)) total += demerits::lengthenedJoin;
        } else if (lineCount_ > 1 && j - i == 1) {
            total += demerits::loneLastWord;
        } else if (r_.justified && lineCount_ > 1 && naturalWidth(i, j) < r_.width / 4) {
            total += demerits::shortLastLine;
        }
        return total;
    }

    // Some set of breaks whose last line holds two words or more and which carries no fault.
    bool widowAvoidable() const {
        const std::size_t m = segments();
        if (lineCount_ < 2) return true;
        for (std::size_t i = 0; i + 2 <= m; ++i)
            if (best(lineCount_ - 1, i) != unreachable && fits(i, m) &&
                best(lineCount_ - 1, i) + lineDemerits(i, m) < demerits::loneLastWord)
                return true;
        return false;
    }

    // Trailing spaces hang outside the measure, on the last line as on every other.
    LineRange lineRange(std::size_t i, std::size_t j) const {
        return {starts_[i], starts_[j], contentEnd(i, j), naturalWidth(i, j), j == segments()};
    }

    const BreakingRequest& r_;
    ParagraphSums sums_;
    static constexpr std::size_t noWay = std::numeric_limits<std::size_t>::max() / 2;
    std::size_t lineCount_ = 0;
    std::vector<std::size_t> fewestAfter_;
    std::vector<std::size_t> starts_;  // first cluster of each segment (a word and the spaces after it), then the end
    std::vector<double> breakCost_;  // breakCost_[j]: the demerits of a break before segment j
    std::vector<double> best_;       // best(l, j): the least demerits of setting segments [0, j) in l lines
    std::vector<std::size_t> from_;  // where the last of those lines starts
};

}  // namespace

double gapCapRoom(const MeasuredParagraph& measured, std::size_t first, std::size_t contentEnd) {
    double room = 0;
    for (std::size_t c = first; c < contentEnd; ++c)
        if (measured.clusters[c].isSpace)
            room += gapsBeforeKashida * measured.clusters[c].capWidth() - measured.clusters[c].stretchableWidth();
    return room;
}

std::optional<BrokenParagraph> oneLineParagraph(const MeasuredParagraph& measured, double width) {
    // Summed cluster by cluster, as the builder's prefix sums are; trailing spaces hang outside the measure.
    double content = 0, total = 0;
    std::size_t contentEnd = 0;
    for (std::size_t c = 0; c < measured.clusters.size(); ++c) {
        total += measured.clusters[c].width();
        if (!measured.clusters[c].isSpace) {
            content = total;
            contentEnd = c + 1;
        }
    }
    if (content > width + fitTolerance) return std::nullopt;
    const std::size_t n = measured.clusters.size();
    return BrokenParagraph{.lines = {{0, n, contentEnd, content, true}}, .totalFit = true, .widowAvoidable = true};
}

BrokenParagraph breakParagraph(const BreakingRequest& request) {
    if (std::optional<BrokenParagraph> one = oneLineParagraph(*request.measured, request.width)) return *one;
    TotalFit fit(request);
    const std::size_t fewest = fit.fewestLines();
    if (fewest > 1 && fit.affordable(fewest + 1)) {
        BrokenParagraph best = fit.run(fewest);
        // Where every set of breaks in greedy filling's count of lines starts a line with a closing honorific
        // or mark, one more line keeps it beside its word, as a typesetter would rather do.
        if (best.totalFit && best.closingMarkStartsALine) {
            BrokenParagraph looser = fit.run(fewest + 1);
            if (looser.totalFit && !looser.closingMarkStartsALine) return looser;
        }
        if (best.totalFit) return best;
    }
    BrokenParagraph greedy;
    greedy.lines = fillLines(*request.measured, *request.breaks, request.width);
    greedy.widowAvoidable = greedy.lines.size() < 2;
    greedy.totalFit = greedy.lines.size() < 2;
    const LineRange& last = greedy.lines.back();
    greedy.loneLastWord = greedy.lines.size() > 1 && last.endCluster > last.firstCluster &&
                          std::none_of(request.breaks->begin() + static_cast<std::ptrdiff_t>(request.measured->clusters[last.firstCluster].start) + 1,
                                       request.breaks->begin() + static_cast<std::ptrdiff_t>(request.measured->clusters[last.endCluster - 1].start) + 1,
                                       [](bool b) { return b; });
    return greedy;
}

}  // namespace guide::text
