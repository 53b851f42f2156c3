#pragma once
// The children the hamburger rush's lobby button and level badge look up, one
// binding per layout (the layout checks bind them against the shipped
// files); the windows and cells bind through their views (RushViews.h).
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/CodeGenView.h"

namespace Corvane::RushLayouts {

class Paths : public CodeGenView {
 public:
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }

 protected:
  explicit Paths(std::vector<std::string> paths) : refs_(paths.size()) {
    for (size_t i = 0; i < paths.size(); ++i) Bind(paths[i], refs_[i]);
  }

 private:
  std::vector<engine::Ref<engine::GameObject>> refs_;
};

struct NoChildren : Paths {
  NoChildren() : Paths({}) {}
};

struct HamburgerButton : Paths {
  HamburgerButton()
      : Paths({"__HolidaySaleButton", "__HolidaySaleButton/__SaleImage", "__HolidaySaleButton/__TimerText",
               "__HolidaySaleReminder"}) {}
};

}  // namespace Corvane::RushLayouts
