#include "text/layout_block.hpp"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/bidi_runs.hpp"
#include "text/break_opportunities.hpp"
#include "text/held_names.hpp"
#include "text/held_numbers.hpp"
#include "text/kashida.hpp"
#include "text/line_filling.hpp"
#include "text/line_order.hpp"
#include "text/line_placement.hpp"
#include "text/measured_paragraph.hpp"
#include "text/paragraph_breaking.hpp"
#include "text/styled_paragraph.hpp"
#include "text/word_gaps.hpp"

namespace guide::text {
namespace {

constexpr double touching = 1e-6;
constexpr double bandMarginEm = 0.25;

// A band the height of the span's line distance, split at the baseline as the face splits ascent and
// descent, so the bands of lines set at that distance meet without gap or overlap.
Rect decorationBand(const SpanStyle& style, double baseline) {
    const Face& face = *style.face;
    const double scale = style.fontSize / face.unitsPerEm();
    const double fontHeight = (face.ascent() + face.descent()) * scale;
    const double height = style.lineDistance > 0 ? style.lineDistance : fontHeight;
    const double above = height * face.ascent() * scale / fontHeight;
    return {0, baseline - above, 0, height};
}

// The faces suggest their underline far down (Amiri: 0.54 em) to clear Arabic descenders; the underlined
// blocks are one-line boxes with little room below the baseline, so the line sits close under it and
// takes the face's thickness.
constexpr double underlineOffset = 0.08;  // em below the baseline, to the middle of the line

Rect underlineBand(const SpanStyle& style, double baseline) {
    const double thickness = style.face->underlineThickness() * style.fontSize / style.face->unitsPerEm();
    return {0, baseline + underlineOffset * style.fontSize - thickness / 2, 0, thickness};
}

// A frame where the missing glyph would stand: its advance wide (at least a third of an em), as tall as
// a letter without marks.
Rect missingGlyphBox(const SpanStyle& style, double x, double advance, double baseline) {
    const double width = std::max(advance, style.fontSize / 3);
    const double height = 0.6 * style.fontSize;
    return {x + (advance - width) / 2, baseline - height, width, height};
}

// Extends the last rectangle when it ends where this piece begins on the same line, else starts a new one.
void addPiece(std::vector<FilledRect>& rects, std::size_t lineFirstRect, Rect band, double left, double right,
              const Colour& color, double alpha) {
    if (rects.size() > lineFirstRect) {
        FilledRect& last = rects.back();
        if (std::abs(last.rect.x + last.rect.width - left) < touching && last.color == color && last.alpha == alpha &&
            last.rect.y == band.y && last.rect.height == band.height) {
            last.rect.width = right - last.rect.x;
            return;
        }
    }
    band.x = left;
    band.width = right - left;
    rects.push_back({band, color, alpha});
}

hb_language_t persian() {
    static const hb_language_t language = hb_language_from_string("fa", -1);
    return language;
}

// The gaps of a line in ink, walked cluster by cluster from the left.
struct InkWalk {
    std::optional<double> leftWordRight;  // the right end of the ink of the word left of the last space
    std::optional<double> wordLeft, wordRight, clusterRight;
    bool afterSpace = false;
    std::optional<double> narrowestWordGap;
    double widestGapInAWord = 0;

    // `joinLengthened`: a lengthened join stands left of this cluster's glyphs, so it joins what is left of it.
    void take(const MeasuredParagraph& measured, const Cluster& cluster, double pen, bool joinLengthened) {
        if (cluster.isSpace) {
            if (wordRight) leftWordRight = wordRight;
            wordLeft = wordRight = clusterRight = std::nullopt;
            afterSpace = true;
            return;
        }
        const std::optional<ClusterInk> box = inkOf(measured, cluster);
        if (!box) return;
        const double left = pen + box->left, right = pen + box->right;
        if (clusterRight && !joinLengthened) widestGapInAWord = std::max(widestGapInAWord, left - *clusterRight);
        if (afterSpace && leftWordRight) {
            const double gap = left - *leftWordRight;
            narrowestWordGap = narrowestWordGap ? std::min(*narrowestWordGap, gap) : gap;
        }
        afterSpace = false;
        wordLeft = wordLeft ? std::min(*wordLeft, left) : left;
        wordRight = wordRight ? std::max(*wordRight, right) : right;
        clusterRight = right;
    }
};

class BlockBuilder {
public:
    BlockBuilder(const TextBlockSpec& spec, double width, double height, ShapeCache& cache)
        : spec_(spec), cache_(cache) {
        out_.name = spec.name;
        out_.width = width;
        out_.height = height;
        areaLeft_ = spec.padding.left;
        areaWidth_ = width - spec.padding.left - spec.padding.right;
    }

    void addParagraph(std::size_t index, const StyledParagraph& paragraph) {
        // A paragraph on a band of its own gets an inner margin: the band reaches a quarter em past its words
        // at both ends of every line, above its first line and below its last, so that it reads as a panel and
        // not as selected text. The words stay where they stand; the band reaches out of the box.
        bandMargin_ = 0;
        if (std::all_of(paragraph.ranges.begin(), paragraph.ranges.end(),
                        [](const StyleRange& r) { return r.style.highlight.has_value(); }))
            for (const StyleRange& r : paragraph.ranges) bandMargin_ = std::max(bandMargin_, bandMarginEm * r.style.fontSize);
        lineLeft_ = areaLeft_;
        lineWidth_ = areaWidth_;
        const BidiParagraph bidi(paragraph.text, paragraph.direction);
        const MeasuredParagraph measured = measureParagraph(paragraph, splitRuns(paragraph, bidi), cache_);
        reportMissingGlyphs(index, paragraph, measured);
        const bool justified = paragraph.textAlign == TextAlign::justify && paragraph.textJustify == TextJustify::interWord;
        // A paragraph that fits on one line has only a last line, which is never stretched.
        const bool wraps = !measured.clusters.empty() && measured.totalWidth() > lineWidth_;
        const std::vector<KashidaPoint> kashida =
            justified && wraps ? findKashidaPoints(paragraph, measured) : std::vector<KashidaPoint>{};
        std::optional<BrokenParagraph> oneLine = oneLineParagraph(measured, lineWidth_);
        std::vector<bool> breaks;
        if (!oneLine) {
            breaks = breakOpportunities(paragraph.text, paragraph.locale);
            holdNamesWhole(paragraph.text, breaks);
            holdNumbersWithTheirWords(paragraph.text, breaks);
        }
        const BrokenParagraph broken = oneLine ? std::move(*oneLine)
                                               : breakParagraph({.measured = &measured,
                                                                 .text = &paragraph.text,
                                                                 .breaks = &breaks,
                                                                 .width = lineWidth_,
                                                                 .justified = paragraph.textAlign == TextAlign::justify,
                                                                 .kashida = &kashida});
        out_.paragraphs.push_back({out_.lines.size(), broken.lines.size(), broken.totalFit, broken.loneLastWord,
                                   broken.widowAvoidable, broken.gapsPastTheirCap});
        for (const LineRange& line : broken.lines) addLine(index, paragraph, bidi, measured, line, kashida);
    }

    LaidOutBlock finish() {
        out_.inkBottom = inkBottomOfLastInkedLine();
        out_.overflowsHeight = out_.inkBottom > out_.height + touching;
        return std::move(out_);
    }

private:
    void addLine(std::size_t index, const StyledParagraph& paragraph, const BidiParagraph& bidi,
                 const MeasuredParagraph& measured, const LineRange& line, const std::vector<KashidaPoint>& kashida) {
        const LineMetrics metrics = measureLine(paragraph, measured, line);
        baseline_ = out_.lines.empty() ? spec_.padding.top + metrics.ascent : baseline_ + metrics.distance;
        const HorizontalPlacement placement =
            placeHorizontally(paragraph, measured, line, lineLeft_, lineWidth_, &kashida);

        LineExtent extent;
        extent.paragraph = index;
        if (line.firstCluster < line.endCluster) {
            extent.start = measured.clusters[line.firstCluster].start;
            extent.end = measured.clusters[line.endCluster - 1].end;
        }
        extent.left = placement.left;
        extent.baseline = baseline_;
        extent.ascent = metrics.ascent;
        extent.descent = metrics.descent;
        extent.distance = metrics.distance;
        extent.fontSize = metrics.fontSize;
        for (std::size_t c = line.firstCluster; c < line.contentEnd; ++c)
            if (measured.clusters[c].isSpace &&
                (extent.naturalGap == 0 || measured.clusters[c].stretchableWidth() < extent.naturalGap)) {
                extent.naturalGap = measured.clusters[c].stretchableWidth();
                extent.capGap = measured.clusters[c].capWidth();
            }
        extent.gapStretch = placement.extraPerSpace;
        for (const Kashida& k : placement.kashida) {
            extent.kashidaWidth += k.width;
            out_.lengthenedJoins.push_back({out_.lines.size(), measured.clusters[k.cluster].start, k.width});
        }
        out_.overflowsWidth = out_.overflowsWidth || line.contentWidth > lineWidth_ + touching;

        const GlyphMark lineStart{out_.glyphRuns.size(), out_.glyphRuns.empty() ? 0 : out_.glyphRuns.back().glyphs.size()};
        const std::size_t firstHighlight = out_.highlights.size();
        const std::size_t firstUnderline = out_.underlines.size();
        const std::vector<std::size_t> order = visualClusterOrder(bidi, measured, line);
        double pen = placement.left;
        InkWalk ink;
        const SpanStyle* bandStyle = nullptr;
        Rect highlightBand, underlineBandOfStyle;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const Cluster& cluster = measured.clusters[order[k]];
            const SpanStyle& style = paragraph.ranges[cluster.range].style;
            const double left = pen;
            GlyphRun& run = runFor(style, *cluster.face);
            // The join towards the next letter lies on this cluster's left, where the pen stands now.
            const auto lengthened = std::find_if(placement.kashida.begin(), placement.kashida.end(),
                                              [&](const Kashida& j) { return j.cluster == order[k]; });
            if (lengthened != placement.kashida.end()) {
                lengthenJoin(run, style, pen, lengthened->width);
                pen += lengthened->width;
            }
            ink.take(measured, cluster, pen, lengthened != placement.kashida.end());
            for (std::size_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
                const ClusterGlyph& glyph = measured.glyphs[g];
                if (glyph.glyph == 0)
                    out_.missingGlyphBoxes.push_back({missingGlyphBox(style, pen, glyph.advance, baseline_), style.color, style.alpha});
                else
                    run.glyphs.push_back({glyph.glyph, pen + glyph.xOffset, baseline_ - glyph.yOffset});
                pen += glyph.advance;
            }
            pen += cluster.tracking + cluster.opening;
            if (cluster.isSpace) pen += placement.extraPerSpace;
            if (k + 1 < order.size()) pen += placement.extraPerCluster;
            if (&style != bandStyle && (style.highlight || style.underline)) {
                // Clusters of one style follow each other: their bands are measured once.
                bandStyle = &style;
                highlightBand = decorationBand(style, baseline_);
                underlineBandOfStyle = underlineBand(style, baseline_);
            }
            if (style.highlight)
                addPiece(out_.highlights, firstHighlight, highlightBand, left, pen, *style.highlight, style.highlightAlpha);
            if (style.underline)
                addPiece(out_.underlines, firstUnderline, underlineBandOfStyle, left, pen, style.color, style.alpha);
        }
        extent.width = order.empty() ? 0 : pen - placement.left;
        widenBands(firstHighlight, line.firstCluster == 0, line.lastInParagraph);
        extent.narrowestWordGapInk = ink.narrowestWordGap;
        extent.widestGapInAWord = ink.widestGapInAWord;
        if (!order.empty()) lastInkedLine_ = lineStart;
        out_.lines.push_back(extent);
    }

    // The band margin at both ends of a line's band, above a paragraph's first line and below its last.
    void widenBands(std::size_t firstHighlight, bool firstLine, bool lastLine) {
        if (bandMargin_ <= 0 || out_.highlights.size() <= firstHighlight) return;
        const auto begin = out_.highlights.begin() + static_cast<std::ptrdiff_t>(firstHighlight);
        const auto byLeft = [](const FilledRect& a, const FilledRect& b) { return a.rect.x < b.rect.x; };
        FilledRect& leftmost = *std::min_element(begin, out_.highlights.end(), byLeft);
        leftmost.rect.x -= bandMargin_;
        leftmost.rect.width += bandMargin_;
        const auto byRight = [](const FilledRect& a, const FilledRect& b) {
            return a.rect.x + a.rect.width < b.rect.x + b.rect.width;
        };
        std::max_element(begin, out_.highlights.end(), byRight)->rect.width += bandMargin_;
        for (auto piece = begin; piece != out_.highlights.end(); ++piece) {
            if (firstLine) {
                piece->rect.y -= bandMargin_;
                piece->rect.height += bandMargin_;
            }
            if (lastLine) piece->rect.height += bandMargin_;
        }
    }

    // Tatweel glyphs side by side, overlapping where they must, so that the join reads as one stroke from
    // `left` to `left + width`.
    void lengthenJoin(GlyphRun& run, const SpanStyle& style, double left, double width) {
        const ShapedGlyphs& tatweel =
            cache_.shape({run.face, u"\u0640", true, HB_SCRIPT_ARABIC, persian()});
        if (tatweel.empty() || tatweel.front().glyph == 0) return;
        const double advance = tatweel.front().advance * style.fontSize / run.face->unitsPerEm();
        if (advance <= 0) return;
        const auto copies = static_cast<std::size_t>(std::max(1.0, std::ceil(width / advance)));
        const double step = copies > 1 ? (width - advance) / static_cast<double>(copies - 1) : 0;
        const double first = copies > 1 ? left : left + (width - advance) / 2;
        for (std::size_t i = 0; i < copies; ++i)
            run.glyphs.push_back({tatweel.front().glyph, first + step * static_cast<double>(i), baseline_});
    }

    GlyphRun& runFor(const SpanStyle& style, const Face& face) {
        if (out_.glyphRuns.empty() || out_.glyphRuns.back().face != &face ||
            out_.glyphRuns.back().fontSize != style.fontSize || !(out_.glyphRuns.back().color == style.color) ||
            out_.glyphRuns.back().alpha != style.alpha)
            out_.glyphRuns.push_back({&face, style.fontSize, style.color, style.alpha, {}});
        return out_.glyphRuns.back();
    }

    void reportMissingGlyphs(std::size_t index, const StyledParagraph& paragraph, const MeasuredParagraph& measured) {
        for (const Cluster& cluster : measured.clusters) {
            if (!cluster.missingGlyph) continue;
            const Face& face = *cluster.face;
            for (std::size_t i = cluster.start; i < cluster.end;) {
                const std::size_t at = i;
                UChar32 c;
                U16_NEXT(paragraph.text.data(), i, cluster.end, c);
                if (!face.covers(static_cast<char32_t>(c)) && !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
                    out_.missingGlyphs.push_back({index, at, static_cast<char32_t>(c), face.family()});
            }
        }
    }

    // Where a line's glyphs begin in the runs: run index, and glyph index in the run before it (if it goes on).
    struct GlyphMark {
        std::size_t run = 0;
        std::size_t glyph = 0;
    };

    // The faces' ascent and descent leave room for stacked marks that few lines use; what is clipped is ink.
    double inkBottomOfLastInkedLine() const {
        double bottom = 0;
        if (!lastInkedLine_) return bottom;
        for (std::size_t r = lastInkedLine_->run == 0 ? 0 : lastInkedLine_->run - 1; r < out_.glyphRuns.size(); ++r) {
            const GlyphRun& run = out_.glyphRuns[r];
            const double scale = run.fontSize / run.face->unitsPerEm();
            const std::size_t first = r + 1 == lastInkedLine_->run ? lastInkedLine_->glyph : 0;
            for (std::size_t g = first; g < run.glyphs.size(); ++g)
                if (const std::optional<std::int32_t> ink = run.face->inkBottom(run.glyphs[g].glyph))
                    bottom = std::max(bottom, run.glyphs[g].y - *ink * scale);
        }
        return bottom;
    }

    const TextBlockSpec& spec_;
    ShapeCache& cache_;
    std::optional<GlyphMark> lastInkedLine_;
    LaidOutBlock out_;
    double areaLeft_ = 0;
    double areaWidth_ = 0;
    double bandMargin_ = 0;  // of the paragraph being laid out, px
    double lineLeft_ = 0;    // where its lines stand: the text area, inside the band margin
    double lineWidth_ = 0;
    double baseline_ = 0;
};

}  // namespace

ShapeCache& sharedShapeCache() {
    static ShapeCache cache;
    return cache;
}

LaidOutBlock layoutBlock(const TextBlockSpec& spec, double width, double height, const FontLibrary& fonts,
                         ShapeCache& cache) {
    const std::vector<StyledParagraph> paragraphs = resolveParagraphs(spec, fonts);
    BlockBuilder builder(spec, width, height, cache);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) builder.addParagraph(i, paragraphs[i]);
    LaidOutBlock block = builder.finish();
    // The block holds copies of its glyphs, so the runs it shaped may go now.
    cache.trim();
    return block;
}

}  // namespace guide::text
