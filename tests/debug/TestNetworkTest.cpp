// The network self-test against the loopback game server: the login and
// profile sequence for a new and a known device, the refresh login, the save
// read-back, the Facebook binding and the player-id round trip, with no
// secret, token or save in the log.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BuildPaths.h"
#include "DebugFixture.h"
#include "debug/TestNetwork.h"
#include "engine/GameObject.h"
#include "game_server/GameServer.h"
#include "game_server/Store.h"
#include "sdk/DeviceHelper.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"

namespace debugtest {
namespace {

using Corvane::TestNetwork;

constexpr const char* kSecret = "selftest-secret";
constexpr const char* kSocialToken = "SOCIALTOKEN0123456789abcdef";

class TestNetworkTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    std::string pattern = "/tmp/selftest_debug.XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Loopback::GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    options.log = [this](std::string_view line) {
      std::lock_guard guard(lock);
      serverLines.emplace_back(line);
    };
    std::string error;
    server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->Start(), 0);
    // The server reads the client's endpoint table (and so its settings): the world starts after it.
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    testsupport::PointClientAtServer(server->Port(), kSecret);
    ASSERT_EQ(ConfigurationController::Instance().APIServerURL(), "http://127.0.0.1:" + std::to_string(server->Port()));
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    test = engine::GameObject::Create("TestScene")->AddComponent<TestNetwork>();
    test->SetSettings({kSecret, kSocialToken});
  }
  void TearDown() override {
    // Nothing secret reached the log in any test.
    for (const auto& [type, line] : log->entries) {
      EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
      EXPECT_EQ(line.find(kSocialToken), std::string::npos) << line;
      if (!test->refreshToken.empty()) {
        EXPECT_EQ(line.find(test->refreshToken), std::string::npos) << line;
      }
      EXPECT_EQ(line.find("\"hello\":\"world\""), std::string::npos) << "no save in the log: " << line;
    }
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The requests the server answered since the last call: "<name> -> <code>".
  std::vector<std::string> Requests() {
    // Frames carry the requests out and the replies in; each waits for the wire.
    EXPECT_TRUE(testsupport::StepSettled(60, 1.0 / 60));
    std::lock_guard guard(lock);
    std::vector<std::string> out;
    for (const std::string& line : serverLines) {
      // "<method> <path> <x-method> <name> -> <code>"
      const auto arrow = line.rfind(" -> ");
      const auto name = line.rfind(' ', arrow - 1);
      if (arrow == std::string::npos || name == std::string::npos) continue;
      const std::string request = line.substr(name + 1, arrow - name - 1);
      if (request == "CHeartBeat") continue;
      out.push_back(request + " -> " + line.substr(arrow + 4));
    }
    serverLines.clear();
    return out;
  }

  std::filesystem::path dir;
  std::unique_ptr<Loopback::GameServer> server;
  std::mutex lock;
  std::vector<std::string> serverLines;
  std::shared_ptr<testsupport::CapturingLogHandler> log;
  TestNetwork* test = nullptr;
};

TEST_F(TestNetworkTest, ANewDeviceLogsInFindsNoProfileAndSendsTheSampleUpload) {
  test->Login();
  // This server makes profiles only on CCreateProfile: the upload is sent and its refusal ignored.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"CLogin -> 0", "CGetProfile -> 49", "CUpdateProfile -> 49"}));
  EXPECT_FALSE(test->refreshToken.empty());
  EXPECT_TRUE(log->Contains("TestNetwork: no profile on the server: uploading the sample"));
}

TEST_F(TestNetworkTest, ADeviceWithAProfileEndsAfterTheFetchAlsoOnARefresh) {
  Loopback::Store& data = server->Data();
  const std::int64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
  ASSERT_TRUE(data.CreateProfile(data.AccountForDevice(TestNetwork::kDeviceId, now), {R"({"coin":1})", 0}, now));
  test->Login();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"CLogin -> 0", "CGetProfile -> 0"}));
  EXPECT_TRUE(log->Contains("TestNetwork: profile fetched"));

  // A refresh login keeps the new refresh token and goes on to the profile as well.
  const std::string before = test->refreshToken;
  test->RefreshLogin();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"CLogin -> 0", "CGetProfile -> 0"}));
  EXPECT_NE(test->refreshToken, before);
}

TEST_F(TestNetworkTest, ARefreshBeforeAnyLoginSendsAnEmptyTokenAndEndsThere) {
  test->RefreshLogin();
  // Without a refresh token (and without a device id) the server refuses the login.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"CLogin -> 2"}));
  EXPECT_TRUE(test->refreshToken.empty());
}

TEST_F(TestNetworkTest, AWrongChecksumSecretEndsAtTheLogin) {
  test->SetSettings({"not-the-secret", kSocialToken});
  test->Login();
  const std::vector<std::string> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("CLogin -> ", 0), 0u);
  EXPECT_NE(sent[0], "CLogin -> 0");
}

TEST_F(TestNetworkTest, TheChecksAfterLoginLogWhatTheyLearnOnly) {
  test->Login();
  Requests();
  CorvaneKit::Storage::StorageManager::Instance()
      ->GetStorage<CorvaneKit::Storage::StorageCook>()
      .SetCoinBalance(321);
  test->StorageTest();
  EXPECT_TRUE(log->Contains("TestNetwork: coins 321"));
  // Each registered record by name and size; no value of the save.
  EXPECT_TRUE(log->Contains("TestNetwork: record StorageCook: "));
  EXPECT_TRUE(log->Contains("TestNetwork: record StorageCommon: "));

  test->FacebookTest();
  const std::vector<std::string> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("CBindFacebook -> ", 0), 0u);
  EXPECT_TRUE(log->Contains("TestNetwork: Facebook binding failed: ") || log->Contains("TestNetwork: Facebook bound"));

  const std::string line = test->PlayerIdTest();
  EXPECT_EQ(line.rfind("123456 ", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 7), " 123456") << "the conversions are inverse: " << line;
  EXPECT_TRUE(log->Contains(line));
}

TEST_F(TestNetworkTest, WithoutAnAccessTokenTheBindingIsNotSent) {
  test->SetSettings({kSecret, ""});
  test->FacebookTest();
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(log->Contains("no social access token is set"));
}

}  // namespace
}  // namespace debugtest
