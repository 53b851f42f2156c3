/*
 * Holds the parts of one gift-bag cell: its texts, images, buttons and the nodes that group them.
 * The constructor records the paths and FindChildren fills the fields, so the code that shows a
 * bundle must bind the cell first.
 */
#pragma once
// Bindings of the gift-bag cell "Common/StoreGiftbagItemNew".
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

class StoreGiftbagItemNewView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StoreGiftbagItemNew";
  static constexpr const char* AssetPath4Component = "UI/Common/StoreGiftbagItemNew";
  engine::Ref<engine::Button> Button;  // ""
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<LocalizeText> DiamondText;  // "goods/reward1/diamond/__Text"
  // A bare transform, bound apart from the diamond text, which sits under goods/reward1.
  engine::Ref<engine::Transform> __Content;  // "goods/__Content"
  engine::Ref<engine::Image> __icon;  // "Icon/__icon"
  engine::Ref<engine::GameObject> __TimeGroup;  // "__TimeGroup"
  engine::Ref<LocalizeText> __TimerText;  // "__TimeGroup/BG/__TimerText"
  engine::Ref<LocalizeText> __TitleText;  // "TitleGroup/__TitleText"
  engine::Ref<engine::GameObject> __MostBest;  // "__MostBest"
  engine::Ref<engine::Image> MostBestImage;  // "__MostBest/MostBest"
  // This and __TEXT_best are separate objects under one parent, and they are bound as objects, not
  // as texts.
  engine::Ref<engine::GameObject> __TEXT_most;  // "__MostBest/__TEXT_most"
  engine::Ref<engine::GameObject> __TEXT_best;  // "__MostBest/__TEXT_best"
  engine::Ref<engine::GameObject> __Discount;  // "__Discount"
  engine::Ref<LocalizeText> __DiscountText;  // "__Discount/__DiscountText"
  engine::Ref<engine::Button> __Button;  // "__Button"
  engine::Ref<engine::Image> __ButtonImage;  // "__Button"
  // A plain engine Text, unlike the LocalizeText fields above.
  engine::Ref<engine::Text> __ButtonText;  // "__Button/__Text"
  engine::Ref<engine::Image> __Noads;  // "__Noads"

  StoreGiftbagItemNewView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
