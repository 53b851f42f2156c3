#pragma once
// A plate (or tray) on the desk: holds at most one dish, a food row of the map
// whose ingredients are the foods on the plate. The desk offers foods to its
// plates in desk order; the first that accepts turns its content into the
// first dish of the food table that holds every food present plus the new one
// and whose formula lets the new one go on now (greater priorities first). The
// plate draws the dish by switching the child nodes of its layout. A tap sends
// the dish to a waiting customer (or, on a combined-raw-food plate, into a
// cooking machine); a double tap throws it away. A plate whose area is locked
// is hidden and inert for the whole level.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "level/desk/BaseComponent.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

namespace Config {
class PlateRegionConfig;
class FoodConfig;
}  // namespace Config

class LevelCollection;

enum class PlateComponentTypeEnum : int32_t {
  E_Normal_ToOrder = 1,             // the dish goes to a customer
  E_ProcessByCook_ToOrder = 2,      // a tray a cooking device fills; the dish goes to a customer
  E_CombinedRawFood_ToMachine = 3,  // raw foods combine here; the result goes into a machine
};

class PlateComponent : public BaseComponent {
 public:
  PlateComponent();

  // Builds the plate from its plate-region row; the desk calls it once for
  // every row whose node exists under the desk.
  void Init(std::shared_ptr<Config::PlateRegionConfig> plateRegionConfig, Corvane::LevelCollection* levelCollection);

  // Whether this plate, empty, would start a dish with the food.
  bool CanAddChildFood(int childFoodId) const;
  // Offers a food; with `onlyPrecheck` only answers. `cookComponent` is the
  // device the food comes from (or null): onto an empty plate its food flies
  // in from the device's anchor node, and the answer is given at once.
  bool AddChildFood(int childFoodId, bool onlyPrecheck, BaseComponent* cookComponent);
  // Unlocked, of type 2 or 3, and the food is one of the row's supply materials.
  bool IfCanProcessByCook(int foodId) const;
  bool IsSameArea(int areaId) const;

  // Drawing.
  void RefreshPlateFood();
  void RefreshDependOn();
  void RefreshStaticSprites(engine::Transform* node);
  // The elastic bounce of the food layer ("Scale"); null: nothing. A bounce
  // started within 10 ms of the last one grows uniformly instead.
  void DoElastic(engine::Transform* node);

  // The dish on the plate (null when empty or when its row is missing).
  std::shared_ptr<Config::FoodConfig> CurrentFoodConfig() const;

  // Desk part operations. Work runs, idling, pausing and ticking are not
  // supported by a plate (each throws std::logic_error).
  void StartWork() override;
  void Reset() override;
  bool IsIdle() override;
  void Pause() override;
  void Resume() override;
  bool IsWork() override;
  void Tick(float dt) override;
  engine::Transform* GetFlyTransform() override;
  engine::Transform* GetAnchorNode() override;
  ComponentTypeEnum ComponentType() const override { return ComponentTypeEnum::E_Plate; }
  void RecoverDropFood(int foodId) override;
  bool OnBtnClick(bool doScale) override;
  bool OnDoubleClick(bool doScale) override;
  bool Precheck_OnBtnClick() override;
  bool Precheck_OnDoubleClick() override;

  Corvane::LevelCollection* LevelCollection = nullptr;  // not owned
  std::shared_ptr<Config::PlateRegionConfig> PlateRegionConfig;
  int Level = -1;
  bool IsUnlock = false;
  int CurrentFoodId = 0;
  // The foods that can go onto a plate (rows with a hang point), in table order.
  std::vector<std::shared_ptr<Config::FoodConfig>> ChilrenFoodConfigs;
  engine::GameObject* CurrentLevelObj = nullptr;  // a child of the plate's node
  bool IsFlying = false;
  // When the last elastic effect started: the engine's real time in seconds.
  double LastHaveFoodTime = 0;
  PlateComponentTypeEnum PlateType = PlateComponentTypeEnum::E_Normal_ToOrder;
  engine::GameObject* DependOnObj = nullptr;  // under the plate's food layer

 private:
  engine::Transform* ScaleNode() const;
  bool IsChildFood(int childFoodId) const;
  // The first single-ingredient dish of the food, in table order.
  std::shared_ptr<Config::FoodConfig> StartingDish(int childFoodId) const;
  // "_" + level for each food of the row's BindExtraFoodIds.
  std::string LevelPostfix(const Config::FoodConfig& food) const;

  std::set<int> missingFormulaWarned_;
  // The running bounce; a new one replaces it.
  engine::Sequence bounce_;
};

}  // namespace Corvane
