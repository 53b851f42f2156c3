#pragma once
// What the start panel asks of services that later parts of the game build:
// the boost guide, the win-streak and mystery-box level hats, the league
// leaderboard's tag and entry, the express race event's entry count and
// remembered level, the level tips window, the world guide's step saving, the
// goal tip box and the rewarded-video placement monitor. The default answers
// as a game without those services (no guide, no event, no tips window) and
// logs one warning per member the first time it is asked. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelEnums.h"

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
  virtual bool BoostGuiderWillGuide() = 0;
  // The win-streak event's level hat, then the mystery-box event's, under
  // `anchor` when their events are open.
  virtual void CreateLevelHats(engine::Transform* anchor) = 0;
  // Places the league leaderboard's start tag under `node` (and shows it);
  // true when it did.
  virtual bool TryShowLeaderboardStartUITag(engine::Transform* node) = 0;
  // The league leaderboard counts the player as new and open to join.
  virtual bool LeaderboardIsNewPlayerAndCanJoin() = 0;
  // The express race event's suggested level (0: none).
  virtual int ActivityRecommendLevel() = 0;
  // One entry into the event's suggested level.
  virtual void ExpressCompeteAddEnterGameTimes(int levelId) = 0;
  // Remembers the event's suggested level for the level scene.
  virtual void SetActivityRecommendLevelID(int levelId) = 0;
  // The level tips window: whether it should open before this level, and
  // opening it (it reopens the restaurant window with `p` afterwards).
  virtual bool CanOpenLevelTips(int levelId, int difficulty, bool hasBoost) = 0;
  virtual void OpenLevelTips(int levelId, std::shared_ptr<EnterRestaurantParm> p) = 0;
  // Saves a world guide step as finished.
  virtual void SaveWorldGuideStep(int step) = 0;
  // Opens the tip box next to `target` with `message`.
  virtual void ShowTipMsg(engine::Transform* target, const std::string& message) = 0;
  // Ties the video button's look to whether the placement has a video ready.
  virtual void BindRewardedVideoPlacement(engine::GameObject* button, const std::string& placement) = 0;
};

struct LevelStartServices {
  static ILevelStartServices& Get();
  // Not owned; null restores the default.
  static void Set(ILevelStartServices* services);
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
