#pragma once
// The argument with which a restaurant window is opened: which restaurant of
// which world, the level to focus and the tab asked for.
#include <cstdint>
#include <memory>

#include "app/GameEvents.h"

namespace Corvane {

class LevelModel;
class RestaurantModel;
class WorldModel;

enum class RestaurantUIType : int32_t { Levels = 0, Foods = 1, Cookers = 2 };

struct EnterRestaurantParm {
  RestaurantUIType restaurantUIType = RestaurantUIType::Levels;
  std::shared_ptr<WorldModel> worldModel;
  std::shared_ptr<RestaurantModel> restaurantModel;
  int32_t MapId = 0;
  // The level to select on opening; null lets the window pick by its own rules.
  std::shared_ptr<LevelModel> targetLevelModel;
  OpenLevelUIEvent::Tab tab = OpenLevelUIEvent::Tab::Level;
};

}  // namespace Corvane
