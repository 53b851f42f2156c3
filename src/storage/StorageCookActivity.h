#pragma once
// The holder of the per-event save records, and the get-or-create through
// which an event model finds its instance's record.
//
// One dictionary per kind of event maps an instance key to that instance's
// record, so a new instance starts from a fresh record while older ones stay
// stored; five more remember the payer segment chosen per instance. Entries
// are created on first need and never removed by game code.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/EActivityType.h"
#include "storage/StorageBase.h"
#include "storage/StorageCompetitionRecords.h"
#include "storage/StorageContainers.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageOfferEventRecords.h"
#include "storage/StoragePiggyCardRecords.h"
#include "storage/StorageRogueLikeRecords.h"
#include "storage/StorageRushRecords.h"
#include "storage/StorageStreakPassRecords.h"

namespace CorvaneKit::Storage {

class StorageCookActivity : public StorageBase {
  template <class R>
  using Records = StorageRecordDictionary<std::string, R>;
  using Segments = StorageDictionary<std::string, int>;  // instance key -> UserGroupConfig Id

 public:
  // Out of line: the members' templates are instantiated once, in the .cpp,
  // not in every file that makes a record.
  StorageCookActivity();
  ~StorageCookActivity() override;

  Records<StorageCookNoDieChallengeActivity> ActivityNoDieChallenge{this, "activityNoDieChallenge"};
  Records<StorageCookEndlessActivity> ActivityEndless{this, "activityEndless"};
  Records<StorageCookPiggyBankActivity> ActivityPiggyBank{this, "activityPiggyBank"};
  Records<StorageCookPiggyBank2022Activity> ActivityPiggyBank2022{this, "activityPiggyBank2022"};
  Segments ActivityPiggyBankUserGroup{this, "activityPiggyBankUserGroup"};
  Segments ActivityPiggyBankUserGroup2022{this, "activityPiggyBankUserGroup2022"};
  Records<StorageCookWinStreakActivity> ActivityWinStreak{this, "activityWinStreak"};
  Records<StorageCookMysteryBoxActivity> ActivityMysteryBox{this, "activityMysteryBox"};
  Records<StorageCookCollectionRankActivity> ActivityCollectionRank{this, "activityCollectionRank"};
  Records<StorageCookComboMasterActivity> ActivityComboMaster{this, "activityComboMaster"};
  Records<StorageCookHalloweenCandyActivity> ActivityHalloweenCandy{this, "activityHalloweenCandy"};
  Records<StorageCookThanksGivingActivity> ActivityThanksGiving{this, "activityThanksGiving"};
  Records<StorageCookXmasActivity> ActivityXmas{this, "activityXmas"};
  Records<StorageCookEaster2020Activity> ActivityEaster2020{this, "activityEaster2020"};
  Records<StorageCookMonthCardActivity> ActivityMonthCard{this, "activityMonthCard"};
  Records<StorageCookLegendPiggyBankActivity> ActivityLegendPiggyBank{this, "activityLegendPiggyBank"};
  Records<StorageCookHalloween2020Activity> ActivityHalloween2020{this, "activityHalloween2020"};
  Records<StorageCookChristmas2020Activity> ActivityChristmas2020{this, "activityChristmas2020"};
  Records<StorageCookRogueLikeActivity> ActivityRogueLike{this, "activityRogueLike"};
  Records<StorageCookDessertRushActivity> ActivityDessertRush{this, "activityDessertRush"};
  Records<StorageCookHamburgerRushActivity> ActivityHamburgerRush{this, "activityHamburgerRush"};
  Records<StorageCookColorRushActivity> ActivityColorRush{this, "activityColorRush"};
  Records<StorageCookFoodFestivalActivity> ActivityFootFestival{this, "activityFootFestival"};
  Records<StorageCookFiveOffersActivity> ActivityFiveOffers{this, "activityFiveOffers"};
  Records<StorageCookLimitOffersActivity> ActivityLimitOffers{this, "activityLimitOffers"};
  Records<StorageCookFiveOffers2022Activity> ActivityFiveOffers2022{this, "activityFiveOffers2022"};
  Segments ActivityFiveOffers2022Group{this, "activityFiveOffers2022Group"};
  Records<StorageCookWeeklyDiamondsActivity> ActivityWeeklyDiamonds{this, "activityWeeklyDiamonds"};
  Records<StorageCookExpressCompete2021Activity> ActivityExpressCompete2021{this, "activityExpressCompete2021"};
  Records<StorageCookHalloween2021Activity> ActivityHalloween2021{this, "activityHalloween2021"};
  Records<StorageCookCommonBattlePassActivity> ActivityCommonBattlePass{this, "activityCommonBattlePass"};
  Records<StorageCookUpgradePackageActivity> ActivityUpgradePackage{this, "activityUpgradePackage"};
  Segments ActivityUpgradePackageUserGroup{this, "activityUpgradePackageUserGroup"};
  Records<StorageCookEndlessTreasureActivity> ActivityEndlessTreasure{this, "activityEndlessTreasure"};
  Segments ActivityEndlessTreasureUserGroup{this, "activityEndlessTreasureUserGroup"};  // keyed by the bare id
};

// ---- Values from outside the save ----

// Where record creation takes what lives outside the save: event
// configurations, the account, the server clock and the scene. Each owner
// sets its source once. An unset source, or one answering nullopt, means "not
// loaded": the record is still created and the value keeps its default.
struct ActivityRecordSources {
  // The event currency whose free starting amount a new record receives.
  enum class Currency { FlipCardLeaves, XmasSnow, XmasBell, Easter2020Bell, Halloween2020Bell, Christmas2020Bell };

  struct CollectionRankRivals {
    struct Behaviour {
      int id = 0;
      int number = 0;            // rivals driven by this row
      std::string defaultScore;  // start score range "lo,hi", both ends included
    };
    int robotRowCount = 0;  // rows of the robot table; rivals draw distinct row numbers 1..count
    std::vector<Behaviour> behaviours;
    uint64_t startTime = 0;  // the event's start (ms)
    // `total` distinct row numbers of 1..robotRowCount in draw order (unset:
    // a shuffle of the engine's generator).
    std::function<std::vector<int>(int total)> drawUserIds;
  };

  struct ExpressRace {
    struct Rival {
      int changesPerDay = 0;
      int changeIntervalSeconds = 0;
    };
    std::string playerName;        // the account's social-network name
    std::string playerHeadIconId;  // the account's social-network id
    std::vector<std::string> names;  // the rival name table
    std::vector<Rival> rivals;       // behaviour rows of the rivals with npcID 1 to 4
    int64_t startTime = 0;           // the event's start and end (ms)
    int64_t endTime = 0;
  };

  // The config sources take the server's activity id of the instance.
  std::function<std::optional<int>(Currency, const std::string& activityId)> freeCurrency;
  std::function<std::optional<std::vector<int>>(const std::string& activityId)> xmasDecorationIds;  // DecorID per row
  std::function<std::optional<int>(const std::string& activityId)> halloween2021FreeDecorationCoin;
  std::function<std::optional<int>(const std::string& activityId)> rogueLikeMaxEnergy;  // of the first config row
  std::function<std::optional<std::vector<int>>(const std::string& activityId)> battlePassRewardLevels;  // per row
  // Id of the magic-box row of the player's segment; nullopt when no row matches.
  std::function<std::optional<int>(const std::string& activityId)> magicBoxPackageId;
  // Chest Ids of the player's segment, in reward-line order.
  std::function<std::optional<std::vector<int>>(const std::string& activityId)> endlessTreasureChestIds;
  std::function<std::optional<CollectionRankRivals>(const std::string& activityId)> collectionRankRivals;
  std::function<std::optional<ExpressRace>(const std::string& activityId)> expressRace;
  // Server time (ms); the device clock when unset.
  std::function<int64_t()> serverTimeMs;
  // True while the game scene runs a level; when unset no rogue-like level is ended on access.
  std::function<bool()> inGameScene;

  static ActivityRecordSources& Instance();
};

// ---- Keys and get-or-create ----

// "Activity_" + activity id: the key most event dictionaries use.
std::string ActivityStorageKey(const std::string& activityId);

enum class ActivityKeyForm { StorageKey, ActivityId };

// The dictionary and key form of each record type.
template <class R>
struct ActivitySlot;
template <auto Dictionary, ActivityKeyForm Form>
struct ActivitySlotOf {
  static constexpr auto dictionary = Dictionary;
  static constexpr ActivityKeyForm keyForm = Form;
};
#define CORVANE_ACTIVITY_SLOT(Record, Dictionary, Form) \
  template <>                                           \
  struct ActivitySlot<Record> : ActivitySlotOf<&StorageCookActivity::Dictionary, ActivityKeyForm::Form> {}
CORVANE_ACTIVITY_SLOT(StorageCookNoDieChallengeActivity, ActivityNoDieChallenge, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookEndlessActivity, ActivityEndless, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookPiggyBankActivity, ActivityPiggyBank, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookPiggyBank2022Activity, ActivityPiggyBank2022, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookWinStreakActivity, ActivityWinStreak, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookMysteryBoxActivity, ActivityMysteryBox, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookCollectionRankActivity, ActivityCollectionRank, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookComboMasterActivity, ActivityComboMaster, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookHalloweenCandyActivity, ActivityHalloweenCandy, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookThanksGivingActivity, ActivityThanksGiving, ActivityId);
CORVANE_ACTIVITY_SLOT(StorageCookXmasActivity, ActivityXmas, ActivityId);
CORVANE_ACTIVITY_SLOT(StorageCookEaster2020Activity, ActivityEaster2020, ActivityId);
CORVANE_ACTIVITY_SLOT(StorageCookMonthCardActivity, ActivityMonthCard, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookLegendPiggyBankActivity, ActivityLegendPiggyBank, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookHalloween2020Activity, ActivityHalloween2020, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookChristmas2020Activity, ActivityChristmas2020, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookRogueLikeActivity, ActivityRogueLike, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookDessertRushActivity, ActivityDessertRush, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookHamburgerRushActivity, ActivityHamburgerRush, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookColorRushActivity, ActivityColorRush, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookFoodFestivalActivity, ActivityFootFestival, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookFiveOffersActivity, ActivityFiveOffers, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookLimitOffersActivity, ActivityLimitOffers, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookFiveOffers2022Activity, ActivityFiveOffers2022, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookWeeklyDiamondsActivity, ActivityWeeklyDiamonds, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookExpressCompete2021Activity, ActivityExpressCompete2021, ActivityId);
CORVANE_ACTIVITY_SLOT(StorageCookHalloween2021Activity, ActivityHalloween2021, ActivityId);
CORVANE_ACTIVITY_SLOT(StorageCookCommonBattlePassActivity, ActivityCommonBattlePass, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookUpgradePackageActivity, ActivityUpgradePackage, StorageKey);
CORVANE_ACTIVITY_SLOT(StorageCookEndlessTreasureActivity, ActivityEndlessTreasure, ActivityId);
#undef CORVANE_ACTIVITY_SLOT

template <class R>
std::string ActivityRecordKey(const std::string& activityId) {
  return ActivitySlot<R>::keyForm == ActivityKeyForm::StorageKey ? ActivityStorageKey(activityId) : activityId;
}

namespace detail {
// Values set on a new record before it is added (constructor defaults otherwise).
template <class R>
void ApplyCreationValues(R&, const std::string&) {}
void ApplyCreationValues(StorageCookPiggyBank2022Activity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookCollectionRankActivity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookThanksGivingActivity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookXmasActivity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookEaster2020Activity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookHalloween2020Activity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookChristmas2020Activity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookRogueLikeActivity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookExpressCompete2021Activity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookHalloween2021Activity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookCommonBattlePassActivity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookUpgradePackageActivity& r, const std::string& activityId);
void ApplyCreationValues(StorageCookEndlessTreasureActivity& r, const std::string& activityId);

// Side effects right after a new record is added.
template <class R>
void AfterCreated(R&, const std::string&) {}
void AfterCreated(StorageCookChristmas2020Activity& r, const std::string& activityId);
void AfterCreated(StorageCookHalloween2020Activity& r, const std::string& activityId);
void AfterCreated(StorageCookHalloween2021Activity& r, const std::string& activityId);

// Repairs of a stored record each time it is looked up.
template <class R>
void RepairOnAccess(R&, const std::string&) {}
void RepairOnAccess(StorageCookRogueLikeActivity& r, const std::string& activityId);
void RepairOnAccess(StorageCookExpressCompete2021Activity& r, const std::string& activityId);
void RepairOnAccess(StorageCookEndlessTreasureActivity& r, const std::string& activityId);
}  // namespace detail

// The stored record of an instance, or nullptr; creates nothing (the joined
// test of the win streaks and the mystery box).
template <class R>
std::shared_ptr<R> FindActivityRecord(const StorageCookActivity& holder, const std::string& activityId) {
  std::shared_ptr<R> record;
  (holder.*ActivitySlot<R>::dictionary).TryGetValue(ActivityRecordKey<R>(activityId), record);
  return record;
}

// The record of an event instance: the stored one, or a new one with its
// creation values, added under the instance's key. Never fails.
template <class R>
std::shared_ptr<R> GetOrCreateActivityRecord(StorageCookActivity& holder, const std::string& activityId) {
  auto& dictionary = holder.*ActivitySlot<R>::dictionary;
  const std::string key = ActivityRecordKey<R>(activityId);
  std::shared_ptr<R> record;
  if (dictionary.TryGetValue(key, record) && record) {
    detail::RepairOnAccess(*record, activityId);
    return record;
  }
  record = std::make_shared<R>();
  detail::ApplyCreationValues(*record, activityId);
  dictionary.Set(key, record);
  detail::AfterCreated(*record, activityId);
  return record;
}

// The same by event type; nullptr for a type that keeps no record here.
std::shared_ptr<StorageBase> GetOrCreateActivityRecord(StorageCookActivity& holder, EActivityType type,
                                                       const std::string& activityId);

// The segment of an event instance: the stored row id while `rowIds` still
// has it, otherwise the id that `choose` picks, stored under the key
// (replacing any stored value). nullopt when the config has no segment rows.
std::optional<int> LookupActivitySegment(StorageDictionary<std::string, int>& segments, const std::string& key,
                                         const std::vector<int>& rowIds, const std::function<int()>& choose);

}  // namespace CorvaneKit::Storage
