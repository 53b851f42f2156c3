#include "level/ui/LevelCompletedSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

// A game with none of the events the completed window asks about: no pop-up
// opens (the chain goes on by itself), no points, no level rush.
class NoCompletedEvents final : public ILevelCompletedEvents {
 public:
  bool OpenComboMasterReward(std::function<void()>, LevelCollection*, int) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.ComboMasterReward", "no combo master reward opens");
    return false;
  }
  bool OpenPiggyBankReward(std::function<void()>, LevelCollection*) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.PiggyBankReward", "no piggy bank reward opens");
    return false;
  }
  int ExpressCompetePlayerScore(LevelCollection*) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.ExpressCompete", "no express compete points");
    return 0;
  }
  bool IsSmileCollectionRank() override {
    engine::WarnSeamUnfilled("LevelCompletedServices.CollectionRank", "no collection rank runs");
    return false;
  }
  void CollectionRankAddScore(int) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.CollectionRank", "no collection rank runs");
  }
  void ShowLeaderBoardTag(engine::GameObject*, int) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.LeaderBoardTag", "no leaderboard tag shows");
  }
  void LevelRushPassed() override {
    engine::WarnSeamUnfilled("LevelCompletedServices.LevelRush", "the level rush is not told");
  }
  bool LevelRushAddStarAndClaim(std::function<void()>) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.LevelRush", "the level rush is not told");
    return false;
  }
};

ILevelCompletedEvents*& Installed() {
  static ILevelCompletedEvents* installed = nullptr;
  return installed;
}

}  // namespace

ILevelCompletedEvents& LevelCompletedServices::Events() {
  static NoCompletedEvents none;
  ILevelCompletedEvents* installed = Installed();
  return installed ? *installed : none;
}

void LevelCompletedServices::SetEvents(ILevelCompletedEvents* events) { Installed() = events; }

}  // namespace Corvane
