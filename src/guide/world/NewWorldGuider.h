#pragma once
// The new-world guide: from the level cell that gave a world's last key back
// to the map, from the map to the next world's button, and on the first
// visit of a new world to its first restaurant. Each is one step of the step
// guide; the step ids of the last two carry the world id, so they run once
// per world. Main thread only.
#include <functional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class WorldGuideManager;

class NewWorldGuider : public Manager<NewWorldGuider> {
 public:
  static constexpr int kUnlockStepBase = 11110000;
  static constexpr int kFirstRestaurantStepBase = 11110100;

  int _step = -1;  // not used

  bool CanNewWorldBeUnlocked() const;
  bool Is1stTimeEnterNewWorld() const;

  engine::Routine StartGuiderGotLastKey2UnlockNewWorld(engine::GameObject* target, std::function<void()> scrollAction);
  engine::Routine StartGuiderGotLastKey(engine::Ref<engine::GameObject> target, std::function<void()> scrollAction);
  engine::Routine StartGuiderUnlockNewWorld(engine::Ref<engine::GameObject> target, std::function<void()> callback);
  // `target`: the restaurant node of the world map.
  engine::Routine StartGuiderNewWorld1stRestaurant(engine::Ref<engine::GameObject> target);

 private:
  WorldGuideManager* _wgm() const;
  static int CurrWorldId();
};

}  // namespace Corvane
