#pragma once
// The event's currency layouts: a coin counter (the amount, and a doubled
// amount shown in its own group) and a flying coin icon. Each binding finds
// its children by fixed paths; a path the layout lacks is logged and its
// field stays empty. Nothing of the event places them yet.
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class Halloween2020CurrencyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2020/Halloween2020Currency";
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020Currency";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Transform> QuantityTextTransform;
  engine::Ref<LocalizeText> QuantityTextTextMesh;
  engine::Ref<engine::Transform> DoubleGroupTransform;
  engine::Ref<engine::Image> DoubleGroupImage;
  engine::Ref<engine::Transform> DoubleTextTransform;
  engine::Ref<LocalizeText> DoubleTextTextMesh;
  Halloween2020CurrencyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

class Halloween2020FlyCurrencyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Halloween2020/Halloween2020FlyCurrency";
  static constexpr const char* AssetPath = "UI/Halloween2020/Halloween2020FlyCurrency";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  Halloween2020FlyCurrencyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
