#include "ui/views/CommonUnlockTipsView.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

CommonUnlockTipsView::CommonUnlockTipsView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Animator);
  Bind("", Canvas);
  const std::string title = "Root/BGUI/TitleGroup/__TitleText";
  Bind(title, TitleTextTransform);
  Bind(title, TitleTextRectTransform);
  Bind(title, TitleTextTextMesh);
  const std::string close = "Root/BGUI/TitleGroup/__CloseButton";
  Bind(close, CloseButtonTransform);
  Bind(close, CloseButtonRectTransform);
  Bind(close, CloseButtonButton);
  const std::string describe = "Root/BGUI/ShowGroup/DescribeGroup/__DescribeText";
  Bind(describe, DescribeTextTransform);
  Bind(describe, DescribeTextRectTransform);
  Bind(describe, DescribeTextTextMesh);
  Bind("Root/BGUI/BuyButton", BuyButtonTransform);
  Bind("Root/BGUI/BuyButton", BuyButtonButton);
  const std::string price = "Root/BGUI/BuyButton/__PriceText";
  Bind(price, PriceTextTransform);
  Bind(price, PriceTextRectTransform);
  Bind(price, PriceTextTextMesh);
}

bool CommonUnlockTipsView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
