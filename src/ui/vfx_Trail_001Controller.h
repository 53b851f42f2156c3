#pragma once
// A trail effect that moves in a straight line and then goes: made from its
// template under the UI root's window root, not opened through the window
// manager.
#include "engine/Math.h"
#include "ui/UIWindow.h"

class vfx_Trail_001Controller : public Corvane::UIWindow {
 public:
  static constexpr const char* kTemplatePath = "UI/Effect/vfx_Trail_001";

  float duration = 0;  // seconds

  // Creates the trail from its template; nothing (logged) when the template is missing.
  static vfx_Trail_001Controller* Open();
  // Places the trail at `src` and moves it to `dest` over `seconds` (its own
  // depth kept), then destroys it.
  void Init(engine::Vector3 src, engine::Vector3 dest, float seconds);

  void PrivateAwake() override {}
};
