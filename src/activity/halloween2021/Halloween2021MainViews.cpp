#include "activity/halloween2021/Halloween2021MainViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

const std::string kEnergy = "TopGroup/CurrencyGroup/Energy/";
const std::string kDiamonds = "TopGroup/CurrencyGroup/Diamonds/";
const std::string kFlyCurrency = "FlyCurrencyGroup/CurrencyGroup/";

}  // namespace

Halloween2021MainUIView::Halloween2021MainUIView() {
  Bind("", RectTransform);
  Bind("", Animator);
  Bind("", Canvas);
  Bind(kEnergy + "CurrencyIcon/__FlyEnergyPoint", __FlyEnergyPointTransform);
  Bind(kEnergy + "CurrencyIcon/__FlyEnergyPoint", __FlyEnergyPointRectTransform);
  Bind(kEnergy + "__Infinite", __InfiniteTransform);
  Bind(kEnergy + "__Infinite", __InfiniteRectTransform);
  Bind(kEnergy + "__Infinite", __InfiniteImage);
  Bind(kEnergy + "PlusButton", PlusButtonTransform);
  Bind(kEnergy + "PlusButton", PlusButtonButton);
  Bind(kEnergy + "__QuantityText", __QuantityTextTransform);
  Bind(kEnergy + "__QuantityText", __QuantityTextRectTransform);
  Bind(kEnergy + "__QuantityText", __QuantityTextTextMesh);
  Bind(kDiamonds + "CurrencyIcon/__FlyDiamondPoint", __FlyDiamondPointTransform);
  Bind(kDiamonds + "CurrencyIcon/__FlyDiamondPoint", __FlyDiamondPointRectTransform);
  Bind(kDiamonds + "PlusButton", PlusButtonTransform_d5af6459);
  Bind(kDiamonds + "PlusButton", PlusButtonButton_d5af6459);
  Bind(kDiamonds + "__QuantityText", __QuantityTextTransform_632f92f5);
  Bind(kDiamonds + "__QuantityText", __QuantityTextRectTransform_632f92f5);
  Bind(kDiamonds + "__QuantityText", __QuantityTextTextMesh_632f92f5);
  Bind("TopGroup/Timer", TimerTransform);
  Bind("TopGroup/Timer", TimerButton);
  Bind("TopGroup/Timer/__TimerText", __TimerTextTransform);
  Bind("TopGroup/Timer/__TimerText", __TimerTextRectTransform);
  Bind("TopGroup/Timer/__TimerText", __TimerTextTextMesh);
  Bind("TopGroup/HelpButton", HelpButtonTransform);
  Bind("TopGroup/HelpButton", HelpButtonButton);
  Bind("RightGroup/Halloween2021SaleButton", Halloween2021SaleButtonTransform);
  Bind("BottomGroup/BackButton", BackButtonTransform);
  Bind("BottomGroup/BackButton", BackButtonButton);
  Bind("BottomGroup/StartButton", StartButtonTransform);
  Bind("BottomGroup/StartButton", StartButtonButton);
  Bind("BottomGroup/StartButton/__Step3", __Step3Transform);
  Bind("BottomGroup/StartButton/__Step3", __Step3RectTransform);
  Bind("BottomGroup/StartButton/__Step3/__Npc3", __Npc3Transform);
  Bind("BottomGroup/StartButton/__Step3/__Npc3", __Npc3RectTransform);
  Bind("BottomGroup/__FlyOtherRewardPoint", __FlyOtherRewardPointTransform);
  Bind("BottomGroup/__FlyOtherRewardPoint", __FlyOtherRewardPointRectTransform);
  Bind("__Step2", __Step2Transform);
  Bind("__Step2", __Step2RectTransform);
  Bind("__Step2/__Npc2", __Npc2Transform);
  Bind("__Step2/__Npc2", __Npc2RectTransform);
  Bind(kFlyCurrency + "Energy/CurrencyIcon/__FlyEnergyPoint", __FlyEnergyPointTransform_b02b0f64);
  Bind(kFlyCurrency + "Energy/CurrencyIcon/__FlyEnergyPoint", __FlyEnergyPointRectTransform_b02b0f64);
  Bind(kFlyCurrency + "Diamonds/CurrencyIcon/__FlyDiamondPoint", __FlyDiamondPointTransform_6015f11d);
  Bind(kFlyCurrency + "Diamonds/CurrencyIcon/__FlyDiamondPoint", __FlyDiamondPointRectTransform_6015f11d);
  Bind("__FlyRewardLayer", __FlyRewardLayerTransform);
  Bind("__FlyRewardLayer", __FlyRewardLayerRectTransform);
  Bind("__FlyRewardLayer", __FlyRewardLayerCanvas);
}

bool Halloween2021MainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  // The sale button keeps its laid-out place inside the right column.
  return Halloween2021SaleButtonView.FindChildren(Halloween2021SaleButtonTransform.Get(), false) && ok;
}

}  // namespace Corvane
