// The seasonal level events' debug lists: the Christmas reload from the
// shipped configuration (new id, times), the level jumps onto maps 96 and 97,
// the win-streak setters, the record and card clears and the Halloween 2021
// level progress.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../activity/christmas2020/Christmas2020Fixture.h"
#include "../activity/halloween2020/Halloween2020Fixture.h"
#include "../activity/halloween2021/Halloween2021Fixture.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "DebugCommandRunner.h"
#include "debug/DebugModel.h"
#include "engine/Preferences.h"
#include "engine/ui/Graphic.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageGalleryRecords.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"

namespace debugseasonaltest {
namespace {

using debugtest::RunCommand;
using namespace Corvane;

// Runs the command of `list` with that title.
// Keeps what the Loading scene is entered with instead of loading.
struct RecordingLoading : FsmState<SceneFsm> {
  // The vector is borrowed, not owned: it belongs to the test fixture and has to outlive each
  // state made with it.
  explicit RecordingLoading(std::vector<ObjectArray>* into) : entries(into) {}
  // The base Enter isn't called. The objects are copied, so they can be examined after the state
  // machine has moved on.
  void Enter(const ObjectArray& objs) override { entries->push_back(objs); }
  std::vector<ObjectArray>* entries;
};

// The level a recorded entry asks for, when it asks for the Game scene.
std::optional<EnterGameParm> GameParm(const std::vector<ObjectArray>& entries) {
  // Only the newest entry counts, and it must hold exactly two objects: the scene type and the
  // level parameters. The size is checked first because both are then read by index; an object of
  // another type would make any_cast throw.
  if (entries.empty() || entries.back().size() != 2) return std::nullopt;
  const auto& objs = entries.back();
  if (std::any_cast<SceneType>(objs[0]) != SceneType::Game) return std::nullopt;
  return std::any_cast<EnterGameParm>(objs[1]);
}

class DebugChristmasTest : public christmas2020test::Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    // The factory is set before the SceneFsm component is added, so a Loading state made from then
    // on records into `loading`.
    SceneFsm::SetStateFactory(SceneType::Loading, [this] { return std::make_unique<RecordingLoading>(&loading); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    list = DebugModel::Instance()->GetChristmas2020Cfg();
  }
  void TearDown() override {
    // The factory is static and its lambda holds `this`, so it must be dropped before the fixture
    // is destroyed; otherwise the next Loading state would write into a dead vector.
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    Christmas2020Fixture::TearDown();
  }
  std::vector<DebugCfg> list;
  std::vector<ObjectArray> loading;
};

TEST_F(DebugChristmasTest, TheListHoldsTheTwentyOneCommandsInOrder) {
  ASSERT_EQ(list.size(), 21u);
  EXPECT_EQ(list.front().TitleStr, "查看活动状态");
  // The line break is part of the title. Commands are run by their title, so the notice cache test
  // has to pass the same text, break included.
  EXPECT_EQ(list[3].TitleStr, "删除弹出缓存\n参数1: 指定状态");
  EXPECT_EQ(list[17].TitleStr, "跳关(输入序号1-50)");
  EXPECT_EQ(list.back().TitleStr, "设置连赢轮数[0, 3]");
  EXPECT_EQ(DebugModel::Instance()->GetHalloween2020Cfg().size(), 18u);
  EXPECT_EQ(DebugModel::Instance()->GetHalloween2021Cfg().size(), 12u);
}

TEST_F(DebugChristmasTest, ReloadRestartsTheEventFromTheShippedConfigurationUnderTheNextId) {
  // The inputs are seconds: empty, unreadable or zero falls back to 600 active and 200 reward
  // seconds, each on its own. The new id is the old one plus one, and an id that isn't a number
  // counts as 0, so "xm-1" becomes "1". Cut to 32 bits, 4294967301 seconds would turn into 5.
  const struct {
    const char* name;
    std::string id;
    std::string active, reward;
    std::string newId;
    uint64_t activeMs, rewardMs;
  } cases[] = {
      {"both empty", "17", "", "", "18", 600'000, 200'000},
      {"active 30, reward 0", "17", "30", "0", "18", 30'000, 200'000},
      {"blanks and text", "41", " 90 ", "x", "42", 90'000, 200'000},
      {"an id that is not a number", "xm-1", "", "50", "1", 600'000, 50'000},
      // 2^32 + 5 seconds: the times are counted in 64 bits.
      {"a long active time", "17", "4294967301", "", "18", 4'294'967'301'000ull, 200'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every row, because the reload of the row before left its own new id in the model.
    M().ActivityId = c.id;
    int updates = 0;
    const auto token = EventDispatcher::Instance()->AddEventListener("ACTIVITY_UPDATE", [&](BaseEvent&) { ++updates; });
    RunCommand(list, "重新加载活动", c.active, c.reward);
    // The update event is counted after a frame has run and before the listener goes, so one that
    // arrives late or twice would be noticed.
    Step();
    EventDispatcher::Instance()->RemoveEventListener("ACTIVITY_UPDATE", token);
    EXPECT_EQ(M().ActivityId, c.newId);
    EXPECT_EQ(M().StartTime, now);
    EXPECT_EQ(M().EndTime, now + c.activeMs);
    // The reward time is added to the end of the active time, not to now. With 600 and 50 seconds
    // the reward ends 650,000 ms from now.
    EXPECT_EQ(M().RewardEndTime, now + c.activeMs + c.rewardMs);
    // The storage key is made from the id, so the reloaded event reads and writes a different
    // record from the one before it.
    EXPECT_EQ(M().StorageKey(), "Activity_" + c.newId);
    // The shipped table's first event row: its golden ticket item.
    ASSERT_TRUE(M().config().activity);
    EXPECT_EQ(M().config().activity->goldenTicketShopItem(), 3501);
    EXPECT_EQ(updates, 1);
  }
}

TEST_F(DebugChristmasTest, LevelJumpStartsEventLevelNOnMap96WhileTheEventRunsOrShowsRewards) {
  // For designed levels 1 to 3 the map level id is 96000 + 10 * n + 1, so input 3 gives 96031. The
  // jump works in the reward period too, but not after it, and unreadable input starts nothing.
  const struct {
    const char* name;
    uint64_t at;
    std::string input;
    int levelId;  // 0: no level starts
  } cases[] = {
      {"level 1", kStart + 1, "1", 96011},
      {"level 3 with blanks", kStart + 1, " 3 ", 96031},
      {"past the designed levels: a replay row", kStart + 1, "7", 96011},
      {"reward period", kEnd + 1, "2", 96021},
      {"not a number", kStart + 1, "two", 0},
      {"empty", kStart + 1, "", 0},
      {"after the reward period", kRewardEnd + 1, "1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // GameParm looks at the newest entry, so one left by an earlier row would be taken for a level
    // started by this row.
    loading.clear();
    At(c.at);
    RunCommand(list, "跳关(输入序号1-50)", c.input);
    Step(3);
    const auto parm = GameParm(loading);
    if (c.levelId == 0) {
      EXPECT_FALSE(parm);
      // Leaving here also keeps the std::stoi calls below away from "two" and the empty string, on
      // which they would throw. Leading and trailing blanks, as in " 3 ", do no harm to them.
      continue;
    }
    ASSERT_TRUE(parm);
    EXPECT_EQ(parm->ActivityType, M().ActivityType);
    EXPECT_EQ(parm->ActivityLevelId, std::stoi(c.input));
    EXPECT_TRUE(parm->BoostIds.empty());
    // A designed level keeps its map level id; a replay level plays a designed row's.
    if (std::stoi(c.input) <= 3) {
      EXPECT_EQ(parm->LevelID, c.levelId);
    } else {
      // Which designed row a replay level uses isn't fixed here; the check only asks for the last
      // digit that 96011, 96021 and 96031 share.
      EXPECT_EQ(parm->LevelID % 10, 1);
    }
  }
}

TEST_F(DebugChristmasTest, WinStreakSettersClampTheirInputs) {
  // Each row starts with 1 win, the daily reward claimed, 0 days and 0 rounds. Setting 4 wins
  // takes the claim back, while at 5 it stands. An unreadable win count changes neither the wins
  // nor the claim. Days stop at 5, so 9 becomes 5, and negative wins or rounds become 0.
  const struct {
    const char* title;
    std::string input;
    int wins, days, round;
    bool claimed;
  } cases[] = {
      {"设置当日连赢次数[0, ]", "4", 4, 0, 0, false},   {"设置当日连赢次数[0, ]", "5", 5, 0, 0, true},
      {"设置当日连赢次数[0, ]", "-2", 0, 0, 0, false},  {"设置当日连赢次数[0, ]", "x", 1, 0, 0, true},
      {"设置连赢天数[0, 5]", "9", 1, 5, 0, true},        {"设置连赢天数[0, 5]", "", 1, 0, 0, true},
      {"设置连赢轮数[0, 3]", "-1", 1, 0, 0, true},       {"设置连赢轮数[0, 3]", "2", 1, 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.input);
    auto& r = Record();
    r.ConstantWins.Set(1);
    r.IsClaimedTodayConstantReward.Set(true);
    r.FullConstantWinsDays.Set(0);
    r.FullConstantWinsRound.Set(0);
    RunCommand(list, c.title, c.input);
    EXPECT_EQ(r.ConstantWins.Get(), c.wins);
    EXPECT_EQ(r.IsClaimedTodayConstantReward.Get(), c.claimed);
    EXPECT_EQ(r.FullConstantWinsDays.Get(), c.days);
    EXPECT_EQ(r.FullConstantWinsRound.Get(), c.round);
  }
}

TEST_F(DebugChristmasTest, DeleteSaveDropsTheRecordAndOnlyThisEventsCards) {
  auto& owned = Cook().Gallery->ActivityCardsDict;
  // The first two cards are this event's and 50001 is not, so it has to survive the card deletion.
  for (int id : {40001, 40002, 50001}) {
    auto card = std::make_shared<CorvaneKit::Storage::StorageGalleryCard>();
    card->CardId.Set(id);
    owned.Set(id, card);
  }
  Record().Coins.Set(77);
  Record().ClaimedStage.Set(1, true);
  Record().ClaimedRewards.Add(1);
  RunCommand(list, "删除获得的卡片");
  EXPECT_FALSE(owned.ContainsKey(40001));
  EXPECT_FALSE(owned.ContainsKey(40002));
  EXPECT_TRUE(owned.ContainsKey(50001));
  // Deleting the cards also empties the claimed stages, though the record itself stays.
  EXPECT_EQ(Record().ClaimedStage.Count(), 0);
  EXPECT_EQ(Record().ClaimedRewards.Count(), 1);  // other claim lists stay

  // Record() is called anew after this instead of keeping a reference from before, since the
  // command drops the record that such a reference would point to.
  RunCommand(list, "删除存档");
  // The next read makes a fresh record: the event's free tokens, nothing earned.
  EXPECT_EQ(Record().Coins.Get(), 0);
  EXPECT_EQ(Record().ClaimedRewards.Count(), 0);
  EXPECT_EQ(Record().Bell.Get(), 9);
}

TEST_F(DebugChristmasTest, NoticeCacheKeysGoByKindOrAllFour) {
  const std::string key = "Christmas2020LastNoticeWindowOpenTime";
  auto fill = [&] {
    // Kinds 0 to 3 are the four that an empty parameter clears. 7 lies outside them: it goes when
    // named and stays when no kind is given.
    for (int k : {0, 1, 2, 3, 7}) engine::Preferences::SetInt(key + std::to_string(k), 5);
  };
  fill();
  RunCommand(list, "删除弹出缓存\n参数1: 指定状态", "7");
  EXPECT_FALSE(engine::Preferences::HasKey(key + "7"));
  EXPECT_TRUE(engine::Preferences::HasKey(key + "0"));
  // Filled again because the first run removed the entry for 7, whose survival is checked after
  // the second run.
  fill();
  RunCommand(list, "删除弹出缓存\n参数1: 指定状态", "");
  for (int k : {0, 1, 2, 3}) EXPECT_FALSE(engine::Preferences::HasKey(key + std::to_string(k)));
  EXPECT_TRUE(engine::Preferences::HasKey(key + "7"));

  // Both parameters are stored as typed, joined by a comma in a single string.
  RunCommand(list, "设置升级缓存", "3", "0.5");
  EXPECT_EQ(engine::Preferences::GetString("Christmas2020AnimationLevelup"), "3,0.5");
}

TEST_F(DebugChristmasTest, EndCurrentStateMovesOnlyTheCurrentDeadline) {
  RunCommand(list, "结束当前状态");
  EXPECT_EQ(M().EndTime, now);
  EXPECT_EQ(M().StartTime, kStart);
  EXPECT_EQ(M().RewardEndTime, kRewardEnd);
  // Once the reward period is over the model is in state 3, where no deadline is left to move. The
  // reward end therefore keeps its value instead of jumping forward to the present time.
  At(kRewardEnd + 5);
  ASSERT_EQ(M().state(), 3);
  RunCommand(list, "结束当前状态");
  EXPECT_EQ(M().RewardEndTime, kRewardEnd);
}

class DebugHalloweenTest : public halloween2020test::Halloween2020Fixture {
 protected:
  void SetUp() override {
    Halloween2020Fixture::SetUp();
    SceneFsm::SetStateFactory(SceneType::Loading, [this] { return std::make_unique<RecordingLoading>(&loading); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    list = DebugModel::Instance()->GetHalloween2020Cfg();
  }
  void TearDown() override {
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    Halloween2020Fixture::TearDown();
  }
  std::vector<DebugCfg> list;
  std::vector<ObjectArray> loading;
};

TEST_F(DebugHalloweenTest, LevelJumpStartsEventLevelNOnMap97) {
  RunCommand(list, "跳关(输入序号1-50)", "1");
  Step(3);
  const auto parm = GameParm(loading);
  ASSERT_TRUE(parm);
  // The numbering is the one used on map 96: 97000 + 10 * 1 + 1.
  EXPECT_EQ(parm->LevelID, 97011);
  EXPECT_EQ(parm->ActivityLevelId, 1);
  EXPECT_EQ(parm->ActivityType, M().ActivityType);
}

TEST_F(DebugHalloweenTest, GoldenClaimsKeepTheFirstRewardWhileTheTicketIsOwned) {
  for (int owned : {0, 1}) {
    SCOPED_TRACE(owned);
    Record().GoldenTicketState.Set(owned);
    // Neither entry is 0, so the 0 expected with a ticket is written by the command and isn't left
    // over from the list. The first round ends with an empty list, so both rounds start with just
    // 4 and 5.
    Record().ClaimedGoldenRewards.Add(4);
    Record().ClaimedGoldenRewards.Add(5);
    RunCommand(list, "删除黄金领奖记录");
    EXPECT_EQ(Record().ClaimedGoldenRewards.Items(), owned && M().goldenTicketState() ? std::vector<int>{0}
                                                                                         : std::vector<int>{});
  }
}

TEST_F(DebugHalloweenTest, Halloween2021LevelProgressReadsItsCountStrictly) {
  auto h21 = DebugModel::Instance()->GetHalloween2021Cfg();
  // The first parameter must be a whole number: "1.5" isn't cut to 1 but refused, like empty input
  // and text. The second parameter is valid here, so the error can only come from the first.
  for (const std::string bad : {"", "abc", "1.5"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(RunCommand(h21, "设置当前关卡进度", bad, "2"), DebugInputError);
  }
}

TEST_F(DebugHalloweenTest, Halloween2021DecorationCardsAndLevelProgress) {
  // The id comes first because the event's record is stored under it; the last check of this test
  // looks the record up by the same id.
  Halloween2021Model::Instance()->ActivityId = "h21-1";
  auto h21 = DebugModel::Instance()->GetHalloween2021Cfg();
  // The record is fetched on every use, so `cards` and the checks see what the latest command
  // left.
  auto record = [] { return Halloween2021Model::Instance()->GetStorage(); };
  auto cards = [&] { return record()->GotBuildingCardDict.Keys(); };
  // One of the nine cards is already held with a count of 4, which tells adding the missing cards
  // apart from overwriting them all.
  record()->GotBuildingCardDict.Set(180003, 4);
  RunCommand(h21, "获得所有装修碎片");
  EXPECT_EQ(cards().size(), 9u);
  int held = 0;
  ASSERT_TRUE(record()->GotBuildingCardDict.TryGetValue(180003, held));
  EXPECT_EQ(held, 4);  // a held card keeps its count
  // A count that is empty or 0 removes the card instead of storing a zero. The id isn't checked
  // against the known cards: 77 is stored as it is, and the unreadable "x" is read as 0, so its 2
  // pieces go to card 0.
  const struct {
    const char* id;
    const char* count;
    int card;
    std::optional<int> left;  // none: the card is gone
  } cases[] = {{"180001", "", 180001, std::nullopt},
               {"180002", "0", 180002, std::nullopt},
               {"77", "3", 77, 3},
               {"x", "2", 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + "," + c.count);
    RunCommand(h21, "设置装修碎片数量", c.id, c.count);
    int count = 0;
    const bool found = record()->GotBuildingCardDict.TryGetValue(c.card, count);
    EXPECT_EQ(found, c.left.has_value());
    if (found) {
      EXPECT_EQ(count, *c.left);
    }
  }

  // Progress 3 writes results for levels 1, 2 and 3. Unlike the level count, an unreadable second
  // parameter is accepted and read as 0.
  RunCommand(h21, "设置当前关卡进度", "3", "x");
  EXPECT_EQ(record()->LevelResult.Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(record()->LevelRandomIndex.Get(), 0);
  // Progress 0 has to remove the three results written just before, so setting the progress
  // replaces the results and doesn't only add to them.
  RunCommand(h21, "设置当前关卡进度", "0", "6");
  EXPECT_EQ(record()->LevelResult.Count(), 0);
  EXPECT_EQ(record()->LevelRandomIndex.Get(), 6);

  RunCommand(h21, "删除存档");
  EXPECT_FALSE(CorvaneKit::Storage::FindActivityRecord<CorvaneKit::Storage::StorageCookHalloween2021Activity>(
      Cook().ActivityDataNew.Get(), "h21-1"));
}

// The Halloween 2021 list's pop-up rows open the event's windows, each with
// its layout, and the two notice rows differ in the countdown they show.
using DebugHalloween2021WindowsTest = halloween2021test::Halloween2021Fixture;

TEST_F(DebugHalloween2021WindowsTest, ThePopUpRowsOpenTheEventsWindows) {
  UIManager* ui = UIManager::Instance();
  // Both notice rows open the same window type, so without closing and letting two frames pass the
  // lookup in the second row could find the window of the first.
  const auto closeAll = [ui] {
    ui->CloseAllWindows(true);
    Step(2);
  };
  auto h21 = DebugModel::Instance()->GetHalloween2021Cfg();
  RunCommand(h21, "弹出追赶弹窗");
  Step(2);
  auto* catchUp = ui->GetUIWindow<Halloween2021DoubleCatchUpController>();
  ASSERT_NE(catchUp, nullptr);
  // The button is reached through the view, so this checks that the window's layout is bound as
  // well as that the window opened.
  EXPECT_NE(catchUp->view().BuyButtonButton.Get(), nullptr);
  closeAll();

  RunCommand(h21, "弹出完结弹窗");
  Step(2);
  EXPECT_NE(ui->GetUIWindow<Halloween2021ActivityEndsController>(), nullptr);
  closeAll();

  // A reward period of three days, so the two countdowns read apart.
  M().InitFromServerData("hw21", "47", kStart, kEnd, kEnd + 3ull * 86'400'000, false,
                         halloween2021test::EventConfig().dump(), "");

  const struct {
    const char* title;
    std::string countdown;
  } notices[] = {{"弹出公告弹窗", M().GetActivityLeftTimeString()},
                 {"弹出展示期弹窗", M().GetActivityRewardLeftTimeString()}};
  // If both texts were equal, a row showing the wrong countdown would still pass, so the test
  // stops here in that case.
  ASSERT_NE(notices[0].countdown, notices[1].countdown);
  for (const auto& n : notices) {
    SCOPED_TRACE(n.title);
    RunCommand(h21, n.title);
    Step(2);  // the first frame writes the countdown
    // Both titles lead to the same controller; only the text of its timer tells which countdown
    // the row asked for.
    auto* notice = ui->GetUIWindow<Halloween2021NoticeController>();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->Timer(), nullptr);
    EXPECT_EQ(notice->Timer()->text(), n.countdown);
    closeAll();
  }
}

}  // namespace
}  // namespace debugseasonaltest
