// The Halloween 2021 windows around its levels: the start window (closed
// event, the boosts a play takes, the way back it books), the completed
// window (the win saved as it opens, its buttons with and without the
// animation's event), the failed and retry windows (retry in place), the quit
// warning (worth now and next), the add-life offer (first one free, limits)
// and the level's token counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloween2021/Halloween2021LevelWidgets.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/level/ActivityUtils.h"
#include "app/TaskManager.h"
#include "config/ConfigRecord.h"
#include "config/ConfigSources.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/tween/Tween.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/PauseController.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/Notice3Controller.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace halloween2021windowstest {
namespace {

using namespace halloween2021test;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Counts the level bus's restarts with the boosts they carry.
struct LevelBus {
  // The listener is known to the bus by event, owner and method, so the destructor must pass the
  // same three. Left in place, it would be called on a destroyed object at the next restart.
  LevelBus() { GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameReset, this, &LevelBus::OnReset); }
  ~LevelBus() { GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameReset, this, &LevelBus::OnReset); }
  void OnReset(std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum> free) {
    resets.push_back(boosts);
    frees.push_back(free);
  }
  std::vector<std::vector<BoostTypeEnum>> resets, frees;
};

// A streak that grants super cook, as the win streak does.
class StreakBuffs final : public ILevelUiEvents {
 public:
  // Returns whatever the test put in the list, so a test can change the streak between two calls
  // without registering again.
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return buffs; }
  std::vector<BoostTypeEnum> MysteryBoxActivedBuffs() override { return mystery; }
  std::vector<BoostTypeEnum> buffs, mystery;
};

// Drives the windows through their own handlers and reads the result from the node tree, the
// stored record and the task queue. Level() stands in for the start of a play, and the level it
// returns is what the window functions take.
class Halloween2021LevelWindowsTest : public Halloween2021Fixture {
 protected:
  void SetUp() override {
    Halloween2021Fixture::SetUp();
    // The task queue is shared by all tests, so a way back queued earlier would make a later check
    // pass or fail for the wrong reason.
    DropQueuedTask();
  }
  void TearDown() override {
    DropQueuedTask();
    // Runs in each test, also in those that never added the streak. It comes before the fixture's
    // members are destroyed, so the services don't keep a pointer to a dead object.
    LevelUiServices::RemoveEvents(&streak);
    // The level goes while the event is still installed; the base TearDown uninstalls it
    // afterwards.
    level.reset();
    ActivityUtils::ResetForTests();
    Halloween2021Fixture::TearDown();
  }
  // Executing the key's actions is also what empties it, so the task is run here just to be rid of
  // it.
  static void DropQueuedTask() {
    if (TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey))
      TaskManager::Instance().ExecuteActions(Halloween2021LevelWindows::kTaskKey);
  }
  // Event level `n` as a play starts it: the entry counted, then the level
  // with its tokens read at its start.
  LevelCollection& Level(int n = 1, bool sub = false) {
    // The count must come first: the tokens read at the end of this method depend on how often the
    // level was entered. With the fixture's Attenuation the first play is worth 10 and the next 8.
    M().AddEnterGameTimes(n);
    // The id follows the fixture's numbering, so n = 2 gives 97021. Type 47 is the one the fixture
    // lists the event under.
    level = std::make_unique<LevelCollection>(97001 + n * 10, std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n,
                                              static_cast<CorvaneKit::Storage::EActivityType>(47), sub);
    // The result takes a plain pointer to the level that owns it, so it can be made only once the
    // level exists.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    HudEventWidgets::Get().InitActivityData(level.get());
    // The reference holds until the next call of Level() or TearDown, since both destroy this
    // level. A window left open from an earlier level must not be used after that.
    return *level;
  }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Sets the amount outright instead of adding to it, so a test knows exactly whether a play can
  // be paid for.
  static void Energy(int n) {
    EnergyModel::Instance()->SetEnergy(n, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL));
  }
  // Fetches a window that is already up and doesn't open one. Null means the step before it didn't
  // open the window.
  template <class W>
  static W* Open() {
    return UIManager::Instance()->GetUIWindow<W>();
  }
  // Asks for the whole chain of parents, so a node that is on under a hidden parent counts as not
  // shown. A path that doesn't exist gives false too.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    return node && node->ActiveInHierarchy();
  }
  // A missing node or text component gives a marker of its own, which can't be mistaken for an
  // empty text.
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static bool Interactable(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    return button && button->interactable;
  }
  // Reads the queued analytics events and keeps the ops events with this type and action, in the
  // order they were queued.
  static std::vector<BiEventRM9::OpsEvent> Ops(int type, int action) {
    std::vector<BiEventRM9::OpsEvent> out;
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_type() == type && m.ops_event().event_action() == action)
        out.push_back(m.ops_event());
    return out;
  }

  StreakBuffs streak;
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Halloween2021LevelWindowsTest, AnyLevelStartedWhileTheEventRunsDropsTheLastLevelsRewardCount) {
  M().CurLvRewardNum(9);  // left by an event level played before
  // Level number 0 and type 0 make this a level of no event at all.
  LevelCollection main(1011, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(0), false);
  // The reset hangs on the call made for each level start, not on the event's own levels, so the 9
  // is gone although this level has nothing to do with the event.
  HudEventWidgets::Get().InitActivityData(&main);
  EXPECT_EQ(M().CurLvRewardNum(), 0);
}

TEST_F(Halloween2021LevelWindowsTest, TheStartWindowOpensOnlyWhileTheEventRunsAndClosesItselfWhenItEnds) {
  auto* start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->Level());
  // Nothing is won yet, so the window offers the first level; its target below is the
  // LevelPassValue of 97011, 100.
  EXPECT_EQ(start->Level()->ActivityLevelId(), 1);
  EXPECT_NE(TextOf(start->gameObject(), "ROOT/BgImage/TitleGroup/__TitleText").find('1'), std::string::npos);
  EXPECT_EQ(TextOf(start->gameObject(), "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target1/Text"),
            std::to_string(M().GetCopyConfig(97011)->LevelPassValue()));
  // The boosts' title sits on its own background.
  ASSERT_NE(start->LevelBoosts(), nullptr);
  ASSERT_TRUE(start->LevelBoosts()->TitleText);
  EXPECT_EQ(start->LevelBoosts()->TitleText->transform(),
            start->gameObject()->Find("ROOT/BgImage/MainGroup/UsePropsGroup/TitleBG/TitleText")->transform());
  // Checked when compiling: the panel's cells are of the event's own boost type, not of the common
  // one.
  static_assert(std::is_same_v<decltype(start->LevelBoosts()->Boosts)::value_type, Halloween2021LevelBoost>);

  // The window looks at the clock while frames run, so the time is moved first and a second of
  // frames follows. Opening it afterwards gives null and leaves no window behind.
  now = kEnd + 1;
  Seconds(1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021StartUIController::kLayout))
      << "the event ended while it was open";
  EXPECT_EQ(Halloween2021StartUIController::Open(false), nullptr);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021StartUIController::kLayout));
}

TEST_F(Halloween2021LevelWindowsTest, ABoostOnATimedPassShowsItsTimeTakesEveryRecommendationAwayAndGoesInFree) {
  // The four start boosts, all unlocked; instant cook on a timed unlimited pass.
  Config::Rows<Config::BoostConfig> rows;
  // The unlock level is 0 for all four, so no cell is locked and what the cells show depends on
  // the pass alone.
  for (int id : {1, 2, 3, 9}) {
    auto row = std::make_shared<Config::BoostConfig>();
    row->Id = id;
    row->UnlockLevel = 0;
    rows.push_back(row);
  }
  GameConfigManager::Instance()->BoostConfigs = rows;
  // Replaces the check for the whole program; the last line of the test sets it back to none.
  Config::SetLevelUnlockedCheck([](int) { return true; });
  const int pass = StoreUIModel::UnlimitedBoostId(BoostTypeEnum::E_InstantCook);
  ASSERT_NE(pass, 0);
  StoreUIModel::Instance()->AddUnlimitedBoost(
      pass, 3'600'000, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);

  auto* start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  Step();
  engine::GameObject* root = start->gameObject();
  const std::string props = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  EXPECT_TRUE(Shown(root, props + "3/UnlimitedState"));
  EXPECT_TRUE(Shown(root, props + "3/UnlimitedStateImage"));
  EXPECT_FALSE(Shown(root, props + "3/Number/Image"));
  EXPECT_NE(TextOf(root, props + "3/UnlimitedState/TimeText"), "") << "the pass's time left";
  EXPECT_FALSE(Shown(root, props + "1/UnlimitedState")) << "only the boost on the pass";
  // One boost on a timed pass is enough to hide the recommendation on all four cells, also on
  // those without a pass.
  for (int cell = 1; cell <= 4; ++cell)
    EXPECT_FALSE(Shown(root, props + std::to_string(cell) + "/recommend")) << cell;

  start->LevelBoosts()->OnClickBoost(2, false);
  EXPECT_TRUE(start->LevelBoosts()->SelectedBoosts.empty()) << "a boost on a pass is not chosen";
  // The boost was not chosen, and still goes in: the pass puts it on the active list and on the
  // free list.
  const Halloween2021PlayBoosts boosts = start->GetActivedBoosts();
  EXPECT_EQ(boosts.active, std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook});
  EXPECT_EQ(boosts.free, std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook});
  // The streak and the mystery box give the same boost: the active list keeps
  // both, the free list takes it once and the pass adds no third.
  streak.buffs = {BoostTypeEnum::E_InstantCook};
  streak.mystery = {BoostTypeEnum::E_InstantCook};
  LevelUiServices::AddEvents(&streak);
  // Counted out, the streak gives one and the mystery box one, so the active list holds two. The
  // free list takes the boost once, and the pass finds it there already and adds nothing.
  const Halloween2021PlayBoosts twice = start->GetActivedBoosts();
  EXPECT_EQ(twice.active, (std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_InstantCook}));
  EXPECT_EQ(twice.free, std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook});
  Config::SetLevelUnlockedCheck({});
}

TEST_F(Halloween2021LevelWindowsTest, PlayCountsTheEntryQueuesTheWayBackOnceAndTakesTheBoostsAsTheyCome) {
  auto* start = Halloween2021StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  // With no energy the click opens the purchase window and stops there: no entry in the record and
  // no task in the queue.
  Energy(0);
  start->OnPlayClick();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
  EXPECT_EQ(M().GetStorage()->LevelRecord.Count(), 0) << "no energy: nothing counted";
  EXPECT_FALSE(TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey));

  // The streak grants super cook, also chosen in the panel: both go in.
  StoreUIModel::Instance()->AddBoost(1, 2, GetWay::Free,
                                     RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  // The temporary event lives until the end of this statement, so the handler may read it but not
  // keep it.
  start->OnRefreshBoostStoreEvent(*std::make_unique<BaseEvent>("REFRESH_BOOST_STORE"));
  // Chosen directly in the panel's list instead of by a click; id 1 is super cook, the same boost
  // the streak gives.
  start->LevelBoosts()->SelectedBoosts = {1};
  streak.buffs = {BoostTypeEnum::E_SupperCook};
  LevelUiServices::AddEvents(&streak);
  // The active list doesn't merge the two sources, so the boost is there twice. The free list is
  // filled from timed passes and stays empty without one.
  const Halloween2021PlayBoosts boosts = start->GetActivedBoosts();
  EXPECT_EQ(boosts.active,
            (std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_SupperCook}));
  EXPECT_TRUE(boosts.free.empty()) << "no timed pass";

  // The same window is used again, which shows that the refused click above left its button
  // working.
  Energy(5);
  start->OnPlayClick();
  // The count goes from no entry to 1, and one click adds exactly one.
  EXPECT_EQ(M().GetStorage()->LevelRecord[1], 1);
  EXPECT_TRUE(M().IsGameToMap && M().IsGameToMap_worldCheck);
  EXPECT_TRUE(TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey));
  // The button is locked once the play has begun, so a second click can't pay or count again while
  // the level loads.
  EXPECT_FALSE(Interactable(start->gameObject(), "ROOT/BgImage/BottomGroup/__PlayButton"));
  EXPECT_TRUE(static_cast<bool>(Halloween2021LevelWindows::CheckRMStartUIAction()));
  // The queued task stops in the lobby while the decoration scene is missing.
  TaskManager::Instance().ExecuteActions(Halloween2021LevelWindows::kTaskKey);
  // The task is used up even though it couldn't reach the decoration scene; it isn't queued for
  // another try.
  EXPECT_FALSE(TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey));
}

TEST_F(Halloween2021LevelWindowsTest, EveryLevelStartResetsTheTokensAndAnOrdinaryLevelEarnsNone) {
  Level(1);
  EXPECT_EQ(M().CurLvRewardNum(), 10) << "the event level's first play";
  // Quit without a win, then an ordinary level: nothing is left over.
  LevelCollection ordinary(1011, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(0), false);
  HudEventWidgets::Get().InitActivityData(&ordinary);
  EXPECT_EQ(M().CurLvRewardNum(), 0);
  // Another event's level carries its own level number: it earns none either.
  M().AddEnterGameTimes(2);
  LevelCollection other(1011, {}, {}, 2, static_cast<CorvaneKit::Storage::EActivityType>(24), false);
  HudEventWidgets::Get().InitActivityData(&other);
  EXPECT_EQ(M().CurLvRewardNum(), 0);
}

TEST_F(Halloween2021LevelWindowsTest, TheWinIsSavedAsTheCompletedWindowOpensAndItsTokensBecomePassExperience) {
  LevelCollection& lc = Level(1);
  EXPECT_EQ(M().CurLvRewardNum(), 10) << "the first play's tokens";
  auto pass = Pass().GetActivityStorage();
  ASSERT_TRUE(pass);
  // Folds level and experience into one number that grows even when a level-up sets the experience
  // back. The first pass level needs 10, so ten tokens could raise Level by one and leave Exp at
  // 0, which comparing Exp alone would miss. The factor 1000 is far above the 30 the largest level
  // needs.
  const int before = pass->Level.Get() * 1000 + pass->Exp.Get();
  // Ends the level as a win: it opens the completed window and saves the result. No frame runs
  // before the checks, so both must happen within this call.
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  auto* window = Open<Halloween2021LevelCompletedUIController>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(M().GetStorage()->LevelResult.ContainsKey(1)) << "won before any animation";
  EXPECT_GT(pass->Level.Get() * 1000 + pass->Exp.Get(), before) << "the tokens went to the pass";
  engine::GameObject* root = window->gameObject();
  // Without a won sub-level the plain appear animation plays and the second target stays hidden.
  EXPECT_EQ(window->PlayedAnimation(), "Completed_appear");
  EXPECT_EQ(TextOf(root, "LevelCompletedUI/UI/MiddleBG/Target1/TargetActivityCurrency/__Target1Text"), "10");
  EXPECT_FALSE(Shown(root, "LevelCompletedUI/UI/MiddleBG/__Target2"));
  EXPECT_TRUE(window->ButtonsLocked());
  // The handler is called directly, past the button, so the window's own lock has to refuse it.
  window->OnClickNext();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2021LevelCompletedUIController::kLayout))
      << "locked until the animation ends";
  // Stands in for the event at the end of the appear animation. The buttons return a frame later,
  // and 0.2 s is 12 frames, so the wait is ample.
  window->end();
  Seconds(0.2);
  EXPECT_FALSE(window->ButtonsLocked()) << "no piggy bank: the buttons come back a frame later";
  EXPECT_TRUE(Interactable(root, "LevelCompletedUI/Button/NextButton"));
}

// The window is cached under its layout: opened again while it is still up,
// it locks its buttons again and its next appear wakes them again.
TEST_F(Halloween2021LevelWindowsTest, ACompletedWindowOpenedAgainWakesItsButtonsAgain) {
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  auto* window = Open<Halloween2021LevelCompletedUIController>();
  ASSERT_NE(window, nullptr);
  window->end();
  Seconds(0.2);
  ASSERT_FALSE(window->ButtonsLocked());
  // Opening returns the cached window, so its state from the first time is still there. The lock
  // and the follow-up of the animation must both be set anew, or the second showing would either
  // be clickable too early or stay locked.
  ASSERT_EQ(Halloween2021LevelCompletedUIController::Open(&lc), window) << "the same window again";
  EXPECT_TRUE(window->ButtonsLocked());
  window->end();
  Seconds(0.2);
  EXPECT_FALSE(window->ButtonsLocked()) << "the second appear runs its follow-up too";
}

TEST_F(Halloween2021LevelWindowsTest, AWonGhostShowsItsTokensApartAndTheButtonsComeBackWithoutTheAnimationsEvent) {
  LevelCollection& lc = Level(1);
  // Set before the end of the level, because the window picks its animation and its targets as it
  // opens.
  lc.SubLevelResult = LevelCollection::SubLevelState::Win;
  // Brings the level's count from 10 to 25. The window takes it apart again: 10 for the level in
  // the first target and 15 for the ghost in the second, the RewardPoint of 97011's sprite row.
  M().AddCurLvRewardNum(15);
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  auto* window = Open<Halloween2021LevelCompletedUIController>();
  ASSERT_NE(window, nullptr);
  engine::GameObject* root = window->gameObject();
  EXPECT_EQ(window->PlayedAnimation(), "Completed_appear2");
  EXPECT_EQ(TextOf(root, "LevelCompletedUI/UI/MiddleBG/Target1/TargetActivityCurrency/__Target1Text"), "10");
  EXPECT_EQ(TextOf(root, "LevelCompletedUI/UI/MiddleBG/__Target2/Target3/TargetActivityCurrency/__Target2Text"),
            "15");
  // Nobody calls `end`: the appear animation's time runs out instead.
  Seconds(3);
  EXPECT_FALSE(window->ButtonsLocked());

  // The close only stops the start window from coming back; the window stays with its next and exit.
  Halloween2021LevelWindows::CheckRMStartUIAction() = [] {};
  window->OnCloseClick();
  EXPECT_FALSE(static_cast<bool>(Halloween2021LevelWindows::CheckRMStartUIAction()));
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2021LevelCompletedUIController::kLayout));
}

TEST_F(Halloween2021LevelWindowsTest, TheFailedWindowShowsWorldOnesCoinsAndItsExitHidesItWithoutDestroyingIt) {
  WorldConfigManager::Instance()->InitConfigs();
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<Halloween2021LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  // Whatever the goal, the coin pictures are world 1's, not the layout's own
  // (the tests' atlas lacks world 1's pictures, so only the change shows).
  ASSERT_TRUE(CoinModel::Instance()->GetCoinSprite(1) && CoinModel::Instance()->GetComboCoinSprite(1));
  {
    // A second, untouched copy of the layout gives the sprite names as shipped, and the open
    // window's pictures must differ from them.
    engine::GameObject* fresh = engine::Resources::InstantiateLayout("UI/Activities/Halloween2021/Halloween2021LevelFailedUI");
    ASSERT_NE(fresh, nullptr);
    for (const char* goal : {"Coin", "Combocoins"}) {
      const std::string path = std::string("LevelFailedUI/ui/MiddleBG/Target/Target1/") + goal;
      EXPECT_NE(failed->gameObject()->Find(path)->GetComponent<engine::Image>()->SpriteName(),
                fresh->Find(path)->GetComponent<engine::Image>()->SpriteName())
          << goal;
    }
    engine::Destroy(fresh);
  }
  // This reference turns false once the object is destroyed, so it can tell a hidden window from a
  // destroyed one after the frame below.
  engine::Ref<Halloween2021LevelFailedUIController> kept = failed;
  failed->OnExitBtn();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021LevelFailedUIController::kLayout));
  EXPECT_TRUE(kept) << "hidden, not destroyed, until the scene goes";
}

TEST_F(Halloween2021LevelWindowsTest, AFailedLevelIsRetriedInPlaceWithTheSameLevelAndCountsTheEntry) {
  // Level 2 and not 1, so that a retry window falling back to the first level would be noticed.
  LevelCollection& lc = Level(2);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<Halloween2021LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  failed->OnClickRetry();
  auto* retry = Open<Halloween2021LevelRetryController>();
  ASSERT_NE(retry, nullptr);
  ASSERT_TRUE(retry->Level());
  EXPECT_EQ(retry->Level()->ActivityLevelId(), 2);
  for (int cell = 1; cell <= 4; ++cell)
    EXPECT_FALSE(Shown(retry->gameObject(), "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop" +
                                                std::to_string(cell) + "/recommend"))
        << "the retry's level carries no targets of its own: nothing recommended";

  // Listens only from here on, so the one restart counted is the retry's.
  LevelBus bus;
  Energy(5);
  retry->OnPlayClick();
  ASSERT_EQ(bus.resets.size(), 1u);
  // Level() counted the first entry and the retry counts the second, although the level is
  // restarted in place and no new level object is made.
  EXPECT_EQ(M().GetStorage()->LevelRecord[2], 2) << "the failed play and the retry";
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021LevelRetryController::kLayout));
}

TEST_F(Halloween2021LevelWindowsTest, OnlyThisEventsLevelIsRetriedAndARefusedRetryLeavesTheFailedWindowOpen) {
  struct Case {
    int type;
    bool retried;
  } cases[] = {{47, true}, {34, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LevelCollection& lc = Level(1);
    // Opened directly, while the level still belongs to this event. The type is changed
    // afterwards, so the retry click is the first to see a foreign type.
    auto* failed = Halloween2021LevelFailedUIController::Open(&lc);
    ASSERT_NE(failed, nullptr);
    lc.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(c.type);
    failed->OnClickRetry();
    Step();
    UIManager& ui = *UIManager::Instance();
    // Exactly one of the two windows is up after the click: the retry window takes the failed
    // one's place, or a refused click changes nothing.
    EXPECT_EQ(ui.IsWindowOpen(Halloween2021LevelRetryController::kLayout), c.retried);
    EXPECT_EQ(ui.IsWindowOpen(Halloween2021LevelFailedUIController::kLayout), !c.retried);
    // Closes whichever is open, because the next turn of the loop replaces the level these windows
    // were opened for.
    for (const char* layout : {Halloween2021LevelRetryController::kLayout, Halloween2021LevelFailedUIController::kLayout})
      ui.CloseWindow(layout, true, false);
    Step();
  }
}

TEST_F(Halloween2021LevelWindowsTest, TheFailedWindowShakesItsRetryButtonEveryTwoSecondsUntilItCloses) {
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<Halloween2021LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(failed->DoesRetryBtnShake);
  engine::GameObject* retry = failed->gameObject()->Find("LevelFailedUI/Button/RetryButton");
  ASSERT_NE(retry, nullptr);
  // The checks fall at about 1.5, 2.5 and 4.6 s after the opening. With a shake due each two
  // seconds, that is before the first, during the first and after the second has begun.
  Seconds(1.5);
  EXPECT_FALSE(engine::Tweens::AnyFor(retry->transform())) << "the first shake comes two seconds after the window";
  Seconds(1);
  ASSERT_TRUE(engine::Tweens::AnyFor(retry->transform()));
  Seconds(2.1);
  EXPECT_TRUE(engine::Tweens::AnyFor(retry->transform())) << "and again two seconds later";

  failed->CloseWindowWithinUIMgr(false, false);
  EXPECT_FALSE(failed->DoesRetryBtnShake);
  // The scale may be caught in the middle of a shake, so it is compared with itself three seconds
  // later and not with the resting size.
  const engine::Vector3 held = retry->transform()->LocalScale();
  Seconds(3);
  EXPECT_EQ(retry->transform()->LocalScale(), held) << "closed: its shake is paused and no new one starts";
}

TEST_F(Halloween2021LevelWindowsTest, TheAddLifeOfferCountsDownOnceItsGuideIsGoneAndThenDeclinesItself) {
  // The second argument makes this a sub-level, the kind the add-life offer is made for.
  LevelCollection& lc = Level(1, true);
  int failed = 0;
  // The callback is what a declined offer runs, so the counter tells both that the sub-level
  // failed and that it did so once.
  ASSERT_TRUE(ActivityUtils::TryPopMoreGuest(&lc, [&] { ++failed; }));
  auto* offer = Open<Halloween2021MoreguestController>();
  ASSERT_NE(offer, nullptr);
  const char* time = "Moreguest/MinUI/CloseButton/TimeText";
  EXPECT_TRUE(Shown(offer->gameObject(), time)) << "the countdown shows";
  ASSERT_TRUE(WorldGuideManager::Instance()->IsRunning) << "the first offer's guide";
  // Three seconds would take three off the count if it ran; the text still says 10.
  Seconds(3);
  EXPECT_EQ(TextOf(offer->gameObject(), time), "10") << "held while the guide shows";
  EXPECT_EQ(failed, 0);

  WorldGuideManager::Instance()->HideGuide();
  // Steps one frame at a time until the text changes, since where in its second the count resumes
  // isn't fixed. The limit of 150 frames, 2.5 s, keeps a count that never moves from looping for
  // ever.
  for (int i = 0; i < 150 && TextOf(offer->gameObject(), time) == "10"; ++i) Step(1);
  EXPECT_EQ(TextOf(offer->gameObject(), time), "9") << "\"10\" was the count's first update, before the guide";
  Seconds(4);
  EXPECT_NE(TextOf(offer->gameObject(), time), "10") << "counting once the guide is gone";
  EXPECT_EQ(failed, 0);
  // With the 4 s above, 12 s have passed since the text said 9, so the count has run out. The
  // callback has run once and the window is closed.
  Seconds(8);
  EXPECT_EQ(failed, 1) << "left alone, the offer is declined and the sub-level fails";
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2021MoreguestController::kLayout));
}

TEST_F(Halloween2021LevelWindowsTest, ThePausesLockedBoostCellKeepsItsPlate) {
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(Halloween2021LevelWindows::Open(ActivityLevelWindow::Pause, &lc));
  auto* pause = UIManager::Instance()->GetUIWindow<Halloween2021PauseController>();
  ASSERT_NE(pause, nullptr);
  int locked = 0;
  for (int cell = 1; cell <= 4; ++cell) {
    const std::string at = "Pause/Boost/Boost" + std::to_string(cell) + "/";
    SCOPED_TRACE(at);
    const bool lock = Shown(pause->gameObject(), at + "boostLock");
    // The bool adds 1 for each locked cell; the total makes sure at the end that the locked branch
    // was really tested.
    locked += lock;
    // Locked or unchosen, the cell shows its plate; only a working boost its checked plate.
    EXPECT_TRUE(Shown(pause->gameObject(), at + "plate"));
    EXPECT_FALSE(Shown(pause->gameObject(), at + "plateChecked"));
    if (lock) {
      EXPECT_FALSE(Shown(pause->gameObject(), at + "number"));
    }
  }
  EXPECT_GT(locked, 0) << "a new player's pause has locked boosts";
}

TEST_F(Halloween2021LevelWindowsTest, ThePausesBoostWorkingBelowItsUnlockLevelStaysLockedAndTheWindowHasNoCommonExtras) {
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(Halloween2021LevelWindows::Open(ActivityLevelWindow::Pause, &lc));
  auto* pause = UIManager::Instance()->GetUIWindow<Halloween2021PauseController>();
  ASSERT_NE(pause, nullptr);
  int cell = 0;
  BoostTypeEnum type{};
  // The pause's cells stand in the order of kBoosts, so counting along while looping gives the
  // cell number that belongs to the type.
  for (BoostTypeEnum t : PauseController::kBoosts) {
    ++cell;
    if (Shown(pause->gameObject(), "Pause/Boost/Boost" + std::to_string(cell) + "/boostLock")) {
      type = t;
      break;
    }
  }
  // The type starts at zero, so zero here means that no locked cell was found and the steps below
  // would test nothing.
  ASSERT_NE(static_cast<int>(type), 0) << "a new player's pause has a locked boost";
  // The boost works in the level (a timed pass gave it) though still locked.
  if (lc.LevelResult) {
    // Sets the flag that belongs to the locked boost found above, so the boost counts as working
    // in this level without being unlocked.
    if (type == BoostTypeEnum::E_SupperCook) lc.LevelResult->UseSuperCookBoost = true;
    if (type == BoostTypeEnum::E_DoubleProfit) lc.LevelResult->UseDoubleCoinBoost = true;
    if (type == BoostTypeEnum::E_InstantCook) lc.LevelResult->UseInstantBoost = true;
    if (type == BoostTypeEnum::E_AddComboTime) lc.LevelResult->UseAddComboTimeBoost = true;
  }
  // The flag alone doesn't redraw the cell; the refresh does. The lock has to win over the working
  // state, so the cell shows no check mark.
  pause->OnRefreshBoostStoreEvent(*std::make_unique<BaseEvent>("REFRESH_BOOST_STORE"));
  const std::string at = "Pause/Boost/Boost" + std::to_string(cell) + "/";
  EXPECT_TRUE(Shown(pause->gameObject(), at + "boostLock"));
  EXPECT_FALSE(Shown(pause->gameObject(), at + "checked"));
  // Calls the click handler of the same boost. A locked boost answers with the notice, whether it
  // works in the level or not.
  if (type == BoostTypeEnum::E_SupperCook) pause->OnClickSuperCook();
  if (type == BoostTypeEnum::E_DoubleProfit) pause->OnClickDoubleCoin();
  if (type == BoostTypeEnum::E_InstantCook) pause->OnClickInstantCook();
  if (type == BoostTypeEnum::E_AddComboTime) pause->OnClickComboTime();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Notice3Controller::kPath)) << "the unlock level notice";

  for (const char* extra : {"Pause/HelpButton", "Pause/CookingSetGroup"}) {
    EXPECT_EQ(pause->gameObject()->Find(extra), nullptr) << extra;
  }
  // The two nodes are absent from the layout, and the window's binding must not ask for them
  // either, or they would be listed here as missing.
  EXPECT_EQ(pause->view().MissingPaths(), std::vector<std::string>{});
}

TEST_F(Halloween2021LevelWindowsTest, TheQuitWarningShowsTheWorthNowAndOfTheNextTryAndOnlyForThisEventsLevels) {
  LevelCollection& lc = Level(1);  // the first play: worth 10, the next 8
  int left = 0, stayed = 0;
  // The callback for staying comes first and the one for leaving second. Counting both shows that
  // the click ran the right one and only once.
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"));
  auto* warning = Open<Halloween2021DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  // Attenuation is [10, 8, 5]: this first play is worth 10 now, and the second would be worth 8.
  EXPECT_EQ(TextOf(warning->gameObject(), "ROOT/MainGroup1/ComboGroup/Image/__TargetQuantityText"), "10");
  EXPECT_EQ(TextOf(warning->gameObject(), "ROOT/MainGroup1/DisabledState/Image/__TargetQuantityText"), "8");
  ASSERT_NE(warning->descriptionText.Get(), nullptr);
  ASSERT_NE(warning->_TargetQuantityTextMesh2.Get(), nullptr);
  EXPECT_EQ(warning->_TargetQuantityTextMesh2->text(), "8");
  EXPECT_EQ(warning->descriptionText->text(),
            LocalizationManager::Instance().GetLocalizedStringWithFormat(Halloween2021Define::KEY_ACTIVITY_WARNING_MSG, 8))
      << "with the next try's worth";
  warning->OnWarningClick();
  // The answer is checked after a second of frames, which leaves the window time to close.
  Seconds(1);
  EXPECT_EQ(stayed, 1);
  EXPECT_EQ(left, 0);

  LevelCollection other(1011, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(0), false);
  // Refused because of the level's type alone; the event is still running at this point.
  EXPECT_FALSE(Halloween2021DiscontinueWarningController::Open({}, {}, &other, "quit"));
}

TEST_F(Halloween2021LevelWindowsTest, TheControlFailedConfirmShowsTheTokensWithBonusesAndGoesOnWithTheQuit) {
  LevelCollection other(1011, {}, {}, 0, static_cast<CorvaneKit::Storage::EActivityType>(0), false);
  // An ordinary level has no tokens to lose, so there is nothing to confirm.
  EXPECT_FALSE(Halloween2021ControlFailedConfirmController::IsCanOpen(&other));
  LevelCollection& lc = Level(1);
  ASSERT_TRUE(Halloween2021ControlFailedConfirmController::IsCanOpen(&lc)) << "10 tokens at stake";
  int left = 0, stayed = 0;
  ASSERT_TRUE(Halloween2021ControlFailedConfirmController::Open([&] { ++stayed; }, [&] { ++left; }, &lc, "quit"));
  auto* confirm = Open<Halloween2021ControlFailedConfirmController>();
  ASSERT_NE(confirm, nullptr);
  // Takes the expected number from the model's count with bonuses, so the check follows the bonus
  // rules and not a fixed value.
  EXPECT_EQ(TextOf(confirm->gameObject(), "Root/MainGroup1/FailedGroup/__QuantityText"),
            std::to_string(M().CurLvRewardNumWithAddition()));
  EXPECT_FALSE(Shown(confirm->gameObject(), "Root/MainGroup/WinGroup/DoubleState")) << "no double prop bought";
  ASSERT_NE(confirm->leftDoubleState.Get(), nullptr);
  ASSERT_NE(confirm->rightDoubleState.Get(), nullptr);
  ASSERT_NE(confirm->descriptionText.Get(), nullptr);
  // Leaving goes on with the quit: the second callback runs, the first doesn't.
  confirm->OnExitClick();
  Seconds(1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(stayed, 0);
}

// Each case loses the sub-level three times. A limit of -1 offers each time, 0 never offers, and 1
// offers once and then refuses twice.
TEST_F(Halloween2021LevelWindowsTest, TheAddLifeOfferFollowsItsLimitAndTheFirstOneIsFree) {
  struct Case {
    int limit;
    int offers;  // of three lost sub-levels
  } cases[] = {{-1, 3}, {0, 0}, {1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    // Changes the loaded event row itself, so the new limit applies to this test's levels without
    // a reload.
    Halloween2021ConfigManager::Instance().actConfig()->addLifeTimes = c.limit;
    // A fresh level for each limit, so offers made under the previous one don't count against it.
    LevelCollection& lc = Level(1, true);
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
      int failed = 0;
      // False means that no offer was made and no window opened, so the turn is skipped without
      // being counted.
      if (!ActivityUtils::TryPopMoreGuest(&lc, [&] { ++failed; })) continue;
      ++shown;
      auto* offer = Open<Halloween2021MoreguestController>();
      ASSERT_NE(offer, nullptr);
      offer->OnCloseClick();
      EXPECT_EQ(failed, 1) << "declined: the sub-level fails";
    }
    EXPECT_EQ(shown, c.offers);
  }
}

TEST_F(Halloween2021LevelWindowsTest, TheOffersAnalyticsNameThisEventUnderTheGhostEventsType) {
  LevelCollection& lc = Level(1, true);
  ASSERT_TRUE(ActivityUtils::TryPopMoreGuest(&lc, [] {}));
  auto* offer = Open<Halloween2021MoreguestController>();
  ASSERT_NE(offer, nullptr);
  // The opening is reported once, under type 22, with the id the fixture listed the event under
  // and the level's id as text. Nothing may appear under type 33.
  const auto pops = Ops(22, 38);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_EQ(pops[0].event_id(), "hw21");
  EXPECT_EQ(pops[0].data1(), "97011");
  EXPECT_TRUE(Ops(33, 38).empty());
}

TEST_F(Halloween2021LevelWindowsTest, TheTokenCounterHidesInAGhostLevelUntilItsSubLevelEnds) {
  LevelCollection& lc = Level(1);
  // The ghost row of 97011 is what makes this certain; another level has no such row, so the
  // counter wouldn't start out hidden there.
  ASSERT_TRUE(lc.ShouldProduceSuperCustomer) << "the ghost comes with chance 100";
  engine::GameObject* parent = engine::GameObject::Create("TopGameUI");
  auto* counter = Halloween2021GameUIController::Create(Halloween2021GameUIController::kLayout, &lc, parent);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(TextOf(counter->gameObject(), "BattlePassCurrencyGroup/QuantityText"), "10");
  EXPECT_FALSE(counter->TipButton->ActiveSelf());
  // Set before the count is touched, because the counter decides whether to show itself when the
  // count reports a change.
  lc.SubLevelResult = LevelCollection::SubLevelState::Fail;
  // Adding 0 leaves the 10 tokens as they are but still tells the counter to update, as a lost
  // ghost that earned nothing does.
  M().AddCurLvRewardNum(0);  // the sub-level's end
  Step();
  EXPECT_TRUE(counter->TipButton->ActiveSelf());
  // The tip is opened through the handler; its button became visible only once the sub-level had
  // ended.
  counter->OnTipClick();
  EXPECT_TRUE(counter->TipComTr->ActiveSelf());
}

}  // namespace
}  // namespace halloween2021windowstest
