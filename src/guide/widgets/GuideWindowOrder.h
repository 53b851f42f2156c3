#pragma once
// Keeps a guide under the windows opened after it showed: such a window draws
// and takes taps above the guide until it closes, and the guide then shows on
// top again as it was. Windows already open when the guide showed stay below
// it. Main thread only.
#include <vector>

#include "engine/Object.h"

namespace engine {
class Canvas;
}

namespace Corvane {

class UIWindow;

class GuideWindowOrder {
 public:
  // The windows open now are the ones the guide shows over.
  void Remember();
  // The guide is gone: every window counts as earlier again.
  void Forget();
  // Whether a window opened since Remember() is open and shown (a window
  // proper: the idle hint, the spinner and the effect layers do not count).
  bool LaterWindowShown() const;
  // The canvas's order: `own`, or one below the lowest later window shown.
  void Apply(engine::Canvas* canvas, int own) const;

 private:
  bool IsEarlier(const UIWindow* window) const;
  // The lowest order of a later window shown; `none` when there is none.
  int LowestLaterOrder(int none) const;

  bool remembering_ = false;
  std::vector<engine::Ref<UIWindow>> atShow_;
};

}  // namespace Corvane
