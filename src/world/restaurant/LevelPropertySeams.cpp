/*
 * Holds the installed guide provider of the restaurant window and falls back to a built-in one
 * that shows no guide. The pointer is looked at on each call of Guides(), so a new provider counts
 * from the next call on, while a reference kept from before still names the old one.
 */
#include "world/restaurant/LevelPropertySeams.h"

#include "engine/Seam.h"

namespace Corvane {

namespace {

// A routine that finishes without waiting, so callers can treat an absent guide like one that has
// run.
engine::Routine Nothing() { co_return; }

class DefaultGuides final : public IRestaurantWindowGuides {
 public:
  engine::Routine StartUpgradeGuiderForce(int) override {
    engine::WarnSeamUnfilled("RestaurantWindowServices::SetGuides", "no upgrade guide on the restaurant window");
    return Nothing();
  }
  engine::Routine StartBoostGuider(LevelStart2PlayStateView*) override {
    engine::WarnSeamUnfilled("RestaurantWindowServices::SetGuides", "no boost guide on the restaurant window");
    return Nothing();
  }
  bool CanNewWorldBeUnlocked() override {
    engine::WarnSeamUnfilled("RestaurantWindowServices::SetGuides", "no new-world guide on the restaurant window");
    return false;
  }
  engine::Routine StartGuiderGotLastKey2UnlockNewWorld(engine::GameObject*, std::function<void()>) override {
    engine::WarnSeamUnfilled("RestaurantWindowServices::SetGuides", "no new-world guide on the restaurant window");
    return Nothing();
  }
  void SaveWorldGuideStep(int) override {
    engine::WarnSeamUnfilled("RestaurantWindowServices::SetGuides", "a world guide step is not saved");
  }
  void HideWorldGuide() override {
    engine::WarnSeamUnfilled("RestaurantWindowServices::SetGuides", "the world guide is not hidden");
  }
};

DefaultGuides gDefaultGuides;
// Not owned. A provider has to be replaced or reset to null before it is destroyed, or Guides()
// would return a dangling reference.
IRestaurantWindowGuides* gGuides = nullptr;

}  // namespace

IRestaurantWindowGuides& RestaurantWindowServices::Guides() { return gGuides ? *gGuides : gDefaultGuides; }
void RestaurantWindowServices::SetGuides(IRestaurantWindowGuides* guides) { gGuides = guides; }

}  // namespace Corvane
