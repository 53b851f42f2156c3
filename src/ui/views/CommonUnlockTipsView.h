/*
 * Declares the references for the unlock-tips window. Fields are grouped by layout node: the
 * name's first part gives the node and its ending the component, so one node appears under several
 * types. FindChildren has to run before they are used.
 */
#pragma once
// Binding of the layout "Common/CommonUnlockTips".
#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class CommonUnlockTipsView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/CommonUnlockTips";
  // The window path with "UI/" in front; both name the same layout.
  static constexpr const char* AssetPath4Component = "UI/Common/CommonUnlockTips";

  // This field and the next three are named after their engine types, so the engine:: qualifier is
  // needed inside this class.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // "__TitleText"
  engine::Ref<engine::Transform> TitleTextTransform;
  engine::Ref<engine::RectTransform> TitleTextRectTransform;
  engine::Ref<Corvane::LocalizeText> TitleTextTextMesh;
  // "__CloseButton"
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::RectTransform> CloseButtonRectTransform;
  // The clickable component of the close node; the two fields above give access to its placement.
  engine::Ref<engine::Button> CloseButtonButton;
  // "__DescribeText"
  engine::Ref<engine::Transform> DescribeTextTransform;
  engine::Ref<engine::RectTransform> DescribeTextRectTransform;
  engine::Ref<Corvane::LocalizeText> DescribeTextTextMesh;
  // "BuyButton"
  engine::Ref<engine::Transform> BuyButtonTransform;
  engine::Ref<engine::Button> BuyButtonButton;
  // "__PriceText" under the buy button
  engine::Ref<engine::Transform> PriceTextTransform;
  engine::Ref<engine::RectTransform> PriceTextRectTransform;
  // Set the price through this reference; the button itself is reached through BuyButtonButton.
  engine::Ref<Corvane::LocalizeText> PriceTextTextMesh;

  CommonUnlockTipsView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
