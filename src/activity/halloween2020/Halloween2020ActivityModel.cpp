/*
 * Supplies the event's own rules to the shared track, album and hub templates, which hold most of
 * the flow. An entry goes through InitFromServerData, and InitializeConfig reads the sheets and
 * shuffles the cards, which has to happen before rewards are claimed. ClaimRewards turns a track
 * row into a side and its drawn rewards and hands both to the shared claim step; a card reward
 * comes back through ClaimCardReward, which walks the shuffled cards. Windows are reached only
 * through the hooks in Halloween2020Windows.
 */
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
#include "activity/level/LevelEventTrackModelImpl.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalAlbumHubModelSteps.h"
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
#include "engine/Preferences.h"
#include "engine/Log.h"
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

template <class F, class... A>
bool Window(const F& hook, const char* name, A&&... args) {
  // A hook cannot tell its own name, so callers pass the member's name along with it for the log.
  return SeasonalHub::CallWindow(hook, "Halloween2020Windows", name, "the Halloween window does not open",
                                 std::forward<A>(args)...);
}

}  // namespace

template class LevelEventTrackModel<Halloween2020ActivityModel, Halloween2020EventTraits>;
template class SeasonalAlbumHubModel<Halloween2020ActivityModel, LevelEventTrackAlbumTraits<Halloween2020EventTraits>>;
template class SeasonalTrackHubModel<Halloween2020ActivityModel, Halloween2020EventTraits>;
template class SeasonalHubModelHelper<Halloween2020ActivityModel, Halloween2020ActivityBI,
                                      Halloween2020EventTraits::kGuideFirst>;

// Built on first use with every hook unset; the same object is returned from then on, so hooks
// stay in place once filled.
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
  // Static, so the pointer taken below stays valid. A null entry is logged but not refused: it
  // goes on with the default fields of this one.
  static const ActivityReceiver::Entry kEmpty;
  if (!entry) {
    engine::Debug::LogError("Halloween2020ActivityModel: Failed to initialize from server data, data is empty.");
    entry = &kEmpty;
  }
  // This is the many-argument overload of the base, visible here only because the header has a
  // using-declaration for it; the one-argument version would otherwise hide it.
  InitFromServerData(entry->activity_id(), entry->activity_type(), entry->start_time(), entry->end_time(),
                     entry->reward_end_time(), entry->manual_end(), entry->config(), entry->activity_sub_type());
}

void Halloween2020ActivityModel::InitializeConfig(const std::string& json) {
  // The sheets are read first because the steps after it work on loaded rows.
  config().Initialize(json);
  TakeTrackSettings();
  // ClaimCardReward gives the first unowned card in this order, so the shuffle here is what makes
  // the won card random.
  SeasonalHub::ShuffleCards(Sheets().Cards(), m_shuffleCards);
}

void Halloween2020ActivityModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool /*isActivityOpened*/) {
  LogError("Halloween2020ActivityModel.Prepare2PlayLevel is not used by this event; nothing is prepared");
}

// ---- track and coins -------------------------------------------------------------------------

int Halloween2020ActivityModel::GetLevelUpCoins(int level) const {
  const auto& rows = config().levelUpCoins;
  // Levels past the top share one price. With maxLevel_ 20, level 25 becomes 21: a last row at
  // level 21 or higher gives its coins at once, while a last row at 20 falls through to the search
  // below.
  if (level > maxLevel_) {
    level = maxLevel_ + 1;
    if (!rows.empty() && rows.back() && rows.back()->level() >= level) return std::max(0, rows.back()->coins());
  }
  std::shared_ptr<Halloween2020LevelUpCoinsConfig> found;
  // Finds the row with the highest level not above the wanted one, in any row order: with rows at
  // 1, 5 and 10, level 7 uses row 5. The >= lets the later of two rows with the same level win,
  // and null rows are skipped.
  for (const auto& row : rows)
    if (row && row->level() <= level && (!found || row->level() >= found->level())) found = row;
  // No row at or below the level costs 0, and negative coins count as 0.
  return found ? std::max(0, found->coins()) : 0;
}

int Halloween2020ActivityModel::CalculateLevelUpCount(int coins) { return LevelUpCountFor(coins); }

bool Halloween2020ActivityModel::TryPlayLevelUp() { return ReplayLevelUp(); }

// ---- levels ----------------------------------------------------------------------------------

std::shared_ptr<LevelConfig> Halloween2020ActivityModel::GenerateLevelConfig(int activityLevelId) {
  return PickReplayLevel(activityLevelId, [&](int64_t last) {
    // The number of designed levels is read from the tens and hundreds digits of `last`, so it
    // lies between 0 and 99. For 1250 it is 25, and level 28 then gives m = 3, the third replay
    // level.
    const int designed = static_cast<int>((last / 10) % 100);
    int m = activityLevelId - designed;
    if (m < 1) {
      LogError("Halloween2020: level {0} is behind the designed levels ({1}); the first difficulty is played",
               activityLevelId, designed);
      // Replay levels count from 1; level 25 with 25 designed levels would give 0 and is raised to
      // 1.
      m = 1;
    }
    return static_cast<int64_t>(m);
  });
}

// ---- rewards ---------------------------------------------------------------------------------

bool Halloween2020ActivityModel::ClaimRewards(const std::shared_ptr<Halloween2020RewardsConfig>& row, bool gold) {
  if (!row) return false;
  // Without a claimable record nothing is drawn or changed.
  auto r = ClaimableRecord(row->level(), gold);
  if (!r) return false;
  // Drawn once and passed on, since a chest is drawn at random: a second call could give other
  // items than the ones being claimed.
  const std::map<int, int> rewards = GetRewardsPair(*row, gold);
  TrackRewardSide side = TrackSide(*row, gold);
  // An empty reward and a card reward with the album complete pay nothing
  // and still count as claimed, so the claim badge clears.
  if (rewards.empty()) side.kind = TrackRewardSide::kNone;
  // The lambda holds `row` and `gold` by reference, so it is valid only until this method returns.
  // The result of ClaimCardReward is dropped, so the claim returns true even when no card was left
  // to give.
  ClaimTrackReward(*r, row, gold, rewards, side, [&] { ClaimCardReward(row->level(), gold); });
  return true;
}

bool Halloween2020ActivityModel::ClaimCardReward(int level, bool gold) {
  auto* albums = GalleryActivityModelManager::Instance();
  // With the shuffled order 7, 3, 9 and card 7 owned, card 3 is given.
  for (const auto& card : m_shuffleCards) {
    if (!card || albums->IsMyCard(card->CardID())) continue;
    Window(Halloween2020Windows::Instance().openPuzzleBuy, "openPuzzleBuy", card->CardID(), level, gold);
    // The window's result is not tested, so the card is saved even when no window opened.
    SaveGivenCard(card->CardID());
    return true;
  }
  return NoCardToGive(level, gold);
}

TrackRewardSide Halloween2020ActivityModel::SideOf(int rewardId, int count) {
  using S = TrackRewardSide;
  // A reward id of -12 gives kChest with chest 12 and keeps -12 as the id; an id of 0 or more
  // leaves the chest at 0.
  if (rewardId < 0) return {S::kChest, rewardId, count, std::abs(rewardId)};
  return {rewardId == kCardRewardId ? S::kCard : S::kItem, rewardId, count, 0};
}

TrackRewardSide Halloween2020ActivityModel::TrackSide(const Halloween2020RewardsConfig& row, bool gold) const {
  return SideOf(gold ? row.goldenReward() : row.freeReward(), gold ? row.goldenRewardCount() : row.freeRewardCount());
}

std::map<int, int> Halloween2020ActivityModel::GetRewardsPair(const Halloween2020RewardsConfig& row, bool gold) const {
  const TrackRewardSide side = TrackSide(row, gold);
  const bool chest = side.kind == TrackRewardSide::kChest;
  // For a chest the positive chest number is passed, not the side's id, which is still negative.
  return SideRewards(chest, chest ? side.chest : side.id, side.count);
}

void Halloween2020ActivityModel::SelectChestRewards(const Halloween2020ChestsConfig* chest,
                                                    std::map<int, int>* map) const {
  AddChestRewards(chest, map);
}

void Halloween2020ActivityModel::SelectRandomReward(int groupId, std::map<int, int>* map) const {
  AddRandomReward(groupId, map);
}

std::pair<int, int> Halloween2020ActivityModel::DrawCountRange(const std::vector<int>& count) {
  return RandomAmountRange(count);
}

std::map<int, std::pair<int, int>> Halloween2020ActivityModel::GetRewardsPair(int chestId) const {
  // Takes a chest number or the negative reward id of a track row: 12 and -12 name the same chest.
  // The pointer from get() is good for this one expression, so the ranges are returned by value.
  return ChestRewardRanges<std::map<int, std::pair<int, int>>>(config().Chest(std::abs(chestId)).get());
}

// ---- golden ticket and level bundles ---------------------------------------------------------

bool Halloween2020ActivityModel::GrantGoldenTicket(const Config::ShopConfig& shopItem,
                                                   const std::string& transactionId) {
  // The notice is handed over as a callable, which leaves it to the shared step whether and when
  // to open it.
  return TakeGoldenTicket(shopItem, transactionId, [] {
    return Window(Halloween2020Windows::Instance().openGoldenPropsNotice, "openGoldenPropsNotice");
  });
}

bool Halloween2020ActivityModel::OnBuyLevelBundle(const Halloween2020TokenBundleConfig& bundle) {
  return TakeLevelBundle(bundle);
}

// ---- main-window cells made ahead ------------------------------------------------------------

void Halloween2020ActivityModel::CreateGalleryCellPool() { ObjectPoolManager::CreatePool(kMainCellPool, kMainCellPoolSize); }

// Has to name the same pool key as CreateGalleryCellPool, or the cells made there stay.
void Halloween2020ActivityModel::DestroyGalleryCellPool() { ObjectPoolManager::DestroyPooled(kMainCellPool); }

void Halloween2020ActivityModel::PreloadResources() {
  // These middle cells are separate from the kMainCellPool cells, which have their own create and
  // destroy calls.
  PreloadMainCells({"Halloween2020MainUI"}, "Halloween2020MainUIMiddleCell");
}

}  // namespace Corvane
