#pragma once
// The records of the gallery file's sheets other than "card" (CardConfig.h)
// and "achievement" (GameTables.h), and of the event-album file. Plain data
// read from JSON (column names matched without regard to case); derived
// values and the stage lists of a reward row are computed on every read.
#include <string>
#include <vector>

#include "config/ConfigRecord.h"
#include "config/gallery/GalleryTypes.h"

namespace Corvane::Config {

// One named control value ("cardBagLevel", "cardBagNewPlayer", ...).
class ControlConfig : public ConfigRecord<ControlConfig> {
 public:
  Column<std::string> Id{this, "Id"};
  Column<std::string> Arguments{this, "Arguments"};
};

class PictureTypeConfig : public ConfigRecord<PictureTypeConfig> {
 public:
  Column<int> PicType{this, "PicType"};
  Column<std::vector<int>> CardType{this, "CardType"};
  Column<std::vector<std::string>> ProbabilityControlType{this, "ProbabilityControlType"};
  Gallery::GalleryType GalleryType() const { return static_cast<Gallery::GalleryType>(PicType()); }
};

// One puzzle album (sheet "activity").
class PuzzleConfig : public ConfigRecord<PuzzleConfig> {
 public:
  Column<int> PicActType{this, "PicActType"};
  Column<int> ActOrder{this, "ActOrder"};
  Column<std::string> ActivityName{this, "ActivityName"};
};

// What the shop panel's information window shows of a buyable row.
class ILotteryInfoCfg {
 public:
  virtual ~ILotteryInfoCfg() = default;
  virtual int ItemPrice() const = 0;
  virtual std::string DesString() const = 0;
  virtual std::string PictureName() const = 0;
  virtual std::string ButtonKeyString() const = 0;
};

// A decimal integer column kept as text; `fallback` when it is not one.
int ParseDecimalText(const std::string& text, int fallback, bool* ok = nullptr);

class CardBagConfig : public ConfigRecord<CardBagConfig>, public ILotteryInfoCfg {
 public:
  Column<int> CardBagId{this, "CardBagId"};
  Column<int> BagType{this, "BagType"};
  Column<std::vector<int>> PicType{this, "PicType"};
  Column<std::vector<int>> PicProbability{this, "PicProbability"};
  Column<std::vector<int>> PicActType{this, "PicActType"};
  Column<std::vector<int>> PicActProbability{this, "PicActProbability"};
  Column<std::vector<int>> CardId{this, "CardId"};
  Column<std::string> BagPrice{this, "BagPrice"};
  Column<int> CardMake{this, "CardMake"};
  Column<int> LevelMake{this, "LevelMake"};
  Column<std::string> BagDes{this, "BagDes"};
  Column<int> GetCardNum{this, "GetCardNum"};
  Column<std::string> PictureRes{this, "PictureRes"};
  Column<std::string> ButtonKey{this, "ButtonKey"};
  Column<int> WorldId{this, "WorldId"};

  Gallery::GalleryPackageType PackageType() const { return static_cast<Gallery::GalleryPackageType>(BagType()); }
  // A price that is not a decimal integer never sells (logged).
  int ItemPrice() const override;
  std::string DesString() const override { return BagDes(); }
  std::string PictureName() const override { return PictureRes(); }
  std::string ButtonKeyString() const override { return ButtonKey(); }
};

// One album whose filling pays stage rewards.
class RewardConfig : public ConfigRecord<RewardConfig>, public IFullTypeCfg {
 public:
  Column<int> RewardId{this, "RewardId"};
  Column<int> PicType{this, "PicType"};
  Column<std::string> CookingPlace{this, "CookingPlace"};
  Column<int> PicActType{this, "PicActType"};
  Column<int> CardType{this, "CardType"};
  Column<std::string> Target{this, "Target"};
  Column<std::string> Reward{this, "Reward"};
  Column<std::string> Rewardnum{this, "Rewardnum"};
  Column<std::string> RewardBoxImage{this, "RewardBoxImage"};
  Column<std::string> MapName{this, "MapName"};
  Column<std::string> MapPic{this, "MapPic"};
  Column<std::string> CompletedPic{this, "CompletedPic"};

  int ID() const override { return RewardId(); }
  Gallery::GalleryType GalleryType() const override { return static_cast<Gallery::GalleryType>(PicType()); }
  int GalleryPuzzleType() const override { return PicActType(); }
  // CookingPlace as a decimal integer; -1 when it is not one.
  int GalleryMapRoom() const override;
  Gallery::GalleryCardType GalleryCardType() const override {
    return static_cast<Gallery::GalleryCardType>(CardType());
  }
  std::string RestaurantName() const { return MapName(); }
  std::string RestaurantImage() const { return MapPic(); }

  // The stage thresholds; pieces that are not integers are dropped (logged).
  std::vector<int> TargetList() const;
  // The last threshold; 0 without any.
  int TotalTarget() const;
  // Per stage (";"), the reward ids and amounts (","); one list per stage.
  std::vector<std::vector<int>> RewardList() const;
  std::vector<std::vector<int>> RewardNumList() const;
  std::vector<std::vector<std::string>> RewardBoxImageList() const;
};

class ProbabilityControlConfig : public ConfigRecord<ProbabilityControlConfig> {
 public:
  Column<int> Id{this, "Id"};  // the highest unlocked map room the row is for
  Column<std::vector<int>> MapProbability{this, "MapProbability"};
};

class StarControlConfig : public ConfigRecord<StarControlConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> StarProbability{this, "StarProbability"};
};

// One offer of the gallery shop panel.
class BagShopConfig : public ConfigRecord<BagShopConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> IdType{this, "IdType"};
  Column<int> IdNum{this, "IdNum"};
  Column<std::string> PictureRes{this, "PictureRes"};
  Column<std::string> BeginTime{this, "BeginTime"};
  Column<std::string> EndTime{this, "EndTime"};
  Column<int> Times{this, "Times"};
  Column<int> WorldId{this, "WorldId"};
  Column<std::string> EntranceTyperRes{this, "EntranceTyperRes"};
  Column<std::string> EntranceTyperName{this, "EntranceTyperName"};
  Gallery::GalleryShopType GalleryShopType() const { return static_cast<Gallery::GalleryShopType>(IdType()); }
};

// One spin wheel; the five per-slot lists are parallel.
class RotaryTableConfig : public ConfigRecord<RotaryTableConfig>, public ILotteryInfoCfg {
 public:
  Column<int> RotaryTableId{this, "RotaryTableId"};
  Column<std::string> RotaryTablePrice{this, "RotaryTablePrice"};
  Column<std::string> RotaryTableDes{this, "RotaryTableDes"};
  Column<std::vector<int>> RotaryTableType{this, "RotaryTableType"};
  Column<std::vector<int>> RotaryTableRewardId{this, "RotaryTableRewardId"};
  Column<std::vector<int>> RotaryTableRewardNum{this, "RotaryTableRewardNum"};
  Column<std::vector<int>> RotaryTableProbability{this, "RotaryTableProbability"};
  Column<std::string> PictureRes{this, "PictureRes"};
  Column<std::vector<std::string>> RotaryTablePicture{this, "RotaryTablePicture"};
  Column<std::string> ButtonKey{this, "ButtonKey"};

  int ItemPrice() const override;
  std::string DesString() const override { return RotaryTableDes(); }
  std::string PictureName() const override { return PictureRes(); }
  std::string ButtonKeyString() const override { return ButtonKey(); }
  // The reward id of the first card-pack slot, as text; empty without one.
  std::string CardBagID4BI() const;
};

class PictureWorldTypeConfig : public ConfigRecord<PictureWorldTypeConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> WorldId{this, "WorldId"};
  Column<std::string> PictureWorldIconOn{this, "PictureWorldIconOn"};
  Column<std::string> PictureWorldIconOff{this, "PictureWorldIconOff"};
  Column<std::string> PictureWorldIconLocked{this, "PictureWorldIconLocked"};
  Column<std::string> PictureWorldName{this, "PictureWorldName"};
};

class BingoControlConfig : public ConfigRecord<BingoControlConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> CoinConsume{this, "CoinConsume"};
  Column<int> TimesProbability{this, "TimesProbability"};
  Column<int> TimesProbabilityFree{this, "TimesProbabilityFree"};
  Column<int> TreasureTimes{this, "TreasureTimes"};
};

class BingoRewardConfig : public ConfigRecord<BingoRewardConfig> {
 public:
  Column<int> RewardId{this, "RewardId"};
  Column<int> RewardType{this, "RewardType"};
  Column<int> RewardProbability{this, "RewardProbability"};
  Column<int> RewardProbabilityFree{this, "RewardProbabilityFree"};
  Column<int> Reward{this, "Reward"};
  Column<int> RewardNum{this, "RewardNum"};
};

// One level of the link-tiles game; the three chest lists are parallel.
class LinkGameControlConfig : public ConfigRecord<LinkGameControlConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> SideLength{this, "SideLength"};
  Column<int> ChestReawrdCount{this, "ChestReawrdCount"};
  Column<std::vector<int>> ChestReawrd{this, "ChestReawrd"};
  Column<std::vector<int>> ChestReawrdNumber{this, "ChestReawrdNumber"};
  Column<std::vector<int>> ChestReawrdProbability{this, "ChestReawrdProbability"};
};

// One event album (the event-album file).
class GalleryActivityConfig : public ConfigRecord<GalleryActivityConfig> {
 public:
  Column<std::string> ActivityType{this, "ActivityType"};
  Column<std::string> Desc{this, "Desc"};
  Column<std::string> Atlas{this, "Atlas"};
  Column<std::vector<std::string>> DownloadRes{this, "DownloadRes"};
  Column<std::string> CellImageName{this, "CellImageName"};
  Column<std::string> GalleryPrefab{this, "GalleryPrefab"};
  Column<std::string> Title{this, "Title"};
  Column<int> PicType{this, "PicType"};
  Column<int> CardType{this, "CardType"};
  Column<int> CardChipType{this, "CardChipType"};
  Column<int> PicActType{this, "PicActType"};
  Column<int> UnlockTimeSeconds{this, "UnlockTimeSeconds"};
  Gallery::GalleryType GalleryType() const { return static_cast<Gallery::GalleryType>(PicType()); }
  Gallery::GalleryCardType GalleryCardType() const { return static_cast<Gallery::GalleryCardType>(CardType()); }
  Gallery::GalleryDebrisType GalleryDebrisType() const {
    return static_cast<Gallery::GalleryDebrisType>(CardChipType());
  }
  // The puzzle types are a set of constants (GalleryPuzzleType), not an enumeration.
  int GalleryPuzzleType() const { return PicActType(); }
};

class GalleryActivityCardConfig : public ConfigRecord<GalleryActivityCardConfig> {
 public:
  Column<int> CardId{this, "CardId"};
  Column<std::string> ActivityType{this, "ActivityType"};
  Column<std::string> ImageName{this, "ImageName"};
  Column<std::string> CardName{this, "CardName"};
  Column<int> PicActType{this, "PicActType"};
  int GalleryPuzzleType() const { return PicActType(); }
};

}  // namespace Corvane::Config
