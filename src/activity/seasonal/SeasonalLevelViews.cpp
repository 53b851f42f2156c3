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
  Bind(targets + "1", Target1Transform, Target1Button);
  Bind(targets + "2", Target2Transform, Target2Button);
  Bind(targets + "3", Target3Transform, Target3Button);
  Bind(props + "1", Prop1Transform, Prop1Button);
  Bind(props + "2", Prop2Transform, Prop2Button);
  Bind(props + "3", Prop3Transform, Prop3Button);
  Bind(props + "4", Prop4Transform, Prop4Button);
}

SeasonalMoreguestView::SeasonalMoreguestView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Moreguest/MinUI/BuyButton", BuyButtonTransform, BuyButtonButton);
  Bind("Moreguest/MinUI/CloseButton", CloseButtonTransform, CloseButtonButton);
}

bool SeasonalMoreguestView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

SeasonalDiscontinueWarningView::SeasonalDiscontinueWarningView(const std::string& quantityPath) {
  const std::string reward = "ROOT/TextGroup/__GetRewardDescriptionText";
  Bind("", RectTransform, Image, Canvas);
  Bind("ROOT", ROOTTransform, ROOTRectTransform, ROOTImage);
  Bind(quantityPath, __TargetQuantityTextTransform, __TargetQuantityTextRectTransform, __TargetQuantityTextTextMesh);
  Bind(reward, __GetRewardDescriptionTextTransform, __GetRewardDescriptionTextRectTransform,
       __GetRewardDescriptionTextTextMesh);
  Bind("ROOT/BottomGroup/ExitButton", ExitButtonTransform, ExitButtonButton);
  Bind("ROOT/BottomGroup/WarningButton", WarningButtonTransform, WarningButtonButton);
}

bool SeasonalDiscontinueWarningView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
