#pragma once
// The children the hamburger rush's lobby button and level badge look up, one
// binding per layout (the layout checks bind them against the shipped
// files); the windows and cells bind through their views (RushViews.h).
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/BoundView.h"

namespace Corvane::RushLayouts {

using Paths = BoundPaths;

struct NoChildren : Paths {
  NoChildren() : Paths({}) {}
};

struct HamburgerButton : Paths {
  HamburgerButton()
      : Paths({"__HolidaySaleButton", "__HolidaySaleButton/__SaleImage", "__HolidaySaleButton/__TimerText",
               "__HolidaySaleReminder"}) {}
};

}  // namespace Corvane::RushLayouts
