#pragma once
// The event ghost: one customer with a long order, a fixed time to serve it
// (the event row's Lifetime, falling one second per second whatever its mood)
// and the two-part bubble at the desk's middle seat. Serving adds no patience;
// only the time the more-guests offer adds does, without a cap. Everything
// else is the plain customer's.
//
// Its finish always ends the sub-level: a watchdog on the engine's frame time
// moves the ghost on when the celebration of its finished order, a combo's
// happy action or its walk out does not report back (a missing action or
// event, a figure taken away), so the customer count can reach zero. It
// waits while the level is paused, as the figure's actions and walk do.
#include <memory>

#include "engine/tween/Tween.h"
#include "level/customers/Customer.h"

namespace Corvane {

class SuperCustomer : public Customer {
 public:
  // The figure every ghost uses, and the y of its stand position.
  static constexpr const char* kAvatarName = "ghost";
  static constexpr float kStandY = 88;
  // Outward shift of the combo position: 8 / |x|.
  static constexpr float kComboShift = 8;
  // The watchdog's period, and the grace it grants a celebration, a combo's
  // happy action or a walk beyond its expected length.
  static constexpr float kWatchPeriod = 0.25f;
  static constexpr float kFinishGraceSeconds = 1.0f;

  SuperCustomer(int index, Corvane::LevelCollection* level, const Config::TimelineCustomerInfo& entry);
  ~SuperCustomer() override;

  void AddMoreTime(float time) override;
  void InitAvatarAndOrder() override;
  void ProvideFood(int foodId, int slot, bool extra) override;
  void CheckAddPatientTime() override;
  engine::Vector3 GetComboPosition() override;
  void AddComboEffect(int comboCount) override;
  // Always 1 (full patience for every reader of this operation).
  float GetCurrentPatienceRatio() const override;
  // Always 1: one second per second at every stage.
  float GetCurrentPatienceDecSpeed() const override;

  // A combo's happy action is playing (mood refreshes held).
  bool IsComboHappyPlaying() const { return comboHappy_; }

 private:
  void StartWatch();
  void Watch(float dt);
  void EndComboHappy(bool refresh);
  float ExpectedWalkSeconds() const;

  bool comboHappy_ = false;
  float comboHappyFor_ = 0;
  float celebratingFor_ = 0;
  float walkingFor_ = 0;
  engine::Tween watch_;
};

}  // namespace Corvane
