// The loopback game server's segmentation, persona, client-configuration and
// AB-test endpoints (also the group a login reply carries), and its refusal of profiles that are not save maps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game_server/GameServer.h"
#include "tools/GameServerClient.h"

namespace game_server_segmentation_test {
using namespace GameServerTesting;

namespace {

using Loopback::GameServer;
using Loopback::Store;

// Runs a real server on a temporary database for each test and talks to it over its port through a
// RawClient. Login supplies the token and player id that later requests use, while server->Data()
// reaches the same store from the side, to seed rows or to see what a request left behind. Many
// checks depend on the order of calls, because the first group named for a player has to outlast
// later requests that would pick another.
constexpr const char* kSecret = "test-only-loopback-secret";

// Every test gets its own directory and database, so players, groups and configuration never carry
// over from one test to the next.
class GameServerSegmentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/game_server_segmentation.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    GameServer::Options options;
    // Port 0 lets the system choose a free port, so the client must use the number that Start
    // returns.
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    std::string error;
    server = GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    const int port = server->Start();
    ASSERT_GT(port, 0);
    client = std::make_unique<RawClient>(port, kSecret);
  }
  // The client goes first, then the server, and the directory last, since the server's database
  // file lives in it.
  void TearDown() override {
    client.reset();
    server.reset();
    std::filesystem::remove_all(dir);
  }

  // ASSERT macros cannot be used in a function that returns a value, so a failed login is recorded
  // here and the caller carries on with whatever the reply parsed to.
  P::SLogin Login(const std::string& deviceId) {
    Reply reply = client->Send(DeviceLogin(deviceId, kSecret));
    EXPECT_EQ(reply.code, 0) << reply.errmsg;
    return reply.As<P::SLogin>();
  }
  // One helper for both requests: only an update sends old_version, always one below the new
  // version. Version 2 claims to replace version 1; version 0 would wrap around to the largest
  // 64-bit value, so updates need at least 1.
  Reply Profile(const std::string& token, const std::string& json, bool create, std::uint64_t version) {
    if (create) {
      P::CCreateProfile request;
      request.mutable_profile()->set_json(json);
      request.mutable_profile()->set_version(version);
      return client->Send(request, token);
    }
    P::CUpdateProfile request;
    request.mutable_profile()->set_json(json);
    request.mutable_profile()->set_version(version);
    request.set_old_version(version - 1);
    return client->Send(request, token);
  }

  std::filesystem::path dir;
  std::unique_ptr<GameServer> server;
  std::unique_ptr<RawClient> client;
};

TEST_F(GameServerSegmentationTest, AProfileThatIsNotASaveMapIsRefusedAndNothingIsStored) {
  const auto login = Login("device-a");
  // The array and the quoted string are valid JSON, so parsing alone is not enough to refuse them:
  // the top level must be an object.
  for (const char* text : {"not json", "[1, 2]", "\"text\"", ""}) {
    Reply refused = Profile(login.token(), text, true, 1);
    EXPECT_EQ(refused.code, P::PARAMETER_ERROR) << text;
    EXPECT_TRUE(refused.hasErrmsg);
  }
  EXPECT_FALSE(server->Data().GetProfile(login.player_id()));
  // This create also shows that none of the refused ones left a row behind.
  ASSERT_EQ(Profile(login.token(), R"({"StorageCook":{}})", true, 1).code, 0);
  // The versions are right for this update, 2 over 1, which leaves the broken text as the only
  // ground for refusal.
  EXPECT_EQ(Profile(login.token(), "{ cut off", false, 2).code, P::PARAMETER_ERROR);
  EXPECT_EQ(server->Data().GetProfile(login.player_id())->json, R"({"StorageCook":{}})");
  // The same step from 1 to 2 now succeeds, so the refused update did not move the stored version
  // either.
  EXPECT_EQ(Profile(login.token(), R"({"StorageCook":{"a":1}})", false, 2).code, 0);
}

TEST_F(GameServerSegmentationTest, SegmentationNamesAGroupPerModuleAndKeepsIt) {
  Store& data = server->Data();
  // The values are the module, the group, the Android version, the iOS version and the
  // configuration text, as the checks on the reply below show.
  data.PutSegmentConfig({"config_level", 2, 81, 87, R"({"mapconfig":[]})"});
  data.PutSegmentConfig({"config_level", 5, 90, 95, R"({"mapconfig":[{"Id":5}]})"});
  const auto login = Login("device-a");

  P::CGetSegmentationConfig all;
  all.add_config_key("config_level");
  all.add_config_key("config_unknown");
  Reply first = client->Send(all, login.token());
  ASSERT_EQ(first.code, 0) << first.errmsg;
  auto reply = first.As<P::SGetSegmentationConfig>();
  // The group the reply names for a module, or none.
  auto groupOf = [](const P::SGetSegmentationConfig& r, const std::string& id) -> std::optional<std::uint32_t> {
    // A lookup with find keeps a module that is absent from the reply apart from one whose group
    // is 0.
    auto found = r.group_id_data().find(id);
    if (found == r.group_id_data().end()) return std::nullopt;
    return found->second;
  };
  EXPECT_EQ(groupOf(reply, "config_level"), 2u) << "a new player gets the lowest group";
  EXPECT_EQ(reply.config_data().at("config_level"), R"({"mapconfig":[]})");
  EXPECT_EQ(reply.version_code().at("config_level").android_version(), 81u);
  EXPECT_EQ(reply.version_code().at("config_level").ios_version(), 87u);
  EXPECT_EQ(groupOf(reply, "config_unknown"), std::nullopt) << "no data: not named";

  // Group 1 is now the lowest, so a player without a group would get 1. Still getting 2 shows that
  // the first answer was recorded.
  data.PutSegmentConfig({"config_level", 1, 81, 87, "{}"});
  EXPECT_EQ(groupOf(client->Send(all, login.token()).As<P::SGetSegmentationConfig>(), "config_level"), 2u)
      << "the player keeps the group named first";
  // A direct assignment replaces the recorded group, unlike the arrival of a lower one.
  data.AssignGroup(login.player_id(), "config_level", 5);
  EXPECT_EQ(groupOf(client->Send(all, login.token()).As<P::SGetSegmentationConfig>(), "config_level"), 5u);

  P::CGetSegmentationConfig pinned;
  pinned.add_config_key("config_level");
  (*pinned.mutable_config_group_id())["config_level"] = 2;
  // The player's own group is 5 by now, so the 2 in this reply can only come from the request.
  auto asked = client->Send(pinned, login.token()).As<P::SGetSegmentationConfig>();
  EXPECT_EQ(groupOf(asked, "config_level"), 2u) << "a named group's data is sent as asked";
  (*pinned.mutable_config_group_id())["config_level"] = 9;
  // No data exists for group 9. The module is left out of the reply and does not fall back to the
  // player's group 5.
  EXPECT_TRUE(client->Send(pinned, login.token()).As<P::SGetSegmentationConfig>().group_id_data().empty());

  EXPECT_EQ(client->Send(all).code, P::TOKEN_EXPIRE_ERROR) << "segmentation needs a login";
}

TEST_F(GameServerSegmentationTest, PersonasKeepServerFieldsAndBelongToTheLoggedInPlayer) {
  const auto login = Login("device-a");
  // A player with no stored persona gets a successful reply with the player id filled in, not an
  // error.
  Reply empty = client->Send(P::CGetPersonas(), login.token());
  ASSERT_EQ(empty.code, 0);
  EXPECT_EQ(empty.As<P::SGetPersonas>().personas().player_id(), login.player_id());

  // Seeds a field that the upload below leaves unset, to tell merging from replacing.
  P::Personas kept;
  kept.set_last_login_date(1234);
  server->Data().PutPersona(login.player_id(), kept.SerializeAsString());
  P::CUpdatePersonas update;
  // Names an id that is not the sender's; the server has to go by the token instead.
  update.mutable_personas()->set_player_id(login.player_id() + 100);
  update.mutable_personas()->set_email("chef@example.invalid");
  update.mutable_personas()->set_platform("android");
  ASSERT_EQ(client->Send(update, login.token()).code, 0);

  auto got = client->Send(P::CGetPersonas(), login.token()).As<P::SGetPersonas>().personas();
  EXPECT_EQ(got.player_id(), login.player_id()) << "an upload cannot name another player";
  EXPECT_EQ(got.email(), "chef@example.invalid");
  EXPECT_EQ(got.last_login_date(), 1234u) << "fields only the server fills stay";
  const auto other = Login("device-b");
  EXPECT_TRUE(client->Send(P::CGetPersonas(), other.token()).As<P::SGetPersonas>().personas().email().empty());
  // An update that carries no persona at all is refused.
  EXPECT_EQ(client->Send(P::CUpdatePersonas(), login.token()).code, P::PARAMETER_ERROR);
}

TEST_F(GameServerSegmentationTest, ClientConfigurationNeedsNoLoginAndTestGroupsStick) {
  server->Data().PutClientConfig("campaigns_group", R"({"winter": 3})");
  P::CGetConfig get;
  get.set_route("campaigns_group");
  Reply config = client->Send(get);
  ASSERT_EQ(config.code, 0) << config.errmsg;
  // The stored text comes back unchanged, down to the space after the colon.
  EXPECT_EQ(config.As<P::SGetConfig>().config().json(), R"({"winter": 3})");
  get.set_route("nothing_here");
  // A route without a configuration yields an empty text.
  EXPECT_TRUE(client->Send(get).As<P::SGetConfig>().config().json().empty());

  const auto login = Login("device-a");
  P::CGetTestGroups groups;
  // Without a group in the request none is made up, which leaves the player free to take B next.
  EXPECT_EQ(client->Send(groups, login.token()).As<P::SGetTestGroups>().group_ids_size(), 0);
  groups.set_group_id("B");
  auto first = client->Send(groups, login.token()).As<P::SGetTestGroups>();
  ASSERT_EQ(first.group_ids_size(), 1);
  EXPECT_EQ(first.group_ids(0), "B");
  groups.set_group_id("C");
  EXPECT_EQ(client->Send(groups, login.token()).As<P::SGetTestGroups>().group_ids(0), "B")
      << "the group the server assigned first stays";
}

TEST_F(GameServerSegmentationTest, LoginRepliesCarryThePlayersTestGroup) {
  // This login creates the account without a group, so the B sent below is the first one the
  // player gets.
  EXPECT_TRUE(Login("device-a").group_id().empty()) << "no group sent, none kept";

  P::CLogin login = DeviceLogin("device-a", kSecret);
  login.set_group_id("B");
  Reply first = client->Send(login);
  ASSERT_EQ(first.code, 0) << first.errmsg;
  EXPECT_EQ(first.As<P::SLogin>().group_id(), "B") << "the group sent is kept";

  login.set_group_id("C");
  EXPECT_EQ(client->Send(login).As<P::SLogin>().group_id(), "B") << "the kept group wins over a later one";
  EXPECT_EQ(Login("device-a").group_id(), "B") << "a login without a group learns the kept one";
  const P::SLogin again = Login("device-a");
  P::CGetTestGroups groups;
  groups.set_group_id("D");
  // D is sent but B is answered, so login and this endpoint share one record per player.
  EXPECT_EQ(client->Send(groups, again.token()).As<P::SGetTestGroups>().group_ids(0), "B")
      << "the AB-test endpoint sees the same group";
  EXPECT_TRUE(Login("device-b").group_id().empty()) << "groups are per player";
}

}  // namespace

}  // namespace game_server_segmentation_test
