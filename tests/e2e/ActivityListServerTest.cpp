// End to end: the event list of this process against the loopback game
// server in process, after a real device login: the request, the cache, the
// server's switch and its activities file.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "game_server/Activities.h"
#include "game_server/GameServer.h"
#include "net/APIManager.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"

namespace activity_list_server_test {
using namespace Corvane;
using EActivityType = CorvaneKit::Storage::EActivityType;

namespace {

using CorvaneKit::Account::AccountManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Loopback::GameServer;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "e2e-activity-list-secret";
// The receiver is registered under this number, while the entries below carry the type as the text
// OPS_EVENT_TYPE_SPRING; a delivery therefore also shows that the text is resolved to 19.
constexpr EActivityType kSpring = static_cast<EActivityType>(19);

// The times are milliseconds since the epoch: the start is one second after it, the end falls in
// 2096 and the reward end in 2099, so the event is running whatever the day the tests run.
P::ResActivity Spring(const std::string& id) {
  P::ResActivity e;
  e.set_activity_id(id);
  e.set_activity_type("OPS_EVENT_TYPE_SPRING");
  e.set_start_time(1000);
  e.set_end_time(4'000'000'000'000);
  e.set_reward_end_time(4'100'000'000'000);
  return e;
}

class ActivityListServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/e2e_activity_list.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    activitiesFile = (dir / "activities.json").string();
  }
  // The server (with or without its activities file), the client pointed at
  // it and logged in, the fetch cool-down at 600 s, a receiver for spring.
  void Start(bool withFile) {
    GameServer::Options options;
    // Port 0 lets the system pick a free port, so the client can only be pointed at the server
    // once Start has returned.
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    if (withFile) options.settings.activitiesFile = activitiesFile;
    // Keeps only the lines that name the activity list request, so the size of the log is the
    // number of such requests. The lock guards the log against the test's thread, which reads it
    // in Requests.
    options.log = [this](std::string_view line) {
      std::lock_guard guard(logLock);
      if (line.find("CGetResActivities") != std::string_view::npos) log.emplace_back(line);
    };
    std::string error;
    server = GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_GT(server->Start(), 0);

    engine::World::Reset();
    testsupport::PointClientAtServer(server->Port(), kSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-activity-list-" + std::to_string(getpid()));
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    auto global = std::make_shared<Config::GlobalConfig>();
    global->SeverActivityDataFetchCD = 600;
    GameConfigManager::Instance()->GlobalConfig = global;
    CorvaneKit::Network::API::APIManager::Instance();
    std::optional<bool> loggedIn;
    // The optional tells "no answer yet" from "answered false": the first ends in the time-out
    // message, the second fails the comparison after it.
    AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);

    ActivityReceiver r;
    r.name = "e2e-spring";
    // Notes each delivery as the id, with ":ended" added when the entry was ended by hand. With
    // failNext set it throws instead; the flag is cleared before the throw, so just one delivery
    // fails and the next is taken.
    r.receive = [this](const ActivityReceiver::Entry& e) {
      if (failNext) {
        failNext = false;
        throw std::runtime_error("model not ready");
      }
      received.push_back(e.activity_id() + (e.manual_end() ? ":ended" : ""));
    };
    ActivityModel::RegisterReceiver(kSpring, std::move(r));
  }
  // The receiver captures this fixture, so it is unregistered before the fixture goes. The server
  // is destroyed before the directory is removed, because its database lives there.
  void TearDown() override {
    ActivityModel::UnregisterReceiver(kSpring, "e2e-spring");
    engine::World::Reset();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  // The limit is 30 s of real time, not of game time. The short sleep after each frame leaves the
  // server time to answer; a condition that already holds costs no frame.
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // One loading run's request, carried to its end.
  void Request() {
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  std::size_t Requests() {
    std::lock_guard guard(logLock);
    return log.size();
  }
  // The cached reply is older than the cool-down.
  static void AgeCache() {
    // The time is kept as text in whole seconds. 601 is one more than the cool-down of 600 set in
    // Start, so the next request goes out without waiting.
    ActivityModel::Instance()->m_ActivityDataFetchedTime = std::to_string(CorvaneKit::Utils::TotalSeconds() - 601);
  }
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the next request reads it.
  void WriteFile(const std::string& text) { std::ofstream(activitiesFile, std::ios::trunc) << text; }

  std::filesystem::path dir;
  std::string activitiesFile;
  std::unique_ptr<GameServer> server;
  std::mutex logLock;
  std::vector<std::string> log;
  std::vector<std::string> received;
  bool failNext = false;
};

TEST_F(ActivityListServerTest, TheListIsKeptForTheCoolDownAndASwitchedOffEventArrivesEndedByHand) {
  Start(false);
  // The last value is the switch: the entry starts enabled.
  server->Data().PutActivity({"spring-1", Spring("spring-1").SerializeAsString(), true});

  Request();
  EXPECT_EQ(received, std::vector<std::string>{"spring-1"});
  EXPECT_EQ(Requests(), 1u);
  EXPECT_NE(ActivityModel::Instance()->m_ActivityDataFetchedTime, "0") << "the reply is cached";

  Request();
  EXPECT_EQ(Requests(), 1u) << "inside the cool-down nothing is sent";
  EXPECT_EQ(received.size(), 1u) << "nor applied again";

  // Switching off does not drop the entry from the list: it is still sent, now marked as ended by
  // hand, which is how the client learns of it. An unknown id returns false.
  ASSERT_TRUE(server->Data().SetActivityEnabled("spring-1", false));
  EXPECT_FALSE(server->Data().SetActivityEnabled("unknown", false));
  AgeCache();
  Request();
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(received, (std::vector<std::string>{"spring-1", "spring-1:ended"}));
  EXPECT_TRUE(ActivityModel::Instance()->activityCheckDatas.at(kSpring).ManualEnd);
}

TEST_F(ActivityListServerTest, AnUnreadableCacheCountsAsNoneAndTheListIsAskedAgain) {
  Start(false);
  server->Data().PutActivity({"spring-1", Spring("spring-1").SerializeAsString(), true});
  Request();
  ASSERT_EQ(Requests(), 1u);

  const std::string broken = "{\"activities\": [{bad";
  // Only the text is replaced and the fetch time stays fresh, so a second request can come only
  // from the text failing to parse.
  ActivityModel::Instance()->m_ActivityData = broken;  // still inside the cool-down
  Request();
  EXPECT_EQ(Requests(), 2u) << "an unreadable cache counts as none";
  EXPECT_NE(ActivityModel::Instance()->m_ActivityData, broken) << "the fresh reply replaces it";
}

TEST_F(ActivityListServerTest, AReplyThatAModelCouldNotTakeIsNotCachedSoTheNextRunAsksAgain) {
  Start(false);
  server->Data().PutActivity({"spring-1", Spring("spring-1").SerializeAsString(), true});
  failNext = true;
  Request();
  EXPECT_TRUE(received.empty());
  // "0" stands for no cached reply, which is why the second request below needs no AgeCache.
  EXPECT_EQ(ActivityModel::Instance()->m_ActivityDataFetchedTime, "0");

  Request();
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(received, std::vector<std::string>{"spring-1"}) << "retried";
}

TEST_F(ActivityListServerTest, TheActivitiesFileIsReadOnEveryRequestAndABrokenOneChangesNothing) {
  WriteFile(R"({"activities": [{"activityId": "spring-1", "activityType": "OPS_EVENT_TYPE_SPRING",
                "startTime": "1000", "endTime": "4000000000000", "rewardEndTime": "4100000000000"}]})");
  // The file is written first, so it is already there when the server starts.
  Start(true);
  Request();
  EXPECT_EQ(received, std::vector<std::string>{"spring-1"});

  // The text breaks off inside the first entry, so it is not valid JSON and the server answers
  // with an error.
  WriteFile(R"({"activities": [{"activityId": "spring-1", "activityType": "OPS_EVENT_TYPE_SPRING", )");
  AgeCache();
  // Taken after ageing, so it is the old time. As the failed request leaves it alone, the cache is
  // still out of date and the last request below is sent without ageing it again.
  const std::string cachedAt = ActivityModel::Instance()->m_ActivityDataFetchedTime;
  Request();
  EXPECT_EQ(Requests(), 2u);
  EXPECT_EQ(received.size(), 1u) << "the error reply applies nothing";
  EXPECT_EQ(ActivityModel::Instance()->m_ActivityDataFetchedTime, cachedAt) << "and leaves the cache";

  WriteFile(R"({"activities": [{"enabled": false, "activityId": "spring-1", "activityType": "OPS_EVENT_TYPE_SPRING",
                "startTime": "1000", "endTime": "4000000000000", "rewardEndTime": "4100000000000"}]})");
  Request();
  EXPECT_EQ(received, (std::vector<std::string>{"spring-1", "spring-1:ended"}));
}

TEST(ActivitiesFileTest, EntriesReadInOrderAndBadFilesSayWhy) {
  std::string error;
  // The first entry leaves out "enabled" and gives its type as a number in text; the second is
  // switched off. The ids run b, then a, so a sorted result would fail the order check.
  auto list = Loopback::ParseActivities(
      R"({"activities": [{"activityId": "b", "activityType": "19", "resourcePath": ["x_1_m.ab"]},
                         {"activityId": "a", "enabled": false, "manualEnd": false}]})",
      error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].id, "b");
  EXPECT_TRUE((*list)[0].enabled);
  EXPECT_FALSE((*list)[1].enabled);
  // The wire field holds the serialized message, so it is parsed back to check that the resource
  // path came through.
  P::ResActivity first;
  ASSERT_TRUE(first.ParseFromString((*list)[0].wire));
  EXPECT_EQ(first.resource_path(0), "x_1_m.ab");

  for (const char* bad : {
           "", "[]", R"({"activities": {}})", R"({"activities": [1]})",
           R"({"activities": [{"activityType": "19"}]})",                        // no id
           R"({"activities": [{"activityId": "a"}, {"activityId": "a"}]})",      // twice
           R"({"activities": [{"activityId": "a", "enabled": "yes"}]})",
           R"({"activities": [{"activityId": "a", "startTme": "1"}]})",          // misspelt key
           R"({"activities": [{"activityId": "a", "startTime": "soon"}]})",
       }) {
    // Cleared for each text, so a message left by an earlier one cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(Loopback::ParseActivities(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace

}  // namespace activity_list_server_test
