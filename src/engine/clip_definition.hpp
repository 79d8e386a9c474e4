#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display_object.hpp"
#include "geometry.hpp"

namespace guide::engine {

class Clip;

// Where a child stands on a given frame of its parent (1-based). A still placement stands at one pose.
using Motion = std::function<Pose(int frame)>;

// One child placed on a span of the parent's frames (1-based, both included).
struct Placement {
    std::string instanceName;  // empty for an unnamed instance
    int firstFrame = 1;
    int lastFrame = 1;
    std::function<DisplayObjectPtr()> make;
    Motion motion;

    bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

// A frame action: a short list of statements run on arrival at its frame, given the clip that arrived.
using FrameAction = std::function<void(Clip&)>;

// What a clip is: built once, shared by all of its instances.
class ClipDefinition {
public:
    ClipDefinition(std::string className, int frameCount);

    const std::string& className() const { return className_; }
    int frameCount() const { return frameCount_; }

    ClipDefinition& label(const std::string& name, int frame);
    // The frame that a label marks, if this clip defines it.
    std::optional<int> frameOf(const std::string& label) const;
    // The label on a frame, if any.
    std::optional<std::string> labelOn(int frame) const;
    const std::map<std::string, int>& labels() const { return labels_; }

    // The action of a frame is stored at its 0-based index.
    ClipDefinition& action(int index, FrameAction action);
    const FrameAction* actionAt(int index) const;

    ClipDefinition& place(Placement placement);
    ClipDefinition& place(std::string instanceName, int firstFrame, int lastFrame, std::function<DisplayObjectPtr()> make,
                          Pose at = {});
    const std::vector<Placement>& placements() const { return placements_; }

private:
    std::string className_;
    int frameCount_;
    std::map<std::string, int> labels_;
    std::vector<FrameAction> actions_;
    std::vector<Placement> placements_;
};

Motion still(Pose pose);

}  // namespace guide::engine
