#include "level/customers/Customer.h"

#include <algorithm>

#include "app/Seam.h"
#include "config/GameTables.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

PatienceStageEnum Customer::GetCurrentPatienceStage() const {
  // Without a full patience the cached ratio stands in (no division by zero).
  const float ratio = MaxPatientTime > 0 ? PatientTime / MaxPatientTime : CurrentProcess;
  static const Config::CustomerTypeConfig kNoSteps;
  const Config::CustomerTypeConfig& type = CustomerTypeConfig ? *CustomerTypeConfig : kNoSteps;
  switch (type.MoodAt(ratio)) {
    case Config::CustomerMood::Happy: return PatienceStageEnum::E_Happy;
    case Config::CustomerMood::Normal: return PatienceStageEnum::E_Normal;
    case Config::CustomerMood::Upset: return PatienceStageEnum::E_Upset;
    case Config::CustomerMood::Angry: break;
  }
  return PatienceStageEnum::E_Angry;
}

void Customer::AddComboEffect(int count) {
  if (!Level) return;
  auto row = Level->GetComboConfig(count);
  if (!row || row->GamePrefabEnum() <= 0) return;
  // The effect copy comes from the level's item pool, which the customer side wires.
  app::WarnSeamUnfilled("Customer::AddComboEffect", "the combo effect is not shown");
}

}  // namespace Corvane
