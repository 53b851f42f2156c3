/*
 * Declares the references that the constructor pairs with layout paths and FindChildren fills.
 * Fields are named after the layout child, with a prefix for the kind of reference: tf_ for a
 * Transform, _btn_ for a Button, _txt_ for a LocalizeText.
 */
#pragma once
// Binding of the layout "Common/HourlyBonus" (the hourly-bonus window).
#include <array>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class HourlyBonusView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/HourlyBonus";
  // Sizes both level arrays and bounds both binding loops, so a new value also needs children with
  // matching numbers in the layout.
  static constexpr int kLevels = 8;

  engine::Ref<engine::Transform> tf_StartFly, tf_EndFly;
  engine::Ref<engine::Button> _btn_CloseButton;
  engine::Ref<LocalizeText> _txt_TimerText;
  engine::Ref<engine::Button> _btn_GetItNowButton;
  engine::Ref<engine::Transform> tf_Icon;
  engine::Ref<LocalizeText> _txt_NumberText;
  // A child of its own beside _btn_GetItNowButton, not a state of that button.
  engine::Ref<engine::Button> _btn_GetItNowButtonDisabled;
  // Marker positions and fill bars of the level track, levels 1 to 8.
  std::array<engine::Ref<engine::Transform>, kLevels> tf_FillLevelPositionPoint;
  engine::Ref<engine::Transform> tf_LevelNotice;
  engine::Ref<LocalizeText> _txt_CurrentLevelText;
  std::array<engine::Ref<engine::Transform>, kLevels> tf_FillLevel;
  engine::Ref<LocalizeText> _txt_QuantityDescriptionText;
  engine::Ref<LocalizeText> _txt_CurrcentLevelAttributeText;
  engine::Ref<engine::Transform> tf_ToImage;
  engine::Ref<engine::Transform> tf_NextGroup;
  engine::Ref<LocalizeText> _txt_NextLevelAttributeText;
  // From here the suffix _1 marks the capacity group's counterpart of a quantity field.
  engine::Ref<LocalizeText> _txt_CurrcentLevelAttributeText_1;
  engine::Ref<engine::Transform> tf_ToImage_1;
  engine::Ref<engine::Transform> tf_NextGroup_1;
  engine::Ref<LocalizeText> _txt_NextLevelAttributeText_1;
  engine::Ref<engine::Button> _btn_UpgradeButton;
  // The text under __UpgradeButton; _txt_NumberText is the one under __GetItNowButton.
  engine::Ref<LocalizeText> _txt_NumberText_1;
  engine::Ref<engine::Button> _btn_LevelMaxButton;
  engine::Ref<LocalizeText> _txt_CandyNumberText;

  HourlyBonusView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
