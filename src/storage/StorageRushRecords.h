/*
 * Holds data and no logic. The hamburger and dessert rush inherit their card members from one base
 * record, while the color rush and the level rush declare their own copies. A change to a card
 * member in the base therefore does not reach those two and has to be repeated there by hand.
 */
#pragma once
// Save records of the rush events: the three server rush events (one record
// per instance, held by StorageCookActivity) and the single level rush of the
// main game record. All four share the scratch-card fields.
#include "storage/StorageBase.h"
#include "storage/StorageContainers.h"

namespace CorvaneKit::Storage {

// The fields the hamburger and the dessert rush keep, in their order.
class StorageCookRushCardsRecord : public StorageBase {
 public:
  StorageList<int> CardsState{this, "cardsState"};
  StorageList<int> CardsInfo{this, "cardsInfo"};
  Field<bool> PaidCards{this, "paidCards"};
  Field<bool> IsCardsForPaid{this, "isCardsForPaid"};
  Field<bool> ClaimedCardsReward{this, "claimedCardsReward"};
  StorageList<int> ClaimedCardsBonus{this, "claimedCardsBonus"};
  StorageList<int> CardIndexOfClaimedBonus{this, "cardIndexOfClaimedBonus"};
  Field<int32_t> PaidCount{this, "paidCount"};
  Field<bool> ClaimedCard{this, "claimedCard"};
  Field<bool> GiveUpCards{this, "giveUpCards"};
  Field<int32_t> PassLevelNum{this, "passLevelNum"};
  Field<int32_t> FinishedRound{this, "finishedRound"};
  Field<int32_t> ClaimedState{this, "claimedState"};
  Field<bool> PopedFail{this, "popedFail"};
  Field<bool> PopedHelp{this, "popedHelp"};
};

// Two empty types over the same fields, so the compiler keeps the records of the two events apart
// although their contents match.
class StorageCookHamburgerRushActivity final : public StorageCookRushCardsRecord {};
class StorageCookDessertRushActivity final : public StorageCookRushCardsRecord {};

// Has the members of StorageCookRushCardsRecord plus LastShowPassLevelNum, which stands between
// PassLevelNum and FinishedRound. Deriving from that base would change the order, since C++
// constructs all base members before those of the derived class.
class StorageCookColorRushActivity : public StorageBase {
 public:
  StorageList<int> CardsState{this, "cardsState"};
  StorageList<int> CardsInfo{this, "cardsInfo"};
  Field<bool> PaidCards{this, "paidCards"};
  Field<bool> IsCardsForPaid{this, "isCardsForPaid"};
  Field<bool> ClaimedCardsReward{this, "claimedCardsReward"};
  StorageList<int> ClaimedCardsBonus{this, "claimedCardsBonus"};
  StorageList<int> CardIndexOfClaimedBonus{this, "cardIndexOfClaimedBonus"};
  Field<int32_t> PaidCount{this, "paidCount"};
  Field<bool> ClaimedCard{this, "claimedCard"};
  Field<bool> GiveUpCards{this, "giveUpCards"};
  Field<int32_t> PassLevelNum{this, "passLevelNum"};
  Field<int32_t> LastShowPassLevelNum{this, "lastShowPassLevelNum"};
  Field<int32_t> FinishedRound{this, "finishedRound"};
  Field<int32_t> ClaimedState{this, "claimedState"};
  Field<bool> PopedFail{this, "popedFail"};
  Field<bool> PopedHelp{this, "popedHelp"};
};

// The level rush: stars within a time limit; one record reused challenge after challenge.
class StorageCookLevelRush : public StorageBase {
 public:
  Field<int32_t> LevelRushConfigId{this, "levelRushConfigId"};
  // Unsigned, so subtracting a later time from an earlier one wraps to a huge value instead of
  // going negative; compare before subtracting.
  Field<uint64_t> LevelRushActiveTime{this, "levelRushActiveTime"};
  Field<int32_t> Stars{this, "stars"};
  // Because the record is reused, a true left by one challenge still reads true in the next until
  // a caller writes it back.
  Field<bool> Claimed{this, "claimed"};
  // The key is "popedFailed" here but "popedFail" in the other rush records, so the two names are
  // not interchangeable.
  Field<bool> PopedFailed{this, "popedFailed"};
  Field<int32_t> Round{this, "round"};
  StorageDictionary<int, int> Rewards{this, "rewards"};
  StorageList<int> CardsState{this, "cardsState"};
  StorageList<int> CardsInfo{this, "cardsInfo"};
  Field<bool> PaidCards{this, "paidCards"};
  Field<bool> IsCardsForPaid{this, "isCardsForPaid"};
  Field<bool> ClaimedCardsReward{this, "claimedCardsReward"};
  StorageList<int> ClaimedCardsBonus{this, "claimedCardsBonus"};
  StorageList<int> CardIndexOfClaimedBonus{this, "cardIndexOfClaimedBonus"};
  Field<bool> GiveUpCards{this, "giveUpCards"};
  Field<bool> CloseFromServer{this, "closeFromServer"};
  Field<int32_t> PaidCount{this, "paidCount"};
  Field<bool> ClaimedPassLevelReward{this, "claimedPassLevelReward"};
};

}  // namespace CorvaneKit::Storage
