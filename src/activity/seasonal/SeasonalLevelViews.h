#pragma once
// View bindings of the seasonal hubs' level windows that the Christmas 2020
// and Halloween 2021 layouts share child for child. An edition's binding
// derives from the shared one and adds only its layout paths (and, where its
// layout places a child elsewhere, passes that path); the fields keep the
// names the layouts' generated bindings use.
#include <string>

#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// The level start window's three targets and four boosts, which both
// editions' start layouts hold at the same paths. The start binding derives
// from this and calls BindTargetsAndProps where its layout's order has them.
class SeasonalLevelStartPanelsView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> Target1Transform, Target2Transform, Target3Transform;
  engine::Ref<engine::Button> Target1Button, Target2Button, Target3Button;
  engine::Ref<engine::Transform> Prop1Transform, Prop2Transform, Prop3Transform, Prop4Transform;
  engine::Ref<engine::Button> Prop1Button, Prop2Button, Prop3Button, Prop4Button;

 protected:
  void BindTargetsAndProps();
};

// The "more guests" offer: a buy and a close button.
class SeasonalMoreguestView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  SeasonalMoreguestView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// The warning before a level that collected event items is left: the items
// at stake (at `quantityPath`, which the editions place differently), the
// reward text, leave and go back.
class SeasonalDiscontinueWarningView : public CodeGenView {
 public:
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ROOTTransform;
  engine::Ref<engine::RectTransform> ROOTRectTransform;
  engine::Ref<engine::Image> ROOTImage;
  engine::Ref<engine::Transform> __TargetQuantityTextTransform;
  engine::Ref<engine::RectTransform> __TargetQuantityTextRectTransform;
  engine::Ref<engine::Text> __TargetQuantityTextTextMesh;
  engine::Ref<engine::Transform> __GetRewardDescriptionTextTransform;
  engine::Ref<engine::RectTransform> __GetRewardDescriptionTextRectTransform;
  engine::Ref<engine::Text> __GetRewardDescriptionTextTextMesh;
  engine::Ref<engine::Transform> ExitButtonTransform;
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> WarningButtonTransform;
  engine::Ref<engine::Button> WarningButtonButton;
  explicit SeasonalDiscontinueWarningView(const std::string& quantityPath);
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
