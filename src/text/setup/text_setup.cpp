#include "text_setup.hpp"

#include "engine/stage.hpp"
#include "text/markup_options.hpp"
#include "text/setup/text_engine.hpp"

namespace guide::text::setup {

namespace {
std::string& packageName() {
    static std::string name;
    return name;
}
}  // namespace

void useFontPackage(std::string_view name) { packageName() = name; }
const std::string& fontPackage() { return packageName(); }

void registerFontsOf(engine::DisplayObject& self, const TextSetup& setup) {
    FontRegistry& registry = TextEngine::shared().fonts;
    for (const std::string& resource : setup.fonts) registry.registerFont(resource);
    if (self.attached()) {
        engine::Stage& s = self.stage();
        s.trace(engine::TraceEvent{"fonts"}.with("clip", s.pathOf(self)).with("registered", setup.fonts));
    }
}

void runTextSetup(engine::DisplayObject& self, TextBearing& bearing, const TextSetup& setup) {
    using Kind = TextBlockService::Kind;
    bearing.__checkFontName_ = fontPackage() + ".Font_3";
    Kind through = setup.checkThrough;
    bool ready = TextBlockService::checkFontsLoaded(&self, bearing.__checkFontName_, [&bearing] { bearing.registerFonts(); },
                                                    through);
    if (!ready)
        self.addFrameConstructedListener(TextBlockService::listenerKey, 1, [through](engine::DisplayObject& notifier) {
            TextBlockService::checkFontsLoaded(notifier, through);
        });

    bearing.__cacheXMLSettings = markupOptions();
    bool usedNamed = false, usedAnonymous = false;
    {
        // Processing instructions, whitespace and layout all kept: every character of every span survives,
        // and the saved options come back when the section ends, by an error too.
        ScopedMarkupOptions guard(keepEveryCharacter);
        for (const BlockRegistration& r : setup.registrations) {
            TextBlockService& service = TextBlockService::of(r.service);
            service.registerBlock(self, {.name = r.name,
                                         .bounds = {0, 0, r.width, r.height},
                                         .literal = r.literal,
                                         .firstFrameNumber = r.window.first,
                                         .secondFrameNumber = r.window.second,
                                         .firstFlag = r.severalFrames,
                                         .secondFlag = r.singleFrameOrState});
            // The box is given from its own corner; where it stands in the clip is the clip's layout.
            if (engine::DisplayObject* block = service.lastRegistered()) block->setPose({r.origin});
            (r.service == Kind::named ? usedNamed : usedAnonymous) = true;
        }
    }
    if (usedNamed) TextBlockService::named().completeClip(self);
    if (usedAnonymous) TextBlockService::anonymous().completeClip(self);
}

}  // namespace guide::text::setup
