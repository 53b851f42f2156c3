#pragma once
// The auto-play robot of one level: a testing aid that plays the level with
// the taps a player would make. It keeps a picture of what the seated
// customers still want (from the level bus events the customers raise),
// decides one next step every ThinkDelay seconds (merge a dish, serve a
// food, collect or throw a device's food, start a preparation) and makes one
// queued tap every ActionDelay seconds. It runs on the level's scaled frame
// time and does nothing until Running is set. Main thread only.
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "level/LevelDriverSeams.h"
#include "level/robot/CountDownTimer.h"
#include "level/robot/RobotAction.h"

namespace Corvane {

class LevelCollection;
class Customer;
class FoodComponent;
class BaseComponent;

// A preparation the robot knows how to start: a tap on `FoodComponent` (and
// on `BoxComponent` for a boxed food) leads to `Output`.
struct PrepareStruct {
  int Input = 0;
  int Box = 0;  // 0: no container
  int Output = 0;
  BaseComponent* FoodComponent = nullptr;
  Corvane::FoodComponent* BoxComponent = nullptr;
};

// One tracked order: the customer's foods in order; a served entry becomes 0.
struct OrderStruct {
  std::vector<int> Foods;
  Corvane::Customer* Customer = nullptr;
};

class RobotController : public IRobotController {
 public:
  static inline float ThinkDelay = 0.2f;
  static inline float ActionDelay = 0.2f;

  RobotController();
  // Removes its listeners when the owner did not call Exit.
  ~RobotController() override;
  RobotController(const RobotController&) = delete;
  RobotController& operator=(const RobotController&) = delete;

  // Keeps the level, builds the preparations, their limits and the output
  // map from the desk as it is now, and listens on the level bus. A second
  // Init replaces the first: the listeners are not added twice.
  void Init(LevelCollection* levelCollection) override;
  // Nothing unless Running: thinks when the think timer fires, then acts
  // when the action timer fires.
  void Tick(float deltaTime) override;
  // Removes the listeners; the maps and the queue stay.
  void Exit() override;
  void SetRunning(bool running) override { Running = running; }
  bool IsRunning() const override { return Running; }
  void AddAction(std::unique_ptr<RobotAction> action);

  // Level bus listeners (ignored while not Running).
  void OnCustomerOrder(Customer* customer);
  void OnCustomerLeave(Customer* customer);
  void OnCustomerProvideFood(int foodId, Customer* customer);
  bool IsMine(const Customer* customer) const;

  // One decision: Merge, Provide, CollectOrThrow, Prepare, the first that acts.
  void Think();
  // Runs the oldest queued action, if any.
  void Act();
  bool Merge();
  bool TryMergeFood(int foodId);
  bool Provide();
  bool CollectOrThrow();
  bool Prepare();

  bool Running = false;
  LevelCollection* lvCollection = nullptr;
  CountDownTimer thinkTimer{ThinkDelay};
  CountDownTimer actionTimer{ActionDelay};
  // Customer index to its tracked order.
  std::map<int, OrderStruct> orders;
  // Food id to how many of it the tracked orders still want.
  std::map<int, int> orderFoods;
  std::deque<std::unique_ptr<RobotAction>> actions;
  std::vector<PrepareStruct> foodsToPrepare;
  // Input food id to how many more preparations of it may start now.
  std::map<int, int> prepareLimits;
  // Food id to the input whose preparation leads to it.
  std::map<int, int> prepareOutputMap;
  // Order-slot key (slot + 10 x customer index) to merge passes that skip it.
  std::map<int, int> foodMergeLock;
  // Plate area id to merge attempts on that plate that are refused.
  std::map<int, int> plateMergeLock;

 private:
  void InitFoodsToPrepare();
  void InitPrepareLimits();
  void InitPrepareOutputMap();
  void AddListeners();
  void RemoveListeners();
  bool listening_ = false;
  // Merge's order of the tracked orders, kept so that a pass allocates
  // nothing for it once grown.
  std::vector<std::pair<int, OrderStruct*>> byPatience_;
};

}  // namespace Corvane
