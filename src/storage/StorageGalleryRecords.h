#pragma once
// Save records of the card gallery and of the bingo and excavation mini-games.
// They hold data only; the gallery, bingo and excavation models own the rules.
#include <cstdint>
#include <functional>
#include <vector>

#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// A card the player owns (in the gallery or in a seasonal card event).
class StorageGalleryCard : public StorageBase {
 public:
  Field<int> CardId{this, "cardId", 0, Forces::Local};  // equal to the entry's key
  Field<bool> HasShownNewFlag{this, "hasShownNewFlag"};
};

// Claim progress of one collection reward.
class StorageGalleryReward : public StorageBase {
 public:
  Field<int> RewardId{this, "rewardId", 0, Forces::Local};  // equal to the entry's key
  Field<int> Target{this, "target", 0, Forces::Local};      // not set by the game
  Field<int> ClaimedStage{this, "claimedStage", 0, Forces::Local};
};

// The card configuration as the one-time card-id repair needs it; filled by the
// configuration side.
struct GalleryCardIdLookup {
  std::function<bool(int cardId)> isCardId;     // a current card id of the table
  std::function<int(int oldCardId)> currentIdOf;  // the card whose old id (CardId2) it is; 0 for none
};

class StorageGallery : public StorageBase {
 public:
  StorageRecordDictionary<int, StorageGalleryCard> CardsDict{this, "cardsDict", true};
  Field<int> LottryCount{this, "lottryCount", 0, Forces::Local};
  StorageRecordDictionary<int, StorageGalleryReward> RewardsDict{this, "rewardsDict", true};
  StorageList<int> CardBagNewPlayer{this, "cardBagNewPlayer", true};
  StorageList<int> PuzzleCompletedAnimations{this, "puzzleCompletedAnimations"};
  StorageRecordDictionary<int, StorageGalleryCard> ActivityCardsDict{this, "activityCardsDict", true};
  Field<int> CardDictFixVersion{this, "cardDictFixVersion"};

  // The one-time repair of cards stored under old card ids, run at gallery
  // start while `cardDictFixVersion` is below 1: each key of `cardsDict` that
  // is no current card id but an old one moves to the current id (a new card,
  // "new" mark unseen), or, when that card is already owned, is dropped and its
  // current id returned so that the caller grants the card's fragment reward.
  // Keys matching neither stay. Marks the repair done, also when nothing moved.
  std::vector<int> RepairCardIds(const GalleryCardIdLookup& cards);
};

// One bingo game at a time.
class StorageBingo : public StorageBase {
 public:
  Field<int64_t> LastResetTime{this, "lastResetTime"};  // ms; start of the current game
  Field<int> BoughtTimes{this, "boughtTimes"};
  Field<int> GotIndex{this, "gotIndex"};  // numbers of `lottoPool` drawn so far
  Field<bool> ClaimedBingoReward{this, "claimedBingoReward"};
  StorageList<int> Cards{this, "cards"};  // the card's numbers, row by row
  StorageList<int> LottoPool{this, "lottoPool"};
  StorageDictionary<int, bool> ActivedPositions{this, "activedPositions"};
  StorageDictionary<int, bool> RewardBox{this, "rewardBox"};
  Field<bool> Recharge{this, "recharge"};  // started for a paying player
};

// One 6 x 6 excavation board at a time; cell index = row * 6 + column.
class StorageExcavate : public StorageBase {
 public:
  StorageList<int> GridValues{this, "gridValues"};  // picture id under each cell, 0 for none
  StorageList<int> ClaimedPictures{this, "claimedPictures"};
  StorageList<int> GridStates{this, "gridStates"};  // 0 closed, 1 opened
  Field<int> Steps{this, "steps"};
  Field<int> ActiveTimesToday{this, "activeTimesToday"};
  Field<uint64_t> LastRefreshTime{this, "lastRefreshTime"};  // ms (UTC), last scheduled build
  Field<int> BoughtTimes{this, "boughtTimes"};
  Field<int> LeftSteps{this, "leftSteps"};
  Field<int> BonusStep{this, "bonusStep"};
  StorageDictionary<int, int> PictureRewards{this, "pictureRewards"};  // picture id -> packed reward

  // A `pictureRewards` value: rewards-table index in the upper 16 bits, amount
  // in the lower 16.
  static int PackPictureReward(int rewardIndex, int amount) { return rewardIndex * 65536 + (amount & 0xFFFF); }
  static int PictureRewardIndex(int packed) { return static_cast<int>(static_cast<uint32_t>(packed) >> 16); }
  static int PictureRewardAmount(int packed) { return packed & 0xFFFF; }
};

}  // namespace CorvaneKit::Storage
