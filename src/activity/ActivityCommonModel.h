#pragma once
// The level part of an event whose only part in levels is its customers: it
// takes the event's NPC names from its configuration manager, turns each into
// the event's customer avatar name (the NPC name followed by the event's type
// name) and registers or withdraws those avatars when a level is prepared.
// The album and the level result are not its business: IsGalleryUnlocked and
// SaveResult throw std::logic_error. The two album singletons that the event
// models read are reached through it.
#include <cstdint>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"

namespace Corvane {

class GalleryActivityModelManager;
class GalleryConfigManager;

class ActivityCommonModel : public ActivityModelInterface {
 public:
  // The arguments of a server entry plus the event's configuration manager;
  // only the type and the configuration are kept.
  void Init(ActivityConfigManagerInterface& activityConfigManager, const std::string& activityId,
            const std::string& activityType, uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
            bool manualEnd, const std::string& configJson, const std::string& activitySubType);

  bool IsGalleryUnlocked() override;
  void Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) override;
  void SaveResult(LevelCollection& lc) override;

  // The event albums' model and the card gallery's configuration.
  static GalleryActivityModelManager* _modelManager();
  static GalleryConfigManager* _configManager();

  std::string ActivityType;
  std::string AvatarSkin;
  std::vector<std::string> AvatarNames;
};

}  // namespace Corvane
