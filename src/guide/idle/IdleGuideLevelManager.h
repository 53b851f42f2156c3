#pragma once
// The level's idle hint: after the configured idle seconds a hand points at
// the desk part whose tap advances a waiting order (the desk's search), and
// follows the food as it moves on. It runs only in the levels its table
// allows (one-star levels up to a number, levels soon after a food unlock,
// the first levels after a player's return) and stands still while a
// tutorial group runs. The part pointed at is held by a weak handle, so a
// part destroyed or pooled away is never used. Main thread only.
#include "app/BaseEvent.h"
#include "engine/Object.h"
#include "guide/idle/IdleGuideManager.h"

namespace Corvane {

class LevelCollection;
class BaseComponent;
class Customer;

// Asks the level hint to restart its idle time; nothing raises or hears it yet.
class IdleGuideLevelTimeResetEvent : public BaseEvent {
 public:
  IdleGuideLevelTimeResetEvent() : BaseEvent("IDLE_GUIDE_LEVEL_TIME_RESET") {}
};

class IdleGuideLevelManager : public IdleGuideManager<IdleGuideLevelManager> {
 public:
  // Starts the hint for the level when its table allows (see above).
  void Init(LevelCollection* levelCollection);
  void Tick(float delta) override;
  void TickFunction() override;
  void ResetTime() override;
  void Exit() override;
  // A tap moved the food from `current` to `next` (null: the food is gone).
  void CheckIdleGuide(BaseComponent* current, BaseComponent* next, int componentType);
  void ResetGuideComponent();
  // What the desk's search found: the part to tap and the customer it serves.
  void PointAt(BaseComponent* part, Customer* customer);
  // Whether the player counts as returning; counts one hinted level when so.
  bool IsGuideReturnUser();

  BaseComponent* GuideComponentPart() const;
  Customer* OrderCustomerPart() const;
  // World point of the hand while shown.
  bool ShownWorldPoint(float* x, float* y) const;

  Config::IdleGuide::Level LevelConfig;
  int TickIndex = 0;
  LevelCollection* LevelCollectionPtr = nullptr;

 private:
  // True: the hint is not shown now.
  bool CheckResetGuideComponent();
  float CurrentTime() const;
  engine::Ref<BaseComponent> guideComponent_;
  Customer* orderCustomer_ = nullptr;  // compared only; the customer clears it when it leaves
};

}  // namespace Corvane
