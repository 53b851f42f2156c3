#pragma once
// The hamburger rush (server type 39): while it runs, every won target level
// adds one to a streak that climbs the stages of the current round. The level
// banks the streak when it starts (the saved count moves into memory and 0 is
// saved, so a lost, quit or killed level leaves 0), a win saves the bank + 1.
// Reached stages are claimed one at a time in the main window; the last stage
// of a round starts the next round from 0, the last stage of the last round
// unlocks the scratch cards (RushCards) and grants nothing. A paid-card win or
// a give-up ends the cards, and with them the event for this player.
// Tables: HamburgerRushConfigManager, from the entry's configuration text.
// Save: StorageCookHamburgerRushActivity under the instance's key; queries
// read it without creating it. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/rush/RushCards.h"
#include "activity/rush/RushConfig.h"

namespace CorvaneKit::Storage {
class StorageCookRushCardsRecord;
}

namespace Corvane {

struct BIIAPExtra;

// The card windows and cells the hamburger rush opens.
struct HamburgerRushDefine {
  static constexpr const char* ScratchCardHelp = "HamburgerRush/LevelRushScratchCardHelp";
  static constexpr const char* ScratchCardNormalMain = "HamburgerRush/LevelRushScratchCardNormalMain";
  static constexpr const char* ScratchCardPayMain = "HamburgerRush/LevelRushScratchCardPayMain";
  static constexpr const char* ScratchCardReward = "HamburgerRush/LevelRushScratchCardReward";
  static constexpr const char* ScratchCardBonusRewardCell = "UI/HamburgerRush/LevelRushScratchCardBonusRewardCell";
  static constexpr const char* ScratchCardRewardCell = "UI/HamburgerRush/LevelRushScratchCardRewardCell";
};

class HamburgerRushActivityModel : public ActivityEntityBaseModel<HamburgerRushActivityModel> {
 public:
  using Record = CorvaneKit::Storage::StorageCookRushCardsRecord;
  static constexpr EActivityType kType = static_cast<EActivityType>(39);
  static constexpr const char* kFolder = "HamburgerRush";
  static constexpr const char* kAtlas = "HamburgerRushAtlas/HamburgerRushAtlas";

  HamburgerRushActivityModel() { activityName = kFolder; }

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;

  static RushConfig::HamburgerRushConfigManager& Tables() {
    return *RushConfig::HamburgerRushConfigManager::Instance();
  }

  // The instance's record, created on first use (writers only).
  Record& GetStorageActivityData();
  // The stored record or a blank one (readers; creates nothing).
  const Record& ReadRecord() const;

  // ---- streak ----
  bool IsHasStarInLevels() const;
  bool IsTargetLevel(int levelId) const;
  int GetWinLevelContinuousAmount() const;
  // The saved streak (0 while a target level holds it in memory).
  void SetWinLevelContinuousAmount(int count);
  void SaveCurrentWinCount(int levelId);
  void RecoveryWinCount();
  void ResetSaveWinCount();
  int CurrentWinCount = 0;
  bool IsActivedLevel = false;

  // ---- rounds and stages ----
  const RushConfig::Round* GetCurrentRoundConfig() const;
  int GetClaimedState() const;
  bool IsHaveRewardCanClaim() const;
  // Claims the next reached stage; false when there is none. `onClosed` runs
  // when the claim's reward window closes.
  bool CheckRewardAndClaim(std::function<void()> onClosed = {});
  bool TryPopClaimReward();
  bool TryPopFailed();
  bool TryPopHelp();
  void GotoPlay();
  // 1 + the thresholds reached while below the claimed stages (analytics), 0 with no round.
  int CurrentStage() const;
  int CurrentRound() const;
  // The picture index of the claimed stages the streak still reaches; -1 when the picture stays.
  int CakeImageIndex() const;

  // ---- cards ----
  bool IsCardsEnd() const;
  bool IsCardsActived() const;
  bool IsPaidCard() const;
  // Deals the free card when the unlocked record has none (windows, on open).
  void EnsureCardsDealt();
  RushCards<Record> Cards();
  // The same rules over the stored record for queries only: creates and writes nothing.
  RushCards<Record> ReadCards() { return RushCards<Record>(const_cast<Record&>(ReadRecord()), CardOwner()); }
  const RushCardOwner& CardOwner();
  const RushConfig::NormalCard* GetNormalCardConfig() const;
  const RushConfig::ExtraCard* GetExtraCardConfig() const;
  void Purchase();
  // The store's delivery of the paid card; false when this rush cannot take it.
  bool OnPurchase(const BIIAPExtra* extra = nullptr);

#ifndef NDEBUG
  void ClearStorageForDebug();
#endif

  // What the main window does for a claim (set while it is open).
  struct MainWindowHooks {
    std::function<void()> checkCard;
    std::function<void(const RushConfig::Round&, int stage, std::function<void()> onEnd)> playSlider;
  };
  void SetMainWindowHooks(MainWindowHooks* hooks) { mainWindow_ = hooks; }
  bool MainWindowHooksAre(const MainWindowHooks* hooks) const { return mainWindow_ == hooks; }

 private:
  MainWindowHooks* mainWindow_ = nullptr;
  RushCardOwner owner_;
};

// The hamburger rush's analytics: one live-operations event per report,
// reading the model as it is when sent. No state of its own.
class HamburgerRushBIManager {
 public:
  static HamburgerRushBIManager& Instance();
  int CurrentRound() const;
  int CurrentStage() const;
  std::string EventId() const;

  void ShowIcon();
  void ShowMain(bool isAuto);
  void ClickPlayOnMainUi();
  void ViewReward(int stage);  // the tapped stage's number (cell index + 1)
  void ShowReward(int roundId, int stage);
  void ClaimReward(int roundId, int stage);
  void ShowHelp();  // never automatic
  void ShowExitLevelWarning();
  void ExitNo(int levelId);
  void ExitYes(int levelId);
  void ClickFloating();
  void AddProgressOnLevelWin();
  void ShowFail();

 private:
  void Send(int action, uint32_t round, const std::string& data1, const std::string& data2 = {},
            const std::string& data3 = {}, bool isAuto = false) const;
  void Simple(int action, bool isAuto = false) const;  // CurrentRound, CurrentStage
  void WithStreak(int action, const std::string& data3) const;
  std::string Streak() const;
  static std::string LeftTime();
};

}  // namespace Corvane
