#pragma once
// View bindings of the Halloween 2021 event's notices: the running-event
// notice, the lucky-days catch-up and the end notice, and the event's lobby
// button. Each binds the root's parts and one line a child; `RootTransform`
// is the panel the notices tween open.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class Halloween2021NoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021Notice";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021Notice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  Halloween2021NoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The buy button is the play button; its price text is not set.
class Halloween2021DoubleCatchUpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021DoubleCatchUp";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021DoubleCatchUp";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> __PriceTextTransform;
  engine::Ref<engine::RectTransform> __PriceTextRectTransform;
  engine::Ref<engine::Text> __PriceTextTextMesh;
  Halloween2021DoubleCatchUpView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2021ActivityEndsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021ActivityEnds";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021ActivityEnds";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> ConfirmButtonTransform;
  engine::Ref<engine::Button> ConfirmButtonButton;
  Halloween2021ActivityEndsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The lobby button: the root's animator, the tapped "Root", the time left
// and the red dot.
class Halloween2021ButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Halloween2021/Halloween2021Button";
  static constexpr const char* AssetPath = "UI/Activities/Halloween2021/Halloween2021Button";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> RootTransform;
  engine::Ref<engine::Button> RootButton;
  engine::Ref<engine::Transform> __TimerTextTransform;
  engine::Ref<engine::RectTransform> __TimerTextRectTransform;
  engine::Ref<engine::Text> __TimerTextTextMesh;
  engine::Ref<engine::Transform> __ReminderTransform;
  engine::Ref<engine::RectTransform> __ReminderRectTransform;
  Halloween2021ButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
