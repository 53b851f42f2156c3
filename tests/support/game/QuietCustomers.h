#pragma once
// A customer manager that does nothing: level tests derive their stand-ins
// from it and override only what they watch or answer.
#include "level/core/LevelSeams.h"

namespace testsupport {

class QuietCustomers : public Corvane::ICustomerManager {
 public:
  void Init(Corvane::LevelCollection*) override {}
  void Tick(float) override {}
  void Pause() override {}
  void Resume() override {}
  void ResetByGame() override {}
  void ClearAll() override {}
  void AddMoreCustomer(int) override {}
  void AddMoreTime(float) override {}
  int CreatedCustomerCount() const override { return 0; }
  void ForceProduceCustomer(int) override {}
  void ResetPatienceByBoost() override {}
  void SetCustomerPatientToMax() override {}
  bool TryUseSmallFood() override { return false; }
  bool UseBigFood() override { return false; }
};

}  // namespace testsupport
