// The segmentation-config request against a loopback game server: what each
// form sends, and what a reply or an error leaves in the save and in analytics.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ConfigTestSupport.h"
#include "analytics/BIManager.h"
#include "config/UserGroupConfigManager.h"
#include "engine/Preferences.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/AccountStandIn.h"
#include "config/ConfigHubManager.h"
#include "config/PlayerPropertiesManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace configtest {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::RemoteConfig::UserGroupConfigManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// One common game event as queued for the analytics server.
struct Event {
  // The type and the parameters, compared as a pair, are what the tests check; the defaulted
  // comparison lets whole lists of events be matched at once, order included.
  P::BiEventCommon::CommonGameEventType type;
  std::vector<std::string> params;
  bool operator==(const Event&) const = default;
  friend void PrintTo(const Event& e, std::ostream* os) {
    *os << P::BiEventCommon::CommonGameEventType_Name(e.type) << ::testing::PrintToString(e.params);
  }
};

// A test sets the server's reply, sends a request, then looks in three places: the members filled
// by the recorder, the common storage, and the events queued for analytics.
class UserGroupConfigTest : public ConfigTest {
 protected:
  // The server is made before requests are pointed at it. The login comes last and is needed for a
  // request to go out: logged out, the request fails on the client, as the hub test shows.
  void SetUp() override {
    ConfigTest::SetUp();
    server = std::make_unique<testsupport::LoopbackApiServer>("loopback-api-secret");
    testsupport::UseApiServer(*server);
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    account.Login("token");
  }
  // The server is released only after the base tear-down, so it is still there for anything that
  // runs during it.
  void TearDown() override {
    ConfigTest::TearDown();
    server.reset();
  }

  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }

  // The common game events queued so far, oldest first.
  static std::vector<Event> Events() {
    // The events are read back from the preferences, so the queue has to be written there first;
    // without this the newest ones could be absent.
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<Event> out;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    P::CSendEvents backup;
    // A backup that does not decode or parse gives an empty list, so a test expecting events fails
    // on its comparison instead of reading bad data.
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
    for (const P::BiEvent& e : backup.bi_events()) {
      P::BiEventCommon event;
      // The queue holds serialized messages inside serialized messages. Entries of another payload
      // type, or without a common game event, are passed over and do not disturb the exact counts
      // the tests make.
      if (e.payload_type() != "BiEventCommon" || !event.ParseFromString(e.payload()) || !event.has_common_game_event())
        continue;
      const auto& game = event.common_game_event();
      out.push_back({game.common_game_event_type(), {game.params().begin(), game.params().end()}});
    }
    return out;
  }

  // Answers the request with this reply and keeps the request that came.
  void Answer(const testsupport::ApiReply& reply) {
    // The reply is captured by value because the handler runs long after this call has returned.
    // Each request overwrites the one kept before, so sent holds the latest.
    server->On("CGetSegmentationConfig", [this, reply](const testsupport::ApiCall& call) {
      if (const auto* request = dynamic_cast<const P::CGetSegmentationConfig*>(call.message.get())) sent = *request;
      return reply;
    });
  }

  // Sends with a callback that records its calls, and waits for the answer.
  void ListForm(std::vector<std::string> names) {
    UserGroupConfigManager::Instance()->Request(std::move(names), Recorder(), false);
    // The wait ends at the first recorded answer, and the list is not emptied here: a second call
    // in the same test would not wait at all. A timeout leaves only this helper, and the test body
    // goes on to its own checks.
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  }
  UserGroupConfigManager::Callback Recorder() {
    // The callback writes into the fixture, so it must not run after the test is gone. The reply
    // may be null; the replied members then keep their starting values.
    return [this](bool ok, const P::SGetSegmentationConfig* reply) {
      answers.push_back(ok);
      if (reply) repliedCampaign = reply->campaign_type_code();
      if (reply) repliedGroups = {reply->group_id_data().begin(), reply->group_id_data().end()};
    };
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
  testsupport::AccountStandIn account;
  P::CGetSegmentationConfig sent;
  std::vector<bool> answers;
  // Minus one marks that no reply was handed over, which a code of 0 in a real reply could not be
  // told from.
  std::int32_t repliedCampaign = -1;
  std::map<std::string, std::uint32_t> repliedGroups;
};

// Encodes a protobuf varint: seven bits a byte, lowest first, with the high bit set on each byte
// but the last. 300 gives 0xac 0x02, since its low seven bits are 0x2c and 300 >> 7 is 2.
std::string Varint(std::uint64_t value) {
  std::string out;
  for (; value >= 0x80; value >>= 7) out += static_cast<char>((value & 0x7f) | 0x80);
  // The loop leaves a value below 0x80, so this last byte has no continuation bit. Zero skips the
  // loop and still gives one byte.
  return out + static_cast<char>(value);
}

// The wire bytes of a reply whose group_id_data entries (field 2: key 1, value
// 2) come in the given order (a map built in code would write its own order).
std::string GroupsWire(const std::vector<std::pair<std::string, std::uint32_t>>& groups, std::int32_t campaign) {
  std::string wire;
  for (const auto& [module, group] : groups) {
    // A tag byte is the field number shifted left by three, plus the wire type: 0x0a is field 1
    // with a length, 0x10 is field 2 as a varint. The pair b, 3 becomes 0a 01 62 10 03.
    const std::string entry = "\x0a" + Varint(module.size()) + module + "\x10" + Varint(group);
    // A map entry travels as a nested message, so it needs its own tag and length: the five bytes
    // of b, 3 are preceded by 12 05.
    wire += "\x12" + Varint(entry.size()) + entry;
  }
  // Tag 0x20 is field 4 as a varint. A code of 0 is left out, as proto3 does with default values,
  // so the bytes then end with the last group entry.
  if (campaign != 0) wire += "\x20" + Varint(static_cast<std::uint32_t>(campaign));
  return wire;
}

// A reply that sends these plain bytes.
testsupport::ApiReply ReplyOf(std::string wire) {
  // The message given here is empty and only settles the reply's type; the hook below swaps its
  // bytes for the wanted ones. That allows orders, duplicates and broken entries that a serialized
  // message would not produce.
  testsupport::ApiReply reply = testsupport::ApiReply::With(P::SGetSegmentationConfig{});
  // The bytes are moved into the lambda, which owns them for as long as the reply or a copy of it
  // lives.
  reply.alterPlain = [wire = std::move(wire)](CorvaneKit::Bytes) {
    return CorvaneKit::Bytes(wire.begin(), wire.end());
  };
  return reply;
}

testsupport::ApiReply ReplyNaming(const std::vector<std::pair<std::string, std::uint32_t>>& groups,
                                  std::int32_t campaign) {
  return ReplyOf(GroupsWire(groups, campaign));
}

// Five groups come back for three names asked, and all five must be stored and reported. The
// values include 0, which must not pass for absent, and the largest unsigned 32-bit number, which
// must not turn negative in storage or in the event text.
TEST_F(UserGroupConfigTest, AListReplyStoresEveryGroupAndReportsThemInTheRepliesOrder) {
  // Neither module id order nor the asked order: the order the server sent.
  Answer(ReplyNaming({{"zeta", 4}, {"alpha", 0}, {"mid", 4294967295u}, {"beta10", 2}, {"beta9", 3}}, 7));
  ListForm({"zeta", "alpha", "mid"});

  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(repliedCampaign, 7);
  EXPECT_EQ(std::vector<std::string>(sent.config_key().begin(), sent.config_key().end()),
            (std::vector<std::string>{"zeta", "alpha", "mid"}));
  // The list form names the modules only; the group map stays empty, unlike in the group form
  // tested next.
  EXPECT_TRUE(sent.config_group_id().empty());
  EXPECT_FALSE(sent.only_group_config());
  EXPECT_EQ(Common().CampaignTypeCode(), 7);
  const std::map<std::string, std::uint32_t> stored = {
      {"alpha", 0}, {"beta10", 2}, {"beta9", 3}, {"mid", 4294967295u}, {"zeta", 4}};
  for (const auto& [module, group] : stored) {
    // 99 is none of the expected groups, so a lookup that leaves the variable untouched cannot
    // look like a match.
    std::uint32_t value = 99;
    EXPECT_TRUE(Common().RemoteGroupIdDatas.TryGetValue(module, value)) << module;
    EXPECT_EQ(value, group) << module;
  }
  const auto ok = P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_SUCCESS;
  EXPECT_EQ(Events(), (std::vector<Event>{{ok, {"zeta", "4"}},
                                          {ok, {"alpha", "0"}},
                                          {ok, {"mid", "4294967295"}},
                                          {ok, {"beta10", "2"}},
                                          {ok, {"beta9", "3"}}}));
}

TEST_F(UserGroupConfigTest, AGroupReplyLeavesTheCampaignCodeAndAnEmptyOneSendsNothing) {
  // The stored code starts at 3 and the reply carries 9, so a wrong store would show.
  Common().CampaignTypeCode = 3;
  Answer(ReplyNaming({{"config_level", 5}}, 9));
  const std::vector<std::pair<std::string, std::uint32_t>> groups = {{"config_level", 5}, {"config_food", 1}};
  // The pair form puts each name in config_key and also sends the name with its group in
  // config_group_id.
  UserGroupConfigManager::Request(groups, Recorder(), false);
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(std::vector<std::string>(sent.config_key().begin(), sent.config_key().end()),
            (std::vector<std::string>{"config_level", "config_food"}));
  EXPECT_EQ(sent.config_group_id().size(), 2u);
  EXPECT_EQ(sent.config_group_id().at("config_food"), 1u);
  EXPECT_EQ(Common().CampaignTypeCode(), 3) << "only the list form stores the code";
  std::uint32_t level = 0;
  EXPECT_TRUE(Common().RemoteGroupIdDatas.TryGetValue("config_level", level));
  EXPECT_EQ(level, 5u);

  // The element type is spelled out so that the overload taking pairs is chosen for the empty
  // list.
  UserGroupConfigManager::Request(std::vector<std::pair<std::string, std::uint32_t>>{}, Recorder(), false);
  // No callback is expected, so there is nothing to wait for; the test lets time pass and then
  // checks that the counts are still those of the first request.
  Step(30, 0.1);
  EXPECT_EQ(server->CallCount(), 1u) << "nothing to ask: nothing sent";
  EXPECT_EQ(answers.size(), 1u) << "and no answer";
}

// The bytes hold b twice, with 1 and then 3. The parsed map keeps the last value, 3, while the
// event order keeps b's first place, so b with 3 is reported before a with 2.
TEST_F(UserGroupConfigTest, AModuleSentTwiceIsReportedOnceWhereItCameFirstWithTheLaterGroup) {
  Answer(ReplyNaming({{"b", 1}, {"a", 2}, {"b", 3}}, 0));
  ListForm({"a", "b"});
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(repliedGroups, (std::map<std::string, std::uint32_t>{{"a", 2}, {"b", 3}}));
  std::uint32_t b = 0;
  EXPECT_TRUE(Common().RemoteGroupIdDatas.TryGetValue("b", b));
  EXPECT_EQ(b, 3u);
  const auto ok = P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_SUCCESS;
  EXPECT_EQ(Events(), (std::vector<Event>{{ok, {"b", "3"}}, {ok, {"a", "2"}}}));
}

// An entry cut short spoils the whole reply: it reads as a failure, and nothing is stored.
TEST_F(UserGroupConfigTest, AMalformedEntryFailsTheReply) {
  Common().CampaignTypeCode = 3;
  std::string wire = GroupsWire({{"config_level", 5}, {"config_food", 1}}, 9);
  // The last six bytes are the two of the campaign code and four of the second entry. That entry
  // declares 15 bytes and only 11 remain, ending after config_fo.
  Answer(ReplyOf(wire.substr(0, wire.size() - 6)));
  ListForm({"config_level", "config_food"});
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Common().CampaignTypeCode(), 3);
  // The first entry arrived whole, yet it is not stored either: the reply is taken complete or not
  // at all.
  EXPECT_FALSE(Common().RemoteGroupIdDatas.ContainsKey("config_level"));
  const std::vector<Event> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_FAILURE);
}

// The order comes from the bytes; bytes that do not list the map's modules give
// module id order, with one error line.
TEST_F(UserGroupConfigTest, GroupsFollowTheBytesOrElseTheModuleIdsWithALogLine) {
  using Groups = std::vector<std::pair<std::string, std::uint32_t>>;
  // The map carries the values but no dependable order, which is why the function under test is
  // given the bytes beside it.
  P::SGetSegmentationConfig reply;
  (*reply.mutable_group_id_data())["b"] = 3;
  (*reply.mutable_group_id_data())["a"] = 2;
  (*reply.mutable_group_id_data())["c"] = 1;
  struct Case {
    const char* what;
    std::string bytes;
    Groups groups;
    bool logged;
  };
  const std::string wire = GroupsWire({{"c", 1}, {"b", 3}, {"a", 2}}, 0);
  const std::vector<Case> cases = {
      {"the bytes' order", wire, {{"c", 1}, {"b", 3}, {"a", 2}}, false},
      {"bytes cut short", wire.substr(0, wire.size() - 2), {{"a", 2}, {"b", 3}, {"c", 1}}, true},
      {"bytes of another reply", GroupsWire({{"c", 1}, {"d", 3}, {"a", 2}}, 0), {{"a", 2}, {"b", 3}, {"c", 1}}, true},
      {"bytes missing a module", GroupsWire({{"c", 1}, {"a", 2}}, 0), {{"a", 2}, {"b", 3}, {"c", 1}}, true},
      {"no bytes", "", {{"a", 2}, {"b", 3}, {"c", 1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    // Each case gets its own log handler, so a line written in one case cannot satisfy the next.
    engine::Debug::SetHandler(log);
    EXPECT_EQ(CorvaneKit::Network::RemoteConfig::GroupsInReplyOrder(reply, c.bytes), c.groups);
    // The handler is taken out before the check; the test's own pointer keeps the captured lines
    // readable.
    engine::Debug::SetHandler(nullptr);
    EXPECT_EQ(log->Contains("the order of group_id_data cannot be read"), c.logged);
  }
}

TEST_F(UserGroupConfigTest, AnErrorIsReportedAndStoresNothing) {
  Common().CampaignTypeCode = 3;
  server->On("CGetSegmentationConfig", [](const testsupport::ApiCall&) {
    testsupport::ApiReply reply = ReplyNaming({{"config_level", 5}}, 9);
    // The body is still a full reply with a group and a code. The error number alone must turn it
    // into a failure, and the values in the body must not be stored.
    reply.errnoText = "1";
    reply.errmsg = "server busy";
    return reply;
  });
  ListForm({"config_level"});
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(repliedCampaign, -1) << "no reply with a failure";
  EXPECT_EQ(Common().CampaignTypeCode(), 3);
  EXPECT_FALSE(Common().RemoteGroupIdDatas.ContainsKey("config_level"));
  const std::vector<Event> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_FAILURE);
  ASSERT_EQ(events[0].params.size(), 1u);
  // The failure event carries one parameter, which must contain the server's message; the text
  // around it is left open.
  EXPECT_NE(events[0].params[0].find("server busy"), std::string::npos) << events[0].params[0];
}

TEST_F(UserGroupConfigTest, TheHubAsksForGroupsAtInitWhateverTheLoginAndAgainAtEachLogin) {
  int requests = 0;
  server->On("CGetSegmentationConfig", [&requests](const testsupport::ApiCall&) {
    ++requests;
    return testsupport::ApiReply::With(P::SGetSegmentationConfig{});
  });
  Corvane::ConfigHub::ConfigHubManager* hub = Corvane::ConfigHub::ConfigHubManager::Instance();
  hub->AutoSync = true;

  // Logged out the request is asked for and fails on the client: the failure
  // is reported, nothing reaches the server.
  account.Logout();
  hub->Init();
  // Half a second of frames. Nothing is due to reach the server, so there is no condition to wait
  // for; the failure event below is the proof that a request was tried.
  for (int i = 0; i < 30; ++i) engine::World::Step(1.0 / 60);
  EXPECT_EQ(requests, 0);
  const std::vector<Event> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, P::BiEventCommon::COMMON_GAME_EVENT_TYPE_USER_GROUP_CONFIG_FAILURE);

  account.Login("token");
  hub->OnLoginSuccess();
  ASSERT_TRUE(StepUntil([&] { return requests == 1; }));
  hub->Init();
  ASSERT_TRUE(StepUntil([&] { return requests == 2; })) << "logged in, Init asks at once";
  // The wait above ends as soon as the count is 2, so these extra frames give a surplus request
  // time to show up.
  for (int i = 0; i < 30; ++i) engine::World::Step(1.0 / 60);
  EXPECT_EQ(requests, 2) << "one request each";
}

TEST_F(UserGroupConfigTest, TheCampaignTableGivesTheFirstMatchingGroupAndAnUnreadableOneAnswersNothing) {
  using CorvaneKit::Network::PlayerProperties::PlayerPropertiesManager;
  // A key matches when the campaign contains it, whatever the case: the last table's push finds
  // Push. A match with a group of 0 or below is passed over, so in the first table winter push
  // with 0 yields to Winter with 3.
  Common().Marketing->Campaign = "Winter Push 2026";
  std::string table;
  // The handler reads the table by reference, so each case changes the reply just by assigning the
  // string.
  server->On("CGetConfig", [&table](const testsupport::ApiCall&) {
    P::SGetConfig reply;
    reply.mutable_config()->set_json(table);
    return testsupport::ApiReply::With(reply);
  });
  struct Case {
    const char* table;
    // Each element is one call of the callback. A list holding 0 means it was told that no group
    // applies; an empty list means it was never called.
    std::vector<std::int32_t> answers;
  } cases[] = {
      {R"({"summer": 2, "winter push": 0, "Winter": 3})", {3}},
      {R"({"summer": 2})", {0}},
      {"", {0}},
      {R"({"winter": "three"})", {}},
      {R"(["winter", 3])", {}},
      // Values are 32-bit whole numbers: one past the range is an error, not a skip.
      {R"({"winter": 2147483648, "push": 3})", {}},
      {R"({"winter": -2147483649, "push": 3})", {}},
      {R"({"winter": -2147483648, "push": 2147483647})", {2147483647}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    table = c.table;
    // The call count keeps growing over the cases, so each one waits for a call beyond its own
    // starting count.
    const std::size_t before = server->CallCount();
    std::vector<std::int32_t> answers;
    PlayerPropertiesManager::Instance()->FetchMarketingOverrides([&](std::int32_t group) { answers.push_back(group); });
    ASSERT_TRUE(StepUntil([&] { return server->CallCount() > before; }));
    // The server having been called does not mean the client has handled the reply. An unreadable
    // table gives no callback to wait for, so the requests are settled before the answers are
    // compared, while the list the callback writes to still exists.
    ASSERT_TRUE(testsupport::SettleRequests());
    EXPECT_EQ(answers, c.answers);
  }
}

}  // namespace
}  // namespace configtest
