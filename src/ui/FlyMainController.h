#pragma once
// A window on the effect layer: when it wakes, every canvas of its layout
// (inactive ones too) takes the effect layer's sorting order.
#include "ui/UIWindow.h"

class FlyMainController : public Corvane::UIWindow {
 public:
  void Awake() override;
  void PrivateAwake() override {}
};
