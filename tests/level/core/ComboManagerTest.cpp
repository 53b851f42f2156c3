// The combo counter: counts serves, restarts its countdown from the combo
// rows, breaks on time, and announces each count on the level bus.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LevelModelFixture.h"
#include "level/robot/BoostBuffModel.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"

namespace leveltest {
namespace {

// Runs a ComboManager over hand-made combo rows and checks its count, countdown, HUD updates and
// announcements. UseRows gives a level known times, Wire joins the level, the recording HUD and
// the fixture's counter, and ComboListener stores what the counter dispatches on the level bus. A
// serve raises the count and restarts the countdown from a row; Tick runs it down and ends the
// combo at zero. The rows have to be in place before the first AddCombo.
struct ComboListener {
  std::vector<std::pair<Customer*, int>> combos;
  void OnCombo(Customer* customer, int count) { combos.emplace_back(customer, count); }
};

class ComboManagerTest : public LevelModelTest {
 protected:
  void SetUp() override {
    LevelModelTest::SetUp();
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_Combo, &listener, &ComboListener::OnCombo);
  }
  void TearDown() override {
    // Removal looks for an equal registration, so key, owner and method repeat those of SetUp. The
    // listener is a member of the fixture, and the bus must not keep its address after the case.
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_Combo, &listener, &ComboListener::OnCombo);
    LevelModelTest::TearDown();
  }

  // Rows with ids 1..6, times 5, 4, 4, 3, 3, 2, the last one's count 6.
  void UseRows(LevelCollection& level) {
    const float times[] = {5, 4, 4, 3, 3, 2};
    // These are the level's private copies, so the shared combo table keeps its rows.
    level.ComboConfigs.clear();
    for (int id = 1; id <= 6; ++id) {
      auto row = std::make_shared<Config::ComboConfig>();
      row->Id = id;
      row->ComboCount = id;
      // Ids start at 1 and the array at 0: id 3 takes times[2], which is 4.
      row->Time = times[id - 1];
      level.ComboConfigs.push_back(row);
    }
  }
  void Wire(LevelCollection& level) {
    level.GameUICtr = &hud;
    combo.Init(&level);
    level.ComboMgr = &combo;
  }

  ComboManager combo;
  RecordingHud hud;
  ComboListener listener;
};

TEST_F(ComboManagerTest, EachServeRestartsTheCountdownOfTheNextCountCappedAtTheLastRow) {
  for (bool boosted : {false, true}) {
    auto level = Level(1011);
    UseRows(*level);
    level->LevelResult->UseAddComboTimeBoost = boosted;
    // A fresh counter for each pass starts again from count 0.
    ComboManager counter;
    counter.Init(level.get());
    const float factor = boosted ? 2.0f : 1.0f;
    // The first serve makes the count 1 and takes row 2: 4 seconds, or 8 when boosted. The sixth
    // would need row 7, which does not exist, so row 6 and its 2 seconds serve from there on.
    const float expected[] = {4, 4, 3, 3, 2, 2, 2};  // rows 2, 3, 4, 5, 6, 6, 6
    for (float t : expected) {
      counter.AddCombo(nullptr);
      EXPECT_FLOAT_EQ(counter.NextTick(), t * factor) << "serve " << counter.CurrentComboCount();
      EXPECT_FLOAT_EQ(counter.NextFullTick(), t * factor);
    }
    EXPECT_EQ(counter.MaxComboRecord(), 7);
  }
}

TEST_F(ComboManagerTest, ATimedComboBuffDoublesTheCountdown) {
  auto level = Level(1011);
  UseRows(*level);
  Wire(*level);
  // Here the factor comes from a running buff, not from the result's UseAddComboTimeBoost: row 2's
  // 4 seconds become 8.
  BoostBuffModel::Instance()->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_AddComboTime), 30);
  combo.AddCombo(nullptr);
  EXPECT_FLOAT_EQ(combo.NextTick(), 8);
}

TEST_F(ComboManagerTest, EveryServeIsAnnouncedWithItsCustomerAndCount) {
  auto level = Level(1011);
  UseRows(*level);
  Wire(*level);
  Customer* first = MakeCustomer(*level, {105}, 1, 1.0f);
  Customer* second = MakeCustomer(*level, {105}, 1, 1.0f);
  combo.AddCombo(first);
  combo.AddCombo(second);
  ASSERT_EQ(listener.combos.size(), 2u);
  EXPECT_EQ(listener.combos[0], std::make_pair(first, 1));
  EXPECT_EQ(listener.combos[1], std::make_pair(second, 2));
  EXPECT_EQ(hud.counts, (std::vector<int>{1, 2}));
  // Progress is 1 after each serve because the countdown has just been refilled.
  EXPECT_EQ(hud.progress, (std::vector<float>{1.0f, 1.0f}));
}

TEST_F(ComboManagerTest, TheComboBreaksInTheFrameThatReachesOrPassesZero) {
  auto level = Level(1011);
  Wire(*level);
  level->ComboConfigs.clear();
  for (int id = 1; id <= 2; ++id) {
    auto row = std::make_shared<Config::ComboConfig>();
    row->Id = id;
    row->ComboCount = id;
    row->Time = 0.5f;
    level->ComboConfigs.push_back(row);
  }

  combo.AddCombo(nullptr);
  combo.Tick(0.3f);
  EXPECT_NEAR(combo.NextTick(), 0.2f, 1e-6);
  EXPECT_EQ(combo.CurrentComboCount(), 1);
  // 0.2 seconds are left, so this tick passes zero. The countdown then reads exactly 0, not -0.1.
  combo.Tick(0.3f);
  EXPECT_EQ(combo.CurrentComboCount(), 0);
  EXPECT_EQ(combo.NextTick(), 0);
  EXPECT_EQ(level->ComboBreakTimes, 1u);
  EXPECT_EQ(hud.counts.back(), 0);
  EXPECT_EQ(hud.progress.back(), 0.0f);

  combo.AddCombo(nullptr);
  combo.Tick(0.5f);
  EXPECT_EQ(combo.CurrentComboCount(), 0) << "0.5 - 0.5 ends the combo in that frame";
  EXPECT_EQ(level->ComboBreakTimes, 2u);

  const size_t updates = hud.progress.size();
  combo.Tick(1.0f);
  EXPECT_EQ(hud.progress.size(), updates) << "no countdown: the HUD is left alone";
  EXPECT_EQ(level->ComboBreakTimes, 2u);
  // Both combos reached a count of 1, and the record outlives the breaks that set the count back
  // to 0.
  EXPECT_EQ(combo.MaxComboRecord(), 1);
}

TEST_F(ComboManagerTest, APauseFreezesTheCountdownAndARetryClearsTheCount) {
  auto level = Level(1011);
  UseRows(*level);
  Wire(*level);
  combo.AddCombo(nullptr);
  combo.AddCombo(nullptr);
  combo.Pause();
  // Far more than the 4 seconds left, so the combo would break if a paused counter let time
  // through.
  combo.Tick(100);
  EXPECT_EQ(combo.CurrentComboCount(), 2);
  EXPECT_FLOAT_EQ(combo.NextTick(), 4) << "row 3";
  combo.Resume();
  combo.Tick(1);
  EXPECT_FLOAT_EQ(combo.NextTick(), 3);

  // Set by hand to a value other than zero, so that a reset of the breaks would show.
  level->ComboBreakTimes = 4;
  combo.Pause();
  combo.ResetByGame();
  EXPECT_EQ(combo.CurrentComboCount(), 0);
  EXPECT_EQ(combo.MaxComboRecord(), 0);
  EXPECT_EQ(combo.NextTick(), 0);
  EXPECT_TRUE(combo.IsPause()) << "the driver resumes the level later";
  EXPECT_EQ(level->ComboBreakTimes, 4u) << "breaks are kept across a retry";
}

}  // namespace
}  // namespace leveltest
