#pragma once
// What the level core asks of the customers and of the level HUD. The level
// driver owns one of each per level; a level built without them runs its desk
// alone (the driver warns once).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Seam.h"

namespace engine {
class Transform;
}

namespace Corvane {

class LevelCollection;
class Customer;
class BaseComponent;

// Expires when the customer is destroyed (Customer::LifeToken).
std::weak_ptr<int> CustomerLifeToken(const Customer* customer);

}  // namespace Corvane

namespace engine {

// Customers are plain objects owned by the customer manager; a Ref to one is a
// weak handle all the same: it reads null once the customer is destroyed.
template <>
class Ref<Corvane::Customer> {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(Corvane::Customer* target)  // NOLINT: implicit by design, like a raw pointer
      : raw_(target), token_(Corvane::CustomerLifeToken(target)) {}

  Corvane::Customer* Get() const { return raw_ && !token_.expired() ? raw_ : nullptr; }
  Corvane::Customer* operator->() const { return Get(); }
  Corvane::Customer& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const Corvane::Customer* o) const { return Get() == o; }
  void Reset() {
    raw_ = nullptr;
    token_.reset();
  }

 private:
  Corvane::Customer* raw_ = nullptr;
  std::weak_ptr<int> token_;
};

}  // namespace engine

namespace Corvane {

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
  // Whether Pause holds the floor (until Resume).
  virtual bool IsPaused() const { return false; }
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
    engine::WarnSeamUnfilled("ICustomerManager::GetMatchOrderByFoodId", "no customer takes served food");
    return {};
  }
  // The most customers on the floor at once; back to 4.
  virtual void SetCustomerMaxCount(int /*value*/) {
    engine::WarnSeamUnfilled("ICustomerManager::SetCustomerMaxCount", "the floor keeps its limit");
  }
  virtual void ReSetCustomerMaxCount() {
    engine::WarnSeamUnfilled("ICustomerManager::ReSetCustomerMaxCount", "the floor keeps its limit");
  }
  // Holds the queue; customers on the floor keep ticking.
  virtual void PauseQueueTick() { engine::WarnSeamUnfilled("ICustomerManager::PauseQueueTick", "the queue runs on"); }
  virtual void ResumeQueueTick() { engine::WarnSeamUnfilled("ICustomerManager::ResumeQueueTick", "the queue runs on"); }
  // Holds the patience of every customer on the floor.
  virtual void PauseCustomerTick() {
    engine::WarnSeamUnfilled("ICustomerManager::PauseCustomerTick", "patience keeps falling");
  }
  virtual void ResumeCustomerTick() {
    engine::WarnSeamUnfilled("ICustomerManager::ResumeCustomerTick", "patience keeps falling");
  }
  // Adds full patience to every customer on the floor and in the queue.
  virtual void AddMaxPatience(float /*patience*/) {
    engine::WarnSeamUnfilled("ICustomerManager::AddMaxPatience", "patience is not raised");
  }
  // Puts every customer on the floor at the top edge of a patience stage.
  virtual void SetCustomerPatience(int /*stage*/) {
    engine::WarnSeamUnfilled("ICustomerManager::SetCustomerPatience", "patience is not changed");
  }
  // Figure names of the customers on the floor, then of those walking out.
  virtual std::vector<std::string> GetShowedAvatarNames() const {
    engine::WarnSeamUnfilled("ICustomerManager::GetShowedAvatarNames", "no figure counts as shown");
    return {};
  }
  virtual int GetCustomerCountOnScreen() const {
    engine::WarnSeamUnfilled("ICustomerManager::GetCustomerCountOnScreen", "no customer counts as on screen");
    return 0;
  }
  // Customers queued plus those on the floor (the HUD's customers left).
  virtual int GetLeftCustomerCount() const {
    engine::WarnSeamUnfilled("ICustomerManager::GetLeftCustomerCount", "one customer counts as left");
    return 1;
  }
  // The customers on the floor, in the order they left the queue.
  virtual std::vector<Customer*> GetCustomersOnFloor() const {
    engine::WarnSeamUnfilled("ICustomerManager::GetCustomersOnFloor", "no customer is on the floor");
    return {};
  }

  // Reserves the matched slot while the food flies, so no other food is matched to it.
  virtual void ReserveOrderSlot(const FoodOrderMatch& /*match*/) {
    engine::WarnSeamUnfilled("ICustomerManager::ReserveOrderSlot", "the slot is not reserved");
  }
  // The flying copy landed: the matched customer receives the food.
  virtual void ProvideFoodToMatch(const FoodOrderMatch& /*match*/, int /*foodId*/) {
    engine::WarnSeamUnfilled("ICustomerManager::ProvideFoodToMatch", "the served food reaches nobody");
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
    engine::WarnSeamUnfilled("ILevelGuide::CheckIfCanAddChildFood", "every food may join a dish");
    return true;
  }
  // The throw tutorial's group (0: none) and the tutorial mode (0: each
  // group once): a food thrown where no throw fails the level, while no
  // mode runs the tutorials otherwise, records that group as not done yet.
  virtual int ThrowFoodGuideGroupId() {
    engine::WarnSeamUnfilled("ILevelGuide::ThrowFoodGuideGroupId", "a thrown food records no tutorial group");
    return 0;
  }
  virtual int GameGuideActionType() { return 0; }
  // The customer the idle hint points at (its order); null when none.
  virtual Customer* IdleGuideOrderCustomer() {
    engine::WarnSeamUnfilled("ILevelGuide::IdleGuideOrderCustomer", "the idle hint points at no customer");
    return nullptr;
  }
  // A customer ran out of patience in a level that a leaving customer fails:
  // the LevelFailed trigger (parameter 3) with the leaving customer and the
  // end action (hide its bubble, score the part served). Without a guide for
  // this failure the end action runs at once and the level ends.
  virtual void OnCustomerLeaveFailed(Customer* /*customer*/, const std::function<void()>& endAction) {
    engine::WarnSeamUnfilled("ILevelGuide::OnCustomerLeaveFailed", "the end action runs and the failure is handed on");
    if (endAction) endAction();
    OnLevelFailed(3, 0, 0);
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
  // A customer left the queue by the timed release (its index + 1); an empty
  // hook that event HUDs fill.
  virtual void ActionWhenCustomerWalkIn(int /*walkInCustomerCount*/) {}
  // A small food flies from its button to `targetPos` (world); `landed` runs
  // when it lands.
  virtual void FlySmallFoodEffect(engine::Vector3 /*targetPos*/, std::function<void()> landed) {
    engine::WarnSeamUnfilled("IGameUIController::FlySmallFoodEffect", "the small food lands at once");
    if (landed) landed();
  }
  // The big food animation; `done` runs when it ends.
  virtual void FlyBigFoodEffect(std::function<void()> done) {
    engine::WarnSeamUnfilled("IGameUIController::FlyBigFoodEffect", "the big food animation ends at once");
    if (done) done();
  }
  // The HUD's node, the carrier of the level's delayed HUD work; null without one.
  virtual engine::Transform* Node() { return nullptr; }
  // A second chance was taken: the level is no longer at its end.
  virtual void ClearGameEnd() { engine::WarnSeamUnfilled("IGameUIController::ClearGameEnd", "the HUD keeps its end flag"); }
  // The combo bars back to count 0 and an empty countdown.
  virtual void ResetComboUI() { engine::WarnSeamUnfilled("IGameUIController::ResetComboUI", "the combo bars stay"); }
  // The icons of the boosts used in the level, after boosts were bought.
  virtual void RefreshBoostIconVisible() {
    engine::WarnSeamUnfilled("IGameUIController::RefreshBoostIconVisible", "the boost icons stay");
  }
  // Removes the event widgets of the top pendant.
  virtual void ClearTopPendant() { engine::WarnSeamUnfilled("IGameUIController::ClearTopPendant", "the pendant stays"); }
  // Before a quit ("quit") or a fail ("fail"): opens the first applicable
  // event warning and returns true; the warning then owns both callbacks
  // (stay: `actionOpenLastWindow`, which may be empty; leave:
  // `closeWarningCallback`). False: no warning applies, the caller goes on.
  virtual bool TryWaringBeforeFailing(std::function<void()> /*actionOpenLastWindow*/,
                                      std::function<void()> /*closeWarningCallback*/,
                                      const std::string& /*failOrQuit*/) {
    engine::WarnSeamUnfilled("IGameUIController::TryWaringBeforeFailing", "no warning is shown");
    return false;
  }
};

}  // namespace Corvane
