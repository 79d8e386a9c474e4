#pragma once
#include <vector>

#include "engine/display_object.hpp"
#include "engine/geometry.hpp"
#include "engine/stage.hpp"

namespace guide::hosts {

// The least a finger is offered, in screen points: a control drawn smaller on screen also takes a finger
// that lands beside it, within a square this wide about its middle, wherever no other control is nearer.
inline constexpr double minimumTargetPoints = 44;

// The controls on screen that a tap could reach, with the rectangles they are drawn over.
struct Control {
    const engine::DisplayObject* object;
    engine::Rect face;
};
std::vector<Control> controlsOnScreen(const engine::Stage& stage);
// Whether a tap at the middle of a control reaches it: not where a prompt stands over it.
bool reachable(const engine::Stage& stage, const engine::DisplayObject& control);

// The control a finger at `at` (stage units) is given when it lands on no control: of the controls whose
// face, widened and heightened to at least `minimumSide` about its middle, holds the point, the one whose
// middle is nearest along either axis. None when there is none.
const engine::DisplayObject* controlBeside(const engine::Stage& stage, engine::Point at, double minimumSide);

// The side of the square about a control's middle that is its own: a finger there reaches it, and no
// other. Up to `minimumSide`, or the face's own smaller side where that is larger.
double ownTargetSide(const std::vector<Control>& controls, std::size_t which, double minimumSide);

}  // namespace guide::hosts
