#pragma once
// The Halloween 2020 event (type 34): designed levels on map 97 of world 99,
// then replay levels by a cycle of difficulties; a won level's event coins
// (times the lucky-days rate while a lucky period runs) climb a reward track
// of free and golden rewards (chests, album cards); the golden ticket, a paid
// item, opens the golden rewards; level bundles sell coins; event tokens
// redeem album cards and owned cards pass stages.
//
// The save record lives under "Activity_" + the event id; a new one starts at
// track level 1 with the event row's FreeToken tokens and clears the event's
// notice days and main-window guides. A golden ticket delivered before the
// entry is known, and bundle coins delivered outside the running and reward
// time, wait on the device and are granted once the event can take them. The windows it opens are reached through
// Halloween2020Windows (unset: nothing opens, one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/halloween2020/Halloween2020ActivityConfigManager.h"
#include "activity/halloween2020/Halloween2020ConfigManager.h"
#include "activity/level/TrackRewardSide.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "activity/seasonal/SeasonalHubModelHelper.h"
#include "activity/seasonal/SeasonalTrackHubModel.h"
#include "engine/Fwd.h"
#include "engine/Object.h"
#include "analytics/RMBI.h"

namespace CorvaneKit::Storage {
class StorageCookHalloween2020Activity;
}

namespace Corvane {

class MapConfigSet;

// The windows the model opens; each unset member logs one warning when used.
struct Halloween2020Windows {
  // The event's main window (`isAuto`: opened by the lobby, not by a tap).
  std::function<void(bool isAuto)> openMain;
  // The start window of the current level (`isAuto`: not opened by a tap).
  std::function<void(bool isAuto)> openStart;
  // Notice kinds 0 (start), 2 (lucky days) and 3 (reward period); true when one opened.
  std::function<bool(int kind)> openNotice;
  std::function<void()> openGoldenPropsNotice;
  // The reward window of a claimed track reward.
  std::function<void(int chest, int level, bool gold, int rewardId, const std::map<int, int>& rewards)> openGetReward;
  // The puzzle window of an album card won on the track.
  std::function<void(int cardId, int level, bool gold)> openPuzzleBuy;
  std::function<void(const std::string& textKey)> openConfirm;
  static Halloween2020Windows& Instance();
};

class Halloween2020ActivityBI;
class Halloween2020ActivityModelHelper;

// What the shared track rules need to know of this event. Only a record
// marked 1 counts as entered; a negative coin count gives levels back, never
// below level 1. Counts of 0 or less pay nothing, coins count at the top
// level too, a second golden ticket keeps the first one's level and a level
// bundle without a level-up cache reports level 0.
inline constexpr SeasonalTrackEdition kHalloween2020TrackEdition{
    .edition = "Halloween2020", .pendingKey = "Halloween2020PendingPurchases", .windows = "Halloween2020Windows",
    .windowNote = "the Halloween window does not open", .noticeNote = "the Halloween notice does not open",
    .guideFirst = 60001, .guideLast = 60006, .anyMarkValid = false, .logWonLevel = false, .lowestTrackLevel = 1,
    .preloadAtEntry = false, .skipNonPositiveCounts = true, .countAtTopLevel = true, .keepTicketLevel = true,
    .bundleZeroWithoutCache = true};
struct Halloween2020EventTraits
    : SeasonalTrackTraits<Halloween2020Windows, Halloween2020ActivityBI, Halloween2020ActivityModelHelper,
                          Halloween2020TokenBundleConfig, CorvaneKit::Storage::StorageCookHalloween2020Activity,
                          kHalloween2020TrackEdition> {};

// The entry, state, record, coin track and shared flags are
// SeasonalTrackHubModel's; this states the event's own parts.
// The event-bus names and device keys are SeasonalTrackHubNames'.
class Halloween2020ActivityModel : public SeasonalTrackHubModel<Halloween2020ActivityModel, Halloween2020EventTraits>,
                                  public SeasonalTrackHubNames<"Halloween2020"> {
  friend class LevelEventTrackModel<Halloween2020ActivityModel, Halloween2020EventTraits>;

 public:
  using Hub = SeasonalTrackHubModel<Halloween2020ActivityModel, Halloween2020EventTraits>;
  using Track = LevelEventTrackModel<Halloween2020ActivityModel, Halloween2020EventTraits>;
  using Track::OnBuyLevelBundle;
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_HALLOWEEN2020";
  static constexpr const char* kFolder = "Halloween2020";
  static constexpr int kWorldId = 99;
  static constexpr int kMapId = 97;
  static constexpr int kCardRewardId = 5001;

  // Heard by the main window; the model never sends it.
  static constexpr const char* EVENT_CLAIMED_GOLDEN_CHEST = "EventHalloween2020ClaimedGoldenChest";
  // Main-window middle cells made ahead by PreloadResources.
  static constexpr int MAIN_UI_CELL_POOL_COUNT = 5;
  // The track cell pool of the main window: its layout and size.
  static constexpr const char* kMainCellPool = "UI/Halloween2020/Halloween2020MainUICell";
  static constexpr int kMainCellPoolSize = 18;

  Halloween2020ActivityModel();

  // Takes one server entry (null: logged, an empty entry is taken).
  void InitFromServerData(const ActivityReceiver::Entry* entry);
  using Hub::InitFromServerData;
  // At an entry: the level sheets, and the ghost avatars as the event's customers.
  void TakeEntryLevels();
  void InitializeConfig(const std::string& json);

  // Not used by this event's levels: logged, nothing done.
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;

  // The event sheets (the single manager, refilled by each entry).
  Halloween2020ConfigManager& config() const { return Halloween2020ConfigManager::instance(); }
  Halloween2020ActivityConfigManager& Sheets() const { return Halloween2020ActivityConfigManager::instance(); }
  Halloween2020LevelConfigManager& LevelConfigs() const { return Halloween2020LevelConfigManager::Instance(); }
  EventMapLevelConfig& MapLevels() const { return LevelConfigs().Levels(); }
  std::shared_ptr<ActivityConfig> EventConfig() const { return Sheets().GetActivityConfig(); }

  // ---- track and coins ----
  int GetLevelUpCoins(int level) const;
  int CalculateLevelUpCount(int coins);
  bool TryPlayLevelUp();

  // ---- levels ----
  std::shared_ptr<LevelConfig> GenerateLevelConfig(int activityLevelId);
  std::shared_ptr<const MapConfigSet> GetMapConfig() const { return MapLevels().MapConfigs(); }

  // ---- rewards ----
  bool ClaimRewards(const std::shared_ptr<Halloween2020RewardsConfig>& row, bool gold);
  // false (the reward flow closed) when every card of the album is owned already.
  bool ClaimCardReward(int level, bool gold);
  // A chest's shown ranges by item (negative: a random group).
  std::map<int, std::pair<int, int>> GetRewardsPair(int chestId) const;
  // One side of a row by its reward id: a negative one is that chest's
  // (chest -id), kCardRewardId a card, any other an item.
  static TrackRewardSide SideOf(int rewardId, int count);
  TrackRewardSide TrackSide(const Halloween2020RewardsConfig& row, bool gold) const;
  // One track reward: items and counts, a chest drawn now.
  std::map<int, int> GetRewardsPair(const Halloween2020RewardsConfig& row, bool gold) const;
  void SelectChestRewards(const Halloween2020ChestsConfig* chest, std::map<int, int>* map) const;
  void SelectRandomReward(int groupId, std::map<int, int>* map) const;
  // The range a random group's count is drawn from: max(count[0], 1) to
  // count[1] (1 when missing or below 1), either way round; 1 to 1 without a
  // count. A one-entry count of 3 draws 1 to 3 while its tip shows 3.
  static std::pair<int, int> DrawCountRange(const std::vector<int>& count);

  // ---- golden ticket and level bundles ----
  // Grants a bundle's coins; false (nothing changed) when the event cannot take them now.
  bool OnBuyLevelBundle(const Halloween2020TokenBundleConfig& bundle);

  // ---- main-window cells ----
  // The track cell pool (18 cells).
  void CreateGalleryCellPool();
  void DestroyGalleryCellPool();
  // Drops the ready-made middle cells; while the event runs or pays out,
  // makes MAIN_UI_CELL_POOL_COUNT inactive ones that survive scene changes.
  void PreloadResources();

  std::string GetLoadingResPath() const { return "UI/Halloween2020/HalloweenLoading"; }
  std::string GetAtlasPath() const { return "UIHalloween2020Atlas/UIHalloween2020Atlas"; }


 private:
  bool GrantGoldenTicket(const Config::ShopConfig& shopItem, const std::string& transactionId);
};

// The state, time left, scene entry (with the first guide step saved) and
// completion of SeasonalHubModelHelper.
class Halloween2020ActivityModelHelper
    : public SeasonalHubModelHelper<Halloween2020ActivityModel, Halloween2020ActivityBI,
                                    Halloween2020EventTraits::kGuideFirst> {
 public:
  static Halloween2020ActivityModel& Halloween2020Model() { return *Halloween2020ActivityModel::Instance(); }
};

}  // namespace Corvane
