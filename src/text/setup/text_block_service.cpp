#include "text_block_service.hpp"

#include "engine/button.hpp"
#include "engine/clip.hpp"
#include "engine/stage.hpp"
#include "text/setup/text_bearing.hpp"
#include "text/setup/text_block.hpp"
#include "text/setup/text_engine.hpp"
#include "engine/content_error.hpp"
#include "text/text_block_reader.hpp"

namespace guide::text::setup {

namespace {
RegistrationObserver* observer = nullptr;

std::string resourceOf(std::string_view fontName) {
    auto dot = fontName.rfind('.');
    return std::string(dot == std::string_view::npos ? fontName : fontName.substr(dot + 1));
}
}  // namespace

void TextBlockService::observe(RegistrationObserver* o) { observer = o; }

TextBlockService& TextBlockService::named() {
    static TextBlockService service(Kind::named);
    return service;
}

TextBlockService& TextBlockService::anonymous() {
    static TextBlockService service(Kind::anonymous);
    return service;
}

bool TextBlockService::checkFontsLoaded(const engine::DisplayObject* notifier, std::string_view fontName,
                                        const std::function<void()>& registerFonts, Kind through) {
    FontRegistry& fonts = TextEngine::shared().fonts;
    std::vector<std::string> needed = fonts.capture(registerFonts);
    needed.push_back(resourceOf(fontName));
    bool ready = true;
    for (const std::string& resource : needed) ready = ready && fonts.loaded(resource);
    if (notifier && notifier->attached()) {
        engine::Stage& s = notifier->stage();
        s.trace(engine::TraceEvent{"fontcheck"}
                    .with("clip", s.pathOf(*notifier))
                    .with("service", std::string(of(through).kindName()))
                    .with("ready", ready));
    }
    return ready;
}

void TextBlockService::checkFontsLoaded(engine::DisplayObject& notifier, Kind through) {
    auto* bearing = dynamic_cast<TextBearing*>(&notifier);
    if (!bearing) return;
    // A frame has passed since the faces were registered: this is when they are loaded.
    TextEngine::shared().fonts.loadPending();
    if (checkFontsLoaded(&notifier, bearing->__checkFontName_, [bearing] { bearing->registerFonts(); }, through))
        notifier.removeFrameConstructedListener(listenerKey);
}

void TextBlockService::registerBlock(engine::DisplayObject& owner, const BlockToRegister& given) {
    const std::string& name = given.name;
    const engine::Rect bounds = given.bounds;
    const std::string_view literal = given.literal;
    const int firstFrameNumber = given.firstFrameNumber;
    const int secondFrameNumber = given.secondFrameNumber;
    TextEngine& engine = TextEngine::shared();
    TextBlockSpec spec = readTextBlock(name, literal);
    auto shared = engine.blocks.find(std::string(literal), bounds.width, bounds.height, spec, engine.fonts);
    std::unique_ptr<TextBlock> owned;
    if (kind_ == Kind::named)
        owned = std::make_unique<NamedTextBlock>(shared);
    else
        owned = std::make_unique<AnonymousTextBlock>(shared);
    TextBlock* block = owned.get();
    block->setOwner(&owner);
    engine::Stage& s = owner.stage();
    s.trace(engine::TraceEvent{"register"}
                .with("service", std::string(kindName()))
                .with("clip", s.pathOf(owner))
                .with("name", name)
                .with("w", bounds.width)
                .with("h", bounds.height)
                .with("first", std::int64_t{firstFrameNumber})
                .with("second", std::int64_t{secondFrameNumber})
                .with("flag1", given.firstFlag)
                .with("flag2", given.secondFlag));
    if (observer) observer->registered(owner, kindName(), given, spec);
    engine::Pose at{{bounds.x, bounds.y}};
    last_ = block;
    if (auto* clip = dynamic_cast<engine::Clip*>(&owner)) {
        clip->addWindowedChild(std::move(owned), name, firstFrameNumber, secondFrameNumber, at);
    } else if (auto* button = dynamic_cast<engine::Button*>(&owner)) {
        if (firstFrameNumber < 0 || firstFrameNumber > 2)
            throw engine::ContentError(name + ": a button has no state " + std::to_string(firstFrameNumber));
        block->attach(nullptr, &s, name);
        block->setPose(at);
        block->standInButtonState();
        button->addStateLayer(static_cast<engine::ButtonState>(firstFrameNumber), std::move(owned));
    } else {
        throw engine::ContentError(name + ": a block is registered with a clip or a button");
    }
}

void TextBlockService::completeClip(engine::DisplayObject& owner) {
    engine::Stage& s = owner.stage();
    s.trace(engine::TraceEvent{"complete"}.with("service", std::string(kindName())).with("clip", s.pathOf(owner)));
}

}  // namespace guide::text::setup
