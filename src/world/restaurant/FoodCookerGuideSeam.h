#pragma once
// What the food and cooker tabs and the restaurant window ask of the upgrade
// guide (the forced cooker highlight, the window-open notice, the save of the
// guide step). FoodCookerGuideServices::Guider() hands out the guide that the
// guide services' source names (FCUpgradeGuider, or a test's stand-in), or,
// without a source, a default that shows no guide and warns once.
// Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Toggle;
}

namespace Corvane {

class FoodCookerCellController;

class IFCUpgradeGuider {
 public:
  virtual ~IFCUpgradeGuider() = default;
  // Starts the forced highlight of a cooker cell on the guide's own object;
  // `time` is 1 when some cell is about to play its unlock, else 0. Nothing
  // when no highlight runs.
  virtual std::optional<engine::RoutineHandle> StartGuiderForceHighlightCooker(
      const std::vector<engine::Ref<FoodCookerCellController>>& controllers, float time) = 0;
  // The restaurant window opened with these tabs.
  virtual void OnLevelPropertyOpen(engine::Toggle* levelToggle, engine::Toggle* cookerToggle) = 0;
  // The restaurant window closed: keep the guide step, forget the tabs.
  virtual void Save() = 0;
};

struct FoodCookerGuideServices {
  static IFCUpgradeGuider& Guider();
  // Asked on every use (the guide it names may be made on first use); null
  // restores the default.
  static void SetSource(std::function<IFCUpgradeGuider*()> source);
};

}  // namespace Corvane
