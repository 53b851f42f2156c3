#pragma once
// The worlds and their restaurants ("maps") from "Configs/WorldConfig/world",
// and the layout records of the map editor files.
//
// The n-th row of "worlds" (from 1) takes its maps from the table "world" + n,
// matched by position, not by `WorldId`.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "engine/Singleton.h"

namespace Corvane::Config {

class WorldMapConfig : public ConfigRecord<WorldMapConfig> {
 public:
  Column<int> MapId{this, "MapId"};
  Column<std::string> MapMusic{this, "MapMusic"};
  Column<std::string> MapActivityMusic{this, "MapActivityMusic"};
  Column<std::string> NormalMapBg{this, "NormalMapBg"};
  Column<std::string> GhostMapBg{this, "GhostMapBg"};
  Column<int> Priority{this, "Priority"};
  Column<std::string> UpgradeImage{this, "UpgradeImage"};
  Column<std::string> MapUnlockImage{this, "MapUnlockImage"};
  Column<int> CoinGemExchangeRate{this, "CoinGemExchangeRate"};
  Column<int> DishPriceMultiplier{this, "DishPriceMultiplier"};
  Column<int> LikePriceMultiplier{this, "LikePriceMultiplier"};
  Column<int> ComboMultiplier{this, "ComboMultiplier"};
  Column<std::string> ExtraJobImage{this, "ExtraJobImage"};
  Column<std::string> BGMUpgrade{this, "BGMUpgrade"};
  Column<bool> OrderFlipX{this, "OrderFlipX"};
  Column<int> OrderMarginX{this, "OrderMarginX"};
  // Absent: the new-restaurant window shows its unlock text instead of bonus rows.
  Column<std::optional<std::vector<int>>> UnlockBonusType{this, "UnlockBonusType"};
  Column<std::optional<std::vector<int>>> UnlockBonusAmount{this, "UnlockBonusAmount"};
  Column<std::string> CustomerBlackList{this, "CustomerBlackList"};
  Column<std::string> MapName{this, "MapName"};
  Column<int> MapRoom{this, "MapRoom"};
  Column<int> ArtMapNum{this, "ArtMapNum"};
  Column<bool> NoRefreshAllHungNodes{this, "NoRefreshAllHungNodes"};
};

class WorldConfig : public ConfigRecord<WorldConfig> {
 public:
  Column<int> WorldId{this, "WorldId"};
  Column<std::string> WorldName{this, "WorldName"};
  Column<int> InitiallyUnlocked{this, "InitiallyUnlocked"};
  Column<std::string> UnlockImage{this, "UnlockImage"};
  Column<int> Debug{this, "Debug"};
  Column<std::string> LevelTopCoinImage{this, "LevelTopCoinImage"};
  Column<std::string> UpgradeCoinIconImage{this, "UpgradeCoinIconImage"};
  Column<std::string> ComboCoinIconImage{this, "ComboCoinIconImage"};
  Column<std::string> WorldBGM{this, "WorldBGM"};
  Column<std::string> NewWorldEntranceBg{this, "NewWorldEntranceBg"};
  Column<std::string> NewWorldEntranceBarCode{this, "NewWorldEntranceBarCode"};
  Column<std::string> PayEffect{this, "PayEffect"};
  Column<std::string> FlyCoinEffect{this, "FlyCoinEffect"};
  Column<int> MaxLevelAmount{this, "MaxLevelAmount"};
  Column<std::string> Sublevel1Rewards{this, "Sublevel1Rewards"};
  Column<std::string> Sublevel2Rewards{this, "Sublevel2Rewards"};
  Column<std::string> Sublevel3Rewards{this, "Sublevel3Rewards"};

  // Filled from "world" + n by the loader.
  Rows<WorldMapConfig> MapConfigs;
  std::map<int, std::shared_ptr<WorldMapConfig>> MapConfigMap;

  // "audios/bgm/" + WorldBGM + ".ab"; the argument is not used.
  std::string GetBGMKey(int worldId) const;
};

// Map editor layout records.
struct Vector2f {
  float x = 0;
  float y = 0;
  bool operator==(const Vector2f&) const = default;
};

struct Rectf {
  Vector2f position;  // the centre
  Vector2f size;
};

class MapCoord : public ConfigRecord<MapCoord> {
 public:
  Column<float> CoordX{this, "CoordX"};
  Column<float> CoordY{this, "CoordY"};

  void DoOffset(float xOffset, float yOffset);
  std::string ToString() const;  // "x:1.5 y:2"
  MapCoord GetCopy() const { return *this; }
};

// A rectangle given by two opposite corners, in either order.
class MapRegion : public ConfigRecord<MapRegion> {
 public:
  Column<float> x{this, "x"};
  Column<float> y{this, "y"};
  Column<float> x1{this, "x1"};
  Column<float> y1{this, "y1"};

  Vector2f GetMin() const;
  Vector2f GetMax() const;
  Vector2f GetCenter() const;
  Vector2f getSize() const;
  Rectf GetRect() const;
  void DoOffset(float xOffset, float yOffset);
  bool Contains(float px, float py) const;  // edges included
};

class Decoration : public ConfigRecord<Decoration> {
 public:
  Column<int> DecorationId{this, "DecorationId"};
  Column<std::vector<std::string>> SrcList{this, "SrcList"};
  Column<float> CoordX{this, "CoordX"};
  Column<float> CoordY{this, "CoordY"};
  Column<int> ZOrder{this, "ZOrder"};
};

class SupplyArea : public ConfigRecord<SupplyArea> {
 public:
  Column<int> AreaId{this, "AreaId"};
  Column<std::string> CCBName{this, "CCBName"};
  Column<std::string> AreaName{this, "AreaName"};
  Column<int> ZOrder{this, "ZOrder"};
  Column<std::vector<MapRegion>> ResponseRegions{this, "ResponseRegions"};
  Column<MapCoord> AnchorTile{this, "AnchorTile"};
  Column<MapCoord> ProgressTile{this, "ProgressTile"};
};

}  // namespace Corvane::Config

namespace Corvane {

class WorldConfigManager : public Manager<WorldConfigManager> {
 public:
  static constexpr const char* kPath = "Configs/WorldConfig/world";

  // Loads the world file; a missing, empty or malformed file changes nothing.
  void InitConfigs();
  std::shared_ptr<Config::WorldConfig> GetWorldConfig(int id) const;
  // The first world, by id from 1 to the number of worlds, holding the map.
  std::shared_ptr<Config::WorldMapConfig> GetWorldMapConfig(int mapId) const;

  // Rows of "worlds" in file order; none before the first load.
  Config::Table<Config::WorldConfig> WorldConfigs;
  std::map<int, std::shared_ptr<Config::WorldConfig>> WorldConfigMap;
};

// The map editor's layout of one map, from "Configs/MapEditor/map" + id.
class GameEditorConfigSet {
 public:
  void InitConfigs(int mapId);  // `MapId` is not set by the load
  int MapId = 0;
  Config::Table<Config::Decoration> Decorations;
  Config::Table<Config::SupplyArea> SupplyAreas;
  Config::Table<Config::MapCoord> TakeoutAreas;
  Config::Table<Config::MapCoord> CustomerEntrances;
};

// Loads the editor layouts of maps 1 to 4; no loading step of the game uses it.
class GameEditorConfigManager : public Manager<GameEditorConfigManager> {
 public:
  void InitConfigs();
  const std::vector<std::shared_ptr<GameEditorConfigSet>>& GameEditorConfigSets() const { return _GameEditorConfigSets; }

 private:
  std::vector<std::shared_ptr<GameEditorConfigSet>> _GameEditorConfigSets;
};

}  // namespace Corvane
