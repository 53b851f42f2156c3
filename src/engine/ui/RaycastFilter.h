#pragma once
// A component beside a graphic that is asked, for every ray-cast reaching
// that graphic at screen point `sp`, whether the graphic takes the point.
// The event system skips the graphic when an enabled filter says no.
#include "engine/Math.h"

namespace engine {

class Camera;

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 sp, Camera* eventCamera) = 0;
};

}  // namespace engine
