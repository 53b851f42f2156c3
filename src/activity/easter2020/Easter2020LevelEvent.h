#pragma once
// The Easter 2020 role of the level hooks: its levels on map 98 of world 99,
// its collecting customers, and its windows and objects over its levels.
#include <string>
#include <vector>

#include "activity/level/ActivityLevelEvent.h"
#include "activity/seasonal/SeasonalLevelEvent.h"

namespace Corvane {

class Easter2020ActivityModel;

class Easter2020LevelEvent final : public SeasonalLevelEvent<Easter2020ActivityModel> {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override;
  ActivityConfigManagerInterface* ConfigManager() override;
  std::vector<std::string> AvatarNames() const override;
  std::string GetResFolder() const override;
  IActivityLevelSource* LevelSource() override;
  std::string GetLoadingResPath() const override;
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override;
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override;
};

}  // namespace Corvane
