// Energy: the timed refill on the economy clock (catching up after an
// absence, carrying the unfinished step, stopping at the cap, a clock that
// went back), spends by part, the diamond refill, unlimited energy and its
// announcements on the bus, rewards above the cap and clamping at the top.
#include <gtest/gtest.h>

#include <climits>

#include "EconomyTest.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"

namespace economytest {
namespace {

using Corvane::DiamondModel;
using Corvane::EnergyModel;
using Corvane::GetWay;

constexpr int E = BiEventRM9::ITEM_ENERGY;
constexpr int64_t kMinute = 60'000;
constexpr int64_t kStep = 10 * kMinute;  // EnergyRefillTime 600 in the fixture

class EnergyModelTest : public EconomyTest {
 protected:
  static EnergyModel* Energy() { return EnergyModel::Instance(); }
  // Writes the save fields directly, past the model, so the call itself sends no item change. The
  // total includes the other two parts: 7 with 3 exchanged and 2 paid leaves 2 free.
  static void SetEnergy(int total, int exchanged, int paid, int64_t lastRefill) {
    Cook().Energy = total;
    Cook().EnergyExchanged = exchanged;
    Cook().EnergyPaid = paid;
    Cook().LastAddEnergyTime = lastRefill;
  }
};

TEST_F(EnergyModelTest, TheRefillCatchesUpForTheWholeAbsenceAndStopsAtTheCap) {
  struct Case {
    int energy;
    int64_t away;
    int energyAfter;
    int64_t lastAfterFromStart;  // relative to the clock before the step
  };
  const std::vector<Case> cases = {
      {2, 25 * kMinute, 4, -5 * kMinute},  // two steps, five minutes carry over
      {3, 25 * kMinute, 5, 0},             // the cap is reached: the step starts now
      {1, 120 * kMinute, 5, 0},
      {2, 9 * kMinute, 2, -9 * kMinute},   // no whole step yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.energy << " after " << c.away / kMinute << " min");
    // The absence is made by dating the last refill back, while now_ stays put through all the
    // cases.
    SetEnergy(c.energy, 0, 0, now_ - c.away);
    // Makes sure the model exists before the frame that should refill it. The TakeChanges that
    // follows drops anything sent so far, so only the refill is counted.
    Energy();
    TakeChanges();
    Step();
    EXPECT_EQ(Energy()->EnergyNumber(), c.energyAfter);
    // For 25 minutes away, two steps use up 20 minutes and the saved time lands 5 minutes before
    // now. Saving now_ instead would lose those 5 minutes.
    EXPECT_EQ(Cook().LastAddEnergyTime(), now_ + c.lastAfterFromStart);
    const auto changes = TakeChanges();
    if (c.energyAfter > c.energy) {
      // Several steps caught up at once are reported as one change: from 2 to 4 is a single event
      // with amount 2.
      ASSERT_EQ(changes.size(), 1u);
      EXPECT_EQ(changes[0], Change(E, c.energyAfter - c.energy, uint64_t(c.energyAfter), "free"));
      EXPECT_EQ(changes[0].reason, BiEventRM9::ITEM_CHANGE_REASON_TIME_ENERGY);
    } else {
      EXPECT_TRUE(changes.empty());
    }
  }
  // The first case left five minutes of a step behind: the next comes five minutes later.
  SetEnergy(2, 0, 0, now_ - 25 * kMinute);
  Step();
  EXPECT_EQ(Energy()->LeftAutoAddEnergyTime(), 5 * kMinute);
  // One millisecond short of the step nothing is granted. The next millisecond completes it, so
  // the boundary itself counts.
  now_ += 5 * kMinute - 1;
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 4);
  now_ += 1;
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 5);
}

TEST_F(EnergyModelTest, AClockThatWentBackGrantsNothingAndNeverWaitsMoreThanOneStep) {
  SetEnergy(2, 0, 0, now_ + 3 * 60 * kMinute);  // the last step lies three hours ahead
  // Without a limit the wait would be 190 minutes: the three hours ahead plus one step.
  EXPECT_EQ(Energy()->LeftAutoAddEnergyTime(), kStep);
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 2);
  // The frame moves the saved time back to now, so the refill counts on from here. With 2 of 5
  // energy, three whole steps remain until full.
  EXPECT_EQ(Cook().LastAddEnergyTime(), now_);
  EXPECT_EQ(Energy()->MilisecondsBeforeEnergyFull(), 3 * kStep);
  now_ -= 30 * kMinute;  // and back again
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 2);
  EXPECT_EQ(Energy()->LeftAutoAddEnergyTime(), kStep);
  now_ += kStep;
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 3);
  // The single change is the refill at the end, from 2 to 3. Neither jump of the clock sent one.
  EXPECT_TRUE(TakeChanges().size() == 1u);
}

TEST_F(EnergyModelTest, ASpendFromFullStartsTheRefillClock) {
  // The saved time of 0 does no harm while the energy is full, because no step is running.
  SetEnergy(5, 0, 0, 0);
  EXPECT_TRUE(Energy()->IsEnergyFull());
  EXPECT_EQ(Energy()->MilisecondsBeforeEnergyFull(), 0);
  EXPECT_TRUE(Energy()->CostEnergy(1, Reason()));
  // The spend that leaves the cap must set the time to now. Counting from the old 0 would refill
  // the energy at once.
  EXPECT_EQ(Cook().LastAddEnergyTime(), now_);
  EXPECT_EQ(Energy()->MilisecondsBeforeEnergyFull(), kStep);
  now_ += 4 * kMinute;
  EXPECT_TRUE(Energy()->CostEnergy(1, Reason()));
  EXPECT_EQ(Cook().LastAddEnergyTime(), now_ - 4 * kMinute);  // the clock keeps running
  // Two energy are missing at 3 of 5: 6 minutes are left of the running step, and a whole
  // 10-minute step follows, 16 in all.
  EXPECT_EQ(Energy()->MilisecondsBeforeEnergyFull(), 6 * kMinute + kStep);
  // A cost above the 3 left is refused as a whole, and so is a cost of zero. Neither changes the
  // number.
  EXPECT_FALSE(Energy()->CostEnergy(4, Reason()));
  EXPECT_FALSE(Energy()->CostEnergy(0, Reason()));
  EXPECT_EQ(Energy()->EnergyNumber(), 3);
}

TEST_F(EnergyModelTest, ANewSaveBelowTheCapStartsItsRefillClock) {
  // A saved time of 0 means no step has started. The first frame sets it to now and grants
  // nothing, where counting from 0 would fill the energy at once.
  SetEnergy(0, 0, 0, 0);
  EXPECT_TRUE(Energy()->IsEnergyEmpty());
  Step();
  EXPECT_EQ(Cook().LastAddEnergyTime(), now_);
  now_ += kStep;
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 1);
}

TEST_F(EnergyModelTest, SpendsTakeFreeThenExchangedThenPaidEnergy) {
  struct Case {
    int total, exchanged, paid, cost;
    std::vector<Change> events;
    int totalAfter, exchangedAfter, paidAfter;
  };
  // Each part touched sends its own event, with the running total after it. In the first row 7
  // holds 2 free, 3 exchanged and 2 paid, so a cost of 6 takes 2, 3 and 1 and reports 5, 2 and 1.
  // The third row has no free part and so no "free" event. In the last row 5 exchanged cannot fit
  // in a total of 2, so it is cut to 2 before the spend.
  const std::vector<Case> cases = {
      {7, 3, 2, 6, {{E, -2, 5, "free"}, {E, -3, 2, "diamond"}, {E, -1, 1, "paid"}}, 1, 0, 1},
      {7, 3, 2, 1, {{E, -1, 6, "free"}}, 6, 3, 2},
      {5, 3, 2, 4, {{E, -3, 2, "diamond"}, {E, -1, 1, "paid"}}, 1, 0, 1},
      {2, 5, 0, 1, {{E, -1, 1, "diamond"}}, 1, 1, 0},  // damaged parts mended first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << "/" << c.exchanged << "/" << c.paid << " cost " << c.cost);
    SetEnergy(c.total, c.exchanged, c.paid, now_);
    TakeChanges();
    EXPECT_TRUE(Energy()->CostEnergy(c.cost, Reason()));
    EXPECT_EQ(TakeChanges(), c.events);
    EXPECT_EQ(Cook().Energy(), c.totalAfter);
    EXPECT_EQ(Cook().EnergyExchanged(), c.exchangedAfter);
    EXPECT_EQ(Cook().EnergyPaid(), c.paidAfter);
  }
}

TEST_F(EnergyModelTest, GainsCountTheirPartAndRewardsMayPassTheCap) {
  SetEnergy(4, 0, 0, now_ - kMinute);
  EXPECT_TRUE(Energy()->AddEnergy(3, Reason(), GetWay::Paid));
  EXPECT_TRUE(Energy()->AddEnergy(2, Reason(), GetWay::Exchanged));
  EXPECT_TRUE(Energy()->AddEnergy(5, Reason(), GetWay::Free));
  EXPECT_FALSE(Energy()->AddEnergy(0, Reason(), GetWay::Free));
  // The running totals go from 4 to 7, 9 and 14, past the cap of 5. The source follows the GetWay:
  // Exchanged is reported as "diamond".
  EXPECT_EQ(TakeChanges(), (std::vector<Change>{{E, 3, 7, "paid"}, {E, 2, 9, "diamond"}, {E, 5, 14, "free"}}));
  EXPECT_EQ(Cook().EnergyPaid(), 3);
  EXPECT_EQ(Cook().EnergyExchanged(), 2);
  now_ += 5 * kStep;
  Step();
  EXPECT_EQ(Energy()->EnergyNumber(), 14);  // no refill above the cap
  // 14 less 10 is 4, just under the cap of 5, so the refill has something to do again.
  EXPECT_TRUE(Energy()->CostEnergy(10, Reason()));
  EXPECT_EQ(Cook().LastAddEnergyTime(), now_);  // the drop below the cap starts the clock
  Energy()->SetEnergy(INT_MAX - 1, GetWay::Free, Reason());
  // The sum would overflow an int. The gain still succeeds, but the total stops at INT_MAX.
  EXPECT_TRUE(Energy()->AddEnergy(10, Reason(), GetWay::Free));
  EXPECT_EQ(Energy()->EnergyNumber(), INT_MAX);
  EXPECT_FALSE(Energy()->SetEnergy(-1, GetWay::Free, Reason()));
}

TEST_F(EnergyModelTest, TheDiamondRefillFillsToTheCapOnlyWhenTheDiamondsAreTaken) {
  Cook().MergedDiamond = true;
  Cook().CookingDiamond->SetValue(20);
  SetEnergy(2, 0, 0, now_);
  TakeChanges();
  // The price of 12 pays for the whole fill, not for each energy: 20 diamonds become 8, and the 3
  // missing energy are added as exchanged.
  EXPECT_TRUE(Energy()->BuyEnergyWithDiamond());
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 8);
  EXPECT_EQ(Energy()->EnergyNumber(), 5);
  EXPECT_EQ(Cook().EnergyExchanged(), 3);
  const auto changes = TakeChanges();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], Change(BiEventRM9::ITEM_DIAMOND, -12, 8, "free"));
  EXPECT_EQ(changes[1], Change(E, 3, 5, "diamond"));
  EXPECT_EQ(changes[1].reason, BiEventRM9::ITEM_CHANGE_REASON_BUY_ENERGY);

  EXPECT_FALSE(Energy()->BuyEnergyWithDiamond());  // full
  SetEnergy(1, 0, 0, now_);
  EXPECT_FALSE(Energy()->BuyEnergyWithDiamond());  // 8 diamonds, price 12
  // Sets only the price to zero, so the refusal that follows cannot come from a lack of diamonds.
  SetGlobal(5, 600, 1, 0);
  EXPECT_FALSE(Energy()->BuyEnergyWithDiamond());  // no price: refused, not free
  EXPECT_EQ(Energy()->EnergyNumber(), 1);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 8);
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(EnergyModelTest, UnlimitedEnergyExtendsFromItsEndAndTheBusHearsItStartAndEnd) {
  constexpr int64_t kHour = 60 * kMinute;
  SetEnergy(5, 0, 0, 0);  // full: no refill events
  Energy();
  Step();
  energyEvents.clear();
  Energy()->SetEnergyUnlimitedTime(kHour, Reason(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Energy()->SetEnergyUnlimitedTime(kHour, Reason());
  // Zero adds no time and sends no event, which is why two changes are expected from three calls.
  Energy()->SetEnergyUnlimitedTime(0, Reason());
  EXPECT_EQ(Energy()->EnergyUnlimitedLeftTime(), 2 * kHour);
  const auto changes = TakeChanges();
  ASSERT_EQ(changes.size(), 2u);
  // The model takes milliseconds but the events count seconds: one hour is 3600, and the second
  // call reports 7200 in total.
  EXPECT_EQ(changes[0], Change(BiEventRM9::ITEM_ENERGY_INFINITE, 3600, 3600, ""));
  EXPECT_EQ(changes[1], Change(BiEventRM9::ITEM_ENERGY_INFINITE, 3600, 7200, ""));
  EXPECT_TRUE(energyEvents.empty());

  // While the period runs a spend succeeds without taking energy or sending a change.
  EXPECT_TRUE(Energy()->CostEnergy(1, Reason()));
  EXPECT_EQ(Energy()->EnergyNumber(), 5);
  EXPECT_TRUE(TakeChanges().empty());
  // The start is announced from the frames, not by the setters, so two extensions give one event.
  // Its change is 0 because the energy itself did not move.
  Step(2);
  ASSERT_EQ(energyEvents.size(), 1u);
  EXPECT_TRUE(energyEvents[0].IsEnergyUnlimited);
  EXPECT_EQ(energyEvents[0].ChangedNumber, 0);

  // Moves the clock exactly to the end of the period, which already counts as over, so the next
  // spend takes energy again.
  now_ += 2 * kHour;
  Step(2);
  ASSERT_EQ(energyEvents.size(), 2u);
  EXPECT_FALSE(energyEvents[1].IsEnergyUnlimited);
  EXPECT_FALSE(Energy()->IsEnergyUnlimited());
  EXPECT_TRUE(Energy()->CostEnergy(1, Reason()));
  EXPECT_EQ(Energy()->EnergyNumber(), 4);

  // After it ran out, a new period starts now.
  Energy()->SetEnergyUnlimitedTime(kHour, Reason());
  EXPECT_EQ(Energy()->EnergyUnlimitedLeftTime(), kHour);
  // Long windows do not wrap.
  Energy()->SetEnergyUnlimitedTime(int64_t(40) * 24 * kHour, Reason());
  // 40 days are 3,456,000,000 ms, more than a 32-bit int can hold.
  EXPECT_EQ(Energy()->EnergyUnlimitedLeftTime(), int64_t(40) * 24 * kHour + kHour);
  Energy()->SetEnergyUnlimitedTime(INT64_MAX, Reason());
  // Adding INT64_MAX to the current end would overflow. The test asks only that the time left
  // stays positive, not for an exact value.
  EXPECT_GT(Energy()->EnergyUnlimitedLeftTime(), 0);
  // Replaces the end instead of extending it, so one minute is left whatever was there before.
  Energy()->SetEnergyUnlimitedTimeDirectly(kMinute);
  EXPECT_EQ(Energy()->EnergyUnlimitedLeftTime(), kMinute);
}

TEST_F(EnergyModelTest, EverySetRaisesTheEnergyEventWithItsChange) {
  // With the last refill at now_, the frame below has no step to grant and adds no third event.
  SetEnergy(3, 0, 0, now_);
  Energy()->AddEnergy(2, Reason(), GetWay::Free);
  Energy()->CostEnergy(4, Reason());
  // Both events wait on the bus until this frame and arrive in the order raised: 3 to 5, then 5 to
  // 1.
  Step();
  ASSERT_EQ(energyEvents.size(), 2u);
  EXPECT_EQ(energyEvents[0].CurrentNumber, 5);
  EXPECT_EQ(energyEvents[0].ChangedNumber, 2);
  EXPECT_EQ(energyEvents[1].CurrentNumber, 1);
  EXPECT_EQ(energyEvents[1].ChangedNumber, -4);
}

TEST_F(EnergyModelTest, WithoutTheTuningTableTheShippedDefaultsApply) {
  Corvane::GameConfigManager::Instance()->GlobalConfig = nullptr;
  EXPECT_EQ(Energy()->MaxEnergy(), EnergyModel::kDefaultMaxUserEnergy);
  SetEnergy(4, 0, 0, now_);
  // The default is in seconds and the model answers in milliseconds. The last refill is now, so a
  // whole step is left.
  EXPECT_EQ(Energy()->LeftAutoAddEnergyTime(), int64_t(EnergyModel::kDefaultEnergyRefillTime) * 1000);
}

}  // namespace
}  // namespace economytest
