#pragma once
#include <string>
#include <vector>

#include "engine/display_object.hpp"
#include "engine/geometry.hpp"
#include "text/setup/text_bearing.hpp"
#include "text/setup/text_block_service.hpp"

namespace guide::text::setup {

// One registration of a block, with the values of its eleven arguments that vary.
struct BlockRegistration {
    std::string name;                 // fka, textField_4, or a generated name such as __id91_
    TextBlockService::Kind service;   // named blocks through the named-block service
    double width = 0;
    double height = 0;
    int first = 0;                    // FrameWindow: a clip's first and last frame index, or a button's state
    int second = 0;
    bool flag1 = false;
    bool flag2 = true;
    std::string literal;              // the description, as markup
    engine::Point origin;             // where the box stands in its clip (the clip's layout, not the block's)
};

// What one text-bearing class sets up when it is constructed.
struct TextSetup {
    std::string className;
    TextBlockService::Kind checkThrough = TextBlockService::Kind::anonymous;
    std::vector<std::string> fonts{"Font_3"};     // what its registerFonts registers, in order
    std::vector<BlockRegistration> registrations;  // in order: named first, then anonymous by number
};

// Registers the class's fonts with the font registry, reporting them.
void registerFontsOf(engine::DisplayObject& self, const TextSetup& setup);

// The construction every text-bearing class runs, in this order: the font name, the readiness check through
// its service (deferred to its own frame-constructed notification at priority 1 when fonts are not ready),
// saving the reader options, the guarded registrations, restoring the options (also when a registration
// fails, whose error then passes on and no completion follows), and completion per service, named first.
void runTextSetup(engine::DisplayObject& self, TextBearing& bearing, const TextSetup& setup);

}  // namespace guide::text::setup
