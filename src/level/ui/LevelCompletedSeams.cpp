#include "level/ui/LevelCompletedSeams.h"

#include "app/Seam.h"

namespace Corvane {
namespace {

// A game with none of the events the completed window asks about: no pop-up
// opens (the chain goes on by itself), no points, no level rush.
class NoCompletedEvents final : public ILevelCompletedEvents {
 public:
  bool OpenComboMasterReward(std::function<void()>, LevelCollection*, int) override {
    app::WarnSeamUnfilled("LevelCompletedServices.ComboMasterReward", "no combo master reward opens");
    return false;
  }
  bool OpenPiggyBankReward(std::function<void()>, LevelCollection*) override {
    app::WarnSeamUnfilled("LevelCompletedServices.PiggyBankReward", "no piggy bank reward opens");
    return false;
  }
  int ExpressCompetePlayerScore(LevelCollection*) override {
    app::WarnSeamUnfilled("LevelCompletedServices.ExpressCompete", "no express compete points");
    return 0;
  }
  bool IsSmileCollectionRank() override {
    app::WarnSeamUnfilled("LevelCompletedServices.CollectionRank", "no collection rank runs");
    return false;
  }
  void CollectionRankAddScore(int) override {
    app::WarnSeamUnfilled("LevelCompletedServices.CollectionRank", "no collection rank runs");
  }
  void ShowLeaderBoardTag(engine::GameObject*, int) override {
    app::WarnSeamUnfilled("LevelCompletedServices.LeaderBoardTag", "no leaderboard tag shows");
  }
  void LevelRushPassed() override {
    app::WarnSeamUnfilled("LevelCompletedServices.LevelRush", "the level rush is not told");
  }
  bool LevelRushAddStarAndClaim(std::function<void()>) override {
    app::WarnSeamUnfilled("LevelCompletedServices.LevelRush", "the level rush is not told");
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
