#pragma once
#include "content/page_names.hpp"
#include "engine/button.hpp"
#include "text/setup/text_block.hpp"
#include "text/setup/text_clip.hpp"

namespace guide::screens {

// The about section's title.
class AboutTitle : public text::setup::TextClip {
public:
    AboutTitle();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
    static constexpr const char* className = content::clip_class::aboutTitle;
};

// What the guide is for, under the maker's name as its heading.
class AboutText : public text::setup::TextClip {
public:
    AboutText();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
    static constexpr const char* className = content::clip_class::aboutText;
};

// The developer credit: the programmer's name on a button, and the developer's e-mail address, which
// the company's name replaces when the name is tapped. The swap runs one way.
class DeveloperCredit : public text::setup::TextClip {
public:
    DeveloperCredit();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
    static constexpr const char* className = content::clip_class::developerCredit;

    engine::Button* programmerButton = nullptr;                // `button_5`
    text::setup::NamedTextBlock* developerEmail = nullptr;     // `textField_5`
    text::setup::NamedTextBlock* companyName = nullptr;        // `fka`

private:
    void frame1();
};

// The feedback panel: its lines come in, and on its last frame the web address becomes a link.
class FeedbackPanel : public text::setup::TextClip {
public:
    FeedbackPanel();
    static const engine::ClipDefinition& definition();
    static const text::setup::TextSetup& setup();
    static constexpr const char* className = content::clip_class::feedbackPanel;
    static constexpr int frameCount = 15;

    text::setup::NamedTextBlock* feedbackLink = nullptr;  // `textField_4`

private:
    void frame15();
};

// The address the feedback link opens: the maker's website at its path /new/.
std::string feedbackLinkUrl();

}  // namespace guide::screens
