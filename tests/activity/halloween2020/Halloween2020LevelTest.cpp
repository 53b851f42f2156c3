// The Halloween 2020 event in its levels: the ghost draw and the level's
// starting coins, the quit warning (only with won ghost coins), the
// completed window (its animation by the ghost's coins, its buttons until the
// appear animation ends), the failed and retry windows, the pause window
// and the ghost sub-level's add-life offer.
#include <gtest/gtest.h>

#include "Halloween2020Fixture.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020LevelLoading.h"
#include "activity/level/ActivityGameUITop.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/level/ActivityUtils.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "activity/level/LevelLoadingController.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "guide/world/WorldGuideManager.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/LevelCurtain.h"
#include "level/pool/GameItemPool.h"
#include "level/ui/PauseController.h"
#include "analytics/RMBI.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "ui/UIManager.h"

namespace halloween2020test {
namespace {

// Holds one level at a time. A test builds it with Level(), plays on it through the event's hooks
// and windows, and moves time with Seconds(); TearDown() drops it.
class Halloween2020LevelTest : public Halloween2020Fixture {
 protected:
  // The level goes first, while the activity state and the base fixture it was set up against
  // still exist. The base teardown comes last, as the base part was built first.
  void TearDown() override {
    level.reset();
    ActivityUtils::ResetForTests();
    Halloween2020Fixture::TearDown();
  }
  // Event level `n` on its map level, with its starting coins as the level driver gives them.
  LevelCollection& Level(int n = 1) {
    // Replaces the level held before and destroys it, so a reference from an earlier call dangles.
    // The map level id follows from n: 1 gives 97011, 2 gives 97021.
    level = std::make_unique<LevelCollection>(97001 + n * 10, std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n, M().ActivityType, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    return *level;
  }
  // Step counts frames, 60 to a second. Adding 0.5 rounds to the nearest frame, so a product that
  // lands just under a whole number loses none: 0.8 s is 48 frames.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  template <class W>
  static W* Open() {
    // Looks the window up by its controller type. The tests check the result for null before they
    // use it, because the window may not have opened.
    return UIManager::Instance()->GetUIWindow<W>();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Halloween2020LevelTest, ALevelStartsWithItsRowsCoinsAndDrawsTheGhostByItsChance) {
  // This reference is good only until the next Level() call below, so what is read through it is
  // read first.
  LevelCollection& lc = Level(1);
  // The test has added nothing yet, so the 20 are the level's own coins, given by
  // InitActivityReward inside Level().
  EXPECT_EQ(lc.GetCurrentActivityCount(M().ActivityType), 20);
  ASSERT_TRUE(lc.ActivityLevelConfig);
  EXPECT_EQ(lc.ActivityLevelConfig->LevelId(), 97011);
  ASSERT_TRUE(lc.ActivitySpriteConfig);
  // With a chance of 100 the draw cannot miss, so one level is enough to check it.
  EXPECT_TRUE(lc.ShouldProduceSuperCustomer) << "Chance 100";
  // Building level 2 destroys the level that lc refers to; lc must not be used from here on.
  EXPECT_FALSE(Level(2).ActivitySpriteConfig) << "no ghost row for level 2";

  // Works on a copy of the sample sheet and lists it under another id, so that the next levels
  // draw with the changed chance.
  Json cfg = SampleConfig();
  cfg["spriteconfig"][0]["Chance"] = 0;
  List(cfg, "hw-never");
  // Each pass builds a new level and so makes a new draw. One false result could be luck with a
  // small chance; five make a misread 0 more likely to show.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Level(1).ShouldProduceSuperCustomer) << "Chance 0";
}

TEST_F(Halloween2020LevelTest, QuittingWarnsOnlyWhenAWonGhostAddedCoins) {
  LevelCollection& lc = Level();
  // All the calls below share these two counters, so the final 1 and 0 also prove that the refused
  // first attempt ran neither callback.
  int left = 0, stayed = 0;
  EXPECT_FALSE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"))
      << "the level's own coins only";
  // 15 on top of the level's own 20 makes the 35 that the warning shows. These added coins are
  // what turns the refusal above into a warning.
  lc.AddCurrentActivityCount(M().ActivityType, 15);
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"));
  auto* warning = Open<Halloween2020DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(TextOf(warning->gameObject(), "ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText"), "35");
  // Checked before the next line reads through it, since a reference that was not bound would
  // crash the test there.
  ASSERT_NE(warning->view().GetRewardDescriptionText.Get(), nullptr);
  const std::string description = warning->view().GetRewardDescriptionText->text();
  // Init takes the actions and shows the count; the description keeps the layout's text.
  lc.AddCurrentActivityCount(M().ActivityType, 5);
  // Called again on the open window with 20 + 15 + 5 coins, so the count must become 40. The new
  // callbacks replace the first pair: closing below adds 1 to left, not 2.
  warning->Init([&] { ++stayed; }, [&] { ++left; }, &lc, "quit");
  EXPECT_EQ(warning->view().TargetQuantityText->text(), "40");
  EXPECT_EQ(warning->view().GetRewardDescriptionText->text(), description);
  // Closing the warning counts as leaving the level, not as staying: it runs the second callback.
  warning->OnCloseClick();
  Seconds(1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(stayed, 0);
  // One report for the whole run: neither the refused attempt nor the second Init adds one.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP).size(), 1u);

  // Not a Halloween level: no Halloween warning, whatever it counted.
  LevelCollection other(1011, {}, {}, 0, static_cast<decltype(M().ActivityType)>(0), false);
  other.LevelResult = std::make_unique<LevelResult>(&other);
  // 40 is more than the 35 that did raise a warning, so the refusal below can only come from the
  // level's activity type, not from its count.
  other.AddCurrentActivityCount(M().ActivityType, 40);
  EXPECT_FALSE(Halloween2020DiscontinueWarningController::Open({}, {}, &other, "quit"));
}

// Runs once without and once with ghost coins. Each pass follows the window from its first frame,
// with buttons locked, to the end of the appear animation and on to the next window.
TEST_F(Halloween2020LevelTest, TheCompletedWindowShowsTheGhostsCoinsApartAndWakesItsButtonsAfterItsAnimation) {
  struct Case {
    // Coins added on top of the level's own 20; 0 stands for a level in which no ghost was won.
    int ghost;
    const char* animation;
  } cases[] = {{0, "Halloween2020_Completed_appear"}, {15, "Halloween2020_Completed_appear2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ghost);
    LevelCollection& lc = Level();
    lc.AddCurrentActivityCount(M().ActivityType, c.ghost);
    // The model's total carries over from the first pass to the second, so only the difference is
    // compared: 20 in the first pass, 35 in the second.
    const int before = M().totalCoins();
    ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
    EXPECT_EQ(M().totalCoins() - before, 20 + c.ghost) << "saved before anything shows";
    auto* window = Open<Halloween2020LevelCompletedUIController>();
    ASSERT_NE(window, nullptr);
    engine::GameObject* root = window->gameObject();
    EXPECT_EQ(window->PlayedAnimation(), c.animation);
    // Read before any frame has run since the opening, while the window is still smaller than its
    // full size.
    EXPECT_LT(root->transform()->LocalScale().x, 1.f) << "the window pops in";
    EXPECT_TRUE(window->view().MissingPaths().empty());
    EXPECT_NE(window->view().Animator.Get(), nullptr);
    EXPECT_EQ(window->GhostCoin(), c.ghost);
    EXPECT_EQ(TextOf(root, "LevelCompletedUI/UI/MiddleBG/Target1/TargetActivityCurrency/__Target1Text"), "20");
    // The second target's text is set at opening although its panel is still hidden, so it can be
    // read before the animation has shown it.
    if (c.ghost > 0) {
      EXPECT_EQ(TextOf(root, "LevelCompletedUI/UI/MiddleBG/__Target2/Target3/TargetActivityCurrency/__Target2Text"),
                "15");
    }
    EXPECT_TRUE(window->ButtonsLocked());
    // The next and exit buttons are switched off; the close button is not.
    EXPECT_FALSE(window->view().NextButton->Enabled());
    EXPECT_FALSE(window->view().ExitButton->Enabled());
    EXPECT_TRUE(window->view().CloseButton->Enabled());
    // A click while the buttons are locked must do nothing; the next line finds the window still
    // open.
    window->OnClickNext();
    EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2020LevelCompletedUIController::kLayout));
    Seconds(2);  // the appear animation raises its "end"
    // The ghost's panel is the second appear animation's to show.
    EXPECT_EQ(root->Find("LevelCompletedUI/UI/MiddleBG/__Target2")->ActiveSelf(), c.ghost > 0);
    EXPECT_FALSE(window->ButtonsLocked());
    // The pop-in must end at full size exactly, or the window would stay slightly scaled.
    EXPECT_FLOAT_EQ(root->transform()->LocalScale().x, 1.f);
    EXPECT_TRUE(window->view().NextButton->Enabled());
    EXPECT_TRUE(window->view().ExitButton->Enabled());
    window->OnClickNext();
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020LevelCompletedUIController::kLayout));
    // Looks only at the last recorded window, because the list keeps growing over the passes.
    EXPECT_EQ(windows.back(), "start auto");
  }
}

TEST_F(Halloween2020LevelTest, WithLuckyDaysTheButtonsWaitASecondLonger) {
  // Moves the clock past the start into the lucky days. The frame after it lets the model take in
  // the new time before its state is asserted.
  now = kStart + 4000 * 1000;
  Step();
  ASSERT_TRUE(M().luckyDaysActived());
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  // The level's own 20 coins doubled. The test adds no ghost coins, so the doubling alone explains
  // the 40.
  EXPECT_EQ(M().totalCoins(), 40);
  auto* window = Open<Halloween2020LevelCompletedUIController>();
  ASSERT_NE(window, nullptr);
  // Calls the handler of the animation's "end" directly instead of waiting for the appear
  // animation, so the waits below count from this moment.
  window->end();
  EXPECT_EQ(window->PlayedAnimation(), "Halloween2020_Completed_doubleCoin");
  // The two waits enclose the extra second: still locked after 0.8 s, free after 1.2 s.
  Seconds(0.8);
  EXPECT_TRUE(window->ButtonsLocked());
  Seconds(0.4);
  EXPECT_FALSE(window->ButtonsLocked());
}

TEST_F(Halloween2020LevelTest, TheRetryPlaysTheSameLevelAndItsCloseLeavesForTheLobby) {
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<Halloween2020LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  // Searches for the level number instead of comparing the whole title, so the words around it may
  // change with the language.
  EXPECT_NE(TextOf(failed->gameObject(), "LevelFailedUI/ui/Title").find("1"), std::string::npos);
  failed->OnClickRetry();
  Step();
  auto* retry = Open<Halloween2020LevelRetryController>();
  ASSERT_NE(retry, nullptr);
  // The failed window was left through its retry button. Closing the retry window must therefore
  // lead to the lobby, not one step back.
  retry->OnCloseClick();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020LevelFailedUIController::kLayout))
      << "not back to the failed window";
  EXPECT_TRUE(M().mNeedOpenEaster) << "the lobby reopens the main window";
}

TEST_F(Halloween2020LevelTest, ARetryOfAnotherEventsLevelClosesTheFailedWindowAndOpensNoRetry) {
  LevelCollection& lc = Level();
  auto* failed = Halloween2020LevelFailedUIController::Open(&lc);
  ASSERT_NE(failed, nullptr);
  // Changed after the window opened for a Halloween 2020 level, so the type must be looked at on
  // the click and not remembered from the opening. 47 is the type the curtain test uses for a
  // Halloween 2021 level.
  lc.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(47);
  failed->OnClickRetry();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020LevelFailedUIController::kLayout));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020LevelRetryController::kLayout));
}

// A streak that grants super cook.
class StreakBuffs final : public ILevelUiEvents {
 public:
  // Answers the same whatever the win count is, so the retry test doesn't depend on the streak
  // model.
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return {BoostTypeEnum::E_SupperCook}; }
};

TEST_F(Halloween2020LevelTest, TheFailedWindowAppearsKeepsItsTextAndTheRetryListsEveryBoostAndItsLuckyDaysIcon) {
  // Starts above 0 so that the failure's reset of the streak can be seen further down.
  WinStreakActivityModel::Instance()->CurrentWinCount = 3;
  LevelCollection& lc = Level();
  // A fresh copy of the layout gives the text as it was before any controller touched it. It is
  // destroyed before the real window opens.
  engine::GameObject* fresh = engine::Resources::InstantiateLayout("UI/Halloween2020/Halloween2020LevelFailedUI");
  ASSERT_NE(fresh, nullptr);
  const std::string layoutText = TextOf(fresh, "LevelFailedUI/ui/Levelfloor/__DescriptionText");
  engine::Destroy(fresh);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<Halloween2020LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(TextOf(failed->gameObject(), "LevelFailedUI/ui/Levelfloor/__DescriptionText"), layoutText);
  auto* animator = failed->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), "Failed_appear");
  EXPECT_TRUE(failed->DoesRetryBtnShake);
  EXPECT_EQ(WinStreakActivityModel::Instance()->CurrentWinCount, 0u);

  failed->OnClickRetry();
  Step();
  auto* retry = Open<Halloween2020LevelRetryController>();
  ASSERT_NE(retry, nullptr);
  EXPECT_NE(retry->LuckyDaysIcon(), nullptr) << "the lucky-days icon on its node";
  StreakBuffs streak;
  // The events keep a pointer to this local object, so it must be removed before the test returns.
  // Use EXPECT, not ASSERT, between the two calls: a failing ASSERT returns early and would leave
  // the pointer behind.
  LevelUiServices::AddEvents(&streak);
  // The selected 1 comes out as super cook, the same boost the streak grants, so a list that
  // merged duplicates would have one entry, not two.
  retry->LevelBoosts()->SelectedBoosts = {1};
  EXPECT_EQ(retry->RetryBoosts(), (std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_SupperCook}))
      << "the selection, then the streak's buffs, none dropped";
  LevelUiServices::RemoveEvents(&streak);
}

TEST_F(Halloween2020LevelTest, InTheGhostsSubLevelThePauseHidesTheDoubleCoinBoostAndMarksTheOthers) {
  // The ordinary level goes first to show the normal buttons; the sub-level must then give the
  // opposite on every check.
  for (bool sub : {false, true}) {
    SCOPED_TRACE(sub);
    LevelCollection& lc = Level();
    lc.SubLevel = sub;
    ASSERT_TRUE(Halloween2020LevelWindows::Open(ActivityLevelWindow::Pause, &lc));
    auto* pause = Open<Halloween2020PauseController>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->gameObject()->Find("Pause/Boost/Boost2")->ActiveSelf(), !sub);
    // ActiveSelf reads a node's own flag and ignores its parent, so the mark on Boost2 counts as
    // shown in the sub-level although Boost2 itself is hidden.
    for (int b = 1; b <= 4; ++b)
      EXPECT_EQ(pause->gameObject()->Find("Pause/Boost/Boost" + std::to_string(b) + "/__boost")->ActiveSelf(), sub) << b;
    // A store refresh redraws the buttons and keeps the ghost's rules.
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_BOOST_STORE"));
    EXPECT_EQ(pause->gameObject()->Find("Pause/Boost/Boost2")->ActiveSelf(), !sub);
    EXPECT_EQ(pause->gameObject()->Find("Pause/Boost/Boost1/__boost")->ActiveSelf(), sub);
    // Closes this pass's window and lets a frame run, so that the next lookup by type finds the
    // new window and not the old one.
    pause->CloseWindowWithinUIMgr(true, false);
    Step();
  }
}

TEST_F(Halloween2020LevelTest, TheGhostCountdownShowsWhatIsLeftThenTheSubLevelsResult) {
  LevelCollection& lc = Level();
  engine::GameObject* hud = engine::GameObject::Create("TopGameUI");
  engine::GameObject* top = ActivityUtils::CreateGameUITop(&lc, hud);
  ASSERT_NE(top, nullptr);
  auto* widget = top->GetComponent<Halloween2020WarningTimeController>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(top->GetComponent<ActivityGameUITop>(), widget) << "the HUD's top widget base";
  EXPECT_EQ(TextOf(top, "__StateIcon1/TimeImage/__TimeText"), "5") << "SpawnType 1, SpawnValue 5";
  // The button is a toggle: the first click brings up the tips, the second hides the same object
  // again.
  widget->OnButtonClick();
  ASSERT_NE(widget->Tips(), nullptr);
  EXPECT_TRUE(widget->Tips()->ActiveSelf());
  EXPECT_EQ(TextOf(widget->Tips(), "ContentGroup/__Text"), easter2020ui::Format("&key.UI_Halloween_2020_Ghost_Countdown_msg1", 5));
  widget->OnButtonClick();
  EXPECT_FALSE(widget->Tips()->ActiveSelf());

  // One short tick is enough to show the first result. Exactly one of the three state icons stays
  // on: 1 while counting, 2 for a loss, 3 for a win.
  lc.SubLevelResult = LevelCollection::SubLevelState::Win;
  widget->Tick(0.1f);
  EXPECT_FALSE(top->Find("__StateIcon1")->ActiveSelf());
  EXPECT_FALSE(top->Find("__StateIcon2")->ActiveSelf());
  EXPECT_TRUE(top->Find("__StateIcon3")->ActiveSelf());
  lc.SubLevelResult = LevelCollection::SubLevelState::Fail;
  // The widget has already shown a result, so the change to a loss gets more than a second of
  // ticks before its icon is checked.
  widget->Tick(1.0f);
  widget->Tick(0.1f);
  EXPECT_TRUE(top->Find("__StateIcon2")->ActiveSelf());
  widget->OnButtonClick();
  EXPECT_FALSE(widget->Tips()->ActiveSelf()) << "a lost sub-level's countdown opens no tips";
  engine::Destroy(hud);

  // Without a drawn ghost there is nothing to count down, so no widget is made.
  lc.ShouldProduceSuperCustomer = false;
  EXPECT_EQ(ActivityUtils::CreateGameUITop(&lc, nullptr), nullptr);
}

// Records the seconds of each add-time event for as long as it lives. The dispatcher holds its
// address, so it must not be copied or moved, and the destructor unregisters it.
struct AddTimeListener {
  AddTimeListener() { GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameAddTime, this, &AddTimeListener::On); }
  ~AddTimeListener() {
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameAddTime, this, &AddTimeListener::On);
  }
  void On(float seconds) { added.push_back(seconds); }
  std::vector<float> added;
};

TEST_F(Halloween2020LevelTest, TheAddLifeOfferIsMadeOnceCountsDownAndFailsTheSubLevelWhenLeftAlone) {
  // With the guide step already saved the offer is not the free first one, and no guide holds back
  // its countdown.
  WorldGuideManager::Instance()->SaveStep(Halloween2020MoreguestController::kGuideStep);
  LevelCollection& lc = Level();
  lc.SubLevel = true;
  int cancelled = 0;
  ASSERT_TRUE(ActivityUtils::TryPopMoreGuest(&lc, [&] { ++cancelled; }));
  auto pops = Ops(BiEventRM9::OPS_EVENT_ACTION_GHOST_REVIVE_POP);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0].data2(), "1") << "the offer counts before it opens";
  EXPECT_EQ(pops[0].event_id(), "") << "the Halloween 2021 event's instance, none here; not this event's";
  auto* offer = Open<Halloween2020MoreguestController>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(TextOf(offer->gameObject(), "Moreguest/MinUI/CloseButton/TimeText"), "10");
  // The count updates once a second, starting with "10" at opening, so "0" is reached at 10 s. The
  // offer closes one update later, at about 11 s, which the next wait covers.
  Seconds(10.2);
  EXPECT_EQ(TextOf(offer->gameObject(), "Moreguest/MinUI/CloseButton/TimeText"), "0");
  EXPECT_EQ(cancelled, 0);
  Seconds(1);
  EXPECT_EQ(cancelled, 1) << "closed at the update after 0";
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020MoreguestController::kLayout));
  EXPECT_FALSE(ActivityUtils::TryPopMoreGuest(&lc, [] {})) << "one offer per sub-level";
}

TEST_F(Halloween2020LevelTest, TheFirstOfferIsFreeUnderItsGuideCountsFromTenAndReportsUnderTheLaterEventsId) {
  // The ghost reports carry the Halloween 2021 event's instance.
  Halloween2021Model::Instance()->ActivityId = "hw21-a";
  LevelCollection& lc = Level();
  lc.SubLevel = true;
  ASSERT_TRUE(ActivityUtils::TryPopMoreGuest(&lc, [] {}));
  auto* offer = Open<Halloween2020MoreguestController>();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(WorldGuideManager::Instance()->IsRunning) << "the first offer's guide";
  EXPECT_EQ(offer->Cost(), 0);
  EXPECT_EQ(TextOf(offer->gameObject(), "Moreguest/MinUI/BuyButton/NumberText"), easter2020ui::Localized("&key.UI_common_free"));
  const char* time = "Moreguest/MinUI/CloseButton/TimeText";
  // Without the hold the count would stand at "7" by now.
  Seconds(3);
  EXPECT_EQ(TextOf(offer->gameObject(), time), "10") << "held while the guide shows";
  WorldGuideManager::Instance()->HideGuide();
  // Steps frame by frame until the number changes, because the exact frame depends on when the
  // guide let go. The limit of 150 frames, 2.5 s, ends the loop if it never does.
  for (int i = 0; i < 150 && TextOf(offer->gameObject(), time) == "10"; ++i) Step(1);
  EXPECT_EQ(TextOf(offer->gameObject(), time), "9") << "\"10\" was the count's first update, before the guide";
  const auto guides = Ops(BiEventRM9::OPS_EVENT_ACTION_GUIDE);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].data2(), "60010");
  EXPECT_EQ(guides[0].event_id(), "hw21-a");
  const auto pops = Ops(BiEventRM9::OPS_EVENT_ACTION_GHOST_REVIVE_POP);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0].event_id(), "hw21-a");
  offer->OnBuyClick();
  const auto clicks = Ops(BiEventRM9::OPS_EVENT_ACTION_GHOST_REVIVE_CLICK);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].event_id(), "hw21-a");
  // The model is a singleton that outlives the test; the offer test above expects an empty id in
  // its reports.
  Halloween2021Model::Instance()->ActivityId.clear();
}

TEST_F(Halloween2020LevelTest, BuyingTheOfferSpendsTheDiamondsAndAddsTheSeconds) {
  WorldGuideManager::Instance()->SaveStep(Halloween2020MoreguestController::kGuideStep);
  LevelCollection& lc = Level();
  lc.SubLevel = true;
  AddTimeListener time;
  ASSERT_TRUE(ActivityUtils::TryPopMoreGuest(&lc, [] {}));
  auto* offer = Open<Halloween2020MoreguestController>();
  ASSERT_NE(offer, nullptr);
  const int cost = offer->Cost();
  EXPECT_EQ(cost, 10) << "the guide of the free first offer was shown before";
  // Gives exactly the price, so that a balance of 0 afterwards proves the right amount was taken.
  DiamondModel::Instance()->SetDiamondNumber(cost, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  // After 2.5 s the count has gone 10, 9, 8. The click report carries one less than the 8 shown,
  // so 7.
  Seconds(2.5);
  offer->OnBuyClick();
  // Comparing the whole list also proves that the event came once.
  EXPECT_EQ(time.added, std::vector<float>{15.0f});
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 0) << "exactly the cost";
  EXPECT_EQ(lc.SubLevelContinueLifeCost, cost);
  auto clicks = Ops(BiEventRM9::OPS_EVENT_ACTION_GHOST_REVIVE_CLICK);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].data3(), "7") << "one less than the number shown";
}

TEST_F(Halloween2020LevelTest, TheGhostCurtainSwapsTheScenesHalfwayAndEndsAsItsClipFinishes) {
  // Must come before the hook is read below; the assertion on make catches an empty function,
  // which would throw when called.
  ActivityLevelHooks::Install();
  engine::GameObject* parent = engine::GameObject::Create("UiMain");
  const auto& make = GameItemPool::EventHooks().CreateLevelLoading;
  ASSERT_TRUE(make);
  engine::GameObject* curtain = make(M().ActivityType, parent);
  ASSERT_NE(curtain, nullptr);
  ASSERT_NE(curtain->GetComponent<LevelLoadingController>(), nullptr) << "the hook gives the layout its component";
  ASSERT_NE(curtain->GetComponent<Halloween2020LevelLoadingController>(), nullptr) << "the ghost curtain's own";
  // A Halloween 2021 level's curtain is the same ghost curtain.
  engine::GameObject* curtain2021 = make(static_cast<EActivityType>(47), parent);
  if (curtain2021) {
    EXPECT_NE(curtain2021->GetComponent<Halloween2020LevelLoadingController>(), nullptr);
  }
  // Starts hidden, so that the check after Show proves that Show itself turns the curtain on.
  curtain->SetActive(false);
  // One curtain object serves all three kinds in turn, so each run must leave it ready for the
  // next.
  for (LevelCurtain::Kind kind : {LevelCurtain::Kind::Appear, LevelCurtain::Kind::Win, LevelCurtain::Kind::Fail}) {
    SCOPED_TRACE(static_cast<int>(kind));
    int starts = 0, ends = 0;
    ASSERT_TRUE(LevelCurtain::Show(curtain, kind, [&] { ++starts; }, [&] { ++ends; }));
    EXPECT_TRUE(curtain->ActiveSelf());
    // The checks stand at 0.5, 0.7 and 1.3 s. The change point must fall between the first two and
    // the end between the last two.
    Seconds(0.5);
    EXPECT_EQ(starts, 0);
    Seconds(0.2);
    EXPECT_EQ(starts, 1) << "the clip's change point";
    EXPECT_EQ(ends, 0);
    Seconds(0.6);
    EXPECT_EQ(ends, 1) << "the clip's end";
    EXPECT_FALSE(curtain->ActiveSelf());
    // A further second shows that neither callback comes twice.
    Seconds(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
  }
  // The show function is static state; clearing it keeps later tests from running through this
  // one's.
  LevelCurtain::SetShow(nullptr);
}

}  // namespace
}  // namespace halloween2020test
