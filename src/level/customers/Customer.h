#pragma once
// A customer at the desk and its order bubble, as far as the level core reads
// them: the patience left, the patience stage, the combo effect, and which
// foods of the order were served. The customer manager moves, seats and
// serves customers; it drives the fields below.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "level/customers/OrderFrameController.h"

namespace Corvane {
namespace Config {
class CustomerTypeConfig;
}

class LevelCollection;

enum class PatienceStageEnum : int { E_None = 0, E_Angry = 1, E_Upset = 2, E_Normal = 3, E_Happy = 4 };

class Customer : public engine::Behaviour {
 public:
  enum class CustomerType : int { Normal = 0, SuperCustomer = 1 };

  int CustomerIndex = 0;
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
