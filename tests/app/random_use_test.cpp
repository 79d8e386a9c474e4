// The guide used at random for a long while, headless: taps on live controls and on random points, swipes,
// drags, page moves and ticks, with what must hold after every event. The root rests on a page, never on a
// redirect frame; every instance the trace says was created and not removed is on the stage, and nothing
// else is, so that leaving a page removes all it created; every trace line is one well-formed JSON object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "engine/clip.hpp"
#include "hosts/headless_session.hpp"
#include "hosts/json_lines_trace.hpp"

using namespace guide;

namespace {

// A strict reader of one JSON value, enough to tell a well-formed line from a broken one.
class JsonChecker {
public:
    explicit JsonChecker(std::string_view text) : text_(text) {}
    bool wholeObject() {
        skip();
        if (peek() != '{' || !value()) return false;
        skip();
        return at_ == text_.size();
    }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    bool string() {
        if (peek() != '"') return false;
        for (++at_; at_ < text_.size(); ++at_) {
            unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') return ++at_, true;
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                if (peek() == 'u') {
                    for (int i = 0; i < 4; ++i)
                        if (!std::isxdigit(static_cast<unsigned char>(text_[++at_]))) return false;
                } else if (std::string_view("\"\\/bfnrt").find(peek()) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool number() {
        std::size_t start = at_;
        if (peek() == '-') ++at_;
        while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.' || peek() == 'e' || peek() == 'E' ||
               peek() == '+' || peek() == '-')
            ++at_;
        return at_ > start && std::isdigit(static_cast<unsigned char>(text_[at_ - 1]));
    }
    template <class Item>
    bool sequence(char close, Item item) {
        ++at_;
        skip();
        if (peek() == close) return ++at_, true;
        while (true) {
            skip();
            if (!item()) return false;
            skip();
            if (peek() == close) return ++at_, true;
            if (peek() != ',') return false;
            ++at_;
        }
    }
    bool value() {
        skip();
        switch (peek()) {
            case '{':
                return sequence('}', [this] {
                    if (!string()) return false;
                    skip();
                    if (peek() != ':') return false;
                    ++at_;
                    return value();
                });
            case '[': return sequence(']', [this] { return value(); });
            case '"': return string();
            case 't': return literal("true");
            case 'f': return literal("false");
            case 'n': return literal("null");
            default: return number();
        }
    }
    std::string_view text_;
    std::size_t at_ = 0;
};

// Keeps the live instances as the trace tells them, and checks each line as it comes.
class CheckingTrace final : public engine::TraceSink {
public:
    void record(std::int64_t tick, const engine::TraceEvent& event) override {
        line_.str("");
        json_.record(tick, event);
        std::string line = line_.str();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!JsonChecker(line).wholeObject() || line.find('\n') != std::string::npos) badLines.push_back(line);
        if (tick < lastTick) badLines.push_back("tick went back: " + line);
        lastTick = tick;
        auto field = [&](const char* key) {
            for (const auto& [k, v] : event.fields)
                if (k == key)
                    if (auto* s = std::get_if<std::string>(&v)) return *s;
            return std::string();
        };
        if (event.name == "create") live.insert(field("path"));
        if (event.name == "remove") {
            auto it = live.find(field("path"));
            if (it == live.end()) badLines.push_back("removed what was not created: " + line);
            else live.erase(it);
        }
    }
    std::multiset<std::string> live;
    std::vector<std::string> badLines;
    std::int64_t lastTick = 0;

private:
    std::ostringstream line_;
    hosts::JsonLinesTrace json_{line_};
};

void instancesOn(const engine::Stage& stage, const engine::DisplayObject& o, std::multiset<std::string>& out) {
    if (o.isInstance() && o.parent()) out.insert(stage.pathOf(o));
    if (auto* clip = dynamic_cast<const engine::Clip*>(&o))
        clip->forEachChild([&](engine::DisplayObject* child) { instancesOn(stage, *child, out); });
}

void controlsOn(const engine::Stage& stage, const engine::DisplayObject& o, std::vector<std::string>& out) {
    if (!o.visible()) return;
    if (o.parent() && o.isInstance() && o.takesTaps() && hosts::stageBounds(o)) out.push_back(stage.pathOf(o));
    if (auto* clip = dynamic_cast<const engine::Clip*>(&o))
        clip->forEachChild([&](engine::DisplayObject* child) { controlsOn(stage, *child, out); });
}

// The frames the root never rests on: arriving there moves it on at once.
std::set<int> redirectFrames() {
    hosts::HeadlessSession probe({});
    engine::Clip& root = probe.stage().root();
    std::set<int> frames;
    for (int f = 1; f <= root.definition().frameCount(); ++f) {
        root.gotoFrameAndStop(f);
        if (root.frame() != f) frames.insert(f);
    }
    return frames;
}

// A hundred thousand events; under the address sanitizer, which makes each forty times slower, a fifth of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int eventCount = 20000;
#else
constexpr int eventCount = 100000;
#endif

}  // namespace

TEST(RandomUse, AHundredThousandEventsKeepEveryInvariant) {
    const std::set<int> redirects = redirectFrames();
    ASSERT_FALSE(redirects.empty()) << "the guide has redirect frames; finding none means the probe is broken";
    std::mt19937 random(20261224);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };

    auto trace = std::make_unique<CheckingTrace>();
    auto session = std::make_unique<hosts::HeadlessSession>(hosts::HeadlessSession::Options{.trace = trace.get()});
    int pages = session->stage().root().definition().frameCount();
    std::map<std::string, int> kinds;
    for (int event = 1; event <= eventCount; ++event) {
        engine::Stage& stage = session->stage();
        std::string line;
        int kind = pick(0, 99);
        if (kind < 30) {
            std::vector<std::string> controls;
            controlsOn(stage, stage.root(), controls);
            line = controls.empty() ? "tick" : "tap " + controls[static_cast<std::size_t>(pick(0, int(controls.size()) - 1))];
        } else if (kind < 45) {
            line = "tapxy " + std::to_string(pick(-20, 1044)) + " " + std::to_string(pick(-20, 660));
        } else if (kind < 58) {
            line = "swipe " + std::to_string(pick(-1, 1));
        } else if (kind < 68) {
            line = "drag " + std::to_string(pick(0, 1024)) + " " + std::to_string(pick(0, 640)) + " " +
                   std::to_string(pick(0, 1024)) + " " + std::to_string(pick(0, 640)) + " " + std::to_string(pick(0, 900));
        } else if (kind < 78) {
            line = "page " + std::to_string(pick(1, pages));
        } else {
            line = "tick " + std::to_string(pick(1, 12));
        }
        kinds[line.substr(0, line.find(' '))]++;
        try {
            session->run(line);
        } catch (const std::exception& e) {
            FAIL() << "event " << event << " (" << line << "): " << e.what();
        }
        ASSERT_TRUE(trace->badLines.empty()) << "event " << event << " (" << line << "): " << trace->badLines.front();
        ASSERT_FALSE(redirects.contains(stage.root().frame()))
            << "event " << event << " (" << line << ") left the root on redirect frame " << stage.root().frame();
        // An instance left behind stays behind, so a walk every few events finds it as surely as one every event.
        if (event % 16 == 0 || session->closed()) {
            std::multiset<std::string> onStage;
            instancesOn(stage, stage.root(), onStage);
            ASSERT_EQ(onStage, trace->live) << "by event " << event << " (" << line << "): created and removed do not match";
        }
        if (session->closed()) {
            // The exit prompt was confirmed: the guide starts again, as a kiosk would start it.
            trace = std::make_unique<CheckingTrace>();
            session = std::make_unique<hosts::HeadlessSession>(hosts::HeadlessSession::Options{.trace = trace.get()});
            kinds["restart"]++;
        }
    }
    for (const char* kind : {"tap", "tapxy", "swipe", "drag", "page", "tick"}) EXPECT_GT(kinds[kind], eventCount / 20) << kind;
}
