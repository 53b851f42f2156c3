/*
 * Plugs a test event into the level hooks: the model receives the server entry, passes it on to
 * its customers helper and then puts a level face into the Easter2020 slot of ActivityUtils. The
 * face answers level code from two sources: copies of map 1 and of the first world, taken once in
 * its constructor, and the level sections the model has read from the JSON. It holds a plain
 * reference to the model, so the model owns it and empties the slot when destroyed. The map and
 * world tables must be loaded before the first server entry, since the copies are taken then.
 */
#include "SampleLevelEvent.h"

#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityUtils.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "level/core/LevelCollection.h"

namespace activityleveltest {

using namespace Corvane;

namespace {

constexpr int kEventMapId = 98;
constexpr int kEventWorldId = 99;

// The event's level face: its levels' data and its place in the level hooks.
class SampleLevelFace : public IActivityLevelEvent, public IActivityLevelSource {
 public:
  explicit SampleLevelFace(SampleLevelEventModel& model) : model_(model) {
    // The event's kitchen is a copy of the first restaurant's tables, and its
    // world a copy of the first world with the event map as its one map.
    if (auto map1 = MapConfigManager::Instance()->GetMapConfigSet(1))
      set_ = std::make_shared<MapConfigSet>(map1->DeepCopy());
    const auto& worlds = WorldConfigManager::Instance()->WorldConfigs;
    // With no first world, world_ and worldMap_ stay null, and the lookups below return null even
    // for ids 99 and 98.
    if (worlds && !worlds->empty() && (*worlds)[0]) {
      world_ = std::make_shared<Config::WorldConfig>(*(*worlds)[0]);
      world_->WorldId = kEventWorldId;
      std::shared_ptr<Config::WorldMapConfig> first =
          world_->MapConfigs.empty() ? nullptr : world_->MapConfigs.front();
      // The copied world still shares its map rows through shared_ptr, so the front row is copied
      // as well before it gets id 98; otherwise the first world's own map would be renumbered.
      worldMap_ = first ? std::make_shared<Config::WorldMapConfig>(*first) : std::make_shared<Config::WorldMapConfig>();
      worldMap_->MapId = kEventMapId;
      world_->MapConfigs = {worldMap_};
      // The list and the index by id are replaced together, or a lookup by id would still find the
      // first world's maps.
      world_->MapConfigMap = {{kEventMapId, worldMap_}};
    }
  }

  EActivityType ActivityType() const override { return model_.ActivityType; }
  bool IsActivityOpened() const override { return model_.IsActivityOpened(); }
  bool IsInRewardPeriod() const override { return model_.IsActivityInReward(); }
  ActivityModelInterface* Model() override { return &model_; }
  ActivityConfigManagerInterface* ConfigManager() override { return &model_.Config; }
  std::vector<std::string> AvatarNames() const override { return model_.Customers.AvatarNames; }
  std::string GetResFolder() const override { return SampleLevelEventModel::kResFolder; }
  IActivityLevelSource* LevelSource() override { return this; }
  // The sample has no HUD piece of its own.
  engine::GameObject* CreateLevelObject(ActivityLevelObject, const std::string&, LevelCollection*,
                                        engine::GameObject*) override {
    return nullptr;
  }

  std::shared_ptr<const MapConfigSet> MapConfigSetOf(int mapId) override {
    return mapId == kEventMapId ? set_ : nullptr;
  }
  std::shared_ptr<Config::WorldConfig> WorldConfigOf(int worldId) override {
    return worldId == kEventWorldId ? world_ : nullptr;
  }
  std::shared_ptr<Config::WorldMapConfig> WorldMapConfigOf(int worldId, int mapId) override {
    return worldId == kEventWorldId && mapId == kEventMapId ? worldMap_ : nullptr;
  }
  std::vector<std::shared_ptr<ActivityLevelConfig>> ActivityLevelConfigs() override {
    return model_.Config.Levels.ActivityLevelConfigs();
  }
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int id) override {
    return model_.Config.Levels.GetTimeLineConfigByActivityLevelId(id);
  }
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int id) override {
    return model_.Config.Levels.GetUpgradeConfigByActivityLevelId(id);
  }
  bool IsLevelInConfig(int id) override { return model_.Config.Levels.IsLevelInConfig(id); }

 private:
  SampleLevelEventModel& model_;
  std::shared_ptr<MapConfigSet> set_;
  std::shared_ptr<Config::WorldConfig> world_;
  std::shared_ptr<Config::WorldMapConfig> worldMap_;
};

}  // namespace

void SampleLevelConfigManager::InitConfigs(const std::string& configJson) {
  // If the level sections reject the text, the customer and drop rows of an earlier call stay as
  // they were.
  if (!Levels.InitConfigs(configJson)) return;
  const Config::Json root = Config::Json::parse(configJson);
  auto npcs = Config::ReadSharedTable<ActivityNPCList>(root, "npclist");
  auto drops = Config::ReadSharedTable<ActivityLevelProbability>(root, "levelprobability");
  // A table that is not read empties its member, so rows of a previous configuration do not
  // linger.
  npcs_ = npcs ? std::move(*npcs) : Config::Rows<ActivityNPCList>{};
  drops_ = drops ? std::move(*drops) : Config::Rows<ActivityLevelProbability>{};
}

std::shared_ptr<ActivityLevelProbability> SampleLevelConfigManager::GetActivityLevelProbabilityConfig(
    const LevelCollection& lc) {
  // Null rows are skipped and the first match wins, so the order of the table decides between
  // overlapping rows.
  for (const auto& row : drops_)
    if (row && row->Matches(lc.LevelId)) return row;
  return nullptr;
}

SampleLevelEventModel::SampleLevelEventModel() { activityName = kResFolder; }

SampleLevelEventModel::~SampleLevelEventModel() {
  // The slot is cleared only while it still holds this model's face; a face that another event has
  // put there since stays.
  if (levelFace_ && ActivityUtils::GetLevelEvent(ActivityLevelSlot::Easter2020) == levelFace_.get())
    ActivityUtils::SetLevelEvent(ActivityLevelSlot::Easter2020, nullptr);
}

void SampleLevelEventModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                               uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                               bool manualEnd, const std::string& configJson,
                                               const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  Customers.Init(Config, activityId, activityType, startTime, endTime, rewardEndTime, manualEnd, configJson,
                 activitySubType);
  // Later server entries reuse the face, so the tables are copied once per model.
  if (!levelFace_) levelFace_ = std::make_shared<SampleLevelFace>(*this);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Easter2020, levelFace_);
}

void SampleLevelEventModel::Prepare2PlayLevel(LevelCollection& lc, bool isActivityOpened) {
  Customers.Prepare2PlayLevel(lc, isActivityOpened);
}

void SampleLevelEventModel::SaveResult(LevelCollection& lc) {
  // Added to the running count, so saving several levels sums their tokens.
  Tokens += lc.GetCurrentActivityCount(kType);
  ++SavedLevels;
}

}  // namespace activityleveltest
