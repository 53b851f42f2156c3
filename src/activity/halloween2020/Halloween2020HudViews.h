#pragma once
// View bindings of the Halloween 2020 level pieces: one declaration a bound
// child; a child the layout lacks fails the bind with a logged error naming
// the layout and the path.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Map97/Halloween2020WarningTime": the ghost countdown (the whole node is a
// button), its three state icons, the first with its time text.
class Halloween2020WarningTimeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Map97/Halloween2020WarningTime";
  static constexpr const char* AssetPath = "UI/Map97/Halloween2020WarningTime";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Image> StateIcon1;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::Image> StateIcon2;
  engine::Ref<engine::Image> StateIcon3;
  Halloween2020WarningTimeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Map97/Halloween2020WarningTimeTips": the countdown's tips bubble, its hide button and text.
class Halloween2020WarningTimeTipsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Map97/Halloween2020WarningTimeTips";
  static constexpr const char* AssetPath = "UI/Map97/Halloween2020WarningTimeTips";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Button> HideButton;
  engine::Ref<engine::Text> Text;
  Halloween2020WarningTimeTipsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Halloween2020/Halloween2020GameUI": a counter widget's design (root and
// count); the event puts no counter into the level HUD, so nothing binds it.
class Halloween2020GameUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2020/Halloween2020GameUI";
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020GameUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Text> QuantityText;
  Halloween2020GameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "Halloween2020/Halloween2020MultipleRewardNotice": a multiplier notice's
// design (text and confirm button); no window of the event opens it.
class Halloween2020MultipleRewardNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2020/Halloween2020MultipleRewardNotice";
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020MultipleRewardNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Text> MultipleText;
  engine::Ref<engine::Button> ConfirmButton;
  Halloween2020MultipleRewardNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
