/*
 * Keeps two fragment balances in the save and picks the record by colour through Balance. Add and
 * Cost read with GetValue, write with SetValue, then send analytics and, if asked, the bus event,
 * so listeners find the new value already stored.
 */
#include "economy/currency/DebrisModel.h"

#include <memory>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/CurrencySupport.h"
#include "storage/StorageCook.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;

namespace {
// Null has two meanings here: no save, or a colour without a record. Add and Cost rule out the
// first by testing Cook() themselves.
CorvaneKit::Storage::StorageCookDebris* Balance(DebrisModel::GalleryDebrisType t) {
  auto* cook = Economy::detail::Cook();
  if (!cook) return nullptr;
  if (t == DebrisModel::GalleryDebrisType::Blue) return &cook->Debris.Get();
  if (t == DebrisModel::GalleryDebrisType::Red) return &cook->DebrisRed.Get();
  return nullptr;
}
}  // namespace

int DebrisModel::GetValue(GalleryDebrisType t) const {
  auto* balance = Balance(t);
  if (!balance) return 0;
  const int v = balance->GetValue();
  return v < 0 ? 0 : v;
}

void DebrisModel::SetValue(GalleryDebrisType t, int v) {
  // Writes silently: a direct call sends neither analytics nor a bus event.
  if (auto* balance = Balance(t)) balance->SetValue(v < 0 ? 0 : v);
}

bool DebrisModel::Add(GalleryDebrisType t, int num, RMBI::ItemChangeReasonArgs args, bool disEvent) {
  if (num < 1 || !Economy::detail::Cook()) return false;
  const int before = GetValue(t);
  const int next = Economy::detail::ClampedAdd(before, num, "fragment balance");
  SetValue(t, next);
  // Read back because SetValue drops the write for a colour without a record. Blue at 5 plus 3
  // gives now 8 and added 3; a colour without a record gives now 0 and still added 3.
  const int now = GetValue(t);
  // A colour without a balance reports the grant as asked.
  const int added = Balance(t) ? now - before : num;
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_FRAGMENT, added, static_cast<uint64_t>(now), args);
  if (disEvent) EventDispatcher::Instance()->DispatchEvent(std::make_shared<DebrisChangeEvent>(t, now, added));
  return true;
}

bool DebrisModel::Cost(GalleryDebrisType t, int costNum, RMBI::ItemChangeReasonArgs args, bool disEvent) {
  if (costNum < 1 || !Economy::detail::Cook()) return false;
  const int balance = GetValue(t);
  // A colour without a record reads 0, so each cost of 1 or more ends here.
  if (balance < costNum) return false;
  SetValue(t, balance - costNum);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_FRAGMENT, -static_cast<int64_t>(costNum),
                            static_cast<uint64_t>(balance - costNum), args);
  if (disEvent)
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<DebrisChangeEvent>(t, balance - costNum, -costNum));
  return true;
}

}  // namespace Corvane
