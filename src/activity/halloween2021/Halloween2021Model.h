#pragma once
// The Halloween 2021 event (type 47): designed levels on map 97 of world 99,
// then replay levels drawn by a cycle of difficulties (the one on offer stays
// until a level is won). A level's tokens are fixed at its start by how often
// Play was pressed for it, a won ghost sub-level adds its points; on a win the
// tokens, times (1 + double prop + lucky-days bonus) as read at that moment,
// become battle pass experience. Decoration cards from the pass build the
// buildings of the decoration scene.
//
// The save record lives under the event id; a new one starts with the global
// table's free decoration coins and lets the event's in-level guides show
// again. The windows it opens are reached through Halloween2021Windows (unset:
// nothing opens, one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"

namespace CorvaneKit::Storage {
class StorageCookHalloween2021Activity;
}
namespace Corvane::Config {
class CopyConfig;
}

namespace Corvane {

class GalleryActivityModel;
class MapConfigSet;

// The windows the event opens; each unset member logs one warning when used.
struct Halloween2021Windows {
  // The level start window of the current event level (`isAuto`: not opened by a tap).
  std::function<void(bool isAuto)> openStart;
  // The common confirm window with a localized text (no close button).
  std::function<void(const std::string& textKey)> openConfirm;
  // The lucky-days catch-up notice, when due (in the lobby, as a window starts).
  std::function<void()> checkCatchUpNotice;
  static Halloween2021Windows& Instance();
};

class Halloween2021Model : public ActivityEntityBaseModel<Halloween2021Model>, public ActivityModelInterface {
 public:
  using Record = CorvaneKit::Storage::StorageCookHalloween2021Activity;
  static constexpr int kType = 47;
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_HALLOWEEN2021";
  static constexpr const char* kAvatarName = "ghost";

  // ---- lifecycle and state ----
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  void InitActData();
  void OnActivityStateUpdate(int oldState) override;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  bool IsActivityAvailable();
  bool Debug_IsActivityOpened() { return ActivityEntity::IsActivityOpened(false); }
  // The record of `activityId` (empty: this event's), made on first use; null without a loaded save.
  std::shared_ptr<Record> GetStorage(const std::string& activityId = {});

  static Halloween2021ConfigManager& ConfigManager() { return Halloween2021ConfigManager::Instance(); }
  static Halloween2021LevelConfigManager& LevelConfigManager() { return Halloween2021LevelConfigManager::Instance(); }

  // ---- ActivityModelInterface ----
  bool IsGalleryUnlocked() override { return false; }
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;
  // Books a won event level and credits its tokens to the battle pass.
  void SaveResult(LevelCollection& lc) override;

  // ---- levels ----
  // The event level to play next: a designed row, else the replay level on
  // offer; null (logged) when the tables give none.
  std::shared_ptr<ActivityLevelConfig> GetLevel();
  int GetCurrentLevelId();
  // Won event levels; reads the save without changing it.
  int GetLevelCompletedCount();
  std::shared_ptr<LevelConfig> GetCurrentLevelConfig();
  std::shared_ptr<LevelConfig> GenerateLevelConfig(int activityLevelId);
  static std::shared_ptr<ActivityLevelConfig> CloneActivityLevelConfig(const ActivityLevelConfig& config);
  static std::shared_ptr<ActivityLevelConfig> GetLevelSame(int activityLevelId, std::shared_ptr<LevelConfig> row);
  bool IsLevelInConfig(int activityLevelId) const;
  std::shared_ptr<const MapConfigSet> GetMapConfig() const;
  std::shared_ptr<Config::CopyConfig> GetCopyConfig(int levelId) const;
  void AddEnterGameTimes(int activityLevelId);
  int GetLevelFailTimes(int activityLevelId);
  void SetLevelFailTimes(int activityLevelId);

  // ---- tokens and lucky days ----
  int CurLvRewardNum() const { return curLvRewardNum; }
  void CurLvRewardNum(int value) { curLvRewardNum = value; }
  void AddCurLvRewardNum(int num);
  void ResetCurLvRewardNum() { curLvRewardNum = 0; }
  int CurLvRewardNumWithAddition() const;
  int GetPlayerScore(int activityLevelId);
  int GetPlayerNextScore(int activityLevelId);
  bool BoughtDoubleProp();
  void BoughtDoubleProp(bool value);
  bool NeedPlayDoublePropUnlockAnimation();
  int luckyDaysRewardRate() const;
  bool luckyDaysActived() const { return luckyDaysActived_; }
  uint64_t luckyDaysLastTime() const { return luckyDaysLastTime_; }
  std::string GetLuckyDaysLastTimeString() const;
  // Gives whether the active flag changed.
  bool UpdateLuckyDaysState();

  // ---- decoration cards, buildings, guide ----
  void GotDecorationCard(int cardId, int count);
  bool HasDecorationCard(int cardId);
  bool HasAnyBuildingCard();
  bool TryCostDecorationCard(int cardId);
  bool TryBuild(const Halloween2021DecorationConfig& building);
  bool IsBuildingUnlocked(const Halloween2021DecorationConfig& building);
  void UnlockBuildingGroup(int groupId);
  bool IsFinishedGuide(int step);
  void FinishGuide(int step);
  int GetMaxFinishedGuideId();
  // Called after a guide step is added (the scene guide refreshes its highest step).
  std::function<void(int maxStep)> onGuideFinished;

  // ---- sale, flags, album ----
  bool CanShowSalePackage() const;
  std::string SalePacagteLeftTime() const;
  static int GetBundleRewardCount(const Halloween2021BundleConfig* bundle);
  // The store's delivery of product type 13; false when the item is none of this event's bundles.
  bool OnBuyBundle(const Config::ShopConfig& shopItem, const std::string& transactionId);
  bool ValidateBuyState();
  bool JoinedGame();
  void JoinedGame(bool value);
  bool PopedRewardUI();
  void PopedRewardUI(bool value);
  std::shared_ptr<GalleryActivityModel> GetGalleryActivityModel() const;
  int MyCardsCount() const;

#ifndef NDEBUG
  void SetDebugLeveLResult(int activityLevelId, int mapLevelId);
  void SetDebugBuildingCardCount(int cardId, int count);
#endif

  bool IsGameToMap = false;
  bool IsGameToMap_worldCheck = false;
  bool PopedChaseUI = false;
  bool PopedNoticeUI = false;

  static uint64_t ServerNowMs() { return Now(); }

 protected:
  void Update() override;

 private:
  int m_luckyDaysIndex = -1;
  bool m_luckyDaysValid = false;
  bool luckyDaysActived_ = false;
  uint64_t luckyDaysLastTime_ = 0;
  int curLvRewardNum = 0;
  // The lucky-days windows in order of their start (seconds), as the table lists them sorted.
  std::vector<int> luckyOpens_;
  std::vector<int> luckyLengths_;
};

}  // namespace Corvane
