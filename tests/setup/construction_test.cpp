#include <gtest/gtest.h>

#include "content/literal.hpp"
#include "engine/content_error.hpp"
#include "engine/test_stage.hpp"
#include "text/markup_options.hpp"
#include "text/setup/text_block.hpp"
#include "text/setup/text_clip.hpp"
#include "text/setup/text_engine.hpp"
#include "text/text_block_error.hpp"

using namespace guide;
using namespace guide::engine;
using namespace guide::engine::testing;
using text::setup::TextBlockService;
using Kind = TextBlockService::Kind;

namespace {

std::string literal(const char* words) {
    return content::singleSpanLiteral({}, {}, words);
}

text::setup::BlockRegistration block(const char* name, std::string literalText, int first = 11, int last = 19) {
    return {.name = name,
            .service = Kind::anonymous,
            .width = 300,
            .height = 60,
            .window = {.first = first, .second = last},
            .severalFrames = true,
            .singleFrameOrState = false,
            .literal = std::move(literalText)};
}

// A 20-frame clip with the given blocks, placed alone on a one-frame root.
struct Fixture {
    text::setup::TextEngine engine;  // fresh: no font loaded yet
    text::setup::TextEngine::Use use{engine};
    FakeHost host;
    LineTrace trace;
    Stage stage{host, &trace};
    ClipDefinition clipDefinition{"Tester", 20};
    ClipDefinition rootDefinition{"Root", 1};
    text::setup::TextSetup setup{"Tester", Kind::anonymous, {"Font_3"}, {}};

    Fixture() { clipDefinition.action(19, [](Clip& c) { c.stop(); }); }
    void start() {
        rootDefinition.place("t", 1, 1, [this] { return std::make_unique<text::setup::TextClip>(clipDefinition, setup); });
        stage.start([this] { return std::make_unique<Clip>(rootDefinition); });
    }
    text::setup::TextClip& clip() { return *dynamic_cast<text::setup::TextClip*>(stage.root().child("t")); }
    std::vector<std::string> setupLines() {
        std::vector<std::string> out;
        for (const std::string& l : trace.lines)
            if (l.starts_with("fontcheck") || l.starts_with("register") || l.starts_with("complete") || l.starts_with("fonts"))
                out.push_back(l.substr(0, l.find(' ', l.find(' ', l.find(' ') + 1) + 1)));
        return out;
    }
};

TEST(TextSetup, RunsInOrderAndDefersTheFontCheckUntilTheFacesAreLoaded) {
    Fixture f;
    f.setup.registrations = {block("__id1_", literal("یک")), block("__id2_", literal("دو"))};
    f.start();
    EXPECT_EQ(f.setupLines(), (std::vector<std::string>{"fonts t Font_3", "fontcheck t anonymous", "register anonymous t",
                                                        "register anonymous t", "complete anonymous t", "fonts t Font_3",
                                                        "fontcheck t anonymous"}));
    // Constructed while its face was pending, the clip still registered both blocks; its first frame then loaded the face.
    auto checks = std::count(f.trace.lines.begin(), f.trace.lines.end(), "fontcheck t anonymous false");
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(std::count(f.trace.lines.begin(), f.trace.lines.end(), "fontcheck t anonymous true"), 1);
    EXPECT_FALSE(f.clip().hasFrameConstructedListener(TextBlockService::listenerKey));
    EXPECT_TRUE(f.engine.fonts.loaded("Font_3"));
    EXPECT_FALSE(f.engine.fonts.loaded("Font_4"));
}

TEST(TextSetup, AClipWhoseFontsAreReadyAttachesNoListener) {
    Fixture f;
    f.engine.fonts.registerFont("Font_3");
    f.engine.fonts.loadPending();
    f.setup.registrations = {block("__id1_", literal("یک"))};
    f.start();
    EXPECT_EQ(std::count(f.trace.lines.begin(), f.trace.lines.end(), "fontcheck t anonymous true"), 1);
    EXPECT_FALSE(f.clip().hasFrameConstructedListener(TextBlockService::listenerKey));
}

TEST(TextSetup, TextWaitsForItsFontsAndShowsOnceTheyAreLoaded) {
    struct FontWatch final : text::setup::RegistrationObserver {
        text::setup::TextEngine* engine = nullptr;
        std::vector<bool> loadedAtRegistration;
        void registered(const DisplayObject&, const char*, const text::setup::BlockToRegister&, const text::TextBlockSpec&) override {
            loadedAtRegistration.push_back(engine->fonts.loaded("Font_3") && engine->fonts.loaded("Font_4"));
        }
    } watch;
    Fixture f;
    watch.engine = &f.engine;
    f.setup.fonts = {"Font_3", "Font_4"};
    f.setup.registrations = {block("__id1_", literal("یک"), 0, 19)};
    TextBlockService::observe(&watch);
    f.start();
    TextBlockService::observe(nullptr);
    EXPECT_EQ(watch.loadedAtRegistration, std::vector<bool>{false}) << "registration does not wait for the faces";
    auto* shown = dynamic_cast<text::setup::TextBlock*>(f.clip().child("__id1_"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->shown());
    EXPECT_TRUE(shown->block().fontsReady()) << "the clip's first frame loaded both faces its routine registers";
    EXPECT_NE(shown->block().laidOut(), nullptr);
    EXPECT_EQ(f.clip().__checkFontName_, "pilgrimguide.Font_3");
}

TEST(TextSetup, AnErrorInTheSecondRegistrationRestoresTheOptionsAndMakesNoCompletion) {
    Fixture f;
    text::MarkupOptions before{true, false, true};
    text::setMarkupOptions(before);
    f.setup.registrations = {block("__id1_", literal("یک")), block("__id2_", "<block><flow><p><span>")};
    EXPECT_THROW(f.start(), text::TextBlockError);
    EXPECT_EQ(text::markupOptions(), before);
    auto lines = f.setupLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "register anonymous t"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "complete anonymous t"), 0);
    auto* clip = dynamic_cast<Clip*>(f.stage.root().child("t"));
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->child("__id1_"), nullptr) << "the block registered before the error stays";
    text::setMarkupOptions({});
}

// A clip constructed in the middle of another's registrations restores what it found, and the outer clip's
// options are still in force when its own registrations go on.
TEST(TextSetup, SavedOptionsNestWhenAClipIsBuiltInsideAnother) {
    struct InnerBuilder final : text::setup::RegistrationObserver {
        std::function<void()> onFirst;
        std::vector<text::MarkupOptions> seen;
        void registered(const DisplayObject&, const char*, const text::setup::BlockToRegister& block,
                        const text::TextBlockSpec&) override {
            const std::string& name = block.name;
            seen.push_back(text::markupOptions());
            if (name == "__id1_" && onFirst) std::exchange(onFirst, nullptr)();
        }
    } observer;
    Fixture f;
    const text::MarkupOptions outside{true, true, true};
    text::setMarkupOptions(outside);
    ClipDefinition innerDefinition{"Inner", 1};
    text::setup::TextSetup innerSetup{"Inner", Kind::anonymous, {"Font_3"}, {block("__id9_", literal("درون"), 0, 0)}};
    observer.onFirst = [&] {
        auto& inner = f.clip().addWindowedChild(std::make_unique<text::setup::TextClip>(innerDefinition, innerSetup), "inner", 0, 19);
        inner.construct();
    };
    f.setup.registrations = {block("__id1_", literal("یک")), block("__id2_", literal("دو"))};
    TextBlockService::observe(&observer);
    f.start();
    TextBlockService::observe(nullptr);
    const text::MarkupOptions keepAll{false, false, false};
    ASSERT_EQ(observer.seen.size(), 3u);
    EXPECT_EQ(observer.seen[0], keepAll);
    EXPECT_EQ(observer.seen[1], keepAll) << "the inner clip reads with its own options set";
    EXPECT_EQ(observer.seen[2], keepAll) << "the outer clip's options are back in force after the inner one";
    EXPECT_EQ(text::markupOptions(), outside);
    text::setMarkupOptions({});
}

TEST(TextSetup, BlocksShowInExactlyTheFramesOfTheirWindow) {
    Fixture f;
    f.setup.registrations = {block("__id1_", literal("یک"))};
    f.start();
    std::vector<int> shownOn;
    for (int tick = 0; tick < 24; ++tick) {
        auto* b = dynamic_cast<text::setup::TextBlock*>(f.clip().child("__id1_"));
        if (b->shown()) shownOn.push_back(f.clip().frame());
        f.stage.advance();
    }
    ASSERT_FALSE(shownOn.empty());
    EXPECT_EQ(shownOn.front(), 12);
    EXPECT_EQ(shownOn.back(), 20);
    EXPECT_EQ(std::count(f.trace.lines.begin(), f.trace.lines.end(), "text_shown t __id1_"), 1);
}

}  // namespace

namespace {

TEST(TextSetup, InstancesOfOneLiteralShareOneLayout) {
    Fixture f;
    f.setup.registrations = {block("__id1_", literal("یک"), 0, 19)};
    f.rootDefinition.place("u", 1, 1, [&f] { return std::make_unique<text::setup::TextClip>(f.clipDefinition, f.setup); });
    f.start();
    auto* first = dynamic_cast<text::setup::TextBlock*>(f.clip().child("__id1_"));
    auto* second = dynamic_cast<text::setup::TextBlock*>(dynamic_cast<Clip*>(f.stage.root().child("u"))->child("__id1_"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(&first->block(), &second->block());
}

// A button has three states (up, over, down); a block registered for any other is a content fault, and one
// for a state it has is taken.
TEST(TextSetup, ABlockForAButtonStateItDoesNotHaveIsRefused) {
    Fixture f;
    f.rootDefinition.place("b", 1, 1, button());
    f.start();
    DisplayObject* b = f.stage.root().child("b");
    ASSERT_NE(b, nullptr);
    const std::string words = literal("یک");
    auto registerFor = [&](int state) {
        TextBlockService::anonymous().registerBlock(
            *b, {.name = "__id9_", .bounds = {0, 0, 100, 40}, .literal = words, .firstFrameNumber = state, .secondFrameNumber = -1});
    };
    for (int missing : {-1, 3}) EXPECT_THROW(registerFor(missing), ContentError) << "state " << missing;
    EXPECT_NO_THROW(registerFor(2));
}

}  // namespace
