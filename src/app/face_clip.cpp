#include "face_clip.hpp"

#include <map>

#include "content/pictures.hpp"

namespace guide::app {

namespace {
const engine::ClipDefinition& definitionFor(const std::string& pictureName) {
    // One definition per face, built once and shared by every instance.
    static std::map<std::string, engine::ClipDefinition> definitions;
    auto it = definitions.find(pictureName);
    if (it == definitions.end()) {
        it = definitions.emplace(pictureName, content::onePictureClip(pictureName, pictureName)).first;
    }
    return it->second;
}
}  // namespace

FaceClip::FaceClip(const std::string& pictureName) : Clip(definitionFor(pictureName)) { useAsButton(); }

std::shared_ptr<FaceClip> FaceClip::make(const std::string& pictureName) {
    return std::make_shared<FaceClip>(pictureName);
}

}  // namespace guide::app
