/*
 * Gives the store offers replaceable clocks, access to two save records and bounds-checked reward
 * lookups. Each time read goes through a replaceable function and falls back to the real source
 * when none is set, so code that reads time through here follows a simulated clock.
 */
#include "activity/offers/OfferSupport.h"

#include <utility>

#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "net/APIManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace Corvane::Offers {
namespace {

std::function<int64_t()>& DeviceClock() {
  static std::function<int64_t()> clock;
  return clock;
}
std::function<uint64_t()>& ServerClock() {
  static std::function<uint64_t()> clock;
  return clock;
}

}  // namespace

// An empty std::function tests false, so the real time stamp is used until a clock is set. The
// clock is asked on each call, so two reads in one method can differ.
int64_t DeviceNowMs() { return DeviceClock() ? DeviceClock()() : CommonUtils::GetTimeStamp(); }
uint64_t ServerNowMs() {
  return ServerClock() ? ServerClock()() : CorvaneKit::Network::API::APIManager::Instance()->GetServerTime();
}
void SetDeviceClock(std::function<int64_t()> clock) { DeviceClock() = std::move(clock); }
void SetServerClock(std::function<uint64_t()> clock) { ServerClock() = std::move(clock); }

CorvaneKit::Storage::StorageCook* Cook() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
}
CorvaneKit::Storage::StorageCommon* Common() {
  return CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>();
}

std::shared_ptr<Config::RewardsConfig> RewardAt(int index) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  // A missing table and an index below 0 or past the end all give null; callers must test the
  // result.
  if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size()) return nullptr;
  return (*rows)[static_cast<size_t>(index)];
}

std::shared_ptr<Config::RewardsConfig> RewardOfId(int rewardId) {
  return GameConfigManager::Instance()->GetRewardConfig(rewardId);
}

bool RewardIdIsType(int rewardId, int type) {
  auto row = RewardOfId(rewardId);
  return row && row->Type() == type;
}

}  // namespace Corvane::Offers
