#pragma once
// What the level core asks of the customers and of the level HUD. The level
// driver owns one of each per level; a level built without them runs its desk
// alone (the driver warns once).
#include <string>
#include <vector>

#include "app/Seam.h"

namespace engine {
class Transform;
}

namespace Corvane {

class LevelCollection;
class Customer;
class BaseComponent;

// A waiting customer's order slot that a served food will fill.
struct FoodOrderMatch {
  Customer* customer = nullptr;  // null: no waiting customer needs the food
  int slot = -1;
  engine::Transform* slotNode = nullptr;  // where the flying copy lands
};

class ICustomerManager {
 public:
  virtual ~ICustomerManager() = default;
  // Builds the wait queue from the level's timeline.
  virtual void Init(LevelCollection* levelCollection) = 0;
  virtual void Tick(float dt) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Clears and rebuilds the queue for a retry.
  virtual void ResetByGame() = 0;
  virtual void ClearAll() = 0;
  // Appends customers taken cyclically from the timeline.
  virtual void AddMoreCustomer(int count) = 0;
  // Adds patience time to every customer on screen.
  virtual void AddMoreTime(float seconds) = 0;
  // Customers released so far.
  virtual int CreatedCustomerCount() const = 0;
  virtual void ForceProduceCustomer(int count) = 0;
  virtual void ResetPatienceByBoost() = 0;
  virtual void SetCustomerPatientToMax() = 0;
  virtual bool TryUseSmallFood() = 0;
  virtual bool UseBigFood() = 0;

  // The food-to-customer search of serving: the least patient customer waiting
  // for food whose order has a shown, unserved, unreserved slot for the food.
  virtual FoodOrderMatch GetMatchOrderByFoodId(int /*foodId*/) {
    app::WarnSeamUnfilled("ICustomerManager::GetMatchOrderByFoodId", "no customer takes served food");
    return {};
  }
  // Reserves the matched slot while the food flies, so no other food is matched to it.
  virtual void ReserveOrderSlot(const FoodOrderMatch& /*match*/) {
    app::WarnSeamUnfilled("ICustomerManager::ReserveOrderSlot", "the slot is not reserved");
  }
  // The flying copy landed: the matched customer receives the food.
  virtual void ProvideFoodToMatch(const FoodOrderMatch& /*match*/, int /*foodId*/) {
    app::WarnSeamUnfilled("ICustomerManager::ProvideFoodToMatch", "the served food reaches nobody");
  }
  // Figure names of the customers on the floor, then of those walking out.
  virtual std::vector<std::string> GetShowedAvatarNames() const {
    app::WarnSeamUnfilled("ICustomerManager::GetShowedAvatarNames", "no figure counts as shown");
    return {};
  }
};

// What the desk asks of the level tutorial and the idle hint.
class ILevelGuide {
 public:
  virtual ~ILevelGuide() = default;
  // The running guide group takes no taps on this area.
  virtual bool IsAreaIdInBlackList(int areaId) = 0;
  // While a guide runs, a listed area may serve only its listed food.
  virtual bool CheckIfCanProvideFood(int areaId, int foodId) = 0;
  // A tutorial trigger handed to the guide directly (type, parameter, the
  // food and area of a burn or a drop). A LevelFailed trigger ends the level.
  virtual void OnLevelFailed(int param, int foodId, int areaId) = 0;
  // The idle hint: restart its timer; move it from `current` to `next` (or
  // clear it) when it points at `current` of that kind.
  virtual void ResetIdleTime() = 0;
  virtual void CheckIdleGuide(BaseComponent* current, BaseComponent* next, int componentType) = 0;
  // The part the idle hint points at; clearing forgets it and hides the hand.
  virtual BaseComponent* IdleGuideComponent() = 0;
  virtual void ResetIdleGuideComponent() = 0;
  // While a guide runs whose group lists the area, a food may join a dish there
  // only when it is an ingredient of the food the group names for that area.
  virtual bool CheckIfCanAddChildFood(int /*areaId*/, int /*childFoodId*/) {
    app::WarnSeamUnfilled("ILevelGuide::CheckIfCanAddChildFood", "every food may join a dish");
    return true;
  }
};

class IGameUIController {
 public:
  virtual ~IGameUIController() = default;
  virtual void Init(LevelCollection* levelCollection) = 0;
  // Refreshes the time or customers left; raises "GameEnd" when none are left.
  virtual void Tick(float dt) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void ResetByGame() = 0;
  virtual void OnPrivideFood(Customer* customer) = 0;
  virtual void OnOrderFinish(Customer* customer, bool finished) = 0;
  virtual void OnCombo(Customer* customer, int count) = 0;
  virtual void SetComboCount(int count) = 0;
  virtual void SetComboProgressValue(float fraction) = 0;
  virtual void RefreshFoodBoostUI() = 0;
  virtual void UpdateBoostBuff(float dt) = 0;
  virtual void BoostBuffEnd() = 0;
  virtual void DoBoostAnim() = 0;
  virtual bool IsGameEnd() const = 0;
  // A second chance was taken: the level is no longer at its end.
  virtual void ClearGameEnd() { app::WarnSeamUnfilled("IGameUIController::ClearGameEnd", "the HUD keeps its end flag"); }
};

}  // namespace Corvane
