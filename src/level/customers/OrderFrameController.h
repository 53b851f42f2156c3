#pragma once
#include <vector>

#include "engine/Component.h"

namespace Corvane {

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

}  // namespace Corvane
