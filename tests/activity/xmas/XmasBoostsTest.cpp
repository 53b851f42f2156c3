// The boosts and targets around a bell level: which boost a level calls for,
// the targets panel of the start window, the boost panel (only owned boosts
// can be chosen; the play lists hold the chosen ones first, then the win
// streak's), and the pause window (a boost already used stays on, continue
// spends only what was chosen in this pause, exit spends nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/express/ExpressCompeteInstall.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasLevelBoosts.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "app/EventDispatcher.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/helpers/GameHelper.h"
#include "level/ui/ExitController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace xmastest {
namespace {

using Boost = BoostTypeEnum;

// A win streak that gives the listed boosts as buffs.
class Streak final : public ILevelUiEvents {
 public:
  // The order of the list matters: WinStreakActivedBuffs hands it out as given, and the restart
  // list is checked in that same order.
  explicit Streak(std::vector<Boost> b) : buffs(std::move(b)) {}
  bool WinStreakHasBuff(Boost type) override { return std::find(buffs.begin(), buffs.end(), type) != buffs.end(); }
  std::vector<Boost> WinStreakActivedBuffs() override { return buffs; }
  std::vector<Boost> buffs;
};

// Records the pause, resume and restart events of the level bus.
struct LevelBus {
  // Each listener is registered with this object's address, so the recorder has to stay where it
  // was built. Make it before the action under test, or the events it should count are missed.
  LevelBus() {
    auto* bus = GameEventDispatcher::Instance();
    bus->AddListener(GameEventConst::C_GamePause, this, &LevelBus::OnPause);
    bus->AddListener(GameEventConst::C_GameResume, this, &LevelBus::OnResume);
    bus->AddListener(GameEventConst::C_GameReset, this, &LevelBus::OnReset);
  }
  // Removal repeats the exact event, object and method of each registration. The bus is a
  // singleton that outlives a test's local recorder, so a listener left behind would be called on
  // a dead object.
  ~LevelBus() {
    auto* bus = GameEventDispatcher::Instance();
    bus->RemoveListener(GameEventConst::C_GamePause, this, &LevelBus::OnPause);
    bus->RemoveListener(GameEventConst::C_GameResume, this, &LevelBus::OnResume);
    bus->RemoveListener(GameEventConst::C_GameReset, this, &LevelBus::OnReset);
  }
  void OnPause() { ++pauses; }
  void OnResume() { ++resumes; }
  // The first list holds the boosts the restarted level plays with, the second the free ones. A
  // later reset overwrites both, so check resets as well to know that the lists come from a single
  // restart.
  void OnReset(std::vector<Boost> b, std::vector<Boost> f) {
    reset = std::move(b);
    free = std::move(f);
    ++resets;
  }
  int pauses = 0, resumes = 0, resets = 0;
  std::vector<Boost> reset, free;
};

// Fixture with a small boost table, a world unlock rule and helpers that read the windows through
// their nodes. The tests drive the real window controllers and look at what these show, own and
// send.
class XmasBoostsTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    // Only texts that start with "&key" are looked up. A plain text such as "500" comes back
    // unchanged, so the checks can compare numbers directly and tips in the chosen locale.
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    ActivityLevelHooks::Install();
    InstallXmasLevelWindows();
    CompleteSnow();
    At(14 * kDay);
    // Boosts 1 to 9 unlock at level 1011, instant cook (3) only at 5011.
    auto* configs = GameConfigManager::Instance();
    Config::Rows<Config::BoostConfig> table;
    for (int id = 1; id <= 9; ++id) {
      auto row = std::make_shared<Config::BoostConfig>();
      row->Id = id;
      row->UnlockLevel = id == 3 ? 5011 : 1011;
      table.push_back(row);
      // The list and the dictionary share one row object, so a lookup by id and a walk through the
      // list see the same unlock level.
      configs->BoostConfigDic[id] = row;
    }
    configs->BoostConfigs = table;
    // World levels up to 1012 count as unlocked. Boosts with 1011 are therefore open, while
    // instant cook with 5011 stays locked.
    Config::SetLevelUnlockedCheck([](int level) { return level <= 1012; });
  }
  // The unlock check and the text localizer are global hooks and would leak into the next test if
  // they stayed set. The level goes before the base fixture is torn down.
  void TearDown() override {
    Config::SetLevelUnlockedCheck(nullptr);
    level.reset();
    UIRoot::SetTextLocalizer(nullptr);
    ActivityUtils::ResetForTests();
    XmasFixture::TearDown();
  }
  // Adds to the store's count instead of setting it, so two calls for one type sum up. Call it
  // before a window opens if that window should show the count.
  static void Hold(Boost type, int n) {
    StoreUIModel::Instance()->AddBoost(static_cast<int>(type), n, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), false);
  }
  static int Owned(Boost type) { return StoreUIModel::Instance()->BoostCount(static_cast<int>(type)); }
  // Looks at the whole chain of parents: a child that is switched on under a hidden parent is not
  // shown. A null node or a missing child also gives false.
  static bool Shown(engine::Transform* node, std::string_view child) {
    engine::Transform* t = node ? node->Find(child) : nullptr;
    return t && t->gameObject()->ActiveInHierarchy();
  }
  // Unlike the overload with a child path, this reads the object's own switch and ignores its
  // parents.
  static bool Shown(engine::GameObject* go) { return go && go->ActiveSelf(); }
  static std::string TextOf(engine::Transform* node, std::string_view child) {
    engine::Transform* t = node ? node->Find(child) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  static bool IsOpen(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // The fixture owns the level and the reference is good until the next call or TearDown, since a
  // second call destroys the first level. Activity level 1 gets level id 99011.
  LevelCollection& BellLevel(int activityLevelId) {
    level = std::make_unique<LevelCollection>(99010 + activityLevelId, std::vector<Boost>{}, std::vector<Boost>{},
                                              activityLevelId, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, false);
    // The result carries the flags for used boosts that the pause window starts from and that
    // continue sets.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    // Copies the rows SetUp put into the manager, so the level knows the same nine boosts.
    level->BoostConfigs = {GameConfigManager::Instance()->BoostConfigs->begin(),
                           GameConfigManager::Instance()->BoostConfigs->end()};
    // Replaces the value the constructor took from the world progress. 1040 lies between the two
    // unlock levels, 1011 and 5011.
    level->CurrentUnlockLevelId = 1040;  // all but instant cook unlocked in the level
    return *level;
  }
  // Fills only the goal type, fail rule, time limit and goal value; the row's other fields keep
  // their defaults. A timeout of 0 means no time limit.
  static std::unique_ptr<ActivityLevelStartModel> StartModel(int pass, int fail, int timeout, int value = 0) {
    auto row = std::make_shared<ActivityLevelConfig>();
    row->LevelPassType = pass;
    row->LevelFailType = fail;
    row->Timeout = timeout;
    row->LevelPassValue = value;
    return std::make_unique<ActivityLevelStartModel>(std::make_shared<ActivityLevelModel>(row));
  }
  // Kept in the fixture and not in the test body because open windows hold a plain pointer to it.
  // It must live as long as they may use it.
  std::unique_ptr<LevelCollection> level;
};

// A bell level's id (99011 and up) is no measure of the player's progress:
// its boosts open by the world progress's current level alone.
TEST_F(XmasBoostsTest, ABellLevelOpensItsBoostsByTheWorldProgressOnly) {
  // Must be set before the level is built, because the unlock level is already expected in the new
  // object.
  ClientMgr::Instance()->CurrLevelId = 1012;
  LevelCollection bell(99011, std::vector<Boost>{}, std::vector<Boost>{}, 1, ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL,
                       false);
  EXPECT_EQ(bell.CurrentUnlockLevelId, 1012);
  bell.BoostConfigs = {GameConfigManager::Instance()->BoostConfigs->begin(),
                       GameConfigManager::Instance()->BoostConfigs->end()};
  // 1012 is below 5011, so the boost is locked. Were the level's own id 99011 used, it would be
  // above 5011 and the boost would open.
  EXPECT_FALSE(GameHelper::CheckIsBoostUnlock(bell, Boost::E_InstantCook)) << "opens later in the world";
}

TEST_F(XmasBoostsTest, TheRecommendedBoostFollowsTheGoalTheFailRuleAndTheTimeLimit) {
  // Names for the numbers in LevelPassType and LevelFailType. The enums are unscoped so that they
  // convert to the int fields of Case.
  enum { Coin = 0, Dish = 1, Like = 2, Combo = 3 };
  enum { Non = 0, Throw = 1, Scorch = 2, Angry = 3 };
  struct Case {
    const char* name;
    int pass, fail, timeout;
    std::set<int> recommended;
  };
  // The rows also fix which rule wins. Scorching as the fail rule gives boost 1 alone, whether the
  // goal is coins or likes. For coins a time limit turns boost 2 into boost 9.
  const Case cases[] = {
      {"coins without a time limit", Coin, Non, 0, {2}},
      {"coins against the clock", Coin, Throw, 90, {9}},
      {"scorching fails it", Coin, Scorch, 0, {1}},
      {"likes", Like, Angry, 0, {3}},
      {"likes but scorching fails it", Like, Scorch, 60, {1}},
      {"dishes call for none", Dish, Non, 0, {}},
      {"combo coins call for none", Combo, Non, 60, {}},
      {"an unknown goal", 7, Non, 0, {}},
  };
  for (const Case& c : cases) {
    auto m = StartModel(c.pass, c.fail, c.timeout);
    std::set<int> got;
    // Boost 5 is in no expected set; asking for it checks that a boost outside the four is not
    // recommended.
    for (int bt : {1, 2, 3, 9, 5})
      if (XmasLevelBoosts::IsRecommend(bt, m.get())) got.insert(bt);
    EXPECT_EQ(got, c.recommended) << c.name;
  }
  EXPECT_FALSE(XmasLevelBoosts::IsRecommend(1, nullptr));
}

TEST_F(XmasBoostsTest, TheTargetsShowTheGoalTheFailRuleAndOnlyATimeLimit) {
  // Opens the real start window only to get a targets panel with its nodes; the panel is then
  // refreshed with models made here.
  ASSERT_NE(XmasLevelStart2Controller::Open(false), nullptr);
  auto* start = UIManager::Instance()->GetUIWindow<XmasLevelStart2Controller>();
  ASSERT_NE(start, nullptr);
  XmasLevelTargets& t = *start->Targets();
  ASSERT_TRUE(t.Target1 && t.Target2 && t.Target3);

  // Coins as the goal, throwing away as the fail rule, a limit of 90 and 500 coins to reach.
  auto timed = StartModel(0, 1, 90, 500);
  t.Refresh(timed.get());
  EXPECT_EQ(t.Text->text(), "500");
  EXPECT_TRUE(Shown(t.Target1.Get(), "Coin"));
  EXPECT_FALSE(Shown(t.Target1.Get(), "Like"));
  EXPECT_TRUE(Shown(t.Target2.Get(), "Throw"));
  EXPECT_FALSE(Shown(t.Target2.Get(), "Scorch"));
  EXPECT_TRUE(Shown(t.Target3->gameObject()));
  EXPECT_TRUE(Shown(t.Target3.Get(), "Time"));
  // Only the number is searched for, since the sentence around it comes from the locale table.
  EXPECT_NE(t.TipText(1).find("500"), std::string::npos) << t.TipText(1);
  EXPECT_EQ(t.TipText(2), LocalizationManager::Instance().GetLocalizedString("&key.UI_target_goal_no_throw_away"));
  EXPECT_FALSE(t.TipText(3).empty());

  auto byCustomers = StartModel(7, 0, 0, 3);
  // The same panel is refreshed again, so this also proves that the coin icon and the second and
  // third targets switched on before are switched off.
  t.Refresh(byCustomers.get());
  for (const char* icon : {"Coin", "Dish", "Like", "ComboCoins"}) EXPECT_FALSE(Shown(t.Target1.Get(), icon)) << icon;
  EXPECT_EQ(t.TipText(1), "") << "an unknown goal has no tip";
  EXPECT_FALSE(Shown(t.Target2->gameObject())) << "no fail rule";
  EXPECT_FALSE(Shown(t.Target3->gameObject())) << "a level limited by customers shows no third target";

  // The goal is still the unknown one with an empty tip, and the tap is expected to open the tip
  // box all the same.
  t.OnClickTarget1();
  EXPECT_TRUE(IsOpen("Common/TipBox"));
}

TEST_F(XmasBoostsTest, OnlyOwnedBoostsAreChosenAndTheRestartListsThemBeforeTheStreaksBuffs) {
  Hold(Boost::E_SupperCook, 2);
  Hold(Boost::E_AddComboTime, 1);
  // Built here but registered further down, so the first taps run without a streak. Combo time is
  // both owned and a buff, which lets the test see which of the two counts.
  Streak streak({Boost::E_AddComboTime, Boost::E_DoubleProfit});
  LevelBus bus;
  EnergyModel::Instance()->AddEnergy(1, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free);
  LevelCollection& lc = BellLevel(1);
  auto* retry = XmasLevelRetry2Controller::Open(&lc);
  ASSERT_NE(retry, nullptr);
  XmasLevelBoosts& b = *retry->Boosts();
  // The positions on the panel are not the boost ids: 0 is super cook (1), 2 is instant cook (3)
  // and 3 is combo time (9). The size is asserted because the lines below index into the list.
  ASSERT_EQ(b.Boosts.size(), 4u);
  EXPECT_EQ(b.Boosts[0].NumberText->text(), "2");
  EXPECT_TRUE(Shown(b.Boosts[2].BoostLock.Get())) << "instant cook is not unlocked";
  EXPECT_FALSE(Shown(b.Boosts[2].Boost.Get()));

  // Without a streak: the owned boosts are chosen in the order tapped.
  b.OnClickBoost(3, false);
  b.OnClickBoost(1, false);  // double profit: none owned
  b.OnClickBoost(0, false);
  // The tap on position 3 adds 9, the tap on position 1 adds nothing, and the tap on position 0
  // adds 1.
  EXPECT_EQ(b.SelectedBoosts, (std::vector<int>{9, 1}));
  EXPECT_TRUE(Shown(b.Boosts[0].Checked.Get()));
  EXPECT_FALSE(Shown(b.Boosts[0].NumberImage.Get()));
  b.OnClickBoost(2, false);
  EXPECT_TRUE(IsOpen("Common/Notice3")) << "a locked boost shows its unlock level";
  EXPECT_EQ(b.SelectedBoosts, (std::vector<int>{9, 1}));
  b.OnClickBoost(3, false);
  EXPECT_EQ(b.SelectedBoosts, (std::vector<int>{1})) << "a second tap takes it back";

  // The streak starts: its buffs are unlimited, no prop recommends, and a
  // store refresh keeps the choice made.
  LevelUiServices::AddEvents(&streak);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_BOOST_STORE"));
  Step();
  EXPECT_TRUE(Shown(b.Boosts[0].Checked.Get())) << "a chosen boost keeps its look";
  EXPECT_TRUE(Shown(b.Boosts[1].UnlimitedState.Get()));
  for (const auto& prop : b.Boosts) EXPECT_FALSE(Shown(prop.Recommend.Get()));
  // One combo time is owned, yet while it is a buff the tap opens a notice and leaves the choice
  // as it was.
  b.OnClickBoost(3, false);
  EXPECT_EQ(b.SelectedBoosts, (std::vector<int>{1})) << "a buff is not chosen";
  EXPECT_TRUE(IsOpen("Common/Notice"));

  // The streak must still be registered here, because the restart list ends with its buffs.
  retry->OnRetryPlayClick();
  LevelUiServices::RemoveEvents(&streak);
  EXPECT_EQ(bus.resets, 1);
  // Super cook is the one chosen boost; the two buffs follow in the streak's order. Combo time
  // appears once, although it is also owned.
  EXPECT_EQ(bus.reset, (std::vector<Boost>{Boost::E_SupperCook, Boost::E_AddComboTime, Boost::E_DoubleProfit}));
  EXPECT_TRUE(bus.free.empty());
  EXPECT_EQ(Owned(Boost::E_SupperCook), 2) << "the level takes the boosts, not the window";
}

TEST_F(XmasBoostsTest, ThePauseKeepsAUsedBoostOnAndContinueSpendsOnlyWhatWasChosen) {
  Hold(Boost::E_SupperCook, 1);
  Hold(Boost::E_DoubleProfit, 2);
  LevelBus bus;
  LevelCollection& lc = BellLevel(1);
  // Set before the pause opens, as the window takes its starting state from these flags.
  lc.LevelResult->UseSuperCookBoost = true;
  // True means that the activity's own window took the pause.
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = UIManager::Instance()->GetUIWindow<XmasPauseController>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(bus.pauses, 1);
  // The title uses the activity level, 1, and not the level id 99011.
  EXPECT_EQ(pause->TitleText->text(), "Level 1");
  EXPECT_TRUE(Shown(pause->SuperCookTS.Get(), "checked"));
  // One super cook is owned, but a boost that is on shows its check mark in place of the count.
  EXPECT_FALSE(Shown(pause->SuperCookTS.Get(), "number"));
  EXPECT_EQ(TextOf(pause->DoubleCoinTS.Get(), "number/Text"), "2");
  EXPECT_TRUE(Shown(pause->InstantCookTS.Get(), "boostLock"));

  pause->OnClickBoost(Boost::E_SupperCook);
  EXPECT_TRUE(pause->IsChosen(Boost::E_SupperCook)) << "a used boost cannot be switched off";
  pause->OnClickBoost(Boost::E_AddComboTime);
  EXPECT_FALSE(pause->IsChosen(Boost::E_AddComboTime)) << "none owned";
  pause->OnClickBoost(Boost::E_InstantCook);
  EXPECT_TRUE(IsOpen("Common/Notice3"));
  pause->OnClickBoost(Boost::E_DoubleProfit);
  EXPECT_TRUE(Shown(pause->DoubleCoinTS.Get(), "checked"));
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 2) << "choosing takes nothing yet";

  pause->OnClickContinue();
  EXPECT_EQ(bus.resumes, 1);
  // Two were owned and one was chosen in this pause, so one is left. Continue also sets the
  // level's used flag for it.
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 1);
  EXPECT_EQ(Owned(Boost::E_SupperCook), 1) << "the used boost is not spent again";
  EXPECT_TRUE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_FALSE(lc.LevelResult->UseAddComboTimeBoost);
  // Gives the window time to finish closing before it is looked up.
  Step(30);
  EXPECT_FALSE(IsOpen(XmasPauseController::kPath));

  // The next pause starts from the level's used flags.
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  EXPECT_EQ(bus.pauses, 2);
  // Chosen before any tap, because the last continue marked it as used. Its count stays hidden
  // although one is still owned.
  EXPECT_TRUE(pause->IsChosen(Boost::E_DoubleProfit));
  EXPECT_FALSE(Shown(pause->DoubleCoinTS.Get(), "number"));
}

TEST_F(XmasBoostsTest, LeavingThroughThePauseSpendsNothing) {
  Hold(Boost::E_DoubleProfit, 1);
  LevelBus bus;
  LevelCollection& lc = BellLevel(2);
  auto* pause = XmasPauseController::Open(&lc);
  ASSERT_NE(pause, nullptr);
  pause->OnClickBoost(Boost::E_DoubleProfit);
  ASSERT_TRUE(pause->IsChosen(Boost::E_DoubleProfit));
  // Exit opens the exit question and drops the choice: the count and the level's flag stay as they
  // were.
  pause->OnClickExit();
  EXPECT_TRUE(IsOpen(ExitController::kPath));
  EXPECT_EQ(Owned(Boost::E_DoubleProfit), 1);
  EXPECT_FALSE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(bus.resumes, 0) << "the level stays paused while the exit question is open";
}

// The express race's levels take this pause too, on the common pause layout.
TEST_F(XmasBoostsTest, AnExpressRaceLevelPausesUnderThisControllerOnTheCommonPause) {
  InstallExpressCompete();
  LevelBus bus;
  // Built by hand because BellLevel would give it the bell's activity type and a bell level id.
  level = std::make_unique<LevelCollection>(1011, std::vector<Boost>{}, std::vector<Boost>{}, 0,
                                            static_cast<EActivityType>(46), false);
  level->LevelResult = std::make_unique<LevelResult>(level.get());
  const bool taken = ActivityUtils::OnClickPause(level.get());
  auto* pause = UIManager::Instance()->GetUIWindow<XmasPauseController>();
  // Comes before the first ASSERT, so a failure cannot leave the express race installed for later
  // tests. The result and the window are therefore fetched first.
  UninstallExpressCompete();
  EXPECT_TRUE(taken) << "the event's window, not the common pause controller";
  ASSERT_NE(pause, nullptr);
  // Wrapped in a string because EXPECT_EQ on two char pointers compares addresses, not text.
  EXPECT_EQ(std::string(XmasPauseController::kPath), "Common/Pause");
  EXPECT_TRUE(IsOpen("Common/Pause"));
  EXPECT_EQ(pause->LevelCollection, level.get());
  EXPECT_EQ(bus.pauses, 1);

  // An ordinary level keeps the common pause.
  auto ordinary = std::make_unique<LevelCollection>(1011, std::vector<Boost>{}, std::vector<Boost>{}, 0,
                                                    ActivityTypes::NONE, false);
  // False leaves the pause to the caller. This level is a separate local, so the one the open
  // pause window points to stays alive.
  EXPECT_FALSE(ActivityUtils::OnClickPause(ordinary.get()));
}

}  // namespace
}  // namespace xmastest
