/*
 * Runs the main scene's daily chain of video rewards on a saved record. GetStorage is the gate: it
 * starts a new turn when the UTC day changes or the chain is finished, and CreateBonusList then
 * draws the bonuses and their amounts. ClaimNext pays the bonuses in list order and moves the
 * saved counter. Since GetStorage can rewrite the record, even a question such as IsRoundAvailable
 * may change saved data.
 */
#include "plugins/adrewards/MainSceneAdRewardModel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "analytics/RMBI.h"
#include "config/GameConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "plugins/adlogic/AdClock.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StoragePromptRecords.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCookMainSceneRewardAd;
using ConfigHub::Ad::Bonus;
using ConfigHub::Ad::ConfigRewardAd;
constexpr auto kPosition = RewardedVideoPositionEnum::E_MainScene;
constexpr int64_t kDaySeconds = 86'400;

// The chain's configuration; a game without one has an empty chain and no turns.
std::optional<ConfigRewardAd> ChainConfig() {
  std::optional<ConfigRewardAd> config = AdLogicManager::Instance()->GetAdRewardConfig(kPosition);
  if (!config) {
    static bool logged = false;
    if (!logged) engine::Debug::LogWarning("video reward chain: no reward configuration for E_MainScene");
    logged = true;
  }
  return config;
}

// The pointer leads into the manager's own list, so use it at once and do not store it.
const Bonus* FindBonus(int id) {
  const auto& list = AdLogicManager::Instance()->BonusList();
  auto it = std::find_if(list.begin(), list.end(), [id](const Bonus& b) { return b.Id() == id; });
  return it == list.end() ? nullptr : &*it;
}

// Min to Max, both included; Min for a row whose Max is below it.
int DrawInclusive(int min, int max) {
  if (max <= min) return min;
  // The upper bound of Range is exclusive, so 2 to 4 is drawn with Range(2, 5). At the largest
  // int, max + 1 would overflow; the bound stays at max and that one value is not drawn.
  if (max == std::numeric_limits<int>::max()) return engine::Random::Range(min, max);
  return engine::Random::Range(min, max + 1);
}

}  // namespace

// Null as long as the cook storage is not loaded; callers have to handle that.
StorageCookMainSceneRewardAd* MainSceneAdRewardModel::Record() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? &cook->MainSceneRewardAd.Get() : nullptr;
}

StorageCookMainSceneRewardAd* MainSceneAdRewardModel::GetStorage() {
  StorageCookMainSceneRewardAd* record = Record();
  if (!record) return nullptr;
  StorageCookMainSceneRewardAd& storage = *record;
  const int64_t nowMs = AdClock::UtcMs();
  const int64_t nowSeconds = AdClock::UtcSeconds();
  // The chain is complete when every bonus actually drawn into it is claimed
  // (a configured id without a bonus record is not part of it).
  const int chainLength = storage.BonusList.Count();
  // Compares whole UTC days. A reset at 172,799,000 ms falls in day 1, and a call at 172,800
  // seconds is in day 2, so the chain restarts one second later.
  const bool sameDay = nowSeconds / kDaySeconds == (storage.LastResetTime() / 1000) / kDaySeconds;
  if (sameDay && storage.ClaimedCount() < chainLength) return &storage;

  // Finishing a chain of three on turn 0 leads to turn 1 on the same day; a new day goes back to
  // turn 0.
  storage.TodayClaimTurn = sameDay ? storage.TodayClaimTurn() + 1 : 0;
  storage.LastResetTime = nowMs;
  storage.ClaimedCount = 0;
  storage.FinalRewardIndex = 0;
  CreateBonusList();
  return &storage;
}

void MainSceneAdRewardModel::CreateBonusList() {
  StorageCookMainSceneRewardAd* record = Record();
  if (!record) return;
  StorageCookMainSceneRewardAd& storage = *record;
  storage.BonusCount.Clear();
  storage.BonusList.Clear();
  if (const std::optional<ConfigRewardAd> config = ChainConfig()) {
    for (int id : config->Bonus()) {
      if (FindBonus(id)) storage.BonusList.Add(id);
    }
  }
  // Amounts are drawn for the whole bonus table, not just the chain, and saved, so ClaimNext pays
  // the stored amount instead of drawing again.
  for (const Bonus& bonus : AdLogicManager::Instance()->BonusList())
    storage.BonusCount.Set(bonus.Id(), DrawInclusive(bonus.Min(), bonus.Max()));
}

int MainSceneAdRewardModel::GetLeftTimeToReset() {
  const int64_t nowMs = AdClock::UtcMs();
  const int64_t left = AdClock::TomorrowSeconds() * 1000 - nowMs;
  // The clamp keeps the result between 0 and 86,400,000 ms, which fits an int even if the clock
  // gives an odd difference.
  return static_cast<int>(std::clamp<int64_t>(left, 0, kDaySeconds * 1000));
}

bool MainSceneAdRewardModel::ShouldShowMainSceneAdButton() {
  // While the position is locked the second test is not reached, so the saved record is not
  // touched.
  return AdLogicManager::Instance()->IsRVUnlocked(kPosition) && IsRoundAvailable();
}

// GetStorage runs before the comparison because it may advance the turn. With Arg1 at 3, turns 0,
// 1 and 2 are available and turn 3 is not.
bool MainSceneAdRewardModel::IsRoundAvailable() {
  StorageCookMainSceneRewardAd* storage = GetStorage();
  const std::optional<ConfigRewardAd> config = ChainConfig();
  return storage && config && storage->TodayClaimTurn() < config->Arg1();
}

bool MainSceneAdRewardModel::IsMainSceneAdAvailable() {
  return AdLogicManager::Instance()->ShouldShowRV(kPosition, false);
}

// Reads through Record, not GetStorage, so asking for an amount cannot start a new turn. Without a
// loaded record the answer is min.
int MainSceneAdRewardModel::AmountOf(int bonusId, int min) {
  StorageCookMainSceneRewardAd* storage = Record();
  int amount = min;
  if (storage) storage->BonusCount.TryGetValue(bonusId, amount);
  return amount;
}

std::optional<MainSceneAdRewardModel::Claimed> MainSceneAdRewardModel::ClaimNext(int cells) {
  StorageCookMainSceneRewardAd* storage = GetStorage();
  if (!storage) return std::nullopt;
  // The count of claimed bonuses is also the index of the next one, so it must be read after
  // GetStorage has settled the turn.
  const int i = storage->ClaimedCount();
  if (i >= cells || i >= storage->BonusList.Count()) return std::nullopt;
  const Bonus* bonus = FindBonus(storage->BonusList[i]);
  if (!bonus) return std::nullopt;
  // All checks come before the counter moves, so a refused claim uses up no step.
  if (!GameConfigManager::Instance()->GetRewardConfig(bonus->Rewardid())) return std::nullopt;

  storage->ClaimedCount = i + 1;
  Claimed claimed{bonus->Id(), bonus->Rewardid(), AmountOf(bonus->Id(), bonus->Min()), i + 1};
  RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_ADS);
  // A negative amount becomes 0 before the cast; otherwise -1 would turn into 4,294,967,295.
  CommonUtils::AddRewardById(claimed.rewardId, static_cast<uint32_t>(std::max(claimed.amount, 0)), reason, nullptr,
                             true, GetWay::Free);
  return claimed;
}

}  // namespace Corvane
