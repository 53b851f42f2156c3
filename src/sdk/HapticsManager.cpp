/*
 * Guards one lazily created handler with a switch that Init turns on. Playing calls are dropped
 * while the switch is off, and all state lives in one static object that a world reset replaces.
 */
#include "sdk/HapticsManager.h"

#include "engine/World.h"
#include "sdk/HapticsAndroid.h"

namespace Corvane::Haptics {

struct HapticsManager::State {
  bool Active = false;
  std::unique_ptr<HapticsBase> handler;
  bool resetHooked = false;
};

HapticsManager::State& HapticsManager::state() {
  static State s;
  if (!s.resetHooked) {
    // The reset clears this flag too, so the next access registers the hook again.
    s.resetHooked = true;
    // Tests start from a fresh world: switched off, no handler.
    engine::World::AddResetHook([] { s = State{}; });
  }
  return s;
}

HapticsBase* HapticsManager::Handler() {
  State& s = state();
  if (!s.handler) s.handler = std::make_unique<HapticsAndroid>();
  return s.handler.get();
}

bool HapticsManager::Active() { return state().Active; }

void HapticsManager::Init() {
  state().Active = true;
  Handler()->Init();
}

void HapticsManager::Release() { Handler()->Release(); }

void HapticsManager::Vibrate(std::int64_t milliseconds) {
  if (state().Active) Handler()->Vibrate(milliseconds);
}

void HapticsManager::Haptics(HapticTypes type) {
  if (state().Active) Handler()->Haptics(type);
}

bool HapticsManager::Avaiable() {
  State& s = state();
  // A missing handler reads as not available, and asking does not create one.
  return s.handler && s.handler->Avaiable;
}

bool HapticsManager::IsHapticsSupported() {
  State& s = state();
  return s.handler && s.handler->IsHapticsSupported;
}

}  // namespace Corvane::Haptics
