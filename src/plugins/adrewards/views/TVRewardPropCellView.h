/*
 * Holds the references through which other code reaches the parts of a bonus cell and of the lobby
 * button, so that it need not search the layouts by name. Both views follow the same two steps:
 * constructing one registers the paths, and FindChildren then takes the root of an actual layout.
 * Until that second step has run on a root, the references have nothing to point to. The string
 * beside a reference is its node's path below that root.
 */
#pragma once
// Bindings of one bonus cell of the video reward chain, "TVReward/TVRewardPropCell".
// The second of two children with the same name carries the suffix "_1".
#include "engine/Object.h"
#include "ui/CodeGenView.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

class LocalizeText;

class TVRewardPropCellView : public CodeGenView {
 public:
  // The component path is the window path with "UI/" in front, here
  // "UI/TVReward/TVRewardPropCell"; a moved layout needs both constants changed together.
  static constexpr const char* AssetPath4UIWindow = "TVReward/TVRewardPropCell";
  static constexpr const char* AssetPath4Component = "UI/TVReward/TVRewardPropCell";

  // The empty path stands for the root itself. The type is written with its namespace because the
  // member has the same name as the class.
  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Transform> __NormalTypeTransform;  // "RewardGroup/TypeGroup/__NormalType"
  // A reference with no path beside it sits on the same node as the nearest one above that has a
  // path.
  engine::Ref<engine::RectTransform> __NormalTypeRectTransform;
  engine::Ref<engine::Transform> __QuantityTextTransform;  // ".../__NormalType/__QuantityText"
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform;
  engine::Ref<LocalizeText> __QuantityTextTextMesh;
  engine::Ref<engine::Transform> __BetterTypeTransform;  // "RewardGroup/TypeGroup/__BetterType"
  engine::Ref<engine::RectTransform> __BetterTypeRectTransform;
  engine::Ref<engine::Transform> __QuantityTextTransform_1;  // ".../__BetterType/__QuantityText"
  engine::Ref<engine::RectTransform> __QuantityTextRectTransform_1;
  // The amount label of the better type. A cell has one label for each type, so code that sets an
  // amount must pick the label of the type it shows.
  engine::Ref<LocalizeText> __QuantityTextTextMesh_1;
  engine::Ref<engine::Transform> __IconTransform;  // "RewardGroup/__Icon"
  engine::Ref<engine::RectTransform> __IconRectTransform;
  engine::Ref<engine::Image> __IconImage;
  engine::Ref<engine::Transform> __FinishStateTransform;  // "RewardGroup/StateGroup/__FinishState"
  engine::Ref<engine::RectTransform> __FinishStateRectTransform;
  engine::Ref<engine::Transform> __CanGetStateTransform;  // "RewardGroup/StateGroup/__CanGetState"
  engine::Ref<engine::RectTransform> __CanGetStateRectTransform;
  engine::Ref<engine::Image> __CanGetStateImage;
  engine::Ref<engine::Transform> __LevelTextTransform;  // "NumberGroup/StateGroup/UndoneState/__LevelText"
  engine::Ref<engine::RectTransform> __LevelTextRectTransform;
  engine::Ref<LocalizeText> __LevelTextTextMesh;
  engine::Ref<engine::Transform> __LevelTextTransform_1;  // "NumberGroup/StateGroup/FinishState/__LevelText"
  engine::Ref<engine::RectTransform> __LevelTextRectTransform_1;
  engine::Ref<LocalizeText> __LevelTextTextMesh_1;

  TVRewardPropCellView();
  // The default for resetPosition follows the static type of the caller's expression, so a call
  // through a CodeGenView pointer takes the default declared there, not this one.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// Bindings of the chain's lobby button layout "TVReward/TVRewradButton".
class TVRewradButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "TVReward/TVRewradButton";
  static constexpr const char* AssetPath4Component = "UI/TVReward/TVRewradButton";

  engine::Ref<engine::RectTransform> RectTransform;  // ""
  engine::Ref<engine::Button> Button;                // ""
  engine::Ref<engine::Animator> Animator;            // ""

  TVRewradButtonView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
