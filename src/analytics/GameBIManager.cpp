/*
 * Starts a fresh level record, then runs the registered entry hook, which lives in a mutex-guarded
 * static slot.
 */
#include "analytics/GameBIManager.h"

#include <mutex>
#include <utility>

#include "engine/Seam.h"

namespace {

struct HookSlot {
  std::mutex lock;
  GameBIManager::LevelEntryHook hook;
};
HookSlot& Hook() {
  static HookSlot slot;
  return slot;
}

}  // namespace

void GameBIManager::SetLevelEntryHook(LevelEntryHook hook) {
  std::lock_guard guard(Hook().lock);
  Hook().hook = std::move(hook);
}

void GameBIManager::EnterLevel(int levelId, bool isRetry) {
  LevelInfo = LevelRecord();
  LevelInfo.set_enter_mode(isRetry ? "retry" : "entry");
  LevelEntryHook hook;
  {
    // Copied under the lock and called after its release, so a hook may itself call
    // SetLevelEntryHook without deadlock.
    std::lock_guard guard(Hook().lock);
    hook = Hook().hook;
  }
  if (hook) hook(levelId);
  else engine::WarnSeamUnfilled("GameBIManager.SetLevelEntryHook", "the level core's entry step does not run");
}
