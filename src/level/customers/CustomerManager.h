#pragma once
// The customers of one level: a queue made from the level's timeline, the
// customers on the floor and those walking out. Each frame it lets the head of
// the queue out when its arrival gap has passed and the floor has room, ticks
// the customers on the floor and drops those that have left. It is also the
// one entry point for what acts on all customers at once: pauses, patience
// boosts, the small and big food boosts and the search for the customer a
// finished food goes to.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "level/core/LevelSeams.h"

namespace Corvane {
namespace Config {
class TimelineCustomerInfo;
}

class Customer;
class LevelCollection;

class CustomerManager : public ICustomerManager {
 public:
  CustomerManager();
  ~CustomerManager() override;
  CustomerManager(const CustomerManager&) = delete;
  CustomerManager& operator=(const CustomerManager&) = delete;

  void Init(Corvane::LevelCollection* levelCollection) override;
  void Tick(float dt) override;
  void AddMoreCustomer(int count) override;
  void ForceProduceCustomer(int count) override;
  void SetCustomerMaxCount(int value) override { CustomerMaxCount = value; }
  void ReSetCustomerMaxCount() override;
  void Pause() override;
  void Resume() override;
  bool IsPaused() const override { return InPauseAll; }
  void PauseQueueTick() override { PauseQueue = true; }
  void ResumeQueueTick() override { PauseQueue = false; }
  void PauseCustomerTick() override;
  void ResumeCustomerTick() override;
  void ResetPatienceByBoost() override;
  void SetCustomerPatientToMax() override;
  void AddMaxPatience(float patience) override;
  void SetCustomerPatience(int stage) override;
  void AddMoreTime(float seconds) override;
  FoodOrderMatch GetMatchOrderByFoodId(int foodId) override;
  // Assigns the matched slot (and its linked partner) while the food flies.
  void ReserveOrderSlot(const FoodOrderMatch& match) override;
  // The food landed: the matched customer takes it, when it is still here.
  void ProvideFoodToMatch(const FoodOrderMatch& match, int foodId) override;
  bool TryUseSmallFood() override;
  bool UseBigFood() override;
  std::vector<std::string> GetShowedAvatarNames() const override;
  int GetCustomerCountOnScreen() const override { return static_cast<int>(CustomerBornList.size()); }
  int GetLeftCustomerCount() const override;
  int CreatedCustomerCount() const override { return _createdCustomerCount; }
  std::vector<Customer*> GetCustomersOnFloor() const override;
  void ResetByGame() override;
  void ClearAll() override;

  // The customer is on the floor or walking out (owned here, not yet dropped).
  bool IsAlive(const Customer* customer) const;
  // Customers still in the queue, head first.
  std::vector<Customer*> GetWaitingCustomers() const;

  std::deque<std::unique_ptr<Customer>> CustomerWaitQueue;
  std::vector<std::unique_ptr<Customer>> CustomerBornList;
  std::vector<std::unique_ptr<Customer>> CustomerWasteList;
  bool InPauseAll = false;
  Corvane::LevelCollection* LevelCollection = nullptr;
  float QueueElapseTime = 0;
  int CustomerCountTick = 0;
  int CustomerMaxCount = 4;
  bool PauseQueue = false;

 private:
  // Copy of the timeline's entries, shuffled when the level asks for it.
  std::vector<Config::TimelineCustomerInfo> TimelineCopy() const;
  // A customer for the entry with the next index; null when the entry has no
  // foods (no index used) or the customer cannot be built (index used).
  std::unique_ptr<Customer> MakeCustomer(const Config::TimelineCustomerInfo& entry);
  void PostCustomerProduced();
  void AutomaticSmallFood();
  // Empties the queue and both lists.
  void Retire();

  int _createdCustomerCount = 0;
  bool ticking_ = false;
  // Customers taken off the lists, destroyed at the start of the next tick.
  std::vector<std::unique_ptr<Customer>> retired_;
  // Expires with the manager; the food boost callbacks check it.
  std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Corvane
