#pragma once
// The views of one cooking device: which nodes of the desk layout show in
// which state (idle, phases, burnt, turn-over and add-ingredient prompts),
// the three-bar progress ring, food pictures that follow each food's upgrade
// level, the strip mask beside the device, the ordered-input slot pictures,
// the phase pictures' skeletal animations, the instant-cook effect, and the
// node queries of the shared work animations. The device owns one and calls
// it; every optional node that is missing is skipped.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

class CookComponent;
class LevelCollection;

class CookComponentView {
 public:
  using Node = engine::GameObject;

  explicit CookComponentView(CookComponent& cook);

  // Set-up within the device's Init: shows the device's node, chooses the
  // view set, finds the level node and its views. False (logged) when the
  // device's node has no "Normal" set. `deviceNode` is the node at HungNode.
  bool InitView(Node* deviceNode);
  // The ring node shows exactly when the row's ProgressBarStyle is 1.
  void InitProgressRing();

  // The views of the device's current state.
  void RefreshUI();

  // Food pictures by level.
  void FilterByFoodLevel(Node* node);
  void FilterByTriggerFoodLevel(Node* node, int bindFoodId);
  // The pictures of a newly chosen material, then the strip mask.
  void RefreshSupplyMaterialPictures();

  // Strip mask: set-up, and shown again by every running frame.
  void InitStripMask();
  void ShowStripMask();

  // Ordered-input slots.
  void InitIdlePreNode();
  void UpdateKeepInputOrderState();
  void ResetKeepInputOrderSkeleton(Node* node);

  // Skeletal animations of the phase pictures.
  void ResetSkeleton();
  void SetSkeletonPause(bool bPause);

  // The burnt view for a burn in `phaseIndex`; `keepFood` (a tutorial put the
  // food back) leaves "food"/"food2" as they are.
  void ShowBurntView(int phaseIndex, bool keepFood = false);

  // The instant-cook effect at the device (row's ActionInstantCook 1 only).
  void AddInstantEffect();

  // For the shared work animations.
  engine::Vector3 GetAnimNodePos() const;
  engine::Transform* GetAnimNodeParentNode() const;
  engine::Animator* GetCupAnimator() const;

  // Chooses "Normal" or "Ultra" under `node` by the no-burn boost and shows
  // only "Level" + level; answers that level node (null without "Normal").
  static Node* ChooseViewSet(Node* node, bool superCook, int level);
  // The no-burn and the instant-cook boost of the level (bought or a timed buff).
  static bool IsSuperCookActive(const Corvane::LevelCollection* level);
  static bool IsInstantCookActive(const Corvane::LevelCollection* level);

  // The device's views (null when absent).
  engine::Ref<Node> DeviceNode;
  engine::Ref<Node> CurrentLevelObj;
  engine::Ref<Node> TsIdel;
  engine::Ref<Node> TsWork;
  engine::Ref<Node> TsOverCooked;
  engine::Ref<Node> TsOverCookedFood;
  engine::Ref<Node> TsOverCookedFood2;
  engine::Ref<Node> TsTurnOver;
  engine::Ref<Node> TsCirleProgress;
  engine::Ref<Node> TsGreenBar;
  engine::Ref<Node> TsYellowBar;
  engine::Ref<Node> TsRedBar;
  engine::Ref<Node> TsAddIngredients;
  engine::Ref<Node> TsFireEffect;
  engine::Ref<engine::Image> ImgGreenBar;
  engine::Ref<engine::Image> ImgYellowBar;
  engine::Ref<engine::Image> ImgRedBar;
  std::vector<engine::Ref<Node>> PhaseObjs;
  engine::Ref<Node> TsStripMask;
  engine::Ref<Node> AnimNodeTS;

 private:
  void ClearNodes();
  void GreenDisplay(float phaseTime);
  void CountdownDisplay(float fraction);
  void AddIngredientsDisplay();
  void ShowBar(const engine::Ref<Node>& bar, const engine::Ref<engine::Image>& image, bool show, float fill);
  // Each tagged food picture of the phases ("food/Level" + j and its children).
  template <class F>
  void ForEachTaggedPhaseFood(F&& action);
  int CurrentMaterialLevel() const;
  bool SuperCook() const;
  bool InstantCook() const;

  CookComponent& cook_;
  // Whether this refresh leaves the progress circle shown: a refresh decides
  // it step by step and sets it once, at its end, so that the circle is not
  // shown and hidden again (its whole subtree activated and deactivated) in
  // one frame.
  bool showCircle_ = false;
};

}  // namespace Corvane
