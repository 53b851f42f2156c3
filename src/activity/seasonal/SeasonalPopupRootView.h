#pragma once
// The root of a pop-up layout whose whole window is a button: its rect,
// button, image, animator and canvas, bound first as one row. A window's
// view derives from it and binds its own children after.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/BoundView.h"

namespace Corvane {

class SeasonalPopupRootView : public BoundView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;

 protected:
  SeasonalPopupRootView() { Bind("", RectTransform, Button, Image, Animator, Canvas); }
};

}  // namespace Corvane
