#include "world/restaurant/LevelStart2PlaySeams.h"

#include <memory>
#include <utility>

#include "app/Seam.h"

// The level tips window is a unit of its own; once it is in the tree the
// default asks it directly.
#if __has_include("world/restaurant/LevelTipsController.h")
#include "world/restaurant/LevelTipsController.h"
#define CORVANE_HAS_LEVEL_TIPS 1
#endif

// The lobby controller keeps the express race's suggested level.
#if __has_include("world/map/WorldController.h")
#include "world/ClientMgr.h"
#include "world/map/WorldController.h"
#define CORVANE_HAS_WORLD_CONTROLLER 1
#endif

namespace Corvane {
namespace {

// A game without the boost guide, the streak events, the leaderboard, the
// express race, the level tips window and the tip box.
class NoLevelStartServices final : public ILevelStartServices {
 public:
  bool BoostGuiderWillGuide() override {
    app::WarnSeamUnfilled("LevelStartServices.BoostGuiderWillGuide", "no boost guide runs");
    return false;
  }
  void CreateLevelHats(engine::Transform*) override {
    app::WarnSeamUnfilled("LevelStartServices.CreateLevelHats", "no event hat is shown");
  }
  bool TryShowLeaderboardStartUITag(engine::Transform*) override {
    app::WarnSeamUnfilled("LevelStartServices.TryShowLeaderboardStartUITag", "no leaderboard tag is shown");
    return false;
  }
  bool LeaderboardIsNewPlayerAndCanJoin() override {
    app::WarnSeamUnfilled("LevelStartServices.LeaderboardIsNewPlayerAndCanJoin", "the level joins no leaderboard");
    return false;
  }
  int ActivityRecommendLevel() override {
#ifdef CORVANE_HAS_WORLD_CONTROLLER
    if (WorldController* lobby = ClientMgr::Instance()->WorldController) return lobby->AcitvityRecommendLevel;
    return 0;
#else
    app::WarnSeamUnfilled("LevelStartServices.ActivityRecommendLevel", "no event level is suggested");
    return 0;
#endif
  }
  void ExpressCompeteAddEnterGameTimes(int) override {
    app::WarnSeamUnfilled("LevelStartServices.ExpressCompeteAddEnterGameTimes", "the entry is not counted");
  }
  void SetActivityRecommendLevelID(int) override {
    app::WarnSeamUnfilled("LevelStartServices.SetActivityRecommendLevelID", "the event level is not remembered");
  }
#ifdef CORVANE_HAS_LEVEL_TIPS
  bool CanOpenLevelTips(int levelId, int difficulty, bool hasBoost) override {
    return LevelTipsController::CanOpenLevelTips(levelId, difficulty, hasBoost);
  }
  void OpenLevelTips(int levelId, std::shared_ptr<EnterRestaurantParm> p) override {
    LevelTipsController::OpenLevelTips(levelId, std::move(p));
  }
#else
  bool CanOpenLevelTips(int, int, bool) override {
    app::WarnSeamUnfilled("LevelStartServices.CanOpenLevelTips", "the level starts without the tips window");
    return false;
  }
  void OpenLevelTips(int, std::shared_ptr<EnterRestaurantParm>) override {
    app::WarnSeamUnfilled("LevelStartServices.OpenLevelTips", "no tips window opens");
  }
#endif
  void SaveWorldGuideStep(int) override {
    app::WarnSeamUnfilled("LevelStartServices.SaveWorldGuideStep", "the guide step is not saved");
  }
  void ShowTipMsg(engine::Transform*, const std::string&) override {
    app::WarnSeamUnfilled("LevelStartServices.ShowTipMsg", "no goal tip is shown");
  }
  void BindRewardedVideoPlacement(engine::GameObject*, const std::string&) override {
    app::WarnSeamUnfilled("LevelStartServices.BindRewardedVideoPlacement", "the video button's placement is not monitored");
  }
};

NoLevelStartServices& Default() {
  static NoLevelStartServices services;
  return services;
}

ILevelStartServices*& Slot() {
  static ILevelStartServices* services = nullptr;
  return services;
}

}  // namespace

ILevelStartServices& LevelStartServices::Get() { return Slot() ? *Slot() : Default(); }

void LevelStartServices::Set(ILevelStartServices* services) { Slot() = services; }

}  // namespace Corvane
