#pragma once
// The express race (type 46): a timed score race of the player against four
// simulated rivals. Won recommended levels earn race points, which fall with
// every start of that level (the global row's attenuation list); the rivals
// score at moments drawn once per instance, one per day slot, and catch up
// only when a window asks (AllNPCTryGetScore). Score rewards unlock at point
// thresholds; the final place pays one rank reward in the reward period,
// after which the standings freeze.
//
// The instance's record is made on its first read, with the player first and
// rivals 1 to 4 named from the shared opponent name pool (drawn without
// return for the whole process). An exhausted pool, a missing rival row or a
// missing global row is logged and falls back (placeholder name, no points).
// The player's total stays 64-bit. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/express/ExpressCompeteConfig.h"

namespace CorvaneKit::Storage {
class StorageCookExpressCompete2021Activity;
class StorageCookExpressCompete2021PlayerData;
}  // namespace CorvaneKit::Storage

namespace Corvane {

enum class ExpressCompete2021RewardType : int { General = 0, Score = 1, VipCustomer = 2, HeadIcon = 3 };
enum class EnterTimesState : int { Continue = 0, Adequate = 1, Purchase = 2, OpenStore = 3 };

struct ExpressCompete2021RewardVO {
  ExpressCompete2021RewardType m_RewardType = ExpressCompete2021RewardType::General;
  int m_RewardId = 0;
  int m_RewardAmount = 0;
};

// One racer as the ranking window shows it.
struct ExpressCompete2021PlayerEntry {
  ExpressCompete2021PlayerEntry(const CorvaneKit::Storage::StorageCookExpressCompete2021PlayerData& racer, int headId);
  std::string m_PlayerName;
  uint64_t m_Score = 0;
  int64_t m_ShowScore = 0;
  std::string m_HeadImage;
  bool m_IsSelf = false;
  int m_HeadID = 0;
  int m_RankIndex = 0;
};

class ExpressCompete2021ActivityModel : public ActivityEntityBaseModel<ExpressCompete2021ActivityModel>,
                                        public ActivityModelInterface {
 public:
  using Record = CorvaneKit::Storage::StorageCookExpressCompete2021Activity;
  static constexpr EActivityType kType = EActivityType::OPS_EVENT_TYPE_EXPRESSCOMPETE2021;
  static constexpr int kStateNone = 0, kStateOpen = 1, kStateReward = 2;
  static constexpr size_t MAX_PLAYER_NAME_LENGTH = 16;
  static constexpr int kRivals = 4;
  // Lane of the ranking window: start and length.
  static constexpr float kLaneStart = -180.0f;
  static constexpr float kLaneLength = 480.0f;

  ExpressCompete2021ActivityConfigManager& Config() const { return ExpressCompete2021ActivityConfigManager::instance(); }
  ExpressCompete2021ActivityConfigManager& m_ActivityConfigManager() const { return Config(); }

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override;
  bool IsActivityAvailable();
  bool IsActivityOpened() override;
  bool IsActivityInReward() override;
  int CurrentState();
  bool GetInvolvedActivity();
  void SetInvolvedActivity();
  std::string GetLeftTimeStr(int state);

  // ---- record and racers ----
  // The instance's record, made (with its racers) on the first read; nullptr
  // before the save is loaded or without an instance.
  std::shared_ptr<Record> GetStorage(const std::string& activityId);
  std::shared_ptr<Record> GetExpressCompete2021Storage() { return GetStorage(ActivityId); }
  // Fills the record's racers afresh: the player (the account's Facebook
  // name and id), then rivals 1 to 4 named from the shared pool, each with
  // its schedule drawn from this instance's times and its npcconfig row.
  void CreatePlayers(Record& record);
  // One rival's score moments (ms): one per slot of a day / `changesPerDay`
  // (0 counts as 1) from `begin`, at a random moment at least `margin` after
  // the slot's start and before `margin` ahead of its end; moments later than
  // `end` are dropped.
  static std::vector<uint64_t> CulAddTime(uint64_t begin, uint64_t end, uint64_t changesPerDay, uint64_t margin);
  std::vector<std::shared_ptr<CorvaneKit::Storage::StorageCookExpressCompete2021PlayerData>> GetPlayersdata();
  void AllNPCTryGetScore();
  // One rival increment: speed x factor + a draw in [lo, hi), rounded half to
  // even, negatives 0.
  static uint64_t NPCAddScore(int lo, int hi, float speed, float factor);
  void SetRobotScore(int position, uint64_t score);
  void SetRank(int place);
  int GetCurRank();
  std::string GetSubFacebookName();
  std::string GetUserID();

  // ---- player points ----
  void AddEnterGameTimes(int levelId);
  uint64_t GetPlayerScore(int levelId);
  uint64_t GetPlayerScoreNext(int levelId);
  void SaveResult(LevelCollection& lc) override;
  void AddPlayerScore(uint64_t points);
  uint64_t GetCurrTurnTotalScore();
  EnterTimesState CurrEnterTimesState() const { return EnterTimesState::OpenStore; }
  bool IsGalleryUnlocked() override { return false; }
  void Prepare2PlayLevel(LevelCollection&, bool) override {}

  // ---- rewards ----
  int TryGetScoreRewardID();
  void GetScoreReward(int rewardId);
  std::vector<int> GetScoreRewardIDs();
  uint64_t GetMaxScoreReward();
  bool CanGetRankReward(int place);
  bool HaveGetRankReward();
  void GetRankReward(int place);
  std::vector<ExpressCompete2021RewardVO> GetRankingTipsList(int place);
  std::vector<ExpressCompete2021RewardVO> GetScoreTipsList(int rewardId);
  const std::vector<ExpressCompete2021RewardVO>& GetClearLevelRewardList();

  // ---- notice, guide, effects ----
  bool ShouldPopNoticeUI();
  void SaveLastPopTimestamp();
  void ResetLastPopTimestamp();
  int GetFlyEffectLastPlayTime();
  void SetFlyEffectLastPlayTime(int day);
  int GetGuideStep();
  void SetGuideStep(int step);
  void RestGuideStep();

  // ---- standings ----
  // Places of scores: 1 + the number of strictly higher scores (equal scores
  // share the better place: 1, 2, 2, 4, 5).
  static std::vector<int> RanksOf(const std::vector<uint64_t>& scores);
  // A runner's x on its lane: start + length x score / (max - min); the start
  // when max is 0 or equals min.
  static float RunnerX(uint64_t score, uint64_t maxScore, uint64_t minScore);

 private:
  void GrantLines(const std::vector<ExpressCompete2021RewardVO>& lines, int reason);
  std::vector<ExpressCompete2021RewardVO> m_ExpressCompeteRewardList;
};

}  // namespace Corvane
