#pragma once
// The tables of the Christmas event. One configuration text serves both
// phases: the snow phase keeps the first "activityconfig" row and the bell
// phase the second, and each keeps only the cards, level rows, stages,
// customer names and multipliers of its own row. The bell phase also reads
// the decoration table (never filtered). The bell levels come from the
// game's resources for map 99 of world 99. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "activity/level/ActivityLevelConfigManager.h"
#include "config/ConfigRecord.h"

namespace Corvane {

namespace Config {
class WorldConfig;
class WorldMapConfig;
}  // namespace Config
class MapConfigSet;

// One decoration of the Christmas scene.
class XmasDecorationConfig : public Config::ConfigRecord<XmasDecorationConfig> {
 public:
  // Also the CardID of the bell card that prices it.
  Config::Column<int> DecorID{this, "DecorID"};
  Config::Column<std::string> DecorName{this, "DecorName"};
  // The decoration's node in the scene and its sprite; "GuideTree" is the tree.
  Config::Column<std::string> ImageName{this, "ImageName"};
  // Decoration ids that must be unlocked first, "id,id,...".
  Config::Column<std::string> Preconditions{this, "Preconditions"};
};

// What both phase managers share: the table reader and the phase's row.
class XmasPhaseConfigManager : public ActivityConfigManagerInterface {
 public:
  // Parses the text (an unreadable text is logged and changes nothing), then
  // keeps the phase's own rows.
  void InitConfigs(const std::string& configJson) override;
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override { return manager_.NPCNames(); }
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;

  // The phase's "activityconfig" row; null when the text has too few rows.
  std::shared_ptr<ActivityConfig> GetActivityConfig() const;
  const ActivityConfigManager::Rows<ActivityCardConfig>& Cards() const { return manager_.Cards(); }
  const ActivityConfigManager::Rows<ActivityStage>& Stages() const { return manager_.Stages(); }
  const ActivityConfigManager::Rows<ActivityMultiplierConfig>& Multipliers() const { return manager_.Multipliers(); }
  std::shared_ptr<ActivityStage> StageOf(int stageId) const;
  std::shared_ptr<ActivityCardConfig> GetCardConfig(int cardId) const;
  // The last stage row: claiming it ends the phase's track.
  bool IsFinalStage(int stageId) const;

 protected:
  XmasPhaseConfigManager(size_t rowIndex, const char* name) : rowIndex_(rowIndex), name_(name) {}
  // Which id the level rows are matched on.
  virtual int LevelKey(const LevelCollection& lc) const = 0;
  // Called after the phase's rows were kept (only when the row exists).
  virtual void OnPhaseRows(const Config::Json& /*root*/) {}

  ActivityConfigManager manager_;

 private:
  size_t rowIndex_;
  const char* name_;
};

class XmasSnowActivityConfigManager final : public XmasPhaseConfigManager {
 public:
  static XmasSnowActivityConfigManager& instance();
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::XmasSnow; }
  // Days after the snow start when the multiplier applies; 65535 without a row.
  uint64_t GetMultiSnowStartDays() const;
  // The multiplier of a won level's snowflakes; 1 without a row.
  int GetMultiSnow() const;

 private:
  XmasSnowActivityConfigManager() : XmasPhaseConfigManager(0, "XmasSnowActivityConfigManager") {}
  int LevelKey(const LevelCollection& lc) const override;
};

class XmasBellActivityConfigManager final : public XmasPhaseConfigManager {
 public:
  static XmasBellActivityConfigManager& instance();
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::XmasBell; }
  const Config::Rows<XmasDecorationConfig>& XmasDecorationConfigs() const { return decorations_; }
  std::shared_ptr<XmasDecorationConfig> GetDecorationConfig(int decorationId) const;

 private:
  XmasBellActivityConfigManager() : XmasPhaseConfigManager(1, "XmasBellActivityConfigManager") {}
  int LevelKey(const LevelCollection& lc) const override;
  void OnPhaseRows(const Config::Json& root) override;

  Config::Rows<XmasDecorationConfig> decorations_;
};

// The bell levels: "Configs/Map99ActivityConfig/mapconfigs" (levels,
// timelines, upgrade levels, milestones), map 99's configuration set and
// world 99's row. Missing files are logged and leave the previous tables.
class XmasBellLevelConfigManager {
 public:
  static constexpr int WorldId = 99;
  static constexpr int MapId = 99;
  static constexpr const char* kLevelsPath = "Configs/Map99ActivityConfig/mapconfigs";
  static constexpr const char* kWorldPath = "Configs/World99Config/world";

  static XmasBellLevelConfigManager& instance();
  void InitConfigs();

  const Config::Rows<ActivityLevelConfig>& ActivityLevelConfigs() const { return levels_.ActivityLevelConfigs(); }
  // The rows are kept in level order: the row at position id - 1 when it has
  // the id, else the first with it, else (no row has it) the row at id - 1.
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int activityLevelId) const;
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int activityLevelId) const;
  bool IsLevelInConfig(int activityLevelId) const { return levels_.IsLevelInConfig(activityLevelId); }
  // The milestone row of an id: the row at position id - 1 when it has the
  // id, else the first with it; none (logged) when no row has it.
  std::shared_ptr<ActivityMilestoneConfig> GetMilestoneConfigByMilestoneId(int milestoneId) const;
  // The bell levels name no milestone.
  std::shared_ptr<ActivityMilestoneConfig> GetMilestoneConfigByLevelId(int /*levelId*/) const { return nullptr; }
  std::shared_ptr<const MapConfigSet> MapConfigs() const { return mapConfigSet_; }
  std::shared_ptr<Config::WorldConfig> WorldConfig() const { return world_; }
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfig() const { return worldMap_; }

 private:
  ActivityLevelConfigManager levels_;
  std::shared_ptr<MapConfigSet> mapConfigSet_;
  std::shared_ptr<Config::WorldConfig> world_;
  std::shared_ptr<Config::WorldMapConfig> worldMap_;
};

}  // namespace Corvane
