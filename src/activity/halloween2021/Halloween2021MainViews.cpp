/*
 * Ties the nodes of the event's main screen to the view's fields by their layout paths. The
 * constructor has no layout to look at, so it only states which path belongs to which fields;
 * FindChildren later receives the root and resolves them. The sale button is a nested view with
 * its own lookup, started from the node found here.
 */
#include "activity/halloween2021/Halloween2021MainViews.h"

#include <string>

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

// Each prefix ends in a slash because node names are appended directly: kEnergy + "PlusButton"
// gives "TopGroup/CurrencyGroup/Energy/PlusButton".
const std::string kEnergy = "TopGroup/CurrencyGroup/Energy/";
const std::string kDiamonds = "TopGroup/CurrencyGroup/Diamonds/";
const std::string kFlyCurrency = "FlyCurrencyGroup/CurrencyGroup/";

}  // namespace

Halloween2021MainUIView::Halloween2021MainUIView() {
  Bind("", RectTransform, Animator, Canvas);
  Bind(kEnergy + "CurrencyIcon/__FlyEnergyPoint", __FlyEnergyPointTransform, __FlyEnergyPointRectTransform);
  Bind(kEnergy + "__Infinite", __InfiniteTransform, __InfiniteRectTransform, __InfiniteImage);
  Bind(kEnergy + "PlusButton", PlusButtonTransform, PlusButtonButton);
  Bind(kEnergy + "__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
  Bind(kDiamonds + "CurrencyIcon/__FlyDiamondPoint", __FlyDiamondPointTransform, __FlyDiamondPointRectTransform);
  // The Energy and Diamonds groups both have a PlusButton and a __QuantityText; the unsuffixed
  // fields are Energy's, the suffixed ones Diamonds'.
  Bind(kDiamonds + "PlusButton", PlusButtonTransform_d5af6459, PlusButtonButton_d5af6459);
  Bind(kDiamonds + "__QuantityText", __QuantityTextTransform_632f92f5, __QuantityTextRectTransform_632f92f5,
       __QuantityTextTextMesh_632f92f5);
  Bind("TopGroup/Timer", TimerTransform, TimerButton);
  Bind("TopGroup/Timer/__TimerText", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("TopGroup/HelpButton", HelpButtonTransform, HelpButtonButton);
  Bind("RightGroup/Halloween2021SaleButton", Halloween2021SaleButtonTransform);
  Bind("BottomGroup/BackButton", BackButtonTransform, BackButtonButton);
  Bind("BottomGroup/StartButton", StartButtonTransform, StartButtonButton);
  Bind("BottomGroup/StartButton/__Step3", __Step3Transform, __Step3RectTransform);
  Bind("BottomGroup/StartButton/__Step3/__Npc3", __Npc3Transform, __Npc3RectTransform);
  Bind("BottomGroup/__FlyOtherRewardPoint", __FlyOtherRewardPointTransform, __FlyOtherRewardPointRectTransform);
  Bind("__Step2", __Step2Transform, __Step2RectTransform);
  Bind("__Step2/__Npc2", __Npc2Transform, __Npc2RectTransform);
  // These fly points share their names with the ones under TopGroup but are separate nodes, so
  // swapping the fields would pick the wrong group.
  Bind(kFlyCurrency + "Energy/CurrencyIcon/__FlyEnergyPoint", __FlyEnergyPointTransform_b02b0f64,
       __FlyEnergyPointRectTransform_b02b0f64);
  Bind(kFlyCurrency + "Diamonds/CurrencyIcon/__FlyDiamondPoint", __FlyDiamondPointTransform_6015f11d,
       __FlyDiamondPointRectTransform_6015f11d);
  Bind("__FlyRewardLayer", __FlyRewardLayerTransform, __FlyRewardLayerRectTransform, __FlyRewardLayerCanvas);
}

// Returns true only when both this view's lookup and the nested sale button's succeed.
bool Halloween2021MainUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  const bool ok = BindAll(root, resetPosition);
  // The sale button keeps its laid-out place inside the right column.
  return Halloween2021SaleButtonView.FindChildren(Halloween2021SaleButtonTransform.Get(), false) && ok;
}

}  // namespace Corvane
