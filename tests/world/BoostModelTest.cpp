// Start boosts: their state by unlock, owned count, streak buffs, unlimited
// time and event panels, and the recommendation by goal, fail rule and time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "config/ConfigSources.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/RecordingLevelUi.h"
#include "world/BoostModel.h"

namespace {

using namespace Corvane;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// The time in milliseconds given to the boot. It is fixed, so the 60'000 ms of unlimited time in
// the cases below is still running when the model reads it.
constexpr std::int64_t kNowMs = 5'000'000;

class BoostModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Boot();
  }
  // Kept apart from SetUp because the state table below boots again after each World::Reset.
  static void Boot() {
    testsupport::BootLevelServices(kNowMs);
    // The boost table asks the level progress whether a boost's level is reached.
    Config::SetLevelUnlockedCheck([](int levelId) { return CommonUtils::IsLevelUnlocked(levelId); });
  }
  // The check is a global hook, so it is taken out before the world goes down and doesn't reach
  // into the next test.
  void TearDown() override {
    Config::SetLevelUnlockedCheck(nullptr);
    WorldTest::TearDown();
  }
  static std::shared_ptr<Config::BoostConfig> Row(BoostTypeEnum type) {
    return StoreUIModel::Instance()->GetBoostConfig(static_cast<int>(type));
  }
  static RMBI::ItemChangeReasonArgs Args() {
    return RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PLAY_LEVEL);
  }
  // Its events hold the win-streak and mystery-box buffs that BoostModel looks at; a test sets the
  // lists before it builds the model.
  testsupport::RecordingLevelUi ui;
};

// One row of the state table. Zero in count or unlimitedMs means that nothing is added to the save
// for it.
struct StateCase {
  const char* name;
  bool unlockLevelWon;   // the boost's UnlockLevel is won
  bool boughtWithMoney;  // boosts of the id came from a real-money purchase
  int count;
  std::int64_t unlimitedMs;
  std::vector<BoostTypeEnum> streakBuffs, mysteryBuffs;
  bool activity;
  BoostState expected;
};

// The rows fix an order of precedence. Unlimited time comes first, even for a locked boost, but is
// ignored on an event panel; then the lock; then a buff for this very boost; then the count,
// giving Enough or NeedBuy. For example, 60'000 ms plus a streak buff gives UnlimitedInTime, and
// on an event panel the same save gives Unlimited.
TEST_F(BoostModelTest, StateFollowsUnlockCountBuffsAndUnlimitedTime) {
  using B = BoostTypeEnum;
  using S = BoostState;
  const B super = B::E_SupperCook;
  const std::vector<StateCase> cases = {
      {"locked", false, false, 0, 0, {}, {}, false, S::Locked},
      {"locked though some are owned", false, false, 3, 0, {}, {}, false, S::Locked},
      {"locked with a streak buff", false, false, 0, 0, {super}, {}, false, S::Locked},
      {"locked with unlimited time", false, false, 0, 60'000, {}, {}, false, S::UnlimitedInTime},
      {"locked with unlimited time on an event panel", false, false, 0, 60'000, {}, {}, true, S::Locked},
      {"unlocked, none owned", true, false, 0, 0, {}, {}, false, S::NeedBuy},
      {"unlocked, owned", true, false, 2, 0, {}, {}, false, S::Enough},
      {"unlocked by a money purchase", false, true, 1, 0, {}, {}, false, S::Enough},
      {"win streak grants it", true, false, 0, 0, {super}, {}, false, S::Unlimited},
      {"mystery box grants it", true, false, 2, 0, {}, {super}, false, S::Unlimited},
      {"a streak buff of another boost", true, false, 0, 0, {B::E_DoubleProfit}, {}, false, S::NeedBuy},
      {"unlimited time wins over a streak buff", true, false, 0, 60'000, {super}, {}, false, S::UnlimitedInTime},
      {"event panel: the streak buff counts", true, false, 0, 60'000, {super}, {}, true, S::Unlimited},
      {"event panel: unlimited time does not count, none owned", true, false, 0, 60'000, {}, {}, true, S::NeedBuy},
      {"event panel: unlimited time does not count, owned", true, false, 1, 60'000, {}, {}, true, S::Enough},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh save. Without this the three boosts of the second case would
    // still be counted in the third. The storage and the row are then looked up anew, not carried
    // over the reset.
    engine::World::Reset();
    Boot();
    auto* cook = StorageManager::LoadedStorage<StorageCook>();
    ASSERT_NE(cook, nullptr);
    auto row = Row(super);
    ASSERT_NE(row, nullptr);
    if (c.unlockLevelWon) CommonUtils::LevelPassed(row->UnlockLevel());
    // This entry only lifts the lock; the number owned comes from AddBoost below. The money case
    // therefore needs count 1 as well to end at Enough.
    if (c.boughtWithMoney) cook->BoostsFromIAPData.Set(std::to_string(row->Id()), 1);
    // Boosts given as Free don't enter the money-purchase record, which is why owning three of
    // them leaves the boost locked.
    if (c.count > 0) StoreUIModel::Instance()->AddBoost(row->Id(), c.count, GetWay::Free, Args(), false);
    // Unlimited time is stored under an id worked out from the boost type, not under the row id
    // used for the count.
    if (c.unlimitedMs > 0)
      StoreUIModel::Instance()->AddUnlimitedBoost(StoreUIModel::UnlimitedBoostId(super), c.unlimitedMs, Args(), false);
    // Both lists are assigned in every case, empty ones too, because ui belongs to the fixture and
    // is not cleared by the reset.
    ui.events.winStreakBuffs = c.streakBuffs;
    ui.events.mysteryBoxBuffs = c.mysteryBuffs;

    BoostModel model(row, c.activity);
    EXPECT_EQ(model.TheBoostType, super);
    // The count is reported whatever the state: the locked case with three owned expects 3 here.
    EXPECT_EQ(model.Count, c.count);
    EXPECT_EQ(model.TheBoostState, c.expected);
  }
}

TEST_F(BoostModelTest, RefreshReadsTheStoreAgain) {
  auto row = Row(BoostTypeEnum::E_InstantCook);
  CommonUtils::LevelPassed(row->UnlockLevel());
  BoostModel model(row, false);
  EXPECT_EQ(model.TheBoostState, BoostState::NeedBuy);

  StoreUIModel::Instance()->AddBoost(row->Id(), 2, GetWay::Free, Args(), false);
  // The same model is kept and brought up to date: the count goes from 0 to 2 and the state from
  // NeedBuy to Enough.
  model.Refresh(false);
  EXPECT_EQ(model.Count, 2);
  EXPECT_EQ(model.TheBoostState, BoostState::Enough);
  EXPECT_EQ(BoostModel::GetBoostCount(row->Id()), 2);
}

TEST_F(BoostModelTest, CountsReadTheirOwnSaveEntriesAndAbsentReadsZero) {
  auto* cook = StorageManager::LoadedStorage<StorageCook>();
  // Id 3 gets only a purchase entry and id 2 only owned boosts, so reading the wrong record would
  // return 4 or 5 where 0 is expected.
  cook->BoostsFromIAPData.Set("3", 4);
  StoreUIModel::Instance()->AddBoost(2, 5, GetWay::Free, Args(), false);
  EXPECT_EQ(BoostModel::GetBoostFromIAPCount(3), 4);
  EXPECT_EQ(BoostModel::GetBoostFromIAPCount(2), 0);
  EXPECT_EQ(BoostModel::GetBoostCount(2), 5);
  EXPECT_EQ(BoostModel::GetBoostCount(3), 0);
}

// With no row the constructor still gives a usable model with type E_None, so a caller can show it
// as locked without a null check of its own.
TEST_F(BoostModelTest, AMissingRowGivesALockedModel) {
  BoostModel model(nullptr, false);
  EXPECT_EQ(model.TheBoostType, BoostTypeEnum::E_None);
  EXPECT_EQ(model.TheBoostState, BoostState::Locked);
  EXPECT_EQ(model.Count, 0);
}

struct RecommendCase {
  const char* name;
  LevelPassType pass;
  FailedType fail;
  // In seconds; 0 means no time limit, and 1 is already enough to count as one.
  int timeOut;
  // super cook, double profit, instant cook, add combo time
  bool super, doubleProfit, instant, comboTime;
};

// The fail rule decides first: with burnt food only super cook is recommended, whatever the goal.
// Otherwise a coin goal asks for combo time if there is a limit and double profit if not, and dish
// and like goals ask for instant cook. Everything is passed in as arguments, so no world or save
// is booted.
TEST(WorldBoostRecommend, FollowsGoalFailRuleAndTimeLimit) {
  using P = LevelPassType;
  using F = FailedType;
  const std::vector<RecommendCase> cases = {
      {"burnt food fails a coin level", P::Coin, F::Scorch, 0, true, false, false, false},
      {"burnt food fails a timed dish level", P::Dish, F::Scorch, 90, true, false, false, false},
      {"burnt food fails a combo-coin level", P::Combocoins, F::Scorch, 90, true, false, false, false},
      {"coin goal, no time limit", P::Coin, F::Non, 0, false, true, false, false},
      {"coin goal, time limit", P::Coin, F::Angry, 90, false, false, false, true},
      {"coin goal, one second", P::Coin, F::Throw, 1, false, false, false, true},
      {"dish goal", P::Dish, F::Non, 90, false, false, true, false},
      {"like goal", P::Like, F::All, 0, false, false, true, false},
      {"combo-coin goal", P::Combocoins, F::Non, 90, false, false, false, false},
      {"no goal", P::None, F::Non, 0, false, false, false, false},
  };
  for (const RecommendCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto rec = [&](BoostTypeEnum b) { return BoostModel::IsRecommendFor(static_cast<int>(b), c.pass, c.fail, c.timeOut); };
    EXPECT_EQ(rec(BoostTypeEnum::E_SupperCook), c.super);
    EXPECT_EQ(rec(BoostTypeEnum::E_DoubleProfit), c.doubleProfit);
    EXPECT_EQ(rec(BoostTypeEnum::E_InstantCook), c.instant);
    EXPECT_EQ(rec(BoostTypeEnum::E_AddComboTime), c.comboTime);
    EXPECT_FALSE(rec(BoostTypeEnum::E_AddTime)) << "only the four start boosts are recommended";
    EXPECT_FALSE(rec(BoostTypeEnum::E_Resurgence));
  }
}

}  // namespace
