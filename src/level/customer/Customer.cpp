/*
 * Tracks an order's slots in two separate records, assigned and shown, and turns a customer's
 * patience into a stage. The desk side fills the first record and the landing of food clears the
 * second, so an order can be complete in data while food is still in the air. Setting new foods
 * resets both.
 */
#include "level/customer/Customer.h"

#include <algorithm>

#include "app/Seam.h"
#include "config/GameTables.h"
#include "level/core/LevelCollection.h"

namespace Corvane {

void OrderFrameController::SetOrderFoods(std::vector<int> foods) {
  orderFoods_ = std::move(foods);
  assignedSlots_.clear();
  shown_.assign(orderFoods_.size(), true);
}

bool OrderFrameController::AssignSlot(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= orderFoods_.size()) return false;
  // Refusing duplicates and bad indexes here lets IsProvideAll compare plain counts and
  // GetDoneFoods index without a check.
  if (std::find(assignedSlots_.begin(), assignedSlots_.end(), slot) != assignedSlots_.end()) return false;
  assignedSlots_.push_back(slot);
  return true;
}

void OrderFrameController::HideSlot(int slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < shown_.size()) shown_[static_cast<size_t>(slot)] = false;
}

// With two slots assigned and one hidden, this gives true by default and false for the UI. An
// empty order gives true both ways.
bool OrderFrameController::IsProvideAll(bool fromUI) const {
  if (fromUI) return std::none_of(shown_.begin(), shown_.end(), [](bool shown) { return shown; });
  return assignedSlots_.size() == orderFoods_.size();
}

std::vector<int> OrderFrameController::GetDoneFoods() const {
  std::vector<int> foods;
  foods.reserve(assignedSlots_.size());
  for (int slot : assignedSlots_) foods.push_back(orderFoods_[static_cast<size_t>(slot)]);
  return foods;
}

PatienceStageEnum Customer::GetCurrentPatienceStage() const {
  // Without a full patience the cached ratio stands in (no division by zero).
  const float ratio = MaxPatientTime > 0 ? PatientTime / MaxPatientTime : CurrentProcess;
  // An empty row stands in until the customer has a type, so MoodAt can be called either way.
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
