// Scoring of one play: tips in single precision, goals, combos, the end of
// the level, its fail reasons and analytics, and the boosts paid at the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LevelModelFixture.h"
#include "analytics/GameBIManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/store/StoreUIModel.h"
#include "level/core/EventLevelEntry.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelBuffs.h"
#include "level/helpers/GameHelper.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/HudEventWidgets.h"

namespace leveltest {
namespace {

class LevelResultTest : public LevelModelTest {
 protected:
  // Level 1011 (timed, no fail condition) with a coin goal of 60 of its own
  // and foods 901 (37 coins) and 902 (50 coins) added to its private map set.
  std::unique_ptr<LevelCollection> CoinLevel(std::vector<BoostTypeEnum> boosts = {},
                                             std::vector<BoostTypeEnum> freeBoosts = {}) {
    // The goal has to be in the shared row before the level is built, because the level takes its
    // NeedScore from there. The foods can follow afterwards, as prices are looked up when an order
    // finishes.
    UseCoinGoal();
    auto level = Level(1011, std::move(boosts), std::move(freeBoosts));
    AddFood(level->MapConfigSet, 901, {37, 37, 37});
    AddFood(level->MapConfigSet, 902, {50, 50, 50});
    return level;
  }
  static void UseCoinGoal() {
    if (auto row = SharedMap(1)->GetCopyConfig(1011)) row->LevelPassValue = 60;
  }
  // Adds to the same store inventory the level pays its chosen boosts from, so it has to be called
  // before the level is built or reset for the payment to find them.
  static void Give(BoostTypeEnum boost, int count) {
    StoreUIModel::Instance()->AddBoost(static_cast<int>(boost), count, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL),
                                       false);
  }
  static int Held(BoostTypeEnum boost) { return StoreUIModel::Instance()->BoostCount(static_cast<int>(boost)); }
};

TEST_F(LevelResultTest, TipsAreWorkedOutInSinglePrecisionThenRoundedUp) {
  struct Case {
    int percent, price;
    float patience;
    int tip;
  } cases[] = {
      {20, 37, 0.5f, 4},    // 3.7 -> 4
      {20, 50, 1.0f, 10},   // 0.2f is a little below 0.2: 9.999999 -> 10, not 11
      {20, 15, 1.0f, 3},    // 2.9999998 -> 3
      {20, 33, 1.0f, 7},    // 6.6 -> 7
      {25, 100, 0.6f, 16},  // 15.000001 in single precision (15 exactly in double)
      {20, 1, 0.01f, 1},    // any tip above 0 is at least 1
      {20, 0, 1.0f, 0},
      {20, 80, 0.0f, 0},
  };
  // Rounding up turns an error in the last bit into a whole coin: 25% of 100 at 0.6 comes to
  // 15.000001 and pays 16, where double precision would pay 15. The table therefore fixes the
  // precision of the calculation as well as its formula.
  for (const Case& c : cases)
    EXPECT_EQ(LevelResult::Tip(c.percent, c.price, c.patience), c.tip)
        << c.percent << "% of " << c.price << " at patience " << c.patience;
}

TEST_F(LevelResultTest, AFinishedOrderScoresItsPricesAndTipOnACoinGoal) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;
  // The sums below rely on a coin goal, since orders add nothing to the score of a dish goal.
  ASSERT_EQ(result.PassType, GamePassTypeEnum::E_Coin);
  ASSERT_EQ(result.NeedScore, 60);

  // The tip is 20% of 37 at half patience, 3.7, rounded up to 4; with the price that makes 41.
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.5f));
  EXPECT_EQ(result.newOrderFoodPrices, 37);
  EXPECT_EQ(result.newTips, 4);
  EXPECT_EQ(result.TipCoin, 4);
  EXPECT_EQ(result.CurrentScore, 41);
  EXPECT_EQ(result.ServeCustomerCount, 1);

  // Two foods of three served: the customer left with part of the order.
  result.OnOrderFinish(MakeCustomer(*level, {901, 902, 902}, 2, 1.0f));
  // Despite its name the field is a running total over orders. Only the two assigned slots are
  // paid, 37 + 50 = 87, and the unserved 902 adds nothing.
  EXPECT_EQ(result.newOrderFoodPrices, 37 + 87);
  EXPECT_EQ(result.TipCoin, 4 + 18);  // ceil(0.2 * 87) = 18
  // The sum is 146, well past the goal of 60: the score is not capped when the goal is reached.
  EXPECT_EQ(result.CurrentScore, 41 + 87 + 18);
  EXPECT_EQ(result.ServeCustomerCount, 1) << "a partly served customer is not counted as served";
}

TEST_F(LevelResultTest, DoubleProfitDoublesPricesAndTipsButNotTheTipCount) {
  // The boost has to be in the inventory before the level is built, because building it is what
  // takes the payment.
  Give(BoostTypeEnum::E_DoubleProfit, 1);
  auto level = CoinLevel({BoostTypeEnum::E_DoubleProfit});
  auto& result = *level->LevelResult;
  ASSERT_TRUE(result.UseDoubleCoinBoost);

  // The score takes the doubled amounts, 2 * 37 + 2 * 4 = 82. TipCoin keeps the plain 4, so the
  // score cannot be rebuilt from the prices and TipCoin while doubling is on.
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.5f));
  EXPECT_EQ(result.newOrderFoodPrices, 74);
  EXPECT_EQ(result.newTips, 8);
  EXPECT_EQ(result.TipCoin, 4);
  EXPECT_EQ(result.CurrentScore, 82);
}

TEST_F(LevelResultTest, ATimedDoubleProfitBuffDoublesLikeTheBoost) {
  auto level = CoinLevel();
  // The buff starts after the level was built and still counts, so doubling is decided as each
  // order finishes and not fixed at the start. The full tip of 10 becomes 20.
  BoostBuffModel::Instance()->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_DoubleProfit), 10);
  level->LevelResult->OnOrderFinish(MakeCustomer(*level, {902}, 1, 1.0f));
  EXPECT_EQ(level->LevelResult->newOrderFoodPrices, 100);
  EXPECT_EQ(level->LevelResult->newTips, 20);
}

TEST_F(LevelResultTest, FullTipsAndTheCoinMultipleOfBuffs) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;
  result.TipFull = true;
  result.CoinMultiple = 2;
  // At patience 0.1 the tip would be ceil(0.74) = 1; TipFull makes it ceil(7.4) = 8. The multiple
  // then applies to price and tip together, 2 * 45 = 90, and leaves TipCoin alone.
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.1f));
  EXPECT_EQ(result.TipCoin, 8) << "ceil(0.2 * 37) with patience taken as full";
  EXPECT_EQ(result.CurrentScore, 2 * (37 + 8));
}

TEST_F(LevelResultTest, GoalsCountWhatTheirTypeCounts) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;

  // The goal types are overwritten on the finished result, so one coin level can serve to check
  // the other kinds of goal.
  result.PassType = GamePassTypeEnum::E_Dish;
  result.SecondPassType = GamePassTypeEnum::E_Happy;
  // The goal counts dishes whatever they are, three here, while the map keeps a separate count per
  // food name: two of 901 and one of 902.
  result.OnProvideFood(901);
  result.OnProvideFood(902);
  result.OnProvideFood(901);
  EXPECT_EQ(result.CurrentScore, 3) << "a dish goal counts every served food";
  EXPECT_EQ(result.ServeFoodCountMap["Food901"], 2);
  EXPECT_EQ(result.ServeFoodCountMap["Food902"], 1);

  // Sample patience steps 0.2, 0.5, 0.8: above 0.8 is happy.
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.9f));
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.8f));
  EXPECT_EQ(result.SecondCurrentScore, 1) << "a happy goal counts only customers who are happy when served";
  EXPECT_EQ(result.CurrentScore, 3) << "orders do not count on a dish goal";

  result.OnCombo(3);
  EXPECT_EQ(result.ComboCoin, 30) << "combo row 3 scores 15, map 1 multiplies combos by 2";
  EXPECT_EQ(result.CurrentScore, 3) << "a combo in a dish level raises combo coins, not the score";
  // The key is the combo's size and the value is how often that size was made, not the coins it
  // paid.
  EXPECT_EQ(result.ComboCountMap[3], 1);
}

TEST_F(LevelResultTest, CombosScoreOnCoinGoalsAndOnACoinSecondGoal) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;
  result.SecondPassType = GamePassTypeEnum::E_ComboCoin;
  // A combo of 2 pays 20 and the last row pays 30 * 2 = 60, so the three calls make 100. Each goal
  // gets the full amount; it is not shared between them.
  result.OnCombo(2);
  result.OnCombo(2);
  result.OnCombo(9);  // beyond the last row's count: the last row (score 30)
  EXPECT_EQ(result.ComboCoin, 20 + 20 + 60);
  EXPECT_EQ(result.CurrentScore, 100);
  EXPECT_EQ(result.SecondCurrentScore, 100);
  EXPECT_EQ(result.ComboCountMap[2], 2);
  // The record keeps the size that was reached, 9, although the payment was limited to the last
  // row.
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.combo_max(), 9u);

  // The coins earned so far stay at 100. Without a goal type a further combo adds nothing, where
  // on the coin goal it would have added 20.
  result.PassType = GamePassTypeEnum::E_None;
  result.OnCombo(2);
  EXPECT_EQ(result.ComboCoin, 100) << "a level without a goal keeps no combo coins";
}

TEST_F(LevelResultTest, TheEndDecidesOnBothGoalsAndTheFailCondition) {
  struct Case {
    const char* name;
    int score;
    GamePassTypeEnum second;
    int secondScore;
    GameFailedTypeEnum failed;
    bool won;
    const char* reason;
  } cases[] = {
      {"goal reached", 60, GamePassTypeEnum::E_None, 0, GameFailedTypeEnum::E_None, true, ""},
      {"goal missed", 59, GamePassTypeEnum::E_None, 0, GameFailedTypeEnum::E_None, false, "target"},
      {"second goal missed", 60, GamePassTypeEnum::E_Dish, 4, GameFailedTypeEnum::E_None, false, "target2"},
      {"both missed", 10, GamePassTypeEnum::E_Dish, 4, GameFailedTypeEnum::E_None, false, "target, target2"},
      {"both reached", 60, GamePassTypeEnum::E_Dish, 5, GameFailedTypeEnum::E_None, true, ""},
      {"food thrown", 99, GamePassTypeEnum::E_None, 0, GameFailedTypeEnum::E_Drop, false, "throw"},
      {"food burnt", 99, GamePassTypeEnum::E_None, 0, GameFailedTypeEnum::E_Burnt, false, "burn"},
      {"customer left", 99, GamePassTypeEnum::E_None, 0, GameFailedTypeEnum::E_Leave, false, "customer_leave"},
      {"all", 99, GamePassTypeEnum::E_None, 0, GameFailedTypeEnum::E_All, false, "target"},
  };
  // The fail cases use a score of 99, above the goal of 60, so only the fail condition can lose
  // them. The scores around the goals, 59 and 60, 4 and 5, show that reaching the exact value is
  // enough.
  for (const Case& c : cases) {
    auto level = CoinLevel();
    // The second goal's value is set after the level is built and still decides the result, so it
    // is read from the row when the level ends.
    level->CopyConfig->SecondLevelPassValue = 5;
    auto& result = *level->LevelResult;
    result.CurrentScore = c.score;
    result.SecondPassType = c.second;
    result.SecondCurrentScore = c.secondScore;
    result.TriggeredFailedType = c.failed;
    EXPECT_EQ(result.OnGameEnd(), c.won) << c.name;
    // The reasons are asked for after OnGameEnd has decided the play. Quitting replaces any other
    // reason with "quit", but a won level gives an empty reason either way.
    EXPECT_EQ(result.FailReason(false), c.reason) << c.name;
    EXPECT_EQ(result.FailReason(true), c.won ? "" : "quit") << c.name;
  }
}

TEST_F(LevelResultTest, ALevelLostByAFailConditionKeepsItsCoinsButReportsNone) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.5f));
  result.OnCombo(2);
  result.TriggeredFailedType = GameFailedTypeEnum::E_Burnt;
  EXPECT_FALSE(result.OnGameEnd());
  // A combo of 2, the price and the tip: 61 coins. They are worked out even though the level is
  // lost.
  EXPECT_EQ(result.RewardCoins, 20 + 37 + 4);

  result.SendEvent(false);
  // A reference to the one shared record, so the checks after the second SendEvent see the new
  // values without fetching it again.
  const auto& info = GameBIManager::Instance()->LevelInfo;
  EXPECT_EQ(info.coin(), 0u);
  EXPECT_EQ(info.tips(), 0u);
  // Only the coins and the tips are reported as 0 for a lost level; the combo score keeps its 20.
  EXPECT_EQ(info.combo_score(), 20u);
  EXPECT_EQ(info.level_result(), "fail");
  EXPECT_EQ(info.fail_reason(), "burn");
  EXPECT_EQ(info.level_mode(), "E_Coin");
  EXPECT_EQ(info.level_requirement(), "Non");
  EXPECT_EQ(info.customer_complete(), 1u);

  // A resurrection clears the fail; the level can end again, now won.
  result.OnUseBoost(BoostTypeEnum::E_Resurgence);
  // The score of 61 had already passed the goal of 60, so clearing the fail condition is all it
  // takes to win.
  EXPECT_TRUE(result.OnGameEnd());
  result.SendEvent(false);
  // The second report overwrites the first: the 61 coins and 4 tips held back before now appear,
  // and the fail reason is empty again.
  EXPECT_EQ(info.coin(), 61u);
  EXPECT_EQ(info.tips(), 4u);
  EXPECT_EQ(info.level_result(), "pass");
  EXPECT_EQ(info.fail_reason(), "");
}

// A level's buffs as the record reads them: a live target-removing buff or none.
class TargetRemovingBuffs final : public ILevelBuffs {
 public:
  void Update(float) override {}
  void OnOrderFinished(LevelCollection&, Customer&) override {}
  bool TryConsume(BuffType) override { return false; }
  // Both conditions matter: with a negative `removed` the level has a buff manager but no live
  // buff, and questions about other buff types are answered with false.
  bool HasBuff(BuffType type) const override { return removed >= 0 && type == BuffType::RemoveLevelTarget; }
  bool IsDoubleCoinRunning() const override { return false; }
  int RemovedLevelPassType() const override { return removed; }
  int removed = -1;
};

TEST_F(LevelResultTest, TheRecordNamesTheGoalATargetRemovingBuffTookOff) {
  const auto& info = GameBIManager::Instance()->LevelInfo;
  struct Case {
    const char* name;
    int removed;  // -1: the level has buffs but none removes a goal
    bool hasBuffs;
    const char* mode2;
    const char* score2;
  } cases[] = {
      {"no buffs", -1, false, "", ""},
      {"buffs without the removing one", -1, true, "", ""},
      {"the dish goal removed", 1, true, "E_Dish", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is shared by the cases, so it is emptied first; otherwise a second goal written
    // by one case could still be there in the next.
    GameBIManager::Instance()->LevelInfo.Clear();
    auto level = CoinLevel();  // one goal
    if (c.hasBuffs) {
      auto buffs = std::make_unique<TargetRemovingBuffs>();
      buffs->removed = c.removed;
      // The level takes ownership here and the local pointer is empty afterwards, so `removed` has
      // to be set before the move.
      level->BuffMgr = std::move(buffs);
    }
    level->LevelResult->OnGameEnd();
    level->LevelResult->SendEvent(false);
    // The level has a single goal of its own, so a name in the second goal's field can come only
    // from the buff. The score is reported as the text "0", not left empty.
    EXPECT_EQ(info.level_mode2(), c.mode2);
    EXPECT_EQ(info.level_score2(), c.score2);
  }
}

TEST_F(LevelResultTest, AnEndlessLevelIsWonWithoutAFailConditionWhateverTheScore) {
  auto level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 5,
                                                 Corvane::EActivityType::OPS_EVENT_TYPE_ENDLESS, false);
  auto& result = *level->LevelResult;
  // The score is still 0 here; the missing fail condition is enough to win.
  EXPECT_TRUE(result.OnGameEnd()) << "score 0 of 60";
  result.TriggeredFailedType = GameFailedTypeEnum::E_Leave;
  EXPECT_FALSE(result.OnGameEnd());
  // With the second chances at their maximum the same E_Leave no longer loses the level, although
  // the condition is still set on the result.
  GameStaticMemberManager::Instance()->SecondChanceBoostTime = GameCommonConst::C_MaxSecondChanceBoostTime;
  EXPECT_TRUE(result.OnGameEnd()) << "every second chance was used";
}

TEST_F(LevelResultTest, TheRecordNamesTheEventsOwnEntryCountOfAnEventLevel) {
  using T = Corvane::EActivityType;
  // The save's count of level 1011 would be 2; the events keep their own.
  GameHelper::AddLevelEnterTime(1011);
  GameHelper::AddLevelEnterTime(1011);
  std::vector<int> asked;
  // `type` is captured by value because it changes with each round, `asked` by reference so that
  // all hooks write to one list. The hooks refer to a local of this test, which is why they are
  // replaced with empty ones further down.
  for (int type : {24, 34, 35, 36})
    EventLevelEntry::SetCountHook(type, [&asked, type](int activityLevelId) {
      asked.push_back(activityLevelId);
      // The answer carries both the hook and its argument: type 24 asked about event level 7 gives
      // 2407. A wrong hook or a wrong level id would show in the number.
      return type * 100 + activityLevelId;
    });
  // Xmas bell, Halloween 2020, Christmas 2020, rogue-like; then a normal and an endless level.
  struct Case {
    int type;
    unsigned expected;
  } cases[] = {{24, 2407}, {34, 3407}, {35, 3507}, {36, 3607}, {0, 2}, {10, 2}};
  const auto& info = GameBIManager::Instance()->LevelInfo;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 7,
                                                   static_cast<T>(c.type), false);
    // The report is sent without OnGameEnd before it: the entry count does not depend on how the
    // play ended.
    level->LevelResult->SendEvent(true);
    EXPECT_EQ(info.enter_time(), c.expected);
  }
  // One question from each of the four event levels, each with 7, the event's level, and not 1011.
  // The normal and the endless level add no question; they report the save's count of 2.
  EXPECT_EQ(asked, (std::vector<int>{7, 7, 7, 7})) << "only event levels ask their event, by event level";
  // An event that filled no count reports none.
  for (int type : {24, 34, 35, 36}) EventLevelEntry::SetCountHook(type, {});
  auto level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 7,
                                                 static_cast<T>(35), false);
  level->LevelResult->SendEvent(true);
  // The save still holds 2 entries for level 1011, so 0 shows that an event level does not fall
  // back on that count.
  EXPECT_EQ(info.enter_time(), 0u);
}

TEST_F(LevelResultTest, AWonLevelRaisesItsCheckpointWithTheLastDigitAsStars) {
  std::vector<int> stars;
  EventDispatcher::Instance()->AddEventListener(
      "PASS_CHECKPOINT", [&](BaseEvent& e) { stars.push_back(static_cast<PassCheckPointEvent&>(e).CheckPointPassStar); });
  // The last digits are 3 and 1, so the expected list also shows that the events arrive in the
  // order the levels were won.
  for (int id : {1033, 1021}) {
    auto level = Level(id);
    // At least 1000 and never below the goal, so the level is won whatever goal its row has.
    level->LevelResult->CurrentScore = std::max(1000, level->LevelResult->NeedScore);
    ASSERT_TRUE(level->LevelResult->OnGameEnd());
    level->LevelResult->SendEvent(false);
  }
  // Ends at score 0. If a lost level raised the event too, a 2 would appear at the end of the
  // list.
  auto lost = Level(1012);
  lost->LevelResult->OnGameEnd();
  lost->LevelResult->SendEvent(false);
  // The list is checked only after a step, so events delivered on the next frame are included.
  Step();
  EXPECT_EQ(stars, (std::vector<int>{3, 1}));
}

TEST_F(LevelResultTest, RewardsOfTheRowAreGivenUnlessTheLevelIsReunlocked) {
  auto level = CoinLevel();
  // The rewards are read from the row when the level ends, so setting them after the build is
  // enough. No score is set either: OnGameEnd fills these two fields without the goal being
  // reached.
  level->CopyConfig->BonusDiamond = 3;
  level->CopyConfig->UnlockFragment = 1;
  level->LevelResult->OnGameEnd();
  EXPECT_EQ(level->LevelResult->RewardDiamond, 3);
  EXPECT_EQ(level->LevelResult->RewardFragment, 1);

  // The save keeps these ids as text. The row's diamonds are set again below, so the 0 comes from
  // this entry and not from an empty row.
  Cook().ReunlockLevelIds.Add("1011");
  auto again = CoinLevel();
  again->CopyConfig->BonusDiamond = 3;
  again->LevelResult->OnGameEnd();
  EXPECT_EQ(again->LevelResult->RewardDiamond, 0);
}

TEST_F(LevelResultTest, TheVideoDoublesTheCoinsOfAWonLevelOnly) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;
  // Gives the play 20 coins to double while the score stays below the goal of 60, so the first end
  // is a loss.
  result.OnCombo(2);
  result.OnGameEnd();
  result.OnWatchVideo();
  EXPECT_EQ(result.RewardCoins, 20) << "lost: unchanged";
  const auto& info = GameBIManager::Instance()->LevelInfo;
  result.SendEvent(false);
  EXPECT_FALSE(info.rv_double_coins()) << "no video doubled a lost level";
  // Setting the score by hand only decides the win. The reward is still built from the 20 combo
  // coins actually earned, so the video makes it 40 and not 120.
  result.CurrentScore = 60;
  result.OnGameEnd();
  result.OnWatchVideo();
  EXPECT_EQ(result.RewardCoins, 40);
  // The combo coins are doubled along with the reward, so the parts still add up to the total.
  EXPECT_EQ(result.ComboCoin, 40);
  // The record of the play reports the doubled coins.
  result.SendEvent(false);
  EXPECT_TRUE(info.rv_double_coins());
}

TEST_F(LevelResultTest, ChosenBoostsArePaidAndKeepTheirEffectWhenTheInventoryCannotSupplyThem) {
  Give(BoostTypeEnum::E_SupperCook, 2);
  Give(BoostTypeEnum::E_InstantCook, 1);
  // One boost that is held, one that is not, and one that is free: the three ways a chosen boost
  // can meet the inventory.
  auto level = Level(1011, {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit},
                     {BoostTypeEnum::E_InstantCook});
  const auto& result = *level->LevelResult;
  EXPECT_TRUE(result.UseSuperCookBoost);
  EXPECT_EQ(Held(BoostTypeEnum::E_SupperCook), 1);
  EXPECT_TRUE(result.UseDoubleCoinBoost) << "none held: the play keeps the chosen boost";
  EXPECT_EQ(Held(BoostTypeEnum::E_DoubleProfit), 0) << "and the inventory does not go below zero";
  EXPECT_TRUE(result.UseInstantBoost);
  EXPECT_EQ(Held(BoostTypeEnum::E_InstantCook), 1) << "a free boost is not taken";

  // A retry pays again.
  level->ResetByGame({BoostTypeEnum::E_SupperCook}, {});
  // The result is read through the level again after the reset, because the reference taken above
  // belongs to the play before it.
  EXPECT_TRUE(level->LevelResult->UseSuperCookBoost);
  EXPECT_EQ(Held(BoostTypeEnum::E_SupperCook), 0);
  // The first build and the first retry have used up both E_SupperCook boosts, so this retry
  // starts with none.
  level->ResetByGame({BoostTypeEnum::E_SupperCook}, {});
  EXPECT_TRUE(level->LevelResult->UseSuperCookBoost) << "none left: the retry keeps it too";
  EXPECT_EQ(Held(BoostTypeEnum::E_SupperCook), 0);
  // A boost not chosen does not work.
  EXPECT_FALSE(level->LevelResult->UseDoubleCoinBoost);
}

TEST_F(LevelResultTest, AFreeBoostFromARunningUnlimitedBoostIsNotReportedAsUsed) {
  StoreUIModel::Instance()->AddUnlimitedBoost(
      StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_SupperCook), 3'600'000,
      RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  Give(BoostTypeEnum::E_DoubleProfit, 1);
  auto level = Level(1011, {BoostTypeEnum::E_DoubleProfit}, {BoostTypeEnum::E_SupperCook});
  const auto& info = GameBIManager::Instance()->LevelInfo;
  // The unlimited boosts are in the record as soon as the level is built; no report has been sent
  // yet.
  EXPECT_EQ(info.boost_no_burn_infinite(), 1u);
  EXPECT_EQ(info.boost_double_coins_infinite(), 0u) << "chosen, not given free";
  ASSERT_TRUE(level->LevelResult->UseSuperCookBoost);
  level->LevelResult->OnGameEnd();
  level->LevelResult->SendEvent(true);
  // The free boost works during the play and still counts as 0 used, while the paid one counts as
  // 1.
  EXPECT_EQ(info.boost_no_burn(), 0u);
  EXPECT_EQ(info.boost_double_coins(), 1u);
  // Sending with true reports the play as quit, for the result as well as for the reason.
  EXPECT_EQ(info.level_result(), "quit");
  EXPECT_EQ(info.fail_reason(), "quit");
}

TEST_F(LevelResultTest, CookerExperienceGoesToThePickedUpgradesOfAWonLevel) {
  // Map 1 upgrades: 1 burger (food, rows at levels 0-2), 2 grill (area 11), ...
  auto& data = *Cook().UpgradeData->MapData(1);
  // The two saved levels separate the cases: upgrade 1 at level 1 can still gain experience,
  // upgrade 2 at level 2 cannot.
  data.UpgradeLevels.Set("1", 1);
  data.UpgradeLevels.Set("2", 2);
  auto level = Level(1011);
  // CookerExp is called only after a won end, so the score is set to exactly the goal, which is
  // enough to win.
  level->LevelResult->CurrentScore = level->LevelResult->NeedScore;
  ASSERT_TRUE(level->LevelResult->OnGameEnd());
  level->LevelResult->CookerExp();
  int exp = 0;
  EXPECT_TRUE(data.CookerExps.TryGetValue("1", exp));
  EXPECT_EQ(exp, 21) << "the row's CookerExp";
  EXPECT_FALSE(data.CookerExps.ContainsKey("2")) << "an upgrade at level 2 gains nothing";

  Cook().ReunlockLevelIds.Add("1011");
  auto again = Level(1011);
  again->LevelResult->CurrentScore = again->LevelResult->NeedScore;
  again->LevelResult->OnGameEnd();
  again->LevelResult->CookerExp();
  data.CookerExps.TryGetValue("1", exp);
  // Experience adds up in the save over plays: the 21 from before and 2 more.
  EXPECT_EQ(exp, 23) << "a re-unlocked level gives 2";
}

TEST_F(LevelResultTest, ADishGoalOfASubLevelEndsItWhenReached) {
  // The final true makes this a sub level; the fixture's Level helper always passes false there,
  // so the level is constructed directly.
  auto level = std::make_unique<LevelCollection>(1013, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                                 static_cast<Corvane::EActivityType>(0), true);
  struct Listener {
    int ends = 0;
    void OnEnd() { ++ends; }
  } listener;
  auto* bus = GameEventDispatcher::Instance();
  // The bus is a singleton and keeps the listener's address, so the local listener is taken off
  // again at the end of the test.
  bus->AddListener(GameEventConst::C_GameEnd, &listener, &Listener::OnEnd);
  auto& result = *level->LevelResult;
  ASSERT_EQ(result.PassType, GamePassTypeEnum::E_Dish);
  // The row's dish goal (8 or more dishes in the sample).
  const int need = result.NeedScore;
  // With a goal of 1 the loop below would serve nothing and could not show that an unfinished goal
  // leaves the level running.
  ASSERT_GT(need, 1);
  for (int i = 0; i < need - 1; ++i) result.OnProvideFood(105);
  EXPECT_EQ(listener.ends, 0);
  // The dish that reaches the goal raises the end within this call: the count is already 1 on the
  // next line, without a step in between.
  result.OnProvideFood(105);
  EXPECT_EQ(listener.ends, 1);
  bus->RemoveListener(GameEventConst::C_GameEnd, &listener, &Listener::OnEnd);
}

TEST_F(LevelResultTest, DebugSuccessFillsTheGoalAndRewards) {
  auto level = CoinLevel();
  auto& result = *level->LevelResult;
  result.TriggeredFailedType = GameFailedTypeEnum::E_Drop;
  result.OnCombo(2);
  result.DebugForceSuccess();
  EXPECT_TRUE(result.IsSuccess);
  EXPECT_EQ(result.TriggeredFailedType, GameFailedTypeEnum::E_None);
  EXPECT_EQ(result.CurrentScore, 60);
  // The goal of 60 is filled on top of the 20 coins already earned by the combo, so the reward is
  // 80 while the score is exactly the goal.
  EXPECT_EQ(result.RewardCoins, 20 + 60);
}

// The HUD's collection-rank answer: a smile ratio for every level it is asked about.
class SmileRatioAnswer final : public IHudEventWidgets {
 public:
  // An empty value means that no smile event runs. It differs from a ratio of 0, which every
  // customer would reach.
  std::optional<float> CollectionSmileRatio(LevelCollection*) override { return ratio; }
  std::optional<float> ratio;
};

TEST_F(LevelResultTest, ACollectionRankLevelCountsASmilePerFinishedOrderAtTheEventsRatio) {
  SmileRatioAnswer answer;
  answer.ratio = 0.5f;
  // The list holds the address of a local, so the answer is removed again at the end of the test.
  HudEventWidgets::Add(&answer);
  auto level = CoinLevel();
  // The type is changed after the build and still takes effect, so it is looked at as each order
  // finishes. The switch to another event further down relies on the same.
  level->ActivityType = CorvaneKit::Storage::EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK;
  auto& result = *level->LevelResult;
  // Patience 0.6 and 0.5 both count against a ratio of 0.5, so the limit itself is included.
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.6f));
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.5f));
  EXPECT_EQ(result.CurrentSmileCount, 2) << "at or above the ratio";
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.4f));
  EXPECT_EQ(result.CurrentSmileCount, 2) << "below the ratio";
  // Only one of the two foods is served. The smile count rises from 2 to 3, while the served
  // customers stay at the three full orders before it.
  result.OnOrderFinish(MakeCustomer(*level, {901, 902}, 1, 0.9f));
  EXPECT_EQ(result.CurrentSmileCount, 3) << "a customer leaving part-served smiles too, as the HUD flies it";
  EXPECT_EQ(result.ServeCustomerCount, 3) << "but is no served customer";
  answer.ratio.reset();
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.9f));
  EXPECT_EQ(result.CurrentSmileCount, 3) << "no smile event runs";
  // The ratio is set again so that only the level's event type can be what stops the smile.
  answer.ratio = 0.5f;
  level->ActivityType = CorvaneKit::Storage::EActivityType::OPS_EVENT_TYPE_WIN_STREAK;
  result.OnOrderFinish(MakeCustomer(*level, {901}, 1, 0.9f));
  EXPECT_EQ(result.CurrentSmileCount, 3) << "another event's level";
  HudEventWidgets::Remove(&answer);
}

}  // namespace
}  // namespace leveltest
