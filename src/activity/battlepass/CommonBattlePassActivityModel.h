#pragma once
// The battle pass (type 50): a reward track of levels, each with a free and a
// golden reward, filled by experience (the Halloween 2021 event's won levels
// and bundles). Reaching a level makes both its rewards claimable; the golden
// one is granted only while the golden pass (a store product) is owned. Past
// the last level, experience buys spins of a prize wheel.
//
// The save record lives under "Activity_" + the pass id. Its cells follow the
// reward line: a record made for a shorter or longer line gets cells added
// (locked, or claimable up to the level reached) or dropped on load, and no
// lookup reads past either list. The golden pass is restored only from a paid
// receipt the store has not delivered yet. The windows it opens are reached
// through CommonBattlePassWindows (unset: nothing opens, one warning).
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/battlepass/CommonBattlePassActivityConfigManager.h"

namespace CorvaneKit::Storage {
class StorageCookCommonBattlePassActivity;
class StorageCookCommonBattlePassRewardCell;
}  // namespace CorvaneKit::Storage
namespace Corvane::Config {
class ShopConfig;
}

namespace Corvane {

// The windows the pass opens; each unset member logs one warning when used.
struct CommonBattlePassWindows {
  // The common reward window: rewards by id, reward-image rows and atlas by
  // id, the image scale; `onClose` runs when it closes (may be empty).
  std::function<void(const std::vector<std::pair<int, int>>& rewards,
                     const std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>>& images,
                     const std::map<int, std::string>& atlases, float imageScale, std::function<void()> onClose)>
      openGetReward;
  // The battle pass window (`isAuto`: opened by the game, not by a tap).
  std::function<void(bool isAuto)> openMain;
  static CommonBattlePassWindows& Instance();
};

class CommonBattlePassActivityModel : public ActivityEntityBaseModel<CommonBattlePassActivityModel> {
 public:
  using Record = CorvaneKit::Storage::StorageCookCommonBattlePassActivity;
  using Cell = CorvaneKit::Storage::StorageCookCommonBattlePassRewardCell;

  static constexpr int kType = 50;
  static constexpr const char* kTypeName = "OPS_EVENT_TYPE_COMMON_BATTLEPASS";
  static constexpr const char* EVENT_BUY_GOLDEN = "BUY_GOLDENCOUPON_REFRESH_ACTIVITY_UI";
  static constexpr const char* SFX_LEVEL_UP = "sfx_bp_lvup";

  enum class SubType : int { Halloween2021 = 0 };
  static constexpr const char* kSubTypeHalloween2021 = "Halloween2021";
  enum RewardCellState : int { LOCK = 0, CANGET = 1, GETFINISH = 2 };
  enum GuideStepForHalloween2021 : int { Non = 0, Step1 = 1, Step2 = 2, Step3 = 3, Step4 = 4, Step5 = 5 };
  enum class ActivityState : int { None = 0, Open = 1, Reward = 2 };

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsActivityAvailable() const;

  CommonBattlePassActivityConfigManager& Config() const { return CommonBattlePassActivityConfigManager::Instance(); }
  // The save record, made (with one cell per reward-line row) on first use;
  // null without a loaded save.
  std::shared_ptr<Record> GetActivityStorage();

  // ---- levels ----
  void AddExp(int addExpValue);
  int GetToNextLevelExp() const;
  const std::vector<int>& LevelUpList() const { return levelUpList_; }
  std::vector<int>& LevelUpList() { return levelUpList_; }
  bool IsHasReward();

  // ---- claims ----
  void GetFreeRewardForCell(Cell& cell, std::function<void()> callback);
  void GetGoldenRewardForCell(Cell& cell);
  void GetAllRewards();

  // ---- golden pass ----
  bool IsHasGoldenRoll();
  std::shared_ptr<Config::ShopConfig> GetShopConfig() const;
  // The store's delivery of product type 9; only this pass's golden item.
  void OnBuyGoldenSucc(const Config::ShopConfig& shopConfig);

  // ---- spin ----
  bool IsCanPlaySpin();
  // Takes one spin's cost, draws a prize by the weight column, grants it and gives its id (0: none).
  int GetSpinRewardIndex();
  void AddSpinReward(int spinRewardId);
  // The weight column (from 1) for the spins played so far.
  int SpinWeightColumn(int spinPlayNumber) const;

  // ---- guide and timer ----
  void InitGuideData();
  bool IsAutoPopUI();
  ActivityState CurrentState();
  std::string GetLeftTimeStr(ActivityState state);

#ifndef NDEBUG
  void DeBugReSetRewardProgress();
  void DeBugGetAllRewards() { GetAllRewards(); }
#endif

  const std::string& subActivityType() const { return _subActivityType; }

 private:
  void CheckLevelUp();
  void FinishRewardCell(int level);
  void InitBattleRewardStorage(Record& record);
  static std::shared_ptr<Cell> CreateRewardCell(const CommonBattlePassRewardLineConfig& config);
  // Makes the cells follow the reward line (see the class notes).
  void ReconcileCells(Record& record);
  // Grants a reward id: a reward-table item, else one decoration card.
  void GrantReward(int id, int count);
  // The reward window's image rows and atlases of these ids.
  void CollectImages(int id, std::map<int, std::shared_ptr<CommonBattlePassRewardImageConfig>>& images,
                     std::map<int, std::string>& atlases) const;
  std::shared_ptr<CommonBattlePassRewardLineConfig> Row(int index) const;
  void ApplyPendingGolden();

  std::string _subActivityType;
  std::vector<int> levelUpList_;
  // The store was asked once this load to deliver an undelivered golden receipt.
  bool restoreTried_ = false;
};

}  // namespace Corvane
