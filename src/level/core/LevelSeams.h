#pragma once
// What the level core asks of the customers and of the level HUD. The level
// driver owns one of each per level; a level built without them runs its desk
// alone (the driver warns once).
#include <vector>

namespace Corvane {

class LevelCollection;
class Customer;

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
};

}  // namespace Corvane
