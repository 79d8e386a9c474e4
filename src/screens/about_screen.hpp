#pragma once
#include "engine/button.hpp"
#include "text/setup/text_block.hpp"
#include "text/setup/text_clip.hpp"

namespace guide::screens {

// The about section's title.
class Symbol1copylk_349 : public text::setup::TextClip {
public:
    Symbol1copylk_349();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
};

// What the guide is for, under the maker's name as its heading.
class mvimatninterdar_345 : public text::setup::TextClip {
public:
    mvimatninterdar_345();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
};

// The developer credit: the programmer's name on a button, and the developer's e-mail address, which
// the company's name replaces when the name is tapped. The swap runs one way.
class tuvfgh_347 : public text::setup::TextClip {
public:
    tuvfgh_347();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();

    engine::Button* button_5 = nullptr;
    text::setup::NamedTextBlock* textField_5 = nullptr;
    text::setup::NamedTextBlock* fka = nullptr;

private:
    void frame1();
};

// The feedback panel: its lines come in, and on its last frame the web address becomes a link.
class mvidar_342 : public text::setup::TextClip {
public:
    mvidar_342();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
    static constexpr int frameCount = 15;

    text::setup::NamedTextBlock* textField_4 = nullptr;

private:
    void frame15();
};

// The address the feedback link opens: the maker's website at its path /new/.
std::string feedbackLinkUrl();

}  // namespace guide::screens
