/*
 * Combines the answers of registered event providers for the level-completed window.
 * LevelCompletedServices::Events() returns one shared object that asks the provider list on each
 * call and turns to a default object when the list yields nothing. Pop-up steps carry a callback
 * that continues the window's chain, and the boolean result decides who runs it: the provider
 * after true, the caller after false.
 */
#include "level/ui/LevelCompletedSeams.h"

#include <utility>

#include "engine/ProviderList.h"
#include "engine/Seam.h"

namespace Corvane {
namespace {

// A game with none of the events the completed window asks about: no pop-up
// opens (the chain goes on by itself), no points, no level rush.
class NoCompletedEvents final : public ILevelCompletedEvents {
 public:
  // The callback is dropped unrun; returning false leaves the caller to carry on with the chain.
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
  // Shares its seam name with IsSmileCollectionRank, as both concern the same event.
  void CollectionRankAddScore(int) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.CollectionRank", "no collection rank runs");
  }
  void ShowLeaderBoardTag(engine::GameObject*, int) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.LeaderBoardTag", "no leaderboard tag shows");
  }
  void LevelRushPassed() override {
    engine::WarnSeamUnfilled("LevelCompletedServices.LevelRush", "the level rush is not told");
  }
  // False means the action was not taken over, so the caller still has to run it.
  bool LevelRushAddStarAndClaim(std::function<void()>) override {
    engine::WarnSeamUnfilled("LevelCompletedServices.LevelRush", "the level rush is not told");
    return false;
  }
};

// Built on first use, which keeps registration from other static initializers independent of their
// order.
engine::ProviderList<ILevelCompletedEvents>& Providers() {
  static engine::ProviderList<ILevelCompletedEvents> providers;
  return providers;
}

// The providers' answers combined; the default answers what none answered.
class CombinedCompletedEvents final : public ILevelCompletedEvents {
 public:
  bool OpenComboMasterReward(std::function<void()> next, LevelCollection* level, int chestConfig) override {
    // Wrapped once before the search, so all providers asked share the same guarded continuation
    // and the chain's step cannot be advanced by each copy on its own.
    next = engine::RunOnce(std::move(next));
    return engine::OrDefault(
        Providers().FirstTrue([&](ILevelCompletedEvents& p) { return p.OpenComboMasterReward(next, level, chestConfig); }),
        [&] { return none_.OpenComboMasterReward(next, level, chestConfig); });
  }
  bool OpenPiggyBankReward(std::function<void()> next, LevelCollection* level) override {
    // A provider that returns false must leave this callback alone, since the next provider or the
    // caller then continues the chain.
    next = engine::RunOnce(std::move(next));
    return engine::OrDefault(
        Providers().FirstTrue([&](ILevelCompletedEvents& p) { return p.OpenPiggyBankReward(next, level); }),
        [&] { return none_.OpenPiggyBankReward(next, level); });
  }
  int ExpressCompetePlayerScore(LevelCollection* level) override {
    // Unlike the flags, this asks for a sum that starts at 0: providers answering 3, 0 and 4 give
    // 7.
    return engine::OrDefault(
        Providers().Fold(0, [&](ILevelCompletedEvents& p) { return p.ExpressCompetePlayerScore(level); },
                         [](int sum, int points) { return sum + points; }),
        [&] { return none_.ExpressCompetePlayerScore(level); });
  }
  bool IsSmileCollectionRank() override {
    return engine::OrDefault(Providers().FirstTrue([](ILevelCompletedEvents& p) { return p.IsSmileCollectionRank(); }),
                             [&] { return none_.IsSmileCollectionRank(); });
  }
  void CollectionRankAddScore(int count) override {
    // The count goes unchanged to each provider, so one whose event does not count smiles has to
    // ignore it.
    if (!Providers().All([&](ILevelCompletedEvents& p) { p.CollectionRankAddScore(count); }))
      none_.CollectionRankAddScore(count);
  }
  void ShowLeaderBoardTag(engine::GameObject* anchor, int served) override {
    if (!Providers().All([&](ILevelCompletedEvents& p) { p.ShowLeaderBoardTag(anchor, served); }))
      none_.ShowLeaderBoardTag(anchor, served);
  }
  void LevelRushPassed() override {
    if (!Providers().All([](ILevelCompletedEvents& p) { p.LevelRushPassed(); })) none_.LevelRushPassed();
  }
  bool LevelRushAddStarAndClaim(std::function<void()> action) override {
    action = engine::RunOnce(std::move(action));
    // The search stops at the first provider that takes the action, so those added after it are
    // not asked to add their star; LevelRushPassed, by contrast, goes to all.
    return engine::OrDefault(
        Providers().FirstTrue([&](ILevelCompletedEvents& p) { return p.LevelRushAddStarAndClaim(action); }),
        [&] { return none_.LevelRushAddStarAndClaim(action); });
  }

 private:
  // Called directly and not registered, so the list can be empty while answers are still given.
  NoCompletedEvents none_;
};

}  // namespace

// The returned reference lasts until program exit and may be kept; changes to the provider list
// show through it at the next call.
ILevelCompletedEvents& LevelCompletedServices::Events() {
  static CombinedCompletedEvents combined;
  return combined;
}

// The bare pointer is stored, so RemoveEvents has to come before the provider's destruction.
void LevelCompletedServices::AddEvents(ILevelCompletedEvents* events) { Providers().Add(events); }
void LevelCompletedServices::RemoveEvents(ILevelCompletedEvents* events) { Providers().Remove(events); }
void LevelCompletedServices::ClearEvents() { Providers().Clear(); }

}  // namespace Corvane
