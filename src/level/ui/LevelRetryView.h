/*
 * Gives the retry window typed references to its layout nodes, so that the controller need not
 * look them up by path at each use. LevelRetryController holds one view by value, which means the
 * constructor runs before the body of the controller's own. The references are filled in a second
 * step, through FindChildren, once a root transform exists.
 */
#pragma once
// Binding of the layout "Common/LevelRetry": the star strip, the goal cells,
// the four boosts and the two bottom groups (plain and rewarded video).
#include <array>

#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
// Forward declarations are enough here because the types appear only as arguments of Ref or behind
// a pointer; the source file includes the engine headers.
class Animator;
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class LevelRetryView : public CodeGenView {
 public:
  // The same text as LevelRetryController::kPath, so the two have to change together. The
  // component path below is this one with "UI/" in front.
  static constexpr const char* AssetPath4UIWindow = "Common/LevelRetry";
  static constexpr const char* AssetPath4Component = "UI/Common/LevelRetry";

  // These three members bear the names of their types, so inside the class a plain Image means the
  // member; keep the engine:: prefix on the types.
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;

  engine::Ref<engine::GameObject> ROOT;
  engine::Ref<LocalizeText> TitleText;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Image> CloseButtonImage;

  engine::Ref<engine::GameObject> LevelStarStates;
  // Index n - 1 for sub-level n.
  std::array<engine::Ref<engine::Image>, 3> NormalGem;
  std::array<engine::Ref<LocalizeText>, 3> NormalText;
  std::array<engine::Ref<engine::Image>, 3> Star;
  std::array<engine::Ref<engine::Image>, 3> Key;
  engine::Ref<engine::GameObject> Normal;
  std::array<engine::Ref<engine::GameObject>, 3> ToDoLevelInfoCell;
  std::array<engine::Ref<engine::GameObject>, 3> DoingLevelInfoCell;
  engine::Ref<engine::GameObject> LevelExtraGroup;

  engine::Ref<engine::GameObject> Targets;
  // "Target1" to "Target3"; "Target4" is found by the controller.
  std::array<engine::Ref<engine::Transform>, 3> Target;
  // TargetButton[i] is bound with the same path as Target[i], so both refer to one node.
  std::array<engine::Ref<engine::Button>, 3> TargetButton;

  engine::Ref<engine::GameObject> HelpButtonObject;
  engine::Ref<engine::Button> HelpButton;
  // "__Prop1" to "__Prop4".
  std::array<engine::Ref<engine::Transform>, 4> Prop;
  std::array<engine::Ref<engine::Button>, 4> PropButton;

  engine::Ref<engine::GameObject> BottomGroup;
  engine::Ref<engine::Button> BottomRetryButton;
  engine::Ref<engine::Image> BottomRetryButtonImage;
  engine::Ref<engine::GameObject> RedPoint;
  engine::Ref<engine::GameObject> UpgradeNotice;
  engine::Ref<engine::Image> UpgradeNoticeCookerImage;
  engine::Ref<engine::Animator> UpgradeNoticeCookerAnimator;
  engine::Ref<engine::Button> BottomPlayButton;
  engine::Ref<engine::Image> BottomPlayButtonImage;

  engine::Ref<engine::GameObject> ADSButtonGroup;
  // Separate from BottomPlayButton and BottomRetryButton: a change meant for both groups, such as
  // disabling the buttons, has to be made on each pair.
  engine::Ref<engine::Button> AdsPlayButton;
  engine::Ref<engine::Image> AdsPlayButtonImage;
  engine::Ref<engine::Button> AdsRetryButton;
  engine::Ref<engine::Image> AdsRetryButtonImage;
  engine::Ref<engine::Animator> AdsRetryButtonAnimator;
  engine::Ref<engine::Image> ItemIcon;
  engine::Ref<engine::Image> RewardIcon;

  LevelRetryView();
  // A default argument follows the static type of the call, so the true given here applies only to
  // calls made through LevelRetryView, not through a base pointer.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
