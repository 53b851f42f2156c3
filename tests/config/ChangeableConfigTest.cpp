/*
 * Checks how a remote text can replace a local configuration text, from the backend's reply
 * through fetch, activation and lookup to the effects of a successful fetch. Most tests set the
 * reply through UseRemoteValues or SetReply and step the main thread until the task is done,
 * because a result becomes visible after its completion has run there. RemoteConfig,
 * ChangeableConfig and the preferences are shared state, so the tests that loop over cases reset
 * the engine world before each row. The last tests add a loopback game server and follow a group
 * from the remote value into a request and back from the reply.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ConfigTestSupport.h"
#include "analytics/BIManager.h"
#include "analytics/OutsideTracker.h"
#include "config/ConfigText.h"
#include "engine/Preferences.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "engine/World.h"
#include "platform/attribution/AttributionSdk.h"
#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LoopbackApiServer.h"

namespace configtest {
namespace {

using CorvaneKit::RemoteFetchFailureReason;
using CorvaneKit::RemoteFetchOutcome;
using CorvaneKit::RemoteFetchStatus;

TEST_F(ConfigTest, OverrideGateReturnsTheRemoteTextOnlyWhenReadyAndNonEmpty) {
  struct Case {
    bool ready;
    std::map<std::string, std::string> remote;
    std::string expected;
  } cases[] = {
      {false, {{"game", "remote"}}, "local"},  // service not ready: local text
      {true, {{"game", "remote"}}, "remote"},  // ready with a value: the whole text is replaced
      {true, {{"game", ""}}, "local"},         // an empty remote value keeps the local text
      {true, {{"other", "remote"}}, "local"},  // no value for the key
  };
  for (const Case& c : cases) {
    // Each row starts from a reset world, so a value activated for one row cannot answer the next.
    // The backend is handed over again after the reset, before any value is fetched.
    engine::World::Reset();
    RemoteConfig::SetBackend(backend);
    UseRemoteValues(c.remote);
    // Readiness is set after the values were fetched. The first row therefore has a remote value
    // at hand and still expects "local", which shows that the gate is tested at lookup and not
    // just at fetch.
    FirebaseState::Initialized = c.ready;
    EXPECT_EQ(ChangeableConfig::Instance().AddChangeableConfig("game", "local"), c.expected);
  }
}

TEST_F(ConfigTest, EmptyKeyOrTextRegistersNothingAndTheLastLocalTextIsKept) {
  ChangeableConfig& config = ChangeableConfig::Instance();
  EXPECT_EQ(config.AddChangeableConfig("", "{}"), std::nullopt);
  EXPECT_EQ(config.AddChangeableConfig("config", ""), std::nullopt);
  // Neither refused call may leave an entry behind, not even one with an empty key or an empty
  // text.
  EXPECT_TRUE(config.Defaults().empty());
  EXPECT_EQ(config.GetRemoteStringValue(""), std::nullopt);

  config.AddChangeableConfig("config", "first");
  config.AddChangeableConfig("config", "second");
  // With no remote value fetched, the lookup falls back to the registered local text. Registering
  // the same key again replaces the text, so "second" is the answer; a key that was not registered
  // gives nullopt and not an empty string.
  EXPECT_EQ(config.GetRemoteStringValue("config"), "second");
  EXPECT_EQ(config.GetRemoteStringValue("unknown"), std::nullopt);
}

TEST_F(ConfigTest, FetchedValuesAreSeenOnlyAfterTheCompletionReachedTheMainThread) {
  FirebaseState::Initialized = true;
  RemoteFetchReply reply;
  reply.values = {{"game", "remote"}};
  backend->SetReply(reply);
  // The test thread takes the role of the main thread, so the completion's thread id can be
  // compared with its own.
  engine::MainThreadDispatcher::MarkMainThread();
  const std::thread::id mainThread = std::this_thread::get_id();
  // Atomic because the callback would write it from the worker thread if the completion were
  // delivered there, which is the very case this test must detect.
  std::atomic<bool> completedOnMain{false};
  auto task = RemoteConfig::FetchAsync(0, [&](const CorvaneKit::RemoteFetchTask&) {
    completedOnMain = std::this_thread::get_id() == mainThread;
  });
  RemoteConfig::JoinWorkers();  // the worker is done, its result only posted
  // The worker has been joined, so a task that is still open here cannot be a matter of timing: it
  // waits for a main-thread step to deliver the posted result.
  EXPECT_FALSE(task->IsDone());
  EXPECT_EQ(RemoteConfig::GetString("game"), "");
  ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  EXPECT_TRUE(completedOnMain);
  EXPECT_EQ(RemoteConfig::GetString("game"), "") << "fetched, not yet activated";
  // Completion and activation are separate steps. Activate answers true when it puts fetched
  // values in force and false when there are none waiting, so its second call below gives false.
  EXPECT_TRUE(RemoteConfig::Activate());
  EXPECT_EQ(RemoteConfig::GetString("game"), "remote");
  EXPECT_FALSE(RemoteConfig::Activate()) << "nothing new to activate";
}

TEST_F(ConfigTest, SuccessfulFetchActivatesAndMarksNewData) {
  ChangeableConfig& config = ChangeableConfig::Instance();
  // Before the service is ready the caller gets a null pointer, not a failed task, and the backend
  // is not asked. Code that waits on the result must check for null first.
  EXPECT_EQ(config.FetchDataAsync(false), nullptr) << "service not ready";
  EXPECT_EQ(backend->FetchCount(), 0);
  UseRemoteValues({{"world", "{}"}});
  // UseRemoteValues has made the service ready and completed a fetch, so the same object now
  // reports new data, and the lookup works without a separate Activate call in the test.
  EXPECT_TRUE(config.HasNewRemoteData());
  EXPECT_EQ(config.GetRemoteStringValue("world"), "{}");
}

TEST_F(ConfigTest, FailedFetchChangesNothing) {
  FirebaseState::Initialized = true;
  RemoteFetchReply reply;
  reply.outcome = RemoteFetchOutcome::Faulted;
  reply.status = RemoteFetchStatus::Failure;
  reply.failureReason = RemoteFetchFailureReason::Throttled;
  // The failed reply carries a value on purpose. If the code looked at the values instead of the
  // outcome, "remote" would appear in the lookup below.
  reply.values = {{"game", "remote"}};
  backend->SetReply(reply);
  auto task = ChangeableConfig::Instance().FetchDataAsync(true);
  ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  EXPECT_FALSE(ChangeableConfig::Instance().HasNewRemoteData());
  EXPECT_EQ(ChangeableConfig::Instance().AddChangeableConfig("game", "local"), "local");
  // The reason of the failure stays readable after the task has ended, although no value was taken
  // over.
  EXPECT_EQ(RemoteConfig::Info().lastFailureReason, RemoteFetchFailureReason::Throttled);
}

TEST_F(ConfigTest, ReleaseFetchReusesValuesYoungerThanTheCacheAge) {
  // The cache age counts in release builds, so the debug switch is turned off before the first
  // fetch.
  ChangeableConfig::SetDebugBuildForTests(false);
  UseRemoteValues({{"game", "a"}});  // immediate: asks the backend
  EXPECT_EQ(backend->FetchCount(), 1);
  // The argument false asks for a fetch that is not immediate. The values are moments old and so
  // far below the age limit that the task completes without a second backend request.
  auto task = ChangeableConfig::Instance().FetchDataAsync(false);
  ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  EXPECT_EQ(backend->FetchCount(), 1) << "12 hours of cache age";

  ChangeableConfig::SetDebugBuildForTests(true);
  task = ChangeableConfig::Instance().FetchDataAsync(false);
  ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
  EXPECT_EQ(backend->FetchCount(), 2) << "debug builds fetch with no cache age";
}

TEST_F(ConfigTest, NoBackendFailsTheFetchWithOneWarning) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // A missing backend differs from a service that is not ready: the fetch still returns a task,
  // and that task ends as Faulted.
  RemoteConfig::SetBackend(nullptr);
  FirebaseState::Initialized = true;
  // Two failing fetches are needed to show that the warning is logged once and not once per fetch.
  for (int i = 0; i < 2; ++i) {
    auto task = ChangeableConfig::Instance().FetchDataAsync(true);
    ASSERT_TRUE(StepUntil([&] { return task->IsDone(); }));
    EXPECT_EQ(task->Outcome(), RemoteFetchOutcome::Faulted);
  }
  engine::Debug::SetHandler(nullptr);
  int warnings = 0;
  // The comparison adds 1 for an entry that contains the text and 0 for the others, so unrelated
  // log lines do not disturb the count.
  for (auto& e : log->entries) warnings += e.second.find("no remote-configuration service") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ConfigTest, GroupHistoryAppendsNewGroupsOnly) {
  ChangeableConfig& config = ChangeableConfig::Instance();
  EXPECT_FALSE(config.IsTargetPlayer());
  config.SetGroupId("A");
  config.SetGroupId("B");
  EXPECT_EQ(config.GetGroupsAll(), "A,B");
  // "A" is already in the history, so the list keeps its text and order while the current group
  // goes back from "B" to "A".
  config.SetGroupId("A");
  EXPECT_EQ(config.GetGroupsAll(), "A,B");
  EXPECT_EQ(engine::Preferences::GetString("group"), "A");
  EXPECT_TRUE(config.IsTargetPlayer());
  EXPECT_EQ(config.GetGroups(), "A");

  // The history is searched as plain text, not split at commas. "A" is found inside "AB", so it is
  // not appended; a comparison of whole names would have given "AB,A".
  engine::Preferences::SetString("groupAll", "AB");
  config.UpdateGroupsAll("A");
  EXPECT_EQ(config.GetGroupsAll(), "AB") << "contained as a substring";

  // An empty group removes the stored key instead of storing an empty text, and the player stops
  // being a target player with it.
  config.SetGroupId("");
  EXPECT_FALSE(engine::Preferences::HasKey("group"));
  EXPECT_FALSE(config.IsTargetPlayer());
}

TEST_F(ConfigTest, ASetGroupReachesTheAttributionServiceOnlyThroughItsPlugin) {
  struct Case {
    bool attributionPlugin;
    std::string group;
    std::optional<std::string> partnerParameter;
  } cases[] = {
      {true, "B7", "B7"},
      {false, "B7", std::nullopt},  // no attribution plug-in: nothing to tell
      {true, "", std::nullopt},     // a cleared group is not sent
  };
  for (const Case& c : cases) {
    // Without a reset for each row, the "B7" sent in the first row could still be found in the
    // second, which expects no parameter at all.
    engine::World::Reset();
    auto tracker = std::make_shared<CorvaneKit::RecordingOutsideTracker>();
    tracker->hasAdjust = c.attributionPlugin;
    CorvaneKit::BIManager::SetOutsideTracker(tracker);
    ChangeableConfig::Instance().SetGroupId(c.group);
    const auto parameters = CorvaneKit::Attribution::AttributionSdk::Instance().SessionPartnerParameters();
    auto it = parameters.find("abtests");
    // An absent entry is turned into nullopt, so the comparison can tell a parameter that was not
    // sent from one sent with an empty text.
    EXPECT_EQ(it == parameters.end() ? std::nullopt : std::optional<std::string>(it->second), c.partnerParameter)
        << "plug-in " << c.attributionPlugin << ", group \"" << c.group << "\"";
    CorvaneKit::BIManager::SetOutsideTracker(nullptr);
  }
}

TEST_F(ConfigTest, StoredGroupMakesATargetPlayerInTheNextRun) {
  // The key is written straight to the preferences, as an earlier run would have left it. The
  // target-player check reads this stored group, while GetGroups stays empty until a group arrives
  // in this run.
  engine::Preferences::SetString("group", "G");
  EXPECT_TRUE(ChangeableConfig::Instance().IsTargetPlayer());
  EXPECT_EQ(ChangeableConfig::Instance().GetGroups(), "") << "the group in use comes from the server or remote";
}

TEST_F(ConfigTest, PredictionFlagRaisesTheAnalyticsEventOnEverySuccessfulFetch) {
  auto tracker = std::make_shared<CorvaneKit::RecordingOutsideTracker>();
  CorvaneKit::BIManager::SetOutsideTracker(tracker);
  UseRemoteValues({{"marketing_purchase_probability_most_likely", "true"}});
  // The same value is served twice to show that the event follows each successful fetch and not a
  // change of the value. Two fetches with "true" and one with "false" give 2 events.
  UseRemoteValues({{"marketing_purchase_probability_most_likely", "true"}});
  UseRemoteValues({{"marketing_purchase_probability_most_likely", "false"}});
  int events = 0;
  for (auto& call : tracker->Take()) events += call.eventName == "prediction_payer";
  EXPECT_EQ(events, 2);
  CorvaneKit::BIManager::SetOutsideTracker(nullptr);
}

TEST_F(ConfigTest, ThresholdsFollowTheSavedCountry) {
  // The storages must be registered before GetStorage can hand out the common one, whose Country
  // field selects the row in the table below.
  CorvaneKit::Storage::StorageManager::Instance()->Init(
      {std::make_shared<CorvaneKit::Storage::StorageCommon>(), std::make_shared<CorvaneKit::Storage::StorageCook>()});
  auto& common = CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>();
  ChangeableConfig& config = ChangeableConfig::Instance();
  EXPECT_EQ(config.GetTaichiAC25Config().thresholds, ChangeableConfig::DEFAULT_TAICHI_AC_25_CONFIG.thresholds);

  UseRemoteValues({{"taichi_configs",
                    R"({"US":{"android":{"country":"US","platform":"android","thresholds":[5,4]}},
                        "OTHERS":{"android":{"country":"OTHERS","platform":"android","thresholds":[1]}}})"}});
  // The lower-case "us" finds the row "US", so the case of the saved country does not matter. "fr"
  // has no row of its own and takes the one named OTHERS.
  common.Country = "us";
  EXPECT_EQ(config.GetTaichiAC25Config().thresholds, (std::vector<float>{5, 4}));
  common.Country = "fr";
  EXPECT_EQ(config.GetTaichiAC25Config().thresholds, (std::vector<float>{1}));

  // A later table replaces the countries it names and keeps the others; a
  // malformed one changes nothing.
  UseRemoteValues({{"taichi_configs", R"({"US":{"ios":{"thresholds":[9]}}})"}});
  // The new US entry replaces the old one as a whole, so just its ios part remains. The country is
  // still found, and the missing android part leads to the built-in default, not to OTHERS. The
  // empty country afterwards gets {1}, which shows that OTHERS outlived both later tables.
  UseRemoteValues({{"taichi_configs", "{not json"}});
  common.Country = "us";
  EXPECT_EQ(config.GetTaichiAC25Config().thresholds, ChangeableConfig::DEFAULT_TAICHI_AC_25_CONFIG.thresholds)
      << "US has no android entry any more";
  common.Country = "";
  EXPECT_EQ(config.GetTaichiAC25Config().thresholds, (std::vector<float>{1}));
}

TEST_F(ConfigTest, MalformedRemoteOverrideIsReportedAndTheLocalTextIsParsed) {
  // The broken text is not empty, so it passes the override gate and fails in the parser. The
  // local text is then parsed in its place, and one issue is recorded.
  UseRemoteValues({{"game", "{\"shop\": [ broken"}});
  auto parsed = Corvane::Config::ParseConfigText("game", R"({"shop":[{"Id":1}]})", "Configs/CommonConfig/game");
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)["shop"][0]["Id"], 1);
  auto issues = Corvane::Config::ConfigIssues::Take();
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].source, "game");

  // Bare arrays for the tables that are one (the locale tables).
  UseRemoteValues({{"locale_en", R"({"not": "an array"})"}});
  auto locale = Corvane::Config::ParseConfigText("locale_en", R"([{"Key": "k"}])", "Configs/LocaleConfig/locale_en",
                                                 Corvane::Config::JsonShape::Array);
  ASSERT_TRUE(locale);
  EXPECT_TRUE(locale->is_array());
  EXPECT_EQ(Corvane::Config::ConfigIssues::Take().size(), 1u);

  // No remote value exists for this key, so the broken text is the local one and nothing remains
  // to fall back to. The issue then names the file path, while a bad remote text is reported under
  // its key.
  EXPECT_FALSE(Corvane::Config::ParseConfigText("world", "[1,2", "Configs/WorldConfig/world"));
  issues = Corvane::Config::ConfigIssues::Take();
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].source, "Configs/WorldConfig/world");
}

// The group request goes to the game server after a successful fetch.
class GroupRequestTest : public ConfigTest {
 protected:
  // The base fixture comes first. Requests are pointed at the loopback server before the account
  // logs in.
  void SetUp() override {
    ConfigTest::SetUp();
    server = std::make_unique<testsupport::LoopbackApiServer>("loopback-api-secret");
    testsupport::UseApiServer(*server);
    account.Login("token");
  }
  // The server is released last, so it still exists while the base fixture shuts down and may be
  // finishing requests.
  void TearDown() override {
    ConfigTest::TearDown();
    server.reset();
  }
  std::unique_ptr<testsupport::LoopbackApiServer> server;
  testsupport::AccountStandIn account;
};

TEST_F(GroupRequestTest, RemoteGroupIsSentAndTheFirstRepliedGroupIsSet) {
  // The handler writes this before it replies, and the test reads it after the reply has taken
  // effect, so the value is complete by then.
  std::string sentGroup;
  server->On("CGetTestGroups", [&](const testsupport::ApiCall& call) {
    auto* request = dynamic_cast<const CorvaneKit::Network::API::Protocol::CGetTestGroups*>(call.message.get());
    if (request) sentGroup = request->group_id();
    CorvaneKit::Network::API::Protocol::SGetTestGroups reply;
    reply.add_group_ids("X");
    reply.add_group_ids("Y");
    return testsupport::ApiReply::With(reply);
  });
  UseRemoteValues({{"group", "G1"}});
  ASSERT_TRUE(StepUntil([] { return ChangeableConfig::Instance().GetGroups() == "X"; }));
  EXPECT_EQ(sentGroup, "G1");
  // "G1" served as the request's group and left no trace in the history; the group from the reply
  // is the one that enters it.
  EXPECT_EQ(ChangeableConfig::Instance().GetGroupsAll(), "X");
}

TEST_F(GroupRequestTest, NoGroupSendsNoRequestAndAnEmptyReplyChangesNothing) {
  UseRemoteValues({{"group", ""}});
  // Stepping gives a request sent by mistake the time to reach the server, so the zero below means
  // something.
  Step(30, 0.1);
  EXPECT_EQ(server->CallCount(), 0u);

  server->On("CGetTestGroups", [](const testsupport::ApiCall&) {
    return testsupport::ApiReply::With(CorvaneKit::Network::API::Protocol::SGetTestGroups());
  });
  UseRemoteValues({{"group", "G2"}});
  ASSERT_TRUE(StepUntil([&] { return server->CallCount() == 1; }));
  // Counting the call is not enough, as the reply may still be on its way. The test waits for it
  // to be sent and then steps the client, so that a wrong reaction to the empty reply would show.
  ASSERT_TRUE(server->WaitForReplies(1));
  Step(30, 0.1);
  // The remote group is in use but was not stored, so the player is no target player: that takes a
  // stored group.
  EXPECT_EQ(ChangeableConfig::Instance().GetGroups(), "G2");
  EXPECT_FALSE(ChangeableConfig::Instance().IsTargetPlayer());
}

}  // namespace
}  // namespace configtest
