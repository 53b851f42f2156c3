// The hamburger rush's model: a server entry of type 39 runs it; the level
// flow's calls bank, restore and drop the streak; stages are claimed one at
// a time; the last stage of the last round unlocks the cards; queries write
// nothing; a paid card reaches the rush that sells it.
#include <gtest/gtest.h>

#include <string>

#include "../list/ActivityListFixture.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/RushInstall.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "economy/LevelUiSeams.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "level/LevelStreakListener.h"
#include "level/ui/LevelFailedUIController.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageRushRecords.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace {

using activitytest::EntryFields;
using activitytest::Reply;
using CorvaneKit::Storage::FindActivityRecord;
using CorvaneKit::Storage::StorageCookHamburgerRushActivity;

constexpr const char* kId = "burger-1";

std::string Config(int rounds = 2) {
  std::string round = R"({"Id": %d, "Stage": [3, 6, 10], "RewardId": [[2], [2, 1], [1]], "RewardNum": [[100], [150, 2], [5]],
                          "Image": ["p0", "p1", "p2"]})";
  std::string rows;
  for (int r = 1; r <= rounds; ++r) {
    std::string row = round;
    row.replace(row.find("%d"), 2, std::to_string(r));
    rows += (r > 1 ? "," : "") + row;
  }
  return R"({"activityconfig": [{"Id": 1, "Round": )" + std::to_string(rounds) +
         R"(, "NormalCardId": 1, "ExtraCardId": 1}], "round": [)" + rows + R"(],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "ShopId": 160, "BonusType": [1,1,1,1], "BonusCount": [1,1,1,1], "BonusWeight": [1,1,1,1]}],
    "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 2, "Type": 1}, {"Id": 3, "Type": 1}, {"Id": 4, "Type": 1},
                 {"Id": 5, "Type": 1}, {"Id": 6, "Type": 2}]})";
}

class HamburgerRushModelTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    InstallRushEvents();
    ClientMgr::Instance()->SetMaxLevel(1012);
    List(Config());
  }
  void TearDown() override {
    UninstallRushEvents();
    ActivityListFixture::TearDown();
  }
  void List(const std::string& config) {
    Model().ParseActivityServerData(Reply({{.id = kId, .type = "39", .config = config}}));
  }
  static HamburgerRushActivityModel* M() { return HamburgerRushActivityModel::Instance(); }
  StorageCookHamburgerRushActivity* Stored() {
    return FindActivityRecord<StorageCookHamburgerRushActivity>(Cook().ActivityDataNew.Get(), kId).get();
  }
  // A level of map 1 played through the level driver's calls.
  static void Win(int level = 1011) {
    LevelStreakListeners::SaveCurrentWinCount(level, false);
    LevelStreakListeners::RecoveryWinCount(level);
    LevelStreakListeners::ResetSaveWinCount();
  }
};

TEST_F(HamburgerRushModelTest, TargetWinsRaiseTheStreakALossZeroesItAndARestartKeepsTheBank) {
  ASSERT_TRUE(M()->IsActivityOpened());
  struct Step {
    const char* what;
    std::function<void()> play;
    int streak;
  } steps[] = {
      {"a win", [] { Win(); }, 1},
      {"another win", [] { Win(1012); }, 2},
      {"a level of another map (no target once every level has its stars)", [] { Win(2011); }, 2},
      {"a restart in place keeps the bank",
       [] {
         LevelStreakListeners::SaveCurrentWinCount(1011, false);
         LevelStreakListeners::SaveCurrentWinCount(1011, true);
         LevelStreakListeners::RecoveryWinCount(1011);
         LevelStreakListeners::ResetSaveWinCount();
       },
       3},
      {"a loss: the failed window drops the bank",
       [] {
         LevelStreakListeners::SaveCurrentWinCount(1011, false);
         ILevelFailedEvents::Get().ResetSaveWinCounts();
         LevelStreakListeners::ResetSaveWinCount();
       },
       0},
      {"a win after the loss", [] { Win(); }, 1},
      {"a level left (or the game killed) mid-level",
       [] { LevelStreakListeners::SaveCurrentWinCount(1011, false); }, 0},
  };
  for (const Step& s : steps) {
    s.play();
    EXPECT_EQ(Stored()->PassLevelNum.Get(), s.streak) << s.what;
  }
}

TEST_F(HamburgerRushModelTest, StagesClaimOneAtATimeAndTheLastStageOfTheLastRoundUnlocksTheCards) {
  for (int i = 0; i < 7; ++i) Win();
  EXPECT_EQ(M()->CurrentStage(), 1);
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_EQ(Stored()->ClaimedState.Get(), 1);
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_EQ(Stored()->ClaimedState.Get(), 2);
  EXPECT_FALSE(M()->CheckRewardAndClaim());  // 7 does not reach 10
  EXPECT_EQ(M()->CurrentStage(), 3);

  for (int i = 0; i < 3; ++i) Win();
  EXPECT_TRUE(M()->CheckRewardAndClaim());  // round 1 done: round 2 from 0
  EXPECT_EQ(Stored()->FinishedRound.Get(), 1);
  EXPECT_EQ(Stored()->ClaimedState.Get(), 0);
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 0);
  EXPECT_FALSE(M()->CheckRewardAndClaim());

  for (int i = 0; i < 10; ++i) Win();
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_FALSE(Stored()->ClaimedCard.Get());
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_TRUE(Stored()->ClaimedCard.Get());
  EXPECT_EQ(Stored()->FinishedRound.Get(), 1);
  EXPECT_FALSE(M()->CheckRewardAndClaim());
  EXPECT_TRUE(M()->IsCardsActived());
  EXPECT_TRUE(M()->IsActivityOpened());
  // Nothing dealt yet: asking does not deal; the window's open does.
  EXPECT_EQ(Stored()->CardsInfo.Count(), 0);
  M()->EnsureCardsDealt();
  EXPECT_EQ(Stored()->CardsInfo.Count(), 16);
}

TEST_F(HamburgerRushModelTest, QueriesWriteNoRecord) {
  EXPECT_TRUE(M()->IsActivityOpened());
  EXPECT_FALSE(M()->IsHaveRewardCanClaim());
  EXPECT_FALSE(M()->IsCardsActived());
  EXPECT_FALSE(M()->IsCardsEnd());
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 0);
  EXPECT_EQ(M()->CurrentStage(), 1);
  EXPECT_EQ(Stored(), nullptr);
}

TEST_F(HamburgerRushModelTest, ABadConfigurationFailsItsEntryAndKeepsTheTables) {
  List("{\"round\": [");
  ASSERT_NE(HamburgerRushActivityModel::Tables().FirstActivityConfig(), nullptr);
  EXPECT_EQ(HamburgerRushActivityModel::Tables().RoundList.size(), 2u);
}

TEST_F(HamburgerRushModelTest, APaidWinEndsTheCardsAndTheEvent) {
  auto& r = M()->GetStorageActivityData();
  r.ClaimedCard.Set(true);
  r.FinishedRound.Set(1);
  r.ClaimedState.Set(3);
  ASSERT_TRUE(M()->Cards().GenerateCards(true));
  ASSERT_TRUE(M()->OnPurchase());
  for (int cell = 0; cell < 16 && M()->Cards().IsCanOpenCard(); ++cell) M()->Cards().OpenCardCell(cell);
  EXPECT_TRUE(M()->IsCardsEnd());
  EXPECT_FALSE(M()->IsCardsActived());
  EXPECT_EQ(r.FinishedRound.Get(), 2);
  EXPECT_EQ(r.ClaimedState.Get(), 0);
  EXPECT_FALSE(M()->IsActivityOpened());
  EXPECT_FALSE(M()->OnPurchase());
}

// The level-completed window's rush badges: dessert, hamburger and color,
// each one sorting order below the one before.
TEST_F(HamburgerRushModelTest, TheThreeRushBadgesStackOneSortingOrderApart) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  Model().ParseActivityServerData(Reply({{.id = kId, .type = "39", .config = Config()},
                                         {.id = "color-1", .type = "40", .config = Config()},
                                         {.id = "dessert-1", .type = "38", .config = Config()}}));
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  int done = 0;
  LevelUiServices::Events().OpenLevelWindowPendants(group, 1011, true, 20, [&] { ++done; });
  EXPECT_GE(done, 1);
  auto orderOf = [&](auto* badge) {
    auto* canvas = badge ? badge->gameObject()->template GetComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder : -1;
  };
  EXPECT_EQ(orderOf(group->GetComponentInChildren<DessertRushFloatingObjectController>()), 19);
  EXPECT_EQ(orderOf(group->GetComponentInChildren<HamburgerRushFloatingObjectController>()), 18);
  EXPECT_EQ(orderOf(group->GetComponentInChildren<ColorRushFloatingObjectController>()), 17);
  engine::Destroy(group);
  Step();
}

}  // namespace
}  // namespace Corvane
