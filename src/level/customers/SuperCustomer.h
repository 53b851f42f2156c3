#pragma once
// The event ghost: one customer with a long order, a fixed time to serve it
// (the event row's Lifetime, falling one second per second whatever its mood)
// and the two-part bubble at the desk's middle seat. Serving adds no patience;
// only the time the more-guests offer adds does, without a cap.
//
// Its finish always ends the sub-level: when the celebration of the finished
// order or the walk out does not report back (a missing action, a figure
// taken away), a guard on the engine's frame time moves it on.
#include <string>

#include "level/customers/Customer.h"

namespace Corvane {

class SuperCustomer : public Customer {
 public:
  // The figure every ghost uses, and the y of its stand position.
  static constexpr const char* kAvatarName = "ghost";
  static constexpr float kStandY = 88;
  // Extra seconds the guard grants a celebration, and a walk beyond its
  // expected length, before it moves the ghost on.
  static constexpr float kFinishGraceSeconds = 1.0f;

  SuperCustomer(int index, LevelCollection* level, Config::TimelineCustomerInfo* entry);

  void AddMoreTime(float time) override;
  void InitAvatarAndOrder() override;
  void ProvideFood(int foodId, int slot, bool extra) override;
  void CheckAddPatientTime() override;
  engine::Vector3 GetComboPosition() override;
  void AddComboEffect(int comboCount) override;
  float GetCurrentPatienceRatio() override;
  float GetCurrentPatienceDecSpeed() override;
};

}  // namespace Corvane
