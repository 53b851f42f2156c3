// Timed boost buffs: creation, start, count-down, removal and callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/robot/BoostBuffModel.h"
#include "support/engine/WorldTest.h"

namespace leveltest {
namespace {

using Corvane::BoostBuffModel;
using Corvane::BoostTypeEnum;

// Drives timed buffs through their life: create one for a type, attach an end callback, start them
// all, then tick the time down. Creation takes the type as an int while lookups take the enum,
// hence these constants. The fixture's callbacks record each ended buff and whether it was still
// registered at that moment, which tells a natural end from a silent removal.
constexpr int kSuperCook = static_cast<int>(BoostTypeEnum::E_SupperCook);
constexpr int kDouble = static_cast<int>(BoostTypeEnum::E_DoubleProfit);
constexpr int kCombo = static_cast<int>(BoostTypeEnum::E_AddComboTime);

class BoostBuffModelTest : public testsupport::WorldTest {
 protected:
  BoostBuffModel& buffs() { return *BoostBuffModel::Instance(); }
  // The buff must already exist, because the lookup returns null for a type without one and the
  // result is dereferenced here.
  void OnEnd(BoostTypeEnum type, std::string name) {
    buffs().GetBuff(type)->finishCallBack = [this, type, name] {
      ended.push_back(name);
      stillThere.push_back(buffs().HasBoostBuff(type));
    };
  }
  std::vector<std::string> ended;
  // Runs parallel to the list of names: one entry for each recorded callback, true if the buff was
  // still registered when it ran.
  std::vector<bool> stillThere;
};

TEST_F(BoostBuffModelTest, BuffsRunOnlyOnceStartedAndEndWithTheirCallback) {
  buffs().CreateBoostBuff(kSuperCook, 2);
  OnEnd(BoostTypeEnum::E_SupperCook, "super");
  buffs().Tick(5);
  EXPECT_TRUE(buffs().HasBoostBuff(BoostTypeEnum::E_SupperCook)) << "not started: no time is lost";
  EXPECT_FLOAT_EQ(buffs().GetBuff(BoostTypeEnum::E_SupperCook)->timer, 2);

  buffs().BuffsBeginning();
  buffs().Tick(1.5f);
  EXPECT_FLOAT_EQ(buffs().GetBuff(BoostTypeEnum::E_SupperCook)->timer, 0.5f);
  EXPECT_TRUE(ended.empty());
  // The timer goes 2 - 1.5 - 0.5 = 0, and reaching exactly 0 is enough to end the buff.
  buffs().Tick(0.5f);
  EXPECT_EQ(ended, (std::vector<std::string>{"super"}));
  EXPECT_EQ(stillThere, (std::vector<bool>{false})) << "the buff leaves before its callback runs";
  EXPECT_FALSE(buffs().HasAnyBoostBuff());
}

TEST_F(BoostBuffModelTest, AZeroSecondBuffEndsAtTheFirstTickEvenUnstarted) {
  buffs().CreateBoostBuff(kDouble, 0);
  OnEnd(BoostTypeEnum::E_DoubleProfit, "double");
  buffs().Tick(0.016f);
  EXPECT_EQ(ended, (std::vector<std::string>{"double"}));
}

TEST_F(BoostBuffModelTest, BuffsEndingInTheSameFrameAllRunTheirCallbacks) {
  buffs().CreateBoostBuff(kSuperCook, 1);
  buffs().CreateBoostBuff(kCombo, 0.5f);
  OnEnd(BoostTypeEnum::E_SupperCook, "super");
  OnEnd(BoostTypeEnum::E_AddComboTime, "combo");
  buffs().BuffsBeginning();
  // One tick takes the first timer to exactly 0 and the second to -0.5. The order of the callbacks
  // is left open; only their number is checked.
  buffs().Tick(1);
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_FALSE(buffs().HasAnyBoostBuff());
}

TEST_F(BoostBuffModelTest, ACreateOfARunningTypeResetsItsTimeOnly) {
  buffs().CreateBoostBuff(kCombo, 10);
  OnEnd(BoostTypeEnum::E_AddComboTime, "combo");
  buffs().BuffsBeginning();
  buffs().Tick(4);
  // The remaining time was 10 - 4 = 6 and is replaced by 30, not added to, while the total stays
  // 10. The start flag and callback survive, so the buff keeps running.
  buffs().CreateBoostBuff(kCombo, 30);
  const auto* buff = buffs().GetBuff(BoostTypeEnum::E_AddComboTime);
  EXPECT_FLOAT_EQ(buff->timer, 30);
  EXPECT_FLOAT_EQ(buff->totalTimer, 10) << "the bar may show more than full";
  EXPECT_TRUE(buff->isStart);
  EXPECT_TRUE(buff->finishCallBack);
  EXPECT_EQ(buffs().Buffs().size(), 1u);
}

TEST_F(BoostBuffModelTest, ChosenBoostsAndClearsRemoveBuffsWithoutCallbacks) {
  buffs().CreateBoostBuff(kSuperCook, 10);
  buffs().CreateBoostBuff(kDouble, 10);
  buffs().CreateBoostBuff(kCombo, 10);
  OnEnd(BoostTypeEnum::E_SupperCook, "super");
  buffs().CheckSelectBoost(std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook});
  // The int overload must skip a value that matches no buff, here 7, and leave the unchosen type
  // in place.
  buffs().CheckSelectBoost(std::vector<int>{kDouble, 7});
  EXPECT_FALSE(buffs().HasBoostBuff(BoostTypeEnum::E_SupperCook));
  EXPECT_FALSE(buffs().HasBoostBuff(BoostTypeEnum::E_DoubleProfit));
  EXPECT_TRUE(buffs().HasBoostBuff(BoostTypeEnum::E_AddComboTime));
  buffs().ClearBuffs();
  EXPECT_FALSE(buffs().HasAnyBoostBuff());
  EXPECT_EQ(buffs().GetBuff(BoostTypeEnum::E_AddComboTime), nullptr);
  buffs().Tick(100);
  EXPECT_TRUE(ended.empty());
}

TEST_F(BoostBuffModelTest, ACallbackMayChangeTheBuffsWhileTheyEnd) {
  buffs().CreateBoostBuff(kSuperCook, 1);
  buffs().CreateBoostBuff(kDouble, 1);
  buffs().CreateBoostBuff(kCombo, 1);
  // The first to end clears the rest and starts a fresh buff of its own type.
  buffs().GetBuff(BoostTypeEnum::E_SupperCook)->finishCallBack = [this] {
    ended.push_back("super");
    buffs().ClearBuffs();
    buffs().CreateBoostBuff(kSuperCook, 5);
  };
  OnEnd(BoostTypeEnum::E_DoubleProfit, "double");
  OnEnd(BoostTypeEnum::E_AddComboTime, "combo");
  buffs().BuffsBeginning();
  // All timers reach 0 in this one tick, so the removal and the creation happen while endings are
  // still being worked through. The two cleared buffs must then be passed over, and the new
  // 5-second buff must survive the rest of the tick.
  buffs().Tick(1);
  EXPECT_EQ(ended, (std::vector<std::string>{"super"})) << "cleared buffs end without their callbacks";
  ASSERT_TRUE(buffs().HasBoostBuff(BoostTypeEnum::E_SupperCook));
  EXPECT_FALSE(buffs().GetBuff(BoostTypeEnum::E_SupperCook)->isStart) << "a buff made in a callback waits for its start";
  EXPECT_EQ(buffs().Buffs().size(), 1u);
}

}  // namespace
}  // namespace leveltest
