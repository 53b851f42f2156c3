#pragma once
// How the level hooks reach the event models and their configuration
// managers, whatever the event: a model that takes part in levels implements
// ActivityModelInterface, its configuration manager implements
// ActivityConfigManagerInterface, and both are registered by event type in
// ActivityLevelModels. A type with nothing registered has no level part; the
// hooks then do nothing for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/core/ActivityType.h"

namespace Corvane {

class LevelCollection;
// Rows of the shared event tables (activity/config).
class ActivityNPCList;
class ActivityLevelProbability;

// The event currencies (ActivityConfig::CurrencyType).
enum class ActivityCurrencyType : int32_t {
  None = 0,
  HalloweenCandy = 1,
  ThanksgivingLeaf = 2,
  XmasSnow = 3,
  XmasBell = 4,
  FreeToken = 5,
};

class ActivityModelInterface {
 public:
  virtual ~ActivityModelInterface() = default;
  // The event's album is unlocked for the player.
  virtual bool IsGalleryUnlocked() = 0;
  // Gets the event ready for a level being built; `isActivityOpened` says
  // whether the event takes part.
  virtual void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) = 0;
  // Stores what the finished level brought the event.
  virtual void SaveResult(LevelCollection& lc) = 0;
};

class ActivityConfigManagerInterface {
 public:
  virtual ~ActivityConfigManagerInterface() = default;
  // Parses the event's configuration text (the server entry's config).
  virtual void InitConfigs(const std::string& configJson) = 0;
  // The bases of the event's customer avatar names, in table order.
  virtual const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const = 0;
  virtual ActivityCurrencyType CurrencyType() const = 0;
  // The event's currency drop row for the level; nullptr when none.
  virtual std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) = 0;
};

// The level parts of the event models, by type (process-wide; kept across
// world resets, like the receivers of the event list).
struct ActivityLevelModels {
  using ModelSource = std::function<ActivityModelInterface*()>;
  using ConfigSource = std::function<ActivityConfigManagerInterface*()>;
  // Replaces what the type had.
  static void Register(EActivityType type, ModelSource model, ConfigSource config);
  static void Unregister(EActivityType type);
  // nullptr when no model serves the type.
  static ActivityModelInterface* ModelOf(EActivityType type);
  static ActivityConfigManagerInterface* ConfigOf(EActivityType type);
};

}  // namespace Corvane
