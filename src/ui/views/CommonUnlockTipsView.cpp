/*
 * Registers the unlock-tips window's bindings, several components to a node, and resolves them
 * together in FindChildren.
 */
#include "ui/views/CommonUnlockTipsView.h"

#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

CommonUnlockTipsView::CommonUnlockTipsView() {
  Bind("", RectTransform, Image, Animator, Canvas);
  // Each path is named once and passed once, so the fields of one node cannot drift onto different
  // nodes.
  const std::string title = "Root/BGUI/TitleGroup/__TitleText";
  Bind(title, TitleTextTransform, TitleTextRectTransform, TitleTextTextMesh);
  const std::string close = "Root/BGUI/TitleGroup/__CloseButton";
  Bind(close, CloseButtonTransform, CloseButtonRectTransform, CloseButtonButton);
  const std::string describe = "Root/BGUI/ShowGroup/DescribeGroup/__DescribeText";
  Bind(describe, DescribeTextTransform, DescribeTextRectTransform, DescribeTextTextMesh);
  // Only the Transform and Button are taken here; this node has no RectTransform field.
  Bind("Root/BGUI/BuyButton", BuyButtonTransform, BuyButtonButton);
  // The price text is a child of the buy button, so moving or renaming the button breaks this path
  // too.
  const std::string price = "Root/BGUI/BuyButton/__PriceText";
  Bind(price, PriceTextTransform, PriceTextRectTransform, PriceTextTextMesh);
}

bool CommonUnlockTipsView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
