#include "catalogue.hpp"

#include <functional>
#include <string>

#include "app/emblem_title.hpp"
#include "app/exit_prompt.hpp"
#include "app/intro.hpp"
#include "content/content_clips.hpp"
#include "content/pictures.hpp"
#include "content/worded_faces.hpp"
#include "engine/button.hpp"
#include "engine/content_error.hpp"
#include "engine/picture.hpp"
#include "screens/about_screen.hpp"
#include "screens/contents_menu.hpp"
#include "screens/tomb_map.hpp"

namespace guide::app {

namespace {
constexpr std::string_view picturePrefix = "picture:";
constexpr std::string_view buttonPrefix = "button:";

struct ClipMaker {
    std::string_view className;
    engine::DisplayObjectPtr (*make)();
};
template <class T>
engine::DisplayObjectPtr makeClip() {
    return std::make_unique<T>();
}
template <class T>
constexpr ClipMaker clipOf() {
    return {T::className, makeClip<T>};
}
constexpr ClipMaker clips[] = {
    clipOf<app::Intro>(),
    clipOf<app::ExitPrompt>(),
    clipOf<screens::ContentsMenu>(),
    clipOf<app::EmblemTitle>(),
    clipOf<screens::TombMap>(),
    clipOf<screens::TusiTombMap>(),
    clipOf<screens::AboutTitle>(),
    clipOf<screens::AboutText>(),
    clipOf<screens::DeveloperCredit>(),
    clipOf<screens::FeedbackPanel>(),
};

bool knownPicture(std::string_view name) {
    for (const content::PictureEntry& p : content::pictures())
        if (p.name == name) return true;
    return false;
}
}  // namespace

bool knowsItem(std::string_view what) {
    if (what.starts_with(picturePrefix)) return knownPicture(what.substr(picturePrefix.size()));
    if (what.starts_with(buttonPrefix)) return knownPicture(what.substr(buttonPrefix.size()));
    for (const ClipMaker& c : clips)
        if (c.className == what) return true;
    return content::findContentClass(what) != nullptr;
}

engine::DisplayObjectPtr makePlacedItem(std::string_view what) {
    if (what.starts_with(picturePrefix)) {
        return content::pictureMaker(std::string(what.substr(picturePrefix.size())))();
    }
    if (what.starts_with(buttonPrefix)) {
        return content::facedButton(what.substr(buttonPrefix.size()));
    }
    for (const ClipMaker& c : clips)
        if (c.className == what) return c.make();
    if (const content::ContentClassData* data = content::findContentClass(what)) return content::makeContentClip(*data);
    throw engine::ContentError("a page places \"" + std::string(what) + "\", which the guide does not have");
}

}  // namespace guide::app
