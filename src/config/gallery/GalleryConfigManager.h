#pragma once
// The gallery configuration: the file "Configs/GalleryConfig/gallery" (one
// object of sheets, replaceable whole by the remote value "gallery") and the
// event-album file "Configs/GalleryActivityConfig/galleryactivity" (used as
// shipped). Loaded on every loading run that finds the client not
// initialised; each sheet is read on its own, so one that fails is logged and
// the others still load. A reload starts every index afresh (the achievements
// by id excepted: they are updated row by row); a sheet missing from it keeps
// the earlier load's rows and indexes. A remote text
// whose lists do not line up, whose prices or map rooms are not numbers, or
// whose packed rewards leave 16 bits is refused for the shipped one.
// Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/CardConfig.h"
#include "config/ConfigRecord.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "config/gallery/GalleryMapping.h"
#include "config/gallery/GalleryTypes.h"
#include "engine/Singleton.h"

namespace Corvane::Config {
class AchievementConfig;
}

namespace Corvane {

class GalleryConfigManager : public Manager<GalleryConfigManager> {
 public:
  template <class T>
  using Ptr = std::shared_ptr<T>;
  template <class T>
  using List = std::vector<std::shared_ptr<T>>;

  static constexpr const char* kPath = "Configs/GalleryConfig/gallery";
  static constexpr const char* kActivityPath = "Configs/GalleryActivityConfig/galleryactivity";
  static constexpr const char* kRemoteKey = "gallery";

  void InitConfigs();
  void InitActivityConfigs();
  // The same from a text (the shipped text, still offered to the remote value).
  void InitConfigsFromText(const std::string& localText);
  void InitActivityConfigsFromText(const std::string& text);

  // Each reads one sheet (its JSON array); false when it could not be read.
  bool InitControl(const Config::Json& table);
  bool InitPictureType(const Config::Json& table);
  bool InitPuzzle(const Config::Json& table);
  bool InitCard(const Config::Json& table);
  bool InitCardBag(const Config::Json& table);
  bool InitReward(const Config::Json& table);
  bool InitProbabilityControl(const Config::Json& table);
  bool InitStarControl(const Config::Json& table);
  bool InitBagShop(const Config::Json& table);
  bool InitRotaryTable(const Config::Json& table);
  bool InitPictureWorldTypeConfig(const Config::Json& table);
  bool InitActivityConfig(const Config::Json& table);
  bool InitActivityCardConfig(const Config::Json& table);

  // Why a remote text is refused; empty when it may be used.
  static std::string RemoteTextFault(const Config::Json& file);

  // ---- control values (missing or not a number: the fallback named) ----
  int LotteryStarAtLeast() const;     // "cardBagLevel"; 6 (no star reaches it)
  int LotteryMaxTimes2Reset() const;  // "cardBagNum"; never due
  int BingoOncePrice() const;         // "NewBingoPrice"; 0
  int ActiveBingoLottoPrice() const;  // "DiamondDrawPrice"; 0
  int LinkGameTime() const;
  int LinkGameReviveTime() const;
  int LinkGameReviveTimes() const;
  int LinkGameReviveDiamond() const;
  int LinkGamecoinConsume() const;
  // "cardBagNewPlayer": the guide packs in order; none before a control sheet had the key.
  std::optional<std::vector<int>> CardBagConfigGuideIds;

  // ---- lookups (nullptr: no record) ----
  Ptr<Config::CardConfig> GetCardConfig(int cardId) const;
  Ptr<Config::CardConfig> GetCardConfigByCardId2(int cardId2) const;
  Ptr<Config::CardConfig> GetCardConfig(const Config::AchievementConfig& cfg) const;
  const List<Config::CardConfig>& GetAllCardConfigs() const { return CardConfigs; }
  std::optional<List<Config::CardConfig>> GetCardConfigs(Config::Gallery::GalleryType t, int mapRoom) const;
  std::optional<List<Config::CardConfig>> GetCardConfigs(Config::Gallery::GalleryType t, int mapRoom,
                                                         Config::Gallery::GalleryCardType kind) const;
  List<Config::CardConfig> GetPuzzleConfigList(int puzzleType) const;
  Ptr<Config::RewardConfig> GetRewardConfig(int rewardId) const;
  // The store's own list (the gallery window sorts it in place: achievements first, then by id).
  const List<Config::RewardConfig>& GetRewardConfigs() const { return RewardConfigs; }
  std::optional<List<Config::RewardConfig>> GetRewardConfigs(Config::Gallery::GalleryType t, int mapRoom) const;
  std::optional<List<Config::RewardConfig>> GetRewardConfigs(Config::Gallery::GalleryType t, int mapRoom,
                                                             Config::Gallery::GalleryCardType kind) const;
  List<Config::RewardConfig> GetPuzzleRewardConfigList(int puzzleType) const;
  Ptr<Config::CardBagConfig> GetCardBagConfig(int cardBagId) const;
  Ptr<Config::CardBagConfig> GetCardBagConfigByWorldId(int worldId) const;
  Ptr<Config::RotaryTableConfig> GetRotaryTableConfig(int rotaryTableId) const;
  Ptr<Config::PictureWorldTypeConfig> GetPictureWorldTypeConfig(int worldId) const;
  Ptr<Config::BingoControlConfig> GetBingoControlConfigById(int id) const;
  std::string GetCardTypeLocalizedName(Config::Gallery::GalleryCardType t) const;

  // ---- tables, file order; dictionaries keep the first row of a key ----
  List<Config::ControlConfig> ControlConfigs;
  std::map<std::string, Ptr<Config::ControlConfig>> ControlConfigsDict;
  List<Config::PictureTypeConfig> PictureTypeConfigs;
  std::map<Config::Gallery::GalleryType, Ptr<Config::PictureTypeConfig>> PictureTypeConfigsDict;
  List<Config::PuzzleConfig> PuzzleConfigs;
  std::map<int, Ptr<Config::PuzzleConfig>> PuzzleConfigsDict;
  List<Config::CardConfig> CardConfigs;
  std::map<int, Ptr<Config::CardConfig>> CardConfigsDict;
  std::map<int, Ptr<Config::CardConfig>> CardCheckConfigsDict;  // by CardId2
  List<Config::CardBagConfig> CardBagConfigs;
  std::map<int, Ptr<Config::CardBagConfig>> CardBagConfigsDict;
  List<Config::RewardConfig> RewardConfigs;
  std::map<int, Ptr<Config::RewardConfig>> RewardConfigsDict;
  List<Config::ProbabilityControlConfig> ProbabilityControlConfigs;
  std::map<int, Ptr<Config::ProbabilityControlConfig>> ProbabilityControlConfigsDict;
  List<Config::StarControlConfig> StarControlConfigs;
  std::map<int, Ptr<Config::StarControlConfig>> StarControlConfigsDict;
  List<Config::BagShopConfig> BagShopConfigs;
  std::map<int, Ptr<Config::BagShopConfig>> BagShopConfigsDict;
  List<Config::RotaryTableConfig> RotaryTableConfigs;
  std::map<int, Ptr<Config::RotaryTableConfig>> RotaryTableConfigsDict;
  List<Config::PictureWorldTypeConfig> PictureWorldTypeConfigs;
  List<Config::AchievementConfig> AchievementConfigs;
  // By Id written in decimal; a later row of an id replaces an earlier one.
  std::map<std::string, Ptr<Config::AchievementConfig>> AchievementConfigsDic;
  List<Config::BingoControlConfig> BingoControlConfigs;
  List<Config::BingoRewardConfig> BingoRewardConfigs;
  List<Config::LinkGameControlConfig> LinkGameControlConfigs;

  // Event albums.
  List<Config::GalleryActivityConfig> ActivityConfigs;
  std::map<std::string, List<Config::GalleryActivityConfig>> ActivityConfigsDict;
  List<Config::GalleryActivityCardConfig> ActivityCardConfigs;
  std::map<int, Ptr<Config::GalleryActivityCardConfig>> ActivityCardConfigsDict;

 private:
  int ControlValue(const char* key, int fallback) const;
  void ReadFile(const Config::Json& file);

  Config::GalleryMapping<Config::CardConfig> _cardConfigMapping;
  Config::GalleryMapping<Config::RewardConfig> _rewardConfigMapping;
};

}  // namespace Corvane
