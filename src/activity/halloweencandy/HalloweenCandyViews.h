#pragma once
// View bindings of the candy event's windows: one declaration a bound child;
// a child the layout lacks fails the bind with a logged error naming the
// layout and the path, and its field stays empty.
#include <array>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// One stage box of the collection window ("Stage1".."Stage6"): its claim
// button, the locked and opened states and the box's animation.
class HalloweenCandyStageBoxView : public CodeGenView {
 public:
  engine::Ref<engine::Button> ClaimButton;
  engine::Ref<engine::Text> ClaimQuantityText;
  engine::Ref<engine::GameObject> Locked;
  engine::Ref<engine::Text> LockedQuantityText;
  engine::Ref<engine::GameObject> Opened;
  engine::Ref<engine::Button> BoxButton;
  engine::Ref<engine::Animator> BoxAnimator;
  HalloweenCandyStageBoxView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "HalloweenCandy/HalloweenCandyCollectMain": the candy total and help, the
// pumpkin and its ghost, the water bar, the six stage boxes, play and claim.
class HalloweenCandyCollectMainView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HalloweenCandy/HalloweenCandyCollectMain";
  static constexpr const char* AssetPath = "UI/HalloweenCandy/HalloweenCandyCollectMain";
  static constexpr int kStages = 6;
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Text> CandyQuantityText;
  engine::Ref<engine::Button> HelpButton;
  engine::Ref<engine::SkeletonFigure> Pumpkin;
  engine::Ref<engine::Animator> Ghost;
  engine::Ref<engine::Slider> WaterBar;
  engine::Ref<engine::Text> WaterText;
  // Stage1..Stage6 at index 0..5: three on the left, three on the right.
  std::array<engine::Ref<engine::GameObject>, kStages> Stages;
  engine::Ref<engine::Button> PlayButton;
  engine::Ref<engine::Button> GetButton;
  HalloweenCandyCollectMainView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "HalloweenCandy/HalloweenCandyReward": the reward row and the get button.
class HalloweenCandyRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HalloweenCandy/HalloweenCandyReward";
  static constexpr const char* AssetPath = "UI/HalloweenCandy/HalloweenCandyReward";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::GameObject> MiddleGroup;
  engine::Ref<engine::Button> GetButton;
  HalloweenCandyRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "UI/HalloweenCandy/HalloweenCandyRewardItem": one reward of the row.
class HalloweenCandyRewardItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath = "UI/HalloweenCandy/HalloweenCandyRewardItem";
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Text> Label;
  HalloweenCandyRewardItemView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "HalloweenCandy/HalloweenCandyHelp": the panel and its confirm button.
class HalloweenCandyHelpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HalloweenCandy/HalloweenCandyHelp";
  static constexpr const char* AssetPath = "UI/HalloweenCandy/HalloweenCandyHelp";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> ConfirmButton;
  HalloweenCandyHelpView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// "HalloweenCandy/HalloweenCandyDiscontinueWarning": leave or go back.
class HalloweenCandyDiscontinueWarningView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "HalloweenCandy/HalloweenCandyDiscontinueWarning";
  static constexpr const char* AssetPath = "UI/HalloweenCandy/HalloweenCandyDiscontinueWarning";
  engine::Ref<engine::Transform> Panel;
  engine::Ref<engine::Button> ExitButton;
  engine::Ref<engine::Button> WarningButton;
  HalloweenCandyDiscontinueWarningView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
