// End to end: an event switched on at the loopback game server reaches the
// event list on the lobby's main window. The loading run's request lists it, the lobby's pull
// downloads its bundle (md5-checked, marker written), the finished download
// makes the list add its button, a tap on the button opens its window; the
// event switched off at the server takes its button away at the next list.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/BuildPaths.h"
#include "ActivitySampleEvent.h"
#include "account/AccountManager.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/ActivityServices.h"
#include "activity/ui/ActivityButtonListController.h"
#include "app/EventDispatcher.h"
#include "assets/FilePathTools.h"
#include "boot/SDKEventsHandler.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "game_server/GameServer.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIFixture.h"
#include "net/APIManager.h"
#include "sdk/Ciphers.h"
#include "sdk/Utils.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"
#include "ui/UIRoot.h"

namespace activity_lobby_test {
using namespace Corvane;

namespace {

using CorvaneKit::Account::AccountManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using e2e::ActivitySampleButton;
using e2e::ActivitySampleModel;
using e2e::ActivitySampleWindow;
using Loopback::GameServer;
namespace fs = std::filesystem;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "e2e-activity-lobby-secret";
constexpr const char* kEventId = "sample-1";

class ActivityLobbyTest : public mainuitest::MainUIFixture {
 protected:
  // The server with the event's bundle on its resource route, and the client
  // pointed at it, before the save and the tables load.
  void BeforeBoot() override {
    char pattern[] = "/tmp/e2e_activity_lobby.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    bundleBytes = "sample event bundle " + std::to_string(getpid());
    const std::string md5 =
        CorvaneKit::Hash::ToHex(CorvaneKit::Hash::MD5(CorvaneKit::AsBytes(bundleBytes)));
    entry = "ui_baseactivitysample_1_" + md5 + ".ab";
    const fs::path served = dir / "res" / "android" / "activities" / kEventId;
    fs::create_directories(served);
    std::ofstream(served / entry, std::ios::binary) << bundleBytes;

    GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    options.settings.resourceRoot = (dir / "res").string();
    std::string error;
    server = GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->Start(), 0);
    PointClientAtServer();
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-activity-lobby-" + std::to_string(getpid()));
  }
  void SetUp() override {
    MainUIFixture::SetUp();
    ASSERT_NE(server, nullptr);
    // The save's cipher read the settings before the test's copy was
    // written; the loaded copy takes the same values.
    auto& loaded = const_cast<ConfigurationController&>(ConfigurationController::Instance());
    loaded.version = VersionStatus::DEBUG;
    loaded.API_Server_URL_Beta = "http://127.0.0.1:" + std::to_string(server->Port());
    loaded.API_Server_Secret_Beta = kSecret;
    loaded.API_Server_Timeout_Beta = 5;
    loaded.Res_Server_URL_Beta = "http://127.0.0.1:" + std::to_string(server->Port()) + "/res/";
    CorvaneKit::Network::API::APIManager::Instance();
    std::optional<bool> loggedIn;
    AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);

    // What start-up installs: the download check, the SDK handler, the sample event.
    ActivityServices::Install();
    engine::GameObject* app = engine::GameObject::Create("GameMain", nullptr, true);
    engine::DontDestroyOnLoad(app);
    app->AddComponent<SDKEventsHandler>();
    ActivitySampleModel::Install();
  }
  void TearDown() override {
    ActivitySampleModel::Uninstall();
    MainUIFixture::TearDown();
    server.reset();
    fs::remove_all(dir);
  }

  // The test settings with the loopback server as the resource server too;
  // the event's layouts as its downloaded resources.
  void PointClientAtServer() {
    testsupport::PointClientAtServer(server->Port(), kSecret);
    const fs::path root = engine::Resources::DownloadedRoot();
    const fs::path file = root / "Settings" / "ConfigurationController.json";
    auto settings = nlohmann::json::parse(std::ifstream(file));
    settings["Res_Server_URL_Beta"] = "http://127.0.0.1:" + std::to_string(server->Port()) + "/res/";
    std::ofstream(file, std::ios::trunc) << settings.dump(2);
    fs::create_directories(root / "UI");
    fs::copy(fs::path(build_paths::TestFixturesDir()) / "activity" / "UI", root / "UI", fs::copy_options::recursive);
    engine::Resources::SetDownloadedRoot(root);
  }

  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // One loading run's request, carried to its end, and a frame for the list.
  static void LoadingRun() {
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  void PutEvent(bool enabled) {
    const uint64_t now = static_cast<uint64_t>(CorvaneKit::Utils::TotalMilliseconds());
    P::ResActivity e;
    e.set_activity_id(kEventId);
    e.set_activity_type("OPS_EVENT_TYPE_SPRING");
    e.set_activity_sub_type("Sample");
    e.set_start_time(now - 3'600'000);
    e.set_end_time(now + 86'400'000);
    e.set_reward_end_time(now + 2 * 86'400'000);
    e.set_config(R"({"note":"sample"})");
    e.add_resource_path(entry);
    server->Data().PutActivity({kEventId, e.SerializeAsString(), enabled});
  }
  engine::Component* Button() const { return buttonList->SlotController(ActivitySampleModel::kButtonSlot); }
  // The lobby's main window and the event list on it.
  void OpenLobby() {
    MainUIController* window = OpenMainUI();
    ASSERT_NE(window, nullptr);
    lobby = window;
    buttonList = window->gameObject()->GetComponentInChildren<ActivityButtonListController>(true);
    ASSERT_TRUE(buttonList) << "the main window has its event list";
  }
  // A tap at the middle of `target` through the engine's pointer input.
  static void Tap(engine::Transform* target) {
    auto* rect = dynamic_cast<engine::RectTransform*>(target);
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 middle((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    engine::Input::InjectPointerDown(0, middle);
    engine::World::Step(1.0 / 60);
    engine::Input::InjectPointerUp(0, middle);
    engine::World::Step(1.0 / 60);
  }

  fs::path dir;
  std::string bundleBytes, entry;
  std::unique_ptr<GameServer> server;
  engine::Ref<ActivityButtonListController> buttonList;
  engine::Ref<MainUIController> lobby;
};

TEST_F(ActivityLobbyTest, AnEventSwitchedOnShowsItsButtonAfterItsBundleArrivesAndSwitchedOffItGoes) {
  PutEvent(true);
  LoadingRun();
  OpenLobby();
  ActivitySampleModel& model = *ActivitySampleModel::Instance();
  ASSERT_TRUE(model.initedFromServer()) << "the server's entry reached the event's model";
  EXPECT_EQ(model.ActivityId, kEventId);
  EXPECT_EQ(model.configText, R"({"note":"sample"})");
  EXPECT_EQ(model.resPath(), "BaseActivitySample");
  engine::World::Step(1.0 / 60);
  EXPECT_EQ(model.state(), 0) << "its bundle is not on the device yet";
  EXPECT_EQ(Button(), nullptr);

  // Entering the lobby pulls the missing bundles.
  ActivityModel::Instance()->TryPullActivityRes();
  ASSERT_TRUE(StepUntil([&] { return Button() != nullptr; })) << "the button never appeared";
  const fs::path downloads = CorvaneKit::Asset::FilePathTools::persistentRootPath_Platform();
  std::ifstream bundle(downloads / "ui" / "baseactivitysample.ab", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bundle), {}), bundleBytes);
  EXPECT_TRUE(fs::exists(downloads / "ui" / "baseactivitysample.ab.1")) << "its marker";
  EXPECT_TRUE(ActivityModel::Instance()->IsActivityResourcesDownloaded(kEventId));
  EXPECT_EQ(model.state(), 1);
  EXPECT_TRUE(model.IsActivityOpened());
  auto* button = dynamic_cast<ActivitySampleButton*>(Button());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform()->Parent(), buttonList->transform()) << "in the lobby's event list";
  ASSERT_TRUE(lobby->MainUICommonButtonListController);
  EXPECT_EQ(buttonList->transform(), lobby->MainUICommonButtonListController->Content())
      << "the event button list fills the main window's event list";
  EXPECT_EQ(lobby->gameObject()->GetComponentsInChildren<ActivityButtonListController>(true).size(), 1u)
      << "one list of event buttons";

  // The button opens the event's window from its resource folder.
  EXPECT_EQ(ActivitySampleWindow::Get(), nullptr);
  // The list lays the new button out on the next frame, as a player sees it.
  engine::World::Step(1.0 / 60);
  Tap(button->transform());
  ASSERT_TRUE(StepUntil([] { return ActivitySampleWindow::Get() != nullptr; })) << "the tap opened no window";
  EXPECT_EQ(ActivitySampleWindow::Get()->WindowName(), "BaseActivitySample/SampleMain");
  ActivitySampleWindow::Close(false, true);

  // A second pull finds everything present and fetches nothing.
  EXPECT_FALSE(ActivityModel::Instance()->IsFileNeedDownload(entry));

  // Switched off at the server: the next loading run after the cool-down ends it.
  ASSERT_TRUE(server->Data().SetActivityEnabled(kEventId, false));
  ActivityModel::Instance()->m_ActivityDataFetchedTime = std::to_string(CorvaneKit::Utils::TotalSeconds() - 601);
  LoadingRun();
  EXPECT_TRUE(model.ManualEnd);
  ASSERT_TRUE(StepUntil([&] { return Button() == nullptr; })) << "the button stayed";
  EXPECT_EQ(model.state(), 0);
  EXPECT_FALSE(model.IsActivityOpened());
  EXPECT_FALSE(buttonList->SlotController(ActivitySampleModel::kButtonSlot)) << "no button left in the list";
}

}  // namespace

}  // namespace activity_lobby_test
