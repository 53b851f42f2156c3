#pragma once
// Records of the per-map configuration file (levels, foods, formulas, cooking
// devices, plates, food spots, unlock areas, decorations, timelines,
// upgrades, food groups) and of the NPC file. One column per JSON key; the
// derived members that the map set fills are plain members after them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"

namespace Corvane::Config {

// Table "level": one record per level.
class CopyConfig : public ConfigRecord<CopyConfig> {
 public:
  Column<int> LevelId{this, "LevelId"};
  Column<std::string> LvName{this, "LvName"};
  Column<std::string> LvNum{this, "LvNum"};
  Column<std::string> MapId{this, "MapId"};
  Column<int> UnlockFragment{this, "UnlockFragment"};
  Column<int> ShuffleTimeline{this, "ShuffleTimeline"};
  Column<int> OverlappedDefaultPatience{this, "OverlappedDefaultPatience"};
  Column<int> LevelPassValue{this, "LevelPassValue"};
  Column<int> SecondLevelPassValue{this, "SecondLevelPassValue", -1};
  Column<int> BonusDiamond{this, "BonusDiamond"};
  Column<bool> InvalidExtraLevel{this, "InvalidExtraLevel"};
  Column<int> LevelPassType{this, "LevelPassType"};
  Column<int> SecondLevelPassType{this, "SecondLevelPassType", -1};
  Column<int> TimeOut{this, "TimeOut"};
  Column<int> LevelFailType{this, "LevelFailType"};
  Column<int> CookerExp{this, "CookerExp"};
  Column<std::string> FoodWeightFix{this, "FoodWeightFix"};
  Column<int> CustomerCount{this, "CustomerCount"};
  Column<float> MaxDensity{this, "MaxDensity"};
  Column<float> MinDensity{this, "MinDensity"};
  Column<float> MaxSpawn{this, "MaxSpawn"};
  Column<float> MinSpawn{this, "MinSpawn"};
  Column<std::vector<int>> PromptLocation{this, "PromptLocation"};
  Column<std::vector<int>> PatientTime{this, "PatientTime"};
  Column<std::vector<float>> CustomerGapTime{this, "CustomerGapTime"};
  Column<int> LevelDifficulty{this, "LevelDifficulty"};

  // Round numbers (1-based, three levels a round, counted across a world's
  // maps) and the display id "<round>-<last digit of the level id>".
  void SetIdx(int index, int globalIndex);
  int Idx() const { return idx_; }
  int GlobalIdx() const { return globalIdx_; }
  const std::string& DisplayID() const { return displayId_; }
  // `MapId` as a number; 0 when it is not one.
  int RestaurantId() const;

 private:
  int idx_ = 0;
  int globalIdx_ = 0;
  std::string displayId_;
};

// Table "food": foods, ingredients and dishes.
class FoodConfig : public ConfigRecord<FoodConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> Description{this, "Description"};
  Column<std::string> Type{this, "Type"};
  Column<int> Servable{this, "Servable"};
  Column<int> UnlockLevel{this, "UnlockLevel"};
  Column<int> FormulaId{this, "FormulaId"};
  Column<std::vector<int>> Ingredients{this, "Ingredients"};
  Column<std::vector<int>> Price{this, "Price"};
  Column<std::string> Audio{this, "Audio"};
  Column<std::string> FoodHungPoint{this, "FoodHungPoint"};
  Column<std::string> OrderPrefab{this, "OrderPrefab"};
  Column<std::string> OrderHungPoint{this, "OrderHungPoint"};
  Column<std::string> MutexHungPoint{this, "MutexHungPoint"};
  Column<int> MatchLevelFoodId{this, "MatchLevelFoodId"};
  Column<std::string> HideHungPoint{this, "HideHungPoint"};
  Column<std::vector<int>> BindExtraFoodIds{this, "BindExtraFoodIds"};
  Column<std::vector<int>> MutexFoodId{this, "MutexFoodId"};
};

// Table "formula": cooking and assembly rules.
class FormulaConfig : public ConfigRecord<FormulaConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> OutPut{this, "OutPut"};
  Column<std::vector<int>> Ingredients{this, "Ingredients"};
  Column<std::vector<int>> Priority{this, "Priority"};
  Column<std::vector<int>> PriceWeights{this, "PriceWeights"};
  Column<int> AutoApply{this, "AutoApply"};
};

// Table "cookareaconfigs": cooking devices; rows of one area are merged on load.
class CookRegionConfig : public ConfigRecord<CookRegionConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> AreaId{this, "AreaId"};
  Column<std::string> Name{this, "Name"};
  Column<int> SupplyMaterial{this, "SupplyMaterial"};
  Column<int> AutoStart{this, "AutoStart"};
  Column<int> AutoGatherCount{this, "AutoGatherCount"};
  Column<std::vector<float>> PhaseTime1{this, "PhaseTime1"};
  Column<int> PhaseFormulaId1{this, "PhaseFormulaId1"};
  Column<std::vector<float>> PhaseTime2{this, "PhaseTime2"};
  Column<std::vector<float>> PhaseTime3{this, "PhaseTime3"};
  Column<int> PhaseFormulaId2{this, "PhaseFormulaId2"};
  Column<int> PhaseFormulaId3{this, "PhaseFormulaId3"};
  Column<int> ProgressBarStyle{this, "ProgressBarStyle"};
  Column<std::string> AudioBegin{this, "AudioBegin"};
  Column<std::string> AudioWork{this, "AudioWork"};
  Column<std::string> AudioEnd{this, "AudioEnd"};
  Column<std::string> AudioBurnt{this, "AudioBurnt"};
  Column<int> ActionInstantCook{this, "ActionInstantCook"};
  Column<std::string> HungNode{this, "HungNode"};
  Column<std::string> AnimNode{this, "AnimNode"};
  Column<int> AnimType{this, "AnimType"};
  Column<std::vector<float>> AnimSpeedRatio{this, "AnimSpeedRatio"};
  Column<bool> IsDirectServeToCustomer{this, "IsDirectServeToCustomer"};
  Column<int> OverCookType1{this, "OverCookType1"};
  Column<int> OverCookType2{this, "OverCookType2"};
  Column<int> OutputAreaId{this, "OutputAreaId"};
  Column<int> MachineType{this, "MachineType"};
  Column<int> TriggerCooker{this, "TriggerCooker"};
  Column<std::vector<int>> FoodUnlock{this, "FoodUnlock"};
  Column<std::string> BindScaleNode{this, "BindScaleNode"};

  // Derived by the merge of rows that share an area.
  bool IsCombinedFoodCook = false;
  std::vector<int> SupplyMaterialList;
  std::vector<int> PhaseFormulaId1_List;
  std::vector<int> PhaseFormulaId2_List;
  std::vector<int> PhaseFormulaId3_List;
  std::vector<int> IngredientsList;
};

// Table "trayareaconfigs": plates.
class PlateRegionConfig : public ConfigRecord<PlateRegionConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> AreaId{this, "AreaId"};
  Column<std::vector<int>> SupplyMaterials{this, "SupplyMaterials"};
  Column<std::string> HungNode{this, "HungNode"};
  Column<int> StaticSpritesBindFood{this, "StaticSpritesBindFood"};
  Column<int> StaticSpritesBindArea{this, "StaticSpritesBindArea"};
  Column<bool> IsTrayDishFromCooker{this, "IsTrayDishFromCooker"};
  Column<bool> IsCombinedRawFood{this, "IsCombinedRawFood"};
  Column<std::string> DependOnFoodNode{this, "DependOnFoodNode"};
  Column<std::optional<std::vector<int>>> DependOnFoodList{this, "DependOnFoodList"};  // absent: the node never shows
};

// Table "dishareaconfigs": food supply spots.
class FoodRegionConfig : public ConfigRecord<FoodRegionConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> AreaId{this, "AreaId"};
  Column<int> SupplyMaterial{this, "SupplyMaterial"};
  Column<int> Limit{this, "Limit"};
  Column<int> OriginalCount{this, "OriginalCount"};
  Column<std::string> HungNode{this, "HungNode"};
  Column<int> StaticSpritesBindFood{this, "StaticSpritesBindFood"};
  Column<int> StaticSpritesBindArea{this, "StaticSpritesBindArea"};
};

// Table "regionunlock": areas shown only under conditions, by area id.
class UnlockRegionConfig : public ConfigRecord<UnlockRegionConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> Level{this, "Level"};
  Column<int> LevelId{this, "LevelId"};
  Column<std::vector<int>> LevelRange{this, "LevelRange"};
};

// Table "decorationbindconfigs".
class DecorationConfig : public ConfigRecord<DecorationConfig> {
 public:
  Column<int> DecorationId{this, "DecorationId"};
  Column<int> OpenType{this, "OpenType"};
  Column<int> OpenValue{this, "OpenValue"};
  Column<int> UnlockBindType1{this, "UnlockBindType1"};
  Column<int> UnlockBindValue1{this, "UnlockBindValue1"};
  Column<int> UnlockBindType2{this, "UnlockBindType2"};
  Column<int> UnlockBindValue2{this, "UnlockBindValue2"};
  Column<int> UltraBindType{this, "UltraBindType"};
  Column<int> UpgradeBindType{this, "UpgradeBindType"};
  Column<int> UpgradeBindValue{this, "UpgradeBindValue"};
  Column<std::string> HungNode{this, "HungNode"};
};

// One customer of a timeline.
class TimelineCustomerInfo : public ConfigRecord<TimelineCustomerInfo> {
 public:
  Column<float> Time{this, "Time"};
  Column<int> GameCustomerType{this, "GameCustomerType"};
  Column<std::vector<int>> Foods{this, "Foods"};
  Column<int> RelatedFoodIndex1{this, "RelatedFoodIndex1", -1};
  Column<int> RelatedFoodIndex2{this, "RelatedFoodIndex2", -1};
};

// Table "timeline": the customers of a hand-made level.
class TimelineConfig : public ConfigRecord<TimelineConfig> {
 public:
  Column<int> LevelId{this, "LevelId"};
  Column<std::vector<TimelineCustomerInfo>> Infos{this, "Infos"};
};

enum class UpgradeConfigType { Food = 0, Cooker = 1 };

// Table "upgrade": one record per upgradable item and level.
class UpgradeConfig : public ConfigRecord<UpgradeConfig> {
 public:
  static constexpr int MaxLevel = 2;
  Column<std::string> Notes{this, "Notes"};
  Column<int> Id{this, "Id"};
  Column<int> Level{this, "Level"};
  Column<std::string> Name{this, "Name"};
  Column<std::string> Image{this, "Image"};
  Column<int> Type{this, "Type"};
  Column<std::vector<int>> AreaIds{this, "AreaIds"};
  Column<std::vector<int>> FoodIds{this, "FoodIds"};
  Column<int> Cash{this, "Cash"};
  Column<int> Diamond{this, "Diamond"};
  Column<int> UnlockLevelId{this, "UnlockLevelId"};
  Column<int> RecommendLevel{this, "RecommendLevel"};
  Column<int> RecommendPriority{this, "RecommendPriority"};
  Column<int> ShowPriority{this, "ShowPriority"};
  Column<int> CookerExp{this, "CookerExp"};

  bool IsFood() const { return Type() == 0; }
  UpgradeConfigType GetUpgradeConfigType() const { return static_cast<UpgradeConfigType>(Type()); }
};

// Table "maplevelgroupconfig" of the level-group file.
class MapLevelGroupConfig : public ConfigRecord<MapLevelGroupConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> MapId{this, "MapId"};
  Column<std::vector<std::string>> level{this, "level"};
};

// One action of an avatar in the NPC file.
class ActionConfig : public ConfigRecord<ActionConfig> {
 public:
  Column<std::string> AnimationId{this, "AnimationId"};
  Column<std::string> Animation{this, "Animation"};
  Column<bool> BMirror{this, "BMirror"};
  Column<bool> Loop{this, "Loop"};
};

}  // namespace Corvane::Config

// Table "foodgroup": weights of the procedural order choice.
class FoodGroupConfig : public Corvane::Config::ConfigRecord<FoodGroupConfig> {
 public:
  Corvane::Config::Column<std::string> GroupName{this, "GroupName"};
  Corvane::Config::Column<int> GroupId{this, "GroupId"};
  Corvane::Config::Column<int> GroupWeight{this, "GroupWeight"};
  Corvane::Config::Column<int> Id{this, "Id"};
  Corvane::Config::Column<std::string> Name{this, "Name"};
  Corvane::Config::Column<std::string> Description{this, "Description"};
  Corvane::Config::Column<int> Weight{this, "Weight"};
};

// Table "upgradeexpectation": expected food prices of a level. Not read key by
// key: integer keys are food ids, any other key gives the level id.
class UpgradeExpectationConfig {
 public:
  int LevelId = 0;
  std::map<int, float> FoodPriceDic;
  // False (and the record as far as it got) when a value is not a number.
  bool FromJson(const Corvane::Config::Json& object);
};

namespace Corvane::Config {
// Applies a level's "name,delta#name,delta" weight changes: names beginning
// with "g" change their group's weight, other names the food's weight.
// Entries without a delta or with one that does not parse are skipped.
void ApplyFoodWeightFix(std::string_view fix, std::vector<FoodGroupConfig>& groups);
}  // namespace Corvane::Config
