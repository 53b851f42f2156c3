// Achievements: stages claimed in order, each paying its gallery card; owned
// cards passed over; what lights the red point; records kept in step with the
// table; and the kinds counting the level's events (won levels only), the
// login days and the restaurant stars.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "app/GameEvents.h"
#include "config/WorldConfig.h"
#include "lobby/bonus/BonusClock.h"
#include "storage/StorageLeaderboardRecords.h"
#include "tasks/AchievementModel.h"

namespace taskstest {
namespace {

using AchRow = std::shared_ptr<Config::AchievementConfig>;

// Installs small achievement tables, gives direct access to the saved records and drives the
// device clock from a member.
class AchievementModelTest : public TasksFixture {
 protected:
  void SetUp() override {
    TasksFixture::SetUp();
    // The clock reads the member at each call, so a test moves time just by changing `deviceMs`.
    BonusClock::SetDeviceClock([this] { return deviceMs; });
  }

  // Builds a row whose needs serve both as targets and as description figures. Fewer than three
  // needs stay a short list, while the cards are always brought to three.
  static AchRow Ach(int id, int type, std::vector<int> needs, std::vector<int> cards, std::string arg = {}) {
    auto row = std::make_shared<Config::AchievementConfig>();
    row->Id = id;
    row->Type = type;
    row->Desc = "ACHIEVEMENT_serve_customer_desc";
    row->DescArg1 = needs;
    row->Targets = needs;
    row->DiamondSteps = std::vector<int>{5, 10, 20};
    row->Arg1 = std::move(arg);
    // Padding keeps the three reads below in range: {1024, 1025} becomes {1024, 1025, 0}, and an
    // empty list becomes three zeros, meaning no card.
    cards.resize(3, 0);
    row->CardId1 = cards[0];
    row->CardId2 = cards[1];
    row->CardId3 = cards[2];
    return row;
  }
  // The achievement table becomes `rows`; the model starts on it.
  static void SetAchievements(const std::vector<AchRow>& rows) {
    // The table holds its rows twice, as a list and by id text, and both must be replaced together
    // or lookups would still find rows of the previous table.
    auto& table = *AchievementConfigTable::Instance();
    table.AchievementConfigs = Config::Rows<Config::AchievementConfig>(rows.begin(), rows.end());
    // emplace does not overwrite an existing key, so old rows have to go first.
    table.AchievementConfigDic.clear();
    for (const auto& row : rows) table.AchievementConfigDic.emplace(std::to_string(row->Id()), row);
    A().Init();
  }
  static AchievementModel& A() { return *AchievementModel::Instance(); }
  // The result is dereferenced unchecked, so `id` must have a row in the table set last.
  static CorvaneKit::Storage::StorageCookAchievement& Rec(int id) { return *A().Record(std::to_string(id)); }
  static std::vector<int> Cards(const std::vector<EnterGalleryAchievementRewardParm>& entries) {
    std::vector<int> ids;
    for (const auto& e : entries) ids.push_back(e.CardId);
    return ids;
  }

  // 20,000 whole days plus 43,200,000 ms, which is half a day: noon, well away from a change of
  // day.
  int64_t deviceMs = 20'000LL * 86'400'000 + 43'200'000;
};

TEST_F(AchievementModelTest, ReachedStagesAreClaimedInOrderLowestIdFirstEachPayingItsCard) {
  // Row 10 stands before row 9 in the table, and "10" also sorts before "9" as text, so only
  // numeric order gives the expected result.
  SetAchievements({Ach(10, 5, {5, 20, 50}, {1027, 1028, 1029}), Ach(9, 5, {10, 30, 60}, {1024, 1025, 1026})});
  // 60 reaches all the needs 5, 20 and 50, so one call claims three stages; 12 reaches 10 but not
  // 30, so row 9 gives one.
  Rec(10).AchievementProgress = 60;
  Rec(9).AchievementProgress = 12;
  const auto entries = A().CheckAcceptReward();
  EXPECT_EQ(Cards(entries), (std::vector<int>{1024, 1027, 1028, 1029}));
  // Entry 0 belongs to row 9, so entries 1 to 3 are the stages of row 10 and carry its needs.
  EXPECT_EQ(entries[1].needNum, 5);
  EXPECT_EQ(entries[3].needNum, 50);
  EXPECT_EQ(Rec(10).CurrentStar(), 3);
  EXPECT_EQ(Rec(9).CurrentStar(), 1);
  for (int card : {1024, 1027, 1028, 1029}) EXPECT_TRUE(GalleryModelManager::Instance()->IsMyCard(card)) << card;
  EXPECT_TRUE(A().CheckAcceptReward().empty());
  // A completed achievement shows its last need as both figures.
  const auto info = A().GetProgresInfo("10");
  // The record still holds 60; the figure shown is held at the last need.
  EXPECT_EQ(info.at("progress"), 50);
  EXPECT_EQ(info.at("needNum"), 50);
}

TEST_F(AchievementModelTest, AStageWhoseCardIsOwnedPassesWithoutAnEntryAndAMissingCardIsGivenAtTheEnd) {
  SetAchievements({Ach(1, 5, {5, 20, 50}, {1024, 1025, 1026})});
  GalleryModelManager::Instance()->SaveCard(1024, GalleryCardObtainPosition::Debris, nullptr, false);
  // 25 reaches the needs 5 and 20 but not 50, so two stages are open and the first one's card is
  // already owned.
  Rec(1).AchievementProgress = 25;
  // The owned stage passes; the next stage waits for the next call.
  EXPECT_TRUE(A().CheckAcceptReward().empty());
  // The star moved although the list was empty, so an empty result does not mean that nothing
  // changed.
  EXPECT_EQ(Rec(1).CurrentStar(), 1);
  EXPECT_EQ(Cards(A().CheckAcceptReward()), (std::vector<int>{1025}));
  EXPECT_EQ(Rec(1).CurrentStar(), 2);

  // Completed, with its last card lost: the card comes back silently.
  Rec(1).CurrentStar = 3;
  // Card 1026 was never given in this test, so a star of 3 set by hand looks just like a card that
  // was lost. The call returns no entry but still saves the card.
  EXPECT_TRUE(A().CheckAcceptReward().empty());
  EXPECT_TRUE(GalleryModelManager::Instance()->IsMyCard(1026));
}

TEST_F(AchievementModelTest, OnlyAStageThatCanBeClaimedLightsTheRedPoint) {
  struct Case {
    const char* name;
    AchRow row;
    int progress;
    int star;
    bool lit;
  };
  // Progress 5 against a need of 5 lights the point and 4 does not, so the comparison includes the
  // need itself. In the last case star 2 equals the number of needs, which must count as completed
  // and not read a third need.
  const std::vector<Case> cases{
      {"a reached stage with its card", Ach(1, 5, {5, 20, 50}, {1024, 1025, 1026}), 5, 0, true},
      {"not reached", Ach(1, 5, {5, 20, 50}, {1024, 1025, 1026}), 4, 0, false},
      {"a reached stage without a card", Ach(1, 5, {5, 20, 50}, {}), 60, 0, false},
      {"completed", Ach(1, 5, {5, 20, 50}, {1024, 1025, 1026}), 60, 3, false},
      {"completed with two stages only", Ach(1, 5, {5, 20}, {1024, 1025}), 60, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAchievements({c.row});
    // Both fields are written for every case, so nothing carries over from the case before.
    Rec(1).AchievementProgress = c.progress;
    Rec(1).CurrentStar = c.star;
    EXPECT_EQ(A().GetRedPointState(), c.lit);
    A().GetProgresInfo("1");  // a short need list is read within its bounds
  }
}

TEST_F(AchievementModelTest, RecordsFollowTheTableAndAClaimThatCannotPayLeavesTheStar) {
  SetAchievements({Ach(1, 5, {5, 20, 50}, {1024, 1025, 1026})});
  // Plants a record that has no row, for the next table change to remove.
  CorvaneKit::Storage::GetOrCreateEntry(Cook().AchievementProgress, std::string("77"));
  // Row 2 has three zero cards: its stages can be reached but have nothing to pay.
  SetAchievements({Ach(1, 5, {5, 20, 50}, {1024, 1025, 1026}), Ach(2, 9, {5, 20, 50}, {0, 0, 0})});
  EXPECT_FALSE(Cook().AchievementProgress.ContainsKey("77"));
  ASSERT_TRUE(Cook().AchievementProgress.ContainsKey("2"));
  EXPECT_EQ(Rec(2).AchievementProgress(), 0);

  // 9 passes the first need, 5, so the claim fails for want of a card and not for want of
  // progress.
  Rec(2).AchievementProgress = 9;
  Rec(2).AnimationPlayed = true;
  EXPECT_FALSE(A().ClaimReward("2").has_value());
  EXPECT_EQ(Rec(2).CurrentStar(), 0);
  // The failed claim still clears the played flag, which puts the achievement back on the list to
  // notify.
  EXPECT_FALSE(Rec(2).AnimationPlayed());
  EXPECT_EQ(A().GetAllNeedNotifyList(), (std::vector<std::string>{"2"}));
}

TEST_F(AchievementModelTest, TheKindsCountWonLevelsOnly) {
  // The needs start at 500, far above any count reached here, so no stage is completed along the
  // way.
  SetAchievements({Ach(1, 5, {500, 600, 700}, {}), Ach(2, 4, {500, 600, 700}, {}, "3"),
                   Ach(3, 8, {500, 600, 700}, {}, "Burger,Hotdog"), Ach(4, 9, {500, 600, 700}, {}),
                   Ach(5, 0, {500, 600, 700}, {}, "2")});
  struct Case {
    const char* name;
    bool won;
    std::vector<int> progress;  // serve, combo 3, dishes, likes, boost 2
  };
  // For the won level, the combo row takes the 4 combos of size 3 and not the 7 of size 4; the
  // dishes are 3 + 2 without the 6 colas; the likes are 12 plus 1 for the happy goal. Using an
  // item carries no result, so item 2 counts twice in both cases and item 3 never.
  for (const Case& c : {Case{"a lost level adds nothing", false, {0, 0, 0, 0, 2}},
                        Case{"a won level", true, {12, 4, 5, 13, 2}}}) {
    SCOPED_TRACE(c.name);
    // Both rounds use the same records, so they start again from zero.
    for (int id = 1; id <= 5; ++id) Rec(id).AchievementProgress = 0;
    Dispatch(std::make_shared<ServeCustomerEvent>(12, c.won));
    Dispatch(std::make_shared<GetComboEvent>(std::map<int, int>{{3, 4}, {4, 7}}, c.won));
    Dispatch(std::make_shared<DishSentEvent>(std::map<std::string, int>{{"Burger", 3}, {"Hotdog", 2}, {"Cola", 6}},
                                             c.won));
    Dispatch(std::make_shared<LikeReceivedEvent>(12, c.won));  // one happy goal of 12
    Dispatch(std::make_shared<UseItemEvent>(2));
    Dispatch(std::make_shared<UseItemEvent>(2));
    Dispatch(std::make_shared<UseItemEvent>(3));
    Step();
    std::vector<int> got;
    for (int id = 1; id <= 5; ++id) got.push_back(Rec(id).AchievementProgress());
    EXPECT_EQ(got, c.progress);
  }
}

TEST_F(AchievementModelTest, EachLoginRowRaisesOneEventAndADayCountsOnce) {
  // A stored day of 0 makes the current day count as a new one.
  Cook().LastLoginDay = 0;
  int raised = 0;
  EventDispatcher::Instance()->AddEventListener("LOGIN_NEWDAY", [&](BaseEvent&) { ++raised; });
  SetAchievements({Ach(1, 11, {3, 7, 30}, {}), Ach(2, 11, {3, 7, 30}, {})});
  Step();
  // Two login rows raise two events, yet the day adds 1 to their sum: whichever event comes second
  // finds the day already taken.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Rec(1).AchievementProgress() + Rec(2).AchievementProgress(), 1) << "the first row takes the day";
  const int first = Rec(1).AchievementProgress();

  A().RefreshAllEventListene();  // a second launch on the same day
  Step();
  EXPECT_EQ(Rec(1).AchievementProgress(), first);
  // Exactly one day on is noon of the next day, so the sum rises from 1 to 2.
  deviceMs += 86'400'000;
  A().RefreshAllEventListene();
  Step();
  EXPECT_EQ(Rec(1).AchievementProgress() + Rec(2).AchievementProgress(), 2);
}

TEST_F(AchievementModelTest, AStarsEventForARoomWithoutARestaurantIsIgnored) {
  // The row's id equals the room used below, so the row would be the natural one to move if the
  // event were not ignored.
  SetAchievements({Ach(999, 12, {1, 2, 3}, {})});
  Config::WorldMapConfig map;
  map.MapRoom = 999;
  // The event gets a pointer to the local `map`, which therefore has to live until the step is
  // done.
  Dispatch(std::make_shared<LevelStarsEvent>(&map));
  Step();
  EXPECT_EQ(Rec(999).AchievementProgress(), 0);
}

}  // namespace
}  // namespace taskstest
