#include "content_dump.hpp"


#include "app/catalogue.hpp"
#include "content/content_clips.hpp"
#include "content/page_names.hpp"
#include "engine/json.hpp"
#include "engine/stage.hpp"
#include "text/setup/text_clip.hpp"
#include "text/text_block_spec.hpp"
#include "text/utf_conversion.hpp"

namespace guide::content_tools {

namespace {
// Every text-bearing clip of the guide; the ten labelled buttons are built inside the maps and the credit.
const char* const interactiveClasses[] = {
    content::clip_class::emblemTitle, content::clip_class::tombMap,   content::clip_class::tusiTombMap,
    content::clip_class::aboutTitle,  content::clip_class::aboutText, content::clip_class::developerCredit,
    content::clip_class::feedbackPanel};

std::vector<std::string> allTextClasses() {
    std::vector<std::string> out(std::begin(interactiveClasses), std::end(interactiveClasses));
    for (const auto& d : content::captionClasses()) out.emplace_back(d.className);
    for (const auto& d : content::panelClasses()) out.emplace_back(d.className);
    return out;
}

void appendAttributes(std::string& out, const text::WrittenAttributes& attributes) {
    out += '{';
    bool first = true;
    for (const auto& a : attributes) {
        if (!first) out += ", ";
        first = false;
        engine::appendJsonString(out, a.name);
        out += ": ";
        engine::appendJsonString(out, a.value);
    }
    out += '}';
}

// Every span attribute with its value as written, or the default that applies when it is absent.
text::WrittenAttributes resolved(const text::WrittenAttributes& written, const std::string& flowLocale) {
    static const char* const present[] = {"fontFamily", "fontSize", "fontWeight", "fontStyle", "color",
                                          "textAlpha",  "lineHeight", "trackingRight", "kerning", "textRotation"};
    const std::pair<const char*, std::string> optional[] = {{"fontStyleWeight", ""},     {"backgroundColor", "transparent"},
                                                            {"backgroundAlpha", "1"},     {"textDecoration", "none"},
                                                            {"lineThrough", "false"},     {"locale", flowLocale}};
    auto find = [&](std::string_view name) -> const std::string* {
        for (const auto& a : written)
            if (a.name == name) return &a.value;
        return nullptr;
    };
    text::WrittenAttributes out;
    for (const char* name : present)
        if (const std::string* v = find(name)) out.push_back({name, *v});
    for (const auto& [name, fallback] : optional) {
        const std::string* v = find(name);
        if (v || !fallback.empty()) out.push_back({name, v ? *v : fallback});
    }
    return out;
}

std::string specJson(const text::TextBlockSpec& spec) {
    std::string out = "{\"block\": ";
    appendAttributes(out, spec.written);
    out += ", \"flow\": ";
    appendAttributes(out, spec.flow.written);
    out += ", \"paragraphs\": [";
    for (std::size_t p = 0; p < spec.paragraphs.size(); ++p) {
        const auto& paragraph = spec.paragraphs[p];
        out += p ? ", {\"attrs\": " : "{\"attrs\": ";
        appendAttributes(out, paragraph.written);
        out += ", \"spans\": [";
        for (std::size_t s = 0; s < paragraph.spans.size(); ++s) {
            const auto& span = paragraph.spans[s];
            out += s ? ", {\"attrs\": " : "{\"attrs\": ";
            appendAttributes(out, span.written);
            out += ", \"resolved\": ";
            appendAttributes(out, resolved(span.written, spec.flow.locale.tag()));
            out += ", \"text\": ";
            engine::appendJsonString(out, text::toUtf8(span.text));
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

// Prints each registration as it is made, with the fonts its class registers.
class RegistrationPrinter final : public text::setup::RegistrationObserver {
public:
    explicit RegistrationPrinter(std::ostream& out) : out_(out) {}
    void registered(const engine::DisplayObject& owner, const char* service, const text::setup::BlockToRegister& block,
                    const text::TextBlockSpec& spec) override {
        std::vector<std::string> fonts;
        if (auto* clip = dynamic_cast<const text::setup::TextClip*>(&owner)) fonts = clip->textSetup().fonts;
        if (auto* button = dynamic_cast<const text::setup::TextButton*>(&owner)) fonts = button->textSetup().fonts;
        engine::TraceEvent line("registration");
        line.with("class", owner.className())
            .with("service", std::string(service))
            .with("name", block.name)
            .with("x", block.bounds.x)
            .with("y", block.bounds.y)
            .with("w", block.bounds.width)
            .with("h", block.bounds.height)
            .with("first", std::int64_t{block.firstFrameNumber})
            .with("second", std::int64_t{block.secondFrameNumber})
            .with("flag1", block.firstFlag)
            .with("flag2", block.secondFlag)
            .with("fonts", fonts);
        std::string json = "{";
        bool firstField = true;
        for (const auto& [key, value] : line.fields) {
            if (!firstField) json += ", ";
            firstField = false;
            engine::appendJsonString(json, key);
            json += ": ";
            engine::appendJsonValue(json, value);
        }
        json += ", \"spec\": " + specJson(spec) + "}";
        out_ << json << '\n';
    }

private:
    std::ostream& out_;
};

struct NoHost final : engine::HostServices {
    void enterGestureMode() override {}
    void openUrl(std::string_view, std::string_view) override {}
    void closeApplication() override {}
};
}  // namespace

void constructEveryTextClass(text::setup::RegistrationObserver& observer) {
    std::vector<std::string> classes = allTextClasses();
    // A stand-in root that shows one text-bearing clip on each of its frames, so each is constructed once.
    engine::ClipDefinition showcase("ContentDump", static_cast<int>(classes.size()));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        std::string cls = classes[i];
        int frame = static_cast<int>(i) + 1;
        showcase.place("", frame, frame, [cls] { return app::makePlacedItem(cls); });
    }
    NoHost host;
    // The observer is let go however the showcase ends.
    struct Observing {
        explicit Observing(text::setup::RegistrationObserver& o) { text::setup::TextBlockService::observe(&o); }
        ~Observing() { text::setup::TextBlockService::observe(nullptr); }
    } observing(observer);
    engine::Stage stage(host);
    stage.start([&showcase] { return std::make_unique<engine::Clip>(showcase); });
    for (std::size_t i = 1; i < classes.size(); ++i) stage.root().nextFrame();
}

void dumpContent(std::ostream& out) {
    RegistrationPrinter printer(out);
    constructEveryTextClass(printer);
}

}  // namespace guide::content_tools
