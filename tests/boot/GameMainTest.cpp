/*
 * Boots GameMain in a test world whose service hooks are replaced by recorders, then checks the
 * startup order, the logger setting, consent, delivery of bought products and the pause, focus and
 * quit handlers. SetUp fills the shared GameMainServices instance with lambdas that append a name
 * to `calls`, while the startup order is read from GameMain::StartupSteps(). Tests of later
 * behaviour call Step(1) after Boot() so the first frame has run, and the pause, focus and quit
 * tests then empty `calls` to see just their own event. The last test stands apart: it drives
 * PlaceholderBridge on its own object without a boot.
 */
#include "boot/GameMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/EventDispatcher.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "config/GameTables.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/GameLog.h"
#include "sdk/IPrivacyResponsor.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "ui/UIRoot.h"

namespace game_main_test {

namespace {

class GameMainTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Comes before the preferences reset, whose file path is built from Application's persistent
    // data path.
    engine::Application::ResetForTests();
    engine::Preferences::ResetForTests(engine::Application::PersistentDataPath() / "prefs.sqlite");
    calls.clear();
    GameMainServices& s = GameMainServices::Instance();
    // Assigning a fresh value drops the hooks an earlier test left in this shared instance; a hook
    // not set below keeps its default.
    s = GameMainServices{};
    s.InitializeSdk = [this](bool lowPower) { calls.push_back(lowPower ? "sdk(low)" : "sdk"); };
    s.InitSettings = [this] {
      calls.push_back("settings");
      // Sampled while the settings step is running, because after the boot the UI root exists and
      // its place in the order could no longer be seen.
      uiRootBeforeSettings = Corvane::UIRoot::HasInstance();
    };
    s.InitMobileNotifications = [this] { calls.push_back("notifications"); };
    s.RefreshMobileNotifications = [this] { calls.push_back("refresh notifications"); };
    s.RecordAdBackgroundTime = [this] { calls.push_back("ad background time"); };
    s.PushLocalNotifications = [this] { calls.push_back("push local notifications"); };
    s.ClearNotifications = [this] { calls.push_back("clear notifications"); };
  }
  void TearDown() override {
    // The hooks capture this fixture, and the services instance outlives it, so they are removed
    // before the fixture is destroyed.
    GameMainServices::Instance() = GameMainServices{};
    WorldTest::TearDown();
  }

  // The first scene's entry object: GameMain beside SceneFsm.
  engine::GameObject* Boot() {
    engine::GameObject* go = engine::GameObject::Create("GameMain");
    go->AddComponent<GameMain>();
    go->AddComponent<SceneFsm>();
    return go;
  }

  std::vector<std::string> calls;
  // Starts true, so a settings hook that did not run fails the check for false instead of passing
  // unnoticed.
  bool uiRootBeforeSettings = true;
};

TEST_F(GameMainTest, StartsTheServicesInTheirFixedOrder) {
  // No frame is stepped: these thirteen steps are complete when Boot() returns. The steps that
  // need the scene to start are checked in a later test after Step(1).
  Boot();
  const std::vector<std::string> expected{"logger off", "60 fps",   "never sleep", "low-memory handler",
                                          "persistent", "sdk",      "storage",     "language",
                                          "account",    "settings", "ui root",     "notification callbacks",
                                          "notifications"};
  EXPECT_EQ(GameMain::StartupSteps(), expected);
  // Three of the seven hooks run during the boot. Plain "sdk" rather than "sdk(low)" also shows
  // that the SDK was started with lowPower false.
  EXPECT_EQ(calls, (std::vector<std::string>{"sdk", "settings", "notifications"}));
}

TEST_F(GameMainTest, TheUiRootIsMadeAfterTheSettingsAndKeptAcrossSceneLoads) {
  ASSERT_FALSE(Corvane::UIRoot::HasInstance());
  Boot();
  EXPECT_FALSE(uiRootBeforeSettings) << "the UI root was made before the settings step";
  ASSERT_TRUE(Corvane::UIRoot::HasInstance());
  EXPECT_TRUE(Corvane::UIRoot::Instance()->gameObject()->IsPersistent());
}

TEST_F(GameMainTest, TheEngineLoggerGoesOffUnlessTheSettingKeepsItOn) {
  struct Case {
    const char* setting;  // nullptr: unset
    const char* step;
    bool enabled;
  };
  // The value "on" alone keeps the logger; unset, empty, "off" and an unknown word such as "loud"
  // all turn it off.
  for (const Case c : {Case{nullptr, "logger off", false}, Case{"", "logger off", false},
                       Case{"off", "logger off", false}, Case{"on", "engine logger on", true},
                       Case{"loud", "logger off", false}}) {
    SCOPED_TRACE(c.setting ? c.setting : "unset");
    // The five cases share one test, so the object booted by the previous case is cleared away
    // before the next Boot().
    engine::World::Reset();
    // Turned on first, so that finding it off afterwards proves the boot did it and not the
    // previous case.
    engine::Debug::SetEnabled(true);
    if (c.setting) ::setenv(GameMain::kEngineLogSetting, c.setting, 1);
    else ::unsetenv(GameMain::kEngineLogSetting);
    Boot();
    ASSERT_FALSE(GameMain::StartupSteps().empty());
    EXPECT_EQ(GameMain::StartupSteps().front(), c.step);
    EXPECT_EQ(engine::Debug::IsEnabled(), c.enabled);
  }
  ::unsetenv(GameMain::kEngineLogSetting);
  // The logger switch is static state, so it is put back on for the tests that follow.
  engine::Debug::SetEnabled(true);
}

// The log file keeps the game's record of a damaged save though the engine's
// logger is off, and nothing of the engine's logger reaches it.
TEST_F(GameMainTest, ADamagedSaveIsRecordedInTheGameLogWhileTheEngineLoggerIsOff) {
  ::unsetenv(GameMain::kEngineLogSetting);
  auto gameLog = std::make_shared<testsupport::CapturingLogHandler>();
  auto engineLog = std::make_shared<testsupport::CapturingLogHandler>();
  CorvaneKit::GameLog::SetSink(gameLog);
  engine::Debug::SetHandler(engineLog);
  // Stored before Boot() because the storage step reads the save during the boot; this plain text
  // cannot be deciphered and so counts as damaged.
  engine::Preferences::SetString(CorvaneKit::Storage::StorageManager::storageKey, "not an enciphered save");
  Boot();
  engine::Debug::LogError("an engine entry after the boot");
  // Both handlers are detached before the checks. The local shared pointers keep the captured
  // entries readable.
  CorvaneKit::GameLog::SetSink(nullptr);
  engine::Debug::SetHandler(nullptr);
  engine::Debug::SetEnabled(true);
  EXPECT_TRUE(gameLog->Contains("[storage]"));
  EXPECT_FALSE(gameLog->Contains("an engine entry after the boot"));
  EXPECT_FALSE(engineLog->Contains("an engine entry after the boot"));
}

TEST_F(GameMainTest, ConsentReportedThroughThePrivacyResponsorRaisesPrivacyAccepted) {
  engine::GameObject* go = Boot();
  CorvaneKit::IPrivacyResponsor* responsor = go->GetComponent<GameMain>();
  ASSERT_NE(responsor, nullptr);
  int accepted = 0;
  EventDispatcher::Instance()->AddEventListener("PRIVACY_ACCEPTED", [&accepted](BaseEvent&) { ++accepted; });
  responsor->OnPrivacyAccepted("any text");
  // The count is read after one frame, so the check holds whether the event is delivered at once
  // or on the next frame.
  Step(1);
  EXPECT_EQ(accepted, 1);
}

TEST_F(GameMainTest, EveryProductTypeSoldForMoneyIsDeliveredOnceTheGameHasStarted) {
  Boot();
  using Type = Corvane::StoreUIModel::ProductType;
  // Each type that another feature delivers, and types delivered here or by callbacks.
  const Type delivered[] = {Type::Gem,           Type::Coin,         Type::Discount,           Type::Bundle,
                            Type::BeginnerBundle, Type::TimeLimitBundle, Type::PiggyBank,       Type::None1,
                            Type::None2,         Type::Gold,         Type::BuyEnergy,          Type::MoreGuest,
                            Type::ActivityToken, Type::PushBundle,         Type::LevelRushCard,
                            Type::RogueLikeBuyEnergy, Type::FiveOffers, Type::FoodFestival,    Type::LimitOffers,
                            Type::WeeklyDiamonds, Type::UpgradePackage, Type::EndlessTreasure2022};
  Corvane::Config::ShopConfig row;
  for (Type type : delivered) {
    row.ProductType = static_cast<int>(type);
    EXPECT_TRUE(Corvane::StoreUIModel::CanDeliver(row)) << "product type " << static_cast<int>(type);
  }
  // A month card is taken in its purchase period only; out of it (no event
  // runs here) its payment stays open, as for a type nothing delivers.
  row.ProductType = static_cast<int>(Type::MonthCard);
  EXPECT_FALSE(Corvane::StoreUIModel::CanDeliver(row));
  // A type nothing delivers stays open for a later delivery.
  for (int unknown : {10, 24, -1}) {
    row.ProductType = unknown;
    EXPECT_FALSE(Corvane::StoreUIModel::CanDeliver(row)) << "product type " << unknown;
  }
}

TEST_F(GameMainTest, EntersLoadingWithLoginAsTargetWhenTheSceneStarts) {
  Boot();
  Step(1);
  ASSERT_TRUE(SceneFsm::mInstance);
  EXPECT_EQ(SceneFsm::mInstance->GetCurrSceneType(), SceneType::Loading);
  const auto& steps = GameMain::StartupSteps();
  // Guards the index below: size() is unsigned, so with fewer than two steps the subtraction would
  // wrap to a huge index.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[steps.size() - 2], "first scene state");
  EXPECT_EQ(steps.back(), "launch analytics");
}

TEST_F(GameMainTest, PauseFlushesAfterNotingTheBackgroundAndResumeClearsNotifications) {
  Boot();
  Step(1);
  // Drops the "sdk", "settings" and "notifications" entries of the boot, which would otherwise
  // stand before those of the pause.
  calls.clear();
  engine::World::SendApplicationPause(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"ad background time", "push local notifications"}));
  calls.clear();
  engine::World::SendApplicationPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"clear notifications"}));
}

TEST_F(GameMainTest, LosingFocusDoesNothingAndGainingItRefreshesNotifications) {
  Boot();
  Step(1);
  calls.clear();
  engine::World::SendApplicationFocus(false);
  EXPECT_TRUE(calls.empty());
  engine::World::SendApplicationFocus(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"refresh notifications"}));
}

TEST_F(GameMainTest, QuitSchedulesLocalNotifications) {
  Boot();
  Step(1);
  calls.clear();
  engine::World::SendApplicationQuit();
  EXPECT_EQ(calls, (std::vector<std::string>{"push local notifications"}));
}

// A bridge that counts the requests for its target component and supplies none, so the processing
// can be counted without any real component.
class CountingBridge : public PlaceholderBridge {
 public:
  // Shared by the instances, so two bridges on one object add to one total; it also outlasts a
  // test and is set to zero before use.
  static inline int added = 0;
  engine::Behaviour* AddTargetComponent() override {
    ++added;
    return nullptr;
  }
};

TEST_F(GameMainTest, TheFirstBridgeToWakeProcessesEveryBridgeOfItsObject) {
  CountingBridge::added = 0;
  engine::GameObject* go = engine::GameObject::Create("Holder");
  // The object stays inactive while both bridges are added, so neither wakes before the other is
  // there.
  go->SetActive(false);
  go->AddComponent<CountingBridge>();
  go->AddComponent<CountingBridge>();
  go->SetActive(true);
  Step(1);
  // Two bridges give exactly 2: a second bridge that processed the pair again on waking would push
  // the total higher.
  EXPECT_EQ(CountingBridge::added, 2);
  EXPECT_TRUE(go->GetComponents<CountingBridge>().empty());
  EXPECT_TRUE(go->ActiveSelf());
}

}  // namespace

}  // namespace game_main_test
