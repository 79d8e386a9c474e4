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

std::function<engine::DisplayObjectPtr()> itemMaker(std::string_view what) {
    if (what.starts_with(picturePrefix)) {
        const std::string_view name = what.substr(picturePrefix.size());
        if (!knownPicture(name)) return nullptr;
        return content::pictureMaker(std::string(name));
    }
    if (what.starts_with(buttonPrefix)) {
        const std::string_view face = what.substr(buttonPrefix.size());
        if (!knownPicture(face)) return nullptr;
        return [face] { return content::facedButton(face); };
    }
    for (const ClipMaker& c : clips)
        if (c.className == what) return c.make;
    if (const content::ContentClassData* data = content::findContentClass(what))
        return [data] { return content::makeContentClip(*data); };
    return nullptr;
}

bool knowsItem(std::string_view what) { return itemMaker(what) != nullptr; }

engine::DisplayObjectPtr makePlacedItem(std::string_view what) {
    if (auto make = itemMaker(what)) return make();
    throw engine::ContentError("a page places \"" + std::string(what) + "\", which the guide does not have");
}

}  // namespace guide::app
