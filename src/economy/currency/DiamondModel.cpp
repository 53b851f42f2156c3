/*
 * Keeps the diamond total and its paid part in step in the save. AddDiamond and CostDiamond check
 * the request, work out a target total and pass it to SetDiamondNumber, which splits the change
 * into free and paid parts and sends the analytics. The bus event is raised afterwards by the
 * caller, and only when disEvent asks for it.
 */
#include "economy/currency/DiamondModel.h"

#include <memory>
#include <string>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/CurrencySupport.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "ui/CurrencyBalances.h"

namespace Corvane {

using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Storage::StorageCook;

namespace {

// The paid part inside 0..total; a damaged save is mended (and logged).
int ConsistentPaid(StorageCook& cook, int total) {
  const int paid = cook.CookingDiamondPaid->GetValue();
  if (paid >= 0 && paid <= total) return paid;
  // A negative paid part becomes 0, which makes the whole total free; one that is too large
  // becomes the total, so 12 paid of 10 turns into 10 paid and nothing free.
  const int mended = paid < 0 ? 0 : total;
  engine::Debug::LogWarning("[economy] paid diamonds " + std::to_string(paid) + " outside the total " +
                            std::to_string(total) + "; set to " + std::to_string(mended));
  cook.CookingDiamondPaid->SetValue(mended);
  return mended;
}

void SendDiamondChange(int64_t amount, int total, const RMBI::ItemChangeReasonArgs& args) {
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_DIAMOND, amount, static_cast<uint64_t>(total), args);
}

}  // namespace

void DiamondModel::InitImmediately() {
  ui::CurrencyBalances::SetDiamondSource([] { return DiamondModel::Instance()->DiamondNumber(); });
}

int DiamondModel::DiamondNumber() {
  auto* cook = Economy::detail::Cook();
  if (!cook) return 0;
  const int total = cook->GetDiamondBalance();
  return total < 0 ? 0 : total;
}

int DiamondModel::PaidDiamondNumber() {
  auto* cook = Economy::detail::Cook();
  if (!cook) return 0;
  // This getter reads the paid field directly, so the old format has to be merged before the read.
  cook->MergeOldDiamond();
  const int paid = cook->CookingDiamondPaid->GetValue();
  return paid < 0 ? 0 : paid;
}

void DiamondModel::SetDiamondNumber(int num, GetWay way, RMBI::ItemChangeReasonArgs args) {
  auto* cook = Economy::detail::Cook();
  if (!cook) return;
  int total = cook->GetDiamondBalance();
  if (total < 0) {
    engine::Debug::LogWarning("[economy] negative diamond total in the save; read as 0");
    total = 0;
    cook->SetDiamondBalance(0);
  }
  if (num < 0) num = 0;
  // Must follow the repair of a negative total above, because the total is the upper bound for the
  // paid part.
  int paid = ConsistentPaid(*cook, total);
  const int64_t diff = static_cast<int64_t>(num) - total;
  if (diff < 0) {
    // Example: total 10 with 4 paid, going to 3, needs 7. The 6 free ones go first (event -6,
    // total 4), then 1 paid (event -1, total 3, paid 3). Each event carries the total as it stands
    // after its own part.
    int need = static_cast<int>(-diff);
    const int free = total - paid;
    if (free > 0) {
      args.source = "free";
      if (free < need) {
        total -= free;
        need -= free;
        cook->SetDiamondBalance(total);
        SendDiamondChange(-static_cast<int64_t>(free), total, args);
      } else {
        total -= need;
        need = 0;
        cook->SetDiamondBalance(total);
        SendDiamondChange(diff, total, args);
      }
    }
    if (need >= 1 && paid >= 1) {
      args.source = "paid";
      paid -= need;
      total -= need;
      cook->CookingDiamondPaid->SetValue(paid);
      cook->SetDiamondBalance(total);
      SendDiamondChange(-static_cast<int64_t>(need), total, args);
    }
    // A spend leaves here without looking at `way`; the split depends on the stored parts alone.
    return;
  }
  if (way == GetWay::Paid) {
    // Paid grows by the same amount as the total, so it stays within 0..total and cannot overflow.
    cook->CookingDiamondPaid->SetValue(paid + static_cast<int>(diff));
    args.source = "paid";
  } else {
    args.source = "free";
  }
  cook->SetDiamondBalance(num);
  SendDiamondChange(diff, num, args);
}

bool DiamondModel::AddDiamond(int num, RMBI::ItemChangeReasonArgs args, GetWay getWay, bool disEvent,
                              const BIIAPExtra* iapPara) {
  if (num < 1 || !Economy::detail::Cook()) return false;
  const int before = DiamondNumber();
  const int target = Economy::detail::ClampedAdd(before, num, "diamond total");
  SetDiamondNumber(target, getWay, std::move(args));
  // The amount after clamping, used for both the bus event and the purchase analytics: 10 added at
  // 5 below the top counts as 5.
  const int added = target - before;
  if (disEvent) OnDiamondIncreased(target, added);
  if (iapPara)
    StoreUIModel::SendIAPBI(BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, iapPara->placement,
                            BiEventRM9::MONETIZATION_EVENT_REASON_IAP_NONE, BiEventRM9::ITEM_DIAMOND, added,
                            iapPara->productId, iapPara->transactionId, iapPara->data1, iapPara->data2, "");
  return true;
}

bool DiamondModel::CostDiamond(int costNum, RMBI::ItemChangeReasonArgs args, bool disEvent) {
  if (costNum < 1 || !Economy::detail::Cook()) return false;
  const int total = DiamondNumber();
  if (total < costNum) return false;
  // GetWay::Free is only a filler here, as SetDiamondNumber ignores it when the total falls.
  SetDiamondNumber(total - costNum, GetWay::Free, std::move(args));
  if (disEvent) OnDiamondDecreased(total - costNum, costNum);
  return true;
}

void DiamondModel::OnDiamondIncreased(int curNum, int addNum) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DiamondChangeEvent>(curNum, addNum));
}

// Takes the cost as a positive number and negates it, so gains and spends share one event type and
// differ by sign.
void DiamondModel::OnDiamondDecreased(int curNum, int costNum) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DiamondChangeEvent>(curNum, -costNum));
}

bool DiamondModel::ChanageDiamond(int costNum) {
  const RMBI::ItemChangeReasonArgs none(BiEventRM9::ITEM_CHANGE_REASON_DEBUG);
  // INT32_MIN has no positive counterpart in an int, so it is refused before the negation; -5
  // becomes a spend of 5.
  if (costNum < 0) return costNum != INT32_MIN && CostDiamond(-costNum, none, true);
  if (costNum == 0) return false;
  return AddDiamond(costNum, none, GetWay::Free, true);
}

}  // namespace Corvane
