#pragma once
// The rogue-like event (type 36): a run of numbered levels on the event's own
// map, each generated from the player's tier, each costing a point of the
// event's energy; buffs chosen between levels change every later level of the
// run; won levels give experience that climbs a track of stage rewards (a free
// and a golden track, the golden one opened by the golden coupon).
//
// The save record is one per event instance ("Activity_" + id). Level n of
// event map m is game level n x 10 + m x 1000 + 1. A lost or quit level keeps
// the run "in level"; the next play check offers a paid revive, and giving
// it up resets the run (at the next access outside the level scene).
//
// Clocks: energy refills and counts down on server time only (the device
// clock may be set freely). Windows are opened through RogueLikeWindows
// (filled by the windows; an unset member logs one warning). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "analytics/RMBI.h"
#include "economy/currency/CurrencyTypes.h"

namespace CorvaneKit::Storage {
class StorageCookRogueLikeActivity;
}
namespace engine {
class Image;
}
namespace Corvane::Config {
class CopyConfig;
class TimelineConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane {

class GalleryActivityModel;

using RogueLikeRewardList = std::vector<std::pair<int, int>>;  // reward id, amount, in order

// The windows the model opens.
struct RogueLikeWindows {
  std::function<void()> openRevive;      // the revive offer
  std::function<void()> openBuffChoose;  // the buff choice of the current offer
  std::function<void()> openStart;       // the level start window
  std::function<void()> openDiamondStore;
  // The common reward window; `onClose` runs when it closes (may be empty).
  std::function<void(const RogueLikeRewardList&, std::function<void()> onClose)> openCommonReward;
  std::function<void()> openCouponReward;  // the golden coupon's reward window
  std::function<void()> openGalleryBuy;    // the album's puzzle purchase window
  std::function<void(const std::string& text)> openConfirm;
  std::function<void()> refreshTopBuffs;  // the top bar's buff display, when it exists
  // Scene changes: the level (with its parameters) and the event's map.
  std::function<void(int levelId, int resMapId, int activityLevelId)> enterLevel;
  std::function<void()> enterActivityScene;
  static RogueLikeWindows& Instance();
};

// A random-type group of the buff offer: candidates by buff level.
class RogueLikeBuffGroup {
 public:
  using Buff = Config::RogueLike::Buff;
  explicit RogueLikeBuffGroup(int key = 0) : groupKey(key) {}
  void AddBuff(const std::shared_ptr<Buff>& buff);
  void RemoveBuff(const std::shared_ptr<Buff>& buff);
  int groupKey;
  std::map<int, std::vector<std::shared_ptr<Buff>>> buffForLevelDic;
};

class RogueLikeActivityModel : public ActivityEntityBaseModel<RogueLikeActivityModel>, public ActivityModelInterface {
 public:
  using Storage = CorvaneKit::Storage::StorageCookRogueLikeActivity;
  using Buff = Config::RogueLike::Buff;
  using Rewards = Config::RogueLike::Rewards;
  static constexpr int RandomBuffNumber = 4;
  static constexpr int kEnergyRewardId = 3001;
  static constexpr int kGoldenCouponShopItem = 106;
  static constexpr int kGoldenCouponRewardId = 101;  // the reward row its purchase is reported against
  enum class StageRewardState : int { GoldLock = 0, LevelLock = 1, CanClaim = 2, Claimed = 3 };

  // ---- lifecycle ----
  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  // The record of this instance, created (full energy, the refill clock at
  // the server time) and reset (a given-up run outside the level) here; null
  // before a save is loaded or an entry received.
  std::shared_ptr<Storage> GetStorage();
  void ClearStorage() {}

  // ---- ActivityModelInterface ----
  void SaveResult(LevelCollection& lc) override;
  // Not provided by this event (nobody asks it): logged, false / nothing.
  bool IsGalleryUnlocked() override;
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;
  // A won event level: the result is saved, the experience added and the
  // level's energy given back (what the completed window does when it fills).
  void OnLevelWon(LevelCollection& lc);

  // ---- levels, scenes and paths ----
  int GetCurrentActivityLevelId();
  int GetActivityLevelCount() const;
  bool IsEndless(int activityLevelId) const { return activityLevelId > GetActivityLevelCount(); }
  int GetRealLevelId(int activityLevelId) const;
  int GetLevelIdByActivityLevelId(int activityLevelId) const;
  void EnterLevel(int activityLevelId);
  void EnterActivityScene();
  // Makes the event's loading layout the next loading screen (a folder name
  // that is not a plain token leaves the default screen).
  void SetLoading();
  std::string GetLoadingResPath() const;
  std::string GetUiPath() const;
  std::string GetAtlasName() const;  // "" when the atlas name is not set (or refused)

  // ---- level generation ----
  std::shared_ptr<Config::CopyConfig> CurrentLevelConfig(int mapLevelId, int activityLevelId);
  std::shared_ptr<Config::TimelineConfig> TimelineConfig(int mapLevelId, int activityLevelId);
  std::shared_ptr<Config::CopyConfig> GetCurrentLevelConfig();
  void GeneralLevelConfig(int mapLevelId, int activityLevelId);
  // A new tier row for the level (extrapolated past the last row); null without rows.
  std::shared_ptr<Config::PlayerTier> GetPlayerTier(int activityLevelId) const;
  void ReadLevelAndTimeLineFromStorage();
  void SaveLevelAndTimeLineToStorage();
  void ResetLevelAndTimeLineCache();

  // ---- level records and revive ----
  void RecordInLevel();
  void RecordCompleteLevel();
  void AddLevelEnterTimes(int activityLevelId);
  int GetLevelEnterTimes(int activityLevelId);
  bool IsCanRevive();
  int GetReviveCurPrice();
  int GetReviveOriginPrice();
  bool Revive();
  void GiveUpRevive();
  // The level scene builds an event level: in play, one energy, one entry.
  void OnLevelBuilt(int activityLevelId);

  // ---- pop-up checks ----
  void TryPopPlay();
  bool TryPopRevive();
  bool TryOpenBuffSelect();

  // ---- energy ----
  int MaxEnergy();
  int EnergyLimit_NotCur() const;
  int EnergyNumber();
  bool IsEnergyFull();
  bool IsEnergyEmpty();
  bool BuyEnergyWithDiamond() { return !IsEnergyFull(); }
  bool AddEnergy(int addNum, const RMBI::ItemChangeReasonArgs& args, GetWay way);
  bool CostEnergy(int costNum, const RMBI::ItemChangeReasonArgs& args);
  bool SetEnergy(int num, GetWay way, const RMBI::ItemChangeReasonArgs& args);
  int64_t LeftAutoAddEnergyTime();
  int64_t MilisecondsBeforeEnergyFull();
  bool IsTimeToAutoAddEnergy();
  void AutoAddEnergy();
  void StorageAutoAddEnergyTime(int64_t timeStamp);
  // The event has no unlimited-energy time: always 0, and the setters do nothing.
  bool IsEnergyUnlimited() const { return EnergyUnlimitedLeftTime() > 0; }
  int EnergyUnlimitedLeftTime() const { return 0; }
  void SetEnergyUnlimitedTime(int /*timeMillSecond*/, const RMBI::ItemChangeReasonArgs& /*args*/) {}
  void SetEnergyUnlimitedTimeDirectly(int /*timeMillSecond*/) {}
  // Delivers a bought energy bundle (its rewards; its energy through reward 3001).
  void PopEnergyBundleRewardUIWindow(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  bool IsEnergyUnlimitedState = false;

  // ---- buffs ----
  void RandomBuffs(int activityLevelId);
  const std::vector<int>& GetRandomBuffs();
  bool RefreshRandomBuffs();
  // Takes a buff of the current offer; an id not in the offer, the locked
  // fourth slot or a second choice is refused (false).
  bool SelectBuff(int id);
  int GetSelectedBuffId();
  bool IsLastBuffUnclock();
  int GetUnlockLastBuffPrice() const;
  bool UnlockLastBuff(bool cosGem);
  int GetHaveBuffCount(int buffId);
  // The owned buffs, buff id to copies, in the order they were first taken.
  std::vector<std::pair<int, int>> GetActivedBuffs();
  void RecordBuffLeftTimes(int id, int count);
  int GetBuffLeftTimes(int id);
  bool ConsumeBuffLeftTimes(int id, int cosumeTimes);
  std::string GetBuffDes(const Buff& buffConfig) const;
  // The buff's icon / icon background from the event atlas; nothing without
  // a row or an image. A missing background sprite is logged.
  void SetBuffSprite(const Buff* buffConfig, engine::Image* image, bool setNativeSize);
  void SetBuffBgSprite(const Buff* buffConfig, engine::Image* image, bool setNativeSize);
  std::string GetDebugInfo() const { return buffDebugInfo; }
#ifndef NDEBUG
  // Debug grants: compiled into debug builds only.
  void AddBuffDebug(int buffId);
  void AddAllBuffDebug();
  void ClearBuffDebug();
  void SetSelectBuffIdDebug(int id);
  void RemoveBuffByIdDebug(int buffId);
  void RemoveBuffByTypeDebug(int buffType);
#endif

  // ---- stage rewards, experience and the golden coupon ----
  void AddExp(int levelId);
  int GetExpForLevel(int levelId);
  int AutoAddLevel();
  int GetCurrentStageLevel();
  int GetCurrentStageExp();
  std::shared_ptr<Rewards> GetCurRewardsConfig();
  void RecordStageRewardAnimLevel();
  int GetStageRewardAnimLevel();
  bool IsShouldShowAddLevel();
  bool TryOpenGetStageRewardWindow();
  // `ignoreAnim` changes nothing (the stage window passes it).
  StageRewardState GetFreeStageRewardState(const Rewards& row, bool ignoreAnim = false);
  StageRewardState GetGoldStgteRewarState(const Rewards& row, bool ignoreAnim = false);
  bool GetFreeStageReward(const Rewards& row, std::function<void()> callback = {});
  bool GetGoldStageReward(const Rewards& row, std::function<void()> callback = {});
  void ResetStageButtonRedPoint();
  bool IsStageRewardBoxUnlocked();
  bool IsCanClaimFinalRewardBox();
  bool CheckAndClaimStageRewardBox(std::function<void()> callback = {});
  bool CheckAndClaimAllRewardBox();
  bool IsBoughtGold();
  void TryPopBuyGoldenCouponRewardUi(const Config::ShopConfig& shopConfig, const std::string& transactionID);
  void SetGoldenCouponState(bool value);
  bool IsGalleryActivityUnlock(const std::string& galleryActivityType);
  std::shared_ptr<GalleryActivityModel> GetGalleryActivityModel() const;
  std::string GetGalleryInfo() const;
  // The puzzle purchase window, when the event has an album.
  void OpenGalleryBuyWindow();
  // The album's own window (entry: from a list), when its row and model exist.
  void OpenGalleryWindow();
  void SendGalleryCardBi(int cardId);
#ifndef NDEBUG
  void DebugAddExp(int exp);
  void DebugClearStageLevel();
#endif

  // The server time in ms, as the energy clock reads it.
  static int64_t ServerNow() { return static_cast<int64_t>(Now()); }
  // Forgets the in-memory state (tests).
  void ResetForTests();

 protected:
  void Update() override;

 private:
  int DrawByRandomType(int slot, const Config::RogueLike::LevelBuff& row);
  // The group rule's candidates: BuffGroup -> BuffLevel -> ids, the groups
  // kept in the order first seen in the table.
  using GroupCandidates = std::vector<std::pair<int, std::map<int, std::vector<int>>>>;
  int DrawByGroup(int slot, const Config::RogueLike::LevelBuff& row, GroupCandidates& groups);
  bool IsCapped(const Buff& buff);
  // Draws one loop box outcome; false for a table without a positive weight.
  bool DrawLoopReward(int& rewardId, int& amount);
  bool ClaimStage(const Rewards& row, bool gold, std::function<void()> callback);
  bool RequireStore();

  std::map<int, RogueLikeBuffGroup> buffGroupDic;
  std::string buffDebugInfo;
  int _activityLevelIdForGeneration = 0;
  std::shared_ptr<Config::CopyConfig> _currentLevelConfig;
  std::shared_ptr<Config::TimelineConfig> _timelineConfig;
};

}  // namespace Corvane
