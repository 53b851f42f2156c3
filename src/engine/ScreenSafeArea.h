#pragma once
// The part of the screen clear of notches and rounded corners, in pixels from
// the bottom-left. A desktop has no insets: the whole screen at its current
// resolution, unless a test poses a device's area (kept until
// Application::ResetForTests).
#include "engine/Transform.h"

namespace engine {

Rect ScreenSafeArea();
void SetScreenSafeArea(const Rect& area);

}  // namespace engine
