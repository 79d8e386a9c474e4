#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/display_object.hpp"
#include "engine/geometry.hpp"

namespace guide::text {
struct TextBlockSpec;
}

namespace guide::text::setup {

// One block a clip or a button registers. The frames of its window (for a button, the state it stands in)
// and the two flags are shown in the trace as they are given.
struct BlockToRegister {
    std::string name;
    engine::Rect bounds;       // the box, from its own corner
    std::string_view literal;  // the description, as markup
    int firstFrameNumber = 0;
    int secondFrameNumber = 0;
    bool firstFlag = false;
    bool secondFlag = true;
};

// Told of every registration as it is made, with the description it read: for tools that list the content.
class RegistrationObserver {
public:
    virtual ~RegistrationObserver() = default;
    virtual void registered(const engine::DisplayObject& owner, const char* service, const BlockToRegister& block,
                            const TextBlockSpec& spec) = 0;
};

// The two text block services of the text engine: one for blocks that clip logic addresses by name,
// one for blocks under generated names that are only shown. Each has one shared instance.
class TextBlockService {
public:
    enum class Kind { named, anonymous };

    static TextBlockService& named();
    static TextBlockService& anonymous();
    static TextBlockService& of(Kind kind) { return kind == Kind::named ? named() : anonymous(); }

    const char* kindName() const { return kind_ == Kind::named ? "named" : "anonymous"; }

    // Whether the fonts are ready for the clip's text. Runs the clip's font-registration routine so that its
    // fonts get registered; a registered face is loaded at the next frame. Answers for the font named and for
    // every font the routine registers.
    static bool checkFontsLoaded(const engine::DisplayObject* notifier, std::string_view fontName,
                                 const std::function<void()>& registerFonts, Kind through);
    // The same check as a listener of a clip's frame-constructed notification: it finds the font name and
    // the routine on the clip that raised it, loads what is pending, and stops listening once ready.
    static void checkFontsLoaded(engine::DisplayObject& notifier, Kind through);
    static constexpr const char* listenerKey = "checkFontsLoaded";

    // Registers one block with its clip or button, to show in the frames (or the state) of its window.
    void registerBlock(engine::DisplayObject& owner, const BlockToRegister& block);
    static void observe(RegistrationObserver* observer);

    // The block that the last registration made, for the clip's layout to place it.
    engine::DisplayObject* lastRegistered() const { return last_; }
    // After the clip's last registration with this service.
    void completeClip(engine::DisplayObject& owner);

private:
    explicit TextBlockService(Kind kind) : kind_(kind) {}
    Kind kind_;
    engine::DisplayObject* last_ = nullptr;
};

}  // namespace guide::text::setup
