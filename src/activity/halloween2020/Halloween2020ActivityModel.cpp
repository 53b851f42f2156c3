#include "activity/halloween2020/Halloween2020ActivityModel.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/config/LuckyDaysWindows.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/level/LevelEventRules.h"
#include "activity/level/LevelEventTrackModelImpl.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalHubModelHelperSteps.h"
#include "activity/seasonal/SeasonalTrackHubModelSteps.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/ObjectPoolManager.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/CommonUtilsUpgrade.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Preferences.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Seam.h"
#include "engine/GameObject.h"
#include "guide/world/WorldGuideManager.h"
#include "level/customers/AvatarConfig.h"
#include "level/core/LevelCollection.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"
#include "engine/ui/Graphic.h"
#include "world/UiLoadingController.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCookHalloween2020Activity;

using LevelEventRules::Clamp32;

template <class F, class... A>
bool Window(const F& hook, const char* name, A&&... args) {
  return SeasonalHub::CallWindow(hook, "Halloween2020Windows", name, "the Halloween window does not open",
                                 std::forward<A>(args)...);
}

}  // namespace

template class LevelEventTrackModel<Halloween2020ActivityModel, Halloween2020EventTraits>;
template class SeasonalTrackHubModel<Halloween2020ActivityModel, Halloween2020EventTraits>;
template class SeasonalHubModelHelper<Halloween2020ActivityModel, Halloween2020ActivityBI,
                                      Halloween2020EventTraits::kGuideFirst>;

Halloween2020Windows& Halloween2020Windows::Instance() {
  static Halloween2020Windows windows;
  return windows;
}

Halloween2020ActivityModel::Halloween2020ActivityModel() { activityName = kFolder; }

// ---- entry and state -------------------------------------------------------------------------

void Halloween2020ActivityModel::TakeEntryLevels() {
  LevelConfigs().InitConfigs();
  AvatarConfig::InitActivity(kTypeName, Halloween2020LevelConfigManager::AvatarName);
}

void Halloween2020ActivityModel::InitFromServerData(const ActivityReceiver::Entry* entry) {
  static const ActivityReceiver::Entry kEmpty;
  if (!entry) {
    engine::Debug::LogError("Halloween2020ActivityModel: Failed to initialize from server data, data is empty.");
    entry = &kEmpty;
  }
  InitFromServerData(entry->activity_id(), entry->activity_type(), entry->start_time(), entry->end_time(),
                     entry->reward_end_time(), entry->manual_end(), entry->config(), entry->activity_sub_type());
}

void Halloween2020ActivityModel::InitializeConfig(const std::string& json) {
  config().Initialize(json);
  TakeTrackSettings();
  SeasonalHub::ShuffleCards(Sheets().Cards(), m_shuffleCards);
}

void Halloween2020ActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool /*isActivityOpened*/) {
  LogError("Halloween2020ActivityModel.Prepare2PlayLevel is not used by this event; nothing is prepared");
}

// ---- track and coins -------------------------------------------------------------------------

int Halloween2020ActivityModel::GetLevelUpCoins(int level) const {
  const auto& rows = config().levelUpCoins;
  if (level > maxLevel_) {
    level = maxLevel_ + 1;
    if (!rows.empty() && rows.back() && rows.back()->level() >= level) return std::max(0, rows.back()->coins());
  }
  std::shared_ptr<Halloween2020LevelUpCoinsConfig> found;
  for (const auto& row : rows)
    if (row && row->level() <= level && (!found || row->level() >= found->level())) found = row;
  return found ? std::max(0, found->coins()) : 0;
}

int Halloween2020ActivityModel::CalculateLevelUpCount(int coins) {
  const int level = currentLevel();
  if (level > maxLevel_) return level;
  return level + AddCoin(coins, true);
}

bool Halloween2020ActivityModel::TryPlayLevelUp() {
  int level = 0;
  float progress = 0;
  if ((state() != 1 && state() != 2) || !GetLevelupCache(level, progress)) return false;
  Window(Halloween2020Windows::Instance().openMain, "openMain", true);
  return true;
}

// ---- lucky periods ---------------------------------------------------------------------------

// ---- levels ----------------------------------------------------------------------------------

std::shared_ptr<LevelConfig> Halloween2020ActivityModel::GenerateLevelConfig(int activityLevelId) {
  return PickReplayLevel(activityLevelId, [&](int64_t last) {
    const int designed = static_cast<int>((last / 10) % 100);
    int m = activityLevelId - designed;
    if (m < 1) {
      LogError("Halloween2020: level {0} is behind the designed levels ({1}); the first difficulty is played",
               activityLevelId, designed);
      m = 1;
    }
    return static_cast<int64_t>(m);
  });
}

// ---- rewards ---------------------------------------------------------------------------------

bool Halloween2020ActivityModel::ClaimRewards(const std::shared_ptr<Halloween2020RewardsConfig>& row, bool gold) {
  if (!row || GetRewardState(row->level(), gold) != 2) return false;
  auto r = GetStorage();
  if (!r) return false;
  const std::map<int, int> rewards = GetRewardsPair(*row, gold);
  const int rewardId = gold ? row->goldenReward() : row->freeReward();
  // An empty reward and a card reward with the album complete pay nothing
  // and still count as claimed, so the claim badge clears.
  if (rewards.empty()) {
    LogError("Rewards <b>[{0}:{1}]</b> claimed, but reward list is empty.", row->level(), gold ? "gold" : "free");
  } else if (rewardId == kCardRewardId) {
    ClaimCardReward(row->level(), gold);
  } else {
    for (const auto& [item, count] : rewards)
      CommonUtils::AddRewardById(item, static_cast<uint32_t>(count),
                                 Halloween2020ActivityBI::ClaimRewards(row->level(), gold), nullptr, true,
                                 GetWay::Free);
    Window(Halloween2020Windows::Instance().openGetReward, "openGetReward", rewardId < 0 ? 1 : 0, row->level(), gold,
           rewardId, rewards);
  }
  (gold ? r->ClaimedGoldenRewards : r->ClaimedRewards).Add(row->level());
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(EVENT_CLAIMED_REWARDS, std::vector<std::any>{row, gold, rewards}));
  Halloween2020ActivityBI::ClickClaimRewards();
  return true;
}

bool Halloween2020ActivityModel::ClaimCardReward(int level, bool gold) {
  auto* albums = GalleryActivityModelManager::Instance();
  for (const auto& card : m_shuffleCards) {
    if (!card || albums->IsMyCard(card->CardID())) continue;
    Window(Halloween2020Windows::Instance().openPuzzleBuy, "openPuzzleBuy", card->CardID(), level, gold);
    albums->SaveCard(card->CardID(), true);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(card->CardID(), true));
    return true;
  }
  LogError("ClaimCardReward: Failed to find a valid card...");
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(EVENT_CLOSE_REWARD_UI, std::vector<std::any>{0, level, gold}));
  return false;
}

std::map<int, int> Halloween2020ActivityModel::GetRewardsPair(const Halloween2020RewardsConfig& row, bool gold) const {
  const int id = gold ? row.goldenReward() : row.freeReward();
  const int count = gold ? row.goldenRewardCount() : row.freeRewardCount();
  std::map<int, int> out;
  if (id >= 0) {
    if (count > 0) out[id] = count;
    return out;
  }
  if (auto chest = config().Chest(-id)) SelectChestRewards(chest.get(), &out);
  return out;
}

void Halloween2020ActivityModel::SelectChestRewards(const Halloween2020ChestsConfig* chest,
                                                    std::map<int, int>* map) const {
  if (!chest || !map) return;
  const auto& items = chest->rewards();
  const auto& counts = chest->rewardCount();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] >= 0) {
      const int count = i < counts.size() ? counts[i] : 1;
      if (count > 0) (*map)[items[i]] = Clamp32(static_cast<int64_t>((*map)[items[i]]) + count);
    } else {
      SelectRandomReward(-items[i], map);
    }
  }
}

void Halloween2020ActivityModel::SelectRandomReward(int groupId, std::map<int, int>* map) const {
  auto group = config().RandomGroup(groupId);
  if (!group || !map || group->rewards().empty()) return;
  const auto& items = group->rewards();
  // The first running sum above the draw: a zero weight never wins.
  const int i = LevelEventRules::DrawByWeight(group->weights(), items.size());
  if (i < 0) return;
  const auto [lo, hi] = DrawCountRange(group->count());
  const int count = engine::Random::Range(lo, hi + 1);
  (*map)[items[static_cast<size_t>(i)]] = Clamp32(static_cast<int64_t>((*map)[items[static_cast<size_t>(i)]]) + count);
}

std::pair<int, int> Halloween2020ActivityModel::DrawCountRange(const std::vector<int>& count) {
  if (count.empty()) return {1, 1};
  const int a = std::max(count[0], 1);
  const int b = count.size() > 1 && count[1] >= 1 ? count[1] : 1;
  return {std::min(a, b), std::max(a, b)};
}

std::map<int, std::pair<int, int>> Halloween2020ActivityModel::GetRewardsPair(int chestId) const {
  std::map<int, std::pair<int, int>> out;
  auto chest = config().Chest(std::abs(chestId));
  if (!chest) return out;
  const auto& items = chest->rewards();
  const auto& counts = chest->rewardCount();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] >= 0) {
      const int count = i < counts.size() ? counts[i] : 1;
      out[items[i]] = {count, count};
    } else {
      auto group = config().RandomGroup(-items[i]);
      out[items[i]] = group ? LevelEventRules::CountRange(group->count()) : std::pair{1, 1};
    }
  }
  return out;
}

// ---- golden ticket and level bundles ---------------------------------------------------------

bool Halloween2020ActivityModel::GrantGoldenTicket(const Config::ShopConfig& shopItem,
                                                   const std::string& transactionId) {
  auto r = GetStorage();
  if (!r) return false;
  engine::Preferences::DeleteKey(CACHE_ANIMATION_UNLOCK);
  if (r->GoldenTicketState() <= 0) r->GoldenTicketState = currentLevel() + 1;
  StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopItem, 101, 0, transactionId, nullptr);
  // The record takes the ticket in any state; the notice only shows while the event runs.
  const bool opened = (state() == 1 || state() == 2) &&
                      Window(Halloween2020Windows::Instance().openGoldenPropsNotice, "openGoldenPropsNotice");
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(EVENT_BUY_GOLDEN_TICKET, std::vector<std::any>{!opened}));
  return true;
}

bool Halloween2020ActivityModel::OnBuyLevelBundle(const Halloween2020TokenBundleConfig& bundle) {
  if (state() != 1 && state() != 2) return false;
  int oldLevel = currentLevel();
  float oldProgress = levelProgress();
  const int count = GetBundleRewardCount(&bundle);
  if (count > 0 && AddCoin(count, false, true, 0) > 0) GetLevelupCache(oldLevel, oldProgress);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(
      EVENT_BUY_LEVEL_BUNDLE, std::vector<std::any>{bundle.id(), oldLevel, oldProgress}));
  return true;
}

// ---- main-window cells made ahead ------------------------------------------------------------

void Halloween2020ActivityModel::CreateGalleryCellPool() { ObjectPoolManager::CreatePool(kMainCellPool, kMainCellPoolSize); }

void Halloween2020ActivityModel::DestroyGalleryCellPool() { ObjectPoolManager::DestroyPooled(kMainCellPool); }

void Halloween2020ActivityModel::PreloadResources() {
  m_preloadCell.Clear();
  if (state() != 1 && state() != 2) return;
  const std::string folder = "UI/" + resPath() + "/";
  activityui::LoadLayout(folder + "Halloween2020MainUI");
  m_preloadCell.Refill(folder + "Halloween2020MainUIMiddleCell", MAIN_UI_CELL_POOL_COUNT);
}

// ---- tokens and album ------------------------------------------------------------------------

// ---- notices ---------------------------------------------------------------------------------

}  // namespace Corvane
