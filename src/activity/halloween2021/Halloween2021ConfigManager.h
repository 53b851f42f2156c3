#pragma once
// The Halloween 2021 event's tables, read from the configuration text of its
// server entry: the event row, the decoration scene's buildings and cards,
// the scene guide, the sale bundles, the replay cycle, the ghost sub-levels,
// the progress rewards and reward icons (Halloween2021ConfigManager); the
// designed event levels with their timelines, upgrades and milestones, and
// the shipped map 97 set and world 99 rows (Halloween2021LevelConfigManager).
// Each load replaces the tables; the event row only when the new text has one.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActivityModelInterface.h"
#include "activity/config/ActivityConfigManager.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelConfigManager.h"
#include "config/ConfigRecord.h"
#include "level/core/ActivitySpriteConfig.h"

namespace Corvane::Config {
class ShopConfig;
class TimelineConfig;
class WorldConfig;
class WorldMapConfig;
}  // namespace Corvane::Config

namespace Corvane {

class MapConfigSet;

// The event row ("activityconfig"): the shared event keys and the event's own.
class Halloween2021ActivityConfig : public Config::ConfigRecord<Halloween2021ActivityConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::vector<int>> OpenType{this, "OpenType"};
  Config::Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Config::Column<float> ExchangeRate{this, "ExchangeRate"};
  Config::Column<std::string> ActivityType{this, "ActivityType"};
  Config::Column<int> FreeLeaf{this, "FreeLeaf"};
  Config::Column<int> FreeSnow{this, "FreeSnow"};
  Config::Column<int> FreeBell{this, "FreeBell"};
  Config::Column<int> FreeToken{this, "FreeToken"};
  Config::Column<int> IsOpenTokenBundle{this, "IsOpenTokenBundle"};
  Config::Column<int> TokenBundleOpenTime{this, "TokenBundleOpenTime"};
  Config::Column<std::string> TokenBundleWindow{this, "TokenBundleWindow"};
  Config::Column<int> StartDays{this, "StartDays"};
  // The store item of the double-token prop.
  Config::Column<int> PassShopId{this, "PassShopId"};
  // Start (seconds after the event's start) and length (seconds) of each lucky-days window.
  Config::Column<std::vector<int>> luckyDaysOpenTime{this, "luckyDaysOpenTime"};
  Config::Column<std::vector<int>> luckyDaysTime{this, "luckyDaysTime"};
  Config::Column<int> luckyDaysRewardsRate{this, "luckyDaysRewardsRate"};
  Config::Column<int> SpinToken{this, "SpinToken"};
  // Designed event levels; later numbers are replay levels.
  Config::Column<int> LevelCount{this, "LevelCount"};
  // Base tokens by play count: entry i for the (i+1)-th play, the last for all later ones.
  Config::Column<std::vector<int>> Attenuation{this, "Attenuation"};
  // Offer window of the sale package: two offsets (ms) from the event's start.
  Config::Column<std::vector<int64_t>> SalePackageTime{this, "SalePackageTime"};
  // The ghost sub-level's extra time: price, offers per sub-level (negative: any), seconds.
  Config::Column<int> addLifeCost{this, "addLifeCost"};
  Config::Column<int> addLifeTimes{this, "addLifeTimes"};
  Config::Column<int> addLifeTime{this, "addLifeTime"};
  Config::Column<int> DecrationGuideStepBeginCardID{this, "DecrationGuideStepBeginCardID"};
};

// A designed event level, a row of "level": the common event level row and
// its bonus mark (carried, not read by the event). Its own column reads
// through its own record schema, the common ones through the base's.
class Halloween2021ActivityLevelConfig : public ActivityLevelConfig,
                                         public Config::ConfigRecord<Halloween2021ActivityLevelConfig> {
 public:
  using OwnRecord = Config::ConfigRecord<Halloween2021ActivityLevelConfig>;
  Config::Column<int> IsBonus{static_cast<OwnRecord*>(this), "IsBonus"};

  void FromJson(const Config::Json& object, std::string_view table = {}, bool ignoreCase = false) {
    ActivityLevelConfig::FromJson(object, table, ignoreCase);
    OwnRecord::FromJson(object, table, ignoreCase);
  }
};

class Halloween2021DecorationConfig : public Config::ConfigRecord<Halloween2021DecorationConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> Name{this, "Name"};
  // Buildings to build first; empty: unlocked from the start.
  Config::Column<std::vector<int>> PreList{this, "PreList"};
  Config::Column<int> Price{this, "Price"};
  Config::Column<int> GroupId{this, "GroupId"};
  Config::Column<std::string> PointId{this, "PointId"};
  Config::Column<std::string> BubbleId{this, "BubbleId"};
  Config::Column<std::string> BuildUIId{this, "BuildUIId"};
  // Layout name under "UI/Activities/Halloween2021/" (see PrefabPath).
  Config::Column<std::string> Prefab{this, "Prefab"};
  Config::Column<int> CardID{this, "CardID"};
  Config::Column<std::string> SfxName{this, "SfxName"};

  // The layout's resource path; empty (logged) for a name that is no resource name.
  std::string PrefabPath() const;
  // The build sound's name; empty (logged) for a name that is no resource name.
  std::string SafeSfxName() const;
};

class Halloween2021DecorationGroupConfig : public Config::ConfigRecord<Halloween2021DecorationGroupConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> Name{this, "Name"};
  Config::Column<int> PointId{this, "PointId"};
  Config::Column<std::string> Prefab{this, "Prefab"};
  Config::Column<std::string> SfxgroupName{this, "SfxgroupName"};

  // As for a building: the layout's path, empty (logged) for a bad name.
  std::string PrefabPath() const;
  std::string SafeSfxName() const;
};

class Halloween2021CardConfig : public Config::ConfigRecord<Halloween2021CardConfig> {
 public:
  Config::Column<int> CardID{this, "CardID"};
  Config::Column<int> ShowOrder{this, "ShowOrder"};
  Config::Column<int> ActivityConfigId{this, "ActivityConfigId"};
  Config::Column<std::string> PicName{this, "PicName"};
};

class Halloween2021GuideConfig : public Config::ConfigRecord<Halloween2021GuideConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<bool> IsForce{this, "IsForce"};
  Config::Column<int> DiceNum{this, "DiceNum"};
  Config::Column<bool> ShowHand{this, "ShowHand"};
  // 1: a rectangular hole; otherwise circular.
  Config::Column<int> MaskType{this, "MaskType"};
  Config::Column<int> MaskParm1{this, "MaskParm1"};
  Config::Column<int> MaskParm2{this, "MaskParm2"};
  Config::Column<std::string> TextKey{this, "TextKey"};
  Config::Column<float> NpcScale{this, "NpcScale"};
  Config::Column<bool> FastSave{this, "FastSave"};
};

class Halloween2021BundleConfig : public Config::ConfigRecord<Halloween2021BundleConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<float> Price{this, "Price"};
  Config::Column<int> ShopItemId{this, "ShopItemId"};
  Config::Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  // Counts in the same order; the first is also the pass experience of the purchase.
  Config::Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
  Config::Column<std::string> Discount{this, "Discount"};
};

class Halloween2021GlobalConfig : public Config::ConfigRecord<Halloween2021GlobalConfig> {
 public:
  Config::Column<int> FreeDecorationCoin{this, "FreeDecorationCoin"};
};

// One replay step; replay level k uses row (k - 1) mod the row count.
class Halloween2021RandomConfig : public Config::ConfigRecord<Halloween2021RandomConfig> {
 public:
  Config::Column<int> ID{this, "ID"};
  Config::Column<int> Difficulty{this, "Difficulty"};
};

class Halloween2021ProgressRewardConfig : public Config::ConfigRecord<Halloween2021ProgressRewardConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> Progress{this, "Progress"};
  Config::Column<int> RewardAvatarid{this, "RewardAvatarid"};
  Config::Column<std::vector<int>> RewardIdList{this, "RewardIdList"};
  Config::Column<std::vector<int>> RewardCountList{this, "RewardCountList"};
  Config::Column<int> DisplayValue{this, "DisplayValue"};
  // Filled at load: running sums up to this row and the totals.
  int CumulativeProgress = 0;
  int CumulativeValue = 0;
  int MaxProgress = 0;
  int MaxValue = 0;
};

class Halloween2021RewardIconConfig : public Config::ConfigRecord<Halloween2021RewardIconConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<std::string> Img{this, "Img"};
};

class Halloween2021SpinConfig : public Config::ConfigRecord<Halloween2021SpinConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> Type{this, "Type"};
  Config::Column<int> Position{this, "Position"};
  Config::Column<int> Value{this, "Value"};
  Config::Column<std::vector<int>> Weight{this, "Weight"};
};

class Halloween2021SpinWeightConfig : public Config::ConfigRecord<Halloween2021SpinWeightConfig> {
 public:
  Config::Column<int> Id{this, "Id"};
  Config::Column<int> WeightId{this, "WeightId"};
};

// The designed levels and the map they play on.
class Halloween2021LevelConfigManager {
 public:
  static constexpr int WorldId = 99;
  static constexpr int MapId = 97;
  static constexpr const char* AvatarName = "ghost";

  static Halloween2021LevelConfigManager& Instance();

  // The level sections of the parsed text, then InitMapSetAndWorldConfig.
  void InitConfigs(const Config::Json& root);
  // Loads the map 97 set and the world 99 rows until one load succeeds.
  void InitMapSetAndWorldConfig();

  const Config::Rows<ActivityPlayLevelConfig>& ActivityPlayLevelConfigs() const { return levels_.PlayLevelConfigs(); }
  // The designed event levels ("level").
  const Config::Rows<Halloween2021ActivityLevelConfig>& ActivityLevelConfigs() const { return designed_; }
  const Config::Rows<Config::TimelineConfig>& TimelineConfigs() const { return levels_.TimelineConfigs(); }
  const std::vector<std::map<std::string, int>>& ActivityUpgradeConfigs() const { return levels_.UpgradeConfigs(); }
  const Config::Rows<ActivityMilestoneConfig>& ActivityMilestoneConfigs() const { return levels_.MilestoneConfigs(); }

  // The first designed row whose RmLevelId is the map level; null when none.
  std::shared_ptr<Halloween2021ActivityLevelConfig> GetLevelConfigForLevelId(int mapLevelId) const;
  // By position n - 1 when the entry says n, else the first entry saying n,
  // else position n - 1; past the end: the last entry; none when empty.
  std::optional<std::map<std::string, int>> GetUpgradeConfigByActivityLevelId(int activityLevelId) const;
  std::shared_ptr<Config::TimelineConfig> GetTimeLineConfigByActivityLevelId(int activityLevelId) const;
  std::shared_ptr<ActivityMilestoneConfig> GetMilestoneConfigByMilestoneId(int milestoneId) const;

  const std::shared_ptr<Corvane::MapConfigSet>& GetMapConfigSet() const { return mapSet_; }
  std::shared_ptr<Config::WorldConfig> GetWorldConfig() const { return world_; }
  std::shared_ptr<Config::WorldMapConfig> GetWorldMapConfig() const { return worldMap_; }
  bool IsInit() const { return isInit_; }
  // "ui/map97.ab", "audios/bgm/bgm_easter.ab", "spriteatlas/map97gameatlas.ab".
  static std::vector<std::string> AllResInMap();
  static std::vector<std::string> AllResInGameScene() { return AllResInMap(); }

 private:
  ActivityLevelConfigManager levels_;
  Config::Rows<Halloween2021ActivityLevelConfig> designed_;
  std::shared_ptr<Corvane::MapConfigSet> mapSet_;
  std::shared_ptr<Config::WorldConfig> world_;
  std::shared_ptr<Config::WorldMapConfig> worldMap_;
  bool isInit_ = false;
};

class Halloween2021ConfigManager : public ActivityConfigManagerInterface {
 public:
  static constexpr int ActivityWorldId = 99;
  static constexpr int ActivityMapId = 97;

  static Halloween2021ConfigManager& Instance();

  // Reads every section of the event's text; an empty or unreadable text is
  // logged and keeps the tables.
  void InitConfigs(const std::string& json) override;
  // Not asked of this event: logged, empty.
  const std::vector<std::shared_ptr<ActivityNPCList>>& NPCNames() const override;
  ActivityCurrencyType CurrencyType() const override { return ActivityCurrencyType::FreeToken; }
  std::shared_ptr<ActivityLevelProbability> GetActivityLevelProbabilityConfig(const LevelCollection& lc) override;

  // The event row: the first "activityconfig" row of the last load that had one.
  std::shared_ptr<Halloween2021ActivityConfig> actConfig() const { return actConfig_; }
  std::shared_ptr<Halloween2021ActivityConfig> GetActivityConfig() const { return actConfig_; }
  const Config::Rows<Halloween2021ActivityConfig>& activities() const { return activities_; }
  // The store row of the double-token prop; null when the store has none.
  std::shared_ptr<Config::ShopConfig> doubleProp() const { return m_doubleProp; }
  ActivityConfigManager& SharedTables() { return _manager; }
  const ActivityConfigManager& SharedTables() const { return _manager; }

  std::shared_ptr<Halloween2021BundleConfig> GetBundleByShopItem(int shopItemId) const;
  std::shared_ptr<ActivitySpriteConfig> GetSpriteConfig(int mapLevelId) const;

  std::shared_ptr<Halloween2021GlobalConfig> GlobalConfig = std::make_shared<Halloween2021GlobalConfig>();
  Config::Rows<Halloween2021DecorationConfig> DecorationConfigList;
  Config::Rows<Halloween2021DecorationGroupConfig> DecorationGroupConfigList;
  Config::Rows<Halloween2021CardConfig> CardConfigList;
  Config::Rows<Halloween2021GuideConfig> GuideConfigList;
  Config::Rows<LevelConfig> LevelConfigList;
  Config::Rows<Halloween2021RandomConfig> RandomConfigList;
  std::vector<std::map<std::string, int>> ActivityUpgradeConfigs;
  Config::Rows<ActivitySpriteConfig> SpriteConfigList;
  Config::Rows<Halloween2021BundleConfig> BundleConfigList;
  Config::Rows<Halloween2021ProgressRewardConfig> ProgressRewardList;
  std::map<int, std::shared_ptr<Halloween2021RewardIconConfig>> RewardIconDict;
  Config::Rows<Halloween2021SpinConfig> SpinConfigList;
  Config::Rows<Halloween2021SpinWeightConfig> SpinWeightList;

 private:
  ActivityConfigManager _manager;
  Config::Rows<Halloween2021ActivityConfig> activities_;
  std::shared_ptr<Halloween2021ActivityConfig> actConfig_;
  std::shared_ptr<Config::ShopConfig> m_doubleProp;
};

}  // namespace Corvane
