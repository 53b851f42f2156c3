#pragma once
// What the level-completed window asks of event subsystems that later issues
// build: the combo master reward and piggy bank pop-ups of its post-level
// chain, the event points and counters it shows, and the level rush. Every
// event adds its provider; they are asked in the order they were added: the
// first pop-up that opens owns the chain's step, points add up, a flag holds
// when any provider says so, and notices reach every provider. A provider
// implements only the members of its event (the others decline). With no
// provider, or none answering, the default answers as a game without those
// events (nothing opens, no points) and an empty list logs one warning per
// member the first time it is asked. Main thread only.
#include <functional>

#include "engine/ProviderList.h"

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
  virtual bool OpenComboMasterReward(std::function<void()> /*next*/, LevelCollection* /*level*/,
                                     int /*chestConfig*/) {
    return engine::DeclineAnswer(false);
  }
  // The piggy bank's reward pop-up (either piggy bank), the same way.
  virtual bool OpenPiggyBankReward(std::function<void()> /*next*/, LevelCollection* /*level*/) {
    return engine::DeclineAnswer(false);
  }
  // Points of the express compete event won in the level.
  virtual int ExpressCompetePlayerScore(LevelCollection* /*level*/) { return engine::DeclineAnswer(0); }
  // A collection-rank event that counts smiles is running.
  virtual bool IsSmileCollectionRank() { return engine::DeclineAnswer(false); }
  virtual void CollectionRankAddScore(int /*count*/) { engine::DeclineAnswer(); }
  // The leaderboard tag at `anchor` with the customers served.
  virtual void ShowLeaderBoardTag(engine::GameObject* /*anchor*/, int /*served*/) { engine::DeclineAnswer(); }
  // The level rush: the level was passed; a star for it, and whether its
  // reward flow took `action` over (it runs `action` when done).
  virtual void LevelRushPassed() { engine::DeclineAnswer(); }
  virtual bool LevelRushAddStarAndClaim(std::function<void()> /*action*/) { return engine::DeclineAnswer(false); }
};

struct LevelCompletedServices {
  // The providers' combined answers.
  static ILevelCompletedEvents& Events();
  // Not owned. Adding one already added keeps it once.
  static void AddEvents(ILevelCompletedEvents* events);
  static void RemoveEvents(ILevelCompletedEvents* events);
  // Drops every provider (tests).
  static void ClearEvents();
};

}  // namespace Corvane
