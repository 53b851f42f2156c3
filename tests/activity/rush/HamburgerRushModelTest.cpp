// The hamburger rush's model: a server entry of type 39 runs it; the level
// flow's calls bank, restore and drop the streak; stages are claimed one at
// a time; the last stage of the last round unlocks the cards; queries write
// no record; a paid card reaches the rush that sells it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../list/ActivityListFixture.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "support/game/QueuedAnalytics.h"
#include "activity/rush/RushInstall.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "economy/LevelUiSeams.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "level/LevelStreakListener.h"
#include "level/ui/LevelFailedUIController.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageRushRecords.h"
#include "config/WorldConfig.h"
#include "storage/StorageCook.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "support/game/LevelWindowPendantRun.h"

namespace Corvane {
namespace {

using activitytest::EntryFields;
using activitytest::Reply;
using CorvaneKit::Storage::FindActivityRecord;
using CorvaneKit::Storage::StorageCookHamburgerRushActivity;

// One id serves the server entry, the lookup of its stored record and the event id expected in the
// reports, so all three have to agree.
constexpr const char* kId = "burger-1";

// Builds the JSON configuration of the event with `rounds` identical rounds that differ only in
// their Id. Each round has three stages at 3, 6 and 10 wins, and the numbers in the tests below
// follow from these thresholds. With the default of 2, the rows get Id 1 and Id 2 and the "Round"
// field says 2.
std::string Config(int rounds = 2) {
  std::string round = R"({"Id": %d, "Stage": [3, 6, 10], "RewardId": [[2], [2, 1], [1]], "RewardNum": [[100], [150, 2], [5]],
                          "Image": ["p0", "p1", "p2"]})";
  std::string rows;
  for (int r = 1; r <= rounds; ++r) {
    std::string row = round;
    // The %d is no printf format: it is found as text and its two characters are swapped for the
    // round number. The template has to keep exactly that marker, as find would otherwise return
    // npos and replace would throw.
    row.replace(row.find("%d"), 2, std::to_string(r));
    // The comma goes in front of every row but the first, which keeps the joined array valid JSON
    // for any number of rounds.
    rows += (r > 1 ? "," : "") + row;
  }
  return R"({"activityconfig": [{"Id": 1, "Round": )" + std::to_string(rounds) +
         R"(, "NormalCardId": 1, "ExtraCardId": 1}], "round": [)" + rows + R"(],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "ShopId": 160, "BonusType": [1,1,1,1], "BonusCount": [1,1,1,1], "BonusWeight": [1,1,1,1]}],
    "cardinfo": [{"Id": 1, "Type": 1}, {"Id": 2, "Type": 1}, {"Id": 3, "Type": 1}, {"Id": 4, "Type": 1},
                 {"Id": 5, "Type": 1}, {"Id": 6, "Type": 2}]})";
}

// Starts each test with the rush installed and one running entry of two rounds, and offers two
// views of it: M() is the model under test, Stored() the saved record behind it. The model is a
// singleton, so a test that leaves something in its memory has to clear it.
class HamburgerRushModelTest : public activitytest::ActivityListFixture {
 protected:
  void SetUp() override {
    ActivityListFixture::SetUp();
    InstallRushEvents();
    // 1012 is the highest won level, which makes map 1 the map whose levels count once no stars
    // are missing. This is why wins on 1011 and 1012 raise the streak and a win on 2011 does not.
    ClientMgr::Instance()->SetMaxLevel(1012);
    List(Config());
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the rush events go before the fixture they were
    // installed on.
    UninstallRushEvents();
    ActivityListFixture::TearDown();
  }
  // Parses a server reply holding just this one entry. A test may call it again with another
  // configuration: the id stays the same.
  void List(const std::string& config) {
    Model().ParseActivityServerData(Reply({{.id = kId, .type = "39", .config = config}}));
  }
  static HamburgerRushActivityModel* M() { return HamburgerRushActivityModel::Instance(); }
  // Reads the record straight from the storage by id, so a check sees what was saved and not what
  // the model answers. The pointer is borrowed from the storage and must not be kept or deleted.
  StorageCookHamburgerRushActivity* Stored() {
    return FindActivityRecord<StorageCookHamburgerRushActivity>(Cook().ActivityDataNew.Get(), kId).get();
  }
  // A level of map 1 played through the level driver's calls.
  static void Win(int level = 1011) {
    // Entering a level moves the streak into a bank in memory and leaves 0 in the record. Winning
    // writes it back one higher, and the last call empties the bank. With a streak of 1 the record
    // goes 1, 0, 2. The order matters: emptying the bank before the recovery would lose the
    // streak, as in the loss case below.
    LevelStreakListeners::SaveCurrentWinCount(level, false);
    LevelStreakListeners::RecoveryWinCount(level);
    LevelStreakListeners::ResetSaveWinCount();
  }
};

// The cases share one record and run in order, so each expected streak builds on the one before:
// 1, 2, 2, 3, 0, 1, 0. Moving or removing a case changes the numbers after it.
TEST_F(HamburgerRushModelTest, TargetWinsRaiseTheStreakALossZeroesItAndARestartKeepsTheBank) {
  ASSERT_TRUE(M()->IsActivityOpened());
  // Inside this test the local type hides the fixture's Step() that the other tests use to advance
  // frames.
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
         // The first save banks the 2 and leaves 0 in the record. The second save, flagged as a
         // restart, must not bank again: it would replace the 2 with that 0, and the win would
         // give 1 instead of 3.
         LevelStreakListeners::SaveCurrentWinCount(1011, false);
         LevelStreakListeners::SaveCurrentWinCount(1011, true);
         LevelStreakListeners::RecoveryWinCount(1011);
         LevelStreakListeners::ResetSaveWinCount();
       },
       3},
      {"a loss: the failed window drops the bank",
       [] {
         // No recovery follows here, so the 0 written on entering the level stays in the record.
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
    // The check reads the record because GetWinLevelContinuousAmount prefers a bank held in
    // memory. After the last case a bank is still held while the saved streak is already 0.
    EXPECT_EQ(Stored()->PassLevelNum.Get(), s.streak) << s.what;
  }
}

TEST_F(HamburgerRushModelTest, StagesClaimOneAtATimeAndTheLastStageOfTheLastRoundUnlocksTheCards) {
  for (int i = 0; i < 7; ++i) Win();
  // The current stage follows the claims, not the wins: 7 wins already pass the thresholds 3 and
  // 6, yet stage 1 stays current until it is claimed. With two stages claimed it is 3.
  EXPECT_EQ(M()->CurrentStage(), 1);
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_EQ(Stored()->ClaimedState.Get(), 1);
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_EQ(Stored()->ClaimedState.Get(), 2);
  EXPECT_FALSE(M()->CheckRewardAndClaim());  // 7 does not reach 10
  EXPECT_EQ(M()->CurrentStage(), 3);

  // 7 + 3 wins reach the last threshold of 10. Claiming that stage closes the round, so the
  // claimed count goes back to 0 instead of reaching 3, and the streak starts again from 0.
  for (int i = 0; i < 3; ++i) Win();
  EXPECT_TRUE(M()->CheckRewardAndClaim());  // round 1 done: round 2 from 0
  EXPECT_EQ(Stored()->FinishedRound.Get(), 1);
  EXPECT_EQ(Stored()->ClaimedState.Get(), 0);
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 0);
  EXPECT_FALSE(M()->CheckRewardAndClaim());

  // Ten wins in a row pass all three thresholds of round 2, but each stage still takes a claim of
  // its own, and only the third one unlocks the cards.
  for (int i = 0; i < 10; ++i) Win();
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_FALSE(Stored()->ClaimedCard.Get());
  EXPECT_TRUE(M()->CheckRewardAndClaim());
  EXPECT_TRUE(Stored()->ClaimedCard.Get());
  // The last round is not counted as finished when its stages are claimed. The count goes from 1
  // to 2 only when the cards end, as the test of the paid win shows.
  EXPECT_EQ(Stored()->FinishedRound.Get(), 1);
  EXPECT_FALSE(M()->CheckRewardAndClaim());
  // The first running check after the unlock deals the free card.
  EXPECT_EQ(Stored()->CardsInfo.Count(), 0);
  EXPECT_TRUE(M()->IsActivityOpened());
  EXPECT_EQ(Stored()->CardsInfo.Count(), 16);
  EXPECT_TRUE(M()->IsCardsActived());
}

// While some level lacks three stars every level counts but re-unlocked
// ones; once none does, exactly the levels of the highest won level's map.
TEST_F(HamburgerRushModelTest, TargetLevelsFollowTheStarsOfTheLoadedWorlds) {
  // The world table is replaced by a single row just while world 1 is entered and put back right
  // after, ahead of the first assertion, so a failing check can't leave the short table to other
  // tests.
  auto row = std::make_shared<Config::WorldConfig>();
  row->WorldId = 1;
  auto& worlds = *WorldConfigManager::Instance();
  const auto kept = worlds.WorldConfigs;
  worlds.WorldConfigs = Config::Rows<Config::WorldConfig>{row};
  ClientMgr::Instance()->EnterWorld(1);
  worlds.WorldConfigs = kept;
  auto world = ClientMgr::Instance()->GetWorldModel(1);
  ASSERT_TRUE(world);
  auto level = std::make_shared<LevelModel>(2);
  world->Levels.push_back(level);
  // This id is excluded only while stars are missing. Once every level is done, 1011 counts again,
  // as the first Star3 case shows.
  Cook().ReunlockLevelIds.Add("1011");
  struct Case {
    LevelState state;
    int levelId;
    bool target;
  } cases[] = {
      {LevelState::Star2, 2011, true},    // another map counts while stars are missing
      {LevelState::Star2, 1012, true},
      {LevelState::Star2, 1011, false},   // re-unlocked
      {LevelState::Reunlock, 2011, false},  // every level done: only map 1 (max level 1012)
      {LevelState::Star3, 1011, true},
      {LevelState::Star3, 1099, true},
      {LevelState::Star3, 2011, false},
  };
  // The one added level decides the outcome: its state is rewritten for each case, and the model
  // has to answer from the new state at once. 1011 and 1099 lie in the same map as the highest
  // level 1012, 2011 does not.
  for (const Case& c : cases) {
    level->LevelState = c.state;
    // True means that a star is still to be won, not that one is held: Star2 gives true, while
    // Star3 and Reunlock both count as done.
    EXPECT_EQ(M()->IsHasStarInLevels(), c.state == LevelState::Star2);
    EXPECT_EQ(M()->IsTargetLevel(c.levelId), c.target) << c.levelId << " in state " << static_cast<int>(c.state);
  }
}

// The fail notice: once, in the reward period, after the help, while no stage
// waits, the cards are not active and some round is unfinished.
TEST_F(HamburgerRushModelTest, TheFailNoticePopsOnceInTheRewardPeriodOnlyWhenNothingElseWaits) {
  // The notice is a real window, so the layouts must be loadable before a case lets it open.
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  struct Case {
    const char* what;
    // The three times used are 1500 while the event runs, 2500 in the reward period and 3500 after
    // it.
    uint64_t now;
    bool help, claimable, cards, allRounds, pops;
  } cases[] = {
      {"pops", 2500, true, false, false, false, true},
      {"still running", 1500, true, false, false, false, false},
      {"after the reward period", 3500, true, false, false, false, false},
      {"help never shown", 2500, false, false, false, false, false},
      {"a stage waits", 2500, true, true, false, false, false},
      {"the cards are active", 2500, true, false, true, false, false},
      {"every round done", 2500, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    now = c.now;
    auto& r = M()->GetStorageActivityData();
    // With two rounds, 2 means all are finished, while 1 together with ClaimedCard below is the
    // state in which the cards are active.
    r.FinishedRound.Set(c.allRounds ? 2 : c.cards ? 1 : 0);
    r.ClaimedState.Set(0);
    // Cleared for every case, or the mark left by the first one would hold back the notice by
    // itself and the later cases would prove nothing.
    r.PopedFail.Set(false);
    r.PopedHelp.Set(c.help);
    // 3 wins with no stage claimed reach the first threshold, so one reward waits; 0 wins leave
    // nothing to claim.
    r.PassLevelNum.Set(c.claimable ? 3 : 0);
    r.ClaimedCard.Set(c.cards);
    EXPECT_EQ(M()->TryPopFailed(), c.pops) << c.what;
    // The mark is set only when the notice really opens. A refused attempt leaves it clear, so the
    // notice can still come later.
    EXPECT_EQ(r.PopedFail.Get(), c.pops) << c.what;
    if (c.pops) {
      EXPECT_FALSE(M()->TryPopFailed()) << "at most once";
      UIManager::Instance()->CloseWindow(HamburgerRushFailNoticeController::kPath, true, false);
    }
    now = 1500;
  }
}

// No win and no setter comes first, so every value checked is a default. Stages are numbered from
// 1, hence the current stage of a new player is 1 while the streak is 0.
TEST_F(HamburgerRushModelTest, TheFirstQueryMakesTheRecordWithItsDefaults) {
  EXPECT_TRUE(M()->IsActivityOpened());
  EXPECT_FALSE(M()->IsHaveRewardCanClaim());
  EXPECT_FALSE(M()->IsCardsActived());
  EXPECT_FALSE(M()->IsCardsEnd());
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 0);
  EXPECT_EQ(M()->CurrentStage(), 1);
  ASSERT_NE(Stored(), nullptr) << "a player who met the event has its record";
  EXPECT_EQ(Stored()->PassLevelNum.Get(), 0);
}

TEST_F(HamburgerRushModelTest, TheSavedStreakIsSetThroughItsSetter) {
  M()->SetWinLevelContinuousAmount(4);
  EXPECT_EQ(Stored()->PassLevelNum.Get(), 4);
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 4);
  M()->CurrentWinCount = 6;  // a bank in memory wins over the saved count
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 6);
  // Empties the bank that was set by hand, as it lives in the model singleton and would otherwise
  // outlast this test.
  M()->ResetSaveWinCount();
}

TEST_F(HamburgerRushModelTest, ABadConfigurationFailsItsEntryAndKeepsTheTables) {
  // The text breaks off inside the array and can't be parsed. The two rounds checked below are the
  // ones loaded in SetUp.
  List("{\"round\": [");
  ASSERT_NE(HamburgerRushActivityModel::Tables().FirstActivityConfig(), nullptr);
  EXPECT_EQ(HamburgerRushActivityModel::Tables().RoundList.size(), 2u);
}

TEST_F(HamburgerRushModelTest, APaidWinEndsTheCardsAndTheEvent) {
  // The record is set directly to the point where all three stages of the last round are claimed
  // and the cards are unlocked, which saves playing twenty wins.
  auto& r = M()->GetStorageActivityData();
  r.ClaimedCard.Set(true);
  r.FinishedRound.Set(1);
  r.ClaimedState.Set(3);
  ASSERT_TRUE(M()->Cards().GenerateCards(true));
  ASSERT_TRUE(M()->OnPurchase());
  // Opens the cells in order, at most the 16 that are dealt, and stops as soon as no further card
  // may be opened. The number of cards this takes is not fixed, so the test checks only the state
  // at the end.
  for (int cell = 0; cell < 16 && M()->Cards().IsCanOpenCard(); ++cell) M()->Cards().OpenCardCell(cell);
  EXPECT_TRUE(M()->IsCardsEnd());
  EXPECT_FALSE(M()->IsCardsActived());
  // The end of the cards finishes the last round: the count reaches 2, the number of rounds, and
  // the event closes. A further purchase is then refused.
  EXPECT_EQ(r.FinishedRound.Get(), 2);
  EXPECT_EQ(r.ClaimedState.Get(), 0);
  EXPECT_FALSE(M()->IsActivityOpened());
  EXPECT_FALSE(M()->OnPurchase());
}

// The level-completed window's rush badges: dessert, hamburger and color,
// each one sorting order below the one before, one a frame.
TEST_F(HamburgerRushModelTest, TheThreeRushBadgesStackOneSortingOrderApart) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  // Replaces the entry from SetUp with all three rushes. They are listed in a different order than
  // the badges are expected in, so the stacking can't simply follow the reply.
  Model().ParseActivityServerData(Reply({{.id = kId, .type = "39", .config = Config()},
                                         {.id = "color-1", .type = "40", .config = Config()},
                                         {.id = "dessert-1", .type = "38", .config = Config()}}));
  engine::GameObject* group = engine::GameObject::Create("ActivityGroup");
  int done = 0;
  testsupport::RunLevelWindowPendants(group, 1011, true, 20, [&] { ++done; });
  // Checked before any frame step, because only the first badge exists as soon as the run starts.
  EXPECT_NE(group->GetComponentInChildren<DessertRushFloatingObjectController>(), nullptr);
  EXPECT_EQ(group->GetComponentInChildren<HamburgerRushFloatingObjectController>(), nullptr) << "a frame later";
  Step(5);
  EXPECT_EQ(done, 1);
  // Gives -1 for a missing badge or canvas, so that case fails as a wrong number instead of a null
  // access. The `template` keyword is needed because the type of `badge` depends on the lambda's
  // parameter.
  auto orderOf = [&](auto* badge) {
    auto* canvas = badge ? badge->gameObject()->template GetComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder : -1;
  };
  EXPECT_EQ(orderOf(group->GetComponentInChildren<DessertRushFloatingObjectController>()), 20);
  EXPECT_EQ(orderOf(group->GetComponentInChildren<HamburgerRushFloatingObjectController>()), 19);
  EXPECT_EQ(orderOf(group->GetComponentInChildren<ColorRushFloatingObjectController>()), 18);
  engine::Destroy(group);
  Step();
}

// The lobby button binds its whole layout, shows the time left at once and
// opens the main window; the fail notice closes without moving the lobby's
// pop-up queue on.
TEST_F(HamburgerRushModelTest, TheLobbyButtonOpensTheMainWindowAndTheFailNoticeJustCloses) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  int continues = 0;
  // The first hook counts how often the lobby's queue is told to go on; the notice must leave it
  // at 0.
  UIManager::SetWorldCheckHooks([&] { ++continues; }, [] {});
  engine::GameObject* list = engine::GameObject::Create("List");
  auto* button = HamburgerRushButtonController::Create(list->transform());
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->view().MissingPaths().empty());
  // A copy of the button keeps its component (and binds its own children).
  engine::GameObject* copy = engine::Instantiate(button->gameObject(), list);
  auto* copied = copy->GetComponent<HamburgerRushButtonController>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied->view().__HolidaySaleButtonButton.Get(), button->view().__HolidaySaleButtonButton.Get());
  ASSERT_TRUE(button->view().__TimerTextTextMesh);
  // No frame has passed since the button was created, so the text must have been set during
  // creation and not by a later tick.
  EXPECT_EQ(button->view().__TimerTextTextMesh->text(), M()->GetActivityLeftTimeString());
  button->view().__HolidaySaleButtonButton->onClick.Invoke();
  EXPECT_NE(HamburgerRushMainUIController::Get(), nullptr);
  HamburgerRushMainUIController::Close();

  // Both buttons of the notice have to close it, so each gets a freshly opened window. The step
  // after the press gives the closing a frame before the check.
  for (auto which : {&RushFailNoticeView::CloseButton, &RushFailNoticeView::PlayButton}) {
    auto* n = HamburgerRushFailNoticeController::Open();
    ASSERT_NE(n, nullptr);
    (n->view().*which)->onClick.Invoke();
    Step();
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(HamburgerRushFailNoticeController::kPath));
  }
  EXPECT_EQ(continues, 0);
  // The hook refers to the local counter, so it has to be removed before this test returns.
  UIManager::SetWorldCheckHooks(nullptr, nullptr);
  engine::Destroy(list);
  Step();
}

// A claimed stage's bar runs to its threshold in 0.4 s while the wait for
// the reward pop-up starts with it: the pop-up comes 1 s after the start.
TEST_F(HamburgerRushModelTest, TheClaimedStagesBarJumpsToItsThresholdAndThePopUpFollowsASecondLater) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  auto* window = HamburgerRushMainUIController::Open(false, true);
  ASSERT_NE(window, nullptr);
  const auto* round = M()->GetCurrentRoundConfig();
  ASSERT_NE(round, nullptr);
  int ended = 0;
  // The stage index counts from 0: index 1 is the threshold 6 of 10, so the bar ends at 0.6 and
  // starts 0.2 below it, at 0.4.
  window->PlaySliderAnimation(*round, 1, [&] { ++ended; });
  engine::Slider* bar = window->view().ProgressBarSlider.Get();
  ASSERT_NE(bar, nullptr);
  // After 3 frames of 1/60 s the bar has covered about an eighth of its 0.4 s, or 0.025 of its
  // value, which the tolerance of 0.05 allows for.
  Step(3);
  EXPECT_NEAR(bar->Value(), 0.4f, 0.05f) << "from 6/10 - 0.2";
  Step(54);  // 0.95 s: the bar's steps of 1/30 s may each take a frame more
  EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
  // The bar has long arrived, but the callback belongs to the wait of 1 s and not to the end of
  // the bar's movement.
  EXPECT_EQ(ended, 0);
  Step(9);  // 1.1 s
  EXPECT_EQ(ended, 1);
  HamburgerRushMainUIController::Close();
  Step();
}

// Stage cells stand along the bar by threshold, from the bar's left edge:
// [3, 6, 10] on a 600-wide group puts them at 180, 360 and 600.
TEST_F(HamburgerRushModelTest, TheStageCellsStandAlongTheBarByTheirThresholds) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  auto* window = HamburgerRushMainUIController::Open(false, true);
  ASSERT_NE(window, nullptr);
  // Each position is the threshold's share of the last one times the width: 3/10, 6/10 and 10/10
  // of 600.
  const float expected[] = {180.f, 360.f, 600.f};
  for (int i = 0; i < 3; ++i) {
    auto* cell = window->Cells()[static_cast<size_t>(i)]->gameObject.Get();
    ASSERT_NE(cell, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
    auto* parent = dynamic_cast<engine::RectTransform*>(rect->Parent());
    ASSERT_EQ(parent->Size().x, 600.f);
    // anchoredPosition counts from the anchor, so the anchor's own distance from the left edge is
    // added. A cell anchored in the middle would have -120 for the same 180. The sum holds only
    // for a parent 600 wide, which is checked first.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x + 600.f * rect->anchorMin.x, expected[i]) << "cell " << i;
  }
  HamburgerRushMainUIController::Close();
  Step();
}

// Each report's row: its action, round and data, read from the model as it
// is when sent (thresholds 3, 6, 10; 7 wins, one stage claimed).
TEST_F(HamburgerRushModelTest, TheReportsCarryTheirRowsFields) {
  using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
  for (int i = 0; i < 7; ++i) Win();
  // One claim moves the current stage to 2 and leaves the streak at 7, which is where the "2" and
  // the "7" in the rows below come from.
  ASSERT_TRUE(M()->CheckRewardAndClaim());
  auto& bi = *HamburgerRushBIManager::Instance();
  EXPECT_EQ(bi.CurrentRound(), 1u);
  EXPECT_EQ(bi.CurrentStage(), 2);
  EXPECT_EQ(bi.EventId(), kId);
  // hasData3 marks the reports whose third field is the time left: its text depends on the clock,
  // so it only has to be non-empty. For the others data3 must match exactly, an empty string
  // included.
  struct Case {
    std::function<void()> report;
    int action;
    uint32_t round;
    std::string data1, data2;
    bool hasData3, isAuto;
    std::string data3;
  };
  // ShowReward and ClaimReward get stage 3 and round 5, which differ from the model's 2 and 1.
  // This shows that they report their arguments, while the streak of 7 in ClaimReward still comes
  // from the model.
  const Case cases[] = {
      {[&] { bi.ShowIcon(); }, BI::OPS_EVENT_ACTION_SHOW_ICON, 1, "2", "", false, false, ""},
      {[&] { bi.ShowMain(true); }, BI::OPS_EVENT_ACTION_POP_MAIN, 1, "2", "", false, true, ""},
      {[&] { bi.ClickPlayOnMainUi(); }, BI::OPS_EVENT_ACTION_PLAY, 1, "2", "", false, false, ""},
      {[&] { bi.ViewReward(1); }, BI::OPS_EVENT_ACTION_VIEW_REWARD, 1, "2", "1", true, false, ""},
      {[&] { bi.ShowReward(3, 5); }, BI::OPS_EVENT_ACTION_POP_REWARD, 5, "3", "", false, false, ""},
      {[&] { bi.ClaimReward(3, 5); }, BI::OPS_EVENT_ACTION_CLAIM_REWARD, 5, "3", "7", true, false, ""},
      {[&] { bi.ShowHelp(false); }, BI::OPS_EVENT_ACTION_POP_HELP, 1, "2", "", false, false, ""},
      {[&] { bi.ShowExitLevelWarning(); }, BI::OPS_EVENT_ACTION_QUIT_POPUP, 1, "2", "7", true, false, ""},
      {[&] { bi.ExitNo(1011); }, BI::OPS_EVENT_ACTION_QUIT_NO, 1, "2", "7", false, false, "1011"},
      {[&] { bi.ExitYes(1011); }, BI::OPS_EVENT_ACTION_QUIT_YES, 1, "2", "7", false, false, "1011"},
      {[&] { bi.ClickFloating(); }, BI::OPS_EVENT_ACTION_TAP, 1, "2", "", false, false, ""},
      {[&] { bi.AddProgressOnLevelWin(); }, BI::OPS_EVENT_ACTION_DESSERT_RUSH_PROGRESS, 1, "2", "7", true, false, ""},
      {[&] { bi.ShowFail(); }, BI::OPS_EVENT_ACTION_DESSERT_RUSH_FAILURE, 1, "2", "7", false, false, ""},
  };
  for (const Case& c : cases) {
    // The wins and the claim above may have queued events of their own, so each case compares with
    // the size just before it and reads only the last event.
    const size_t before = testsupport::QueuedRm9Events().size();
    c.report();
    const auto sent = testsupport::QueuedRm9Events();
    ASSERT_EQ(sent.size(), before + 1) << c.action;
    ASSERT_TRUE(sent.back().has_ops_event());
    const auto& e = sent.back().ops_event();
    EXPECT_EQ(e.event_type(), BI::OPS_EVENT_TYPE_HAMBURG_RUSH) << c.action;
    EXPECT_EQ(e.event_action(), c.action);
    EXPECT_EQ(e.event_id(), kId) << c.action;
    EXPECT_EQ(e.round(), c.round) << c.action;
    EXPECT_EQ(e.data1(), c.data1) << c.action;
    EXPECT_EQ(e.data2(), c.data2) << c.action;
    if (c.hasData3) {
      EXPECT_FALSE(e.data3().empty()) << c.action << ": the time left";
    } else {
      EXPECT_EQ(e.data3(), c.data3) << c.action;
    }
    EXPECT_EQ(e.is_auto(), c.isAuto) << c.action;
  }
}

}  // namespace
}  // namespace Corvane
