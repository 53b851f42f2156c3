// The checks that point at or fly to the lobby main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIController.h"
#include "ui/UIManager.h"
#include "world/checks/CheckFixture.h"

namespace checktest {
namespace {

// Gives the world checks a real lobby window, so a guide can point at its play button and the
// reward flights have a top bar to reach.
class WorldCheckHudTest : public CheckFixture {
 protected:
  void SetUp() override {
    CheckFixture::SetUp();
    EnterWorldScene();  // the main window builds its top bar in the World scene
    hudWindow = UIManager::Instance()->OpenWindow<MainUIController>(MainUIController::kPath, UIWindowType::Fixed);
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests can use
    // hudWindow without checking it again.
    ASSERT_TRUE(hudWindow);
  }
  MainUIController* hudWindow = nullptr;
};

TEST_F(WorldCheckHudTest, ThePlayGuideShowsOnlyAtLevel1131UntilItsStepIsDone) {
  struct Case {
    int maxLevel;
    bool stepDone;
    bool shows;
  };
  // The first case meets both conditions; each of the other two breaks exactly one of them, the
  // level or the open step.
  for (const Case& c : {Case{1131, false, true}, Case{1132, false, false}, Case{1131, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.maxLevel << (c.stepDone ? " done" : " open"));
    // All cases share one fixture, so guides and finished steps left by the previous case would
    // spoil the counts.
    guides.worldGuides.clear();
    guides.finishedSteps.clear();
    if (c.stepDone) guides.finishedSteps.insert(10051);
    Mgr().SetMaxLevel(c.maxLevel);
    model->Init(EnterWorldParm{});
    EXPECT_EQ(model->CheckGuideToPlayLevel(), c.shows);
    ASSERT_EQ(guides.worldGuides.size(), c.shows ? 1u : 0u);
    // With no guide recorded, reading worldGuides[0] below would go past the end of the list.
    if (!c.shows) continue;
    const WorldGuideData& data = guides.worldGuides[0];
    EXPECT_EQ(data.step, 10051);
    EXPECT_EQ(data.tutorialId, 12002);
    EXPECT_TRUE(data.isSave);
    EXPECT_TRUE(data.hasCircle);
    ASSERT_TRUE(hudWindow->PlayButton);
    EXPECT_EQ(data.target, hudWindow->PlayButton->gameObject());
    ASSERT_TRUE(data.callbackOutside);
    // Plays the part of the player's tap. The step is saved and the guide hidden here and not when
    // the guide appears, and since a single case gets this far, the totals need no clearing.
    data.callbackOutside();
    EXPECT_EQ(steps.saved, (std::vector<int>{10051}));
    EXPECT_EQ(steps.hidden, 1);
  }
}

TEST_F(WorldCheckHudTest, TheLevelsRewardsFlyToTheTopBarOnce) {
  struct Change {
    std::string name;
    int current, changed;
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes;
  auto* bus = EventDispatcher::Instance();
  auto coinToken = bus->AddEventListener("COIN_CHANGED", [&](BaseEvent& e) {
    auto& c = static_cast<CoinChangedEvent&>(e);
    EXPECT_TRUE(c.DisEvent);
    // These events only steer the display; the balance itself does not change while the rewards
    // fly.
    EXPECT_FALSE(c.DataRealChanged);
    changes.push_back({"coin", c.CurrentNumber, c.ChangedNumber});
  });
  auto diamondToken = bus->AddEventListener("DIAMOND_CHANGED", [&](BaseEvent& e) {
    auto& d = static_cast<DiamondChangeEvent&>(e);
    changes.push_back({"diamond", d.CurrentNumber, d.ChangedNumber});
  });

  EnterWorldParm parm;
  parm.MapId = 1;
  parm.RewardCompletedLevelId = 1011;
  parm.RewardCoins = 120;
  parm.RewardDiamond = 5;
  Arrive(parm);
  Step();
  // Drops the events raised by the arrival, so that only those of the flight are compared.
  changes.clear();
  // The flight treats the balance as already holding the reward: with 500 coins and a reward of
  // 120 the bar would first show 380, then 500 on landing.
  const int coins = CoinModel::Instance()->CoinNumber();
  const int diamonds = DiamondModel::Instance()->DiamondNumber();

  EXPECT_FALSE(model->FlyLevelCompletedRewards()) << "the walk goes on at once";
  // Setting the rewards to -1 marks them as used up, which is what makes the second call further
  // down fly nothing.
  EXPECT_EQ(Mgr().EnterWorldParm->RewardCoins, -1);
  EXPECT_EQ(Mgr().EnterWorldParm->RewardDiamond, -1);
  Step();
  EXPECT_EQ(changes, (std::vector<Change>{{"diamond", diamonds - 5, 0}, {"coin", coins - 120, 0}}))
      << "the bar shows the balance before the reward";
  changes.clear();
  Step(150);  // the flights take 1.2 s; either may land first
  std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) { return a.name < b.name; });
  EXPECT_EQ(changes, (std::vector<Change>{{"coin", coins, 120}, {"diamond", diamonds, 5}}));

  changes.clear();
  EXPECT_FALSE(model->FlyLevelCompletedRewards());
  Step(150);
  EXPECT_TRUE(changes.empty()) << "a second walk flies nothing";
  // Both listeners hold references to the local changes vector, so they must be gone before the
  // test returns.
  bus->RemoveEventListener("COIN_CHANGED", coinToken);
  bus->RemoveEventListener("DIAMOND_CHANGED", diamondToken);
}

TEST_F(WorldCheckHudTest, TheGamesTableWalksAFreshLobbyWithoutFault) {
  Config::WorldCheck::WorldCheckConfigManager::Instance()->InitConfig();
  Arrive();
  Step();
  const int rows = static_cast<int>(model->Checks().size());
  ASSERT_GT(rows, 0);
  // Every close of what the queue shows continues it, until the table ends.
  for (int guard = 0; guard < rows && model->CurrentCheckIndex() < rows; ++guard) {
    // Walks over a copy, because closing a window can change the manager's own container during
    // the loop. The main window and the scroll map stay open.
    for (const auto& [path, window] : std::vector(UIManager::Instance()->mMemoryWindows))
      if (window && window->mIsOpen && path != MainUIController::kPath && path != "Common/WorldScrollMap")
        UIManager::Instance()->CloseWindow(path, true, true);
    model->ContinueCheck();
    Step();
  }
  EXPECT_EQ(model->CurrentCheckIndex(), rows);
}

}  // namespace
}  // namespace checktest
