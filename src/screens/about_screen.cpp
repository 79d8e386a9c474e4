#include "about_screen.hpp"

#include "engine/motion.hpp"
#include "engine/required.hpp"
#include "content/build_settings.hpp"
#include "content/labelled_buttons.hpp"
#include "content/lettering.hpp"
#include "content/literal.hpp"
#include "content/pictures.hpp"
#include "content/worded_faces.hpp"
#include "engine/picture.hpp"
#include "engine/stage.hpp"

namespace guide::screens {

namespace {
using content::Attributes;
using content::LiteralParagraph;
using content::LiteralSpan;
using content::SpanLook;
using text::setup::BlockRegistration;
using text::setup::TextBlockService;
using Kind = TextBlockService::Kind;

Attributes join(Attributes a, const Attributes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A clip that plays several frames shows a block in a window of them and registers it with the flags true, false.
BlockRegistration inWindow(std::string name, Kind kind, double w, double h, text::setup::FrameWindow window, std::string literal,
                          engine::Point at) {
    return {.name = std::move(name), .service = kind, .width = w, .height = h, .window = window, .severalFrames = true,
            .singleFrameOrState = false, .literal = std::move(literal), .origin = at};
}

// Single-frame clips show their blocks in their one frame and register them with the flags false, true.
BlockRegistration still(std::string name, Kind kind, double w, double h, std::string literal, engine::Point at) {
    return {.name = std::move(name), .service = kind, .width = w, .height = h, .literal = std::move(literal), .origin = at};
}

// The about text: what the guide was prepared for, and a wish for the pilgrims who use it.
constexpr const char* aboutText =
    "این راهنما برای آشنایی دانشگاهیان با اماکن مقدس نجف اشرف، کوفه و پیرامون آن‌ها فراهم شده است تا زائر "
    "پیشینهٔ هر مکان را بشناسد. امید است توشه‌ای سودمند برای زائران دانشگاهی این بارگاه‌ها باشد";

// The feedback lines, in two cuts of spans that read alike: form A marks every span with the neutral group,
// form B only the first span of the e-mail line.
std::string feedbackLines(bool formA) {
    auto look = [](const char* background, bool neutral) {
        Attributes optional = content::highlight(background, "1");
        if (neutral) optional = join(optional, content::neutralGroup());
        return SpanLook{.family = "Adobe Arabic", .size = 25, .color = "#000000",
                        .lineHeight = "115.897436%", .tracking = "-3.00%", .optional = optional};
    };
    const content::ParagraphLook paragraph{"justify", "end", "interWord"};
    std::string address = std::string(content::settings::makerEmail) + " :";
    std::string caption = std::string("پست الکترونیک ") + content::settings::makerShortName;
    std::vector<LiteralSpan> email;
    if (formA)
        email = {{look("transparent", true), address + caption}};
    else
        email = {{look("transparent", true), address}, {look("transparent", false), caption}};
    return content::blockLiteral({
        LiteralParagraph{paragraph, {{look("#00ffff", formA), "نظرات و پیشنهادات"}}},
        LiteralParagraph{paragraph, email},
        LiteralParagraph{paragraph, {{look("transparent", formA), std::string("سامانه پیامکی:") + content::settings::makerSms}}},
    });
}

// Room kept between words and the frame they stand in.
constexpr double breathing = 10;

// The corner of a box whose words end at the right of `area` (where Persian lines begin), at its top or
// at its foot.
engine::Point atTopRight(const std::string& literal, double w, double h, engine::Rect area) {
    engine::Rect ink = content::inkOfLiteral(literal, w, h);
    return {area.x + area.width - breathing - (ink.x + ink.width), area.y + breathing - ink.y};
}
engine::Point atFootRight(const std::string& literal, double w, double h, engine::Rect area) {
    engine::Rect ink = content::inkOfLiteral(literal, w, h);
    return {area.x + area.width - breathing - (ink.x + ink.width), area.y + area.height - breathing - (ink.y + ink.height)};
}
// The credit's line below its button, in the middle under it.
constexpr engine::Rect creditLine{-40, 54, 300, 46};

constexpr double linkWidth = 260.05, linkHeight = 59;
constexpr double linesWidth = 551.2, linesHeight = 101;
std::string linkLiteral() {
    SpanLook link{.family = "Adobe Arabic", .size = 45, .color = "#000000",
                  .lineHeight = "115.897436%", .tracking = "0.00%", .optional = {{"textDecoration", "underline"}}};
    return content::singleSpanLiteral({"end", "start", "interWord"}, link, content::settings::makerWebText);
}
engine::Point linkAt() { return atFootRight(linkLiteral(), linkWidth, linkHeight, content::textAreaOf("feedback_panel")); }
}  // namespace

std::string feedbackLinkUrl() { return std::string("https://") + content::settings::makerHost + "/new/"; }

const text::setup::TextSetup& AboutTitle::setup() {
    static const text::setup::TextSetup s{
        AboutTitle::className, Kind::anonymous, {"Font_3"},
        {[] {
            std::string title = content::singleSpanLiteral({"justify", "end", "interWord"},
                                                           {"Adobe Arabic", 33, "#000000", "115.897436%", "-3.00%", {}}, ":درباره پروژه");
            engine::Point at = content::centring(content::inkOfLiteral(title, 149.05, 41.05), content::textAreaOf("about_title_plate"));
            return still("__id147_", Kind::anonymous, 149.05, 41.05, title, at);
        }()}};
    return s;
}

const engine::ClipDefinition& AboutTitle::definition() {
    static const engine::ClipDefinition def = content::onePictureClip(className, "about_title_plate");
    return def;
}

AboutTitle::AboutTitle() : TextClip(definition(), setup()) {}

const text::setup::TextSetup& AboutText::setup() {
    static const text::setup::TextSetup s = [] {
        SpanLook body{.family = "Adobe Arabic", .size = 36, .color = "#000000",
                      .lineHeight = "115.897436%", .tracking = "-3.00%"};
        const content::ParagraphLook justified{"justify", "start", "interWord"};
        std::string about = content::blockLiteral({LiteralParagraph{justified, {{body, aboutText}}},
                                                   LiteralParagraph{justified, {{body, ""}}}});
        SpanLook heading{.family = "Adobe Arabic", .size = 56, .color = "#660000",
                         .lineHeight = "115.897436%", .tracking = "-3.00%", .optional = content::neutralGroup()};
        std::string name = content::singleSpanLiteral({"center", "start", "interWord"}, heading, content::settings::makerName);
        return text::setup::TextSetup{AboutText::className, Kind::anonymous, {"Font_3"},
                                      // The about text stands in the right column, below the section's title.
                                      {still("__id143_", Kind::anonymous, 497.15, 279.05, about, {430, 126}),
                                       still("__id144_", Kind::anonymous, 614.35, 113.35, name,
                                             content::centring(content::inkOfLiteral(name, 614.35, 113.35),
                                                               content::textAreaOf("about_heading_plate")))}};
    }();
    return s;
}

const engine::ClipDefinition& AboutText::definition() {
    static const engine::ClipDefinition def = content::onePictureClip(className, "about_heading_plate");
    return def;
}

AboutText::AboutText() : TextClip(definition(), setup()) {}

const text::setup::TextSetup& DeveloperCredit::setup() {
    static const text::setup::TextSetup s = [] {
        SpanLook email{.family = "Adobe Arabic", .size = 32, .color = "#666666",
                       .lineHeight = "115.897436%", .tracking = "0.00%", .optional = {{"textDecoration", "underline"}}};
        SpanLook company{.family = "Adobe Arabic", .size = 32, .color = "#000000",
                         .lineHeight = "111.00%", .tracking = "0.000000%",
                         .optional = join(content::noHighlight(), content::neutralGroup())};
        std::string companyText = content::singleSpanLiteral({"start", "center", "distribute"}, company, content::settings::companyName);
        std::string emailText = content::singleSpanLiteral({"end", "start", "interWord"}, email, content::settings::developerEmail);
        return text::setup::TextSetup{
            DeveloperCredit::className, Kind::named, {"Font_3"},
            {still("fka", Kind::named, 230.1, 62, companyText,
                   content::centring(content::inkOfLiteral(companyText, 230.1, 62), creditLine)),
             still("textField_5", Kind::named, 351.9, 59, emailText,
                   content::centring(content::inkOfLiteral(emailText, 351.9, 59), creditLine))}};
    }();
    return s;
}

const engine::ClipDefinition& DeveloperCredit::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(className, 1);
        d.place("button_5", 1, 1, [] { return content::makeLabelledButton("Symbol1jhgf_348"); });
        d.action(0, [](engine::Clip& c) { static_cast<DeveloperCredit&>(c).frame1(); });
        return d;
    }();
    return def;
}

DeveloperCredit::DeveloperCredit() : TextClip(definition(), setup()) {
    field("button_5", programmerButton);
    field("textField_5", developerEmail);
    field("fka", companyName);
}

void DeveloperCredit::frame1() {
    engine::required(companyName, className, "fka").setVisible(false);
    engine::required(programmerButton, className, "button_5").onClick(std::string(className) + ".button_5", [this] {
        if (companyName) companyName->setVisible(true);
        if (developerEmail) developerEmail->setVisible(false);
    });
}

const text::setup::TextSetup& FeedbackPanel::setup() {
    static const text::setup::TextSetup s = [] {
        // The lines stand at the top right of the panel, the link at its foot; both forms of the lines read alike,
        // so they stand in one place.
        const engine::Point linesAt = atTopRight(feedbackLines(false), linesWidth, linesHeight, content::textAreaOf("feedback_panel"));
        // The clip plays its frames and stops at its last, so its blocks carry the flags true, false.
        return text::setup::TextSetup{FeedbackPanel::className, Kind::named, {"Font_3"},
                                      {inWindow("textField_4", Kind::named, linkWidth, linkHeight, {.first = 7, .second = 14},
                                               linkLiteral(), linkAt()),
                                       inWindow("__id141_", Kind::anonymous, linesWidth, linesHeight, {.first = 7, .second = 13},
                                               feedbackLines(true), linesAt),
                                       inWindow("__id142_", Kind::anonymous, linesWidth, linesHeight, {.first = 14, .second = 14},
                                               feedbackLines(false), linesAt)}};
    }();
    return s;
}

const engine::ClipDefinition& FeedbackPanel::definition() {
    static const engine::ClipDefinition def = [] {
        engine::ClipDefinition d(className, frameCount);
        // The panel opens, the envelope flies in and settles at its corner, then the lines and the link appear.
        d.place(engine::Placement{"", 1, frameCount, content::pictureMaker("feedback_panel"),
                                  [](int f) { return engine::Pose{{0, 0}, 1, 0, engine::progress(f, 0, 6)}; }});
        d.place(engine::Placement{"", 1, frameCount, content::pictureMaker("feedback_envelope"), [](int f) {
                                      double t = engine::progress(f, 1, 8);
                                      return engine::Pose{{engine::mix(620, 30, t), engine::mix(-60, 150, t)}, engine::mix(1.4, 0.8, t),
                                                          engine::mix(-0.5, 0, t), t};
                                  }});
        // The globe stands before the link's words, at its left end.
        const engine::Rect linkInk = content::inkOfLiteral(linkLiteral(), linkWidth, linkHeight);
        const engine::Size globe = content::pictureSize("link_globe");
        d.place("", 8, frameCount, content::pictureMaker("link_globe"),
                engine::Pose{{linkAt().x + linkInk.x - globe.width - 12, linkAt().y + linkInk.y + (linkInk.height - globe.height) / 2}});
        d.action(frameCount - 1, [](engine::Clip& c) { static_cast<FeedbackPanel&>(c).frame15(); });
        return d;
    }();
    return def;
}

FeedbackPanel::FeedbackPanel() : TextClip(definition(), setup()) { field("textField_4", feedbackLink); }

void FeedbackPanel::frame15() {
    engine::required(feedbackLink, className, "textField_4").onClick(std::string(className) + ".textField_4", [this] {
        stage().openUrl(feedbackLinkUrl(), "_blank");
    });
    stop();
}

}  // namespace guide::screens
