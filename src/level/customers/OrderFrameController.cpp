#include "level/customers/OrderFrameController.h"

#include <algorithm>

namespace Corvane {

void OrderFrameController::SetOrderFoods(std::vector<int> foods) {
  orderFoods_ = std::move(foods);
  assignedSlots_.clear();
  shown_.assign(orderFoods_.size(), true);
}

bool OrderFrameController::AssignSlot(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= orderFoods_.size()) return false;
  if (std::find(assignedSlots_.begin(), assignedSlots_.end(), slot) != assignedSlots_.end()) return false;
  assignedSlots_.push_back(slot);
  return true;
}

void OrderFrameController::HideSlot(int slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < shown_.size()) shown_[static_cast<size_t>(slot)] = false;
}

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

}  // namespace Corvane
