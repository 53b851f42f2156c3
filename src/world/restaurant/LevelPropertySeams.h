#pragma once
// What the restaurant window asks of guides that are built later: the upgrade
// guide, the boost guide, the new-world guide and the world guide's own
// bookkeeping. A narrow interface; RestaurantWindowServices hands out the
// installed provider, or a default that answers as a game without it (no
// guide shows) and logs one warning the first time it is asked. Main thread
// only.
#include <functional>

#include "engine/Routine.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Corvane {

class LevelStart2PlayStateView;

class IRestaurantWindowGuides {
 public:
  virtual ~IRestaurantWindowGuides() = default;
  // The upgrade guide's forced run after the opening key flight (its window
  // notices go through FoodCookerGuideServices).
  virtual engine::Routine StartUpgradeGuiderForce(int completedLevelId) = 0;
  // The boost guide on the start panel.
  virtual engine::Routine StartBoostGuider(LevelStart2PlayStateView* panel) = 0;
  // The new-world guide on the next world's box.
  virtual bool CanNewWorldBeUnlocked() = 0;
  virtual engine::Routine StartGuiderGotLastKey2UnlockNewWorld(engine::GameObject* cell,
                                                               std::function<void()> action) = 0;
  // The world guide's own bookkeeping: a step stored as finished, the shown
  // guide taken down.
  virtual void SaveWorldGuideStep(int step) = 0;
  virtual void HideWorldGuide() = 0;
};

// Set* keeps the pointer (not owned; null restores the default).
struct RestaurantWindowServices {
  static IRestaurantWindowGuides& Guides();
  static void SetGuides(IRestaurantWindowGuides* guides);
};

}  // namespace Corvane
