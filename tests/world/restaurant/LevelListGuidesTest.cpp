// The level tab's tutorial guides on the sample world: which guide step the
// opening shows on which cell, which one a tap shows on the start panel's play
// button, what a guide's taps do, and the first-time analytics sent with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RestaurantWindowFixture.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "support/game/QueuedAnalytics.h"
#include "world/restaurant/LevelPropertyPanels.h"
#include "world/restaurant/LevelPropertySeams.h"

namespace restauranttest {
namespace {

using GameEvent = CorvaneKit::Network::API::Protocol::BiEventRM9::GameEventType;
namespace Rm9 = CorvaneKit::Network::API::Protocol;

// The window's own guides (upgrade, boost, new world) do nothing here; the
// world guide's saves and hides are recorded.
class RecordingWindowGuides final : public IRestaurantWindowGuides {
 public:
  // A routine that only returns ends without waiting for a frame, so the window's opening goes on
  // as if these guides had nothing to show.
  engine::Routine StartUpgradeGuiderForce(int) override { co_return; }
  engine::Routine StartBoostGuider(LevelStart2PlayStateView*) override { co_return; }
  bool CanNewWorldBeUnlocked() override { return false; }
  engine::Routine StartGuiderGotLastKey2UnlockNewWorld(engine::GameObject*, std::function<void()>) override {
    co_return;
  }
  // Steps are appended, not replaced, so a comparison with a list of one step also proves that it
  // was saved once.
  void SaveWorldGuideStep(int step) override { saved.push_back(step); }
  void HideWorldGuide() override { ++hides; }
  std::vector<int> saved;
  int hides = 0;
};

// Records the guides shown and the window's own saves and hides, and puts shared settings back
// after each test. Some tests call TearDown and SetUp themselves to run several cases, so both
// must work repeatedly on the same object.
class LevelListGuidesTest : public RestaurantWindowFixture {
 protected:
  void SetUp() override {
    RestaurantWindowFixture::SetUp();
    // The recorders are members and keep their content when a test sets itself up again, so they
    // are emptied here. Steps a case wants finished must therefore be added after SetUp.
    guides.finishedSteps.clear();
    guides.worldGuides.clear();
    windowGuides.saved.clear();
    windowGuides.hides = 0;
    RestaurantWindowServices::SetGuides(&windowGuides);
    // The setting belongs to a global config that some cases change. Its value is kept here and
    // written back in TearDown, so it does not leak into the next case.
    passLevel = GameConfigManager::Instance()->GlobalConfig->SelectStar2LevelPassLevel();
  }
  void TearDown() override {
    GameConfigManager::Instance()->GlobalConfig->SelectStar2LevelPassLevel = passLevel;
    // The service holds a plain pointer to a member of this fixture, so it is cleared before the
    // fixture goes away.
    RestaurantWindowServices::SetGuides(nullptr);
    RestaurantWindowFixture::TearDown();
  }

  // The first-time game events queued so far, in order.
  static std::vector<GameEvent> GameEvents() {
    std::vector<GameEvent> out;
    // Events of other kinds are left out while the rest keep their order, which lets a test
    // compare the positions of two events.
    for (const auto& e : testsupport::QueuedRm9Events())
      if (e.has_game_event()) out.push_back(e.game_event().game_event_type());
    return out;
  }
  static bool Sent(GameEvent type) {
    const auto events = GameEvents();
    return std::find(events.begin(), events.end(), type) != events.end();
  }
  // The guide shown for the step's sub-step, or none.
  std::optional<WorldGuideData> Guide(int step, int subStep) const {
    // Returns a copy of the first match, so a caller may go on using it after the recorded list
    // has grown or been cleared.
    for (const auto& g : guides.worldGuides)
      if (g.step == step && g.subStep == subStep) return g;
    return std::nullopt;
  }
  static engine::GameObject* PlayButton(LevelPropertyController* w) {
    return panels::StartPanelPlayButton(List(w)->State1);
  }

  RecordingWindowGuides windowGuides;
  int passLevel = 0;
};

// The opening walks the cells and shows the first guide that applies to each.
TEST_F(LevelListGuidesTest, TheOpeningShowsEachCellsGuideOnThatCell) {
  // One row per guide: how the save must look, the cell pointed at, and what the guide carries. An
  // event of 0 means that the row makes no claim about analytics.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    int levelId;  // the cell the guide points at
    int step, tutorialId;
    bool saved;
    GameEvent event;  // sent with it (0: none)
  };
  const std::vector<Case> cases{
      {"round 3's box with the keys to open it", [] {
         // Rounds 1 and 2 are played and one of the two earned keys is still held. That is enough
         // to open the box of round 3, so the guide has something to lead to.
         WinLevel(1011);
         WinLevel(1021);
         Mgr().SetMaxRoundId(2);
         SetKeys(1, 2);
       },
       1031, 1031, -1, false, Rm9::BiEventRM9::GAME_EVENT_FTE_POP_UNLOCK_ROUND},
      {"the level of the collect-key pass level, passed, with the next unlocked", [] {
         // The pass level is moved to 1011 so that the first cell meets the condition. Two won
         // sub-levels count as passing it, and the maximum level 1012 is the other half of the
         // case.
         GameConfigManager::Instance()->GlobalConfig->SelectStar2LevelPassLevel = 1011;
         WinSubLevels(1011, 2);
         Mgr().SetMaxLevel(1012);
       },
       1011, 9, 501, false, static_cast<GameEvent>(0)},
      {"the world's first replay level", [] {
         WinLevel(1011);
         WinLevel(1021);
         Mgr().SetMaxRoundId(2);
         // The level is won completely first, then its last sub-level is offered for replay. The
         // guide needs the cell to show the replay level itself, which 1013 does here and 1011
         // would not.
         Cook().ReunlockLevelIds.Add("1013");
       },
       1011, 8, 401, true, static_cast<GameEvent>(0)},
      {"the next restaurant's box that can open", [] {
         // With all of map 1 played and a key in hand, the box behind the last level belongs to
         // map 2. Its cell carries the id 2011 although the window shows map 1.
         for (int first : {1011, 1021, 1031}) WinLevel(first);
         Mgr().SetMaxRoundId(3);
         SetKeys(1, 3);
       },
       2011, 111085, -1, false, Rm9::BiEventRM9::GAME_EVENT_FTE_UNLOCK_MAP_START},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row runs twice: once as a new player, once with the step already finished. The second
    // run proves that the finished step is what holds the guide back, since everything else is the
    // same.
    for (const bool finished : {false, true}) {
      SCOPED_TRACE(finished ? "step finished" : "step not finished");
      // A fresh world for each run: wins, rounds and keys of the run before would otherwise change
      // which guide applies.
      TearDown();
      SetUp();
      c.setUp();
      if (finished) guides.finishedSteps.insert(c.step);
      auto* w = Open(1);
      ASSERT_NE(w, nullptr);
      Step(60);
      const std::optional<WorldGuideData> g = Guide(c.step, 1);
      if (finished) {
        EXPECT_FALSE(g) << "a finished step is not shown again";
        continue;
      }
      ASSERT_TRUE(g);
      auto* cell = CellOf(w, c.levelId);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(g->target, cell->gameObject());
      EXPECT_EQ(g->tutorialId, c.tutorialId);
      EXPECT_EQ(g->isSave, c.saved);
      if (static_cast<int>(c.event) != 0) {
        EXPECT_TRUE(Sent(c.event));
      }
      // The guide's inside tap is the cell's own tap: a level's selects it, a
      // box of this restaurant opens its round.
      ASSERT_TRUE(g->callbackInside);
      // All cells are deselected so that a selection seen afterwards can only come from the
      // guide's tap.
      for (auto* other : Cells(w)) other->OnSelected(false);
      // Read before the tap, because opening the box changes the cell's state. For the box of
      // round 3 the round then goes from 2 to 3. The box 2011 belongs to another restaurant, so
      // neither check below applies to it.
      const bool box = cell->LevelModel->LevelState == LevelState::KeyBox && cell->IsBelonged2CurrentRestaurant();
      const int rounds = Mgr().MaxRoundId();
      g->callbackInside();
      if (box) {
        EXPECT_EQ(Mgr().MaxRoundId(), rounds + 1);
      } else if (cell->IsBelonged2CurrentRestaurant()) {
        EXPECT_TRUE(cell->IsSelected());
      }
    }
  }
}

// The replay guide is for the cell whose level is the replay level itself: a
// cell that only holds it among its other sub-levels gets no guide.
TEST_F(LevelListGuidesTest, TheReplayGuideSkipsACellWhoseShownLevelIsNotTheReplayLevel) {
  WinSubLevels(1011, 1);  // level 1 shows its second sub-level, 1012
  Mgr().SetMaxLevel(1011);
  Cook().ReunlockLevelIds.Add("1011");
  ASSERT_EQ(CommonUtils::GetFirstReunlockLevel(1), 1011);
  auto* w = Open(1);
  ASSERT_NE(w, nullptr);
  auto* cell = CellOf(w, 1011);
  ASSERT_NE(cell, nullptr);
  // The cell is found by its first sub-level 1011 but shows 1012. The assert secures this
  // difference, which is the whole point of the case.
  ASSERT_EQ(cell->LevelModel->StaticData->LevelId(), 1012);
  Step(60);
  EXPECT_FALSE(Guide(8, 1));
}

TEST_F(LevelListGuidesTest, LevelTwoIsTappedForTheNewPlayerAndItsPlayButtonGuided) {
  WinLevel(1011);
  Mgr().SetMaxRoundId(2);  // 1021 is the next level to play
  auto* w = Open(1);
  ASSERT_NE(w, nullptr);
  Step(60);
  auto* cell = CellOf(w, 1021);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(Guide(1021, 1)) << "the cell is tapped, not guided";
  // The opening itself taps the cell, so it is selected and the guide goes straight to sub-step 2
  // on the play button.
  EXPECT_TRUE(cell->IsSelected());
  const std::optional<WorldGuideData> g = Guide(1021, 2);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->target, PlayButton(w));
  EXPECT_FALSE(g->isSave);
  EXPECT_TRUE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_HIGHLIGHT_PLAY_ENTRY_2_1));
  // The highlight is reported when the guide appears, the tap only when its callback runs.
  // Checking the absence first shows that the two are not sent together.
  EXPECT_FALSE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_TAP_PLAY_2_1));
  ASSERT_TRUE(g->callbackInside);
  g->callbackInside();
  EXPECT_TRUE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_TAP_PLAY_2_1));
}

TEST_F(LevelListGuidesTest, RoundThreeOpenedUnderItsGuideLeadsToItsPlayButton) {
  WinLevel(1011);
  WinLevel(1021);
  Mgr().SetMaxRoundId(2);
  SetKeys(1, 2);
  auto* w = Open(1);
  ASSERT_NE(w, nullptr);
  Step(60);
  const std::optional<WorldGuideData> pop = Guide(1031, 1);
  // The guides form a chain in which each tap leads to the next: sub-step 1 on the box, 2 on the
  // unlocked level, 3 on the play button.
  ASSERT_TRUE(pop);
  pop->callbackInside();  // the box opens with the guide's tap
  Step(150);              // the opening and the new cells
  auto* cell = CellOf(w, 1031);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->LevelModel->LevelState, LevelState::Normal);
  const std::optional<WorldGuideData> entry = Guide(1031, 2);
  ASSERT_TRUE(entry) << "the unlocked level is guided";
  EXPECT_EQ(entry->target, cell->gameObject());
  EXPECT_FALSE(entry->isSave);
  const auto events = GameEvents();
  const auto tap = std::find(events.begin(), events.end(), Rm9::BiEventRM9::GAME_EVENT_FTE_TAP_UNLOCK_ROUND);
  const auto lit = std::find(events.begin(), events.end(), Rm9::BiEventRM9::GAME_EVENT_FTE_HIGHLIGHT_ENTRY_3_1);
  ASSERT_NE(tap, events.end());
  ASSERT_NE(lit, events.end());
  // Both positions come from the same snapshot of the queue, so comparing them is valid. Tapping
  // the box must be reported before the new level is highlighted.
  EXPECT_LT(tap, lit);

  entry->callbackInside();  // the cell's tap
  Step(3);
  const std::optional<WorldGuideData> play = Guide(1031, 3);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->target, PlayButton(w));
  EXPECT_TRUE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_HIGHLIGHT_PLAY_ENTRY_3_1));
  EXPECT_FALSE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_TAP_PLAY_3_1));
  play->callbackInside();
  EXPECT_TRUE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_TAP_PLAY_3_1));
}

TEST_F(LevelListGuidesTest, TheCollectKeyLevelsTapGuidesItsPlayButtonAndSavesTheStep) {
  GameConfigManager::Instance()->GlobalConfig->SelectStar2LevelPassLevel = 1011;
  WinSubLevels(1011, 2);
  Mgr().SetMaxLevel(1012);
  auto* w = Open(1);
  ASSERT_NE(w, nullptr);
  Step(60);
  Tap(CellOf(w, 1011));
  Step(3);
  const std::optional<WorldGuideData> g = Guide(9, 2);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->target, PlayButton(w));
  EXPECT_EQ(g->tutorialId, 502);
  EXPECT_TRUE(g->isSave);
  // Sent by the tap on the cell; the guide's own callback has not been run at this point. The step
  // is saved with this second half, while the first half in the opening is shown without saving.
  EXPECT_TRUE(Sent(Rm9::BiEventRM9::GAME_EVENT_FTE_TAP_TIER2_11_2));
}

TEST_F(LevelListGuidesTest, ThePlayCircleGuideFollowsItsPredecessorAndATapOutsideSavesIt) {
  struct Case {
    const char* what;
    std::vector<int> finished;
    bool shown;
  };
  const std::vector<Case> cases{{"its predecessor done", {10051}, true},
                                {"its predecessor not done", {}, false},
                                {"already done", {10051, 100511}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // The guide needs step 10051 finished and its own step 100511 not finished. The three cases
    // cover the allowed combination and each way of missing it.
    for (int step : c.finished) guides.finishedSteps.insert(step);
    guides.finishedSteps.insert(1021);  // no level-two guide in the way
    WinLevel(1011);
    Mgr().SetMaxRoundId(2);
    auto* w = Open(1);
    ASSERT_NE(w, nullptr);
    Step(60);
    // Guides from the opening are dropped, so what is found next was caused by the tap.
    guides.worldGuides.clear();
    Tap(CellOf(w, 1011));
    Step(3);
    const std::optional<WorldGuideData> g = Guide(100511, 1);
    ASSERT_EQ(g.has_value(), c.shown);
    if (!g) continue;
    EXPECT_EQ(g->target, PlayButton(w));
    EXPECT_TRUE(g->isSave);
    EXPECT_TRUE(g->hasCircle);
    ASSERT_TRUE(g->callbackOutside);
    // A tap outside also ends this guide: it saves the step and hides the guide, once each. The
    // counts start at zero in each case because SetUp clears them.
    g->callbackOutside();
    EXPECT_EQ(windowGuides.saved, std::vector<int>{100511});
    EXPECT_EQ(windowGuides.hides, 1);
  }
}

}  // namespace
}  // namespace restauranttest
