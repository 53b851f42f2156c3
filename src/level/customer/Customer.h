#pragma once
// A customer at the desk and its order bubble, as far as the level core reads
// them: the patience left, the patience stage, the combo effect, and which
// foods of the order were served. The customer manager moves, seats and
// serves customers; it drives the fields below.
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace Corvane {
namespace Config {
class CustomerTypeConfig;
}

class LevelCollection;

enum class PatienceStageEnum : int { E_None = 0, E_Angry = 1, E_Upset = 2, E_Normal = 3, E_Happy = 4 };

// The order bubble at a customer's seat. Each slot of the order holds one
// food; a slot is assigned when the desk sends its food.
class OrderFrameController : public engine::Behaviour {
 public:
  // The order's foods, one per slot; no slot is assigned.
  void SetOrderFoods(std::vector<int> foods);
  const std::vector<int>& OrderFoods() const { return orderFoods_; }
  // Assigns a slot (in range and not yet assigned); false otherwise.
  bool AssignSlot(int slot);
  // Hides a slot's node once its food has landed.
  void HideSlot(int slot);

  // false: every slot is assigned. true: no slot node is shown any more.
  virtual bool IsProvideAll(bool fromUI = false) const;
  // Food ids of the assigned slots, in assignment order.
  std::vector<int> GetDoneFoods() const;

 private:
  std::vector<int> orderFoods_;
  std::vector<int> assignedSlots_;  // slot indexes in assignment order
  std::vector<bool> shown_;
};

class Customer : public engine::Behaviour {
 public:
  // Patience left divided by full patience, cached at each refresh; 1 at creation.
  float CurrentProcess = 1.0f;
  float PatientTime = 0;
  float MaxPatientTime = 0;
  // The customer type row (patience steps); none until the customer is set up.
  std::shared_ptr<Config::CustomerTypeConfig> CustomerTypeConfig;
  LevelCollection* Level = nullptr;
  // The order bubble at the seat; none until the customer takes a seat.
  OrderFrameController* OrderController = nullptr;

  // The stage of PatientTime / MaxPatientTime against the type's three
  // PatientSteps (strict tests: a ratio equal to a step is the lower stage).
  virtual PatienceStageEnum GetCurrentPatienceStage() const;
  // Shows the combo effect of `count` on the customer.
  virtual void AddComboEffect(int count);
};

}  // namespace Corvane
