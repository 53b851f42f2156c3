// The battle state: only the first record after a level start or restart
// counts, the World state's exit clears it, and the lobby's checks read it
// through the world's source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/MapTables.h"
#include "level/BattleStateModel.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/BattleState.h"

namespace battle_state_model_test {
using namespace Corvane;

namespace {

// Drives the battle-state model through starts, restarts, records and clears, and checks what it
// holds after each. SetUp boots the level services and builds the one LevelCollection that the
// cases hand to SaveBattleState. The model is a singleton, so a case sets its state purely by the
// order of calls: a save counts only after OnEnterGame or OnResetByGame, and the save that counts
// uses that permission up. The last case reads the same record through BattleStateSource.
class BattleStateModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'000'000);
    level = std::make_unique<LevelCollection>(1013, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              EActivityType{}, false);
  }
  BattleStateModel& model() { return *BattleStateModel::Instance(); }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(BattleStateModelTest, NothingIsRecordedWithoutALevelStart) {
  model().SaveBattleState(*level, true);
  EXPECT_FALSE(model().BattleStateData.IsBattleJustNow());
}

TEST_F(BattleStateModelTest, OnlyTheFirstRecordAfterAStartCounts) {
  ASSERT_NE(level->CopyConfig, nullptr);
  level->LevelResult->UseDoubleCoinBoost = true;
  model().OnEnterGame();
  model().SaveBattleState(*level, true);  // the completed window
  model().SaveBattleState(*level, false);  // a failed window later in the same attempt
  const BattleState& state = model().BattleStateData;
  EXPECT_TRUE(state.IsBattleJustNow());
  EXPECT_EQ(state.LevelId, level->CopyConfig->LevelId());
  EXPECT_TRUE(state.IsSuccess);
  EXPECT_TRUE(state.IsUseDoubleCoin);
  // The second save did not raise the flag again, and it left IsSuccess at the first save's true.
  EXPECT_FALSE(model().IsDataChange);
}

TEST_F(BattleStateModelTest, ARestartLetsTheNextRecordReplaceTheLast) {
  model().OnEnterGame();
  model().SaveBattleState(*level, true);
  model().OnResetByGame();
  model().SaveBattleState(*level, false);
  EXPECT_FALSE(model().BattleStateData.IsSuccess);
  EXPECT_FALSE(model().BattleStateData.IsUseDoubleCoin);
  EXPECT_TRUE(model().BattleStateData.IsBattleJustNow());
}

TEST_F(BattleStateModelTest, ClearingLeavesNoLevelJustPlayed) {
  model().OnEnterGame();
  model().SaveBattleState(*level, true);
  model().ClearBattleState();
  EXPECT_FALSE(model().BattleStateData.IsBattleJustNow());
  EXPECT_FALSE(model().BattleStateData.IsSuccess);
  // This save follows a clear but no new start or restart. Clearing empties the record without
  // letting another one in, so the save is dropped.
  model().SaveBattleState(*level, true);
  EXPECT_FALSE(model().BattleStateData.IsBattleJustNow()) << "the record of the attempt was already taken";
}

TEST_F(BattleStateModelTest, TheLobbysChecksReadTheRecordOnceTheModelLivesAndNoLevelBefore) {
  BattleStateSource::Set(nullptr);
  EXPECT_FALSE(BattleStateSource::Current().IsBattleJustNow()) << "no model: no level was just played";
  // The first model() call of this case comes after the empty check. From here on Current answers
  // from the model's record, although the case sets no source itself.
  model().OnEnterGame();
  model().SaveBattleState(*level, true);
  // A copy by value, so the clear below cannot change it; the last check has to ask Current again.
  const BattleState seen = BattleStateSource::Current();
  EXPECT_TRUE(seen.IsBattleJustNow());
  EXPECT_EQ(seen.LevelId, model().BattleStateData.LevelId);
  EXPECT_TRUE(seen.IsSuccess);
  model().ClearBattleState();
  EXPECT_FALSE(BattleStateSource::Current().IsBattleJustNow());
}

}  // namespace

}  // namespace battle_state_model_test
