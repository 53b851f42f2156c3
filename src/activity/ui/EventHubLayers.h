#pragma once
// The drawing layers of a level event's hub window (the main window of the
// Christmas 2020 and Halloween 2020 events): its level-progress group, which
// rises over a pop-up that points at it, and the bars drawn above the
// window's masked track. Main thread only.
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Corvane::activityui {

// Puts `group` on the "UI" object layer with its own canvas and ray-caster;
// the canvas, or none without a group.
engine::Canvas* MakeLevelGroupCanvas(engine::GameObject* group);
// Draws `canvas` on `root`'s sorting layer, one order above it (nothing
// without either).
void DrawAbove(engine::Canvas* canvas, const engine::Canvas* root);
// The window's bar `bar` gets its own canvas above `root` on root's object
// layer; its ray-caster, or none without a bar.
engine::GraphicRaycaster* MakeBarAbove(engine::GameObject* bar, const engine::Canvas* root);
// Raises `group` over `reference` (its sorting layer, order + 1); none puts
// the group back into its window's own sorting.
void RaiseLevelGroup(engine::Canvas* group, const engine::Canvas* reference);

}  // namespace Corvane::activityui
