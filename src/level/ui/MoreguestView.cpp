#include "level/ui/MoreguestView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

MoreguestView::MoreguestView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  Bind("Moreguest/Title/close", closeButton);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonOK", ButtonOKButton);
  Bind("Moreguest/MinUI/BuyAndOk/ButtonBuy", ButtonBuyButton);
  Bind("Moreguest/MinUI/BuyAndOk/Boost", BoostButton);
  Bind("Moreguest/MinUI/WatchVideo/VideoButton", VideoButtonButton);
  Bind("Moreguest/MinUI/WatchVideo/Boost", VideoBoostButton);
  Bind("Moreguest/MinUI/WatchVideo/Boost/__ADSIcon", ADSIconImage);
  Bind("Moreguest/__PropsGroup", PropsGroup);
  Bind("Moreguest/__PropsGroup/BG/__PropText", PropTextTextMesh);
  Bind("Moreguest/__PropsGroup/PriceButton", PriceButtonButton);
  Bind("Moreguest/__PropsGroup/PriceButton/__PriceText", PriceTextText);
}

bool MoreguestView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
