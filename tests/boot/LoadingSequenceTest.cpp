/*
 * Loads the real "Main" scene offline and steps frames until the loading sequence has handed over
 * to Login, checking the order of its steps, the progress bar, the waits for the player and the
 * tables read on the way. Progress is seen from outside, through SceneFsm's current scene type and
 * the step names in LoadingController::RunSteps(). Many tests change static switches or shared
 * managers before the scene is loaded, since the boot and the sequence read them on the way. Where
 * such a switch must be put back, this is done before the fatal assertions, which would leave the
 * test early.
 */
#include "boot/LoadingController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/album/GalleryActivityModel.h"
#include "activity/league/LeadBoardGameController.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/rush/RushConfig.h"
#include "boot/TestTools.h"
#include "platform/RemoteConfig.h"
#include "config/ChangeableConfig.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "config/ConfigRecord.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/PrivacyModel.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageLeaderboardRecords.h"
#include "lobby/support/PrivacyPolicyController.h"
#include "support/engine/WorldTest.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace loading_sequence_test {

namespace {

// Boots the real first scene with no network: the loading sequence must reach
// its target from the device's own files.
class LoadingSequenceTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Must precede the preferences reset, which takes its file path from Application, and the
    // reachability set next, which a later reset could undo.
    engine::Application::ResetForTests();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Preferences::ResetForTests(engine::Application::PersistentDataPath() / "prefs.sqlite");
    // A player who agreed to the privacy policy on an earlier run.
    engine::Preferences::SetInt(Corvane::PrivacyModel::kPreferenceKey, 1);
    // Default services, without recorders: these tests look at the sequence and not at the hooks.
    GameMainServices::Instance() = GameMainServices{};
  }

  // Steps frames until the scene state machine is in `type`; false after `limit` frames.
  bool StepUntilScene(SceneType type, int limit) {
    for (int i = 0; i < limit; ++i) {
      // SceneFsm has no instance until the boot has made it. The scene name is checked too,
      // because the state machine can already report the target type while LoadingScene is still
      // the active scene.
      if (SceneFsm::mInstance && SceneFsm::mInstance->GetCurrSceneType() == type &&
          engine::SceneManager::ActiveSceneName() != "LoadingScene")
        return true;
      // The check comes before the step, so a target already reached costs no frame. After a
      // ChangeScene to Loading, callers whose target is the current scene must therefore wait
      // until it has been left.
      Step(1);
    }
    return false;
  }
};

TEST_F(LoadingSequenceTest, TheFirstLoadingRunsEveryStepInOrderAndEntersLogin) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  EXPECT_EQ(SceneFsm::mInstance->GetPreSceneType(), SceneType::Loading);
  EXPECT_TRUE(SceneFsm::mInstance->ClientInited);
  const std::vector<std::string> expected{"start",         "start-of-run check", "app version check",
                                          "resource check", "configuration",      "scene load",
                                          "preload",        "switch"};
  // The whole list is compared, so a step that is missing, repeated or out of order fails.
  EXPECT_EQ(LoadingController::RunSteps(), expected);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoginScene");
}

TEST_F(LoadingSequenceTest, TheBarFillsWithoutGoingBackAndTheCoverHidesAfterTheSwitch) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  float last = 0;
  bool wentBack = false;
  engine::Slider* bar = nullptr;
  for (int i = 0; i < 3000 && !(SceneFsm::mInstance && SceneFsm::mInstance->GetCurrSceneType() == SceneType::Login);
       ++i) {
    Step(1);
    // The slider does not exist until the loading UI is made, so it is looked up again on each
    // frame until found and then kept.
    if (!bar)
      if (auto* go = Corvane::UIRoot::Instance()->gameObject()->Find("Canvas/UILoading/Slider"))
        bar = go->GetComponent<engine::Slider>();
    if (bar) {
      // The tolerance absorbs float rounding: after 0.5, a value of 0.4999995 passes, while 0.49
      // counts as going back.
      wentBack |= bar->Value() + 1e-6f < last;
      // Keeps the highest value seen, so a slow slide back in steps smaller than the tolerance is
      // still noticed once it adds up.
      last = std::max(last, bar->Value());
    }
  }
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(wentBack);
  EXPECT_FLOAT_EQ(last, 1.0f);
  Step(30);  // the cover hides 0.1 s after Loading exits
  EXPECT_FALSE(Corvane::UIRoot::Instance()->mUILoading->ActiveSelf());
}

TEST_F(LoadingSequenceTest, AFirstRunWaitsForPrivacyConsentAndGoesOnOnceThePlayerAgrees) {
  // Removes the consent that SetUp stored, which turns this into a first run.
  engine::Preferences::DeleteKey(Corvane::PrivacyModel::kPreferenceKey);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  auto* ui = Corvane::UIManager::Instance();
  for (int i = 0; i < 600 && !ui->GetUIWindow<Corvane::PrivacyPolicyController>(Corvane::PrivacyModel::kWindowPath); ++i)
    Step(1);
  auto* consent = ui->GetUIWindow<Corvane::PrivacyPolicyController>(Corvane::PrivacyModel::kWindowPath);
  ASSERT_NE(consent, nullptr);
  // Gives the sequence time to go on by mistake; the list must still hold "start" alone.
  Step(120);
  EXPECT_EQ(LoadingController::RunSteps(), std::vector<std::string>{"start"}) << "nothing runs before consent";

  consent->OnClickAgree();
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  EXPECT_FALSE(Corvane::PrivacyModel::Instance().ShouldShowPrivacy());
  EXPECT_TRUE(engine::Preferences::HasKey(Corvane::PrivacyModel::kPreferenceKey)) << "asked once, then remembered";
}

TEST_F(LoadingSequenceTest, OnAFullScreenIOSDeviceTheTipMovesToHeight45AndKeepsItsOtherCoordinates) {
  // Set before the scene loads, so the sequence finds the device type in place when it lays out
  // the tip.
  CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(true);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  engine::GameObject* tips = nullptr;
  engine::Vector3 before{};
  // Two recorded steps mean the sequence has got past its start, and by then the tip must have
  // been moved.
  for (int i = 0; i < 600 && LoadingController::RunSteps().size() < 2; ++i) {
    if (!tips)
      if ((tips = Corvane::UIRoot::Instance()->gameObject()->Find("Canvas/UILoading/Slider/loadingtips")))
        before = tips->transform()->LocalPosition();
    Step(1);
  }
  // Reset ahead of the assertions, as a fatal one would leave the flag on for later tests.
  CorvaneKit::DeviceHelper::SetFullScreenIOSForTesting(false);
  ASSERT_NE(tips, nullptr);
  // With 45 already in the layout, the check of the new height would pass without any move.
  ASSERT_NE(before.y, 45.f) << "the layout already has the tip at 45";
  const engine::Vector3 after = tips->transform()->LocalPosition();
  EXPECT_EQ(after.y, 45.f);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.z, before.z);
}

TEST_F(LoadingSequenceTest, EveryLoadingRebuildsTheEventAlbums) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  // A copy and not a reference, so the earlier list is still there to compare after the manager
  // has built its new one.
  const auto first = Corvane::GalleryActivityModelManager::Instance()->Models();
  ASSERT_FALSE(first.empty()) << "the sample tables list event albums";

  // A later loading (the configuration is in) into the same scene.
  SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
  // The state is still Login right after the request. Without this wait, StepUntilScene would find
  // Login at once and return before the second loading had begun.
  for (int i = 0; i < 600 && SceneFsm::mInstance->GetCurrSceneType() != SceneType::Loading; ++i) Step(1);
  ASSERT_EQ(SceneFsm::mInstance->GetCurrSceneType(), SceneType::Loading);
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000)) << "steps run: " << ::testing::PrintToString(LoadingController::RunSteps());
  const auto second = Corvane::GalleryActivityModelManager::Instance()->Models();
  ASSERT_EQ(second.size(), first.size());
  // The sizes agree but the first entries differ as pointers: new models for the same rows.
  EXPECT_NE(second.front(), first.front()) << "the albums were built again from the tables";
}

// After an install over an older build, with no remote value arriving (the
// device is offline): the unscaled seconds from the start-of-run check to
// the app-version check when the repair takes `repairSeconds`.
double VersionCheckAfterRepair(double repairSeconds) {
  // The checks are one shared instance, so a copy is kept and written back at the end, whichever
  // way the run went.
  LoadingVersionChecks& checks = LoadingVersionChecks::Instance();
  const LoadingVersionChecks saved = checks;
  // Holds the completion callback the sequence hands over. It is shared, so the installed hook
  // stays valid on its own, and while it is empty the repair has not been asked for.
  auto repairDone = std::make_shared<std::function<void()>>();
  auto has = [](const char* step) {
    const auto& steps = LoadingController::RunSteps();
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  };
  auto step = [] { engine::World::Step(1.0 / 60); };
  // Stays -1 when the scene does not load or the version check is not reached, which fails the
  // callers' lower bounds.
  double waited = -1;
  if (engine::SceneManager::LoadScene("Main")) {
    // Set again each frame: the boot fills the checks before the loading
    // sequence reads them.
    auto ours = [&checks, repairDone] {
      checks.IsNeedPatchVersionAfterOverLayInstall = [] { return true; };
      checks.PatchVersionAfterOverLayInstall = [repairDone](std::function<void()> done) {
        *repairDone = std::move(done);
      };
    };
    // Ends on the frame that records the start-of-run check, so the measured time begins at most
    // about one frame late.
    for (int i = 0; i < 3000 && !has("start-of-run check"); ++i) {
      ours();
      step();
    }
    const double started = engine::Time::UnscaledTime();
    // Waits for the repair to be requested. If it is not, the next two lines do nothing and the
    // wait for the version check simply goes on.
    for (int i = 0; i < 3000 && !*repairDone; ++i) step();
    while (*repairDone && engine::Time::UnscaledTime() - started < repairSeconds) step();
    // Reports the repair as finished, which lets the sequence continue. With `repairSeconds` 0
    // this happens as soon as the request is seen.
    if (*repairDone) (*repairDone)();
    for (int i = 0; i < 3000 && !has("app version check"); ++i) step();
    if (has("app version check")) waited = engine::Time::UnscaledTime() - started;
  }
  checks = saved;
  return waited;
}

// The remote values get 5 s from the first fetch, which comes before the
// repair: the repair's own time counts into them.
TEST_F(LoadingSequenceTest, AfterAnInstallOverAnOlderBuildTheRemoteValuesGetFiveSeconds) {
  const double waited = VersionCheckAfterRepair(0);
  EXPECT_GE(waited, 5.0);
  // The 0.2 s of slack is 12 frames of 1/60 s, room for the frames between the end of the wait and
  // the recorded step.
  EXPECT_LT(waited, 5.2);
}

TEST_F(LoadingSequenceTest, ARepairOfThreeSecondsLeavesTheRemoteValuesTheRestOfTheFive) {
  const double waited = VersionCheckAfterRepair(3);
  // 3 s of repair leave 2 s of waiting, 5 s in all; a wait counted from the end of the repair
  // would give 8 s.
  EXPECT_GE(waited, 5.0);
  EXPECT_LT(waited, 5.2) << "the five seconds ran from the first fetch, not after the repair";
}

TEST_F(LoadingSequenceTest, ARepairLongerThanFiveSecondsIsFollowedByTheVersionCheckAtOnce) {
  const double waited = VersionCheckAfterRepair(7);
  // The 5 s ran out during the repair, so nothing is added to its 7 s; a fresh wait would give 12
  // s.
  EXPECT_GE(waited, 7.0);
  EXPECT_LT(waited, 7.2);
}

TEST_F(LoadingSequenceTest, ALaterLoadingAsksForTheRemoteValuesOnce) {
  // The service is ready and keeps no cache, so each ask reaches it.
  auto backend = std::make_shared<CorvaneKit::StaticRemoteConfigBackend>();
  CorvaneKit::RemoteConfig::SetBackend(backend);
  CorvaneKit::FirebaseState::Initialized = true;
  CorvaneKit::Asset::ChangeableConfig::SetDebugBuildForTests(true);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  // Kept as a bool and asserted after the clean-up, since a fatal assertion here would skip the
  // resets below.
  const bool first = StepUntilScene(SceneType::Login, 3000);
  // Fetches run on worker threads; joining them makes sure that those of the first loading are in
  // the count before it is read.
  CorvaneKit::RemoteConfig::JoinWorkers();
  const int before = backend->FetchCount();
  SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
  for (int i = 0; i < 600 && SceneFsm::mInstance->GetCurrSceneType() != SceneType::Loading; ++i) Step(1);
  const bool second = StepUntilScene(SceneType::Login, 3000);
  CorvaneKit::RemoteConfig::JoinWorkers();
  // The difference leaves out the fetches of the first loading, whose number does not matter here.
  const int fetches = backend->FetchCount() - before;
  CorvaneKit::FirebaseState::Initialized = false;
  CorvaneKit::Asset::ChangeableConfig::SetDebugBuildForTests(std::nullopt);
  CorvaneKit::RemoteConfig::Reset();
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(fetches, 1) << "one fetch at the end of the configuration step";
}

TEST_F(LoadingSequenceTest, TheConfigurationStepLoadsThePushedBundleTable) {
  auto& push = Corvane::PushBundleConfigManager::Instance();
  // The manager is shared and may hold the table from an earlier test, so it is emptied to make a
  // new read visible.
  push.PushBundleConfig = nullptr;
  push.PushBundleItemConfigs.clear();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  ASSERT_NE(push.PushBundleConfig, nullptr) << "\"Configs/PushBundleConfig/pushbundle\" is read with the other tables";
  EXPECT_FALSE(push.PushBundleItemConfigs.empty());
}

TEST_F(LoadingSequenceTest, TheConfigurationStepReadsTheLevelRushTables) {
  auto& rush = *Corvane::RushConfig::LevelRushConfigManager::Instance();
  // Here the empty state is required rather than made: rows already present would make the checks
  // below meaningless.
  ASSERT_TRUE(rush.MainConfigList.empty());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  EXPECT_FALSE(rush.MainConfigList.empty()) << "\"Configs/LevelRushConfig/levelrush\" is read with the other tables";
  EXPECT_FALSE(rush.ExtraCardList.empty());
}

// Emptied copies of the lobby's game tables in the download folder: each of
// those that report a refused file does so in the order the tables are read,
// the pushed bundle's (a table of the game-tables step) before the leaderboard's.
TEST_F(LoadingSequenceTest, TheGameTablesAreReadInTheirOrderWithTheLobbyChecksBeforeTheLeaderboard) {
  namespace fs = std::filesystem;
  const fs::path downloads = engine::Application::PersistentDataPath() / "emptied_tables";
  const std::vector<std::string> emptied{"Configs/PushBundleConfig/pushbundle", "Configs/IdleGuideConfig/idleguide",
                                         "Configs/LevelRushConfig/levelrush", "Configs/WorldCheckConfig/worldcheck",
                                         "Configs/LeaderBoardConfig/leaderboard"};
  for (const auto& path : emptied) {
    fs::create_directories((downloads / path).parent_path());
    // Opening the temporary stream creates an empty file and closes it at once, for example
    // Configs/LevelRushConfig/levelrush.json under the folder.
    std::ofstream(downloads / (path + ".json"));
  }
  engine::Resources::SetDownloadedRoot(downloads);
  // Takes away the issues recorded so far, so the list read at the end starts with this boot.
  Corvane::Config::ConfigIssues::Take();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  const bool entered = StepUntilScene(SceneType::Login, 3000);
  engine::Resources::SetDownloadedRoot({});
  ASSERT_TRUE(entered);

  std::vector<std::string> reported;
  // Issues of other tables are left out, and the order in which the rest were recorded is kept.
  for (const auto& issue : Corvane::Config::ConfigIssues::Take())
    if (std::find(emptied.begin(), emptied.end(), issue.source) != emptied.end()) reported.push_back(issue.source);
  // Five tables are emptied but two are reported. The other three do not report an empty file, so
  // their place in the order is not seen here.
  EXPECT_EQ(reported,
            (std::vector<std::string>{"Configs/PushBundleConfig/pushbundle", "Configs/LeaderBoardConfig/leaderboard"}));
}

TEST_F(LoadingSequenceTest, TheConfigurationStepLetsAPlayerInTheLeagueBandJoinTheLeague) {
  // A save at level 1031, inside the sample league's band, that never joined.
  std::string error, summary;
  // Installed before the scene loads, because the boot reads the save and the configuration step
  // then works on its level.
  ASSERT_TRUE(Corvane::TestTools::InstallSave(std::string(build_paths::TestFixturesDir()) + "/saves/progress_1031.json",
                                              error, summary))
      << error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  auto* record = Corvane::LeadBoardGameController::Record();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->InvolvedInActivityID(), "leaderBoard");
  EXPECT_EQ(record->Version(), 3);
  EXPECT_GT(record->OtherPlayersName.Count(), 0) << "the first phase's opponents are drawn at joining";
}

// A store that cannot be written: the player reads why before the loading
// goes on, in the loading screen's own words, and the game plays on.
TEST_F(LoadingSequenceTest, AStoreThatCannotBeWrittenIsToldBeforeTheLoadingGoesOn) {
  engine::Preferences::FailWritableOpensForTests(engine::Preferences::OpenFault::ReadOnly);
  // The preferences were opened without a fault in SetUp; reopening them after the fault is set
  // makes the failure take hold.
  engine::Preferences::ResetForTests(engine::Application::PersistentDataPath() / "prefs.sqlite");
  // The consent from SetUp belongs to the store before this reset. Setting it again keeps the
  // consent window from holding up the sequence.
  engine::Preferences::SetInt(Corvane::PrivacyModel::kPreferenceKey, 1);
  ASSERT_FALSE(engine::Preferences::CanSave());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  auto* ui = Corvane::UIManager::Instance();
  for (int i = 0; i < 600 && !ui->GetUIWindow<NoticeController>(NoticeController::kPath); ++i) Step(1);
  auto* notice = ui->GetUIWindow<NoticeController>(NoticeController::kPath);
  // The fault is static, so it is lifted as soon as the notice has been looked up and before an
  // assertion can end the test.
  engine::Preferences::FailWritableOpensForTests(engine::Preferences::OpenFault::None);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Data.DescString,
            "The game cannot write to its storage, so it plays from the files it came with and your progress will not "
            "be saved. Check your phone's storage, then restart the game.");
  Step(120);
  EXPECT_EQ(LoadingController::RunSteps(), std::vector<std::string>{"start"}) << "the game waits for the player";

  ASSERT_NE(notice->view.OKButton.Get(), nullptr);
  // Stands for the player's tap on OK, which closes the notice and lets the sequence go on.
  notice->view.OKButton->onClick.Invoke();
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  EXPECT_EQ(ui->GetUIWindow<NoticeController>(NoticeController::kPath), nullptr) << "told once";
}

}  // namespace

}  // namespace loading_sequence_test
