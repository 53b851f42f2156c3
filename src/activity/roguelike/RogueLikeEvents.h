#pragma once
// The rogue-like event's records on the game-wide event bus.
#include <memory>
#include <utility>

#include "activity/roguelike/RogueLikeConfig.h"
#include "app/BaseEvent.h"
#include "app/GameEvents.h"  // BuyGoldenCouponRefreshUIEvent

namespace Corvane {

// A shield spent a use (the HUD updates its counter and plays the effect).
class RogueLikeConsumeBuffEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "RogueLikeConsumeBuffEvent";
  explicit RogueLikeConsumeBuffEvent(std::shared_ptr<Config::RogueLike::Buff> row)
      : BaseEvent(kName), BuffConfig(std::move(row)) {}
  std::shared_ptr<Config::RogueLike::Buff> BuffConfig;
};

// Progress towards the next extra praise, 0 to 1.
class RogueLikeExtraPraiseEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "ROGUELIKE_EXTRA_PRAISE_EVENT";
  explicit RogueLikeExtraPraiseEvent(float progress) : BaseEvent(kName), ExtraProgress(progress) {}
  float ExtraProgress;
};

class RogueLikeEnergyChangedEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "ROGUELIKE_ENERGY_CHANGED_EVENT";
  RogueLikeEnergyChangedEvent(bool unlimited, int current, int changed)
      : BaseEvent(kName), IsEnergyUnlimited(unlimited), CurrentNumber(current), ChangedNumber(changed) {}
  bool IsEnergyUnlimited;
  int CurrentNumber;
  int ChangedNumber;
};

// The fourth buff of the offer is unlocked (diamonds, an advert or the coupon).
class RogueLikeUnlockLastBuffEvent : public BaseEvent {
 public:
  static constexpr const char* kName = "RogueLikeUnlockLastBuffEvent";
  RogueLikeUnlockLastBuffEvent() : BaseEvent(kName) {}
};


}  // namespace Corvane
