#pragma once
// A card of the card gallery, as far as the level finder reads it: the room
// of the card's restaurant (-1: none in particular; otherwise world id x 100
// plus the room number, matched against WorldMapConfig::MapRoom).
#include "config/ConfigRecord.h"

namespace Corvane::Config {

class CardConfig : public ConfigRecord<CardConfig> {
 public:
  Column<int> Id{this, "Id"};
  Column<int> GalleryMapRoom{this, "GalleryMapRoom", -1};
};

}  // namespace Corvane::Config
