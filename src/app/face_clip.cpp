#include "face_clip.hpp"

#include <map>

#include "content/pictures.hpp"
#include "engine/picture.hpp"

namespace guide::app {

namespace {
const engine::ClipDefinition& definitionFor(const std::string& pictureName) {
    // One definition per face, built once and shared by every instance.
    static std::map<std::string, engine::ClipDefinition> definitions;
    auto it = definitions.find(pictureName);
    if (it == definitions.end()) {
        engine::ClipDefinition def(pictureName, 1);
        engine::Size size = content::pictureSize(pictureName);
        def.place("", 1, 1, [pictureName, size] { return std::make_shared<engine::Picture>(pictureName, size); });
        it = definitions.emplace(pictureName, std::move(def)).first;
    }
    return it->second;
}
}  // namespace

FaceClip::FaceClip(const std::string& pictureName) : Clip(definitionFor(pictureName)) { useAsButton(); }

std::shared_ptr<FaceClip> FaceClip::make(const std::string& pictureName) {
    return std::make_shared<FaceClip>(pictureName);
}

}  // namespace guide::app
