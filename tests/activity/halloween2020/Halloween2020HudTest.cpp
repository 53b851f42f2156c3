// The Halloween 2020 event's level pieces: the one recommended boost, the
// retry window's target and boost panels, the pause window's event rules,
// the ghost sub-level's HUD (boosts flying in while paused, its guides), the
// ghost countdown's guide and tips, the event badge and the complete show.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "Halloween2020Fixture.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityUtils.h"
#include "config/ConfigSources.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/PauseController.h"
#include "level/helpers/GameHelper.h"
#include "level/robot/BoostBuffModel.h"
#include "storage/StorageCook.h"
#include "ui/UIManager.h"

namespace halloween2020hudtest {
namespace {

using namespace halloween2020test;

// Counts the level bus's pause, resume and restart events.
struct LevelBus {
  // Counting starts here, so where a test declares its bus decides which events it sees.
  LevelBus() {
    auto* bus = GameEventDispatcher::Instance();
    bus->AddListener(GameEventConst::C_GamePause, this, &LevelBus::OnPause);
    bus->AddListener(GameEventConst::C_GameResume, this, &LevelBus::OnResume);
    bus->AddListener(GameEventConst::C_GameReset, this, &LevelBus::OnReset);
  }
  // The dispatcher is a singleton and outlives this stack object; a listener left behind would be
  // called on a dead pointer. Each removal must name the same event and method as its AddListener.
  ~LevelBus() {
    auto* bus = GameEventDispatcher::Instance();
    bus->RemoveListener(GameEventConst::C_GamePause, this, &LevelBus::OnPause);
    bus->RemoveListener(GameEventConst::C_GameResume, this, &LevelBus::OnResume);
    bus->RemoveListener(GameEventConst::C_GameReset, this, &LevelBus::OnReset);
  }
  void OnPause() { ++pauses; }
  void OnResume() { ++resumes; }
  // Keeps the first list, the boosts to restart with, and ignores the second. The size of resets
  // is thus also the number of restarts.
  void OnReset(std::vector<BoostTypeEnum> boosts, std::vector<BoostTypeEnum>) { resets.push_back(boosts); }
  int pauses = 0, resumes = 0;
  std::vector<std::vector<BoostTypeEnum>> resets;
};

// Takes the store's place so that a click on a boost the player lacks leaves a record instead of
// opening a window. Only the tab and the extra's data2 are kept; purchases do nothing and no price
// is known.
class RecordingStore final : public ILevelUiStore {
 public:
  void OpenStore(Tab tab, bool, const BIIAPExtra& extra, Position, int, BoostTypeEnum) override {
    opened.push_back({tab, extra.data2});
  }
  void Purchase(int, const BIIAPExtra&) override {}
  std::optional<std::string> LocalizedPrice(int) override { return std::nullopt; }
  bool HasNetwork() override { return true; }
  std::vector<std::pair<Tab, std::string>> opened;
};

// Adds boost rows, a level unlock rule and the recording store to the event fixture, and owns the
// level that the windows under test point to.
class Halloween2020HudTest : public Halloween2020Fixture {
 protected:
  void SetUp() override {
    Halloween2020Fixture::SetUp();
    // The four start boosts: super cook unlocks late, the others at once.
    Config::Rows<Config::BoostConfig> rows;
    // Pairs of boost id and unlock level. The same row object goes into the dictionary and the
    // list, so a change made through one is seen through the other.
    for (auto [id, unlock] : {std::pair{1, 999999}, {2, 0}, {3, 0}, {9, 0}}) {
      auto row = std::make_shared<Config::BoostConfig>();
      row->Id = id;
      row->UnlockLevel = unlock;
      rows.push_back(row);
      GameConfigManager::Instance()->BoostConfigDic[id] = row;
    }
    GameConfigManager::Instance()->BoostConfigs = rows;
    // Levels up to 1011 count as unlocked: boosts 2, 3 and 9 with unlock level 0 pass, and boost 1
    // with 999999 stays locked.
    Config::SetLevelUnlockedCheck([](int level) { return level <= 1011; });
    LevelUiServices::SetStore(&store);
  }
  // The store pointer is cleared before the member it points to dies, and the level is released
  // while the event is still installed. The base class's TearDown, which uninstalls the event,
  // therefore comes last.
  void TearDown() override {
    LevelUiServices::SetStore(nullptr);
    GameConfigManager::Instance()->BoostConfigDic.clear();
    Config::SetLevelUnlockedCheck({});
    level.reset();
    ActivityUtils::ResetForTests();
    Halloween2020Fixture::TearDown();
  }
  // Level() builds map id 97001 + 1 * 10 = 97011, and Level(3) builds 97031. A new call frees the
  // level made before, so references and pointers to that one end there. The result object takes
  // the level's raw pointer and so can be made only after it.
  LevelCollection& Level(int n = 1, bool sub = false) {
    level = std::make_unique<LevelCollection>(97001 + n * 10, std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n, M().ActivityType, sub);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    return *level;
  }
  // Counts 60 steps to a second. Adding 0.5 rounds to the nearest step, since the cast alone would
  // cut a product just under 72 (1.2 seconds) down to 71.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static void GiveBoost(int id, int count) {
    StoreUIModel::Instance()->AddBoost(id, count, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  }
  // False for a missing node as well as for a hidden one, so an expected false does not prove that
  // the node exists. It reads the node's own flag only.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    return node && node->ActiveSelf();
  }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  RecordingStore store;
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Halloween2020HudTest, OneBoostIsRecommendedByTheGoalTheBurnRuleAndTheTimeLimitInThatOrder) {
  // Rows set the rules against each other: {3, 2, 0} meets both the goal and the burn rule and
  // gets the goal's boost, while {0, 2, 90} meets the burn rule and the time limit and gets the
  // burn rule's. With the 2 taken out, {0, 0, 90} falls through to the time limit.
  struct Case {
    int pass, fail, timeout;
    BoostTypeEnum recommended;
  } cases[] = {
      {3, 2, 0, BoostTypeEnum::E_AddComboTime},  // a combo-coin goal wins over the burn rule
      {0, 2, 90, BoostTypeEnum::E_SupperCook},   // the burn rule wins over the coin goal
      {1, 0, 0, BoostTypeEnum::E_InstantCook},
      {2, 3, 60, BoostTypeEnum::E_InstantCook},
      {0, 0, 90, BoostTypeEnum::E_AddComboTime},  // a timed coin level
      {0, 0, 0, BoostTypeEnum::E_None},           // an untimed one: nothing, never double profit
      {-1, 0, 0, BoostTypeEnum::E_None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pass " + std::to_string(c.pass) + " fail " + std::to_string(c.fail) + " timeout " +
                 std::to_string(c.timeout));
    auto row = std::make_shared<ActivityLevelConfig>();
    row->LevelPassType = c.pass;
    row->LevelFailType = c.fail;
    row->Timeout = c.timeout;
    // The start model is built around a hand-made row, so the outcome depends on these three
    // numbers and not on a map file.
    ActivityLevelStartModel start(std::make_shared<ActivityLevelModel>(row));
    EXPECT_EQ(Halloween2020LevelBoosts::GetRecommendBoost(start), static_cast<int>(c.recommended));
    // Counting over the slots catches two marks at once, and also a recommended boost that no slot
    // would show.
    int marked = 0;
    for (BoostTypeEnum slot : Halloween2020LevelBoosts::kSlots)
      marked += Halloween2020LevelBoosts::IsRecommendEx(static_cast<int>(slot), start) ? 1 : 0;
    EXPECT_EQ(marked, c.recommended == BoostTypeEnum::E_None ? 0 : 1) << "at most one slot is marked";
  }
}

TEST_F(Halloween2020HudTest, TheStartWindowShowsTheCurrentLevelOnTheSamePanelsAndPlaysItsSelectedBoosts) {
  GiveBoost(3, 2);
  // With level 2 finished, level 3 is current, so the window must show map row 97031. Set before
  // Open so that the window is built from it.
  Record().FinishedLevelId = 2;
  auto* start = Halloween2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  engine::GameObject* root = start->gameObject();
  ASSERT_NE(start->LevelTargets(), nullptr);
  ASSERT_NE(start->LevelBoosts(), nullptr);
  EXPECT_EQ(start->LevelTargets()->CopyConfig, M().GetCopyConfig(97031)) << "the current level's map row";
  EXPECT_NE(root->Find("ActivityGroup/Halloween2020FloatingObject")->GetComponentInChildren<Halloween2020FloatingObjectController>(),
            nullptr);
  // Node names count from 1 while OnClickBoost counts from 0, so index 2 is Prop3, which holds
  // boost 3.
  const std::string props = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  EXPECT_TRUE(Shown(root, props + "1/BoostLock"));
  EXPECT_EQ(TextOf(root, props + "3/Number/Text"), "2");

  start->OnClickBoost(0);  // locked: its unlock notice, not selected
  start->OnClickBoost(1);  // not owned: the boost store
  // A total of one after two clicks also shows that the locked boost did not lead to the store.
  ASSERT_EQ(store.opened.size(), 1u);
  start->OnClickBoost(2);  // owned: selected
  EXPECT_EQ(start->LevelBoosts()->SelectedBoosts, std::vector<int>{3});
  EXPECT_TRUE(Shown(root, props + "3/checked"));
  // The temporary event lives until the end of this statement, long enough for the handler to read
  // it during the call.
  start->OnRefreshBoostStoreEvent(*std::make_unique<BaseEvent>("REFRESH_BOOST_STORE"));
  EXPECT_TRUE(Shown(root, props + "3/checked")) << "a store refresh keeps the selection";
  const std::vector<BoostTypeEnum> boosts = start->PlayBoosts();
  // Counts are compared rather than the whole list, so other boosts in it do not matter: the
  // selected one must appear once and the locked one not at all.
  EXPECT_EQ(std::count(boosts.begin(), boosts.end(), static_cast<BoostTypeEnum>(3)), 1);
  EXPECT_EQ(std::count(boosts.begin(), boosts.end(), static_cast<BoostTypeEnum>(1)), 0);
  start->OnClickBoost(2);  // selected again: released
  EXPECT_TRUE(start->LevelBoosts()->SelectedBoosts.empty());
}

TEST_F(Halloween2020HudTest, TheRetryPanelsShowTheLevelsMapRowAndSelectOnlyOwnedUnlockedBoosts) {
  GiveBoost(3, 2);
  // The fixture owns this level and the window gets only its pointer, so no second Level() call
  // may be made while the window is in use.
  LevelCollection& lc = Level();
  auto* retry = Halloween2020LevelRetryController::Open(&lc);
  ASSERT_NE(retry, nullptr);
  engine::GameObject* root = retry->gameObject();
  // Expected values are read from the map row itself, so the checks hold for whatever goal, burn
  // rule and time limit that row has.
  auto row = M().GetCopyConfig(97011);
  ASSERT_TRUE(row);
  ASSERT_NE(retry->LevelTargets(), nullptr);
  EXPECT_EQ(retry->LevelTargets()->CopyConfig, row) << "the targets are the map row's";
  const std::string targets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/";
  EXPECT_EQ(TextOf(root, targets + "Target1/Text"), std::to_string(row->LevelPassValue()));
  // Compares two booleans, so the panel must be hidden when the row has no time limit just as it
  // must be shown when there is one. The next line does the same for the burn rule.
  EXPECT_EQ(Shown(root, targets + "Target3"), row->TimeOut() > 0);
  EXPECT_EQ(Shown(root, targets + "Target2"), row->LevelFailType() != 0);
  EXPECT_EQ(retry->Level()->ActivityLevelId(), 1);
  EXPECT_EQ(retry->Level()->Halloween2020LevelConfig, lc.ActivityLevelConfig) << "the failed level's own row";
  EXPECT_NE(root->Find("ActivityGroup/Halloween2020FloatingObject")->GetComponentInChildren<Halloween2020FloatingObjectController>(),
            nullptr);

  Halloween2020LevelBoosts& boosts = *retry->LevelBoosts();
  const std::string props = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  EXPECT_TRUE(Shown(root, props + "1/BoostLock")) << "super cook unlocks later";
  EXPECT_EQ(TextOf(root, props + "3/Number/Text"), "2");
  EXPECT_EQ(TextOf(root, props + "2/Number/Text"), "+");
  for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(Shown(root, props + std::to_string(slot) + "/recommend")) << slot;

  boosts.OnClickBoost(0, false);  // locked: the notice of its unlock level
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice3"));
  // The guide click comes before the ordinary one because the list must still be empty here; the
  // click after it fills the list.
  boosts.OnClickBoost(1, true);  // not owned, in a guide: nothing
  EXPECT_TRUE(store.opened.empty());
  boosts.OnClickBoost(1, false);  // not owned: the boost store
  ASSERT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(store.opened[0].first, ILevelUiStore::Tab::Boost);
  boosts.OnClickBoost(2, false);  // owned: selected
  EXPECT_EQ(boosts.SelectedBoosts, std::vector<int>{3});
  EXPECT_TRUE(Shown(root, props + "3/checked"));
  // The count gives way to the check mark while a boost is selected.
  EXPECT_FALSE(Shown(root, props + "3/Number/Text"));

  // A store refresh keeps the selection and its look.
  GiveBoost(3, 1);
  // The stock has just grown by one, so the refresh has a real change to redraw.
  retry->OnRefreshBoostStoreEvent(*std::make_unique<BaseEvent>("REFRESH_BOOST_STORE"));
  EXPECT_EQ(boosts.SelectedBoosts, std::vector<int>{3});
  EXPECT_TRUE(Shown(root, props + "3/checked"));

  // Declared just before the play clicks, so only their restarts are counted.
  LevelBus bus;
  // Energy 0 must block the play without raising a restart. With 5 the same click goes through, so
  // energy is the only difference between the two attempts.
  EnergyModel::Instance()->SetEnergy(0, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL));
  retry->OnPlayClick();
  EXPECT_TRUE(bus.resets.empty()) << "no energy: the energy window instead";
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
  EnergyModel::Instance()->SetEnergy(5, GetWay::Free, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL));
  retry->OnPlayClick();
  ASSERT_EQ(bus.resets.size(), 1u);
  // The whole list is compared: the selected boost 3 is handed over as E_InstantCook and nothing
  // is added to it.
  EXPECT_EQ(bus.resets[0], std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook});
}

TEST_F(Halloween2020HudTest, ThePauseShowsTheEventsBoostsAndItsExitLeadsToTheQuitWindow) {
  // The same bound as the unlock rule in SetUp, so the saved progress and the rule agree on how
  // far the player has come.
  CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel.Set(1011);
  GiveBoost(3, 1);
  LevelCollection& lc = Level();
  LevelBus bus;
  ASSERT_TRUE(Halloween2020LevelWindows::Open(ActivityLevelWindow::Pause, &lc));
  // Open reports only whether it succeeded, so the window is fetched from the manager.
  auto* pause = UIManager::Instance()->GetUIWindow<Halloween2020PauseController>();
  ASSERT_NE(pause, nullptr);
  engine::GameObject* root = pause->gameObject();
  EXPECT_FALSE(Shown(root, "Pause/Boost/Boost3/boostLock")) << "an event level's boosts are not locked for lack of a map model";
  EXPECT_TRUE(Shown(root, "Pause/Boost/Boost1/boostLock"));
  for (int b = 1; b <= 4; ++b)
    EXPECT_FALSE(Shown(root, "Pause/Boost/Boost" + std::to_string(b) + "/recommend"))
        << "the event row names no goal: nothing is recommended";
  EXPECT_TRUE(Shown(root, "Pause/Boost/Boost3/plate"));
  EXPECT_FALSE(Shown(root, "Pause/Boost/Boost3/plateChecked"));
  // The click sets the flag and swaps the plates, so exactly one of the two plates shows for this
  // boost.
  pause->OnClickInstantCook();
  EXPECT_TRUE(pause->chooseInstantCook);
  EXPECT_FALSE(Shown(root, "Pause/Boost/Boost3/plate")) << "a chosen boost shows its checked plate";
  EXPECT_TRUE(Shown(root, "Pause/Boost/Boost3/plateChecked"));
  EXPECT_TRUE(Shown(root, "Pause/Boost/Boost1/plate")) << "a locked one its plate";

  // Taken before the exit click, so the later check measures only what happens from here on and
  // does not depend on earlier resumes.
  const int resumes = bus.resumes;
  pause->OnClickExit();
  Step();
  ASSERT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Exit")) << "no ghost coins: the quit window at once";
  auto* exit = UIManager::Instance()->GetUIWindow<UIWindow>("Common/Exit");
  ASSERT_NE(exit, nullptr);
  // The button's handler is invoked directly, without a pointer event, and the second that follows
  // leaves time for the window to close and the level to resume.
  exit->gameObject()->Find("Exit/close")->GetComponent<engine::Button>()->onClick.Invoke();
  Seconds(1);
  EXPECT_GT(bus.resumes, resumes) << "cancelling the quit resumes the level";
}

// The event's own pause: its title, four boosts, continue and exit; no help,
// music, sound or discard settings; a boost taken there leaves the timed
// buffs running.
TEST_F(Halloween2020HudTest, ThePauseHasBoostsContinueAndExitOnlyAndItsContinueKeepsTheTimedBuffs) {
  // Boost 2, the double profit, is both owned once and running as a timed buff. Having both lets
  // the end of the test see that using the boost takes the owned count from 1 to 0 while the buff
  // stays.
  GiveBoost(2, 1);
  BoostBuffModel::Instance()->CreateBoostBuff(2, 30);
  LevelCollection& lc = Level(3);
  // Must exist before OnClickPause, or the pause event would go uncounted.
  LevelBus bus;
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = UIManager::Instance()->GetUIWindow<Halloween2020PauseController>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->view().MissingPaths().empty());
  EXPECT_EQ(bus.pauses, 1);
  engine::GameObject* title = pause->gameObject()->Find("Pause/Title/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::Text>()->text(),
            easter2020ui::Localized("&key.UI_levelstart_level_empty") + "3");
  // Find must return null: these nodes have to be absent from the layout, not merely hidden, a
  // difference that Shown could not tell.
  for (const char* path : {"Pause/HelpButton", "Pause/CookingSetGroup", "Pause/Boost/Boost1/mark",
                           "Pause/Boost/Boost1/markChecked"})
    EXPECT_EQ(pause->gameObject()->Find(path), nullptr) << path;
  ASSERT_NE(pause->LevelConfig(), nullptr);
  EXPECT_EQ(pause->LevelConfig()->ActivityLevelId(), 3) << "the row of the level being played";
  // The click only chooses the boost; the checks on the level result and on the count come after
  // Continue has closed the window.
  pause->OnClickDoubleCoin();
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_EQ(bus.resumes, 1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020PauseController::kLayout));
  EXPECT_TRUE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 0);
  EXPECT_TRUE(BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_DoubleProfit))
      << "the event's pause leaves the timed buffs alone";
  // The buff lives in a singleton, so it is cleared here to keep it out of later tests.
  BoostBuffModel::Instance()->ClearBuffs();
}

TEST_F(Halloween2020HudTest, TheSubLevelsBoostsFlyInWhilePausedAndItResumesWhenNoGuideCanShow) {
  LevelCollection& main = Level();
  engine::GameObject* parent = engine::GameObject::Create("UiMain");
  engine::GameObject* go = ActivityUtils::CreateSubSceneGameUI(main.ActivityType, parent);
  ASSERT_NE(go, nullptr);
  auto* hud = go->GetComponent<Halloween2020GameUIController>();
  ASSERT_NE(hud, nullptr);
  // Built here and not through Level(), which would free the main level: the two must exist side
  // by side. Its last argument marks it as the sub-level, and its one boost goes into the second
  // of the two lists.
  auto sub = std::make_unique<LevelCollection>(97011, std::vector<BoostTypeEnum>{},
                                               std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook}, 1,
                                               M().ActivityType, true);
  sub->LevelResult = std::make_unique<LevelResult>(sub.get());
  hud->Init(sub.get());
  // Icons and slots are paired by index, and the loop below reads indexes 0 to 2 of both lists, so
  // the sizes are asserted first.
  ASSERT_EQ(hud->_buffList.size(), 3u);
  ASSERT_EQ(hud->_buffPositionList.size(), 3u);
  ASSERT_NE(hud->FlyGoalTS.Get(), nullptr);
  ASSERT_NE(hud->NoticeTS.Get(), nullptr);
  EXPECT_FALSE(hud->NoticeTS->ActiveSelf());

  LevelBus bus;
  // The pause is raised inside this call, before any frame runs, while the icons appear only with
  // the next step. The bus is declared after Init so that it counts just this animation.
  hud->DoBoostAnim();
  EXPECT_EQ(bus.pauses, 1);
  EXPECT_FALSE(hud->BuffObj->ActiveSelf()) << "shown at the end of the frame";
  Step();
  EXPECT_TRUE(hud->BuffObj->ActiveSelf());
  // Eighteen steps in, the icons are still appearing, and a resume at this point would be too
  // early.
  Seconds(0.3);
  EXPECT_EQ(bus.resumes, 0) << "paused while the boosts appear";
  Seconds(1.5);  // the appear animation's move event, the flights, then no guide (no customer yet)
  EXPECT_EQ(bus.resumes, 1);
  // Each icon must end within half a unit of its own slot on both axes; a swap of two icons would
  // show here if their slots lie further apart than that.
  for (int i = 0; i < 3; ++i) {
    const auto at = hud->_buffList[i]->transform()->Position();
    const auto slot = hud->_buffPositionList[i]->transform()->Position();
    EXPECT_NEAR(at.x, slot.x, 0.5f) << i;
    EXPECT_NEAR(at.y, slot.y, 0.5f) << i;
  }
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning);
  // Called again after the flight has ended: a second flight would raise a second resume, so the
  // count must stay at 1.
  hud->FlyBuff();
  Seconds(0.5);
  EXPECT_EQ(bus.resumes, 1) << "the boosts fly once per sub-level";

  hud->RefreshOnScreenOrientationChanged();
  // The cast doubles as a check that the slots' node has a RectTransform, whose anchored position
  // is what the orientation change moves.
  auto* slots = dynamic_cast<engine::RectTransform*>(hud->BuffObj->Find("Buff_position")->transform());
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->anchoredPosition.x, Halloween2020GameUIController::kOtherX);
  engine::Destroy(parent);
}

TEST_F(Halloween2020HudTest, TheCountdownsGuidePausesTheLevelOnceAndATouchOpensItsTips) {
  Halloween2021Model::Instance()->ActivityId = "hw21-b";  // the instance the ghost reports name
  LevelCollection& lc = Level();
  LevelBus bus;
  engine::GameObject* hud = engine::GameObject::Create("TopGameUI");
  engine::GameObject* top = ActivityUtils::CreateGameUITop(&lc, hud);
  ASSERT_NE(top, nullptr);
  auto* widget = top->GetComponent<Halloween2020WarningTimeController>();
  ASSERT_NE(widget, nullptr);
  // After 1.2 seconds the guide must not have started, and after 1.7 in total it must have, so its
  // start is held between these two moments.
  Seconds(1.2);
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning) << "after the appear time and half a second";
  Seconds(0.5);
  ASSERT_TRUE(WorldGuideManager::Instance()->IsRunning);
  EXPECT_EQ(WorldGuideManager::Instance()->CurrentStep, Halloween2020WarningTimeController::kGuideStep);
  EXPECT_EQ(bus.pauses, 1);
  // Exactly one report is expected. It must carry the id set on the 2021 model above, not "hw-1",
  // the id under which the fixture listed this event.
  auto guides = Ops(BiEventRM9::OPS_EVENT_ACTION_GUIDE);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].data2(), "60008");
  EXPECT_EQ(guides[0].event_id(), "hw21-b");
  // Cleared as soon as it has been checked, because the model is a singleton that other tests
  // share.
  Halloween2021Model::Instance()->ActivityId.clear();
  // A touch within the mask does two things: it ends the guide, which resumes the level, and it
  // presses the countdown, which opens the tips.
  WorldGuideManager::Instance()->OnTouchMaskEvent(GGTouchMaskEnum::Within, {}, {});
  EXPECT_EQ(bus.resumes, 1);
  ASSERT_NE(widget->Tips(), nullptr);
  EXPECT_TRUE(widget->Tips()->ActiveSelf()) << "the touch presses the countdown";
  EXPECT_EQ(TextOf(widget->Tips(), "ContentGroup/__Text"),
            easter2020ui::Format("&key.UI_Halloween_2020_Ghost_Countdown_msg1", 5));
  EXPECT_TRUE(WorldGuideManager::Instance()->IsFinished(Halloween2020WarningTimeController::kGuideStep));
  widget->Tips()->Find("HideButton")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(widget->Tips()->ActiveSelf());
  engine::Destroy(hud);

  // A second ghost level: the guide was shown once.
  engine::GameObject* hud2 = engine::GameObject::Create("TopGameUI");
  // Level() replaces the fixture's level, so lc no longer refers to a live object from here on.
  ASSERT_NE(ActivityUtils::CreateGameUITop(&Level(), hud2), nullptr);
  // Well past the 1.7 seconds within which the first guide had appeared, so its absence now means
  // it was not started again.
  Seconds(3);
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning);
  EXPECT_EQ(bus.pauses, 1);
  engine::Destroy(hud2);
}

TEST_F(Halloween2020HudTest, TheBadgeShowsTheTimeLeftAtOnceAndOpensWhatItsOwnerChose) {
  Seconds(3);
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  auto* badge = Halloween2020FloatingObjectController::Create(holder);
  ASSERT_NE(badge, nullptr);
  // No step runs between creating the badge and this check, so the text must have been set during
  // creation and both strings describe the same moment.
  EXPECT_EQ(badge->ShownText(), M().GetStateLastTimeString()) << "at once, not after a second";
  EXPECT_FALSE(badge->ShownText().empty());
  EXPECT_TRUE(badge->view().MissingPaths().empty()) << "the badge's layout has every bound child";
  EXPECT_NE(badge->view().IconImage.Get(), nullptr);
  EXPECT_NE(badge->view().ShowTipNode.Get(), nullptr);

  // SetData has not been called yet, so this click shows the default choice.
  badge->OnClick();  // the default: the start notice
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2020StartNoticeController::kPath));
  badge->SetData(Halloween2020FloatingObjectController::ClickOpenUI::MainUi);
  badge->OnClick();
  Step();
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020StartNoticeController::kPath))
      << "the windows above the first fixed one close first";
  // Checked first because back() on an empty vector is undefined. The recorded "main" without
  // "auto" means that the window was asked for with isAuto false.
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.back(), "main");
  engine::Destroy(holder);
}

TEST_F(Halloween2020HudTest, TheCompleteShowsBackClosesOnlyItAndItsAlbumButtonClosesEveryWindow) {
  // Both rounds start alike, with the start notice open and the complete show above it. Closing
  // the show leaves the notice open, and the album button takes the notice away too, hence the
  // comparison with !album.
  for (bool album : {false, true}) {
    SCOPED_TRACE(album);
    ASSERT_NE(Halloween2020StartNoticeController::Open(1), nullptr);
    auto* show = Halloween2020CompleteShowController::Open();
    ASSERT_NE(show, nullptr);
    if (album) show->OnClickGallery();
    else show->OnCloseClick();
    Seconds(1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020CompleteShowController::kLayout));
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen(Halloween2020StartNoticeController::kPath), !album);
    // Clears what the first round leaves open, so the second does not find an old notice.
    UIManager::Instance()->CloseAllWindows(true);
    Step();
  }
}

// The boost icons' animation calls "move" once per flight: a second call does nothing.
TEST_F(Halloween2020HudTest, TheBoostIconsMoveRelayRunsItsActionOnceAndForgetsIt) {
  // The component sits on a plain object without an animator, and the test calls move() itself, as
  // the animation would.
  auto* relay = engine::GameObject::Create("BuffGroup")->AddComponent<BuffAnimatorEvent>();
  int runs = 0;
  relay->moveAction = [&runs] { ++runs; };
  relay->move();
  relay->move();
  EXPECT_EQ(runs, 1);
  // The relay holds no action afterwards, so what the lambda captured is let go and a new action
  // can be set for another flight.
  EXPECT_FALSE(relay->moveAction);
  engine::Destroy(relay->gameObject());
}

}  // namespace
}  // namespace halloween2020hudtest
