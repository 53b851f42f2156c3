#include "activity/seasonal/SeasonalLevelViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

void SeasonalLevelStartPanelsView::BindTargetsAndProps() {
  const std::string targets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target";
  const std::string props = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  Bind(targets + "1", Target1Transform);
  Bind(targets + "1", Target1Button);
  Bind(targets + "2", Target2Transform);
  Bind(targets + "2", Target2Button);
  Bind(targets + "3", Target3Transform);
  Bind(targets + "3", Target3Button);
  Bind(props + "1", Prop1Transform);
  Bind(props + "1", Prop1Button);
  Bind(props + "2", Prop2Transform);
  Bind(props + "2", Prop2Button);
  Bind(props + "3", Prop3Transform);
  Bind(props + "3", Prop3Button);
  Bind(props + "4", Prop4Transform);
  Bind(props + "4", Prop4Button);
}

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
