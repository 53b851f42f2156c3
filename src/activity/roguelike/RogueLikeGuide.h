#pragma once
// The event's first-visit guide: ten steps of the world guide, each a
// highlight on one control. Each operation checks its step's preconditions
// and whether it is already finished, hands the request to the world guide
// (some after a short delay, run on this singleton so that it outlives the
// window that asked) and answers whether it started. Sub-step 1 of the
// main-window step is never saved, so it shows again until sub-step 2 ends.
#include <functional>

#include "economy/WorldGuideData.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace engine {
class GameObject;
}

namespace Corvane {

class RogueLikeActivityGuideModel : public Manager<RogueLikeActivityGuideModel> {
 public:
  static bool StartGuideMainIconInWorld(engine::GameObject* button, std::function<void()> click);
  static bool StartGuideMainUi();
  static bool StartGuideLevelDot(engine::GameObject* dot);
  static bool StartGuideChooseBuff(engine::GameObject* buffGroup);
  static bool StartGuidePlayLevel(engine::GameObject* playButton);
  static bool StartGuideSecondaryTargetWorld(engine::GameObject* row);
  static bool StartGuideSecondaryTargetLevel(engine::GameObject* bar, std::function<void()> action);
  static bool StartGuideReservation();
  static bool StartGuideStageReward(engine::GameObject* button);
  static bool StartGuideInfinite();

 private:
  static bool Finished(int step);
  static bool Show(const WorldGuideData& data);
  engine::Routine Delayed(WorldGuideData data, double seconds, bool waitCover);
  engine::Routine EndOfFrameThen(std::function<void()> fn);
};

}  // namespace Corvane
