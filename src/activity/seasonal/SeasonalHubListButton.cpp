/*
 * Waits a moment, then builds one guide step from the caller's number and callbacks and asks the
 * guide manager to show it.
 */
#include "activity/seasonal/SeasonalHubListButton.h"

#include <utility>

#include "economy/WorldGuideData.h"
#include "engine/GameObject.h"
#include "guide/world/WorldGuideManager.h"

namespace Corvane {

engine::Routine seasonal::ShowGuideLater(int step, engine::Ref<engine::GameObject> target, std::function<void()> action,
                                         float radiusScale, std::function<void()> after) {
  co_await engine::WaitForSeconds{0.3};
  // The Ref outlives the wait, so a button destroyed in those 0.3 s reads as null here.
  if (!target) co_return;
  WorldGuideData data;
  data.isSave = true;
  data.step = step;
  data.tutorialId = step;
  data.hasCircle = true;
  data.target = target.Get();
  data.callbackInside = std::move(action);
  if (radiusScale > 0) data.radiusScale = radiusScale;
  if (after) data.postCallback = std::move(after);
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

}  // namespace Corvane
