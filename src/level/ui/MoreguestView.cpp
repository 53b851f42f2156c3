/*
 * Maps the offer window's widgets to their paths in the layout; the constructor has no layout yet,
 * so it only names the pairs, and FindChildren looks them up under the root it is given.
 */
#include "level/ui/MoreguestView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

// Only the bundle group's paths move with `propsGroup`: by default the price text is sought at
// "Moreguest/__PropsGroup/PriceButton/__PriceText".
MoreguestView::MoreguestView(const std::string& propsGroup) {
  Bind("", RectTransform, Image, Animator, Canvas);
  Bind("Moreguest/Title/close", closeButton);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonOK", ButtonOKButton);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonBuy", ButtonBuyButton);
  Bind("Moreguest/MinUI/BuyAndOk/Boost", BoostButton);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton", VideoButtonButton);
  Bind("Moreguest/MinUI/WatchVideo/Boost", VideoBoostButton);
  Bind("Moreguest/MinUI/WatchVideo/Boost/__ADSIcon", ADSIconImage);
  Bind(propsGroup, PropsGroup);
  Bind(propsGroup + "/BG/__PropText", PropTextTextMesh);
  Bind(propsGroup + "/PriceButton", PriceButtonButton);
  Bind(propsGroup + "/PriceButton/__PriceText", PriceTextText);
}

bool MoreguestView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
