// The upgrade shop of a map: items cut from the rows, experience checks, the
// recommendation for a table of save states, and the level-ups with their edges.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Preferences.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/ClientMgr.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace {

using namespace Corvane;
using Config::UpgradeConfig;
using Config::UpgradeConfigType;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookUpgradeData;
using CorvaneKit::Storage::StorageManager;
using Rows = std::vector<std::shared_ptr<UpgradeConfig>>;

// The map most tests save into; level 1011, which SetUp wins, belongs to it.
constexpr int kMap = 1;
constexpr int kOtherMap = 2;  // no level of it is won, so it has no saved record

// One shop item before it is spread over its three rows. The defaults give a food unlocked by
// level 1011, so a test names only the fields it is about. Designated initializers must follow the
// order of declaration, which matters when a field is added or moved.
struct ItemDef {
  int id;
  UpgradeConfigType type = UpgradeConfigType::Food;
  int unlockLevelId = 1011;
  int recommendLevel = 1021;
  int recommendPriority = 0;
  int showPriority = 0;
  // The entry at index n is the experience needed to leave level n. The last one belongs to the
  // top level, where no upgrade follows, whatever its value.
  std::vector<int> needs = {25, 25, 0};  // CookerExp of levels 0, 1, 2
};

// Gives an item's rows for levels 0, 1 and 2 in that order. Everything but the level and the need
// is repeated on each row.
Rows ItemRows(const ItemDef& def) {
  Rows rows;
  for (int level = 0; level < 3; ++level) {
    auto row = std::make_shared<UpgradeConfig>();
    row->Id = def.id;
    row->Level = level;
    row->Type = static_cast<int>(def.type);
    row->UnlockLevelId = def.unlockLevelId;
    row->RecommendLevel = def.recommendLevel;
    row->RecommendPriority = def.recommendPriority;
    row->ShowPriority = def.showPriority;
    // A test that sets its own needs must give three entries, one for each level.
    row->CookerExp = def.needs[static_cast<size_t>(level)];
    rows.push_back(row);
  }
  return rows;
}

// Keeps the three rows of an item next to each other, because the shop cuts its items by position.
// The items stay in the order given, so sorting is left to the shop.
Rows ShopRows(const std::vector<ItemDef>& defs) {
  Rows rows;
  for (const ItemDef& def : defs) {
    Rows item = ItemRows(def);
    rows.insert(rows.end(), item.begin(), item.end());
  }
  return rows;
}

class UpgradeShopModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'000'000);
    // Wins the level that unlocks the default items; without it they would all be locked.
    CommonUtils::LevelPassed(1011);
  }
  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  static std::shared_ptr<StorageCookUpgradeData> Record() { return Cook().UpgradeData->MapData(kMap); }
  // Looks for the key in the dictionary itself instead of going through MapData, so the answer
  // does not depend on what MapData does for a map without a record.
  static bool HasRecord(int map = kMap) { return Cook().UpgradeData->MapUpgradeData.ContainsKey(std::to_string(map)); }
  // Without exp the experience entry stays as it was, which lets a test tell a missing entry from
  // a saved 0. Call it before building the item or shop that should see the values.
  static void Save(int id, int level, std::optional<int> exp = std::nullopt) {
    Record()->UpgradeLevels.Set(std::to_string(id), level);
    if (exp) Record()->CookerExps.Set(std::to_string(id), *exp);
  }
  // Gives -1 when there is no entry, a value that no test here saves.
  static int SavedExp(int id) {
    int exp = -1;
    Record()->CookerExps.TryGetValue(std::to_string(id), exp);
    return exp;
  }
  // Reads the save and not the item, so a test can tell a level that was stored from one that
  // changed only in memory. Again -1 means no entry.
  static int SavedLevel(int id) {
    int level = -1;
    Record()->UpgradeLevels.TryGetValue(std::to_string(id), level);
    return level;
  }
  // Counts "REFRESH_UPGRADE_SHOP" raised (delivered on the next frame).
  void ListenForRefresh() {
    // The handler writes to this fixture's counter. A test that resets the world has to call this
    // again and set the counter back to 0.
    EventDispatcher::Instance()->AddEventListener("REFRESH_UPGRADE_SHOP", [this](BaseEvent&) { ++refreshes; });
  }
  int refreshes = 0;

  // The game payloads waiting in the analytics queue, oldest first.
  static std::vector<RMBI::BiEventRM9> SentPayloads() {
    using namespace CorvaneKit::Network::API::Protocol;
    // Writes the waiting events to the preferences first, since that backup is what gets read
    // here.
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<RMBI::BiEventRM9> out;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    // An unreadable backup gives an empty list. A caller should therefore expect to find a certain
    // event, not just check the events it happens to get.
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
    for (const BiEvent& e : backup.bi_events()) {
      RMBI::BiEventRM9 message;
      // The payload is a serialized message of its own and its bytes do not name their type, so
      // the type name is compared before parsing.
      if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload())) out.push_back(message);
    }
    return out;
  }
};

TEST_F(UpgradeShopModelTest, ItemsAreCutInThreesAndListedByShowPriority) {
  Rows rows = ShopRows({{.id = 1, .showPriority = 5}, {.id = 2, .showPriority = 1}});
  // Seven rows make two groups of three and one left over, which must not become a third item.
  rows.push_back(ItemRows({.id = 3})[0]);  // a seventh row: no item of its own
  UpgradeShopModel shop(rows, kMap);
  ASSERT_EQ(shop.ShopItemList.size(), 2u);
  // The lower show priority comes first: item 2 with 1, then item 1 with 5, the reverse of the row
  // order.
  EXPECT_EQ(shop.ShopItemList[0]->ID, 2);
  EXPECT_EQ(shop.ShopItemList[1]->ID, 1);
  EXPECT_EQ(shop.MapId, kMap);
}

TEST_F(UpgradeShopModelTest, ItemStateFollowsTheUnlockLevelAndTheShownFlag) {
  // Level 1012 has not been won, while 1011 has; that alone separates this item from the next one.
  UpgradeShopItemModel locked(ItemRows({.id = 1, .unlockLevelId = 1012}), kMap);
  EXPECT_EQ(locked.ItemState, UpgradeShopItemState::Locked);
  UpgradeShopItemModel item(ItemRows({.id = 2}), kMap);
  EXPECT_EQ(item.ItemState, UpgradeShopItemState::WillUnlock);
  // The state of this same object moves on at once, with no Refresh by the caller.
  item.SaveIntroduced();
  EXPECT_EQ(item.ItemState, UpgradeShopItemState::Unlock);
  EXPECT_TRUE(item.IsIntroduced());
}

TEST_F(UpgradeShopModelTest, ADamagedSavedLevelReadsAsTheNearestLevel) {
  // The rows end at level 2, so a saved 7 is read as 2. Only the reading is limited, as the last
  // check shows.
  Save(1, 7);
  UpgradeShopItemModel item(ItemRows({.id = 1}), kMap);
  EXPECT_EQ(item.Level, 2);
  ASSERT_NE(item.StaticData, nullptr);
  EXPECT_EQ(item.StaticData->Level(), 2);
  EXPECT_EQ(SavedLevel(1), 7) << "the save is left as it is";
}

// One save state and the answer expected from both the item and a shop that holds only that item.
struct ExpCase {
  const char* name;
  std::optional<int> level, exp;  // saved values; none: no entry
  std::vector<int> needs;
  bool expected;
};

TEST_F(UpgradeShopModelTest, HasEnoughExpForATableOfSaveStates) {
  // The need is taken from the item's current level. In the third case level 1 with 30 experience
  // is held against 25 and passes; against the 40 of level 0 it would fail.
  const std::vector<ExpCase> cases = {
      {"no saved data", std::nullopt, std::nullopt, {25, 25, 0}, false},
      {"exactly the need", 0, 25, {25, 25, 0}, true},
      {"more than the need", 1, 30, {40, 25, 0}, true},
      {"one short", 0, 24, {25, 25, 0}, false},
      {"need of 0", 0, 100, {0, 25, 0}, false},
      {"negative need", 0, 100, {-5, 25, 0}, false},
      {"top level", 2, 100, {25, 25, 25}, false},
      {"negative experience", 0, -10, {25, 25, 0}, false},
  };
  for (const ExpCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both dictionaries are emptied so that a case without an entry does not find the one left by
    // the case before.
    Record()->UpgradeLevels.Clear();
    Record()->CookerExps.Clear();
    if (c.level) Record()->UpgradeLevels.Set("1", *c.level);
    if (c.exp) Record()->CookerExps.Set("1", *c.exp);
    UpgradeShopItemModel item(ItemRows({.id = 1, .needs = c.needs}), kMap);
    EXPECT_EQ(item.HasEnoughExp(), c.expected);
    // With a single item in the shop, the shop's answer has to equal the item's own.
    UpgradeShopModel shop(ItemRows({.id = 1, .needs = c.needs}), kMap);
    EXPECT_EQ(shop.HasItemCanLevelUp(), c.expected);
  }
}

// A save state, the question asked and the item id expected, where -1 stands for no
// recommendation.
struct UpgradeRecommendCase {
  const char* name;
  std::vector<int> wonLevels;         // besides 1011
  std::vector<std::pair<int, int>> levels;  // saved item levels
  UpgradeConfigType type;
  int recommendLevel;
  int expected;
};

TEST_F(UpgradeShopModelTest, FindRecommendUpgradeConfigIdForATableOfSaveStates) {
  // Foods 1 and 2 recommended from 1021 (priorities 5 and 9), food 3 from 1031
  // (priority 20), food 4 locked until 1022 is won, cooker 5 from 1021.
  const Rows rows = ShopRows({
      {.id = 1, .recommendLevel = 1021, .recommendPriority = 5},
      {.id = 2, .recommendLevel = 1021, .recommendPriority = 9},
      {.id = 3, .recommendLevel = 1031, .recommendPriority = 20},
      {.id = 4, .unlockLevelId = 1022, .recommendLevel = 1021, .recommendPriority = 99},
      {.id = 5, .type = UpgradeConfigType::Cooker, .recommendLevel = 1021, .recommendPriority = 1},
  });
  using T = UpgradeConfigType;
  // Items of the wrong type, locked, at the top level, not yet reached or above the asked level
  // drop out first. Among the rest the lowest recommend level wins, and priority decides only
  // within it. With 1021 won, food 3 is reached and has priority 20, yet food 2 wins with 9
  // because 1021 comes before 1031. Asking for 1023 then drops food 3, as 1031 is higher.
  const std::vector<UpgradeRecommendCase> cases = {
      {"highest priority among those reached", {}, {}, T::Food, 9999, 2},
      {"an item at the top level is left out", {}, {{2, 2}}, T::Food, 9999, 1},
      {"a locked item is left out", {1022}, {}, T::Food, 9999, 4},
      {"the lowest recommend level wins over priority", {1021}, {}, T::Food, 9999, 2},
      {"a higher recommend level once the lower ones are done", {1021}, {{1, 2}, {2, 2}}, T::Food, 9999, 3},
      {"a recommend level not reached is left out", {}, {{1, 2}, {2, 2}}, T::Food, 9999, -1},
      {"a recommend level above the asked level is left out", {1021}, {{1, 2}, {2, 2}}, T::Food, 1023, -1},
      {"all below the asked level", {}, {}, T::Food, 1011, -1},
      {"the other type", {}, {}, T::Cooker, 9999, 5},
      {"every item done", {1021, 1022}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, T::Food, 9999, -1},
  };
  for (const UpgradeRecommendCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Wins carried over from an earlier case would unlock food 4 or reach 1031, so each case
    // starts from an empty world and repeats the steps of SetUp.
    engine::World::Reset();
    testsupport::BootLevelServices(1'000'000);
    CommonUtils::LevelPassed(1011);
    for (int won : c.wonLevels) CommonUtils::LevelPassed(won);
    for (const auto& [id, level] : c.levels) Save(id, level);
    UpgradeShopModel shop(rows, kMap);
    EXPECT_EQ(shop.FindRecommendUpgradeConfigId(c.type, c.recommendLevel), c.expected);
    // The item lookup must agree with the id lookup; its null result matches the -1.
    auto item = shop.FindRecommendUpgradeItem(c.type, c.recommendLevel);
    EXPECT_EQ(item ? item->ID : -1, c.expected);
  }
}

TEST_F(UpgradeShopModelTest, TheListScrollsToAnItemThatCanLevelUpFirst) {
  const Rows rows = ShopRows({
      {.id = 1, .recommendPriority = 5, .showPriority = 1},
      {.id = 2, .recommendPriority = 9, .showPriority = 2},
      {.id = 3, .recommendPriority = 1, .showPriority = 3},
  });
  // Marks all three items as already shown, so that they differ only in priority and experience.
  for (int id = 1; id <= 3; ++id) Record()->NewUpgradeIntroduce.Set(std::to_string(id), true);
  {
    UpgradeShopModel shop(rows, kMap);
    EXPECT_EQ(shop.GetItemIdOfAutoScrollTo(UpgradeConfigType::Food, 9999), 2) << "the recommended item";
  }
  // Exactly the 25 needed at level 0. Item 3 has the lowest recommend priority, so only its
  // experience can bring it to the front.
  Save(3, 0, 25);
  // Built after the save was changed, so that its items see the new experience.
  UpgradeShopModel shop(rows, kMap);
  EXPECT_EQ(shop.GetItemIdOfAutoScrollTo(UpgradeConfigType::Food, 9999), 3) << "it can level up by experience";
  EXPECT_EQ(shop.GetItemIdOfAutoScrollTo(UpgradeConfigType::Cooker, 9999), -1);
}

TEST_F(UpgradeShopModelTest, ExperienceLevelUpSpendsTheNeedAndKeepsTheRest) {
  ListenForRefresh();
  // Level 1 needs 25, so 30 experience leaves 5 for the next level.
  Save(1, 1, 30);
  UpgradeShopItemModel item(ItemRows({.id = 1, .needs = {25, 25, 0}}), kMap);
  item.UpgradeWithCookerExp();
  EXPECT_EQ(item.Level, 2);
  EXPECT_EQ(SavedLevel(1), 2);
  EXPECT_EQ(SavedExp(1), 5);
  // The refresh event arrives with the next frame; before this step the counter would still be 0.
  Step();
  EXPECT_EQ(refreshes, 1);

  // The queue may hold other events too, so the loop skips what it does not know. The flags make
  // sure that the checks inside the branches did run.
  bool kitchen = false, tips = false;
  for (const auto& sent : SentPayloads()) {
    if (sent.has_game_event() && sent.game_event().game_event_type() == RMBI::BiEventRM9::GAME_EVENT_UPGRADE_KITCHEN) {
      kitchen = true;
      EXPECT_EQ(sent.game_event().data1(), "1");
      EXPECT_EQ(sent.game_event().data2(), std::to_string(kMap));
      // The level after the upgrade, not the one before.
      EXPECT_EQ(sent.game_event().data3(), "2");
    }
    if (sent.has_ops_event() && sent.ops_event().event_action() == RMBI::BiEventRM9::OPS_EVENT_ACTION__UPGRADE_LEVEL_UP) {
      tips = true;
      EXPECT_EQ(sent.ops_event().event_type(), RMBI::BiEventRM9::OPS_EVENT_TYPE_UPGRADE);
      EXPECT_TRUE(sent.ops_event().is_auto());
    }
  }
  EXPECT_TRUE(kitchen);
  EXPECT_TRUE(tips);
}

// The daily tasks hear every upgrade once: a food's as "UPGRADEFOOD", a
// cooker's as "UPGRADECOOKER", with the coins it paid (none by experience or
// diamonds); a refused level-up says nothing.
TEST_F(UpgradeShopModelTest, EachLevelUpTellsTheDailyTasksOnceWhetherAFoodOrACookerWasUpgraded) {
  // Filled by the listeners through references to these locals, so the events have to be delivered
  // before the test ends.
  std::vector<std::string> heard;
  std::vector<int> paid;
  for (const char* name : {"UPGRADEFOOD", "UPGRADECOOKER"})
    EventDispatcher::Instance()->AddEventListener(name, [&heard, &paid](BaseEvent& e) {
      heard.push_back(e.type);
      // The cost is read from the concrete event class. An event with the right name but another
      // class would add nothing, and the list of costs would come out too short.
      if (auto* food = dynamic_cast<UpGradeFoodEvent*>(&e)) paid.push_back(food->CostCurrency);
      if (auto* cooker = dynamic_cast<UpGradeCookerEvent*>(&e)) paid.push_back(cooker->CostCurrency);
    });
  Save(1, 0, 30);
  UpgradeShopItemModel food(ItemRows({.id = 1, .needs = {25, 25, 0}}), kMap);
  food.UpgradeWithCookerExp();
  food.UpgradeWithCookerExp();  // 5 left of 25: refused
  // One diamond for each missing point of experience: the cooker lacks all 25, which the 100
  // diamonds added below cover.
  GameConfigManager::Instance()->GlobalConfig->ExpChangeGemArgu = 1;
  DiamondModel::Instance()->AddDiamond(100, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PLAY_LEVEL),
                                       GetWay::Free, false);
  UpgradeShopItemModel cooker(ItemRows({.id = 2, .type = UpgradeConfigType::Cooker}), kMap);
  ASSERT_TRUE(cooker.UpgradeWithDiamond());
  // A single frame delivers the events of both upgrades, so a repeated or unwanted one would show
  // up in the lists.
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"UPGRADEFOOD", "UPGRADECOOKER"}));
  EXPECT_EQ(paid, (std::vector<int>{0, 0}));
}

TEST_F(UpgradeShopModelTest, ExperienceLevelUpHandlesTheLargestExperience) {
  // The largest int less a need of 1 must come out exact, with no wrap on the way.
  Save(1, 0, INT_MAX);
  UpgradeShopItemModel item(ItemRows({.id = 1, .needs = {1, 25, 0}}), kMap);
  item.UpgradeWithCookerExp();
  EXPECT_EQ(item.Level, 1);
  EXPECT_EQ(SavedExp(1), INT_MAX - 1);
}

// A save state in which the level-up by experience must do nothing.
struct RefusedCase {
  const char* name;
  bool record;                     // the map has saved upgrade data
  std::optional<int> level, exp;   // saved entries
  std::vector<int> needs;
};

TEST_F(UpgradeShopModelTest, ExperienceLevelUpRefusesAndChangesNothing) {
  // The need itself has to be above 0. With a need of 0 and no experience, a plain comparison of
  // the two would pass and give a level for free.
  const std::vector<RefusedCase> cases = {
      {"no saved data for the map", false, std::nullopt, std::nullopt, {25, 25, 0}},
      {"no saved experience", true, 0, std::nullopt, {25, 25, 0}},
      {"one short of the need", true, 0, 24, {25, 25, 0}},
      {"a need of 0 would level up for nothing", true, 0, 0, {0, 25, 0}},
      {"a negative need would add experience", true, 0, 10, {-5, 25, 0}},
      {"the top level", true, 2, 100, {25, 25, 25}},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    testsupport::BootLevelServices(1'000'000);
    CommonUtils::LevelPassed(1011);
    // Registered again for each case because the world was just reset.
    ListenForRefresh();
    refreshes = 0;
    if (c.record) {
      Record();
      if (c.level) Save(1, *c.level);
      if (c.exp) Record()->CookerExps.Set("1", *c.exp);
    }
    // The case without a record uses the map of which no level was won, since the tests' usual map
    // may already have one.
    const int map = c.record ? kMap : kOtherMap;
    UpgradeShopItemModel item(ItemRows({.id = 1, .needs = c.needs}), map);
    const int levelBefore = item.Level;
    item.UpgradeWithCookerExp();
    EXPECT_EQ(item.Level, levelBefore);
    EXPECT_EQ(HasRecord(map), c.record) << "a refused level-up creates no record";
    // The saved values are read from the usual map's record, so they say nothing about the case
    // that uses the other map.
    if (c.record) {
      EXPECT_EQ(SavedLevel(1), c.level.value_or(-1));
      EXPECT_EQ(SavedExp(1), c.exp.value_or(-1));
    }
    // Lets a frame pass first; an event raised by mistake would not have arrived before it, and
    // the count of 0 would prove nothing.
    Step();
    EXPECT_EQ(refreshes, 0);
  }
}

TEST_F(UpgradeShopModelTest, DiamondLevelUpPaysTheMissingExperienceAndResetsIt) {
  GameConfigManager::Instance()->GlobalConfig->ExpChangeGemArgu = 3;
  DiamondModel* diamonds = DiamondModel::Instance();
  // Adds only the difference, so the balance becomes 100 whatever the boot gave.
  diamonds->AddDiamond(100 - diamonds->DiamondNumber(), RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PLAY_LEVEL),
                       GetWay::Free, false);
  ASSERT_EQ(diamonds->DiamondNumber(), 100);
  Save(1, 0, 15);
  UpgradeShopItemModel item(ItemRows({.id = 1, .needs = {40, 25, 0}}), kMap);
  // The missing 25 of 40 points at 3 diamonds each make 75, which leaves 25 of the 100.
  EXPECT_EQ(item.GetUpgradeDiamondCount(), 75);
  EXPECT_TRUE(item.UpgradeWithDiamond());
  EXPECT_EQ(diamonds->DiamondNumber(), 25);
  EXPECT_EQ(item.Level, 1);
  // The 15 points held lowered the price, so they are used up as well.
  EXPECT_EQ(SavedExp(1), 0);

  // This item has no saved experience, so the full 40 points are charged at 3 each.
  UpgradeShopItemModel costly(ItemRows({.id = 2, .needs = {40, 25, 0}}), kMap);
  EXPECT_FALSE(costly.UpgradeWithDiamond()) << "120 diamonds, 25 held";
  EXPECT_EQ(costly.Level, 0);
  EXPECT_EQ(diamonds->DiamondNumber(), 25);
}

TEST_F(UpgradeShopModelTest, DiamondLevelUpCreatesTheMapRecordAndStopsAtTheTop) {
  GameConfigManager::Instance()->GlobalConfig->ExpChangeGemArgu = 1;
  DiamondModel::Instance()->AddDiamond(1000, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PLAY_LEVEL),
                                       GetWay::Free, false);
  ASSERT_FALSE(HasRecord(kOtherMap));
  // The top level has a need of 10 too, so it must be the level, not a missing need, that stops
  // the third upgrade.
  UpgradeShopItemModel item(ItemRows({.id = 1, .needs = {10, 10, 10}}), kOtherMap);
  EXPECT_TRUE(item.UpgradeWithDiamond());
  ASSERT_TRUE(HasRecord(kOtherMap));
  // Reads the level again from the save, which shows that the first upgrade was stored and not
  // just kept in the object.
  item.Refresh();
  EXPECT_EQ(item.Level, 1) << "the new level reads back";
  EXPECT_TRUE(item.UpgradeWithDiamond());
  int saved = 0;
  Cook().UpgradeData->MapData(kOtherMap)->UpgradeLevels.TryGetValue("1", saved);
  EXPECT_EQ(saved, 2);
  // Taken after the two paid upgrades, to show that the third call costs nothing.
  const int held = DiamondModel::Instance()->DiamondNumber();
  EXPECT_TRUE(item.UpgradeWithDiamond()) << "at the top: true, nothing spent";
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), held);
  EXPECT_EQ(item.Level, 2);
}

TEST_F(UpgradeShopModelTest, DiamondPriceIsUnpayableWithoutANeedAndNeverOverflows) {
  GameConfigManager::Instance()->GlobalConfig->ExpChangeGemArgu = 3;
  Save(1, 0, 0);
  // Without a need there is nothing to buy, and a price of 0 would give the level away; the
  // largest int stands for a price nobody can pay.
  EXPECT_EQ(UpgradeShopItemModel(ItemRows({.id = 1, .needs = {0, 25, 0}}), kMap).GetUpgradeDiamondCount(), INT_MAX);
  // INT_MAX less this value is 4294967294, and three times that is 12884901882, far beyond an int.
  // The price has to stop at INT_MAX instead of wrapping to a small or negative number.
  Save(2, 0, INT_MIN + 1);  // a damaged save
  EXPECT_EQ(UpgradeShopItemModel(ItemRows({.id = 2, .needs = {INT_MAX, 25, 0}}), kMap).GetUpgradeDiamondCount(),
            INT_MAX);
}

TEST_F(UpgradeShopModelTest, TheSampleMapsShopAndItsMapWideQuestions) {
  auto shop = UpgradeShopModel::ForMap(kMap);
  ASSERT_EQ(shop->ShopItemList.size(), 5u) << "15 rows";
  // New items are asked for with 1011 as the highest level, the same limit the loop below uses.
  ClientMgr::Instance()->SetMaxLevel(1011);
  EXPECT_TRUE(UpgradeShopModel::HasNewItem(kMap));
  for (const auto& item : shop->ShopItemList) {
    // Items that unlock later are left unmarked, and the check after the loop shows that they do
    // not count as new.
    if (item->UnlockLevelId <= 1011) item->SaveIntroduced();
    // Puts every item at its top level, the locked ones too, because the question about three
    // stars covers the whole shop.
    Save(item->ID, 2);
  }
  EXPECT_FALSE(UpgradeShopModel::HasNewItem(kMap));
  EXPECT_TRUE(UpgradeShopModel::IsAll3Star(kMap));
  // A single item one level below the top is enough to turn the answer.
  Save(shop->ShopItemList.back()->ID, 1);
  EXPECT_FALSE(UpgradeShopModel::IsAll3Star(kMap));
  EXPECT_EQ(UpgradeShopModel::ForMap(98)->ShopItemList.size(), 5u) << "an event's map, from its own tables";
  // A map without tables still gives a shop, just an empty one, so callers can read its list.
  EXPECT_TRUE(UpgradeShopModel::ForMap(4242)->ShopItemList.empty()) << "a map without tables";
}

TEST_F(UpgradeShopModelTest, MapWideQuestionsOutsideTheMaps) {
  // For map 0 the two questions get opposite answers, both meaning that nothing is left to do
  // there.
  EXPECT_TRUE(UpgradeShopModel::IsAll3Star(0));
  EXPECT_FALSE(UpgradeShopModel::HasNewItem(0));
  // A won level alone is not enough: with no item level saved, the map does not count as complete.
  EXPECT_FALSE(UpgradeShopModel::IsAll3Star(kMap)) << "no saved upgrade data";
}

}  // namespace
