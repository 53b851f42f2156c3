#pragma once
// The curtain between a level and its sub-level, as the level driver shows it.
// The curtain's component belongs to the event layer, which fills the hook; the
// driver hands it the pool's curtain object, the kind and two actions: `start`
// runs at the curtain's change point (where the scenes swap), `end` once it is
// over. Without the hook (logged once) or a curtain component nothing shows.
#include <functional>
#include <utility>

#include "engine/Seam.h"

namespace engine {
class GameObject;
}

namespace Corvane::LevelCurtain {

enum class Kind : int { Appear = 0, Win = 1, Fail = 2 };

using ShowFn = std::function<bool(engine::GameObject* curtain, Kind kind, std::function<void()> start,
                                  std::function<void()> end)>;

inline ShowFn& ShowHook() {
  static ShowFn hook;
  return hook;
}

inline void SetShow(ShowFn show) { ShowHook() = std::move(show); }

// True when the curtain shows and will run the actions.
inline bool Show(engine::GameObject* curtain, Kind kind, std::function<void()> start, std::function<void()> end) {
  if (!curtain) return false;
  if (!ShowHook()) {
    engine::WarnSeamUnfilled("LevelCurtain::SetShow", "no curtain between a level and its sub-level");
    return false;
  }
  return ShowHook()(curtain, kind, std::move(start), std::move(end));
}

}  // namespace Corvane::LevelCurtain
