// The Easter event in its levels: the level role on map 98, the bell counter,
// the leave warning, the completed window (result saved first, buttons locked
// until the egg counter and the piggy-bank step are done), the failed and
// retry windows ("GameReset" with each boost once) and the pause window.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "Easter2020Fixture.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "app/BaseEvent.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "app/EventDispatcher.h"
#include "config/ConfigSources.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "activity/level/ActivityUtils.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Avatar.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/helpers/GameHelper.h"
#include "activity/easter2020/Easter2020PauseWindow.h"
#include "level/robot/BoostBuffModel.h"
#include "ui/UIManager.h"

namespace easter2020test::leveltest {
namespace {

// An opened event of the kind that takes part in every level.
class JoinEveryLevel final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override {
    return static_cast<CorvaneKit::Storage::EActivityType>(18);
  }
  bool IsActivityOpened() const override { return true; }
  // It comes with neither a model nor a configuration; the test needs it just as an opened rival
  // for the level.
  ActivityModelInterface* Model() override { return nullptr; }
  ActivityConfigManagerInterface* ConfigManager() override { return nullptr; }
};

// Drives the event's level hooks through ActivityUtils and then looks at the windows, the record
// and the level's result. One level is held at a time.
class Easter2020LevelTest : public Easter2020Fixture {
 protected:
  // The level goes before the static level hooks are reset, and both go before the base uninstalls
  // the event whose model the level was prepared with.
  void TearDown() override {
    level.reset();
    ActivityUtils::ResetForTests();
    Easter2020Fixture::TearDown();
  }
  // Event level `n` (map 98's level 9801n), prepared as the level hooks do.
  LevelCollection& Level(int n = 1) {
    // n = 1 gives id 98011, with the plain number 1 passed beside it. The assignment frees a level
    // made earlier, so references from a former call must not be used after this one.
    level = std::make_unique<LevelCollection>(98010 + n, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, n,
                                              M().ActivityType, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ActivityUtils::PrepareActivity(level.get()));
    return *level;
  }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  template <class W>
  static W* Open() {
    // Looks up a window that some earlier call opened; it opens none itself. Callers check for
    // null before use.
    return UIManager::Instance()->GetUIWindow<W>();
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Easter2020LevelTest, TheEventLevelIsPlayedOnMap98AndCollectsBells) {
  LevelCollection& lc = Level();
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EASTER");
  EXPECT_TRUE(lc.IsCollectionActivity["OPS_EVENT_TYPE_EASTER"]);
  int mapId = 0;
  std::shared_ptr<const MapConfigSet> set;
  ASSERT_TRUE(ActivityUtils::InitMapIdAndMapConfig(&lc, mapId, set));
  EXPECT_EQ(mapId, 98);

  engine::GameObject* hud = engine::GameObject::Create("Xmas");
  engine::GameObject* widget = ActivityUtils::CreateGameUI(&lc, hud, M().ActivityType);
  ASSERT_NE(widget, nullptr);
  auto* counter = widget->GetComponent<Easter2020GameUIController>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->ShownCount(), "0");
  // The level's count and the widget's data are set separately: the first goes into the level, the
  // second starts the icons. The label waits for the first icon: still "0" at 0.5 s, then the full
  // 9 at 0.8 s, not one per icon.
  lc.AddCurrentActivityCount(M().ActivityType, 9);
  counter->SetData(9, {0, 0});
  Seconds(0.5);
  EXPECT_EQ(counter->ShownCount(), "0") << "the first icon lands after 0.7 s";
  Seconds(0.3);
  EXPECT_EQ(counter->ShownCount(), "9");
  // Zero and one are raised to two icons, four stays four, and nine is cut to six.
  for (auto [count, icons] : {std::pair{0, 2}, {1, 2}, {4, 4}, {9, 6}})
    EXPECT_EQ(Easter2020GameUIController::IconCount(count), icons);
  engine::Destroy(hud);
}

// An order frame whose foods are all served, or not.
class ServedOrder : public OrderFrameController {
 public:
  // The argument is ignored; a test decides through `done` whether the order counts as served.
  bool IsProvideAll(bool) const override { return done; }
  bool done = true;
};

// Three guests take their turn: the first fails on the avatar, the second on the order, the last
// meets both conditions. "bunnygirl" is the one name in the sample's npclist.
TEST_F(Easter2020LevelTest, BellsFlyOnlyFromAnEventCustomerWhoseOrderIsFullyServed) {
  LevelCollection& lc = Level();
  engine::GameObject* hud = engine::GameObject::Create("Xmas");
  auto* counter = ActivityUtils::CreateGameUI(&lc, hud, M().ActivityType)->GetComponent<Easter2020GameUIController>();
  ASSERT_NE(counter, nullptr);
  lc.AddCurrentActivityCount(M().ActivityType, 3);
  // The order hangs under the HUD node and is destroyed with it; the customer gets a bare pointer.
  // The customer itself is a temporary in the calls below and dies as soon as FlyCandy has
  // returned, while its bells are still in the air.
  auto guest = [&](const std::string& avatar, bool served) {
    auto customer = std::make_unique<Customer>(0, &lc, Config::TimelineCustomerInfo{});
    customer->Avatar =
        std::make_unique<Avatar>(nullptr, nullptr, nullptr, avatar, 1.0f, Customer::CustomerType::Normal, "");
    auto* order = engine::GameObject::Create("Order", hud, true)->AddComponent<ServedOrder>();
    order->done = served;
    customer->OrderController = order;
    return customer;
  };
  // Flying bells are children of the counter, so they are measured against the number of children
  // the widget had before. The orders hang under the HUD node and do not disturb the count.
  auto flying = [&] { return counter->transform()->ChildCount(); };
  const int before = flying();
  counter->FlyCandy(&lc, guest("japanwomen", true).get());  // not an event customer
  counter->FlyCandy(&lc, guest("bunnygirl", false).get());  // an event customer, order not done
  EXPECT_EQ(flying(), before);
  Seconds(2);
  EXPECT_EQ(counter->ShownCount(), "0");
  counter->FlyCandy(&lc, guest("bunnygirl", true).get());
  EXPECT_EQ(flying(), before + 3) << "three bells fly for a count of 3";
  Seconds(2);
  EXPECT_EQ(counter->ShownCount(), "3");
  engine::Destroy(hud);
}

TEST_F(Easter2020LevelTest, QuittingWarnsOnlyWhenTheLevelCollectedBells) {
  LevelCollection& lc = Level();
  // The two counters tell which callback ran. With no bells the call returns false and runs
  // neither, leaving the quit to the caller; with bells it returns true and the warning takes
  // over.
  int left = 0, stayed = 0;
  EXPECT_FALSE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"));
  lc.LevelResult->CurrentActivityCount["OPS_EVENT_TYPE_EASTER"] = 3;
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++stayed; }, [&] { ++left; }, "quit"));
  auto* warning = Open<Easter2020DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  for (const char* path : {"ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText",
                           "ROOT/TextGroup/__GetRewardDescriptionText"}) {
    engine::GameObject* text = warning->gameObject()->Find(path);
    ASSERT_TRUE(text && text->GetComponent<engine::Text>()) << path;
    EXPECT_FALSE(text->GetComponent<engine::Text>()->text().empty()) << path;
  }
  EXPECT_EQ(warning->gameObject()
                ->Find("ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText")
                ->GetComponent<engine::Text>()
                ->text(),
            "3");
  warning->OnContinueClick();
  Seconds(1);
  EXPECT_EQ(stayed, 1);
  EXPECT_EQ(left, 0);
  // One pop-up event in total: the first call, which gave no warning, reported nothing.
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP).size(), 1u);
}

TEST_F(Easter2020LevelTest, TheCompletedWindowSavesFirstAndKeepsItsButtonsLockedForASecond) {
  now = kStart + 3'600'001;  // the multiplier runs
  LevelCollection& lc = Level();
  lc.AddCurrentActivityCount(M().ActivityType, 4);
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  // No step has run since the level ended, so the record was written during the call itself: 5
  // free bells plus 4 times 2 from the multiplier make 13.
  EXPECT_EQ(M().Bell(), 5 + 8) << "saved before anything is shown";
  EXPECT_TRUE(Record().LevelResult.ContainsKey("1"));
  auto* window = Open<EventLevelCompletedController>();
  ASSERT_NE(window, nullptr);
  auto* root = window->gameObject();
  EXPECT_EQ(root->Find("LevelCompletedUI/UI/MiddleBG/Target/TargetActivityCurrency/__Text")
                ->GetComponent<engine::Text>()->text(), "4") << "the level's bells, not multiplied";
  EXPECT_TRUE(root->Find("LevelCompletedUI/UI/MiddleBG/Target/TargetActivityCurrency/__MultipleState")->ActiveSelf());
  EXPECT_TRUE(window->ButtonsLocked());
  window->OnClickNext();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020LevelCompletedUI"))
      << "locked buttons do nothing";
  Seconds(0.9);
  EXPECT_TRUE(window->ButtonsLocked());
  // The two waits make 1.1 s, and three more steps leave room for the unlocking to take effect.
  Seconds(0.2);
  Step(3);
  EXPECT_FALSE(window->ButtonsLocked());
  auto counters = root->GetComponentsInChildren<Easter2020FloatingObjectController>(true);
  ASSERT_EQ(counters.size(), 1u);
  // The counter takes 1.5 s in a level, so 1.6 s from here is enough for it to finish.
  Seconds(1.6);
  EXPECT_EQ(counters.front()->ShownText(), "1/3") << "one won of the first egg's three";
}

// Records the level restarts.
struct ResetRecorder {
  // Listening lasts as long as the object. The listener is registered with this object's address,
  // so a recorder must stay where it was made and not be copied.
  ResetRecorder() { GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameReset, this, &ResetRecorder::On); }
  ~ResetRecorder() { GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameReset, this, &ResetRecorder::On); }
  // The lists hold the latest restart alone, while the count adds up, so the count tells whether
  // the lists were filled once.
  void On(std::vector<BoostTypeEnum> b, std::vector<BoostTypeEnum> f) {
    used = std::move(b);
    free = std::move(f);
    ++count;
  }
  std::vector<BoostTypeEnum> used, free;
  int count = 0;
};

// A streak that grants super cook twice and combo time.
class StreakBuffs final : public ILevelUiEvents {
 public:
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override {
    return {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_AddComboTime, BoostTypeEnum::E_SupperCook};
  }
};

TEST_F(Easter2020LevelTest, ARetryRestartsTheLevelWithTheStreaksBuffsAsTheyCome) {
  StreakBuffs streak;
  LevelUiServices::AddEvents(&streak);
  // Without this energy the play button offers energy instead of restarting the level, as the next
  // test shows.
  EnergyModel::Instance()->AddEnergy(1, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free);
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<EventLevelFailedController>();
  ASSERT_NE(failed, nullptr);
  failed->OnClickRetry();
  Step();
  auto* retry = Open<EventLevelRetryController>();
  ASSERT_NE(retry, nullptr);
  ASSERT_NE(retry->LevelBoosts(), nullptr);
  retry->LevelBoosts()->SelectedBoosts = {1};  // super cook chosen, and granted by the streak too
  ResetRecorder reset;
  retry->OnPlayClick();
  // `streak` lives on this function's stack, so it must be off the services before the test
  // returns.
  LevelUiServices::RemoveEvents(&streak);
  EXPECT_EQ(reset.count, 1);
  // Nothing is dropped as a twin: the level only asks whether a boost is on.
  EXPECT_EQ(reset.used, (std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_SupperCook,
                                                    BoostTypeEnum::E_AddComboTime}));
  EXPECT_TRUE(reset.free.empty());
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020StartUI"));
}

TEST_F(Easter2020LevelTest, ARetryWithoutEnergyOffersEnergyAndStaysOpen) {
  LevelCollection& lc = Level();
  // Opened directly with the event's setup, without a failed level before it. This test gives no
  // energy, so the play button cannot restart.
  auto* retry = EventLevelRetryController::Open(Easter2020LevelWindows::Setup(), &lc);
  ASSERT_NE(retry, nullptr);
  ResetRecorder reset;
  retry->OnPlayClick();
  EXPECT_EQ(reset.count, 0);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020StartUI"));
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/BuyEnergy"));
}

// Records the level bus's pause and resume.
struct PauseRecorder {
  // Counts from the moment it is made: built before a pause it sees the pause, built after one it
  // sees just the resume.
  PauseRecorder() {
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GamePause, this, &PauseRecorder::Paused);
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameResume, this, &PauseRecorder::Resumed);
  }
  ~PauseRecorder() {
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GamePause, this, &PauseRecorder::Paused);
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameResume, this, &PauseRecorder::Resumed);
  }
  void Paused() { ++pauses; }
  void Resumed() { ++resumes; }
  int pauses = 0, resumes = 0;
};

TEST_F(Easter2020LevelTest, ThePauseIsTheEventsOwnWindowWithBoostsContinueAndExitOnly) {
  LevelCollection& lc = Level();
  PauseRecorder bus;
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Open<Easter2020PauseController>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->view().MissingPaths().empty());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020Pause"));
  EXPECT_EQ(bus.pauses, 1);
  // No boost help, music, sound or discard settings in the event's pause.
  for (const char* path : {"Pause/HelpButton", "Pause/CookingSetGroup"})
    EXPECT_EQ(pause->gameObject()->Find(path), nullptr) << path;
  EXPECT_FALSE(pause->CakeButton && pause->CakeButton->ActiveSelf());
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_EQ(bus.resumes, 1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Easter2020/Easter2020Pause"));
  EXPECT_TRUE(Easter2020LevelWindows::Open(ActivityLevelWindow::Exit, &lc));
  EXPECT_TRUE(M().mNeedOpenEaster);
}

// Exit on the event's pause asks the quit warnings, then the quit window: with
// no bells collected nothing warns, so the quit window opens at once; with
// bells the event's warning comes, and its continue resumes the level.
TEST_F(Easter2020LevelTest, ExitOnThePauseOpensTheQuitWindowOrTheWarningWhoseContinueResumes) {
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Open<Easter2020PauseController>();
  ASSERT_NE(pause, nullptr);
  pause->OnClickExit();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Exit"));
  // The windows are cleared away so that the second half starts without an open one, on the same
  // level.
  UIManager::Instance()->CloseAllWindows(true);
  Step(2);

  lc.LevelResult->CurrentActivityCount["OPS_EVENT_TYPE_EASTER"] = 2;
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  pause = Open<Easter2020PauseController>();
  ASSERT_NE(pause, nullptr);
  // The recorder is made after the pause opened, so the single resume it counts comes from the
  // warning's continue.
  PauseRecorder bus;
  pause->OnClickExit();
  Step(2);
  auto* warning = Open<Easter2020DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen("Common/Exit"));
  const auto popups = Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].data2(), "quit");
  warning->OnContinueClick();
  Seconds(1);
  EXPECT_EQ(bus.resumes, 1);
}

// ---- the failed, retry and pause windows on the event's boosts ----------------------------------

class LevelRecordingStore final : public ILevelUiStore {
 public:
  // Keeps the tab and data1, the two values the tests compare, and opens nothing.
  void OpenStore(Tab tab, bool, const BIIAPExtra& extra, Position, int, BoostTypeEnum) override {
    opened.push_back({tab, extra.data1});
  }
  void Purchase(int, const BIIAPExtra&) override {}
  std::optional<std::string> LocalizedPrice(int) override { return std::nullopt; }
  bool HasNetwork() override { return true; }
  std::vector<std::pair<Tab, std::string>> opened;
};

// The win streak's and the mystery box's buffs, per boost type.
class Buffs final : public ILevelUiEvents {
 public:
  bool WinStreakHasBuff(BoostTypeEnum type) override { return Has(streak, type); }
  bool MysteryBoxHasBuff(BoostTypeEnum type) override { return Has(box, type); }
  // The tests fill these lists, also between two openings of a window, and the lookups read them
  // anew at each question.
  std::vector<BoostTypeEnum> streak, box;

 private:
  static bool Has(const std::vector<BoostTypeEnum>& list, BoostTypeEnum type) {
    return std::find(list.begin(), list.end(), type) != list.end();
  }
};

// Adds boost rows, a recorded store and settable buffs to the level tests, so the windows' boost
// slots can be checked while locked, owned, not owned, chosen or in use.
class Easter2020LevelBoostsTest : public Easter2020LevelTest {
 protected:
  void SetUp() override {
    Easter2020LevelTest::SetUp();
    // Super cook unlocks late; the other three at once.
    Config::Rows<Config::BoostConfig> rows;
    // The pairs are boost id and unlock level. The check installed below passes levels up to 1011,
    // so 999999 leaves boost 1 locked while 0 opens boosts 2, 3 and 9.
    for (auto [id, unlock] : {std::pair{1, 999999}, {2, 0}, {3, 0}, {9, 0}}) {
      auto row = std::make_shared<Config::BoostConfig>();
      row->Id = id;
      row->UnlockLevel = unlock;
      rows.push_back(row);
      GameConfigManager::Instance()->BoostConfigDic[id] = row;
    }
    GameConfigManager::Instance()->BoostConfigs = rows;
    Config::SetLevelUnlockedCheck([](int level) { return level <= 1011; });
    // The store and the buffs are members handed over by address, so TearDown has to take them off
    // the services before the fixture is destroyed.
    LevelUiServices::SetStore(&store);
    LevelUiServices::AddEvents(&buffs);
  }
  void TearDown() override {
    LevelUiServices::RemoveEvents(&buffs);
    LevelUiServices::SetStore(nullptr);
    GameConfigManager::Instance()->BoostConfigDic.clear();
    Config::SetLevelUnlockedCheck({});
    Easter2020LevelTest::TearDown();
  }
  static void GiveBoost(int id, int count) {
    StoreUIModel::Instance()->AddBoost(id, count, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  }
  // False both for a hidden node and for a path that does not exist, so EXPECT_FALSE also passes
  // on a mistyped path. The node's own switch is read, not its parents'.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    return node && node->ActiveSelf();
  }
  LevelRecordingStore store;
  Buffs buffs;
};

TEST_F(Easter2020LevelBoostsTest, TheFailedWindowPlaysItsAppearShakesRetryAndEndsTheStreaksCount) {
  WorldConfigManager::Instance()->InitConfigs();
  // A streak of four is set so that the drop to 0 can be seen; it has to come with the failed
  // level, with no step in between.
  WinStreakActivityModel::Instance()->CurrentWinCount = 4;
  LevelCollection& lc = Level();
  lc.LevelResult->CurrentScore = 9;
  lc.LevelResult->NeedScore = 10;
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<Easter2020LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(WinStreakActivityModel::Instance()->CurrentWinCount, 0u) << "a lost event level ends the streak's count";
  auto* animator = failed->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), "Failed_appear");
  Seconds(1);
  EXPECT_EQ(animator->CurrentState(), "Exit") << "after the appear clip's length";
  EXPECT_EQ(failed->view().Target1Text->text(), "<color=#D52122>9</color>/10");
  // Whatever the goal, the coin pictures are world 1's, not the layout's own
  // (the tests' atlas lacks world 1's pictures, so only the change shows).
  ASSERT_TRUE(CoinModel::Instance()->GetCoinSprite(1) && CoinModel::Instance()->GetComboCoinSprite(1));
  {
    engine::GameObject* fresh = engine::Resources::InstantiateLayout("UI/Easter2020/Easter2020LevelFailedUI");
    ASSERT_NE(fresh, nullptr);
    for (const char* goal : {"Coin", "Combocoins"}) {
      const std::string path = std::string("LevelFailedUI/ui/MiddleBG/Target/Target1/") + goal;
      EXPECT_NE(failed->gameObject()->Find(path)->GetComponent<engine::Image>()->SpriteName(),
                fresh->Find(path)->GetComponent<engine::Image>()->SpriteName())
          << goal;
    }
    engine::Destroy(fresh);
  }
  engine::Transform* retry = failed->view().RetryButton->transform();
  EXPECT_TRUE(failed->DoesRetryBtnShake);
  // One second has run already, so this brings the window to 2.5 s. A tween on the button's
  // transform has to be running at that moment.
  Seconds(1.5);
  EXPECT_TRUE(engine::Tweens::AnyFor(retry)) << "the first shake two seconds after the window was made";
  failed->CloseWindowWithinUIMgr(false, false);
  EXPECT_FALSE(failed->DoesRetryBtnShake);
}

TEST_F(Easter2020LevelBoostsTest, TheRetryWindowShowsTheLevelsTargetsWithTheirTipsAndTheEggCounterOverItsPanel) {
  LevelCollection& lc = Level();
  lc.IsCollectionActivity.clear();  // the counter shows whether the level collected or not
  auto* retry = Easter2020LevelRetryController::Open(&lc);
  ASSERT_NE(retry, nullptr);
  EXPECT_TRUE(retry->view().MissingPaths().empty());
  ASSERT_NE(retry->LevelTargets(), nullptr);
  engine::GameObject* root = retry->gameObject();
  const std::string targets = "ROOT/BgImage/MainGroup/GameModeGroup/Targets/";
  // Level 1: 262 coins in 90 seconds, no fail rule.
  EXPECT_EQ(root->Find(targets + "Target1/Text")->GetComponent<engine::Text>()->text(), "262");
  EXPECT_TRUE(Shown(root, targets + "Target1/Coin"));
  EXPECT_FALSE(Shown(root, targets + "Target2"));
  EXPECT_TRUE(Shown(root, targets + "Target3/Time"));
  EXPECT_FALSE(Shown(root, targets + "Target3/Pepole"));
  EXPECT_EQ(retry->LevelTargets()->TipMessage(1),
            LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_target_goal_coins", 262));
  // Pressed through the real button, so the wiring from the target to its tip is tested along with
  // the text.
  root->Find(targets + "Target1")->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/TipBox"));
  // The counter is searched below the node the layout keeps for it. It has a canvas of its own,
  // and a sorting order below the window's would put it behind the panel.
  auto* counter = retry->view().Easter2020FloatingObjectTransform->gameObject()->GetComponentInChildren<Easter2020FloatingObjectController>();
  ASSERT_NE(counter, nullptr);
  auto* canvas = counter->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_TRUE(canvas && retry->view().Canvas);
  EXPECT_GT(canvas->sortingOrder, retry->view().Canvas->sortingOrder) << "drawn over the window's panel";
  retry->CloseWindowWithinUIMgr(true, false);

  // A level without a time limit hides the limit instead of naming its customers.
  M().GetLevel()->Timeout = 0;
  // The limit was changed on the event's level data, so the window is closed and opened again to
  // build its targets from the new value.
  retry = Easter2020LevelRetryController::Open(&lc);
  ASSERT_NE(retry, nullptr);
  EXPECT_FALSE(Shown(retry->gameObject(), targets + "Target3"));
}

TEST_F(Easter2020LevelBoostsTest, TheRetryWindowMarksTheRecommendedBoostAndLeadsToTheStoreForOneNotOwned) {
  LevelCollection& lc = Level();
  auto* retry = Easter2020LevelRetryController::Open(&lc);
  ASSERT_NE(retry, nullptr);
  ASSERT_NE(retry->LevelBoosts(), nullptr);
  ASSERT_NE(retry->LevelBoosts()->model, nullptr);
  const std::string props = "ROOT/BgImage/MainGroup/UsePropsGroup/PropsGroup/Prop";
  engine::GameObject* root = retry->gameObject();
  // Level 1: a coin goal with a time limit asks for combo time, marked though none is owned.
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_EQ(Shown(root, props + std::to_string(slot) + "/recommend"), slot == 4) << "slot " << slot;
  // Slots 1 to 4 show boosts 1, 2, 3 and 9, so the first is the one SetUp keeps locked.
  EXPECT_TRUE(Shown(root, props + "1/BoostLock"));

  // The click takes an index from 0, so 2 is the third slot and boost 3. Its count is 0, so the
  // store opens on the boost tab and nothing is selected.
  retry->LevelBoosts()->OnClickBoost(2, false);  // instant cook, none owned
  ASSERT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(store.opened[0].first, ILevelUiStore::Tab::Boost);
  EXPECT_EQ(store.opened[0].second, std::to_string(M().GetLevel()->ActivityLevelId()));
  EXPECT_TRUE(retry->LevelBoosts()->SelectedBoosts.empty());

  // Bought meanwhile: the store's refresh shows the count at once, and it can be chosen.
  GiveBoost(3, 2);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("REFRESH_BOOST_STORE"));
  Step();
  EXPECT_EQ(retry->LevelBoosts()->Boosts[2].NumberText->text(), "2");
  retry->LevelBoosts()->OnClickBoost(2, false);
  EXPECT_EQ(retry->LevelBoosts()->SelectedBoosts, std::vector<int>{3});
  // The selection holds plain ids; RetryBoosts turns them into boost types, so 3 becomes instant
  // cook.
  EXPECT_EQ(retry->RetryBoosts(), std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook});

}

TEST_F(Easter2020LevelBoostsTest, ThePauseDrawsPlatesAndMarksAndReadsUnlimitedFromTheWinStreakAlone) {
  // The slots get different states: double profit owned, instant cook in use, super cook locked,
  // combo time not owned.
  GiveBoost(2, 1);
  LevelCollection& lc = Level();
  lc.LevelResult->UseInstantBoost = true;
  lc.LevelResult->UseSuperCookBoost = true;  // locked, though the level uses it
  // The buff is put on the mystery box alone, so slot 2 would show as unlimited if the pause asked
  // the box too.
  buffs.box = {BoostTypeEnum::E_DoubleProfit};
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Open<Easter2020PauseController>();
  ASSERT_NE(pause, nullptr);
  engine::GameObject* root = pause->gameObject();
  const std::string boost = "Pause/Boost/Boost";
  // In use: checked with its plate, no count.
  EXPECT_TRUE(Shown(root, boost + "3/checked"));
  EXPECT_TRUE(Shown(root, boost + "3/plateChecked"));
  EXPECT_TRUE(Shown(root, boost + "3/markChecked"));
  EXPECT_FALSE(Shown(root, boost + "3/number"));
  EXPECT_FALSE(Shown(root, boost + "3/plate"));
  // Locked: the lock and the plate, neither mark nor check.
  EXPECT_TRUE(Shown(root, boost + "1/boostLock"));
  EXPECT_TRUE(Shown(root, boost + "1/plate"));
  EXPECT_FALSE(Shown(root, boost + "1/checked"));
  EXPECT_FALSE(Shown(root, boost + "1/mark"));
  EXPECT_FALSE(Shown(root, boost + "1/markChecked"));
  pause->OnClickSuperCook();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Common/Notice3"));
  // The mystery box's buff does not count as unlimited in the event's pause.
  EXPECT_FALSE(Shown(root, boost + "2/UnlimitedState"));
  // Chosen: the checked plate and mark.
  pause->OnClickDoubleCoin();
  EXPECT_TRUE(pause->chooseDoubleCoin);
  EXPECT_TRUE(Shown(root, boost + "2/plateChecked"));
  EXPECT_FALSE(Shown(root, boost + "2/plate"));
  EXPECT_TRUE(Shown(root, boost + "2/markChecked"));
  // The title has to end with the event level's number. On an empty title size() - 1 wraps around
  // and substr throws, so the text must be set by now.
  EXPECT_EQ(pause->TitleText->text().substr(pause->TitleText->text().size() - 1), "1");
  // Not owned: the boost store, named after the level.
  pause->OnClickComboTime();
  ASSERT_EQ(store.opened.size(), 1u);
  EXPECT_EQ(store.opened[0].second, std::to_string(lc.LevelId));
  EXPECT_FALSE(pause->chooseAddComboTime);
}

TEST_F(Easter2020LevelBoostsTest, ContinueTakesEachChosenBoostOnceAndLeavesTheTimedBuffsRunning) {
  GiveBoost(2, 1);
  LevelCollection& lc = Level();
  // The timed buff runs beside the owned boost of the same type, so the test can tell the two
  // apart: the count falls and the buff stays.
  BoostBuffModel::Instance()->CreateBoostBuff(2, 30);
  ASSERT_TRUE(BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_DoubleProfit));
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  auto* pause = Open<Easter2020PauseController>();
  ASSERT_NE(pause, nullptr);
  pause->OnClickDoubleCoin();
  pause->OnClickDoubleCoin();  // chosen and unchosen: nothing is taken
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_FALSE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 1);

  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  pause = Open<Easter2020PauseController>();
  pause->OnClickDoubleCoin();
  // The boost is taken when the game continues, not at the click that chooses it.
  pause->OnClickContinue();
  Seconds(1);
  EXPECT_TRUE(lc.LevelResult->UseDoubleCoinBoost);
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 0);
  const auto items = Items(BiEventRM9::ITEM_BOOST);
  // back() on an empty vector is undefined, so an empty list has to stop the test here.
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().reason(), BiEventRM9::ITEM_CHANGE_REASON_PAUSE_LEVEL);
  EXPECT_EQ(items.back().data1(), "1") << "the event level's number";
  EXPECT_TRUE(BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_DoubleProfit))
      << "the event's pause leaves the timed buffs alone";

  // Used already: the next pause shows it checked and does not take another.
  ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
  pause = Open<Easter2020PauseController>();
  EXPECT_TRUE(Shown(pause->gameObject(), "Pause/Boost/Boost2/checked"));
  // The choice can still be made, but the boost is already in use: the count stays at 0 and
  // nothing more is taken.
  pause->OnClickDoubleCoin();
  EXPECT_TRUE(pause->chooseDoubleCoin);
  pause->OnClickContinue();
  EXPECT_EQ(GameHelper::GetBoostCount(BoostTypeEnum::E_DoubleProfit), 0);
  // The buffs live in a singleton and would carry over into the next test.
  BoostBuffModel::Instance()->ClearBuffs();
}

TEST_F(Easter2020LevelBoostsTest, AnyOfTheFirstThreeBoostsOnTheWinStreakTakesThePausesRecommendationAway) {
  // Level 1 is a coin goal with a time limit: combo time is recommended.
  struct Case {
    std::vector<BoostTypeEnum> streak, box;
    bool marked;
  };
  // The same instant cook buff is tried on the box and on the streak: on the box the mark on combo
  // time stays, on the streak it goes, though the buff belongs to another boost. The last row puts
  // combo time itself on the streak.
  const Case cases[] = {{{}, {}, true},
                        {{}, {BoostTypeEnum::E_InstantCook}, true},
                        {{BoostTypeEnum::E_InstantCook}, {}, false},
                        {{BoostTypeEnum::E_AddComboTime}, {}, false}};  // its own buff
  LevelCollection& lc = Level();
  for (const Case& c : cases) {
    // Both lists are set before the window opens, and the level is the same in every row, so the
    // buffs alone decide the mark.
    buffs.streak = c.streak;
    buffs.box = c.box;
    ASSERT_TRUE(ActivityUtils::OnClickPause(&lc));
    auto* pause = Open<Easter2020PauseController>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Shown(pause->gameObject(), "Pause/Boost/Boost4/recommend"), c.marked)
        << c.streak.size() << " streak buffs, " << c.box.size() << " box buffs";
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_FALSE(Shown(pause->gameObject(), "Pause/Boost/Boost" + std::to_string(slot) + "/recommend"));
    // The pause is closed before the next row, so Open finds the new window and not this one.
    pause->OnClickContinue();
    Seconds(1);
  }
}

}  // namespace
}  // namespace easter2020test::leveltest

namespace easter2020test::leveltest {
namespace {

TEST_F(Easter2020LevelTest, AnEventThatJoinsEveryLevelLeavesTheEasterLevelToEaster) {
  auto joiner = std::make_shared<JoinEveryLevel>();
  // The rival goes into its slot before the level is prepared, so it is a candidate when the
  // level's event is chosen.
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Thanksgiving, joiner);
  Level();
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EASTER");
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Thanksgiving, nullptr);
}

// Records what the loading scene is entered with.
struct RecordingLoading : FsmState<SceneFsm> {
  // The list belongs to the test and has to outlive the state, which keeps a bare pointer to it.
  explicit RecordingLoading(std::vector<ObjectArray>* into) : entries(into) {}
  void Enter(const ObjectArray& objs) override { entries->push_back(objs); }
  std::vector<ObjectArray>* entries;
};

TEST_F(Easter2020LevelTest, TheFailedWindowsUpgradeButtonLeadsToTheUpgradeShopOfTheLevelsMap) {
  std::vector<ObjectArray> loading;
  // The factory puts a recording state in place of the loading scene, so pressing the button shows
  // the target without loading anything. It captures a local by reference and is taken back once
  // the entry is recorded.
  SceneFsm::SetStateFactory(SceneType::Loading, [&loading] { return std::make_unique<RecordingLoading>(&loading); });
  engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
  LevelCollection& lc = Level();
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = Open<EventLevelFailedController>();
  ASSERT_NE(failed, nullptr);
  engine::Transform* node = failed->transform()->Find("LevelFailedUI/Button/UpgradeButton");
  ASSERT_NE(node, nullptr) << "the layout's upgrade button";
  node->gameObject()->GetComponent<engine::Button>()->Press();
  Step(3);
  SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Easter2020LevelFailedUIController::kLayout));
  ASSERT_EQ(loading.size(), 1u);
  // The two arguments are the scene to go on to and its parameters. The pointer form of any_cast
  // below gives null for another type, where the value form would throw.
  ASSERT_EQ(loading[0].size(), 2u);
  EXPECT_EQ(std::any_cast<SceneType>(loading[0][0]), SceneType::UpgradeShop);
  const auto* parm = std::any_cast<EnterUpgradeShopParm>(&loading[0][1]);
  ASSERT_NE(parm, nullptr);
  EXPECT_EQ(parm->MapId, 98);
  EXPECT_EQ(parm->LevelId, 98011);
}

}  // namespace
}  // namespace easter2020test::leveltest
