#pragma once
// The league's frame check: once its timer has run out it asks every frame
// whether the player takes part, and as soon as that holds it refreshes the
// league tasks and waits another minute. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit::Storage {
class StorageCook;
class StorageLeaderBoard;
}  // namespace CorvaneKit::Storage

namespace Corvane {

struct LeaderboardRewardVO;

class LeaderBoardModel : public Manager<LeaderBoardModel> {
 public:
  static constexpr float kCheckPeriod = 60;
  // The current save's league record and root record; null before a save is loaded.
  static CorvaneKit::Storage::StorageLeaderBoard* Storage();
  static CorvaneKit::Storage::StorageCook* StorageCook();
  // The player's Facebook name and id from the save's common record ("" and 0 without one).
  static std::string GetFaceBookName();
  static uint64_t GetPlayerID();
  // The reward lines of a phase's champion reward and of a task-stage box;
  // empty for a phase or box that is not configured.
  static std::vector<LeaderboardRewardVO> GetRankingTipsRewardList(int phaseID);
  static std::vector<LeaderboardRewardVO> GetProccessRewardTipsRewardList(int giftIndex);
  bool CanAutoShowHelp() const;
  void SetHasShowHelp();
  float checkTime = kCheckPeriod;

 protected:
  void Update() override;
};

}  // namespace Corvane
