/*
 * Keeps an event's customer avatars registered for its levels. Init builds the avatar names from
 * the event's configuration and registers them, and Prepare2PlayLevel later registers the same
 * names again or withdraws them, so Init has to run first.
 */
#include "activity/ActivityCommonModel.h"

#include <stdexcept>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "config/gallery/GalleryConfigManager.h"
#include "level/customers/AvatarConfig.h"

namespace Corvane {

void ActivityCommonModel::Init(ActivityConfigManagerInterface& activityConfigManager,
                               const std::string& /*activityId*/, const std::string& activityType,
                               uint64_t /*startTime*/, uint64_t /*endTime*/, uint64_t /*rewardEndTime*/,
                               bool /*manualEnd*/, const std::string& configJson,
                               const std::string& /*activitySubType*/) {
  ActivityType = activityType;
  activityConfigManager.InitConfigs(configJson);
  // A repeated Init starts from an empty list, so names of an earlier configuration do not pile
  // up.
  AvatarNames.clear();
  for (const auto& npc : activityConfigManager.NPCNames()) {
    if (!npc) continue;
    // The type is appended to keep names apart between events: NPC "Chef" in type "Easter" gives
    // "ChefEaster".
    std::string avatarName = npc->NpcNameList() + activityType;
    AvatarConfig::InitActivity(activityType, avatarName);
    AvatarNames.push_back(std::move(avatarName));
  }
}

void ActivityCommonModel::Prepare2PlayLevel(LevelCollection& /*lc*/, bool isActivityOpened) {
  if (isActivityOpened) {
    for (const std::string& name : AvatarNames) AvatarConfig::InitActivity(ActivityType, name);
  } else {
    // Withdraws by event type, not name by name; AvatarNames is kept, so a later call with the
    // event open can register them again.
    AvatarConfig::ClearCollectionAvatarNames(ActivityType);
  }
}

bool ActivityCommonModel::IsGalleryUnlocked() {
  throw std::logic_error("ActivityCommonModel.IsGalleryUnlocked is not implemented");
}

void ActivityCommonModel::SaveResult(LevelCollection& /*lc*/) {
  throw std::logic_error("ActivityCommonModel.SaveResult is not implemented");
}

GalleryActivityModelManager* ActivityCommonModel::_modelManager() { return GalleryActivityModelManager::Instance(); }

GalleryConfigManager* ActivityCommonModel::_configManager() { return GalleryConfigManager::Instance(); }

}  // namespace Corvane
