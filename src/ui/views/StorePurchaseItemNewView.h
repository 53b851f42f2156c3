/*
 * Extends the shared pack bindings, with animators as the promotion panels' roots, by an animator,
 * a timer group and an icon. FindChildren comes from the base class, so only the constructor is
 * new.
 */
#pragma once
// Bindings of the diamond-pack cell "Common/StorePurchaseItemNew".
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/views/StoreGemPackView.h"

namespace Corvane {

class StorePurchaseItemNewView : public StoreGemPackView<engine::Animator> {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StorePurchaseItemNew";
  static constexpr const char* AssetPath4Component = "UI/Common/StorePurchaseItemNew";
  engine::Ref<engine::Animator> Animator;  // ""
  engine::Ref<engine::GameObject> __TimeGroup;  // "__TimeGroup"
  // LocalizeText is declared through the base view's header.
  engine::Ref<LocalizeText> __TimerText;  // "__TimeGroup/BG/__TimerText"
  engine::Ref<engine::Transform> InfoButtonIcon;  // "DiamondDiscount/InfoButton/IconImage"

  StorePurchaseItemNewView();
};

}  // namespace Corvane
