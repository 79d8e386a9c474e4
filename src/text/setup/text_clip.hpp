#pragma once
#include "engine/button.hpp"
#include "engine/clip.hpp"
#include "text/setup/text_setup.hpp"

namespace guide::text::setup {

// A clip whose blocks are set up from its class's data when it is constructed.
class TextClip : public engine::Clip, public TextBearing {
public:
    TextClip(const engine::ClipDefinition& definition, const TextSetup& setup) : Clip(definition), setup_(setup) {}
    void construct() override { runTextSetup(*this, *this, setup_); }
    void registerFonts() override { registerFontsOf(*this, setup_); }
    const TextSetup& textSetup() const { return setup_; }

private:
    const TextSetup& setup_;
};

// A three-state button whose label block is set up from its class's data, once for each state.
class TextButton : public engine::Button, public TextBearing {
public:
    TextButton(const TextSetup& setup, std::string faceName, engine::Size faceSize)
        : Button(setup.className, std::move(faceName), faceSize), setup_(setup) {}
    void construct() override { runTextSetup(*this, *this, setup_); }
    void registerFonts() override { registerFontsOf(*this, setup_); }
    const TextSetup& textSetup() const { return setup_; }

private:
    const TextSetup& setup_;
};

}  // namespace guide::text::setup
