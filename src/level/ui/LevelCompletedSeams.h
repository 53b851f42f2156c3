#pragma once
// What the level-completed window asks of event subsystems that later issues
// build: the combo master reward and piggy bank pop-ups of its post-level
// chain, the event points and counters it shows, and the level rush. The
// default answers as a game without those events (nothing opens, no points)
// and logs one warning per member the first time it is asked. Main thread only.
#include <functional>

namespace engine {
class GameObject;
}

namespace Corvane {

class LevelCollection;

class ILevelCompletedEvents {
 public:
  virtual ~ILevelCompletedEvents() = default;
  // The combo master reward pop-up; true when it opened. It then owns `next`
  // and runs it once when it is done (dropping it unrun also ends its step).
  virtual bool OpenComboMasterReward(std::function<void()> next, LevelCollection* level, int chestConfig) = 0;
  // The piggy bank's reward pop-up (either piggy bank), the same way.
  virtual bool OpenPiggyBankReward(std::function<void()> next, LevelCollection* level) = 0;
  // Points of the express compete event won in the level.
  virtual int ExpressCompetePlayerScore(LevelCollection* level) = 0;
  // A collection-rank event that counts smiles is running.
  virtual bool IsSmileCollectionRank() = 0;
  virtual void CollectionRankAddScore(int count) = 0;
  // The leaderboard tag at `anchor` with the customers served.
  virtual void ShowLeaderBoardTag(engine::GameObject* anchor, int served) = 0;
  // The level rush: the level was passed; a star for it, and whether its
  // reward flow took `action` over (it runs `action` when done).
  virtual void LevelRushPassed() = 0;
  virtual bool LevelRushAddStarAndClaim(std::function<void()> action) = 0;
};

struct LevelCompletedServices {
  static ILevelCompletedEvents& Events();
  // Not owned; null restores the default.
  static void SetEvents(ILevelCompletedEvents* events);
};

}  // namespace Corvane
