#pragma once
// A card of the card gallery (the "card" sheet of the gallery file). Values
// derived from the columns are computed on every read. The map room is world
// id x 100 plus the room number (matched against WorldMapConfig::MapRoom);
// -1 for a card of no restaurant.
#include <string>

#include "config/ConfigRecord.h"
#include "config/gallery/GalleryTypes.h"

namespace Corvane::Config {

class CardConfig : public ConfigRecord<CardConfig>, public IFullTypeCfg {
 public:
  Column<int> CardId{this, "CardId"};
  Column<std::string> CardName{this, "CardName"};
  Column<std::string> CardDes{this, "CardDes"};
  Column<int> PicType{this, "PicType"};
  Column<int> PicActType{this, "PicActType"};
  Column<int> MapRoom{this, "MapRoom"};
  Column<int> CardType{this, "CardType"};
  Column<int> CardStar{this, "CardStar"};
  Column<int> Probability{this, "Probability"};
  Column<std::string> CardPicture{this, "CardPicture"};
  Column<std::string> CardPictureShadow{this, "CardPictureShadow"};
  Column<int> CardChipType{this, "CardChipType"};
  Column<int> CardChip{this, "CardChip"};
  Column<int> CardChipReward{this, "CardChipReward"};
  Column<int> CardOrder{this, "CardOrder"};
  Column<int> AchievementId{this, "AchievementId"};
  Column<int> CardId2{this, "CardId2"};  // an earlier id of the card; 0 or less: none

  int ID() const override { return CardId(); }
  Gallery::GalleryType GalleryType() const override { return static_cast<Gallery::GalleryType>(PicType()); }
  int GalleryPuzzleType() const override { return PicActType(); }
  int GalleryMapRoom() const override { return MapRoom(); }
  Gallery::GalleryCardType GalleryCardType() const override {
    return static_cast<Gallery::GalleryCardType>(CardType());
  }
  int GalleryDebrisType() const { return CardChipType(); }
};

}  // namespace Corvane::Config
