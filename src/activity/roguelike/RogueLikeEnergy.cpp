// The event's energy: a level start takes a point, a win gives it back, and a
// point refills every configured interval up to the cap, measured on server
// time (a device clock set forward must not fill the energy).
#include <algorithm>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Seam.h"
#include "protocol/Protocol.h"
#include "storage/StorageRogueLikeRecords.h"

namespace Corvane {

using Config::RogueLike::RogueLikeConfigManager;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Milliseconds; the times in the functions below use the same unit.
constexpr int64_t kMinute = 60000;

// Length of one refill interval in milliseconds: 5 minutes gives 300000. The value is widened
// before multiplying so that a large interval cannot overflow an int. A missing config or a
// negative interval gives 0, which AutoAddEnergy treats as no refill.
int64_t Step() {
  auto cfg = RogueLikeConfigManager::Instance().ActivityConfig();
  return cfg ? static_cast<int64_t>(std::max(0, cfg->RestoreEnergyInterval())) * kMinute : 0;
}

// The amount is signed, positive for a gain and negative for a cost. The balance is raised to at
// least 0 before the unsigned cast, where a negative number would turn into a huge one.
void SendEnergyChange(int64_t amount, int after, const RMBI::ItemChangeReasonArgs& args) {
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_ROGUELIKE_ENERGY, amount, static_cast<uint64_t>(std::max(0, after)),
                            args);
}

}  // namespace

int RogueLikeActivityModel::MaxEnergy() {
  auto cfg = RogueLikeConfigManager::Instance().ActivityConfig();
  if (!cfg) return 0;
  return cfg->MaxEnergy() + (IsBoughtGold() ? cfg->GoldAddMaxEnergy() : 0);
}

// The cap with the gold bonus counted whether or not it was bought, unlike MaxEnergy().
int RogueLikeActivityModel::EnergyLimit_NotCur() const {
  auto cfg = RogueLikeConfigManager::Instance().ActivityConfig();
  return cfg ? cfg->MaxEnergy() + cfg->GoldAddMaxEnergy() : 0;
}

int RogueLikeActivityModel::EnergyNumber() {
  auto r = GetStorage();
  return r ? r->EnergyData.Get().Energy() : 0;
}

// Energy may exceed the cap, hence the >= comparison. Without a config the cap is 0, so this reads
// as full.
bool RogueLikeActivityModel::IsEnergyFull() { return EnergyNumber() >= MaxEnergy(); }
bool RogueLikeActivityModel::IsEnergyEmpty() { return EnergyNumber() < 1 && !IsEnergyUnlimited(); }

// The single write path for the amount. It does not limit the value to the cap and sends no BI
// event; AddEnergy and CostEnergy do the reporting.
bool RogueLikeActivityModel::SetEnergy(int num, GetWay /*way*/, const RMBI::ItemChangeReasonArgs& /*args*/) {
  if (num < 0) return false;
  auto r = GetStorage();
  if (!r) return false;
  // Must be read before the write below, since it is compared with the state after it.
  const bool wasFull = IsEnergyFull();
  const int old = EnergyNumber();
  r->EnergyData.Get().Energy = num;
  // The refill clock starts only on the step from full to not full. With a cap of 5, going from 5
  // to 4 starts it, while 4 to 3 leaves the running interval alone, so spending does not delay the
  // next point.
  if (wasFull && !IsEnergyFull()) r->EnergyData.Get().LastAutoAddEnergyTime = ServerNow();
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<RogueLikeEnergyChangedEvent>(IsEnergyUnlimited(), EnergyNumber(), num - old));
  return true;
}

bool RogueLikeActivityModel::AddEnergy(int addNum, const RMBI::ItemChangeReasonArgs& args, GetWay way) {
  if (addNum < 1) return false;
  // Summed in 64 bits and then limited to the int range, so a huge grant cannot wrap to a negative
  // amount, which SetEnergy would refuse.
  const int64_t sum = static_cast<int64_t>(EnergyNumber()) + addNum;
  const int after = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  if (!SetEnergy(after, way, args)) return false;
  SendEnergyChange(addNum, EnergyNumber(), args);
  return true;
}

bool RogueLikeActivityModel::CostEnergy(int costNum, const RMBI::ItemChangeReasonArgs& args) {
  if (costNum < 1) return false;
  // Under unlimited energy the cost succeeds with nothing taken, no change event and no BI record.
  if (IsEnergyUnlimited()) return true;
  if (EnergyNumber() < costNum) return false;
  if (!SetEnergy(EnergyNumber() - costNum, GetWay::Free, args)) return false;
  SendEnergyChange(-static_cast<int64_t>(costNum), EnergyNumber(), args);
  return true;
}

int64_t RogueLikeActivityModel::LeftAutoAddEnergyTime() {
  auto r = GetStorage();
  if (!r) return 0;
  return std::max<int64_t>(0, r->EnergyData.Get().LastAutoAddEnergyTime() + Step() - ServerNow());
}

// The next point needs only the rest of the running interval, and each further one a full
// interval. With cap 5, energy 2, a step of 300000 and 100000 left, the result is 100000 + 300000
// * 2 = 700000.
int64_t RogueLikeActivityModel::MilisecondsBeforeEnergyFull() {
  if (IsEnergyFull()) return 0;
  return LeftAutoAddEnergyTime() + Step() * (MaxEnergy() - EnergyNumber() - 1);
}

// A stored time below 1 means that no refill clock has been started, so nothing is due.
bool RogueLikeActivityModel::IsTimeToAutoAddEnergy() {
  auto r = GetStorage();
  return r && r->EnergyData.Get().LastAutoAddEnergyTime() >= 1 && LeftAutoAddEnergyTime() < 1;
}

void RogueLikeActivityModel::StorageAutoAddEnergyTime(int64_t timeStamp) {
  if (auto r = GetStorage()) r->EnergyData.Get().LastAutoAddEnergyTime = timeStamp;
}

// Credits all whole intervals since the stored time in one go, which covers time spent away. With
// a step of 300000, last 1000000 and now 1700000, two points are due; at energy 1 of 5 both are
// added and the clock moves to 1600000, keeping the 100000 already run.
void RogueLikeActivityModel::AutoAddEnergy() {
  auto r = GetStorage();
  if (!r) return;
  const int64_t now = ServerNow();
  const int64_t last = r->EnergyData.Get().LastAutoAddEnergyTime();
  const int64_t step = Step();
  // A zero step would divide by zero, and a server time not past the stored one must give nothing.
  const int64_t due = step > 0 && now > last ? (now - last) / step : 0;
  if (due < 1) return;
  const int energy = EnergyNumber(), cap = MaxEnergy();
  int64_t add = 0, start = now;
  if (energy + due < cap) {
    add = due;
    start = last + due * step;  // the part of an interval already run is kept
  } else {
    // Fills exactly to the cap and restarts the clock at now. Energy already above the cap makes
    // this negative, and the check below then adds nothing, so the surplus is kept.
    add = cap - energy;
  }
  // Stored before the grant, because AddEnergy dispatches the change event and its listeners
  // should read the new time. The grant starts from below the cap, so SetEnergy does not overwrite
  // it.
  StorageAutoAddEnergyTime(start);
  if (add > 0) AddEnergy(static_cast<int>(add), RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_TIME_ENERGY),
                         GetWay::Free);
}

void RogueLikeActivityModel::PopEnergyBundleRewardUIWindow(const Config::ShopConfig& shopConfig,
                                                           const std::string& transactionID) {
  const auto& bundles = RogueLikeConfigManager::Instance().EnergyBundleList;
  std::shared_ptr<Config::RogueLike::EnergyBundle> bundle;
  if (bundles)
    for (const auto& row : *bundles)
      if (row && row->ShopItemId() == shopConfig.Id()) {
        bundle = row;
        break;
      }
  if (!bundle) {
    LogError("RogueLike: shop item {0} matches no energy bundle; nothing is granted", shopConfig.Id());
    return;
  }
  RogueLikeRewardList rewards;
  const auto& ids = bundle->RewardItemList();
  const auto& counts = bundle->RewardItemCountList();
  // Ids and counts are paired by position; entries beyond the shorter list are dropped.
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) rewards.emplace_back(ids[i], counts[i]);
  auto& w = RogueLikeWindows::Instance();
  // The window only displays the rewards. The grant below runs even when no window is hooked up.
  if (w.openCommonReward) w.openCommonReward(rewards, {});
  else engine::WarnSeamUnfilled("RogueLikeWindows.openCommonReward", "the reward window does not open");
  const auto args =
      RogueLikeActivityBI::AddEnergyBundleRewardChangeReasonArgs(StoreUIModel::GetProductId(shopConfig), transactionID);
  for (const auto& [id, amount] : rewards) {
    // Also keeps a negative count from becoming a huge number in the unsigned casts below.
    if (amount <= 0) continue;
    CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), args, nullptr, true, GetWay::Free);
    StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopConfig, id, static_cast<uint32_t>(amount),
                                                             transactionID, nullptr);
  }
}

}  // namespace Corvane
