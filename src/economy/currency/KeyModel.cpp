/*
 * Keeps the player's key counts in the save record that Economy::detail::Cook() returns, reading a
 * missing record or a negative count as zero. Both changes start from the count PlayerKeys gives,
 * write the new one first and only then report it, so listeners of AddKeyEvent already see the new
 * total.
 */
#include "economy/currency/KeyModel.h"

#include <memory>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/CurrencySupport.h"
#include "storage/StorageCook.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;

int KeyModel::PlayerKeys() {
  auto* cook = Economy::detail::Cook();
  return cook && cook->FragmentCount() > 0 ? cook->FragmentCount() : 0;
}

int KeyModel::PlayerKeysRecord() {
  auto* cook = Economy::detail::Cook();
  return cook && cook->TotalFragmentCount() > 0 ? cook->TotalFragmentCount() : 0;
}

bool KeyModel::AddKey(int num, RMBI::ItemChangeReasonArgs args) {
  auto* cook = Economy::detail::Cook();
  if (!cook || num < 1) return false;
  const int before = PlayerKeys();
  const int held = Economy::detail::ClampedAdd(before, num, "key count");
  cook->FragmentCount = held;
  cook->TotalFragmentCount = Economy::detail::ClampedAdd(PlayerKeysRecord(), num, "keys ever received");
  // The amount that really landed, not the one asked for: with room for 10 more and num = 25, the
  // event and the analytics both carry 10.
  const int added = held - before;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<AddKeyEvent>(added));
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_KEY, added, static_cast<uint64_t>(held), args);
  return true;
}

bool KeyModel::CostKey(int costNum, RMBI::ItemChangeReasonArgs args) {
  auto* cook = Economy::detail::Cook();
  if (!cook || costNum < 1) return false;
  const int held = PlayerKeys();
  if (held < costNum) return false;
  cook->FragmentCount = held - costNum;
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_KEY, -static_cast<int64_t>(costNum), static_cast<uint64_t>(held - costNum),
                            args);
  return true;
}

}  // namespace Corvane
