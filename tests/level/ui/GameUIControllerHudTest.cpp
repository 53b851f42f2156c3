// The HUD on its real layout "UI/Common/GameUI" in a level driven by the
// frame step: the counters and banner, the goal groups, goal fills after the
// flights land, the food buttons, the combo bars, the warning chain before
// a quit and the boost icons' place on a turned full-screen iOS screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../driver/LevelDriverTest.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "engine/ScreenSafeArea.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelResult.h"
#include "level/customers/OrderFrameController.h"
#include "level/desk/DeskController.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/BoostBuffModel.h"
#include "level/ui/BigMagicPuddingStoreController.h"
#include "level/ui/GameUIController.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/StartGameTargetUIController.h"
#include "sdk/DeviceHelper.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"

namespace leveldrivertest {
namespace {

// Lets a test dictate how many customers are left. It starts at 5, clear of the closing banner at
// 1 and the level's end at 0, so a customer level does not finish before the test lowers it.
class LeftCustomers : public RecordingCustomers {
 public:
  using RecordingCustomers::RecordingCustomers;
  int GetLeftCustomerCount() const override { return left; }
  int left = 5;
};

// Ends are counted, not just flagged, because the tests must notice a level that reports its end a
// second time on a later frame.
struct BusCounter {
  void OnGameEnd() { ++ends; }
  void OnUseBoost(BoostTypeEnum type) { boosts.push_back(type); }
  int ends = 0;
  std::vector<BoostTypeEnum> boosts;
};

// Event answers for the warning chain, each call recorded in one list.
class RecordingWidgets final : public IHudEventWidgets {
 public:
  // With every answer off, no streak, combo master or candy event applies to a level until a test
  // switches it on. Tests that set nothing therefore see the plain HUD.
  bool winStreak = false, mysteryBox = false, comboMaster = false, comboTarget = false, candy = false;
  int timeBuffWins = 0;
  // Set to false, it makes every warning window refuse to open, which is how a test checks that
  // the HUD then lets its caller go on.
  bool opens = true;
  std::vector<std::string>* calls = nullptr;
  std::vector<Warning> opened;

  // Any streak other than the win streak is answered with the mystery box flag.
  bool IsStreakOpened(Streak s) override { return s == Streak::WinStreak ? winStreak : mysteryBox; }
  std::string StreakActivityId(Streak) override { return "win-streak-sample"; }
  std::string StreakResFolder(Streak) override { return "WinStreak"; }
  bool TimeBuffHasBuff() override { return false; }
  int TimeBuffWinCount() override { return timeBuffWins; }
  // Streak widgets made, as (streak, boost).
  bool makeWidgets = false;
  std::vector<std::pair<Streak, BoostTypeEnum>> widgetsMade;
  engine::GameObject* CreateStreakWidget(Streak streak, BoostTypeEnum type, LevelCollection*,
                                         engine::GameObject* parent, engine::GameObject*) override {
    // Without the switch no widget is made and nothing is recorded. A level then starts without
    // the pause that a streak widget brings, even if an event grants boosts.
    if (!makeWidgets) return nullptr;
    widgetsMade.emplace_back(streak, type);
    return engine::GameObject::Create("StreakWidget", parent);
  }
  engine::GameObject* CreateTimeBuffWidget(engine::GameObject*, const std::vector<engine::GameObject*>&,
                                           const std::map<BoostTypeEnum, engine::GameObject*>&) override {
    return nullptr;
  }
  bool ComboMasterApplies(int) override { return comboMaster; }
  bool ComboMasterTargetMet(int, int) override { return comboTarget; }
  // What each level entry told the combo master.
  std::vector<bool> comboEntries;
  void ComboMasterOnEnterLevel(bool applies) override { comboEntries.push_back(applies); }
  // Holds the HUD's own continuation until the test calls it, which is how the display ends here.
  // While it is empty, the display has not been created yet, and the tests use that to check the
  // order of the start sequence.
  std::function<void()> displayDone;
  std::vector<int> signCombos;
  engine::GameObject* CreateComboMasterDisplay(engine::GameObject* parent, int, std::function<void()> done) override {
    displayDone = std::move(done);
    return engine::GameObject::Create("ComboMasterDisplay", parent);
  }
  // Installs a handler through the HUD's output pointer. It records the best combo it is given and
  // returns that number unchanged, so the recorded list shows what the HUD passed on.
  engine::GameObject* CreateComboMasterSign(engine::GameObject* parent, int,
                                            ComboManager::OnAddCombo* onAddCombo) override {
    *onAddCombo = [this](int best, bool) {
      signCombos.push_back(best);
      return best;
    };
    return engine::GameObject::Create("ComboMasterSign", parent);
  }
  std::optional<float> CollectionSmileRatio(LevelCollection*) override { return std::nullopt; }
  engine::GameObject* CreateThanksgivingCounter(LevelCollection*, engine::GameObject*) override { return nullptr; }
  // Badges made, as (parent name, sorting order).
  std::vector<std::pair<std::string, int>> badgesMade;
  engine::GameObject* CreateThanksgivingBadge(LevelCollection*, engine::GameObject* parent, int sortingOrder) override {
    badgesMade.emplace_back(parent->Name(), sortingOrder);
    return engine::GameObject::Create("ThanksgivingFloatingObjectRoot", parent);
  }
  engine::GameObject* CreateGameUI(LevelCollection*, engine::GameObject*, EActivityType) override { return nullptr; }
  engine::GameObject* CreateGameUITop(LevelCollection*, engine::GameObject*) override { return nullptr; }
  void InitActivityData(LevelCollection*) override {}
  bool IsHalloweenCandyOpened() override { return candy; }
  // A refused window is not recorded, so the list holds only warnings that opened, in order. Both
  // callbacks are dropped, so a test that counts stays and leaves gets them only from the events'
  // own warnings.
  bool OpenWarning(Warning w, std::function<void()>, std::function<void()>, LevelCollection*,
                   const std::string&) override {
    if (!opens) return false;
    opened.push_back(w);
    return true;
  }
};

class GameUIHudTest : public LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    // The hooks are copied and only the one that adds the HUD controller is replaced, so the
    // others keep working. They must be set before the pool's TryInit below, which builds with
    // them.
    PoolEventHooks hooks = GameItemPool::EventHooks();
    hooks.AddGameUIController = [](engine::GameObject* hud) -> IGameUIController* {
      return hud->AddComponent<GameUIController>();
    };
    GameItemPool::SetEventHooks(hooks);
    LevelDriverServices services = SceneFsmGame::Services();
    // With no HUD supplied by the services, the level uses the real one the pool makes from the
    // layout. Left in place, the driver fixture's own HUD would make the cast in Hud() return
    // null.
    services.gameUIController = nullptr;
    services.makeCustomerManager = [this]() -> std::unique_ptr<ICustomerManager> {
      auto made = std::make_unique<LeftCustomers>(&log);
      // The level owns the manager; this is only a borrowed pointer to the latest one made. It is
      // valid from entering a level until that level goes away.
      left = made.get();
      return made;
    };
    SceneFsmGame::SetServices(std::move(services));
    HudEventWidgets::Clear();
    HudEventWidgets::Add(&widgets);
    GameItemPool::Instance()->TryInit();
    Bus()->AddListener(GameEventConst::C_GameEnd, &counter, &BusCounter::OnGameEnd);
    Bus()->AddListener(GameEventConst::C_UseBoost, &counter, &BusCounter::OnUseBoost);
  }
  // The listeners point at a member of this fixture, so they are removed before it can be
  // destroyed. One test also runs this and SetUp by hand between rounds, so each registration
  // needs its matching removal. The pool hooks are reset only after the base has torn the level
  // down.
  void TearDown() override {
    Bus()->RemoveListener(GameEventConst::C_GameEnd, &counter, &BusCounter::OnGameEnd);
    Bus()->RemoveListener(GameEventConst::C_UseBoost, &counter, &BusCounter::OnUseBoost);
    HudEventWidgets::Clear();
    LevelDriverTest::TearDown();
    GameItemPool::SetEventHooks({});
  }

  // Gives null if the level's HUD is not the real controller, and needs an entered level. Start
  // asserts on it before the other helpers go through it.
  GameUIController* Hud() const { return dynamic_cast<GameUIController*>(Level()->GameUICtr); }
  engine::GameObject* NodeAt(const char* path) const { return Hud()->gameObject()->Find(path); }
  std::string TextAt(const char* path) const {
    engine::GameObject* node = NodeAt(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    // A missing node or text component yields a marker with its path, so the comparison fails with
    // a readable message instead of crashing the test.
    return text ? text->text() : "<no text at " + std::string(path) + ">";
  }
  // Looks at the node's own switch only, not at its parents. A missing node counts as hidden, so a
  // check for false does not prove that the path exists.
  bool Shown(const char* path) const {
    engine::GameObject* node = NodeAt(path);
    return node && node->ActiveSelf();
  }

  // Level 1011 with its row changed by `edit`, the HUD set up again and the
  // start targets window closed.
  template <class Edit>
  void Start(Edit edit) {
    EnterLevel(1011);
    ASSERT_NE(Hud(), nullptr) << "the pool made no HUD from the layout";
    WaitForStartWindow();
    edit(*Level()->CopyConfig);
    // The HUD was already set up with the unchanged row when the level was entered. Init runs
    // again to read the edited one, and it brings the start targets window back, hence the second
    // wait.
    Hud()->Init(Level());
    WaitForStartWindow();
  }
  void WaitForStartWindow() {
    // One frame runs before the loop looks, so a window or pause that appears only on the next
    // frame is not missed. The loop is bounded at 200 frames, so a level that stays paused fails
    // the asserts below instead of hanging.
    Frames(1, 0.25f);
    for (int i = 0; i < 200 && (state->IsPause || StartWindowOpen()); ++i) Frames(1, 0.25f);
    ASSERT_FALSE(state->IsPause);
    ASSERT_FALSE(StartWindowOpen());
    // The level's clock ran for the frames before the window paused it; the
    // tests count from the moment the window is gone.
    state->ResetSceneTotalElapseTime();
    // A tick of no length redraws the counters from the clock just reset, so a 60 second level
    // reads "60" before any time has passed.
    Hud()->Tick(0);
  }
  static bool StartWindowOpen() {
    return UIManager::Instance()->GetUIWindow<StartGameTargetUIController>(StartGameTargetUIController::kPath) !=
           nullptr;
  }
  // A pause also ends the loop, because the level's clock stands still while paused and the target
  // would never be reached. The small margin keeps float rounding from adding a frame once the
  // time is there.
  void RunUntil(float seconds) {
    while (state->SceneTotalElapseTime() < seconds - 1e-4f && !state->IsPause) Frames(1, 0.25f);
  }
  // Engine frames only (effects and fills run on the engine's own clock).
  static void Seconds(float seconds) {
    // Rounds to the nearest whole frame: 0.9 seconds give 54 frames, also when the float product
    // comes out slightly below 54.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) Step(1, 1.0 / 60);
  }

  testsupport::RecordingLevelUi ui;
  RecordingWidgets widgets;
  LeftCustomers* left = nullptr;
  BusCounter counter;
};

TEST_F(GameUIHudTest, ASixtySecondLevelShowsTheBannerFromThreeAndEndsOnceOnTheFirstFramePastFiftyNine) {
  Start([](Config::CopyConfig& row) { row.TimeOut = 60; });
  EXPECT_EQ(TextAt("TopGameUI/Image/NumberText"), "60");
  EXPECT_TRUE(Shown("TopGameUI/Image/Time"));
  EXPECT_FALSE(Shown("TopGameUI/Image/Customer"));
  EXPECT_FALSE(Shown("PauseButton"));  // level 1011 has none
  EXPECT_FALSE(Shown("TopGameUI/TimeUp"));
  // The number is the whole seconds left, rounded down. At 56.0 s it is 4; one frame later, at
  // 56.25 s, the 3.75 s left show as 3, and the banner comes with it.
  RunUntil(56.0f);
  EXPECT_EQ(TextAt("TopGameUI/Image/NumberText"), "4");
  EXPECT_FALSE(Shown("TopGameUI/TimeUp"));
  Frames(1, 0.25f);
  EXPECT_EQ(TextAt("TopGameUI/Image/NumberText"), "3");
  EXPECT_TRUE(Shown("TopGameUI/TimeUp"));
  EXPECT_EQ(TextAt("TopGameUI/TimeUp/barText"),
            LocalizationManager::Instance().GetLocalizedString("&key.UI_cookingtask_time_up"));
  RunUntil(59.0f);
  EXPECT_EQ(counter.ends, 0);
  // At 59.25 s the 0.75 s left round down to 0, and that ends the level; it does not wait for the
  // full 60 seconds. At 59.0 s the number was still 1.
  Frames(1, 0.25f);
  EXPECT_EQ(counter.ends, 1);
  EXPECT_EQ(TextAt("TopGameUI/Image/NumberText"), "0");
  EXPECT_TRUE(Shown("TopGameUI/TimeUp")) << "the banner stays at the level's end";
  // Further ticks with the counter at 0 must not report the end again.
  Hud()->Tick(0.1f);
  Hud()->Tick(0.1f);
  EXPECT_EQ(counter.ends, 1);
  EXPECT_TRUE(Shown("TopGameUI/TimeUp"));
}

// The HUD looks at the timed boosts every frame: an icon shows while its buff
// lasts, with its bar at the share left, comes back on the next frame when
// something else hid it, and goes once the buff ran out.
TEST_F(GameUIHudTest, ATimedBoostsIconShowsItsShareLeftUntilTheBuffRunsOut) {
  Start([](Config::CopyConfig&) {});
  const char* kIcon = "Buff/ActivityBuffBuff2";
  engine::GameObject* icon = NodeAt(kIcon);
  ASSERT_NE(icon, nullptr);
  engine::GameObject* barNode = NodeAt("Buff/ActivityBuffBuff2/Scrollbar");
  auto* bar = barNode ? barNode->GetComponent<engine::Scrollbar>() : nullptr;
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(Shown(kIcon));
  auto* buffs = BoostBuffModel::Instance();
  // After one 0.25 s frame of a 2 s buff roughly 0.875 of the bar should be left. The bounds below
  // are loose, but they rule out both a full bar and one that drained at once.
  buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_DoubleProfit), 2.0f);
  buffs->BuffsBeginning();
  Frames(1, 0.25f);
  EXPECT_TRUE(Shown(kIcon));
  const float first = bar->Size();
  EXPECT_GT(first, 0.5f);
  EXPECT_LT(first, 1.0f);
  Frames(1, 0.25f);
  EXPECT_LT(bar->Size(), first) << "the bar follows the time left every frame";
  icon->SetActive(false);
  Frames(1, 0.25f);
  EXPECT_TRUE(Shown(kIcon)) << "an icon hidden from outside while its buff lasts shows again";
  // Twenty frames are 5 seconds, well over the buff's length. A buff that does not run out
  // therefore fails the assert after the loop instead of looping forever.
  for (int i = 0; i < 20 && buffs->HasBoostBuff(BoostTypeEnum::E_DoubleProfit); ++i) Frames(1, 0.25f);
  ASSERT_FALSE(buffs->HasBoostBuff(BoostTypeEnum::E_DoubleProfit));
  // The HUD may have looked at the buffs before this one ran out in the last frame, so it gets one
  // more frame to hide the icon.
  Frames(1, 0.25f);
  EXPECT_FALSE(Shown(kIcon));

  // With no buff at all: an icon shown from outside goes on the next frame,
  // a destroyed one is skipped, and a buff started later shows its own again.
  icon->SetActive(true);
  engine::GameObject* other = NodeAt("Buff/ActivityBuffBuff1");
  ASSERT_NE(other, nullptr);
  // Destroyed behind the HUD's back while its icon map may still refer to it. The next frame walks
  // the icons and has to pass over this one and still hide the other.
  engine::DestroyImmediate(other);
  Frames(1, 0.25f);
  EXPECT_FALSE(Shown(kIcon));
  buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_DoubleProfit), 2.0f);
  buffs->BuffsBeginning();
  Frames(1, 0.25f);
  EXPECT_TRUE(Shown(kIcon));
}

TEST_F(GameUIHudTest, ACustomerLevelShowsTheClosingBannerAtOneAndEndsWhenNoneIsLeftAndNoFoodFlies) {
  // A time limit of 0 makes this a customer level: the counter shows the customers left instead of
  // the seconds.
  Start([](Config::CopyConfig& row) { row.TimeOut = 0; });
  EXPECT_FALSE(Shown("TopGameUI/Image/Time"));
  EXPECT_TRUE(Shown("TopGameUI/Image/Customer"));
  left->left = 2;
  Frames(1, 0.25f);
  EXPECT_EQ(TextAt("TopGameUI/Image/NumberText"), "2");
  EXPECT_FALSE(Shown("TopGameUI/TimeUp"));
  left->left = 1;
  Frames(1, 0.25f);
  EXPECT_TRUE(Shown("TopGameUI/TimeUp"));
  EXPECT_EQ(TextAt("TopGameUI/TimeUp/barText"),
            LocalizationManager::Instance().GetLocalizedString("&key.UI_cookingtask_closed"));
  DeskController* desk = Level()->DeskCtr;
  ASSERT_NE(desk, nullptr);
  // The two items of this counter differ by the foods still in the air. With 1 against 0 the level
  // may not end although no customer is left; raising the second to 1 below lands the food and
  // lets it end.
  desk->FlyFoodCounter.Item1 += 1;
  left->left = 0;
  // Three frames, not one, show that the end is really held back and not merely a frame late.
  Frames(3, 0.25f);
  EXPECT_EQ(counter.ends, 0);  // a served food is still in the air
  EXPECT_TRUE(Shown("TopGameUI/TimeUp")) << "the level has not ended yet";
  desk->FlyFoodCounter.Item2 += 1;
  Frames(1, 0.25f);
  EXPECT_EQ(counter.ends, 1);
  EXPECT_TRUE(Shown("TopGameUI/TimeUp")) << "the banner stays at the level's end";
}

TEST_F(GameUIHudTest, OneGoalAndTwoGoalLevelsShowTheirGroupWithBarsAtZero) {
  struct Case {
    int secondType, secondValue;
    bool twoGroups;
  };
  EnterLevel(1011);
  WaitForStartWindow();
  // The one-goal case comes twice, before and after the two-goal one, on the same HUD. The last
  // round proves that a new Init hides the double group again and puts the flight target back.
  for (const Case c : {Case{-1, -1, false}, Case{1, 7, true}, Case{-1, -1, false}}) {
    SCOPED_TRACE(c.secondType);
    Config::CopyConfig& row = *Level()->CopyConfig;
    row.LevelPassType = 0;
    row.LevelPassValue = 40;
    row.SecondLevelPassType = c.secondType;
    row.SecondLevelPassValue = c.secondValue;
    Hud()->Init(Level());
    WaitForStartWindow();
    Seconds(1);  // the first fill (to 0) has run
    EXPECT_EQ(Shown("TopGameUI/Image/Slider"), !c.twoGroups);
    EXPECT_EQ(Shown("TopGameUI/Image/**SliderDoubleGroup"), c.twoGroups);
    if (c.twoGroups) {
      EXPECT_EQ(TextAt("TopGameUI/Image/**SliderDoubleGroup/SliderOne/NumberText"), "0/40");
      EXPECT_EQ(TextAt("TopGameUI/Image/**SliderDoubleGroup/SliderTwo/NumberText"), "0/7");
      // The flight targets have to change with the group shown; otherwise coins and dishes would
      // fly to an icon of the hidden group.
      EXPECT_EQ(Hud()->FlyGoalTS.Get(), NodeAt("TopGameUI/Image/**SliderDoubleGroup/SliderOne/target"));
      EXPECT_EQ(Hud()->SecondFlyGoalTS.Get(), NodeAt("TopGameUI/Image/**SliderDoubleGroup/SliderTwo/target"));
      // The secondary-target guide was asked before the level resumed.
      ASSERT_FALSE(ui.guides.worldGuides.empty());
      EXPECT_EQ(ui.guides.worldGuides.back().step, GameUIController::kSecondaryTargetGuideStep);
      EXPECT_EQ(ui.guides.worldGuides.back().target, Hud()->SecondFlyGoalTS.Get());
    } else {
      EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "0/40");
      EXPECT_EQ(Hud()->FlyGoalTS.Get(), NodeAt("TopGameUI/Image/Slider/target"));
    }
  }
}

// The counters, goal texts and food counts are the nodes' localized text
// components, and every number is written through them (in the language's font).
TEST_F(GameUIHudTest, TheHudsNumbersAreItsLocalizedTextComponentsAndShowThroughThem) {
  Start([](Config::CopyConfig& row) {
    row.TimeOut = 60;
    row.LevelPassType = 0;
    row.LevelPassValue = 40;
    row.SecondLevelPassType = 1;
    row.SecondLevelPassValue = 7;
  });
  HoldBoost(BoostTypeEnum::E_SmallFood, 3);
  HoldBoost(BoostTypeEnum::E_BigFood, 5);
  Hud()->RefreshFoodBoostUI();
  Hud()->SetSecondProgressValue(2);
  Hud()->SetProgressValue(12);
  // Goal texts change only when their fill ends, so engine frames run first. After that the
  // level's clock is brought to 5 s, where the 60 second limit leaves the "55" expected below.
  Seconds(1);
  RunUntil(5.0f);
  struct Field {
    const char* path;
    LocalizeText* field;
    const char* shown;
  };
  const Field fields[] = {
      {"TopGameUI/Image/NumberText", Hud()->RemainCount.Get(), "55"},
      {"TopGameUI/Image/**SliderDoubleGroup/SliderOne/NumberText", Hud()->ProgressText.Get(), "12/40"},
      {"TopGameUI/Image/**SliderDoubleGroup/SliderTwo/NumberText", Hud()->SecondProgressText.Get(), "2/7"},
      {"CakeButton/Text", Hud()->SmallFoodText.Get(), "3"},
      {"CakeButton2/Text", Hud()->BigFoodText.Get(), "5"},
  };
  for (const Field& f : fields) {
    SCOPED_TRACE(f.path);
    engine::GameObject* node = NodeAt(f.path);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(f.field, nullptr) << "no localized text component bound";
    EXPECT_EQ(f.field, node->GetComponent<LocalizeText>());
    EXPECT_EQ(TextAt(f.path), f.shown);
    // The visible text alone would also match if the HUD wrote to the plain text underneath. The
    // component's cached copy matches only when the number went through it.
    EXPECT_EQ(f.field->cachedText(), f.shown) << "written past the component";
  }
}

// Every layout a HUD binds carries the localized text component on its
// number and count texts (the smile counter's own layout too).
TEST_F(GameUIHudTest, EveryHudLayoutCarriesTheLocalizedTextOnItsNumbers) {
  const std::vector<std::string> kHudPaths = {"TopGameUI/Image/NumberText", "TopGameUI/Image/Slider/NumberText",
                                              "CakeButton/Text", "CakeButton2/Text"};
  const std::pair<const char*, std::vector<std::string>> kLayouts[] = {
      {"UI/Common/GameUI", kHudPaths},
      {"UI/Map97/Halloween2020GameUI", kHudPaths},
      {"UI/RogueLike/RogueLikeGameUI", kHudPaths},
      {"UI/RogueLike/RogueLikeGameUI_IPAD", kHudPaths},
      {"UI/CollectChallenge/CollectChallengeGameUI", {"CollectChallengeGameUI/NumberText"}},
  };
  for (const auto& [layout, paths] : kLayouts) {
    SCOPED_TRACE(layout);
    // The bare layout is created without a level or a HUD controller, so the component has to be
    // part of the layout itself and cannot have been added while a level was being set up.
    engine::GameObject* go = engine::Resources::InstantiateLayout(layout, nullptr);
    ASSERT_NE(go, nullptr);
    for (const std::string& path : paths) {
      engine::GameObject* node = go->Find(path);
      ASSERT_NE(node, nullptr) << path;
      EXPECT_NE(node->GetComponent<LocalizeText>(), nullptr) << path;
    }
    engine::DestroyImmediate(go);
  }
}

TEST_F(GameUIHudTest, ASecondaryTargetGuideThatShowsHoldsTheLevelUntilItCallsBackOnce) {
  ui.guides.showWorldGuide = true;
  EnterLevel(1011);
  WaitForStartWindow();
  // The second goal is added only after the first start window is gone, so the level is running
  // when Init asks for the guide. WaitForStartWindow cannot follow that Init, because it asserts
  // that the level is not paused.
  Level()->CopyConfig->SecondLevelPassType = 1;
  Level()->CopyConfig->SecondLevelPassValue = 3;
  Hud()->Init(Level());
  for (int i = 0; i < 40 && StartWindowOpen(); ++i) Frames(1, 0.25f);
  EXPECT_TRUE(state->IsPause);  // paused by the start window, not resumed yet
  ASSERT_FALSE(ui.guides.worldGuides.empty());
  // A copy, so both callbacks stay usable whatever happens to the recorded list while the level
  // goes on.
  WorldGuideData guide = ui.guides.worldGuides.back();
  EXPECT_FLOAT_EQ(guide.maxWaitTime, 5.0f);
  guide.callbackInside();
  Frames(1, 0.25f);
  EXPECT_FALSE(state->IsPause);
  guide.timeoutCallback();  // a second call back changes nothing
  Frames(1, 0.25f);
  EXPECT_FALSE(state->IsPause);
}

// A customer whose order bubble lives under the HUD, `distance` units to the
// right of the goal icon in local coordinates.
struct BubbleCustomer {
  BubbleCustomer(GameUIController* hud, float distance) {
    engine::GameObject* bubbleObject = engine::GameObject::Create("Bubble", hud->gameObject());
    bubble = bubbleObject->AddComponent<OrderFrameController>();
    engine::GameObject* slot = engine::GameObject::Create("Slot", bubbleObject);
    const engine::Vector3 goal = hud->FlyGoalTS->transform()->LocalPosition();
    slot->transform()->SetLocalPosition({goal.x + distance, goal.y, 0});
    // A served dish takes off from this node, so the distance sets the length of its flight; the
    // dish goal test counts on one second for 350 units.
    bubble->LastPrivideFoodTs = slot;
    customer.OrderController = bubble;
  }
  RecordingCustomer customer;
  OrderFrameController* bubble = nullptr;
};

TEST_F(GameUIHudTest, AStreakWidgetHoldsTheLevelTwoAndAHalfSecondsThenTheComboMasterDisplayUntilItEnds) {
  // The boosts in icon order: the first the win streak grants gets the widget.
  ui.events.winStreakBuffs = {BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_DoubleProfit};
  ui.events.mysteryBoxBuffs = {BoostTypeEnum::E_SupperCook};
  widgets.makeWidgets = true;
  widgets.comboMaster = true;
  EnterLevel(1011);
  for (int i = 0; i < 40 && StartWindowOpen(); ++i) Frames(1, 0.25f);
  Frames(1, 0.25f);
  // Three boosts are granted but one widget is made. InstantCook is listed first, yet DoubleProfit
  // gets it because it comes earlier in icon order, and the mystery box's boost gets none.
  ASSERT_EQ(widgets.widgetsMade.size(), 1u);
  EXPECT_EQ(widgets.widgetsMade[0].first, IHudEventWidgets::Streak::WinStreak);
  EXPECT_EQ(widgets.widgetsMade[0].second, BoostTypeEnum::E_DoubleProfit);
  EXPECT_TRUE(state->IsPause);
  // Two seconds are still inside the widget's two and a half. The further second below makes
  // three, which is past them, so the combo master display must have started by then.
  Seconds(2.0f);
  EXPECT_TRUE(state->IsPause);
  EXPECT_FALSE(widgets.displayDone);
  Seconds(1.0f);
  ASSERT_TRUE(widgets.displayDone);  // the combo-master display plays
  EXPECT_TRUE(state->IsPause);
  // The display has no time limit of its own: after three more seconds the level is still held,
  // and only the callback lets it resume.
  Seconds(3);
  EXPECT_TRUE(state->IsPause);
  widgets.displayDone();
  Frames(1, 0.25f);
  EXPECT_FALSE(state->IsPause);
  // The in-level sign hears every new combo count with the level's best.
  Level()->ComboMgr->SetMaxComboRecord(4);
  Hud()->SetComboCount(2);
  // The count set is 2 and the record is 4; the sign receives 4, so it is told the best combo and
  // not the current one.
  EXPECT_EQ(widgets.signCombos, std::vector<int>{4});
}

TEST_F(GameUIHudTest, OnAnEventTimelineLevelNoStreakWidgetAppears) {
  // An event whose levels play on its own timeline, connected for this test.
  struct TimelineEvent final : ILevelEvents {
    // Registering in the constructor and removing in the destructor ties the event to its scope.
    // It is gone again even when a failed assert leaves the test early.
    TimelineEvent() { LevelEvents::Add(this); }
    ~TimelineEvent() override { LevelEvents::Remove(this); }
    bool IsUseActivityTimeline(EActivityType type) override { return type == EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020; }
  } timelineEvent;
  ui.events.winStreakBuffs = {BoostTypeEnum::E_SupperCook};
  widgets.makeWidgets = true;
  EnterLevel(1011);
  // The type is changed while the start window still holds the level, because the streak widget is
  // decided only after that window closes.
  Level()->ActivityType = EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020;
  ASSERT_TRUE(Level()->IsUseActivityTimeline());
  for (int i = 0; i < 40 && StartWindowOpen(); ++i) Frames(1, 0.25f);
  Frames(4, 0.25f);
  EXPECT_TRUE(widgets.widgetsMade.empty());
  EXPECT_FALSE(state->IsPause);
}

TEST_F(GameUIHudTest, EveryLevelEntryTellsTheComboMasterWhetherItCounts) {
  // A level that does not count must clear the flag the previous one set.
  struct TimelineEvent final : ILevelEvents {
    TimelineEvent() { LevelEvents::Add(this); }
    ~TimelineEvent() override { LevelEvents::Remove(this); }
    bool IsUseActivityTimeline(EActivityType type) override { return type == EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020; }
  };
  struct Case {
    const char* name;
    bool counts;
    bool timeline;
    bool expected;
  };
  bool first = true;
  for (const Case& c : {Case{"counting", true, false, true}, Case{"not counting", false, false, false},
                        Case{"event timeline", true, true, false}}) {
    SCOPED_TRACE(c.name);
    if (!first) {
      // Each round needs a fresh level, so the fixture is taken down and set up by hand between
      // rounds. The first setup and the last teardown are the test framework's own, which is why
      // the first round skips this.
      TearDown();
      SetUp();
    }
    first = false;
    // Lives for one round only, so the event is unregistered before the next round tears the
    // fixture down.
    std::optional<TimelineEvent> timelineEvent;
    if (c.timeline) timelineEvent.emplace();
    // The widgets object belongs to the fixture and outlives the manual teardown, so what earlier
    // entries recorded is cleared before entering again.
    widgets.comboEntries.clear();
    widgets.comboMaster = c.counts;
    EnterLevel(1011);
    if (c.timeline) Level()->ActivityType = EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020;
    for (int i = 0; i < 40 && StartWindowOpen(); ++i) Frames(1, 0.25f);
    Frames(4, 0.25f);
    // Exactly one report is expected, also when the answer is false. In the last round the combo
    // master itself says yes, and the event timeline alone turns the result to false.
    EXPECT_EQ(widgets.comboEntries, std::vector<bool>{c.expected});
  }
}

TEST_F(GameUIHudTest, TheLevelStartPlacesNoFlipCardBadge) {
  Start([](Config::CopyConfig&) {});
  EXPECT_TRUE(widgets.badgesMade.empty());
}

TEST_F(GameUIHudTest, ADishGoalFillsOnlyWhenTheFlyingDishLandsAndItsTextChangesAtTheEndOfTheFill) {
  Start([](Config::CopyConfig& row) {
    row.LevelPassType = 1;  // dishes
    row.LevelPassValue = 10;
  });
  // The fill to 0 started by Init is left to finish, so any movement of the bar after this belongs
  // to the served dish.
  Seconds(1);
  BubbleCustomer served(Hud(), 350);  // one second of flight
  Level()->LevelResult->CurrentScore = 1;
  Hud()->OnPrivideFood(&served.customer);
  auto* slider = NodeAt("TopGameUI/Image/Slider")->GetComponent<engine::Slider>();
  // At 0.9 s the one-second flight is not over. At 1.3 s the fill has run for about 0.3 s, so the
  // bar has moved but the text is still old. At 1.8 s both show 1 of 10, a bar value of 0.1.
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f);  // still flying
  Seconds(0.4f);
  EXPECT_GT(slider->Value(), 0.0f);
  EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "0/10");  // the fill runs
  Seconds(0.5f);
  EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "1/10");
  EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
}

TEST_F(GameUIHudTest, CoinsFlyFromThePaymentAndTheCoinGoalShowsTheScoreOnceTheyLanded) {
  Start([](Config::CopyConfig& row) {
    row.LevelPassType = 0;  // coins
    row.LevelPassValue = 20;
  });
  Seconds(1);
  RecordingCustomer customer;
  Level()->LevelResult->CurrentScore = 6;
  Hud()->OnCombo(&customer, 1);  // a coin goal moves at once on a combo
  Seconds(1.0f);
  EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "6/20");

  Level()->LevelResult->CurrentScore = 9;
  Hud()->FlyCoin(&customer);
  auto shown = [](GamePrefabEnum kind) {
    int n = 0;
    // The pool keeps clones that are no longer in use as inactive objects, so only active ones are
    // counted as shown; empty entries are skipped.
    for (const auto& clone : GameItemPool::Instance()->CloneMap[kind]) n += clone && clone->ActiveSelf();
    return n;
  };
  EXPECT_EQ(shown(GamePrefabEnum::Pay), 1);
  // At 0.6 s the payment, which lasts half a second, has gone and its coins are in the air. The
  // check accepts two or three of them.
  Seconds(0.6f);
  EXPECT_EQ(shown(GamePrefabEnum::Pay), 0);
  const int coins = shown(GamePrefabEnum::FlyCoin);
  EXPECT_TRUE(coins == 2 || coins == 3) << coins;
  EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "6/20");  // the payment shows
  Seconds(3.0f);  // 0.5 s payment, at most 0.9 s of coins, then the fill
  EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "9/20");
  EXPECT_EQ(shown(GamePrefabEnum::FlyCoin), 0);
}

TEST_F(GameUIHudTest, OnASubLevelAServedOrderFliesNoCoinsAndTheCoinGoalShowsTheScore) {
  Start([](Config::CopyConfig& row) {
    row.LevelPassType = 0;  // coins
    row.LevelPassValue = 20;
  });
  // Set after Start, so the HUD is built as on an ordinary level and only the handling of the
  // served order differs.
  Level()->SubLevel = true;
  Seconds(1);
  RecordingCustomer customer;
  Level()->LevelResult->CurrentScore = 7;
  Hud()->FlyCoin(&customer);
  auto shown = [](GamePrefabEnum kind) {
    int n = 0;
    for (const auto& clone : GameItemPool::Instance()->CloneMap[kind]) n += clone && clone->ActiveSelf();
    return n;
  };
  // The same moment at which the ordinary level above has two or three coins in the air, so
  // finding none here means that none took off.
  Seconds(0.6f);
  EXPECT_EQ(shown(GamePrefabEnum::Pay), 0);
  EXPECT_EQ(shown(GamePrefabEnum::DoublePay), 0);
  EXPECT_EQ(shown(GamePrefabEnum::FlyCoin), 0);
  Seconds(1.0f);
  EXPECT_EQ(TextAt("TopGameUI/Image/Slider/NumberText"), "7/20") << "no flight to wait for";
}

// Counts the orientation events the game-wide bus carries.
struct OrientationEvents {
  void On(BaseEvent&) { ++heard; }
  int heard = 0;
};

class GameUIHudFullScreenTest : public GameUIHudTest {
 protected:
  void SetUp() override {
    // The base setup enters no level yet, so the full-screen switch and the listener are in place
    // before the HUD is first enabled and posts its refresh.
    GameUIHudTest::SetUp();
    CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(true);
    EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", &events, &OrientationEvents::On);
  }
  void TearDown() override {
    // The listener goes first, so the change of orientation below no longer reaches it.
    // Orientation and the full-screen switch are global and are put back for the tests that
    // follow.
    EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", &events, &OrientationEvents::On);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(false);
    GameUIHudTest::TearDown();
  }
  // The local x of every boost icon and timed buff icon.
  std::vector<float> IconXs() const {
    std::vector<float> xs;
    for (auto* map : {&Hud()->BuffMap, &Hud()->BoostBuffMap})
      for (auto& [type, icon] : *map)
        if (icon) xs.push_back(icon->transform()->LocalPosition().x);
    return xs;
  }
  OrientationEvents events;
};

TEST_F(GameUIHudFullScreenTest, TheLayoutRefreshComesAFrameAndTwoThirdsOfASecondAfterEachStart) {
  Start([](Config::CopyConfig&) {});
  EXPECT_GE(events.heard, 1) << "enabling the HUD starts a refresh";
  // Lets the refresh from the start go out, so it is not counted in the first case.
  Seconds(1);

  struct Case {
    const char* start;
    std::function<void()> run;
  };
  const std::vector<Case> cases{
      {"the boost icons refreshed", [this] { Hud()->RefreshBoostIconVisible(); }},
      {"the first timed buff shown",
       [] {
         auto* buffs = BoostBuffModel::Instance();
         buffs->CreateBoostBuff(static_cast<int>(BoostTypeEnum::E_DoubleProfit), 5.0f);
         buffs->BuffsBeginning();
       }},
  };
  for (const Case& c : cases) {
    events.heard = 0;
    c.run();
    // This frame and the 0.55 s after it make about 0.57 s, still short of the delay. Another 0.25
    // s brings it to about 0.82 s, past the delay and the extra frame, and exactly one event must
    // have come.
    Frames(1, 1.0f / 60);  // the level's frame shows a started buff
    Seconds(0.55f);
    EXPECT_EQ(events.heard, 0) << c.start << ": not before 0.67 s";
    Seconds(0.25f);
    EXPECT_EQ(events.heard, 1) << c.start;
  }
  // Two more seconds leave the 5 second buff running, as the assert confirms. The HUD handles it
  // on each of these frames but may not post another refresh.
  Frames(20, 0.1f);
  ASSERT_TRUE(BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_DoubleProfit));
  EXPECT_EQ(events.heard, 1) << "the buff's later frames start no more";
}

TEST_F(GameUIHudFullScreenTest, OnLandscapeRightTheBoostIconsMoveToTheScreensRightSideAndBackElsewhere) {
  Start([](Config::CopyConfig&) {});
  ASSERT_FALSE(IconXs().empty());
  auto* space = dynamic_cast<engine::RectTransform*>(Hud()->BuffObj->transform());
  ASSERT_NE(space, nullptr);
  // A device whose notch takes the screen's left 88 pixels.
  const float width = static_cast<float>(engine::Screen::Width());
  engine::SetScreenSafeArea({88, 0, width - 88, static_cast<float>(engine::Screen::Height())});
  // The icons sit in their parent's local space, so the expected screen point, 50 pixels further
  // in than the notch's width from the right edge, is converted to that space first.
  const float right = CommonUtils::ScreenToCanvasPos(space, {width - 88 - 50.0f, 0, 0}).x;
  // The resting place is 0, so a target of 0 would make the move impossible to tell from no move.
  ASSERT_NE(right, 0.0f);
  const float y = Hud()->BuffMap.front().second->transform()->LocalPosition().y;

  engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
  Step(1, 1.0 / 60);
  for (float x : IconXs()) EXPECT_FLOAT_EQ(x, right);
  EXPECT_FLOAT_EQ(Hud()->BuffMap.front().second->transform()->LocalPosition().y, y) << "only x moves";

  for (auto other : {engine::ScreenOrientation::LandscapeLeft, engine::ScreenOrientation::Portrait}) {
    // The icons are moved to the right side again before each orientation, so finding them at 0
    // afterwards shows a real return and not a position left from the round before.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    Hud()->RefreshOnScreenOrientationChanged();
    engine::Screen::SetOrientation(other);
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<ScreenOrientationChangedEvent>());
    Step(1, 1.0 / 60);
    for (float x : IconXs()) EXPECT_FLOAT_EQ(x, 0.0f) << static_cast<int>(other);
  }
}

TEST_F(GameUIHudTest, ElsewhereThanAFullScreenIOSScreenNoLayoutRefreshIsPosted) {
  OrientationEvents events;
  EventDispatcher::Instance()->AddEventListener("SCREEN_ORIENTATION_CHANGED", &events, &OrientationEvents::On);
  Start([](Config::CopyConfig&) {});
  Hud()->RefreshBoostIconVisible();
  // More than twice the 0.67 s delay, so a refresh posted by the start or by the icon refresh
  // would have been heard by now.
  Seconds(1.5f);
  EXPECT_EQ(events.heard, 0);
  // The counter is a local object, so it must leave the shared dispatcher before the test returns.
  EventDispatcher::Instance()->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", &events, &OrientationEvents::On);
}

TEST_F(GameUIHudTest, FoodButtonsWithNoneOwnedSmallDoesNothingAndBigOpensTheStore) {
  Start([](Config::CopyConfig&) {});
  HoldBoost(BoostTypeEnum::E_SmallFood, 0);
  HoldBoost(BoostTypeEnum::E_BigFood, 0);
  Hud()->OnClickSmallFood();
  EXPECT_TRUE(counter.boosts.empty());
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<BigMagicPuddingStoreController>(BigMagicPuddingStoreController::kPath),
            nullptr);
  // The big food opens its store when none is owned, but that is no use of a boost, so the counter
  // stays empty here too.
  Hud()->OnClickBigFood();
  EXPECT_TRUE(counter.boosts.empty());
  EXPECT_NE(UIManager::Instance()->GetUIWindow<BigMagicPuddingStoreController>(BigMagicPuddingStoreController::kPath),
            nullptr);

  // Owned ones are used; after the end nothing is.
  HoldBoost(BoostTypeEnum::E_SmallFood, 2);
  Hud()->RefreshFoodBoostUI();
  EXPECT_EQ(TextAt("CakeButton/Text"), "2");
  Hud()->OnClickSmallFood();
  ASSERT_EQ(counter.boosts.size(), 1u);
  EXPECT_EQ(counter.boosts[0], BoostTypeEnum::E_SmallFood);
}

TEST_F(GameUIHudTest, TheComboBarOfTheCountsRowShowsAndEveryBarShowsTheCount) {
  Start([](Config::CopyConfig&) {});
  auto row = [](int id, int count, int bar) {
    auto r = std::make_shared<Config::ComboConfig>();
    r->Id = id;
    r->ComboCount = count;
    r->ComboSlider = bar;
    return r;
  };
  // There is deliberately no row for 4, which leaves a gap between existing rows. It shows that a
  // missing count falls back to the first bar and not to the nearest lower row.
  Level()->ComboConfigs = {row(1, 1, 1), row(2, 2, 2), row(3, 3, 3), row(5, 5, 5)};
  struct Case {
    int count, bar;
  };
  // No row for 0 or 4: the first bar; above the last row: the last row's bar.
  for (const Case c : {Case{0, 1}, Case{2, 2}, Case{3, 3}, Case{4, 1}, Case{5, 5}, Case{9, 5}}) {
    SCOPED_TRACE(c.count);
    Hud()->SetComboCount(c.count);
    for (int n = 1; n <= 5; ++n) {
      const std::string path = "TopGameUI/Image/Combo/ComboSlider_" + std::to_string(n);
      EXPECT_EQ(Shown(path.c_str()), n == c.bar) << n;
      EXPECT_EQ(TextAt((path + "/ComboTimeGroup/BgImage/ComboTimeText").c_str()), std::to_string(c.count));
    }
  }
  // The last case left bar 5 showing, yet the value is read from bar 3: progress is written to
  // hidden bars as well, so a bar that appears later is already at the right value.
  Hud()->SetComboProgressValue(0.25f);
  EXPECT_FLOAT_EQ(NodeAt("TopGameUI/Image/Combo/ComboSlider_3")->GetComponent<engine::Slider>()->Value(), 0.25f);
}

TEST_F(GameUIHudTest, TheWarningChainAsksTheEventsFirstThenTheStreaksInOrder) {
  Start([](Config::CopyConfig&) {});
  using W = IHudEventWidgets::Warning;
  int stays = 0, leaves = 0;
  // Passes callbacks that only count. A true result means that a warning took over and the caller
  // must wait for one of them; false means that the caller goes on by itself.
  auto ask = [&](const std::string& failOrQuit) {
    return Hud()->TryWaringBeforeFailing([&] { ++stays; }, [&] { ++leaves; }, failOrQuit);
  };
  // Nothing applies: the caller goes on.
  EXPECT_FALSE(ask("quit"));

  // Every check applies: an event warning wins and owns both callbacks.
  widgets.winStreak = widgets.mysteryBox = widgets.comboMaster = widgets.comboTarget = widgets.candy = true;
  widgets.timeBuffWins = 2;
  ui.events.openWarning = true;
  EXPECT_TRUE(ask("fail"));
  ASSERT_EQ(ui.events.warnings.size(), 1u);
  EXPECT_EQ(ui.events.warnings[0].failOrQuit, "fail");
  // Running the recorded callbacks shows that the event received the caller's own two, each
  // leading to one count.
  ui.events.warnings[0].stay();
  ui.events.warnings[0].leave();
  EXPECT_EQ(stays, 1);
  EXPECT_EQ(leaves, 1);
  EXPECT_TRUE(widgets.opened.empty());
  ui.events.openWarning = false;

  // Then, one by one, the first that applies: the win streak (disabled
  // without a buff, enabled with one), the timed win streak, the mystery box,
  // the combo master, the candy event.
  EXPECT_TRUE(ask("quit"));
  {
    // The quit-popup analytics carry the event's id as it stands.
    using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
    std::vector<BI::OpsEvent> popups;
    // Other analytics may be queued by now, so only quit popups are picked out. The single one
    // comes from the win streak warning; the event's warning before it added none.
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_ops_event() && m.ops_event().event_action() == BI::OPS_EVENT_ACTION_QUIT_POPUP)
        popups.push_back(m.ops_event());
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].event_id(), "win-streak-sample");
    EXPECT_EQ(popups[0].event_type(), BI::OPS_EVENT_TYPE_WIN_STREAK);
    EXPECT_EQ(popups[0].data2(), "win_buff");
  }
  ui.events.winStreakBuffs = {BoostTypeEnum::E_SupperCook};
  EXPECT_TRUE(ask("quit"));
  // From here on each step switches off the warning that just won, so the next question falls
  // through to the one after it. The timed win streak is next, as its two wins still stand.
  widgets.winStreak = false;
  EXPECT_TRUE(ask("quit"));
  widgets.timeBuffWins = 0;
  EXPECT_TRUE(ask("quit"));
  widgets.mysteryBox = false;
  EXPECT_TRUE(ask("quit"));
  widgets.comboTarget = false;  // the combo target not met: no combo-master warning
  Level()->AddCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY, 1);
  EXPECT_TRUE(ask("quit"));
  widgets.candy = false;
  EXPECT_FALSE(ask("quit"));
  // Six questions opened six warnings, one each. The first call, with nothing set, the one
  // answered by the event and the last one added nothing to this list.
  EXPECT_EQ(widgets.opened, (std::vector<W>{W::WinStreakDisabled, W::WinStreakEnabled, W::WinStreakTimeBuff,
                                            W::MysteryBoxDisabled, W::ComboMaster, W::HalloweenCandy}));

  // A warning window that cannot open does not swallow the caller's way on.
  widgets.winStreak = true;
  widgets.opens = false;
  EXPECT_FALSE(ask("quit"));
}

}  // namespace
}  // namespace leveldrivertest
