/*
 * Fans each level event out to the registered listeners. Notifications go through Tell, which
 * warns when nobody listens, while the two yes-or-no questions ask the list directly and fold the
 * answers into one.
 */
#include "level/LevelStreakListener.h"

#include <string_view>

#include "engine/ProviderList.h"
#include "engine/Seam.h"

namespace Corvane {
namespace {

engine::ProviderList<ILevelStreakListener>& Listeners() {
  static engine::ProviderList<ILevelStreakListener> listeners;
  return listeners;
}

// The seam text only names the call in the warning; it does not choose which listeners are
// reached.
template <class Call>
void Tell(std::string_view seam, Call&& call) {
  if (Listeners().Empty()) {
    engine::WarnSeamUnfilled(seam, "the level goes on as a normal level");
    return;
  }
  Listeners().All(call);
}

}  // namespace

void LevelStreakListeners::Add(ILevelStreakListener* listener) { Listeners().Add(listener); }
void LevelStreakListeners::Remove(ILevelStreakListener* listener) { Listeners().Remove(listener); }
void LevelStreakListeners::Clear() { Listeners().Clear(); }

void LevelStreakListeners::CheckBoostBuff(const EnterGameParm& p) {
  Tell("WinStreakBuffActivityModel.ChcekBoostBuff", [&](ILevelStreakListener& l) { l.CheckBoostBuff(p); });
}

void LevelStreakListeners::SaveCurrentWinCount(int levelId, bool retry) {
  // A retry carries its own name, so the warning tells it from a first entry.
  Tell(retry ? "Rush SaveCurrentWinCount" : "WinStreak/MysteryBox/Rush SaveCurrentWinCount",
       [&](ILevelStreakListener& l) { l.SaveCurrentWinCount(levelId, retry); });
}

void LevelStreakListeners::RecoveryWinCount(int levelId) {
  Tell("WinStreak/MysteryBox/Rush RecoveryWinCount", [&](ILevelStreakListener& l) { l.RecoveryWinCount(levelId); });
}

// Once one listener says yes, the short-circuit skips asking the rest, so an implementation must
// not rely on being called. An empty list gives false without a warning.
bool LevelStreakListeners::IsStreakEventOpen(int eventType) {
  bool open = false;
  Listeners().All([&](ILevelStreakListener& l) { open = open || l.IsStreakEventOpen(eventType); });
  return open;
}

bool LevelStreakListeners::StreakEventGivesBoost(int eventType, int boostType) {
  bool gives = false;
  Listeners().All([&](ILevelStreakListener& l) { gives = gives || l.StreakEventGivesBoost(eventType, boostType); });
  return gives;
}

void LevelStreakListeners::ResetSaveWinCount() {
  Tell("WinStreak/MysteryBox/Rush ResetSaveWinCount", [](ILevelStreakListener& l) { l.ResetSaveWinCount(); });
}

}  // namespace Corvane
