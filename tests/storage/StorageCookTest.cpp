// The main game record and the records below it: the save format (keys,
// order, forcing marks), reading older saves, Clear, and the record's own
// small behaviour (diamond merge, entry creation, first-start grant).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;

namespace {

using Keys = std::vector<std::string>;
using KeySet = std::set<std::string>;

// The check here does not stop the caller: with a missing file the function still returns, with
// empty text, and parsing that text then fails. So the first failure to read in the log is the one
// carrying the fixture's name.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(build_paths::TestFixturesDir()) + "/records/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keys come from a default-constructed record, in the order in which Members() lists them. That
// order is what the key tests compare, and ExpectForcing relies on it to pair a key with a member
// by index.
template <class R>
Keys KeysOf() {
  R record;
  Keys keys;
  for (const StorageMember* m : record.Members()) keys.push_back(m->Key());
  return keys;
}

// Reads `object` into a fresh R and resets one member at a time: each reset
// must raise the version (the fixture holds a non-default value there) and
// ask for a local save exactly for the members listed as forcing; none asks
// for an upload.
template <class R>
void ExpectForcing(const std::string& name, const Json& object, const KeySet& forcing) {
  // The key list and the records in the loop are separate instances of R, so keys[i] names
  // Members()[i] only as long as Members() gives the same order for each instance.
  Keys keys = KeysOf<R>();
  // A listed name that matches no member would never come up in the loop below, so a renamed or
  // removed key would go unnoticed without this check.
  for (const auto& f : forcing) EXPECT_NE(std::find(keys.begin(), keys.end(), f), keys.end()) << name << ": no " << f;
  StorageManager* manager = StorageManager::Instance();
  for (size_t i = 0; i < keys.size(); ++i) {
    // A new record for each member keeps the resets apart: a member is reset while the others
    // still hold their fixture values.
    R record;
    record.FromJson(object);
    // The flags and the version live in the shared manager, so they are cleared after FromJson and
    // just before Reset. Otherwise a force left by the previous member would be counted for this
    // one.
    manager->SetSyncForce(false);
    manager->SetSyncForceRemote(false);
    uint64_t before = manager->LocalVersion();
    // Resetting a member that is itself a record resets what lies inside it. That is why
    // cookingDiamond is expected to force although the forcing mark sits on its inner value.
    record.Members()[i]->Reset();
    EXPECT_GT(manager->LocalVersion(), before) << name << "." << keys[i] << " holds its default in the fixture";
    EXPECT_EQ(manager->SyncForce(), forcing.count(keys[i]) > 0) << name << "." << keys[i];
    EXPECT_FALSE(manager->SyncForceRemote()) << name << "." << keys[i];
  }
}

// Every member of a record (and of its nested records) differs from the fresh
// record's value; dictionary entries are checked record by record instead.
// The event holder's dictionaries only need to be present: the event records
// have fixtures of their own, and a few sample entries here.
void ExpectNonDefault(const nlohmann::json& fresh, const nlohmann::json& full, const std::string& path) {
  // The walk goes over the fresh record's keys, so a key found only in the fixture is not noticed
  // here; the round-trip comparison catches that one.
  for (auto it = fresh.begin(); it != fresh.end(); ++it) {
    std::string at = path + "/" + it.key();
    // A failed assertion leaves only this level of the recursion. The caller goes on with its next
    // key, so several missing members can be reported in one run.
    ASSERT_TRUE(full.contains(it.key())) << at;
    const auto& value = full[it.key()];
    if (path == "/activityDataNew") continue;
    // Fresh dictionaries are empty objects and take the other branch: {} against {"islandId_1":
    // ...} differs, so one entry in the fixture is enough. Non-empty objects are nested records
    // and are compared member by member, since comparing them whole would pass with a single
    // changed field.
    if (it->is_object() && !it->empty()) ExpectNonDefault(*it, value, at);
    else EXPECT_NE(*it, value) << at << " holds its default in the fixture";
  }
}

// The tests work with the process-wide storage manager rather than one of their own. Version
// checks are therefore written as differences from a value taken in the same test, and the force
// flag is cleared before it is checked.
class StorageCookTest : public testsupport::WorldTest {
 protected:
  StorageManager* M() { return StorageManager::Instance(); }
  uint64_t V() { return M()->LocalVersion(); }
  Json Full() { return Json::parse(ReadFixture("storage_cook_full.json")); }
};

// ---- format ----

TEST_F(StorageCookTest, KeysInOrder) {
  // Vectors are compared, so position and spelling both count: moving a key or changing one letter
  // of it fails. A new member has to be entered at the place where Members() returns it.
  const Keys cook = {
      "maxLevel", "lastLevel", "maxWorld", "lastWorldId", "maxUnlockRoundId", "reunlockLevelIds", "newWorldBounds",
      "worldProgressReward", "restaurantData", "upgradeData", "levelFailTimes", "freeSmallCakeUsed",
      "isSentBeInvited",
      // balances
      "coin", "cookingDiamond", "cookingDiamondPaid", "diamond", "mergedDiamond", "energy", "energyExchanged",
      "energyPaid", "lastAddEnergyTime", "unlimitEnergyEndUTCTimeInSeconds", "fragmentCount", "totalFragmentCount",
      "debris", "debrisRed",
      // boosts
      "boostsData", "boostsDataExchanged", "boostsDataPaid", "boostsBuyData", "boostsFromIAPData", "unlimitedBoosts",
      "unlimitedBoostsStart",
      // daily tasks and bonuses
      "lastTaskCookingContent", "lastTaskCookingRewardFetched", "lastTaskCookingProgress", "isNewDailyTaskSystem",
      "lastTaskRefreshTime", "lastCreateDailyTaskTime", "finishedGuideTaskIds", "currentActivation",
      "claimedActivationStage", "lastRefreshActivationTime", "currentTaskBonusId", "currentTaskBonusCount",
      "lastTaskBonusClaimed", "lastLoginDay", "consecutiveLoginDays", "lastClaimDailyBonusDay", "hourlyBonusLevel",
      "hourlyBonusTime", "unClaimedReturnBonusId", "lastClaimReturnBonusTime", "lastAcceptEnergyTime",
      "lastAcceptEnergyCount",
      // advertising
      "adVideoWatchCount", "adVideoWatchTime", "adResetTime", "adSettingWatchCount", "adDailyFirstLoginTime",
      "openStoreTimesWithoutPayment", "spinAdsTimes", "mainSceneRewardAd", "idfaInfo", "haveSeenRemoveAds",
      "removeAdUserGroup", "lastOpenRemoveAdsWindowTime", "todayOpenRemoveAdsWindowCount",
      "todayOpenInterstitialRemoveAdsWindowCount", "lastRemoveAdPopUpShowAdTime", "removeAdPopUpShowAdCount",
      "removeAdShopItemIDs", "adRemoveInterstitialState", "adRemoveInterstitialVersioon",
      // offers and shop
      "starterPackBuyCount", "starterPackBeginTime", "starterPackLastPopTime", "starterPackSelectId", "saleData",
      "saleDataGroupUser", "storeSaleData", "pushBundle", "promotionDataNew", "lastPromotionPopTime",
      "lastPromotionPopAppName", "rechargedValues", "newChefEndTime", "newChefPopWindowTime",
      "buyEnergyBundleBuyTime", "buyEnergyBundleBuyCount", "alwaysNewStore",
      "deliveredTransactionIds", "undeliveredPurchases", "pendingTokenBundles",
      // social, prompts, settings
      "rateUsData", "likeUsData", "facebookLoginLastPopTime", "privacy_agreed", "musicClose", "soundEffectClose",
      "tripleClick", "closeMainUIGuide", "mainUIButtonListSort", "guiderStepArray", "gameGuideData",
      "biEventRecords",
      // feature and event records
      "activityDataNew", "achievementProgress", "leaderboardData", "gallery", "bingoInfo", "excavateData",
      "levelIdleGuideData", "levelRushData",
      // retained
      "levelProgressArr", "worldData", "lastDailyTaskProgress", "lastFinishTaskUTCTime", "activityHighScore",
      "injectedData", "maxBonusWorld", "totalLoginDays", "leftWatchCount", "lastWatchTime", "newBeeTimeLeftInSeconds",
      "unlimitEnergyTimeLeftInSeconds", "friendHelpLastDay", "reunlockExpireTime", "roleExp", "roleSilentExp",
      "roleLevel", "vipBoughtTime", "vipClaimTimes", "lastReceiveVipTime", "thankLetterRead",
      "currentPromotionAppName", "currentPromotionFromName", "lastClaimDailyTaskTime", "lastCreateDailyTaskGroup",
      "unclaimedBonusId", "currentTaskBonusParam", "currentTaskRead", "currentTaskBonusUTCTime",
      "currentTaskCoinsCount", "resVersion", "adEnterGameCoolDownTime", "facebookBindingRewardFetched",
      "emailBindRewarded", "lastDisplayId", "maxDisplayId", "buyBoostNum", "newChefBuyState", "remoteAdUserGroup"};
  EXPECT_EQ(KeysOf<StorageCook>(), cook);
  // The count is taken from the expected list, not from the record, so adding or dropping a key
  // means changing the number here as well as the list.
  EXPECT_EQ(cook.size(), 154u);

  // The record type is a template argument and cannot vary inside a loop, so each row stores the
  // keys already collected and the loop only compares them.
  struct Case {
    const char* record;
    Keys actual;
    Keys expected;
  };
  const Case cases[] = {
      {"StorageCookUpgrade", KeysOf<StorageCookUpgrade>(), {"mapUpgradeData", "mapUnlockOrder"}},
      {"StorageCookUpgradeData", KeysOf<StorageCookUpgradeData>(),
       {"mapid", "upgradeLevels", "newUpgradeIntroduce", "upgradingLevels", "levelResults", "levelEnterTime",
        "foodCount", "usable", "foodGuide", "cookerExps"}},
      {"StorageCookLevelResult", KeysOf<StorageCookLevelResult>(), {"success"}},
      {"StorageCookCoin", KeysOf<StorageCookCoin>(), {"value"}},
      {"StorageCookDiamond", KeysOf<StorageCookDiamond>(), {"value"}},
      {"StorageCookDebris", KeysOf<StorageCookDebris>(), {"value"}},
      {"StorageRestaurantData", KeysOf<StorageRestaurantData>(), {"worldId", "mapId", "isOpenAnimationPlayed"}},
      {"StorageGallery", KeysOf<StorageGallery>(),
       {"cardsDict", "lottryCount", "rewardsDict", "cardBagNewPlayer", "puzzleCompletedAnimations",
        "activityCardsDict", "cardDictFixVersion"}},
      {"StorageGalleryCard", KeysOf<StorageGalleryCard>(), {"cardId", "hasShownNewFlag"}},
      {"StorageGalleryReward", KeysOf<StorageGalleryReward>(), {"rewardId", "target", "claimedStage"}},
      {"StorageBingo", KeysOf<StorageBingo>(),
       {"lastResetTime", "boughtTimes", "gotIndex", "claimedBingoReward", "cards", "lottoPool", "activedPositions",
        "rewardBox", "recharge"}},
      {"StorageExcavate", KeysOf<StorageExcavate>(),
       {"gridValues", "claimedPictures", "gridStates", "steps", "activeTimesToday", "lastRefreshTime", "boughtTimes",
        "leftSteps", "bonusStep", "pictureRewards"}},
      {"StorageCookSale", KeysOf<StorageCookSale>(), {"buyCount", "lastPopTime", "isIgnoreOpenType"}},
      {"StorageStoreSale", KeysOf<StorageStoreSale>(), {"buyInfo"}},
      {"StorageStoreSaleItem", KeysOf<StorageStoreSaleItem>(),
       {"buyCount", "isClaimCard", "isIgnoreOpenType", "spinRewardId"}},
      {"StoragePushBundle", KeysOf<StoragePushBundle>(),
       {"lastPushTime", "lastPushBundleId", "lastPushTimeIntervalId", "isBought"}},
      {"StorageCookPromotion", KeysOf<StorageCookPromotion>(), {"watchCount", "lastEnergyWatchTime", "lastWatchTime"}},
      {"StorageCookRateUs", KeysOf<StorageCookRateUs>(), {"finished", "lastPopUpTime", "popTimesiOS", "lastPopiOSTime"}},
      {"StorageCookLikeUs", KeysOf<StorageCookLikeUs>(), {"isLiked", "dt"}},
      {"StorageIDFAInfo", KeysOf<StorageIDFAInfo>(), {"lastPopTime", "isGetReward", "isPopTracking"}},
      {"StorageCookMainSceneRewardAd", KeysOf<StorageCookMainSceneRewardAd>(),
       {"lastResetTime", "finalRewardIndex", "claimedCount", "bonusList", "bonusCount", "todayClaimTurn"}},
      {"StorageCookLevelIdleGuide", KeysOf<StorageCookLevelIdleGuide>(), {"returnMarkDate", "totalGuideTimes"}},
      {"StorageLeaderBoard", KeysOf<StorageLeaderBoard>(),
       {"involvedInActivityID", "involvedTime", "currentPhaseID", "finishedPhaseIDs", "otherPlayersName",
        "usedPlayerNames", "getRewardsPhase", "score", "lastScore", "lastShowNoticeTime", "isAutoShowHelp", "version",
        "taskStageRewardReceivedIDs", "taskStageRewardScore", "taskFinishedIDs", "taskProccess"}},
      {"StorageCookAchievement", KeysOf<StorageCookAchievement>(),
       {"achievementProgress", "animationPlayed", "currentStar"}},
  };
  // Non-fatal checks let one run report every record whose keys have moved, each under its name.
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.record;
}

// Each set below is exact in both directions: a listed member that does not force fails, and so
// does an unlisted one that does. Empty sets state that no member of that record asks for a save
// at once.
TEST_F(StorageCookTest, ForcingMarks) {
  Json full = Full();
  // Forcing fields and containers, and the nested records that hold forcing members.
  ExpectForcing<StorageCook>(
      "StorageCook", full,
      {"maxWorld", "lastWorldId", "coin", "cookingDiamond", "cookingDiamondPaid", "diamond", "mergedDiamond",
       "energy", "energyExchanged", "energyPaid", "fragmentCount", "totalFragmentCount", "debris", "debrisRed",
       "boostsData", "boostsDataExchanged", "boostsDataPaid", "lastTaskCookingContent", "starterPackBuyCount",
       "starterPackBeginTime", "starterPackLastPopTime", "privacy_agreed", "gameGuideData", "gallery"});

  // Looking a path up with at() throws when the fixture lacks it, so a dropped sample entry ends
  // the test instead of letting an empty record be checked.
  auto at = [&](const char* pointer) { return full.at(Json::json_pointer(pointer)); };
  ExpectForcing<StorageCookUpgrade>("upgradeData", at("/upgradeData"), {});
  ExpectForcing<StorageCookUpgradeData>("mapUpgradeData", at("/upgradeData/mapUpgradeData/1"), {});
  ExpectForcing<StorageCookLevelResult>("levelResults", at("/upgradeData/mapUpgradeData/1/levelResults/1011"), {});
  ExpectForcing<StorageCookCoin>("coin", at("/coin/islandId_1"), {"value"});
  ExpectForcing<StorageCookDiamond>("cookingDiamond", at("/cookingDiamond"), {"value"});
  ExpectForcing<StorageCookDebris>("debris", at("/debris"), {"value"});
  ExpectForcing<StorageRestaurantData>("restaurantData", at("/restaurantData/10001"), {});
  // Two of the seven members, puzzleCompletedAnimations and cardDictFixVersion, are left out
  // because changing them must not force a save.
  ExpectForcing<StorageGallery>("gallery", at("/gallery"),
                                {"cardsDict", "lottryCount", "rewardsDict", "cardBagNewPlayer", "activityCardsDict"});
  ExpectForcing<StorageGalleryCard>("cardsDict", at("/gallery/cardsDict/1001"), {"cardId"});
  ExpectForcing<StorageGalleryReward>("rewardsDict", at("/gallery/rewardsDict/3"),
                                      {"rewardId", "target", "claimedStage"});
  ExpectForcing<StorageBingo>("bingoInfo", at("/bingoInfo"), {});
  ExpectForcing<StorageExcavate>("excavateData", at("/excavateData"), {});
  // The mark belongs to the entry's own field. The saleData dictionary is not in the StorageCook
  // set above, so resetting the dictionary does not force, while resetting buyCount inside an
  // entry does.
  ExpectForcing<StorageCookSale>("saleData", at("/saleData/bundle_77"), {"buyCount"});
  ExpectForcing<StorageStoreSale>("storeSaleData", at("/storeSaleData/205"), {});
  ExpectForcing<StorageStoreSaleItem>("buyInfo", at("/storeSaleData/205/buyInfo/ins_1"), {});
  ExpectForcing<StoragePushBundle>("pushBundle", at("/pushBundle"), {});
  ExpectForcing<StorageCookPromotion>("promotionDataNew", at("/promotionDataNew/OtherApp"), {});
  ExpectForcing<StorageCookRateUs>("rateUsData", at("/rateUsData"), {});
  ExpectForcing<StorageCookLikeUs>("likeUsData", at("/likeUsData"), {});
  ExpectForcing<StorageIDFAInfo>("idfaInfo", at("/idfaInfo"), {});
  ExpectForcing<StorageCookMainSceneRewardAd>("mainSceneRewardAd", at("/mainSceneRewardAd"), {});
  ExpectForcing<StorageCookLevelIdleGuide>("levelIdleGuideData", at("/levelIdleGuideData"), {});
  ExpectForcing<StorageLeaderBoard>("leaderboardData", at("/leaderboardData"), {});
  ExpectForcing<StorageCookAchievement>("achievementProgress", at("/achievementProgress/5"), {});
}

// Text is compared by meaning, not byte by byte: nlohmann::json keeps object keys sorted, so the
// order of keys plays no part here. KeysInOrder covers the order.
TEST_F(StorageCookTest, FullSaveRoundTripsInMeaning) {
  std::string text = ReadFixture("storage_cook_full.json");
  nlohmann::json expected = nlohmann::json::parse(text);
  // This guards the comparison that follows. A member left at its default in the fixture would
  // match after the round trip even if it had never been read.
  ExpectNonDefault(nlohmann::json::parse(StorageCook().ToJson(false).dump()), expected, "");

  StorageCook cook;
  uint64_t before = V();
  cook.FromJson(Json::parse(text));
  EXPECT_EQ(V(), before) << "reading reports nothing";
  // Both settings must give the same result, because the fixture fills the members and leaves no
  // null for the flag to add.
  for (bool writeNulls : {false, true}) {
    nlohmann::json actual = nlohmann::json::parse(cook.ToJson(writeNulls).dump());
    EXPECT_TRUE(actual == expected) << nlohmann::json::diff(expected, actual).dump(1);
  }
  // A few values through the properties, where a wrong type would show.
  EXPECT_EQ(cook.LastClaimReturnBonusTime(), 9223372036854775808ull);
  // The value checked just before is 2^63, one more than a signed 64-bit integer can hold, so that
  // property must be unsigned. This one is signed but far beyond 32 bits.
  EXPECT_EQ(cook.StarterPackBeginTime(), 638350000000000000ll);
  // 4.99 has no exact binary form, so the stored float is compared with a tolerance of a few units
  // in the last place.
  EXPECT_FLOAT_EQ(cook.RechargedValues[1], 4.99f);
  EXPECT_EQ(cook.GetCoinBalance(), 12345);
  EXPECT_EQ(cook.GetDiamondBalance(), 640);  // merged already: the old balance stays ignored
  // Here the dictionaries are keyed by text. StoreSaleData on the next line is keyed by integer,
  // though JSON writes its key as the text "205", so reading has to convert it.
  EXPECT_EQ(cook.UpgradeData->MapUpgradeData["1"]->LevelResults["1011"]->Success(), true);
  EXPECT_EQ(cook.StoreSaleData[205]->BuyInfo["ins_2"]->BuyCount(), 3);
  EXPECT_EQ(cook.Privacy_agreed(), true);
  // Taken after the property reads, this also shows that asking for the balances of a merged save
  // changes nothing.
  EXPECT_EQ(V(), before);
}

// ---- older saves ----

TEST_F(StorageCookTest, OlderSaveReadsWithDefaultsAndKeepsRetainedFields) {
  // Reading an older save must not raise the version, whatever is missing, null or of the wrong
  // type in it; such members fall back to their defaults one by one instead of failing the whole
  // load.
  StorageCook cook;
  uint64_t before = V();
  cook.FromJson(Json::parse(ReadFixture("storage_cook_old.json")));
  EXPECT_EQ(V(), before);
  EXPECT_EQ(cook.MaxLevel(), 1015);
  EXPECT_EQ(cook.LastLevel(), 0);   // null keeps the default
  EXPECT_EQ(cook.Energy(), 0);      // a text and a property-named member are both ignored
  EXPECT_EQ(cook.GetCoinBalance(), 300);
  EXPECT_EQ(cook.BoostsData.Count(), 1);  // the entries that do not fit are skipped
  EXPECT_EQ(cook.BoostsData["1"], 3);
  EXPECT_EQ(cook.RestaurantData.Count(), 1);
  EXPECT_TRUE(cook.RestaurantData[10001]->IsOpenAnimationPlayed());
  EXPECT_EQ(cook.PushBundle->LastPushBundleId(), 4);
  EXPECT_EQ(cook.RechargedValues.Count(), 2);
  EXPECT_EQ(cook.LeaderboardData->Version(), 0);
  EXPECT_EQ(cook.Gallery->CardsDict.Count(), 0);  // no gallery member: the new, empty record
  EXPECT_EQ(cook.Gallery->CardDictFixVersion(), 0);
  EXPECT_FALSE(cook.ResVersion.IsNull());

  Json written = cook.ToJson(false);
  // Members from the retained group of the key list must pass through reading and writing
  // unchanged, or their values would be lost at the first save.
  EXPECT_EQ(written["roleLevel"], 7);
  EXPECT_EQ(written["activityHighScore"]["Activity_3"], 55);
  // Nothing in this test asked for the diamond balance, and merging happens only at that point, so
  // the old field is written back as it was.
  EXPECT_EQ(written["diamond"], 120);
  // A key that is no member of the record is not carried over into the new save.
  EXPECT_FALSE(written.contains("lastLevelName"));
  // Every key is written, the ones the old save lacked with their defaults.
  EXPECT_EQ(written.size(), KeysOf<StorageCook>().size());
}

// The balance moves from the old diamond field to cookingDiamond at the first read or change, and
// mergedDiamond records that it has. The version steps tell the cases apart: 120 read gives 2
// (value, mark); setting 150 gives 3 (value 120, mark, value 150); an empty save gives 1, since 0
// stays 0 and only the mark changes.
TEST_F(StorageCookTest, OldDiamondBalanceIsMergedOnce) {
  struct Case {
    const char* name;
    const char* save;
    std::function<void(StorageCook&)> touch;  // the first read or change of the balance
    int balance;
    int versionDelta;
  };
  const Case cases[] = {
      // set cookingDiamond, set mergedDiamond
      {"read merges", R"({"diamond": 120})", [](StorageCook& c) { EXPECT_EQ(c.GetDiamondBalance(), 120); }, 120, 2},
      {"change merges first", R"({"diamond": 120})", [](StorageCook& c) { c.SetDiamondBalance(150); }, 150, 3},
      {"nothing to merge still marks", R"({})", [](StorageCook& c) { c.GetDiamondBalance(); }, 0, 1},
      {"merged save ignores the old balance", R"({"diamond": 120, "mergedDiamond": true, "cookingDiamond": {"value": 30}})",
       [](StorageCook& c) { EXPECT_EQ(c.GetDiamondBalance(), 30); }, 30, 0},
  };
  for (const auto& c : cases) {
    StorageCook cook;
    cook.FromJson(Json::parse(c.save));
    // Cleared for each case, because the flag raised by the previous one would otherwise hide a
    // missing force, and would fail the last case, which expects none.
    M()->SetSyncForce(false);
    uint64_t before = V();
    c.touch(cook);
    // The inner record is read directly here, since asking for the balance again could itself
    // trigger the merge being tested.
    EXPECT_EQ(cook.CookingDiamond->GetValue(), c.balance) << c.name;
    EXPECT_TRUE(cook.MergedDiamond()) << c.name;
    EXPECT_EQ(V() - before, static_cast<uint64_t>(c.versionDelta)) << c.name;
    // Both fields written by a merge are forcing, so a force is expected exactly when the version
    // moved.
    EXPECT_EQ(M()->SyncForce(), c.versionDelta > 0) << c.name;
    // Once merged, a later change of the old balance is ignored.
    cook.Diamond = 999;
    // This is why an empty save is marked too: without the mark, the 999 just written would be
    // taken over as a balance still waiting to be merged.
    EXPECT_EQ(cook.GetDiamondBalance(), c.balance) << c.name;
  }
}

// ---- Clear ----

TEST_F(StorageCookTest, ClearReportsOneChangePerContainerAndPerChangedField) {
  // Containers of StorageCook and its own nested records, the event holder and
  // the level rush excluded (they are counted from their own records below).
  const uint64_t kContainers = 41 + 2 /*upgradeData*/ + 2 /*mainSceneRewardAd*/ + 7 /*leaderboardData*/ +
                               5 /*gallery*/ + 4 /*bingoInfo*/ + 4 /*excavateData*/;
  // Scalar fields: 96 of StorageCook itself and 45 in its nested records.
  const uint64_t kFields = 96 + 45;
  Json full = Full();
  auto clearDelta = [&](StorageBase& record) {
    uint64_t before = V();
    record.Clear();
    return V() - before;
  };
  StorageCookActivity freshActivity, fullActivity;
  StorageCookLevelRush freshRush, fullRush;
  fullActivity.FromJson(full["activityDataNew"]);
  fullRush.FromJson(full["levelRushData"]);
  // The two calls may run in either order but cannot overlap, and each takes its own starting
  // version, so the sum does not depend on the order.
  uint64_t freshEvents = clearDelta(freshActivity) + clearDelta(freshRush);
  // These totals are measured from the same fixture parts instead of written as numbers, so a
  // change in the event records does not upset the count for StorageCook.
  uint64_t fullEvents = clearDelta(fullActivity) + clearDelta(fullRush);
  EXPECT_EQ(freshEvents, 35u + 5u);  // the holder's dictionaries and the level rush's containers

  StorageCook fresh;
  M()->SetSyncForce(false);
  // No scalar of a fresh record differs from its default, so only containers report: 65 + 40 =
  // 105.
  EXPECT_EQ(clearDelta(fresh), kContainers + freshEvents);
  EXPECT_TRUE(M()->SyncForce());  // forcing containers report even when empty

  StorageCook cook;
  cook.FromJson(full);
  // The addresses are kept to show that Clear empties nested records in place. Replacing them
  // would leave references held elsewhere pointing at a dead object.
  StorageGallery* gallery = &cook.Gallery.Get();
  StorageCookActivity* activity = &cook.ActivityDataNew.Get();
  // Here the scalars report as well: 141 + 65 = 206, plus what the event records contribute.
  EXPECT_EQ(clearDelta(cook), kFields + kContainers + fullEvents);
  // Nulls are written on both sides, so a member that Clear left null where a fresh record has a
  // value, or the reverse, shows up in the comparison.
  nlohmann::json cleared = nlohmann::json::parse(cook.ToJson(true).dump());
  nlohmann::json freshJson = nlohmann::json::parse(StorageCook().ToJson(true).dump());
  EXPECT_TRUE(cleared == freshJson) << nlohmann::json::diff(freshJson, cleared).dump(1);
  EXPECT_EQ(&cook.Gallery.Get(), gallery);
  EXPECT_EQ(&cook.ActivityDataNew.Get(), activity);
  // A cleared string is the empty text, not an absent one.
  EXPECT_FALSE(cook.ResVersion.IsNull());
}

// ---- setters and entries ----

TEST_F(StorageCookTest, ForcingSetterOnlyOnChange) {
  StorageCook cook;
  M()->SetSyncForce(false);
  uint64_t before = V();
  // Zero is already the value of a fresh record, so this assignment must neither raise the version
  // nor force. The single step checked below comes from MaxLevel.
  cook.Energy = 0;
  cook.MaxLevel = 1011;  // not forcing
  EXPECT_EQ(V(), before + 1);
  EXPECT_FALSE(M()->SyncForce());
  cook.Energy = 5;
  EXPECT_EQ(V(), before + 2);
  EXPECT_TRUE(M()->SyncForce());
}

// Reading a missing coin entry gives 0 and creates nothing, and neither does setting it to the 0
// it already reads as. An untouched save therefore gains no entry and no version step.
TEST_F(StorageCookTest, CoinEntryIsCreatedByTheFirstChange) {
  StorageCook cook;
  uint64_t before = V();
  EXPECT_EQ(cook.GetCoinBalance(), 0);
  cook.SetCoinBalance(0);
  EXPECT_EQ(cook.Coin.Count(), 0);
  EXPECT_EQ(V(), before);
  M()->SetSyncForce(false);
  cook.SetCoinBalance(250);
  EXPECT_TRUE(cook.Coin.ContainsKey("islandId_1"));
  EXPECT_EQ(cook.GetCoinBalance(), 250);
  EXPECT_TRUE(M()->SyncForce());
  EXPECT_EQ(V(), before + 2);  // the entry and its amount
  // The entry exists by now, so only the amount changes: one step instead of two, and still a
  // single entry.
  cook.SetCoinBalance(240);
  EXPECT_EQ(V(), before + 3);
  EXPECT_EQ(cook.Coin.Count(), 1);
}

TEST_F(StorageCookTest, EntriesAreCreatedOnceUnderTheirKeys) {
  StorageCook cook;
  // The two numbers are packed into one key, 2 * 10000 + 3 = 20003. The second lookup must return
  // the same record, not a replacement that would lose what was stored.
  auto restaurant = cook.RestaurantEntry(2, 3);
  EXPECT_TRUE(cook.RestaurantData.ContainsKey(20003));
  EXPECT_EQ(cook.RestaurantEntry(2, 3), restaurant);

  // The number passed in becomes a text key, unlike the integer key of the restaurant entry.
  auto map = cook.UpgradeData->MapData(1011);
  EXPECT_TRUE(cook.UpgradeData->MapUpgradeData.ContainsKey("1011"));
  EXPECT_EQ(cook.UpgradeData->MapData(1011), map);

  auto sale = cook.SaleEntry("bundle_1");
  sale->BuyCount = 2;
  // The count is set through the returned record and read back through a new lookup, which works
  // only if the lookup hands out the stored entry and not a copy.
  EXPECT_EQ(cook.SaleEntry("bundle_1")->BuyCount(), 2);

  // Two sale instances of one shop item keep separate counts under one record.
  cook.StoreSaleEntry(205, "ins_1")->BuyCount = 1;
  cook.StoreSaleEntry(205, "ins_2")->BuyCount = 4;
  EXPECT_EQ(cook.StoreSaleData.Count(), 1);
  EXPECT_EQ(cook.StoreSaleData[205]->BuyInfo.Count(), 2);
  // Still 1 after ins_2 was set to 4, so the second instance did not overwrite the first.
  EXPECT_EQ(cook.StoreSaleEntry(205, "ins_1")->BuyCount(), 1);

  cook.AddPromotionWatch("OtherApp");
  EXPECT_EQ(cook.PromotionDataNew["OtherApp"]->WatchCount(), 1);
  cook.AddPromotionWatch("OtherApp");
  EXPECT_EQ(cook.PromotionDataNew["OtherApp"]->WatchCount(), 2);

  // Looking up an unknown guide group adds it as not finished, forcing a save.
  cook.GameGuideData.Set("102", true);
  // Setting "102" has just forced a save, because the dictionary is a forcing one. The flag is
  // cleared so that the lookups below are judged on their own.
  M()->SetSyncForce(false);
  EXPECT_TRUE(cook.IsGameGuideFinished("102"));
  EXPECT_FALSE(M()->SyncForce());
  // A query with a side effect: the answer is false, and the group is stored as well, which raises
  // the force flag even though the caller only asked.
  EXPECT_FALSE(cook.IsGameGuideFinished("101"));
  EXPECT_TRUE(cook.GameGuideData.ContainsKey("101"));
  EXPECT_TRUE(M()->SyncForce());
}

TEST_F(StorageCookTest, AchievementRecordsFollowTheConfiguration) {
  StorageCook cook;
  // Record "1" has progress to preserve, and "9" is absent from the configuration passed later, so
  // one is there to be kept and the other to be dropped.
  cook.FromJson(Json::parse(R"({"achievementProgress": {"1": {"achievementProgress": 4, "currentStar": 1},
                                                         "9": {"achievementProgress": 2}}})"));
  cook.SyncAchievements({});  // the table is not loaded: nothing is dropped
  EXPECT_EQ(cook.AchievementProgress.Count(), 2);
  // With a non-empty set the records follow it both ways: "9" is removed, "2" is added with
  // default values, and "1" stays untouched.
  cook.SyncAchievements({"1", "2"});
  EXPECT_EQ(cook.AchievementProgress.Keys(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(cook.AchievementProgress["1"]->AchievementProgress(), 4);  // kept as it was
  EXPECT_EQ(cook.AchievementProgress["2"]->CurrentStar(), 0);
  EXPECT_FALSE(cook.AchievementProgress["2"]->AnimationPlayed());
}

}  // namespace
