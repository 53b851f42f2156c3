// The general tabs' commands, run as the menu runs them (the catalogue's
// command with the two input texts), each table diffing the save before and
// after: the level skip and unlock, the currencies, unlimited energy, the
// guide steps, the cooker levels, the ad counters, the daily bonus and the
// segmentation switch.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "DebugFixture.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapConfig.h"
#include "debug/DebugGeneralTabs.h"
#include "debug/DebugModel.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/DebrisModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "net/APIManager.h"
#include "sdk/EventManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/game/SettleRequests.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"

namespace debuggeneraltest {
namespace {

using namespace Corvane;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Json = nlohmann::json;

// The Loading state as a recorder of what each scene change asked for.
struct RecordingLoading : FsmState<SceneFsm> {
  // Static because the factory makes the state object itself and the test holds no pointer to it.
  // The list therefore outlives a state and has to be cleared before a test relies on its size.
  static inline std::vector<ObjectArray> entered;
  void Enter(const ObjectArray& objs) override { entered.push_back(objs); }
};

class DebugGeneralCommandsTest : public debugtest::DebugFixture {
 protected:
  // The order matters: the base SetUp empties the registered tabs, so the catalogue must be
  // registered after it, and Init comes last so that the tabs are there for Run to look up.
  void SetUp() override {
    DebugFixture::SetUp();
    RegisterDebugCatalogue();
    DebugModel::Instance()->Init();
    RecordingLoading::entered.clear();
  }
  void TearDown() override {
    // The factory is set on the class, not on one object, so it is taken back here; otherwise the
    // recorder would stay in place for whatever runs next.
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    DebugFixture::TearDown();
  }

  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  // Parsing the serialized save gives a snapshot that later changes to the live storage do not
  // reach, which is what makes a before and after comparison possible.
  static Json Save() { return Json::parse(StorageManager::Instance()->ToJson()); }

  // Runs the command of that tab and title; true when it threw DebugInputError.
  static bool Run(const std::string& tab, const std::string& title, const std::string& a, const std::string& b = "") {
    // A missing tab or title is recorded as a test failure and then returns false, so a caller
    // that expects false cannot pass by a misspelled title.
    const DebugTabCfg* cfg = DebugModel::Instance()->Tab(tab);
    EXPECT_NE(cfg, nullptr) << tab;
    if (!cfg) return false;
    for (const DebugCfg& command : cfg->Cfg) {
      if (command.TitleStr != title) continue;
      try {
        // Only DebugInputError counts as a refusal. Another exception type leaves Run and fails
        // the test, so the result true means that the input was rejected and nothing else.
        command.ClickCallBack(a, b);
      } catch (const DebugInputError&) {
        return true;
      }
      return false;
    }
    ADD_FAILURE() << "no command " << title << " in " << tab;
    return false;
  }

  // The save paths a change touched, outside the save's own bookkeeping.
  static std::set<std::string> Changes(const Json& before, const Json& after) {
    std::set<std::string> out;
    // The diff is a JSON Patch, a list of operations that each name the path they touch.
    // Collecting the paths in a set folds several operations on one path into a single entry.
    for (const Json& op : Json::diff(before, after)) {
      const std::string path = op["path"].get<std::string>();
      // The match is on any part of the path, so a field whose name contains Version is left out
      // as well. A command that changed only such a field would look like no change here.
      if (path.find("/version") != std::string::npos || path.find("Version") != std::string::npos) continue;
      if (path.find("/timeStamp") != std::string::npos) continue;
      out.insert(path);
    }
    return out;
  }
  // Every change lies under one of `prefixes`, and each prefix saw one.
  static void ExpectOnly(const std::set<std::string>& changes, const std::vector<std::string>& prefixes) {
    // Checks both directions: the loop over the changes finds a path nobody expected, and the loop
    // over the prefixes finds an expected change that did not happen.
    std::set<std::string> seen;
    for (const std::string& path : changes) {
      bool known = false;
      for (const std::string& prefix : prefixes)
        if (path.rfind(prefix, 0) == 0) {
          // The search goes on after a match, so one path can satisfy several prefixes when one of
          // them begins with another. The comparison is plain text and does not stop at a slash.
          seen.insert(prefix);
          known = true;
        }
      EXPECT_TRUE(known) << "unexpected change at " << path;
    }
    for (const std::string& prefix : prefixes) EXPECT_TRUE(seen.count(prefix)) << "no change under " << prefix;
  }

  static void UseRecordingScenes() {
    // The factory is set before the state machine is created and initialized, so that a Loading
    // state it makes is the recorder and not the real one.
    SceneFsm::SetStateFactory(SceneType::Loading, [] { return std::make_unique<RecordingLoading>(); });
    auto* go = engine::GameObject::Create("GameMain");
    auto* fsm = go->AddComponent<SceneFsm>();
    fsm->InitState();
    Step(3);
    // Entering the first scenes may already have recorded something during the frames above.
    // Dropping it lets a test count only the scene changes it asks for.
    RecordingLoading::entered.clear();
  }
};

TEST_F(DebugGeneralCommandsTest, TheLevelSkipAsksForTheLevelWithTheBoostsOfTheDigitsInOrder) {
  UseRecordingScenes();
  struct Case {
    const char* a;
    const char* b;
    bool fails;
    std::optional<std::vector<BoostTypeEnum>> boosts;  // none: no scene change
  };
  using B = BoostTypeEnum;
  // Digits pick boosts: 1 is E_SupperCook, 2 E_DoubleProfit, 3 E_InstantCook and 9 E_AddComboTime.
  // The result follows a fixed order and not the typed one, so "13" and "31" give the same list.
  // 99999999999 is a number but does not fit 32 bits, so it fails as "abc" does.
  const std::vector<Case> cases = {
      {"", "13", false, std::nullopt},
      {"abc", "", true, std::nullopt},
      {"99999999999", "", true, std::nullopt},
      {"1011", "13", false, std::vector<B>{B::E_SupperCook, B::E_InstantCook}},
      {"1011", "31", false, std::vector<B>{B::E_SupperCook, B::E_InstantCook}},
      {"1011", "9", false, std::vector<B>{B::E_AddComboTime}},
      {" 1012 ", "", false, std::vector<B>{}},
      {"1011", "1239", false, std::vector<B>{B::E_SupperCook, B::E_DoubleProfit, B::E_InstantCook, B::E_AddComboTime}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\" B=\"" + c.b + "\"");
    RecordingLoading::entered.clear();
    // A value other than 0 shows whether the skip ran: an accepted skip resets it to 0, while a
    // refused one must leave the 4.
    GameStaticMemberManager::Instance()->SecondChanceBoostTime = 4;
    const Json before = Save();
    EXPECT_EQ(Run("关卡相关", "跳关(123为道具)", c.a, c.b), c.fails);
    // The scene change is looked for only after a few frames, since the command itself need not
    // have entered the new state when it returns.
    Step(3);
    EXPECT_TRUE(Changes(before, Save()).empty()) << "a level skip leaves the save alone";
    if (!c.boosts) {
      EXPECT_TRUE(RecordingLoading::entered.empty());
      // A refused or ignored input must stop before the side effects too, not just before the
      // scene change.
      EXPECT_EQ(GameStaticMemberManager::Instance()->SecondChanceBoostTime, 4);
      continue;
    }
    ASSERT_EQ(RecordingLoading::entered.size(), 1u);
    const ObjectArray& objs = RecordingLoading::entered.front();
    ASSERT_EQ(objs.size(), 2u);
    // The arguments are type-erased, and any_cast throws when the stored type differs. These lines
    // therefore check the types and the positions of the two arguments as well as their values.
    EXPECT_EQ(std::any_cast<SceneType>(objs[0]), SceneType::Game);
    const auto& parm = std::any_cast<const EnterGameParm&>(objs[1]);
    // stoi skips leading blanks and stops at the trailing one, so the row " 1012 " is compared
    // with 1012 without being trimmed here.
    EXPECT_EQ(parm.LevelID, std::stoi(c.a));
    EXPECT_EQ(parm.BoostIds, *c.boosts);
    EXPECT_EQ(GameStaticMemberManager::Instance()->SecondChanceBoostTime, 0);
  }
}

TEST_F(DebugGeneralCommandsTest, UnlockingALevelOpensItsRoundsOnlyForANumber) {
  struct Case {
    const char* a;
    const char* b;
    bool fails;
    bool changes;
  };
  // The row with "many" has a valid level but an unreadable star text. It must fail without a
  // change, so both texts have to be read before the save is written.
  const std::vector<Case> cases = {
      {"", "", false, false},
      {"level", "", true, false},
      {"1013", "many", true, false},
      {"1013", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\" B=\"" + c.b + "\"");
    const Json before = Save();
    EXPECT_EQ(Run("关卡相关", "解锁关卡(填好id和星数)", c.a, c.b), c.fails);
    const auto changes = Changes(before, Save());
    EXPECT_EQ(!changes.empty(), c.changes);
    // A successful unlock touches both places, the highest unlocked round and the map order, and
    // nothing else in the save.
    if (c.changes) ExpectOnly(changes, {"/StorageCook/maxUnlockRoundId", "/StorageCook/upgradeData/mapUnlockOrder"});
  }
}

TEST_F(DebugGeneralCommandsTest, SettingCoinsAndDiamondsSpendsOrAddsTheDifference) {
  const RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_DEBUG);
  struct Case {
    const char* command;
    const char* a;
    bool fails;
    int expected;  // the amount after, from 500
  };
  // Leading and trailing blanks and a plus sign are accepted, as " 800 " and "+900" show.
  // 2147483648 is one above the largest 32-bit value and counts as unreadable. For "-5" the spend
  // would be 500 - (-5) = 505, more than the 500 held.
  const std::vector<Case> cases = {
      {"设置金币", "", false, 500},
      {"设置金币", "many", true, 500},
      {"设置金币", "500", false, 500},
      {"设置金币", "200", false, 200},
      {"设置金币", " 800 ", false, 800},
      {"设置金币", "-5", false, 500},            // more than held: the spend is refused
      {"设置金币", "-2147483648", false, 500},   // the difference stays within 32 bits
      {"设置金币", "2147483648", true, 500},
      {"设置钻石", "", false, 500},
      {"设置钻石", "x", true, 500},
      {"设置钻石", "500", false, 500},
      {"设置钻石", "120", false, 120},
      {"设置钻石", "+900", false, 900},
      {"设置钻石", "-2147483648", false, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " A=\"" + c.a + "\"");
    // Converted to std::string because comparing two char pointers would compare addresses and not
    // the titles.
    const bool coins = std::string(c.command) == "设置金币";
    if (coins) {
      // Coins are brought to 500 in two steps, spending whatever the previous row left and then
      // adding 500, while diamonds can be set directly. Without this a row would start from the
      // result of the row before it.
      CoinModel::Instance()->CostCoin(CoinModel::Instance()->CoinNumber(), reason);
      CoinModel::Instance()->AddCoin(500, reason, false);
    } else {
      DiamondModel::Instance()->SetDiamondNumber(500, GetWay::Free, reason);
    }
    // The snapshot comes after the amount is prepared, so that the preparation does not show up as
    // a change made by the command.
    const Json before = Save();
    EXPECT_EQ(Run("游戏基础数据", c.command, c.a), c.fails);
    const int now = coins ? CoinModel::Instance()->CoinNumber() : DiamondModel::Instance()->DiamondNumber();
    EXPECT_EQ(now, c.expected);
    // An expected 500 covers the refused inputs and also the target that equals the present
    // amount. Neither may leave a trace in the save.
    if (c.expected == 500) {
      EXPECT_TRUE(Changes(before, Save()).empty());
    }
  }
}

TEST_F(DebugGeneralCommandsTest, SettingFragmentsBringsEachColourToItsTarget) {
  using Type = Config::Gallery::GalleryDebrisType;
  const RMBI::ItemChangeReasonArgs reason(RMBI::BiEventRM9::ITEM_CHANGE_REASON_DEBUG);
  struct Case {
    const char* command;
    Type type;
    const char* a;
    bool fails;
    int expected;  // from 10
  };
  // From 10, the target 4 spends 6 and the target 25 adds 15. The lowest 32-bit value is readable,
  // so it does not fail, but the amount stays at 10.
  const std::vector<Case> cases = {
      {"设置蓝色碎片", Type::Blue, "", false, 10},   {"设置蓝色碎片", Type::Blue, "ten", true, 10},
      {"设置蓝色碎片", Type::Blue, "10", false, 10}, {"设置蓝色碎片", Type::Blue, "4", false, 4},
      {"设置蓝色碎片", Type::Blue, "25", false, 25}, {"设置红色碎片", Type::Red, "3", false, 3},
      {"设置红色碎片", Type::Red, "-2147483648", false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " A=\"" + c.a + "\"");
    DebrisModel& debris = *DebrisModel::Instance();
    // Empties the colour and refills it to 10, so that every row starts from the same amount
    // whatever the row before it left.
    debris.Cost(c.type, debris.GetValue(c.type), reason, false);
    debris.Add(c.type, 10, reason, false);
    // Read after the refill and compared again after the command, to show that setting one colour
    // does not reach the other.
    const int other = debris.GetValue(c.type == Type::Blue ? Type::Red : Type::Blue);
    EXPECT_EQ(Run("游戏基础数据", c.command, c.a), c.fails);
    EXPECT_EQ(debris.GetValue(c.type), c.expected);
    EXPECT_EQ(debris.GetValue(c.type == Type::Blue ? Type::Red : Type::Blue), other) << "the other colour stays";
  }
}

TEST_F(DebugGeneralCommandsTest, UnlimitedEnergySecondsAreMultipliedIn64Bits) {
  struct Case {
    const char* a;
    std::optional<std::int64_t> endSeconds;  // none: unchanged
  };
  // The economy's clock stands at 0 in this fixture.
  const std::vector<Case> cases = {
      {"", std::nullopt},
      {"soon", std::nullopt},
      {"60", 60},
      {"-5", 0},
      {"3000000", 3000000},            // beyond 2,147,483 s: no 32-bit wrap
      {"2147483647", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\"");
    // The seed is a value no row expects as a result. An ignored input leaves -7, which sets it
    // apart from "-5", where the command does write and the end becomes 0.
    Cook().UnlimitEnergyEndUTCTimeInSeconds = -7;
    // Unlike the currency commands, this one does not throw on an unreadable text; "soon" is
    // ignored.
    EXPECT_FALSE(Run("游戏基础数据", "设置无限体力/秒", c.a));
    EXPECT_EQ(Cook().UnlimitEnergyEndUTCTimeInSeconds(), c.endSeconds.value_or(-7));
  }
}

TEST_F(DebugGeneralCommandsTest, TheKeysCommandSetsBothKeyCounts) {
  // The two counts start different from each other and from 5, so the final checks show that both
  // were written.
  Cook().FragmentCount = 3;
  Cook().TotalFragmentCount = 9;
  EXPECT_FALSE(Run("游戏基础数据", "设置钥匙", ""));
  EXPECT_TRUE(Run("游戏基础数据", "设置钥匙", "k"));
  // The refused text "k" left the old count standing.
  EXPECT_EQ(Cook().FragmentCount(), 3);
  EXPECT_FALSE(Run("游戏基础数据", "设置钥匙", "5"));
  EXPECT_EQ(Cook().FragmentCount(), 5);
  EXPECT_EQ(Cook().TotalFragmentCount(), 5);
}

TEST_F(DebugGeneralCommandsTest, RemovingAGuideStepTakesTheFirstMatchOnce) {
  struct Case {
    std::vector<int> steps;
    const char* a;
    bool fails;
    std::vector<int> after;
  };
  // With the steps 5, 7, 5, removing 5 leaves 7, 5: the first match goes, the second stays and the
  // order is kept. A number that is not in the list changes nothing and is not a failure.
  const std::vector<Case> cases = {
      {{}, "abc", false, {}},  // an empty list is not searched, A not read
      {{5, 7, 5}, "abc", true, {5, 7, 5}},
      {{5, 7, 5}, "5", false, {7, 5}},
      {{5, 7, 5}, " 7", false, {5, 5}},
      {{5, 7, 5}, "8", false, {5, 7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\"");
    Cook().GuiderStepArray.Clear();
    for (int step : c.steps) Cook().GuiderStepArray.Add(step);
    EXPECT_EQ(Run("引导相关", "清除指定引导(id)", c.a), c.fails);
    EXPECT_EQ(Cook().GuiderStepArray.Items(), c.after);
  }
  // The last row left 5, 7, 5 in the list, so this clear has something to remove.
  EXPECT_FALSE(Run("引导相关", "清空世界引导", ""));
  EXPECT_EQ(Cook().GuiderStepArray.Count(), 0);
}

TEST_F(DebugGeneralCommandsTest, CookerLevelsAreSetOnlyOnAMapWithAnUpgradeEntry) {
  const auto& sets = MapConfigManager::Instance()->MapConfigDict();
  ASSERT_FALSE(sets.empty());
  // The map id comes from the loaded tables, so the test does not rely on a fixed id being
  // configured.
  const int mapId = sets.begin()->first;
  const auto& upgrades = sets.begin()->second->UpgradeConfigs;
  ASSERT_TRUE(upgrades && !upgrades->empty());
  const std::string map = std::to_string(mapId);

  // Without entries the command finds the map's configuration but nothing to write to, which the
  // checks below must see as no change. This differs from the unknown map 987654, which throws.
  Cook().UpgradeData->MapUpgradeData.Clear();
  const Json empty = Save();
  EXPECT_FALSE(Run("游戏基础数据", "设置厨具等级(等级,MAPID)", "", map));
  EXPECT_FALSE(Run("游戏基础数据", "设置厨具等级(等级,MAPID)", "2", ""));
  EXPECT_FALSE(Run("游戏基础数据", "设置厨具等级(等级,MAPID)", "2", map)) << "no upgrade entry: nothing";
  EXPECT_TRUE(Run("游戏基础数据", "设置厨具等级(等级,MAPID)", "2", "987654")) << "no configuration: a failure";
  EXPECT_TRUE(Run("游戏基础数据", "设置厨具等级(等级,MAPID)", "two", map));
  EXPECT_TRUE(Changes(empty, Save()).empty());

  // Puts an entry for the map in place, so the same command that did nothing above now has a
  // target. The key "keep" belongs to no configured upgrade and shows that the command sets levels
  // by id and does not replace the whole table.
  Cook().UpgradeData->MapData(mapId)->UpgradeLevels.Set("keep", 1);
  EXPECT_FALSE(Run("游戏基础数据", "设置厨具等级(等级,MAPID)", "2", map));
  const auto entry = Cook().UpgradeData->MapData(mapId);
  for (const auto& upgrade : *upgrades) EXPECT_EQ(entry->UpgradeLevels[std::to_string(upgrade->Id())], 2);
  EXPECT_EQ(entry->UpgradeLevels["keep"], 1);
}

TEST_F(DebugGeneralCommandsTest, TheAdCountersAreSetByPositionAndClearedWithTheirTimes) {
  struct Case {
    const char* a;
    const char* b;
    std::optional<int> count;  // of position 4 after
  };
  // The position is stored under the number that was read and not under the typed text, so " 4"
  // ends up at key "4". A count of -1 is accepted, and the unreadable "x" is ignored without a
  // failure.
  const std::vector<Case> cases = {{"", "3", std::nullopt}, {"4", "", std::nullopt}, {"x", "3", std::nullopt},
                                   {"4", "3", 3},           {" 4", "-1", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\" B=\"" + c.b + "\"");
    // Emptied for each row, so that the count of 1 below proves the command wrote this position
    // and no other.
    Cook().AdVideoWatchCount.Clear();
    const Json before = Save();
    EXPECT_FALSE(Run("广告", "设置广告观看次数(pos)", c.a, c.b));
    if (!c.count) {
      EXPECT_TRUE(Changes(before, Save()).empty());
      continue;
    }
    EXPECT_EQ(Cook().AdVideoWatchCount.Count(), 1);
    EXPECT_EQ(Cook().AdVideoWatchCount["4"], *c.count);
  }

  Cook().AdVideoWatchCount.Clear();
  // Position 9 has a count but no watch time, so the clear is also run on a position that has only
  // one of the two.
  Cook().AdVideoWatchCount.Set("1", 5);
  Cook().AdVideoWatchCount.Set("9", 2);
  Cook().AdVideoWatchTime.Set("1", 1234);
  Cook().AdSettingWatchCount = 6;
  EXPECT_FALSE(Run("广告", "清除广告次数及CD", ""));
  EXPECT_EQ(Cook().AdVideoWatchCount["1"], 0);
  EXPECT_EQ(Cook().AdVideoWatchCount["9"], 0);
  EXPECT_EQ(Cook().AdVideoWatchCount.Count(), 2) << "the positions stay, at 0";
  EXPECT_EQ(Cook().AdVideoWatchTime["1"], 0);
  EXPECT_EQ(Cook().AdSettingWatchCount(), 0);
  EXPECT_GT(Cook().AdResetTime(), 0);
}

TEST_F(DebugGeneralCommandsTest, ClearingTheDailyBonusLeavesBothDaysOneBeforeToday) {
  // Day 5 lies far from the present day number, so a value near today can only have come from the
  // command.
  Cook().LastLoginDay = 5;
  Cook().LastClaimDailyBonusDay = 5;
  // The timestamp is in milliseconds and a day has 86,400,000 of them, so the integer division
  // gives the number of whole days since the epoch.
  const std::int64_t today = CommonUtils::GetTimeStamp() / 86'400'000;
  EXPECT_FALSE(Run("DailyBonus", "ClearDailyBonus", ""));
  const std::int64_t after = CommonUtils::GetTimeStamp() / 86'400'000;
  // Read across midnight, either day is right.
  EXPECT_GE(Cook().LastLoginDay(), today - 1);
  EXPECT_LE(Cook().LastLoginDay(), after - 1);
  EXPECT_GE(Cook().LastClaimDailyBonusDay(), today - 1);
  EXPECT_LE(Cook().LastClaimDailyBonusDay(), after - 1);
}

TEST_F(DebugGeneralCommandsTest, TheAdGroupKeepsOnlyAWholeNumberFromZeroToFour) {
  struct Case {
    const char* a;
    int group;
  };
  // The order of the rows matters, since they share one model: the first sets 3, and the refused
  // texts after it must leave that 3. The last two then show both ends of the range, 0 and 4,
  // being accepted.
  const std::vector<Case> cases = {{"3", 3}, {"5", 3}, {"-1", 3}, {"x", 3}, {"", 3}, {" 0 ", 0}, {"4", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("A=\"") + c.a + "\"");
    EXPECT_FALSE(Run("新分层", "修改FireBase预测值(0-4)", c.a));
    EXPECT_EQ(DebugModel::Instance()->FireBaseAdGroup, c.group);
  }
}

TEST_F(DebugGeneralCommandsTest, TheDebugSwitchesFlipTheModelsFlags) {
  DebugModel& model = *DebugModel::Instance();
  EXPECT_TRUE(model.CloseFPS);
  EXPECT_FALSE(Run("Debug信息相关", "开关FPS", ""));
  EXPECT_FALSE(model.CloseFPS);
  // The second run turns the flag back, which shows a real toggle and not a command that only sets
  // one value.
  EXPECT_FALSE(Run("Debug信息相关", "开关FPS", ""));
  EXPECT_TRUE(model.CloseFPS);
}

TEST_F(DebugGeneralCommandsTest, BoostCommandsTakeACountAboveZeroAndABoostId) {
  constexpr int kBoost = 1;
  struct Case {
    const char* command;
    const char* a;
    const char* b;
    int change;
  };
  // Zero and negative counts do nothing, so adding -2 is not a way to spend. The spend of 2 draws
  // on the 3 + 2 + 1 = 6 boosts that the rows before it added.
  const std::vector<Case> cases = {
      {"添加道具(free)(num,id)", "3", "1", 3},      {"添加道具(free)(num,id)", "0", "1", 0},
      {"添加道具(free)(num,id)", "-2", "1", 0},     {"添加道具(free)(num,id)", "x", "1", 0},
      {"添加道具(free)(num,id)", "3", "", 0},       {"添加道具(diamond)(num,id)", " 2", "+1", 2},
      {"添加道具(paid)(num,id)", "1", "1", 1},      {"消耗道具(num,id)", "2", "1", -2},
      {"消耗道具(num,id)", "", "1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " A=\"" + c.a + "\" B=\"" + c.b + "\"");
    // Read again in each row because the boosts pile up from row to row; only the difference is
    // compared.
    const int held = StoreUIModel::Instance()->BoostCount(kBoost);
    const Json before = Save();
    EXPECT_FALSE(Run("游戏基础数据", c.command, c.a, c.b));
    EXPECT_EQ(StoreUIModel::Instance()->BoostCount(kBoost), held + c.change);
    if (c.change == 0) {
      EXPECT_TRUE(Changes(before, Save()).empty());
    }
  }
}

TEST_F(DebugGeneralCommandsTest, ARewardIsGrantedOnlyForAConfiguredIdAndACountAboveZero) {
  const auto& rows = GameConfigManager::Instance()->RewardsConfigs;
  ASSERT_TRUE(rows && !rows->empty());
  // Taking the id of the first configured reward keeps the valid case tied to the tables. It also
  // makes the bad counts below fail by the count alone and not by the id.
  const std::string id = std::to_string(rows->front()->Id());
  for (const auto& [a, b] : std::vector<std::pair<std::string, std::string>>{
           {"987654", "1"}, {"x", "1"}, {"", "1"}, {id, "0"}, {id, "-3"}, {id, "many"}, {id, ""}}) {
    SCOPED_TRACE("A=\"" + a + "\" B=\"" + b + "\"");
    const Json before = Save();
    EXPECT_FALSE(Run("游戏基础数据", "发奖(id,num)", a, b));
    EXPECT_TRUE(Changes(before, Save()).empty());
  }
  const Json before = Save();
  EXPECT_FALSE(Run("游戏基础数据", "发奖(id,num)", id, "2"));
  // Only the presence of a change is checked, because where the reward lands depends on the
  // configured row.
  EXPECT_FALSE(Changes(before, Save()).empty()) << "the reward reached the save";
}

TEST_F(DebugGeneralCommandsTest, TheTaskProgressGuardTakesSlotsZeroToThree) {
  // The numbers lie just outside the accepted slots on either side, and the text is no number at
  // all. None of them may throw or touch the save.
  for (const char* a : {"-1", "4", "x", ""}) {
    SCOPED_TRACE(a);
    const Json before = Save();
    EXPECT_FALSE(Run("任务", "增加任务进度(index(0,1...), value)", a, "5"));
    EXPECT_TRUE(Changes(before, Save()).empty());
  }
  // Slot 3 holds no task: task id -1, nothing changes, nothing fails.
  const Json before = Save();
  EXPECT_FALSE(Run("任务", "增加任务进度(index(0,1...), value)", "3", "5"));
  EXPECT_TRUE(Changes(before, Save()).empty());
}

TEST_F(DebugGeneralCommandsTest, TheSaveConflictCarriesTheWholeSaveForcedWhenATextIsGiven) {
  std::vector<CorvaneKit::Network::API::Protocol::Profile> raised;
  auto handler = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::ProfileConflictEvent>(
      [&raised](CorvaneKit::ProfileConflictEvent& e) { raised.push_back(e.ServerProfile); });
  EXPECT_FALSE(Run("存档相关", "存档冲突(Force?)", ""));
  EXPECT_FALSE(Run("存档相关", "存档冲突(Force?)", "y"));
  CorvaneKit::EventManager::Instance().Unsubscribe<CorvaneKit::ProfileConflictEvent>(handler.get());
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_FALSE(raised[0].force());
  EXPECT_TRUE(raised[1].force());
  EXPECT_EQ(raised[0].version(), 0u);
  // Both sides are compared as parsed JSON, so differences in formatting do not count. It also
  // shows that raising the conflict did not itself change the save.
  EXPECT_EQ(Json::parse(raised[0].json()), Save());
}

TEST_F(DebugGeneralCommandsTest, TheConfigRequestShowsAFailureAsTheCodesTextFormAndTheServersText) {
  auto* api = CorvaneKit::Network::API::APIManager::Instance();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Step(61);  // the reachability is read once a second
  ASSERT_FALSE(api->HasNetwork());
  EXPECT_FALSE(Run("广告", "RequestConfig", ""));
  // The request finishes asynchronously, so it has to settle first, and a few more frames run
  // before the notice is looked up.
  ASSERT_TRUE(testsupport::SettleRequests());
  Step(3);
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>();
  ASSERT_NE(notice, nullptr);
  // The two parts are joined without a separator: "NetworkError" is the text form of the code and
  // "no network" the text that follows it.
  EXPECT_EQ(notice->Data.DescString, "NetworkErrorno network");
}

}  // namespace
}  // namespace debuggeneraltest
