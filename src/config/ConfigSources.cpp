/*
 * Holds the two functions that records ask for localized texts and level progress, with a fallback
 * for each while it is not installed; a world reset drops both, so they have to be installed
 * again.
 */
#include "config/ConfigSources.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "sdk/GameLog.h"

namespace Corvane::Config {

namespace {
struct Sources {
  TextLookup lookup;
  LevelUnlockedCheck unlocked;
  bool warnedText = false;
  bool warnedLevel = false;
  bool hooked = false;
};
Sources& S() {
  static Sources sources;
  if (!sources.hooked) {
    sources.hooked = true;
    // Clears hooked too, so the next use registers a new hook.
    engine::World::AddResetHook([] { S() = Sources{}; });
  }
  return sources;
}
}  // namespace

void SetTextLookup(TextLookup lookup) { S().lookup = std::move(lookup); }

std::string LocalizedText(const std::string& key) {
  Sources& s = S();
  if (s.lookup) return s.lookup(key);
  // One warning until the next reset, however many keys are asked for.
  if (!s.warnedText) {
    s.warnedText = true;
    CorvaneKit::GameLog::LogWarning("[config] no localized text source is installed; text keys show as themselves");
  }
  return key;
}

void SetLevelUnlockedCheck(LevelUnlockedCheck check) { S().unlocked = std::move(check); }

bool IsLevelUnlocked(int levelId) {
  Sources& s = S();
  if (s.unlocked) return s.unlocked(levelId);
  if (!s.warnedLevel) {
    s.warnedLevel = true;
    CorvaneKit::GameLog::LogWarning("[config] no level progress is installed; no level counts as unlocked");
  }
  return false;
}

}  // namespace Corvane::Config
