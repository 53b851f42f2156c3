#pragma once
// The level rush: a personal challenge outside the server's activity list.
// A round asks for StarTarget stars (one per won level that counted) within
// TimeLimit seconds; reaching the target grants the round (an empty reward set)
// and unlocks the scratch cards (RushCards over the save's levelRushData).
// Finished and expired rounds are cleared at the first 04:00 local time after
// the round began; a new round starts after a completed level for the
// player's group (bank and progress) when enough unpassed levels remain. In
// this build the switch is closed (IsClosedFromServer): no round starts, so
// only a round held in a save runs out; its cards play until they end, and
// an expired round shows its failed window once.
// Tables: LevelRushConfigManager. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "activity/rush/RushCards.h"
#include "activity/rush/RushConfig.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageCookLevelRush;
}

namespace Corvane {

struct BIIAPExtra;

class LevelRushModel : public Manager<LevelRushModel> {
 public:
  using Record = CorvaneKit::Storage::StorageCookLevelRush;
  static constexpr int64_t kDayMs = 86'400'000;
  static constexpr int64_t kRedTimerMs = 1'799'999;  // at or below: the timers turn red
  static constexpr const char* kFolder = "LevelRush/";
  // The folder of the rush's layouts under "UI/".
  static const char* GetResFolder() { return kFolder; }
  static constexpr const char* kCardFolder = "DessertRush";
  static constexpr const char* kAtlas = "UILevelRushAtlas/UILevelRushAtlas";
  static constexpr const char* kNoticePref = "LevelRushNoticePop";
  // The card's shape (RushCards holds the rules).
  static constexpr int MAX_CARD_COUNT = 16;
  static constexpr int PAID_PATTERN_KIND = 4;
  static constexpr int NORMAL_PATTERN_KIND = 5;
  static constexpr int PATTERN_REWARDS_COUNT = 3;
  static constexpr int MAX_REWARDS_COUNT_BY_PATTERN = 4;
  static constexpr int MAX_BONUS_COUNT_FOR_PAID = 3;
  // After an attempt that found too few unpassed levels the next waits an hour.
  static constexpr float kRetryTick = -3600.f;

  static RushConfig::LevelRushConfigManager& Tables();
  Record& GetStorageActivityData();
  const Record& ReadRecord() const;

  // ---- round ----
  bool IsClosedFromServer() const;
  // Asks the server for the lowest client version the rush opens on and
  // stores whether this client is older (closeFromServer); the switch above
  // does not read it.
  void RequestFromServer();
  void UpdateCloseFromServer(bool close);
  // Applies a version reply's JSON text; false (logged) when it does not read.
  bool ApplyMinVersionReply(const std::string& json);
  // Whether a level being prepared counts for the round.
  bool IsLevelCounted(int levelId);
  bool IsActivityOpened();
  const Config::LevelRush::MainConfig* GetActiveLevelRushConfig() const;
  int GetStars() const;
  int64_t GetLevelRushLeftTime() const;
  std::string GetLevelRushLeftTimeString() const;
  void AddStars(int stars);
  bool CheckClaimReward(std::function<void()> closedRewardAction);
  bool TryPopFailed();
  bool ShouldNotice(bool checkCoolDown);
  bool TryPopNotice();
  bool TryPopLevelRushMain();
  bool IsCanClaimPassLevelReward();
  // Grants the first pass-level reward row once and shows it; action runs when
  // the reward window closes.
  void ClaimPassLevelReward(std::function<void()> action);
  void UpdateActivityState();
  int64_t GetNextResetTimeStamp() const;
  void ResetActivityProgress();
  void GotoPlay();
  bool LevelPassed = false;

  // The first 04:00 boundary after `activeTime` given today's 04:00 (`today`), ms.
  static int64_t NextResetAfter(uint64_t activeTime, int64_t today);
  // Today's 04:00 of the device's local time, as UTC ms.
  static int64_t TodayFourAm();
  // The group of a player: rows 2..n first, row 1 only when none of them matches.
  static const Config::LevelRush::UserGroup* PickUserGroup(const std::vector<Config::LevelRush::UserGroup>& groups,
                                                           int64_t value, int level);
  int64_t GetUserValue() const;
  int GetUserCanGetStars() const;
  // The player's group among the configured ones (PickUserGroup); null when none matches.
  const Config::LevelRush::UserGroup* GetLevelRushUserGroupConfig(int64_t userValue, int userCurrentLevel) const;
  // Whether enough unpassed levels remain for the player's group: strictly more than its target.
  bool IsUnlockByLevel() const;
  // The round's reward set: empty in this build.
  std::map<int, int> GetRewards(const Config::LevelRush::MainConfig& config) const;

  // ---- cards ----
  bool IsCardsEnd() const;
  bool IsCardsActived() const;
  bool IsPaidCard() const;
  void EnsureCardsDealt();
  RushCards<Record> Cards();
  // The same rules over the stored record for queries only: creates and writes nothing.
  RushCards<Record> ReadCards() { return RushCards<Record>(const_cast<Record&>(ReadRecord()), CardOwner()); }
  const RushCardOwner& CardOwner();
  void Purchase();
  bool OnPurchase(const BIIAPExtra* extra = nullptr);

  void SendBI(int action, const std::string& data2, const std::string& data3, bool isAuto);

#ifndef NDEBUG
  void DebugSetLevelRushEndTime();
#endif

  // Server time in ms (tests may set a clock; a world reset drops the model).
  static void SetClockForTests(std::function<uint64_t()> clock);
  static uint64_t Now();
  // Opens the switch for tests of the round start (a world reset closes it).
  static void SetSwitchOpenForTests(bool open);
  float Tick() const { return m_Tick; }

 protected:
  void Update() override;

 private:
  // The group's MainConfig for the player as now (step of a round start).
  const Config::LevelRush::MainConfig* GroupMainConfig() const;
  float m_Tick = 0;
  RushCardOwner owner_;
};

}  // namespace Corvane
