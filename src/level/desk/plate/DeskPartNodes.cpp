/*
 * Finds, shows and switches scene nodes for desk parts and carries an item's copy from one node to
 * another. A flight takes two steps: MakeFlyingCopy clones the picture, then FlyIn places it,
 * moves it and destroys it, tolerating the null that the first step may return. The tutorial
 * questions go through one lookup of DeskController::LevelGuide, and without a guide they allow
 * the food or do nothing.
 */
#include "level/desk/plate/DeskPartNodes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelSeams.h"
#include "level/desk/DeskController.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"

namespace Corvane::DeskPartNodes {

engine::GameObject* Child(const engine::GameObject* node, std::string_view name) {
  if (!node) return nullptr;
  // Destroyed children can still stand in the list, so they are passed over; otherwise a dying
  // node could hide a live one of the same name.
  for (const auto& child : node->Children())
    if (child && !child->IsDestroyed() && child->Name() == name) return child.get();
  return nullptr;
}

bool NameContains(const engine::GameObject* node, std::string_view part) {
  return node && node->Name().find(part) != std::string::npos;
}

void SetActive(engine::GameObject* node, bool active) {
  if (node) node->SetActive(active);
}

void RefreshStaticSprites(Corvane::LevelCollection* levelCollection, engine::GameObject* node, int bindFood,
                          int bindArea) {
  if (!node || !levelCollection) return;
  node->SetActive(true);
  int lv = 0;
  if (bindFood >= 1)
    lv = FoodHelper::GetFoodLevel(*levelCollection, bindFood);
  else if (bindArea >= 1)
    lv = GameHelper::GetAreaLevel(*levelCollection, bindArea, false);
  else
    return;
  GameHelper::RefreshByUpgradeLevel(node, lv, true, "");
}

engine::GameObject* MakeFlyingCopy(engine::GameObject* from, engine::GameObject* fallback, int partLevel) {
  if (!from || from->ChildCount() == 0) return fallback ? engine::Instantiate(fallback) : nullptr;
  // The copy is taken before the loop changes `from`, so it keeps the look the item had until now.
  // With partLevel 2 the loop then shows "Level2" and hides "Level1" under `from`.
  engine::GameObject* copy = engine::Instantiate(from);
  const std::string shown = "Level" + std::to_string(partLevel);
  for (const auto& child : from->Children()) {
    if (!child || child->IsDestroyed()) continue;
    child->SetActive(true);
    for (const auto& variant : child->Children())
      if (NameContains(variant.get(), "Level")) variant->SetActive(variant->Name() == shown);
  }
  return copy;
}

void FlyIn(engine::GameObject* copy, engine::Transform* parent, engine::Transform* fromNode, engine::Transform* toNode,
           std::function<void(engine::GameObject*)> landed) {
  if (!copy) return;
  copy->SetParent(parent ? parent->gameObject() : nullptr, false);
  // Set after the reparenting, so the parent's own placement cannot shift the start point.
  if (fromNode) copy->transform()->SetPosition(fromNode->Position());
  copy->SetActive(true);
  // Without a target the copy stays where it is, yet `landed` still runs after the same delay.
  const engine::Vector3 goal = toNode ? toNode->Position() : copy->transform()->Position();
  engine::MoveTo(copy->transform(), goal, kFlyInSeconds).WhenDone([copy, landed = std::move(landed)] {
    // The callback comes first because the copy is destroyed right after it; it must not keep the
    // pointer.
    if (landed) landed(copy);
    copy->SetActive(false);
    engine::Destroy(copy);
  });
}

namespace {
ILevelGuide* LevelGuide(std::string_view fallback) {
  if (!DeskController::LevelGuide) engine::WarnSeamUnfilled("DeskController::LevelGuide", fallback);
  return DeskController::LevelGuide;
}
}  // namespace

bool GuideAllowsChildFood(int areaId, int childFoodId) {
  ILevelGuide* guide = LevelGuide("no tutorial runs: every food may join a dish");
  return !guide || guide->CheckIfCanAddChildFood(areaId, childFoodId);
}

void GuideCheckIdle(Corvane::BaseComponent* current, Corvane::BaseComponent* next, int componentType) {
  if (ILevelGuide* guide = LevelGuide("no tutorial runs: there is no idle hint to move"))
    guide->CheckIdleGuide(current, next, componentType);
}

void GuideLevelFailed(int param, int foodId, int areaId) {
  if (ILevelGuide* guide = LevelGuide("no tutorial runs: the failed level is not handed to one"))
    guide->OnLevelFailed(param, foodId, areaId);
}

}  // namespace Corvane::DeskPartNodes
