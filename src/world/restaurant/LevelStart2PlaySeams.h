#pragma once
// What the start panel asks of services that later parts of the game build:
// the boost guide, the win-streak and mystery-box level hats, the league
// leaderboard's tag and entry, the express race event's entry count and
// remembered level, the level tips window, the world guide's step saving, the
// goal tip box and the rewarded-video placement monitor. Every service adds
// its provider; they are asked in the order they were added: a flag holds when
// any provider says so, the first tag placed wins, the suggested level is the
// first one given, and notices reach every provider. A provider implements
// only the members of its service (the others decline). With no provider, or
// none answering, the default answers as a game without those services (no
// guide, no event; the level tips window asks itself) and logs one warning per
// member the first time it is asked. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"
#include "engine/ProviderList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

struct EnterRestaurantParm;

class ILevelStartServices {
 public:
  virtual ~ILevelStartServices() = default;
  // The boost guide is about to run on the panel (no video is then offered).
  virtual bool BoostGuiderWillGuide() { return engine::DeclineAnswer(false); }
  // The win-streak event's level hat, then the mystery-box event's, under
  // `anchor` when their events are open.
  virtual void CreateLevelHats(engine::Transform* /*anchor*/) { engine::DeclineAnswer(); }
  // Places the league leaderboard's start tag under `node` (and shows it);
  // true when it did.
  virtual bool TryShowLeaderboardStartUITag(engine::Transform* /*node*/) { return engine::DeclineAnswer(false); }
  // The league leaderboard counts the player as new and open to join.
  virtual bool LeaderboardIsNewPlayerAndCanJoin() { return engine::DeclineAnswer(false); }
  // The express race event's suggested level (0: none).
  virtual int ActivityRecommendLevel() { return engine::DeclineAnswer(0); }
  // One entry into the event's suggested level.
  virtual void ExpressCompeteAddEnterGameTimes(int /*levelId*/) { engine::DeclineAnswer(); }
  // Remembers the event's suggested level for the level scene.
  virtual void SetActivityRecommendLevelID(int /*levelId*/) { engine::DeclineAnswer(); }
  // The level tips window: whether it should open before this level, and
  // opening it (it reopens the restaurant window with `p` afterwards).
  virtual bool CanOpenLevelTips(int /*levelId*/, int /*difficulty*/, bool /*hasBoost*/) {
    return engine::DeclineAnswer(false);
  }
  virtual void OpenLevelTips(int /*levelId*/, std::shared_ptr<EnterRestaurantParm> /*p*/) { engine::DeclineAnswer(); }
  // Saves a world guide step as finished.
  virtual void SaveWorldGuideStep(int /*step*/) { engine::DeclineAnswer(); }
  // Ties the video button's look to whether the placement has a video ready.
  virtual void BindRewardedVideoPlacement(engine::GameObject* /*button*/, const std::string& /*placement*/) {
    engine::DeclineAnswer();
  }
};

struct LevelStartServices {
  // The providers' combined answers.
  static ILevelStartServices& Get();
  // Not owned. Adding one already added keeps it once.
  static void Add(ILevelStartServices* services);
  static void Remove(ILevelStartServices* services);
  // Drops every provider (tests).
  static void Clear();
};

// The level in play, which the panel restarts when it was opened over a
// failed level (the retry window): with the chosen boosts, and those among
// them that come free. The level sets it when its services install; until
// then nothing restarts (warned once).
struct LevelRestart {
  using Restart = std::function<void(const std::vector<BoostTypeEnum>& boosts,
                                     const std::vector<BoostTypeEnum>& freeBoosts)>;
  // Null clears it.
  static void Set(Restart restart);
  static void Run(const std::vector<BoostTypeEnum>& boosts, const std::vector<BoostTypeEnum>& freeBoosts);
};

}  // namespace Corvane
