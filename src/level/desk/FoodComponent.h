#pragma once
// A food supply spot on the desk. By the rules of the food it supplies it is an
// endless source of a side food for plates, of a raw food for a cooking device
// or of a salad part for an ordered-input device, or a limited spot that holds
// one finished item at a time: a cooking device restocks it, and a tap serves
// the item to a customer or puts it onto a plate. A spot whose level is below 0
// is hidden, not registered with the desk, and inert for the whole level.
#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "level/desk/BaseComponent.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class FoodRegionConfig;
class FoodConfig;
}  // namespace Config

class LevelCollection;

// The spot's kind, decided once from the supplied food's row (0: none applies).
enum class FoodComponentTypeEnum : int32_t {
  E_None = 0,
  E_OrderFood = 1,       // served to a waiting customer; limited spot
  E_ChildFood = 2,       // put onto a plate; endless
  E_RawFood = 3,         // put into a cooking device; endless
  E_ProductionFood = 4,  // put onto a plate; limited spot
  E_SaladChild = 5,      // put into a device's ordered input; endless
};

class FoodComponent : public BaseComponent {
 public:
  // Builds the spot from its food-region row; the desk calls it once for every
  // row whose node exists under the desk.
  void Init(std::shared_ptr<Config::FoodRegionConfig> foodRegionConfig, Corvane::LevelCollection* levelCollection);

  // Shows or hides the stock (the current level node). With a "/" in the row's
  // node path the spot's own node follows the stock.
  void SetCurrentLevelObjVisible(bool visible);
  // A decoration shows the level of its bound food, else of its bound area.
  void RefreshStaticSprites(engine::Transform* node);
  // A limited, unlocked spot for this food that is empty and not being restocked.
  bool IsLackLimitFood(int foodId) const;
  // A limited, unlocked spot for this food.
  bool CheckIsLimitFood(int foodId) const;
  // Restocks an empty limited spot; the item flies in from the device's anchor
  // node when both have one (the answer is given at once), else shows at once.
  bool ShowLimitFood(int foodId, BaseComponent* cookComponent);

  // A limited spot: types 1 and 4.
  bool IsLimitSpot() const;
  // The stock is shown.
  bool IsStocked() const;

  // Desk part operations.
  void StartWork() override;  // not supported by a spot
  void Reset() override;
  bool IsIdle() override { return false; }
  void Pause() override {}
  void Resume() override;  // not supported by a spot
  bool IsWork() override { return false; }
  void Tick(float) override {}
  engine::Transform* GetFlyTransform() override;
  engine::Transform* GetAnchorNode() override;
  ComponentTypeEnum ComponentType() const override { return ComponentTypeEnum::E_Food; }
  bool OnBtnClick(bool doScale) override;
  bool Precheck_OnBtnClick() override;

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  std::shared_ptr<Config::FoodRegionConfig> FoodRegionConfig;
  std::shared_ptr<Config::FoodConfig> FoodConfig;
  engine::GameObject* CurrentLevelObj = nullptr;  // a child of the spot's node
  int Level = -1;
  bool IsUnlock = false;
  engine::Vector3 DefaultWorldPos{};
  FoodComponentTypeEnum FoodType = FoodComponentTypeEnum::E_None;
  bool IsFlying = false;

 private:
  int SupplyFoodId() const;
};

}  // namespace Corvane
