#pragma once
// The Christmas 2020 event (type 35): designed levels on map 96 of world 99,
// then replay levels by a cycle of difficulties; a won level's event coins
// (times the lucky-days rate while a lucky period runs) climb a reward track
// of free and golden rewards (items, chests, album cards); the golden ticket,
// a paid item, opens the golden rewards; level bundles sell coins; owned
// album cards pass stages; up to five wins in a row per event day draw
// streak rewards, claimed together.
//
// The save record lives under "Activity_" + the event id; a new one starts at
// track level 1 with the event row's FreeToken tokens and clears the event's
// notice days and main-window guides. A golden ticket or level bundle
// delivered while the event cannot take it waits on the device and is
// granted once it can. The windows it opens are reached through
// Christmas2020Windows (unset: nothing opens, one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/christmas2020/Christmas2020ActivityConfigManager.h"
#include "activity/christmas2020/Christmas2020ConfigManager.h"
#include "activity/easter2020/EventMapLevelConfig.h"
#include "activity/level/TrackRewardSide.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "activity/seasonal/SeasonalHubModelHelper.h"
#include "activity/seasonal/SeasonalTrackHubModel.h"
#include "analytics/RMBI.h"
#include "engine/Fwd.h"
#include "engine/Object.h"

namespace CorvaneKit::Storage {
class StorageCookChristmas2020Activity;
class StorageCookChristmas2020RewardData;
}  // namespace CorvaneKit::Storage

namespace Corvane {

class MapConfigSet;

// The windows the model opens; each unset member logs one warning when used.
struct Christmas2020Windows {
  // The event's main window (`isAuto`: opened by the lobby, not by a tap;
  // `showPlay`: offer the next level at once).
  std::function<void(bool isAuto, bool showPlay)> openMain;
  // The start window of the current level (`isAuto`: not opened by a tap).
  std::function<void(bool isAuto)> openStart;
  // Notice kinds 0 (start), 2 (lucky days) and 3 (reward period); true when one opened.
  std::function<bool(int kind)> openNotice;
  // The notice after a golden ticket purchase; true when it opened.
  std::function<bool()> openGoldenPropsNotice;
  // The reward window of a claimed track reward. `form`: 0 items, 1 chest, 2 the golden reward of level 1.
  std::function<void(int form, int level, bool gold, int rewardId, const std::map<int, int>& rewards)> openGetReward;
  // The puzzle window of an album card won on the track.
  std::function<void(int cardId, int level, bool gold)> openPuzzle;
  // The win-streak window, its count moving from `from` to `to` (`isAuto`: opened by the lobby).
  std::function<void(int from, int to, bool isAuto)> openWinStreak;
  std::function<void(const std::string& textKey)> openConfirm;

  // Between the main window and the hub's pop-ups (both sides set at install).
  // The album complete-show window.
  std::function<void()> openCompleteShow;
  // The golden-ticket notice opened by the main window's buy button.
  std::function<void()> openGoldenCouponNotice;
  // Toggles the level-up buy pop-up at `arrow`; `onClose` runs when it closes.
  std::function<void(engine::Transform* arrow, bool show, std::function<void()> onClose)> toggleLevelUpBuy;
  std::function<void()> closeLevelUpBuy;
  // Opens the level-up buy pop-up at `arrow` for the guide, `onClose` set to
  // run at every close of it; false when it did not open.
  std::function<bool(engine::Transform* arrow, std::function<void()> onClose)> openLevelUpBuyThen;
  // The help window; true when it opened (`onClose` then runs when it closes).
  std::function<bool(std::function<void()> onClose)> openHelp;
  // The tree tips bubble under `parent` showing `text`; the bubble's object.
  std::function<engine::GameObject*(engine::Transform* parent, const std::string& text)> createTreeTips;
  // The open main window's level-up run after bought coins landed, and its
  // level group raised over `canvas` (null: back in place).
  std::function<void(std::function<void()> onComplete)> mainPlayProgressAndLevelUp;
  std::function<void(engine::Canvas* canvas)> mainSetLevelGroupLayer;
  // The open main window's next guide step (asked when a notice it opened is
  // gone) and its event-coin icon, the target of bought coins; none while the
  // window is not open.
  std::function<void()> mainTryStartGuide;
  std::function<engine::Transform*()> mainCurrencyIcon;
  // Closes the main window at once, keeping it for a later opening.
  std::function<void()> hideMain;
  // The gift window of a reached album stage, which claims it.
  std::function<void(int stageId)> openStageGift;
  // The golden-ticket notice with the opener's follow-up, run at its close; true when it opened.
  std::function<bool(std::function<void()> onClose)> openGoldenCouponNoticeThen;
  // The lobby's quick-play button (made by the event's lobby button).
  std::function<void()> createQuickPlay;

  static Christmas2020Windows& Instance();
};

class Christmas2020ActivityBI;
class Christmas2020ActivityModelHelper;

// What the shared track rules need to know of this event. Any valid mark but
// 0 lets a record in; a negative coin count gives levels back, never below
// level 0. A random group draws its amount before its item, and all-zero
// weights still give the first item.
inline constexpr SeasonalTrackEdition kChristmas2020TrackEdition{
    .edition = "Christmas2020", .pendingKey = "Christmas2020PendingPurchases", .windows = "Christmas2020Windows",
    .windowNote = "the Christmas window does not open", .noticeNote = "the Christmas notice does not open",
    .guideFirst = 70001, .guideLast = 70007, .anyMarkValid = true, .logWonLevel = true, .lowestTrackLevel = 0,
    .preloadAtEntry = true, .failLogTransactionOnly = true, .drawAmountFirst = true, .zeroWeightWins = true};
struct Christmas2020EventTraits
    : SeasonalTrackTraits<Christmas2020Windows, Christmas2020ActivityBI, Christmas2020ActivityModelHelper,
                          Christmas2020TokenBundleConfig, CorvaneKit::Storage::StorageCookChristmas2020Activity,
                          kChristmas2020TrackEdition> {};

// The entry, state, record, coin track and shared flags are
// SeasonalTrackHubModel's; this states the event's own parts.
// The event-bus names and device keys are SeasonalTrackHubNames'.
class Christmas2020ActivityModel : public SeasonalTrackHubModel<Christmas2020ActivityModel, Christmas2020EventTraits>,
                                  public SeasonalTrackHubNames<"Christmas2020"> {
  friend class LevelEventTrackModel<Christmas2020ActivityModel, Christmas2020EventTraits>;

 public:
  using Hub = SeasonalTrackHubModel<Christmas2020ActivityModel, Christmas2020EventTraits>;
  using Track = LevelEventTrackModel<Christmas2020ActivityModel, Christmas2020EventTraits>;
  using Track::OnBuyLevelBundle;
  using RewardData = CorvaneKit::Storage::StorageCookChristmas2020RewardData;
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_CHRISTMAS2020";
  static constexpr const char* kFolder = "Christmas2020";
  static constexpr int kTypeNumber = 35;
  static constexpr int kWorldId = 99;
  static constexpr int kMapId = 96;

  static constexpr int CARD_REWARD_ID = 5001;
  static constexpr int MAIN_UI_CELL_POOL_COUNT = 7;
  static constexpr int MAX_CONSTANT_WINS_IN_ONE_DAY = 5;

  Christmas2020ActivityModel();

  // ---- entry and state ----
  // At an entry: the map levels, the world's maps (read once; a missing
  // world file is tried again at the next entry) and the NPC names.
  void TakeEntryLevels();
  void InitializeConfig(const std::string& json);

  // Tells the customers of the level the event's avatar names (or clears them).
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;

  Christmas2020ConfigManager& config() const { return Christmas2020ConfigManager::instance(); }
  // The shared event sheets and the level sheets.
  Christmas2020ActivityConfigManager& Sheets() const { return Christmas2020ActivityConfigManager::instance(); }
  EventMapLevelConfig& MapLevels() { return mapLevels_; }
  std::shared_ptr<ActivityConfig> EventConfig() const;

  std::shared_ptr<Record> storage() { return GetStorage(); }

  std::string GetLoadingResPath() const { return "UI/Christmas2020/ChristmasLoading"; }
  std::string GetAtlasPath() const { return "Christmas2020Atlas/Christmas2020Atlas"; }

  // ---- levels ----
  std::shared_ptr<LevelConfig> GenerateLevelConfig(int activityLevelId);
  int GetActivityLevelID(int64_t levelId) const;
  std::shared_ptr<const MapConfigSet> GetMapConfig() const { return mapLevels_.MapConfigs(); }
  void SetBeginLevel(bool value);
  bool IsBeginLevel();
  void SetNormalExitLevel(bool value);
  bool IsNormalExitLevel();

  // ---- track and coins ----
  int GetLevelUpCoins(int level) const;
  int CalculateLevelUpCount(int coins);
  // One side of a row by its type: 1 an item, 2 a token, 3 a chest, 4 a
  // card (the card dealt into the free side); nothing for another type.
  TrackRewardSide TrackSide(const Christmas2020RewardsConfig& row, bool gold) const;
  // One track side: items and counts, a chest drawn now.
  std::map<int, int> GetRewardsPair(const Christmas2020RewardsConfig* row, bool gold) const;
  // A chest's shown ranges by reward id (negative: a random chest), in the
  // chest's order; a repeated id takes the later range in its first place.
  std::vector<std::pair<int, std::pair<int, int>>> GetRewardsPair(int chestId) const;
  void SelectChestRewards(const Christmas2020ChestsConfig* chest, std::map<int, int>* into) const;
  void SelectRandomReward(int randomChestId, std::map<int, int>* into) const;
  bool ClaimRewards(const std::shared_ptr<Christmas2020RewardsConfig>& row, bool gold);

  // ---- golden ticket and level bundles ----
  int GetGoldenTicketReward(int index) const;
  void GetGoldenTicketRewardCount(int index, int& base, int& added) const;
  // Grants a bundle's coins; false (nothing changed) when the event cannot take them now.
  bool OnBuyLevelBundle(const Christmas2020TokenBundleConfig& bundle);

  // ---- album stages, cards, currency ----
  // Grants a track card; false (the close event sent) when the card is unknown.
  bool ClaimCardReward(int cardId, int level, bool gold);

  // ---- daily win streak ----
  int GetConstantWins();
  int GetLeftConstantWins();
  bool IsOpenConstantWins();
  void AddConstantWins();
  void ClearConstantWins(bool openWindow);
  void CheckConstantWinsNum();
  void CreateConstantWinsReward();
  std::shared_ptr<Christmas2020WinStreakLevelRewardConfig> GetCurrConstantWinsConfig();
  std::shared_ptr<RewardData> GetConstantWinsReward(int itemId);
  std::map<int, int> GetAllConstantWinsRewards();
  void AddAllConstantWinsRewards();
  bool IsCanClaimWinsRewardsToday();
  bool IsClaimedTodayConstantWins();
  void SetClaimedTodayConstantWins(bool value);
  void ClearAllConstantWinsRewards();
  void ForceClearAllState();
  void ClearAllState();
  int GetFullConstantWinsDays();
  void AddFullConstantWinsDays();
  void AddFullConstantWinsRound();
  void ClearFullConstantWinsDay();
  std::shared_ptr<Christmas2020WinStreakConfig> GetCurrFullConstantConfig();
  int GetCurrFullConstantMaxDays();
  bool IsCompletedAllConstantWinsAndFullConstantWinsDay();
  std::shared_ptr<Christmas2020WinStreakConfig> GetFullConstantConfigByRewardID(int rewardId) const;
  int GetTotalWinStreakDays(int rewardId) const;
  bool IsJustFinishedConstantWins();
  bool IsShowMainTreeTips();
  bool IsShowConstantWinsFloatingObject() { return !IsShowMainTreeTips(); }
  bool IsSameDay(int64_t oldServerMs);
  int64_t GetRefreshTime();
  // The lobby's win-streak step after an event level; true when a window opened.
  bool TryOpenWinStreakWindow();

  // ---- lucky days, notices, entry ----
  bool TryPlayLevelUp();

  // ---- main-window cells made ahead ----
  // Drops the cells made before; while the event runs or pays out, loads the
  // main window's layouts and makes MAIN_UI_CELL_POOL_COUNT inactive level
  // cells that survive scene loads.
  void PreloadResources();
  // The pool of 18 album cells ("Christmas2020MainUICell").
  void CreateGalleryCellPool();
  static constexpr int kMainCellPoolSize = 18;
  size_t PreloadedCellCount() const { return m_preloadCell.Count(); }


  bool needOpenWinStreakUIUp = false;
  bool needOpenWinStreakUIDown = false;
  int oldConstantWinsNumBeforeClean = 0;
  int lastConstantWinsRewardID = 0;
  int lastConstantWinsRewardCount = 0;
  bool autoShowPlay = false;
  // Tests pin the device clock (SetDeviceClock) and the streak day's time
  // zone through Christmas2020Util.

 private:
  // The win-streak value of the level analytics record: the count, 99 past a full streak, 0 when closed or broken.
  static void SetLevelStreakValue(int value);
  bool GrantGoldenTicket(const Config::ShopConfig& shopItem, const std::string& transactionId);

  EventMapLevelConfig mapLevels_;
};

// The state, time left, scene entry and completion of SeasonalHubModelHelper,
// the state read as a number.
class Christmas2020ActivityModelHelper
    : public SeasonalHubModelHelper<Christmas2020ActivityModel, Christmas2020ActivityBI,
                                    Christmas2020EventTraits::kGuideFirst> {
  using Hub = SeasonalHubModelHelper<Christmas2020ActivityModel, Christmas2020ActivityBI,
                                     Christmas2020EventTraits::kGuideFirst>;

 public:
  static Christmas2020ActivityModel& Christmas2020Model() { return *Christmas2020ActivityModel::Instance(); }
  // 1 open, 2 reward period, else 0.
  static int CurrentState() { return static_cast<int>(Hub::CurrentState()); }
  // 0: the current state; 1 time to the end, 2 to the reward end; other states: empty.
  static std::string GetLeftTimeStr(int state) { return Hub::GetLeftTimeStr(static_cast<Hub::ActivityState>(state)); }
  // Whether the scene entered last should open the start window (asked once).
  static bool TakeOpenLevelStartWindow();
};

}  // namespace Corvane
