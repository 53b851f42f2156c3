// The Game scene state with recording stand-ins for the parts other issues
// build: the per-frame order on the scaled frame time, pause, the serving and
// combo events, the boosts (applied only when the store's take succeeds),
// the level-end rules with their energy, the retry, and a clean exit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelDriverTest.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelResult.h"
#include "level/helpers/GameHelper.h"
#include "economy/store/StoreUIModel.h"
#include "ui/UIManager.h"

namespace leveldrivertest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds customers that can be sent with serving events, and short ways to win or lose the running
// level.
class SceneFsmGameTest : public LevelDriverTest {
 protected:
  // The vector holds owners, so its growth does not move the customers and the returned pointer
  // stays good for the whole test. The customers outlive the level too, as TearDown runs before
  // the members are destroyed.
  RecordingCustomer* MakeCustomer() {
    made_.push_back(std::make_unique<RecordingCustomer>());
    made_.back()->log = &log;
    return made_.back().get();
  }
  std::vector<std::unique_ptr<RecordingCustomer>> made_;
  // Unlocks the second-chance boosts (add customers, add time, resurrection) from the start.
  static void UnlockSecondChanceBoosts() {
    // Changes the loaded configuration rows themselves, so it has to be called before the loss
    // whose window depends on them. A missing row makes at() throw.
    for (int id : {4, 5, 8}) GameConfigManager::Instance()->BoostConfigDic.at(id)->UnlockLevel = 0;
  }
  void Win() {
    Level()->LevelResult->CurrentScore = Level()->LevelResult->NeedScore;
    Bus()->Dispatch(GameEventConst::C_GameEnd);
  }
  // A score of 0 loses as long as the level needs more than that.
  void Lose() {
    Level()->LevelResult->CurrentScore = 0;
    Bus()->Dispatch(GameEventConst::C_GameEnd);
  }
};

TEST_F(SceneFsmGameTest, TicksThePartsInOrderOnTheScaledFrameTime) {
  EnterLevel(1011);
  state->SetSpeedRatio(2);
  Frames(1, 0.5f);
  // The level collection first (it passes the boost-buff time to the HUD and
  // has counted the frame when the customers tick), then customers, HUD,
  // idle hint and robot, all with the scaled time.
  EXPECT_THAT(Take(), ElementsAre("hud.UpdateBoostBuff 1", "customers.Tick 1 at 1", "hud.Tick 1", "idle.Tick 1",
                                  "robot.Tick 1"));
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 1.0f);

  // A served food starts a combo; its countdown ticks between the HUD and the idle hint.
  Bus()->Dispatch(GameEventConst::C_ProvideFood, 105, static_cast<Customer*>(MakeCustomer()));
  // The first food gives count 1 and a full progress of 1, and the HUD is told before the customer
  // shows the effect.
  EXPECT_THAT(Take(), ElementsAre("hud.OnPrivideFood", "hud.SetComboCount 1", "hud.SetComboProgressValue 1",
                                  "hud.OnCombo 1", "customer.AddComboEffect 1"));
  // 0.25 s at ratio 2 is 0.5 s for each part.
  Frames(1, 0.25f);
  const CallLog frame = Take();
  // A fatal check, because the lines below index into the list. Six entries are the five of a
  // plain frame plus the combo's progress.
  ASSERT_EQ(frame.size(), 6u) << testing::PrintToString(frame);
  EXPECT_EQ(frame[2], "hud.Tick 0.5");
  // Compares the start of the entry only, since the value after it depends on how long a combo
  // lasts.
  EXPECT_EQ(frame[3].rfind("hud.SetComboProgressValue ", 0), 0u);
  EXPECT_EQ(frame[4], "idle.Tick 0.5");
}

// The good ratio is set again in each round, so both 0 and -1 are tried against a known 3.
TEST_F(SceneFsmGameTest, KeepsTheLastRatioWhenGivenOneNotAboveZero) {
  EnterLevel(1011);
  for (float bad : {0.0f, -1.0f}) {
    state->SetSpeedRatio(3);
    state->SetSpeedRatio(bad);
    EXPECT_FLOAT_EQ(state->GetSpeedRatio(), 3.0f);
  }
}

TEST_F(SceneFsmGameTest, APausedLevelAdvancesNothing) {
  EnterLevel(1011);
  // Lets both clocks move off 0, so that a pause which reset them would be noticed as well as one
  // which let them run.
  Frames(6);
  const float elapsed = state->SceneTotalElapseTime();
  const float running = Level()->RunningTime();
  Take();
  Bus()->Dispatch(GameEventConst::C_GamePause);
  EXPECT_TRUE(state->IsPause);
  // A pause also restarts the idle hint's time; the resume further down has no such counterpart.
  EXPECT_THAT(Take(), ElementsAre("customers.Pause", "hud.Pause", "idle.ResetTime"));
  EXPECT_TRUE(Level()->ComboMgr->IsPause());
  // Half a second of frames must not log a single call, not even the boost-buff update that comes
  // first in a running frame.
  Frames(30);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), elapsed);
  EXPECT_FLOAT_EQ(Level()->RunningTime(), running);

  Bus()->Dispatch(GameEventConst::C_GameResume);
  EXPECT_THAT(Take(), ElementsAre("customers.Resume", "hud.Resume"));
  EXPECT_FALSE(Level()->ComboMgr->IsPause());
  Frames(1);
  EXPECT_GT(state->SceneTotalElapseTime(), elapsed);
}

// Enters by hand, because EnterLevel would run the deferred step and clear the log this test
// reads.
TEST_F(SceneFsmGameTest, NothingRunsBeforeTheDeferredSetUp) {
  EnterGameParm p;
  p.LevelID = 1011;
  state = std::make_unique<SceneFsmGame>();
  state->Enter({SceneType::Game, p});
  EXPECT_FALSE(state->IsInit());
  // An update between Enter and the deferred step has to be harmless: there is no level yet and no
  // energy has been taken.
  state->Update(1);
  EXPECT_EQ(state->CurrentLevelCollection(), nullptr);
  EXPECT_EQ(Energy(), 3);
  Step();
  EXPECT_TRUE(state->IsInit());
  // Customers first, the HUD once the desk is built, the robot last.
  EXPECT_THAT(Take(), ElementsAre("customers.Init", "hud.Init", "robot.Init"));
  EXPECT_EQ(Energy(), 2);
  // The fail counter already goes up at entry, before the level has been won or lost.
  EXPECT_EQ(Cook().LevelFailTimes.Get(), 1);
}

// The entry carries no EnterGameParm. The state then stays uninitialised after the deferred step,
// accepts updates without effect and spends no energy.
TEST_F(SceneFsmGameTest, ABadEntryStartsNoLevel) {
  state = std::make_unique<SceneFsmGame>();
  state->Enter({SceneType::Game});
  Step();
  EXPECT_FALSE(state->IsInit());
  state->Update(1);
  EXPECT_EQ(Energy(), 3);
}

TEST_F(SceneFsmGameTest, ServingEventsReachResultHudAndCombo) {
  EnterLevel(1011);
  Customer* customer = MakeCustomer();
  // A finished and a half-done order end in the same HUD call and differ only in its flag.
  Bus()->Dispatch(GameEventConst::C_OrderFinish, customer);
  Bus()->Dispatch(GameEventConst::C_OrderHalfDone, customer);
  EXPECT_THAT(Take(), ElementsAre("hud.OnOrderFinish done", "hud.OnOrderFinish half"));
  // No frame runs between the two servings, so the combo's countdown cannot end in between and the
  // count reaches 2.
  Bus()->Dispatch(GameEventConst::C_ProvideFood, 105, customer);
  Bus()->Dispatch(GameEventConst::C_ProvideFood, 105, customer);
  EXPECT_EQ(Level()->ComboMgr->CurrentComboCount(), 2);
  EXPECT_TRUE(Has(Take(), "customer.AddComboEffect 2"));
  EXPECT_EQ(Level()->ComboMgr->MaxComboRecord(), 2);
}

// ---- boosts ----

TEST_F(SceneFsmGameTest, PaidBoostsWithoutPaymentDoNothing) {
  EnterLevel(1011);
  // About one second has to pass first; at 0 a time boost that was wrongly applied could not be
  // seen on the clock.
  Frames(60);
  const float elapsed = state->SceneTotalElapseTime();
  Take();
  for (BoostTypeEnum type : {BoostTypeEnum::E_AddCustomer, BoostTypeEnum::E_AddTime, BoostTypeEnum::E_Resurgence}) {
    SCOPED_TRACE(static_cast<int>(type));
    HoldBoost(type, 0);
    // Each boost is tried on a paused level, because a boost that applies also resumes it. A
    // refused one has to leave the pause as it is.
    Bus()->Dispatch(GameEventConst::C_GamePause);
    Take();
    Bus()->Dispatch(GameEventConst::C_UseBoost, type);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(state->IsPause);
    EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), elapsed);
  }
  // A refused boost is not counted in the analytics record either.
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_more_customer(), 0u);
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_more_time(), 0u);
}

TEST_F(SceneFsmGameTest, PaidBoostsTakeOneFromTheStoreAndApply) {
  EnterLevel(1011);
  // 2400 frames are about 40 s, enough to take off 30 s without reaching the floor of 0.
  Frames(60 * 40);
  HoldBoost(BoostTypeEnum::E_AddCustomer, 2);
  HoldBoost(BoostTypeEnum::E_AddTime, 1);
  Bus()->Dispatch(GameEventConst::C_GamePause);
  Take();
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_AddCustomer);
  // The customers are added while the level is still paused, and the resume follows.
  EXPECT_THAT(Take(), ElementsAre("customers.AddMoreCustomer 3", "customers.Resume", "hud.Resume"));
  // One of the two held is spent; the boost's enum number is also its number in the store.
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(4), 1);
  EXPECT_FALSE(state->IsPause);

  // Row 5 lasts 30 s; about 40 s have run.
  const float elapsed = state->SceneTotalElapseTime();
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_AddTime);
  // The clock is a sum of many float frames, hence a tolerance instead of an exact comparison.
  EXPECT_NEAR(state->SceneTotalElapseTime(), elapsed - 30, 1e-3);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(5), 0);
  // None left: a second use changes nothing.
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_AddTime);
  EXPECT_NEAR(state->SceneTotalElapseTime(), elapsed - 30, 1e-3);
  // One use each: the second try at extra time found none held and added nothing to the count.
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_more_customer(), 1u);
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_more_time(), 1u);
}

// The test gives itself no boosts to hold, since the video path takes nothing from the store.
TEST_F(SceneFsmGameTest, VideoBoostsAreFreeAndSmaller) {
  EnterLevel(1011);
  // About 4 s have run when the video's 10 s come off, so without the floor the clock would stand
  // near -6.
  Frames(60 * 4);
  Take();
  Bus()->Dispatch(GameEventConst::C_UseVideoBoost, BoostTypeEnum::E_AddCustomer);
  EXPECT_TRUE(Has(Take(), "customers.AddMoreCustomer 1"));
  // 30 / 3 = 10 s, floored at 0.
  Bus()->Dispatch(GameEventConst::C_UseVideoBoost, BoostTypeEnum::E_AddTime);
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 0.0f);
  // Video uses have counters of their own, apart from those of the paid boosts.
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_more_customer_ad(), 1u);
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_more_time_ad(), 1u);
}

TEST_F(SceneFsmGameTest, FoodBoostsNeedOneHeldAndAreTakenOnlyWhenAFoodWasHandedOut) {
  EnterLevel(1011);
  // None held: no food is handed out.
  HoldBoost(BoostTypeEnum::E_SmallFood, 0);
  HoldBoost(BoostTypeEnum::E_BigFood, 0);
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_SmallFood);
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_BigFood);
  // With none held the customers are not even asked, but the HUD refreshes its boost display all
  // the same.
  EXPECT_THAT(Take(), ElementsAre("hud.RefreshFoodBoostUI", "hud.RefreshFoodBoostUI"));

  HoldBoost(BoostTypeEnum::E_SmallFood, 2);
  HoldBoost(BoostTypeEnum::E_BigFood, 2);
  customers->smallFoodOk = false;
  customers->bigFoodOk = false;
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_SmallFood);
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_BigFood);
  // With boosts held the customers are asked first and refuse here, so the count of 2 is left
  // untouched below.
  EXPECT_THAT(Take(), ElementsAre("customers.TryUseSmallFood", "hud.RefreshFoodBoostUI", "customers.UseBigFood",
                                  "hud.RefreshFoodBoostUI"));
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(6), 2);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(7), 2);
  customers->smallFoodOk = true;
  customers->bigFoodOk = true;
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_SmallFood);
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_BigFood);
  // The food was handed out this time, so one of each is taken and 2 becomes 1.
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(6), 1);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(7), 1);
  // The level's free cake costs nothing, even with none held.
  Level()->FreeSmallCake = true;
  // With none held, only the free cake can get the call through to the customers. The count has to
  // stay 0 and not drop below it.
  HoldBoost(BoostTypeEnum::E_SmallFood, 0);
  Take();
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_SmallFood);
  EXPECT_TRUE(Has(Take(), "customers.TryUseSmallFood"));
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(6), 0);
  EXPECT_EQ(GameBIManager::Instance()->LevelInfo.boost_candy_used(), 2u);
}

TEST_F(SceneFsmGameTest, AResurrectionRepairsWhatEndedTheLevel) {
  EnterLevel(1011);
  HoldBoost(BoostTypeEnum::E_Resurgence, 1);
  // An ended level leaves two marks, the HUD's flag and the failure type, and the resurrection has
  // to clear both or the level would still count as over.
  hud.gameEnd = true;
  Level()->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Leave;
  Take();
  Bus()->Dispatch(GameEventConst::C_UseBoost, BoostTypeEnum::E_Resurgence);
  // Patience is restored before the customers run again, and the HUD's end flag is cleared last.
  EXPECT_THAT(Take(), ElementsAre("customers.ResetPatienceByBoost", "customers.Resume", "hud.Resume", "hud.ClearGameEnd"));
  EXPECT_EQ(Level()->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_None);
  EXPECT_FALSE(hud.gameEnd);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(8), 0);
}

TEST_F(SceneFsmGameTest, ExtraTimeFromAnOfferPassesOnlyTheTimeThatHadRun) {
  EnterLevel(1011);
  // About 5 s have run, and the offer below gives 20 s. The customers get the 5 s and the clock
  // stops at 0 instead of going to -15.
  Frames(60 * 5);
  Bus()->Dispatch(GameEventConst::C_GamePause);
  Take();
  const float elapsed = state->SceneTotalElapseTime();
  Bus()->Dispatch(GameEventConst::C_GameAddTime, 20.0f);
  const CallLog calls = Take();
  ASSERT_FALSE(calls.empty());
  // Num gives the expected time the same rounding as the logged one. Only the first call is
  // compared; the resume follows it.
  EXPECT_EQ(calls[0], "customers.AddMoreTime " + Num(elapsed));
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 0.0f);
  EXPECT_FALSE(state->IsPause);  // "GameResume" follows
}

// ---- end of a level ----

TEST_F(SceneFsmGameTest, AWonLevelGivesItsEnergyBackUnlessTheRulesSayOtherwise) {
  struct Case {
    const char* name;
    EActivityType type;
    bool unlimited;
    // Starting from 3, a normal level goes to 2 and back to 3, an endless one stays at 2 after the
    // win, and the last two never leave 3.
    int afterEntry, afterWin;
  };
  const std::vector<Case> cases = {
      {"normal", EActivityType{}, false, 2, 3},
      {"endless", EActivityType::OPS_EVENT_TYPE_ENDLESS, false, 2, 2},
      // The rogue-like event spends its own energy, never the normal one.
      {"rogue-like", EActivityType::OPS_EVENT_TYPE_ROGUELIKE, false, 3, 3},
      {"unlimited", EActivityType{}, true, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetEnergy(3);
    // Set in every round, so a case without unlimited energy explicitly switches it off.
    EnergyModel::Instance()->SetEnergyUnlimitedTimeDirectly(c.unlimited ? 3'600'000 : 0);
    EnterLevel(1011, c.type);
    EXPECT_EQ(Energy(), c.afterEntry);
    Win();
    EXPECT_TRUE(state->IsPause);
    EXPECT_TRUE(Has(Take(), "windows.LevelCompleted 0"));
    EXPECT_EQ(Energy(), c.afterWin);
    // The level has to be left before the next round, where EnterLevel replaces the state.
    state->Exit();
  }
}

TEST_F(SceneFsmGameTest, ALostLevelOffersMoreGuestsWhileTheCounterAllows) {
  // With these boosts locked the very first loss would open the failed window, as the next test
  // shows.
  UnlockSecondChanceBoosts();
  // Opens an analytics record by hand; together with the second one near the end it makes the
  // enter count of 2.
  GameBIManager::Instance()->EnterLevel(1011, false);
  EnterLevel(1011);
  // Each loss sends the pause calls again although the level is already paused, and each offer of
  // more guests raises the counter by one.
  for (int i = 1; i <= 3; ++i) {
    Lose();
    EXPECT_THAT(Take(), ElementsAre("customers.Pause", "hud.Pause", "idle.ResetTime", "windows.Moreguest"));
    EXPECT_EQ(GameStaticMemberManager::Instance()->SecondChanceBoostTime, i);
  }
  // At the limit the failed window opens instead.
  GameStaticMemberManager::Instance()->SecondChanceBoostTime = GameCommonConst::C_MaxSecondChanceBoostTime;
  Lose();
  EXPECT_TRUE(Has(Take(), "windows.LevelFailed"));
  // A new analytics record (entry or retry) restarts the count and counts the entry.
  GameStaticMemberManager::Instance()->IsRetryUINow = true;
  GameBIManager::Instance()->EnterLevel(1011, true);
  EXPECT_EQ(GameStaticMemberManager::Instance()->SecondChanceBoostTime, 0);
  EXPECT_FALSE(GameStaticMemberManager::Instance()->IsRetryUINow);
  EXPECT_EQ(GameHelper::GetLevelEnterTime(1011), 2);
  EXPECT_EQ(Energy(), 2);  // a loss gives nothing back
}

// The second-chance boosts keep their configured unlock levels here, so the counter at 0 is not
// enough to get the offer.
TEST_F(SceneFsmGameTest, ALostLevelWithoutASecondChanceBoostShowsTheFailedWindow) {
  EnterLevel(1011);
  Lose();
  const CallLog calls = Take();
  EXPECT_TRUE(Has(calls, "windows.LevelFailed"));
  EXPECT_FALSE(Has(calls, "windows.Moreguest"));
}

TEST_F(SceneFsmGameTest, ARetryResetsThePartsAndSpendsEnergyAgain) {
  EnterLevel(1011);
  // Moves both clocks off 0, so the zeros checked after the retry come from the reset.
  Frames(60);
  Lose();
  Take();
  Bus()->Dispatch(GameEventConst::C_GameReset, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{});
  // The retry pauses the parts first and only then resets them, customers before the HUD.
  EXPECT_THAT(Take(), ElementsAre("customers.Pause", "hud.Pause", "idle.ResetTime", "customers.ResetByGame",
                                  "hud.ResetByGame"));
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 0.0f);
  EXPECT_FLOAT_EQ(Level()->RunningTime(), 0.0f);
  EXPECT_TRUE(state->IsPause);  // until the level-goal window resumes it
  // Entry takes the energy from 3 to 2 and the retry from 2 to 1; the loss in between returns
  // none.
  EXPECT_EQ(Energy(), 1);
  // One for the entry and one for the retry; the loss itself adds nothing.
  EXPECT_EQ(Cook().LevelFailTimes.Get(), 2);
}

TEST_F(SceneFsmGameTest, ARetryTakesItsChosenBoostsAgainAndKeepsThemWhenNoneIsLeft) {
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  EnterGameParm p;
  p.LevelID = 1011;
  p.BoostIds = {BoostTypeEnum::E_SupperCook};
  // Entered by hand, as EnterLevel has no way to pass chosen boosts.
  state = std::make_unique<SceneFsmGame>();
  state->Enter({SceneType::Game, p});
  Step();
  ASSERT_TRUE(state->IsInit());
  EXPECT_TRUE(Level()->LevelResult->UseSuperCookBoost);
  // The entry takes the only one held, so the first retry below finds none.
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 0);
  const std::vector<BoostTypeEnum> chosen = {BoostTypeEnum::E_SupperCook};
  Bus()->Dispatch(GameEventConst::C_GameReset, chosen, std::vector<BoostTypeEnum>{});
  EXPECT_TRUE(Level()->LevelResult->UseSuperCookBoost) << "none left: the retry keeps the chosen boost";
  // Stays at 0: keeping the boost without payment must not push the count below zero.
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 0);
  // With one in stock again the retry pays for the same choice, and 1 becomes 0.
  HoldBoost(BoostTypeEnum::E_SupperCook, 1);
  Bus()->Dispatch(GameEventConst::C_GameReset, chosen, std::vector<BoostTypeEnum>{});
  EXPECT_TRUE(Level()->LevelResult->UseSuperCookBoost);
  EXPECT_EQ(StoreUIModel::Instance()->BoostCount(1), 0);
}

// A rogue-like entry spends the event's energy only; its retry, as every
// retry, spends one normal energy.
TEST_F(SceneFsmGameTest, ARetrySpendsOneEnergyAlsoInARogueLikeLevel) {
  // The entry leaves the normal energy at 3, so the retry is the first to spend from it and 2
  // remain.
  EnterLevel(1011, EActivityType::OPS_EVENT_TYPE_ROGUELIKE);
  EXPECT_EQ(Energy(), 3);
  Lose();
  Bus()->Dispatch(GameEventConst::C_GameReset, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{});
  EXPECT_EQ(Energy(), 2);
}

// The switch keeps the main level alive and halted, runs a new collection on a clock of its own,
// and the sub-level's end copies its result, time left and lives into the main level before that
// one goes on.
TEST_F(SceneFsmGameTest, ASubLevelRunsInPlaceOfTheMainLevelAndHandsBackItsResult) {
  EnterLevel(1011);
  Frames(60 * 10);
  LevelCollection* main = Level();
  const float mainElapsed = state->SceneTotalElapseTime();
  ASSERT_NE(state->robotController, nullptr);
  // Marks the main level's robot, so that an idle one after each switch proves it is a different
  // robot.
  state->robotController->SetRunning(true);
  Take();
  // From here Level() returns the sub-level, which is why the main one was kept in a pointer.
  state->SwitchScene(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  LevelCollection* sub = Level();
  // Each switch makes a new robot, idle until the debug command.
  ASSERT_NE(state->robotController, nullptr);
  EXPECT_FALSE(state->robotController->IsRunning());
  ASSERT_NE(sub, main);
  EXPECT_TRUE(sub->SubLevel);
  EXPECT_TRUE(sub->IsHaveFreeBoost(BoostTypeEnum::E_SupperCook));
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 0.0f);
  // The switch also logs the set-up of its parts, so the test asks only that this call is among
  // them.
  EXPECT_THAT(Take(), testing::Contains("customers.ForceProduceCustomer 1"));
  // 270 frames, about 4.5 s on the sub-level's clock.
  Frames(60 * 4 + 30);
  EXPECT_NEAR(main->RunningTime(), 10.0f, 1e-3);  // the main level stands still
  sub->LevelResult->CurrentScore = sub->LevelResult->NeedScore;
  sub->SubLevelContinueLifeTimes = 2;
  // The same event that ends a normal level; during a sub-level it goes back to the main level
  // instead.
  Bus()->Dispatch(GameEventConst::C_GameEnd);
  ASSERT_EQ(Level(), main);
  EXPECT_EQ(main->SubLevelResult, LevelCollection::SubLevelState::Win);
  EXPECT_EQ(main->SubLevelTimeLeft, 85);  // 90 - 4.5, rounded down
  EXPECT_EQ(main->SubLevelContinueLifeTimes, 2);
  // The main level's clock continues from the value it had at the switch.
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), mainElapsed);
  const auto back = Take();
  EXPECT_THAT(back, testing::Contains("customers.SetCustomerPatientToMax"));
  // The main level gets a new idle robot; the one it had before is dropped.
  EXPECT_THAT(back, testing::IsSupersetOf({"robot.Exit", "robot.Init"}));
  ASSERT_NE(state->robotController, nullptr);
  EXPECT_FALSE(state->robotController->IsRunning());
  EXPECT_FALSE(state->IsPause);
  Frames(1);
  // One frame adds 1/60 s, so about 10.017 s are expected; 10.01 lies far enough above 10 to rule
  // out rounding.
  EXPECT_GT(main->RunningTime(), 10.01f);
}

TEST_F(SceneFsmGameTest, TheLevelGoalWindowHandsTheLevelToTheTutorial) {
  EnterLevel(1011);
  // The tutorial is set up with the level first, then the level's special guide is reset, and only
  // then is the start announced.
  state->ActionAfterGameTargetShow();
  EXPECT_THAT(Take(), ElementsAre("guide.InitGameGuideManager", "guide.ResetSpecialGuide 1011",
                                  "guide.OnLevelStart 1011"));
}

TEST_F(SceneFsmGameTest, ExitRemovesTheListenersAndReleasesTheLevel) {
  EnterLevel(1011);
  // A baseline for the check after the exit: the listeners were there, so the zeros below mean
  // they were removed.
  for (auto key : {GameEventConst::C_GameEnd, GameEventConst::C_ProvideFood, GameEventConst::C_FreeContinueLife})
    EXPECT_EQ(Bus()->ListenerCount(key), 1u);
  state->Exit();
  for (auto key : {GameEventConst::C_GameEnd, GameEventConst::C_Combo, GameEventConst::C_OrderFinish,
                   GameEventConst::C_ProvideFood, GameEventConst::C_GamePause, GameEventConst::C_GameResume,
                   GameEventConst::C_UseBoost, GameEventConst::C_UseVideoBoost, GameEventConst::C_OrderHalfDone,
                   GameEventConst::C_GameReset, GameEventConst::C_GameSwitchScene, GameEventConst::C_GameAddTime,
                   GameEventConst::C_FreeContinueLife})
    EXPECT_EQ(Bus()->ListenerCount(key), 0u) << key;
  const CallLog calls = Take();
  EXPECT_TRUE(Has(calls, "robot.Exit"));
  EXPECT_TRUE(Has(calls, "customers.ClearAll"));
  EXPECT_TRUE(Has(calls, "guide.ClearLevelCollection"));
  // The state object itself lives on after Exit, but without a level and no longer initialised, so
  // TearDown does not exit it again.
  EXPECT_EQ(state->CurrentLevelCollection(), nullptr);
  EXPECT_FALSE(state->IsInit());
  Frames(3);  // ticks of a left level do nothing
  // Nobody listens any more, so the event ends without a call into the released level.
  Bus()->Dispatch(GameEventConst::C_GameEnd);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneFsmGameTest, TheSceneStateMachineEntersTheLevel) {
  auto* go = engine::GameObject::Create("GameMain");
  SceneFsm* fsm = go->AddComponent<SceneFsm>();
  EnterGameParm p;
  p.LevelID = 1011;
  fsm->ChangeScene(SceneType::Game, {SceneType::Game, p});
  // The change of scene takes effect over several frames, each a world step followed by an update
  // of the state machine; four are enough to enter, set up and tick the level.
  for (int i = 0; i < 4; ++i) {
    Step();
    fsm->UpdateCurrFSM(kFrame);
  }
  ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::Game);
  // The cast shows that the state machine created the registered level state for this scene.
  auto* game = dynamic_cast<SceneFsmGame*>(fsm->GetSceneFsm(SceneType::Game));
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->IsInit());
  EXPECT_GT(game->SceneTotalElapseTime(), 0.0f);
  // This state belongs to the state machine and not to the fixture, whose own pointer is empty
  // here, so TearDown would not exit it before withdrawing the services.
  game->Exit();
}

}  // namespace
}  // namespace leveldrivertest
