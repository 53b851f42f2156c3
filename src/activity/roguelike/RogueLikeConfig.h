#pragma once
// The rogue-like event's configuration, from three sources:
//  - the server entry's configuration text (general settings, the type row,
//    energy bundles, the stage track and the level experience), parsed again
//    on every entry (RogueLikeConfigManager);
//  - the buff table of the event's map, "Configs/RogueLikeMap{id}BuffConfig/
//    roguelikemapbuffconfigs": buffs, player tiers, tier growth and the
//    per-level offer weights (RogueLikeBuffConfigManager);
//  - the event's own world "Configs/RogueLikeWorld/world" and map table set
//    "Configs/RogueLikeMap{id}Config/roguelikemapconfigs", loaded once on the
//    first use while the event runs (RogueLikeLevelConfigManager).
//
// A missing, empty or unreadable text is logged and leaves the previous
// tables in place. The type row's UiPath and AtlasName become resource paths:
// a name that is not one [A-Za-z0-9_] token is refused (logged) and reads as
// empty, so it can never reach outside the event's folders. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/MapConfig.h"
#include "level/generator/PlayerTier.h"

namespace Corvane::Config {
class WorldConfig;
}

namespace Corvane::Config::RogueLike {

class ActivityConfig : public ConfigRecord<ActivityConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> OpenType{this, "OpenType"};
  Column<std::vector<int>> OpenTypeParam{this, "OpenTypeParam"};
  Column<int> ActivityTypeId{this, "ActivityTypeId"};
  Column<int> MaxEnergy{this, "MaxEnergy"};
  Column<int> RestoreEnergyInterval{this, "RestoreEnergyInterval"};  // minutes
  Column<int> KeyShopItem{this, "KeyShopItem"};
  Column<int> OriginPrice{this, "OriginPrice"};
  Column<int> CurPrice{this, "CurPrice"};
  Column<int> RefreshPrice{this, "RefreshPrice"};
  Column<int> UnlockPrice{this, "UnlockPrice"};
  Column<int> GoldAddMaxEnergy{this, "GoldAddMaxEnergy"};
  Column<int> LoopEx{this, "LoopEx"};
  Column<std::vector<int>> LoopRewards{this, "LoopRewards"};
  Column<std::vector<int>> LoopRewardCount{this, "LoopRewardCount"};
  Column<std::vector<int>> LoopRewardWeight{this, "LoopRewardWeight"};
};

class ActivityType : public ConfigRecord<ActivityType> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> MapId{this, "MapId"};
  Column<int> RogueLikeMapId{this, "RogueLikeMapId"};
  Column<int> RogueLikeWorldId{this, "RogueLikeWorldId"};
  Column<std::string> UiPath{this, "UiPath"};
  Column<std::string> AtlasName{this, "AtlasName"};
  Column<std::string> ActivityGalleryType{this, "ActivityGalleryType"};
  Column<std::string> RewardsTapName{this, "RewardsTapName"};
  Column<std::string> LevelExTapName{this, "LevelExTapName"};
  Column<bool> IsNewRule{this, "IsNewRule"};
  Column<bool> IsOpenBox{this, "IsOpenBox"};
};

class Buff : public ConfigRecord<Buff> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> BuffLevel{this, "BuffLevel"};
  Column<std::string> BuffName{this, "BuffName"};
  Column<std::string> BuffDes{this, "BuffDes"};
  Column<std::string> BuffDesinGame{this, "BuffDesinGame"};
  Column<int> BuffDesinGameSuffix{this, "BuffDesinGameSuffix"};
  Column<std::string> BuffImage{this, "BuffImage"};
  Column<std::string> BuffImageBG{this, "BuffImageBG"};
  Column<int> BuffGroup{this, "BuffGroup"};
  Column<int> BuffType{this, "BuffType"};
  Column<int> BuffRandomType{this, "BuffRandomType"};
  Column<float> Arg1{this, "Arg1"};
  Column<float> Arg2{this, "Arg2"};
  Column<std::vector<int>> Arg3{this, "Arg3"};
  Column<int> BuffGroupWeight{this, "BuffGroupWeight"};
  Column<int> BuffMaxNumber{this, "BuffMaxNumber"};  // negative: no limit; 0: never offered
};

class LevelBuff : public ConfigRecord<LevelBuff> {
 public:
  Column<int> LevelId{this, "LevelId"};
  Column<std::vector<int>> GroupProbability{this, "GroupProbability"};
  Column<std::vector<int>> TpyeProbability1{this, "TpyeProbability1"};
  Column<std::vector<int>> TpyeProbability2{this, "TpyeProbability2"};
  Column<std::vector<int>> TpyeProbability3{this, "TpyeProbability3"};
  Column<std::vector<int>> TpyeProbability4{this, "TpyeProbability4"};
  // The weights of offer slot 1..4 under the random-type rule.
  const std::vector<int>& TypeProbability(int slot) const;
};

class LevelEx : public ConfigRecord<LevelEx> {
 public:
  Column<int> LevelId{this, "LevelId"};
  Column<int> FirstEx{this, "FirstEx"};
  Column<int> PassEx{this, "PassEx"};
};

class Rewards : public ConfigRecord<Rewards> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> FreeReward{this, "FreeReward"};
  Column<std::vector<int>> FreeRewardCount{this, "FreeRewardCount"};
  Column<std::vector<int>> KeyReward{this, "KeyReward"};
  Column<std::vector<int>> KeyRewardCount{this, "KeyRewardCount"};
  Column<int> Experience{this, "Experience"};
  // The stages before and after (rows numbered 1, 2, 3 ...); null at the ends.
  std::shared_ptr<Rewards> GetPreRewardsConfg() const;
  std::shared_ptr<Rewards> GetNextRewardsConfg() const;
};

class EnergyBundle : public ConfigRecord<EnergyBundle> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> ShopItemId{this, "ShopItemId"};
  Column<std::vector<int>> RewardItemList{this, "RewardItemList"};
  Column<std::vector<int>> RewardItemCountList{this, "RewardItemCountList"};
};

class PlayerTierDensity : public ConfigRecord<PlayerTierDensity> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> FunctionDensity{this, "FunctionDensity"};
  Column<float> Parametric1{this, "Parametric1"};
  Column<float> Parametric2{this, "Parametric2"};
  Column<float> Limitmin{this, "Limitmin"};
  Column<float> Limitmax{this, "Limitmax"};
};

class DensityCorrection : public ConfigRecord<DensityCorrection> {
 public:
  Column<int> Id{this, "Id"};
  Column<float> TotalDensity{this, "TotalDensity"};
  Column<float> Correction{this, "Correction"};
};

// A special bonus row; the format is defined, no table is read into it yet.
class SpecialBouns : public ConfigRecord<SpecialBouns> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::vector<int>> SpecialBounsType{this, "SpecialBounsType"};
  Column<std::vector<int>> SpecialBounsCount{this, "SpecialBounsCount"};
  Column<int> KeyShopItem{this, "KeyShopItem"};
  Column<std::string> SpecialBounsImage{this, "SpecialBounsImage"};
};

// An [A-Za-z0-9_]+ token (a name that may enter a resource path).
bool IsPathToken(const std::string& name);

class RogueLikeConfigManager {
 public:
  static RogueLikeConfigManager& Instance();

  void InitConfig(const std::string& configJson);
  void Clear();

  std::shared_ptr<RogueLike::ActivityConfig> ActivityConfig() const;
  std::shared_ptr<RogueLike::ActivityType> ActivityType() const;
  int MapId() const;
  int RogueLikeMapId() const;
  int RogueLikeWorldId() const;
  std::string UiPath() const;
  std::string AtlasName() const;
  int GetMaxStageLevel() const;

  Table<RogueLike::ActivityConfig> ActivityConfigList;
  Table<RogueLike::ActivityType> ActivityTypeList;
  Table<EnergyBundle> EnergyBundleList;
  Table<Rewards> RewardsList;
  std::map<int, std::shared_ptr<Rewards>> RewardsDictByLevelId;
  Table<LevelEx> LevelExList;
  std::map<int, std::shared_ptr<LevelEx>> LevelExDic;
};

class RogueLikeBuffConfigManager {
 public:
  static RogueLikeBuffConfigManager& Instance();
  static std::string PathOf(int mapId);

  void InitConfig(int mapId);
  // The same from a text already loaded (the resource reader and tests).
  bool InitConfigFromText(const std::string& text, const std::string& source);
  void Clear();

  std::shared_ptr<Buff> BuffOf(int id) const;

  Table<Buff> BuffList;
  std::map<int, std::shared_ptr<Buff>> BuffDic;
  Table<PlayerTier> PlayerTierList;
  Table<PlayerTierDensity> PlayerTierDensityList;
  Table<DensityCorrection> DensityCorrectionList;
  Table<LevelBuff> LevelBuffList;
};

}  // namespace Corvane::Config::RogueLike

namespace Corvane {

class RogueLikeLevelConfigManager {
 public:
  static constexpr const char* kWorldPath = "Configs/RogueLikeWorld/world";
  static RogueLikeLevelConfigManager& Instance();
  static std::string MapPath(int mapId);

  int ActivityWorldId() const;
  int ActivityMapId() const;
  const std::map<int, std::shared_ptr<MapConfigSet>>& MapConfigDict();
  const std::map<int, std::shared_ptr<Config::WorldConfig>>& WorldConfigDict();
  // Loads the world and map tables once, while the event is open or in its
  // reward period; a missing world table is tried again at the next access.
  void InitConfigs();
  std::vector<std::string> AllResInMap() const { return {}; }
  std::vector<std::string> AllResInGameScene();
  bool IsInit() const { return _init; }
  void Reset();

 private:
  std::map<int, std::shared_ptr<MapConfigSet>> _mapConfigDict;
  std::map<int, std::shared_ptr<Config::WorldConfig>> _worldConfigDict;
  bool _init = false;
};

}  // namespace Corvane
