#pragma once
// The view bindings of the link tiles' five-box chest cell and of its tip.
// These layouts belong to the game's art set and no window opens them; the
// cell binds its tip in turn, leaving the tip where the cell placed it.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class GiftTipsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GiftTips";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GiftTips";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::RectTransform> __NumTextRectTransform;
  GiftTipsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class GiftCell5View : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "GallerySameConnection/GiftCell5";
  static constexpr const char* AssetPath4Component = "UI/GallerySameConnection/GiftCell5";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> GiftTipsTransform;
  GiftTipsView GiftTips;
  GiftCell5View();
  // Binds the cell and then its tip; false when either lacks a child.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
