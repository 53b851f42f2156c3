#pragma once
// How the level hooks reach the event models and their configuration
// managers, whatever the event: a model that takes part in levels implements
// ActivityModelInterface, its configuration manager implements
// ActivityConfigManagerInterface (the shared tables' ActivityConfigManager
// does). The level hooks find them through the event's IActivityLevelEvent
// (activity/level/ActivityLevelEvent.h).
#include <string>
#include <vector>

#include "activity/config/ActivityTableRecords.h"

namespace Corvane {

class LevelCollection;

class ActivityModelInterface {
 public:
  virtual ~ActivityModelInterface() = default;
  // The event's album is unlocked for the player.
  virtual bool IsGalleryUnlocked() = 0;
  // Gets the event ready for a level being built; `isActivityOpened` says
  // whether the event takes part.
  virtual void Prepare2PlayLevel(LevelCollection* lc, bool isActivityOpened) = 0;
  // Stores what the finished level brought the event.
  virtual void SaveResult(LevelCollection* lc) = 0;
};

class ActivityConfigManagerInterface {
 public:
  virtual ~ActivityConfigManagerInterface() = default;
  // Parses the event's configuration text (the server entry's config).
  virtual void InitConfigs(const std::string& configJson) = 0;
  // The bases of the event's customer avatar names, in table order.
  virtual const std::vector<ActivityNPCList>& GetNPCNames() const = 0;
  virtual ActivityConfig::CurrencyType CurrencyType() const = 0;
  // The event's currency drop row for the level; nullptr when none. Valid
  // until the configuration is read again.
  virtual const ActivityLevelProbability* GetActivityLevelProbabilityConfig(const LevelCollection& lc) const = 0;
};

}  // namespace Corvane
