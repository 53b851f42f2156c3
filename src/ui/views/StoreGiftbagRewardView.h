/*
 * Gives one reward cell's image and text to the code that fills it; each cell needs its own view,
 * since the fields hold one binding at a time.
 */
#pragma once
// Bindings of a bundle's reward cell "Common/StoreGiftbagReward".
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace Corvane {

class LocalizeText;

class StoreGiftbagRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/StoreGiftbagReward";
  static constexpr const char* AssetPath4Component = "UI/Common/StoreGiftbagReward";
  engine::Ref<engine::Image> __Image;  // "__Image"
  engine::Ref<LocalizeText> __Text;  // "__Text"

  StoreGiftbagRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
