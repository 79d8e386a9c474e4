#include "clip_definition.hpp"

#include <stdexcept>

#include "content_error.hpp"

namespace guide::engine {

ClipDefinition::ClipDefinition(std::string className, int frameCount)
    : className_(std::move(className)), frameCount_(frameCount), actions_(static_cast<std::size_t>(frameCount)) {
    if (frameCount < 1) throw ContentError(className_ + ": a clip has at least one frame");
}

ClipDefinition& ClipDefinition::label(const std::string& name, int frame) {
    if (frame < 1 || frame > frameCount_)
        throw ContentError(className_ + ": label \"" + name + "\" on frame " + std::to_string(frame) +
                           ", which the clip does not have");
    if (!labels_.emplace(name, frame).second)
        throw ContentError(className_ + ": label \"" + name + "\" is defined twice");
    return *this;
}

std::optional<int> ClipDefinition::frameOf(const std::string& label) const {
    auto it = labels_.find(label);
    if (it == labels_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ClipDefinition::labelOn(int frame) const {
    for (const auto& [name, f] : labels_)
        if (f == frame) return name;
    return std::nullopt;
}

ClipDefinition& ClipDefinition::action(int index, FrameAction action) {
    if (index < 0 || index >= frameCount_)
        throw ContentError(className_ + ": an action at index " + std::to_string(index) + " lies outside the clip");
    actions_[static_cast<std::size_t>(index)] = std::move(action);
    return *this;
}

const FrameAction* ClipDefinition::actionAt(int index) const {
    if (index < 0 || index >= frameCount_) return nullptr;
    const FrameAction& a = actions_[static_cast<std::size_t>(index)];
    return a ? &a : nullptr;
}

ClipDefinition& ClipDefinition::place(Placement placement) {
    if (placement.firstFrame < 1 || placement.lastFrame > frameCount_ || placement.firstFrame > placement.lastFrame)
        throw ContentError(className_ + ": a placement spans frames " + std::to_string(placement.firstFrame) + " to " +
                           std::to_string(placement.lastFrame) + ", outside the clip");
    placements_.push_back(std::move(placement));
    return *this;
}

ClipDefinition& ClipDefinition::place(std::string instanceName, int firstFrame, int lastFrame,
                                      std::function<DisplayObjectPtr()> make, Pose at) {
    return place(Placement{std::move(instanceName), firstFrame, lastFrame, std::move(make), still(at)});
}

Motion still(Pose pose) {
    return [pose](int) { return pose; };
}

}  // namespace guide::engine
