#include "content_clips.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/motion.hpp"
#include "content/caption_styles.hpp"
#include "content/content_text_lookup.hpp"
#include "content/lettering.hpp"
#include "content/page_layout.hpp"
#include "content/page_plan.hpp"
#include "content/literal.hpp"
#include "content/pictures.hpp"
#include "engine/content_error.hpp"
#include "engine/picture.hpp"

namespace guide::content {

namespace {
using text::setup::TextBlockService;

struct PanelStyle {
    std::string_view className;
    std::string_view block;
    double width;
    double height;
    bool biography;  // black on a translucent white band; otherwise white like the captions
    int size;
    bool restatesFace = false;          // every span restates its face ("fontStyleWeight")
    bool neutralOnFirstSpan = false;    // the first span carries the group of values that hold anyway
};
constexpr PanelStyle panels[] = {
    {"Symbol18_309", "__id129_", 517.1, 466.1, true, 38, false, true}, {"Symbol19_313", "__id130_", 525.05, 446.1, true, 38},
    {"Symbol20_316", "__id131_", 776.15, 540.1, true, 38},     {"Symbol21_318", "__id132_", 502.1, 540.1, true, 38},
    {"Symbol22_322", "__id133_", 485.05, 540.1, true, 38},     {"Symbol23_324", "__id134_", 500.1, 540.1, true, 38},
    {"Symbol24_327", "__id135_", 445.05, 540.1, true, 38},     {"Symbol25_330", "__id136_", 435.05, 540.1, true, 38},
    {"Symbol26_336", "__id138_", 776.15, 540.1, true, 38},     {"Symbol27_341", "__id140_", 776.15, 540.1, true, 38},
    {"Symbol17_231", "__id91_", 720.6, 197.55, false, 36, true}, {"Symbol5copy_334", "__id137_", 708.15, 98, false, 40},
    {"Symbol5copy2_339", "__id139_", 591.95, 98, false, 40},
};

// Where a span stands in its caption, which decides the departures that apply to it.
struct SpanPlace {
    bool first;     // the first span of the caption
    bool last;      // the last span of the caption
    bool afterCut;  // a run that follows a cut at a parenthesised honorific
};

// The look of one caption span: the caption's own size, tracking and line distance, yellow for an Arabic
// quotation, the Persian-digit face for a number, and the departures of its caption's row.
SpanLook captionSpanLook(const CaptionStyle& style, const SpanText& span, SpanPlace at) {
    const CaptionDepartures& d = style.departures;
    SpanLook look;
    const bool numeral = span.role == SpanRole::numeral;
    if (numeral || (!at.afterCut && d.face == FaceRestatement::beforeCuts))
        look.optional.push_back({"fontStyleWeight", "Adobe Arabic|normal|bold"});
    if (d.neutral == NeutralGroup::everySpan || (at.first && d.neutral == NeutralGroup::firstSpan))
        for (auto& a : neutralGroup()) look.optional.push_back(a);
    look.size = numeral && d.numeralSize ? d.numeralSize : at.last && d.lastSpanSize ? d.lastSpanSize : style.size;
    look.tracking = std::string(at.last && !d.lastSpanTracking.empty() ? d.lastSpanTracking : d.tracking);
    look.lineHeight = std::string(d.lineHeight);
    if (span.role == SpanRole::quotation) look.color = "#ffff33";
    if (numeral) look.family = "B Compset";
    return look;
}

std::string captionLiteral(const CaptionStyle& style, const ClipText& text) {
    const CaptionDepartures& d = style.departures;
    std::vector<LiteralParagraph> paragraphs;
    std::size_t spanCount = 0, seen = 0;
    for (const ParagraphText& p : text.paragraphs) spanCount += p.size();
    // A closing run set apart by its own tracking or size is no cut.
    const bool lastSetApart = !d.lastSpanTracking.empty() || d.lastSpanSize != 0;
    for (const ParagraphText& p : text.paragraphs) {
        LiteralParagraph paragraph;
        bool quotation = std::any_of(p.begin(), p.end(), [](const SpanText& s) { return s.role == SpanRole::quotation; });
        if (style.alignment == CaptionAlignment::justified) paragraph.look = {"justify", "end", "interWord"};
        if (d.quotationSetEnd && quotation) paragraph.look = {"end", "end", "interWord"};
        // A text run that follows a text run of the same paragraph is the run after a cut; every other run
        // after a cut keeps the face's restatement, so that neighbouring runs always differ.
        bool previousWasPlainCut = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const SpanText& s = p[i];
            const bool first = seen == 0, last = ++seen == spanCount;
            bool cut = i > 0 && s.role == SpanRole::text && p[i - 1].role == SpanRole::text && !previousWasPlainCut &&
                       !s.text.empty() && !(last && lastSetApart);
            previousWasPlainCut = cut;
            paragraph.spans.push_back({captionSpanLook(style, s, {first, last, cut}), std::string(s.text)});
        }
        paragraphs.push_back(std::move(paragraph));
    }
    return blockLiteral(paragraphs);
}

std::string panelLiteral(const PanelStyle& style, const ClipText& text) {
    std::vector<LiteralParagraph> paragraphs;
    for (const ParagraphText& p : text.paragraphs) {
        LiteralParagraph paragraph{{"justify", "end", "interWord"}, {}};
        for (const SpanText& s : p) {
            SpanLook look;
            look.size = style.size;
            if (style.restatesFace) look.optional.push_back({"fontStyleWeight", "Adobe Arabic|normal|bold"});
            if (style.biography) {
                look.color = "#000000";
                for (auto& a : highlight("#ffffff", "0.7")) look.optional.push_back(a);
            }
            if (style.neutralOnFirstSpan && &s == &p.front() && &p == &text.paragraphs.front())
                for (auto& a : neutralGroup()) look.optional.push_back(a);
            paragraph.spans.push_back({look, std::string(s.text)});
        }
        paragraphs.push_back(std::move(paragraph));
    }
    return blockLiteral(paragraphs);
}

bool hasNumerals(const ClipText& text) {
    for (const ParagraphText& p : text.paragraphs)
        for (const SpanText& s : p)
            if (s.role == SpanRole::numeral) return true;
    return false;
}

// While the text waits, a gold rule draws in above and below where its lines will stand, from the right
// where a Persian line begins, over a dark band that fades up; the band stays under the text. So the page
// shows its caption coming from the first frame on, and the text itself appears at its window's first frame.
// A short caption, composed alone in the middle of its page, has a gold star at the middle of each rule,
// shown once the rule has drawn past it, so that it reads as a title between ornaments.
class CaptionLeadIn final : public engine::DisplayObject {
public:
    CaptionLeadIn(engine::Rect ink, int shows, bool composed)
        : DisplayObject("CaptionLeadIn"), ink_(ink), shows_(shows), composed_(composed) {}
    bool isInstance() const override { return false; }
    void draw(engine::Canvas& canvas) const override {
        const auto* clip = dynamic_cast<const engine::Clip*>(parent());
        const int f = clip ? clip->frame() : shows_;
        const double drawn = std::clamp(double(f) / shows_, 0.0, 1.0);
        // A composed caption's rules reach well beyond its words, as a title's do.
        const double reach = composed_ ? titleReach : margin;
        const engine::Rect band{ink_.x - reach, ink_.y - margin, ink_.width + 2 * reach, ink_.height + 2 * margin};
        canvas.fillRect(band, {0.02, 0.08, 0.12, 0.34 * engine::progress(f, 0, shows_)});
        const double length = band.width * drawn, right = band.x + band.width;
        for (double y : {band.y, band.y + band.height - rule})
            canvas.fillRect({right - length, y, length, rule}, {0.83, 0.65, 0.22, 0.85});
        if (!composed_ || drawn < 0.5) return;
        const engine::Size star = pictureSize("caption_star");
        for (double y : {band.y, band.y + band.height - rule}) {
            canvas.save();
            // On whole pixels of the page, where a picture is drawn the same by every host.
            const engine::Point page = parent() ? parent()->pose().at : engine::Point{};
            canvas.transform(engine::Pose{{std::round(page.x + band.x + band.width / 2 - star.width / 2) - page.x,
                                           std::round(page.y + y + rule / 2 - star.height / 2) - page.y}});
            canvas.drawPicture("caption_star", star, engine::Shade::none);
            canvas.restore();
        }
    }

private:
    static constexpr double margin = 14, titleReach = 56, rule = 1.4;
    engine::Rect ink_;
    int shows_;
    bool composed_;
};

engine::Placement leadIn(const std::string& literal, double width, double height, int length, int shows) {
    const engine::Rect ink = inkOfLiteral(literal, width, height);
    const bool composed = standsComposed(literal, width, height);
    return engine::Placement{"", 1, length, [ink, shows, composed] { return std::make_unique<CaptionLeadIn>(ink, shows, composed); }, {}};
}

// A panel that the page plan sets as a caption stands between the captions' rules like its neighbours, drawn
// whole from its first frame.
bool placedAsCaption(std::string_view className) {
    return std::any_of(pagePlan().begin(), pagePlan().end(),
                       [&](const PageRow& row) { return row.placing == Placing::caption && row.what == className; });
}

struct Made {
    engine::ClipDefinition definition;
    text::setup::TextSetup setup;
};

struct Catalogue {
    std::map<std::string_view, Made> made;
    std::vector<ContentClassData> captions;
    std::vector<ContentClassData> panels;
};

const Catalogue& catalogue() {
    static const Catalogue c = [] {
        Catalogue out;
        for (const CaptionStyle& style : captionStyles()) {
            const ClipText& text = textOf(style.className);
            engine::ClipDefinition d(std::string(style.className), style.length);
            std::string literal = captionLiteral(style, text);
            d.place(leadIn(literal, style.width, style.height, style.length, style.windowFirst + 1));
            d.action(style.length - 1, [](engine::Clip& clip) { clip.stop(); });
            text::setup::TextSetup setup{std::string(style.className), TextBlockService::Kind::anonymous, {"Font_3"}, {}};
            if (hasNumerals(text)) setup.fonts.push_back("Font_4");
            // The text shows from its first index to the frame that stops the clip.
            setup.registrations.push_back({.name = std::string(style.block),
                                           .service = TextBlockService::Kind::anonymous,
                                           .width = style.width,
                                           .height = style.height,
                                           .window = {.first = style.windowFirst, .second = style.length - 1},
                                           .severalFrames = true,
                                           .singleFrameOrState = false,
                                           .literal = literal});
            out.made.emplace(style.className, Made{std::move(d), std::move(setup)});
        }
        for (const PanelStyle& style : panels) {
            engine::ClipDefinition d(std::string(style.className), 1);
            std::string literal = panelLiteral(style, textOf(style.className));
            if (placedAsCaption(style.className)) d.place(leadIn(literal, style.width, style.height, 1, 1));
            text::setup::TextSetup setup{std::string(style.className), TextBlockService::Kind::anonymous, {"Font_3"}, {}};
            setup.registrations.push_back({.name = std::string(style.block),
                                           .service = TextBlockService::Kind::anonymous,
                                           .width = style.width,
                                           .height = style.height,
                                           .literal = literal});
            out.made.emplace(style.className, Made{std::move(d), std::move(setup)});
        }
        for (const CaptionStyle& style : captionStyles()) {
            const Made& m = out.made.at(style.className);
            out.captions.push_back({style.className, &m.definition, &m.setup});
        }
        for (const PanelStyle& style : panels) {
            const Made& m = out.made.at(style.className);
            out.panels.push_back({style.className, &m.definition, &m.setup});
        }
        return out;
    }();
    return c;
}
}  // namespace

std::span<const ContentClassData> captionClasses() { return catalogue().captions; }
std::span<const ContentClassData> panelClasses() { return catalogue().panels; }

const ContentClassData* findContentClass(std::string_view className) {
    for (const auto* list : {&catalogue().captions, &catalogue().panels})
        for (const ContentClassData& d : *list)
            if (d.className == className) return &d;
    return nullptr;
}

std::unique_ptr<text::setup::TextClip> makeContentClip(const ContentClassData& data) {
    return std::make_unique<text::setup::TextClip>(*data.definition, *data.setup);
}

}  // namespace guide::content
