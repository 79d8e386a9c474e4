#include "text/measured_paragraph.hpp"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <string>

#include "text/character_properties.hpp"
#include "text/word_gaps.hpp"

namespace guide::text {
namespace {

// Tracking goes after letters, never between a letter and its marks; invisible controls take none either.
bool takesTracking(UChar32 c) {
    return !isMark(c) && !isIgnorable(c);
}

double trackingOf(const StyledParagraph& paragraph, std::size_t start, std::size_t end, std::size_t range) {
    double total = 0;
    for (std::size_t i = start; i < end;) {
        const std::size_t at = i;
        UChar32 c;
        U16_NEXT(paragraph.text.data(), i, end, c);
        // A run may go on across spans that shape alike; most clusters lie inside the range of their start.
        while (at >= paragraph.ranges[range].end && range + 1 < paragraph.ranges.size()) ++range;
        if (takesTracking(c)) total += paragraph.ranges[range].style.tracking;
    }
    return total;
}

// Every paragraph of the guide has the same locale: it is looked up once.
hb_language_t languageOf(const Locale& locale) {
    static std::string lastTag;
    static hb_language_t last = nullptr;
    std::string tag = locale.tag();
    if (last == nullptr || tag != lastTag) {
        last = hb_language_from_string(tag.c_str(), -1);
        lastTag = std::move(tag);
    }
    return last;
}

}  // namespace

MeasuredParagraph measureParagraph(const StyledParagraph& paragraph, const std::vector<TextRun>& runs,
                                   ShapeCache& cache) {
    MeasuredParagraph out;
    out.clusterOfUnit.assign(paragraph.text.size(), 0);
    out.clusters.reserve(paragraph.text.size());
    out.glyphs.reserve(paragraph.text.size());
    const hb_language_t language = languageOf(paragraph.locale);
    std::size_t range = 0;
    for (const TextRun& run : runs) {
        const ShapingRequest request{run.face, std::u16string_view(paragraph.text).substr(run.start, run.end - run.start),
                                     run.rightToLeft(), run.script, language};
        const ShapedGlyphs& shaped = cache.shape(request);
        const double scale = run.fontSize / run.face->unitsPerEm();
        const std::size_t firstCluster = out.clusters.size();
        for (std::size_t g = 0; g < shaped.size(); ++g) {
            const ShapedGlyph& glyph = shaped[g];
            const std::size_t start = run.start + glyph.cluster;
            if (g == 0 || shaped[g - 1].cluster != glyph.cluster) {
                Cluster& cluster = out.clusters.emplace_back();
                cluster.start = start;
                cluster.firstGlyph = out.glyphs.size();
                cluster.face = run.face;
                cluster.em = run.fontSize;
                cluster.level = run.level;
            }
            Cluster& cluster = out.clusters.back();
            ++cluster.glyphCount;
            cluster.advance += glyph.advance * scale;
            cluster.missingGlyph = cluster.missingGlyph || glyph.glyph == 0;
            cluster.tatweelBefore = cluster.tatweelBefore || glyph.tatweelBefore;
            out.glyphs.push_back({glyph.glyph, glyph.advance * scale, glyph.xOffset * scale, glyph.yOffset * scale});
        }
        // HarfBuzz gives right-to-left runs in visual order; clusters are kept in logical order.
        if (run.rightToLeft()) std::reverse(out.clusters.begin() + static_cast<std::ptrdiff_t>(firstCluster), out.clusters.end());
        for (std::size_t c = firstCluster; c < out.clusters.size(); ++c) {
            Cluster& cluster = out.clusters[c];
            cluster.end = c + 1 < out.clusters.size() ? out.clusters[c + 1].start : run.end;
            // Clusters come in logical order, so the style ranges are walked once.
            while (range + 1 < paragraph.ranges.size() && paragraph.ranges[range].end <= cluster.start) ++range;
            cluster.range = range;
            cluster.tracking = trackingOf(paragraph, cluster.start, cluster.end, cluster.range);
            const char16_t first = paragraph.text[cluster.start];
            cluster.isSpace = cluster.end == cluster.start + 1 && (first == u' ' || first == u'\u00A0');
            for (std::size_t u = cluster.start; u < cluster.end; ++u) out.clusterOfUnit[u] = static_cast<std::uint32_t>(c);
        }
    }
    openNarrowWordGaps(out, paragraph.text);
    return out;
}

}  // namespace guide::text
