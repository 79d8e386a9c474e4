#pragma once
#include <memory>
#include <string>

#include "engine/clip.hpp"

namespace guide::app {

// A one-frame clip that shows a single picture and serves as a button.
class FaceClip : public engine::Clip {
public:
    explicit FaceClip(const std::string& pictureName);
    static std::shared_ptr<FaceClip> make(const std::string& pictureName);
};

}  // namespace guide::app
