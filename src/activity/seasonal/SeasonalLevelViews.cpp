#include "activity/seasonal/SeasonalLevelViews.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

SeasonalMoreguestView::SeasonalMoreguestView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Moreguest/MinUI/BuyButton", BuyButtonTransform);
  Bind("Moreguest/MinUI/BuyButton", BuyButtonButton);
  Bind("Moreguest/MinUI/CloseButton", CloseButtonTransform);
  Bind("Moreguest/MinUI/CloseButton", CloseButtonButton);
}

bool SeasonalMoreguestView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

SeasonalDiscontinueWarningView::SeasonalDiscontinueWarningView(const std::string& quantityPath) {
  const std::string reward = "ROOT/TextGroup/__GetRewardDescriptionText";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT", ROOTRectTransform);
  Bind("ROOT", ROOTImage);
  Bind(quantityPath, __TargetQuantityTextTransform);
  Bind(quantityPath, __TargetQuantityTextRectTransform);
  Bind(quantityPath, __TargetQuantityTextTextMesh);
  Bind(reward, __GetRewardDescriptionTextTransform);
  Bind(reward, __GetRewardDescriptionTextRectTransform);
  Bind(reward, __GetRewardDescriptionTextTextMesh);
  Bind("ROOT/BottomGroup/ExitButton", ExitButtonTransform);
  Bind("ROOT/BottomGroup/ExitButton", ExitButtonButton);
  Bind("ROOT/BottomGroup/WarningButton", WarningButtonTransform);
  Bind("ROOT/BottomGroup/WarningButton", WarningButtonButton);
}

bool SeasonalDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
