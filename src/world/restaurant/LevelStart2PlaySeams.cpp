/*
 * Merges any number of registered providers into the single service object the start panel asks.
 * Get() returns a combiner that holds no provider itself and goes to the shared list on each call,
 * so providers may come and go between calls. Questions are settled by one provider's answer,
 * notices are offered to the whole list, and the built-in default steps in when neither finds a
 * taker. A separate slot keeps the function that restarts the level in play.
 */
#include "world/restaurant/LevelStart2PlaySeams.h"

#include <memory>
#include <utility>

#include "engine/ProviderList.h"
#include "engine/Seam.h"

// The level tips window is a unit of its own; once it is in the tree the
// default asks it directly.
#include "world/restaurant/LevelTipsController.h"

// The lobby controller keeps the express race's suggested level.
#include "world/ClientMgr.h"
#include "world/map/WorldController.h"

namespace Corvane {
namespace {

// A game without the boost guide, the streak events, the leaderboard, the
// express race, the level tips window and the tip box.
class NoLevelStartServices final : public ILevelStartServices {
 public:
  // False keeps the rewarded video possible: the start panel's Init offers it only when no boost
  // guide is about to run.
  bool BoostGuiderWillGuide() override {
    engine::WarnSeamUnfilled("LevelStartServices.BoostGuiderWillGuide", "no boost guide runs");
    return false;
  }
  void CreateLevelHats(engine::Transform*) override {
    engine::WarnSeamUnfilled("LevelStartServices.CreateLevelHats", "no event hat is shown");
  }
  // False lets TryShowActivityIcon go on and consider the express race icon for the same node.
  bool TryShowLeaderboardStartUITag(engine::Transform*) override {
    engine::WarnSeamUnfilled("LevelStartServices.TryShowLeaderboardStartUITag", "no leaderboard tag is shown");
    return false;
  }
  bool LeaderboardIsNewPlayerAndCanJoin() override {
    engine::WarnSeamUnfilled("LevelStartServices.LeaderboardIsNewPlayerAndCanJoin", "the level joins no leaderboard");
    return false;
  }
  int ActivityRecommendLevel() override {
    // Without a lobby controller the answer is 0, which callers read as no suggested level.
    if (WorldController* lobby = ClientMgr::Instance()->WorldController) return lobby->AcitvityRecommendLevel;
    return 0;
  }
  void ExpressCompeteAddEnterGameTimes(int) override {
    engine::WarnSeamUnfilled("LevelStartServices.ExpressCompeteAddEnterGameTimes", "the entry is not counted");
  }
  void SetActivityRecommendLevelID(int) override {
    engine::WarnSeamUnfilled("LevelStartServices.SetActivityRecommendLevelID", "the event level is not remembered");
  }
  // This member and OpenLevelTips ask the tips window itself, so unlike their neighbours they do
  // real work without a provider.
  bool CanOpenLevelTips(int levelId, int difficulty, bool hasBoost) override {
    return LevelTipsController::CanOpenLevelTips(levelId, difficulty, hasBoost);
  }
  void OpenLevelTips(int levelId, std::shared_ptr<EnterRestaurantParm> p) override {
    LevelTipsController::OpenLevelTips(levelId, std::move(p));
  }
  void SaveWorldGuideStep(int) override {
    engine::WarnSeamUnfilled("LevelStartServices.SaveWorldGuideStep", "the guide step is not saved");
  }
  void BindRewardedVideoPlacement(engine::GameObject*, const std::string&) override {
    engine::WarnSeamUnfilled("LevelStartServices.BindRewardedVideoPlacement", "the video button's placement is not monitored");
  }
};

// A function-local static is built on first use, so a provider that registers while another file's
// statics are being initialised still finds a ready list.
engine::ProviderList<ILevelStartServices>& Providers() {
  static engine::ProviderList<ILevelStartServices> providers;
  return providers;
}

// The providers' answers combined; the default answers what none answered.
class CombinedLevelStartServices final : public ILevelStartServices {
 public:
  bool BoostGuiderWillGuide() override {
    // The default is wrapped in a lambda so that it runs only when needed. Calling none_ directly
    // would log its warning even after a provider had answered.
    return engine::OrDefault(Providers().FirstTrue([](ILevelStartServices& p) { return p.BoostGuiderWillGuide(); }),
                             [&] { return none_.BoostGuiderWillGuide(); });
  }
  void CreateLevelHats(engine::Transform* anchor) override {
    // The default runs only when All reports that no provider took the notice.
    if (!Providers().All([&](ILevelStartServices& p) { p.CreateLevelHats(anchor); })) none_.CreateLevelHats(anchor);
  }
  bool TryShowLeaderboardStartUITag(engine::Transform* node) override {
    return engine::OrDefault(
        Providers().FirstTrue([&](ILevelStartServices& p) { return p.TryShowLeaderboardStartUITag(node); }),
        [&] { return none_.TryShowLeaderboardStartUITag(node); });
  }
  bool LeaderboardIsNewPlayerAndCanJoin() override {
    return engine::OrDefault(
        Providers().FirstTrue([](ILevelStartServices& p) { return p.LeaderboardIsNewPlayerAndCanJoin(); }),
        [&] { return none_.LeaderboardIsNewPlayerAndCanJoin(); });
  }
  int ActivityRecommendLevel() override {
    // The second lambda decides which answers count. With providers answering 0 and then 1043, the
    // 0 is passed over and 1043 is the result.
    return engine::OrDefault(Providers().First([](ILevelStartServices& p) { return p.ActivityRecommendLevel(); },
                                               [](int level) { return level != 0; }),
                             [&] { return none_.ActivityRecommendLevel(); });
  }
  void ExpressCompeteAddEnterGameTimes(int levelId) override {
    if (!Providers().All([&](ILevelStartServices& p) { p.ExpressCompeteAddEnterGameTimes(levelId); }))
      none_.ExpressCompeteAddEnterGameTimes(levelId);
  }
  void SetActivityRecommendLevelID(int levelId) override {
    if (!Providers().All([&](ILevelStartServices& p) { p.SetActivityRecommendLevelID(levelId); }))
      none_.SetActivityRecommendLevelID(levelId);
  }
  bool CanOpenLevelTips(int levelId, int difficulty, bool hasBoost) override {
    return engine::OrDefault(
        Providers().FirstTrue([&](ILevelStartServices& p) { return p.CanOpenLevelTips(levelId, difficulty, hasBoost); }),
        [&] { return none_.CanOpenLevelTips(levelId, difficulty, hasBoost); });
  }
  void OpenLevelTips(int levelId, std::shared_ptr<EnterRestaurantParm> p) override {
    // Each provider gets its own copy of the pointer. Moving p inside the lambda would leave the
    // second provider with null; the fallback may move it because nothing uses p afterwards.
    if (!Providers().All([&](ILevelStartServices& provider) { provider.OpenLevelTips(levelId, p); }))
      none_.OpenLevelTips(levelId, std::move(p));
  }
  void SaveWorldGuideStep(int step) override {
    if (!Providers().All([&](ILevelStartServices& p) { p.SaveWorldGuideStep(step); })) none_.SaveWorldGuideStep(step);
  }
  void BindRewardedVideoPlacement(engine::GameObject* button, const std::string& placement) override {
    if (!Providers().All([&](ILevelStartServices& p) { p.BindRewardedVideoPlacement(button, placement); }))
      none_.BindRewardedVideoPlacement(button, placement);
  }

 private:
  NoLevelStartServices none_;
};

LevelRestart::Restart& RestartSlot() {
  static LevelRestart::Restart restart;
  return restart;
}

}  // namespace

// The reference can be kept across Add and Remove, since the combiner reads the list anew for each
// question.
ILevelStartServices& LevelStartServices::Get() {
  static CombinedLevelStartServices combined;
  return combined;
}

// Only the address is kept, so a provider must be removed before it is destroyed.
void LevelStartServices::Add(ILevelStartServices* services) { Providers().Add(services); }
void LevelStartServices::Remove(ILevelStartServices* services) { Providers().Remove(services); }
void LevelStartServices::Clear() { Providers().Clear(); }

void LevelRestart::Set(Restart restart) { RestartSlot() = std::move(restart); }

// The slot is tested first because calling an empty std::function throws. The first list holds the
// boosts to use, the second those that cost nothing.
void LevelRestart::Run(const std::vector<BoostTypeEnum>& boosts, const std::vector<BoostTypeEnum>& freeBoosts) {
  if (RestartSlot()) RestartSlot()(boosts, freeBoosts);
  else engine::WarnSeamUnfilled("LevelRestart::Set", "the level in play does not restart");
}

}  // namespace Corvane
