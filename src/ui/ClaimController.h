#pragma once
// A window class with no behaviour beyond the window base; nothing opens it yet.
#include "ui/UIWindow.h"

class ClaimController : public Corvane::UIWindow {
 public:
  void PrivateAwake() override {}
};
