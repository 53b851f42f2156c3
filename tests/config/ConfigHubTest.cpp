// The config hub's two cache levels, driven by segmentation replies built in
// the test: version checks, pinning, expiry and the enciphered level 1.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ConfigHubManager.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/RemoteLevelConfig.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "protocol/remote_config.proto.h"
#include "sdk/EventManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace Corvane::ConfigHub;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
namespace P = CorvaneKit::Network::API::Protocol;

// A module whose minimum version the test moves; it records what it was loaded from.
class TestModule : public ConfigManagerBase {
 public:
  // Both platform getters return this one number, so a test can raise the minimum in mid-run and
  // the outcome does not depend on which platform's version is compared.
  std::int32_t minimum = 10;
  // Only the local group 0 is known. Groups 3 and 5 arrive from replies without being listed here,
  // while a saved pin for group 42 fails HasGroup when the module registers.
  std::vector<std::int32_t> knownGroups = {0};
  std::optional<std::string> data;  // the data in use; none for the local file
  int loads = 0;

  std::string Guid() const override { return "config_test"; }
  std::int32_t VersionMinIOS() const override { return minimum; }
  std::int32_t VersionMinAndroid() const override { return minimum; }
  std::vector<std::string> SubModules() const override { return {"Rows"}; }
  // Payloads such as "v12" would fail this check, yet the tests below see them cached and loaded,
  // so a reply's data is kept without passing it.
  bool CheckTable(const nlohmann::json& table) const override { return table.is_object() && table.contains("rows"); }
  bool HasGroup(std::int32_t groupId) override {
    return std::find(knownGroups.begin(), knownGroups.end(), groupId) != knownGroups.end();
  }
  // Remote data needs both metadata and non-empty text; if either is missing, the module takes the
  // local branch and data becomes empty. The tests read data to tell which branch ran last.
  void InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) override {
    ++loads;
    IsLoaded = true;
    if (metaData && !jsonData.empty()) {
      IsRemote = true;
      Meta = metaData;
      data = jsonData;
    } else {
      IsRemote = false;
      // Even on local data the metadata follows an existing pin, so Meta can name the pinned group
      // while data is empty. The default metadata is used when there is no pin.
      auto pinned = GetMetaDataCached();
      Meta = pinned ? *pinned : GetMetaDataDefault();
      data.reset();
    }
  }
};

// Gives each test a settable clock, empty save storages and one registered module. SetUp builds
// them in that order because registering the module already looks at its saved pin.
class ConfigHubTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The lambda reads the member through this, so changing now in a test moves the hub's time at
    // once.
    ConfigHubUtil::SetClock([this] { return now; });
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    module = std::make_unique<TestModule>();
    module->Init();
  }
  void TearDown() override {
    module->Release();
    // The clock captures this fixture, so it has to be taken out before the fixture is destroyed.
    ConfigHubUtil::SetClock({});
    WorldTest::TearDown();
  }

  static ConfigHubManager& Hub() { return *ConfigHubManager::Instance(); }
  static StorageCommon& Common() { return StorageManager::Instance()->GetStorage<StorageCommon>(); }

  // A reply naming `group` with data `json` at `version` for the test module.
  static P::SGetSegmentationConfig Reply(std::uint32_t group, std::uint32_t version, const std::string& json,
                                         const std::string& id = "config_test") {
    // The same module id keys three separate maps: data, group and version. A test can therefore
    // clear one of them and leave the other two intact.
    P::SGetSegmentationConfig reply;
    (*reply.mutable_config_data())[id] = json;
    (*reply.mutable_group_id_data())[id] = group;
    auto& code = (*reply.mutable_version_code())[id];
    // Both platforms get the same version, so a version check gives the same result whichever
    // field is read.
    code.set_android_version(version);
    code.set_ios_version(version);
    return reply;
  }
  // Delivers a reply as the answer to a request for all modules (the server names the group).
  void Deliver(const P::SGetSegmentationConfig& reply, bool remoteSpecify = true) {
    Hub().onRemoteResponse(true, &reply, remoteSpecify);
  }

  // Milliseconds, as the year added in the expiry test shows (365 * 24 * 3600 * 1000).
  std::int64_t now = 1'000'000;
  std::unique_ptr<TestModule> module;
};

TEST_F(ConfigHubTest, AcceptedDataReloadsTheModuleAndNamesTheGroup) {
  int updates = 0;
  // Subscribed before Init, so the final count of 1 also proves that the failed request raised no
  // event.
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<ConfigHubUpdatedEvent>([&](ConfigHubUpdatedEvent&) { ++updates; });
  Hub().Init();  // no network here: the request fails and nothing changes
  ASSERT_TRUE(module->IsLoaded);
  EXPECT_FALSE(module->data) << "no cache: the local file";
  Deliver(Reply(3, 12, R"({"v":"g3"})"));
  EXPECT_EQ(module->data, R"({"v":"g3"})");
  EXPECT_EQ(Hub().GetGroupIdSpecified("config_test"), 3);
  EXPECT_TRUE(Hub().CacheExist("config_test", 3));
  EXPECT_EQ(Hub().GetStatusInfo().at("config_test"), "3");
  EXPECT_EQ(updates, 1);
}

TEST_F(ConfigHubTest, VersionsDecideWhatLevelOneKeeps) {
  Deliver(Reply(3, 12, "v12"));
  // Version 11 passes the minimum of 10, so it is the cached 12 that makes the hub ignore it.
  Deliver(Reply(3, 11, "v11"));
  EXPECT_EQ(module->data, "v12") << "an older version of the same group is ignored";
  Deliver(Reply(3, 12, "v12 again"));
  EXPECT_EQ(module->data, "v12 again") << "an equal version replaces";
  // Nothing is cached for group 4, so there is no older copy to compare with: 9 fails against the
  // minimum of 10 alone.
  Deliver(Reply(4, 9, "below minimum"));
  EXPECT_FALSE(Hub().CacheExist("config_test", 4)) << "below the module's minimum: refused";
  // Version 20 passes both version checks, which leaves the empty text as the one reason for
  // refusal.
  Deliver(Reply(5, 20, ""));
  EXPECT_FALSE(Hub().CacheExist("config_test", 5)) << "empty data: refused";

  P::SGetSegmentationConfig noVersion = Reply(6, 20, "data");
  noVersion.mutable_version_code()->clear();
  Deliver(noVersion);
  EXPECT_FALSE(Hub().CacheExist("config_test", 6)) << "no version code: ignored";
  Deliver(Reply(7, 20, "data", "config_unknown"));  // unregistered: skipped, nothing breaks

  // Raising the minimum above the cached data drops the module's whole level 1.
  module->minimum = 13;
  // The cached 12 is now below 13. The preference key is checked last, after the two hub reads,
  // and shows that the drop reaches the stored copy as well as the one in memory.
  EXPECT_FALSE(Hub().GetMetaDataCached("config_test"));
  EXPECT_FALSE(Hub().CacheExist("config_test", 3));
  EXPECT_FALSE(engine::Preferences::HasKey("ConfigHub_config_test"));
}

// The group the server names and the group the player is pinned to are separate values. A reply
// changes the first, processCache the second, and the module loads the pinned group's data while a
// pin exists.
TEST_F(ConfigHubTest, APinnedPlayerKeepsItsGroupUntilTheCacheIsUpdated) {
  Deliver(Reply(3, 12, "g3"));
  // A duration of -1 makes a pin that does not expire. The pin takes group 3, the one the last
  // reply named.
  module->processCache(CacheOperate::UseCache, -1);
  EXPECT_EQ(module->GetCacheGroupId(), 3);
  // The server now names group 5: the pin holds.
  Deliver(Reply(5, 12, "g5"));
  EXPECT_EQ(Hub().GetGroupIdSpecified("config_test"), 5);
  EXPECT_EQ(module->data, "g3");
  EXPECT_TRUE(module->IsGroupIdChanged());
  module->processCache(CacheOperate::UseCache, -1);
  EXPECT_EQ(module->GetCacheGroupId(), 3) << "UseCache leaves an existing pin alone";
  // UpdateCache moves the pin to the named group and reloads at once.
  module->processCache(CacheOperate::UpdateCache, -1);
  EXPECT_EQ(module->GetCacheGroupId(), 5);
  EXPECT_EQ(module->data, "g5");
  EXPECT_FALSE(module->IsGroupIdChanged());
  // The pin lives in the save record.
  const auto& entry = Common().ConfigHub["config_test"];
  EXPECT_EQ(entry->UserGroup(), 5);
  // Version 12 is that of group 5's reply, so the pin records the version along with the group.
  EXPECT_EQ(entry->VersionAndroid(), 12);
  EXPECT_EQ(entry->CreateTime(), now);
  EXPECT_EQ(entry->Duration(), -1);
  // UpdateCache with a duration of 0 only drops the pin.
  module->processCache(CacheOperate::UpdateCache, 0);
  EXPECT_EQ(module->GetCacheGroupId(), -1);
}

TEST_F(ConfigHubTest, PinsExpireAfterTheirDuration) {
  Deliver(Reply(3, 12, "g3"));
  module->processCache(CacheOperate::UseCache, 1000);
  // The pin was created at the old value of now, so its age is exactly 1000 here and 1001 after
  // the next step: it expires when the age exceeds the duration, not when it reaches it.
  now += 1000;
  EXPECT_EQ(module->GetCacheGroupId(), 3) << "still valid at exactly its duration";
  now += 1;
  EXPECT_EQ(module->GetCacheGroupId(), -1);
  EXPECT_FALSE(Common().ConfigHub.ContainsKey("config_test")) << "an expired pin is dropped at the read";

  // These entries are written straight into the save record, because processCache with a duration
  // of 0 makes no pin. Each round stores a new entry created at the current time and then moves a
  // year on.
  for (std::int64_t duration : {std::int64_t{-1}, std::int64_t{0}}) {
    auto entry = std::make_shared<CorvaneKit::Storage::StorageConfigHub>();
    entry->Module = "config_test";
    // Only the Android version is filled in, and 12 is enough to pass the module's minimum of 10,
    // so age is the one thing under test.
    entry->VersionAndroid = 12;
    entry->UserGroup = 3;
    entry->CreateTime = now;
    entry->Duration = duration;
    Common().ConfigHub.Set("config_test", entry);
    now += 365LL * 24 * 3600 * 1000;
    EXPECT_EQ(module->GetCacheGroupId(), 3) << "duration " << duration << " never expires";
  }
  // A pin below the module's minimum is dropped at the next read.
  module->minimum = 13;
  EXPECT_EQ(module->GetCacheGroupId(), -1);
}

TEST_F(ConfigHubTest, FirstStartWithoutNetworkPinsTheLocalDefaultOnFirstUse) {
  Hub().Init();
  EXPECT_EQ(module->GetCacheGroupId(), -1);
  // No server has named a group, so the pin goes to group 0.
  module->processCache(CacheOperate::UseCache, -1);
  EXPECT_EQ(module->GetCacheGroupId(), 0);
  module->processCache(CacheOperate::UseCache, 0);  // 0: never pins
  // A pin for a group nobody knows is dropped when the module registers.
  Common().ConfigHub["config_test"]->UserGroup = 42;
  // Registering again checks the saved group through HasGroup, and 42 is not in knownGroups.
  module->Release();
  module->Init();
  EXPECT_EQ(module->GetCacheGroupId(), -1);
}

TEST_F(ConfigHubTest, LevelOneIsStoredEncipheredAndACorruptCopyCountsAsAbsent) {
  Deliver(Reply(3, 12, R"({"secret":"value"})"));
  // Reads the raw preference rather than asking the hub, to see what is really stored. The text is
  // also kept for the simulated restart below.
  const std::string stored = engine::Preferences::GetString("ConfigHub_config_test");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("secret"), std::string::npos);
  // The payload is itself JSON with quotes, so the round trip also shows that it is escaped and
  // restored unchanged.
  auto round = CacheModule::FromJson(Hub().cacheModuleGet("config_test")->ToJson());
  ASSERT_TRUE(round);
  EXPECT_EQ(round->GroupIdSpecified, 3);
  EXPECT_EQ(round->Groups.at(3).JsonData, R"({"secret":"value"})");
  EXPECT_EQ(round->Groups.at(3).Meta.VersionAndroid, 12);

  // After a restart the entry is read back from the preference.
  module->Release();
  engine::World::Reset();
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  module = std::make_unique<TestModule>();
  module->Init();
  engine::Preferences::SetString("ConfigHub_config_test", stored);
  EXPECT_TRUE(Hub().CacheExist("config_test", 3));

  module->Release();
  engine::World::Reset();
  StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
  module = std::make_unique<TestModule>();
  module->Init();
  // Spaces and the exclamation mark are outside the Base64 alphabet, so decoding fails.
  engine::Preferences::SetString("ConfigHub_config_test", "not base64 at all!");
  EXPECT_FALSE(Hub().CacheExist("config_test", 3));
  Hub().Init();
  EXPECT_TRUE(module->IsLoaded) << "the module falls back to its local file";
}

TEST_F(ConfigHubTest, DebugPanelTexts) {
  Deliver(Reply(3, 12, std::string(300, 'x')));
  EXPECT_EQ(Hub().DebugCacheL1List(true), "Modules:\n0 - [config_test]:cached\n");
  const std::string l1 = Hub().DebugCacheL1Get(0);
  // The 300 characters are cut to 200, and the three dots make 203.
  EXPECT_EQ(l1.size(), 203u);
  EXPECT_TRUE(l1.ends_with("..."));
  // The index 0 is the number printed in the list above. Delivering a reply fills level 1 but pins
  // nothing, so level 2 has no entry to clear.
  EXPECT_EQ(Hub().DebugCacheL2Clear(0), "the cacheL2 of config_test is not exist");
  EXPECT_EQ(Hub().DebugCacheL1Clear(0), "[config_test] cleared!");
  EXPECT_EQ(Hub().DebugCacheL1Get(0), "[config_test] - null");
}

// The level module over its shipped local file.
TEST_F(ConfigHubTest, LevelModuleFallsBackToItsLocalFile) {
  // This is the process-wide instance, not the fixture's module, so the test has to release it
  // itself at the end.
  auto& level = level::levelConfigManager::Instance();
  level.Init();
  // GetConfig pins as well as reads: UseCache with -1 leaves the pin on group 0 that is checked
  // below.
  const auto& list = level.GetConfig(CacheOperate::UseCache, -1);
  ASSERT_TRUE(list);
  ASSERT_FALSE(list->empty());
  EXPECT_FALSE(level.IsRemote);
  EXPECT_EQ(level.GetCacheGroupId(), 0) << "pinned to the lowest local group";
  EXPECT_TRUE(level.HasGroup(1));
  EXPECT_FALSE(level.HasGroup(99));
  EXPECT_TRUE(level.LevelGroupIndexFor(1));
  EXPECT_FALSE(level.LevelGroupIndexFor(999));

  // Server data for a group replaces the records; unreadable data keeps the local ones.
  P::SGetSegmentationConfig reply;
  (*reply.mutable_config_data())["config_level"] =
      R"({"mapconfig": [{"id": 2, "usergroup": 1, "maplevelconfigmapids": [1, 1], "maplevelconfigmaplevelindexs": [2, 0]}]})";
  (*reply.mutable_group_id_data())["config_level"] = 1;
  (*reply.mutable_version_code())["config_level"].set_android_version(81);
  Hub().onRemoteResponse(true, &reply, true);
  // Group 1 is cached but the pin is still on 0. UpdateCache moves the pin to the named group, and
  // the server's record for usergroup 1 is then loaded.
  level.GetConfig(CacheOperate::UpdateCache, -1);
  EXPECT_TRUE(level.IsRemote);
  // Map 1 stands at positions 0 and 1 of the id list, with indexes 2 and 0; the first match gives
  // 2.
  EXPECT_EQ(level.LevelGroupIndexFor(1), 2) << "a map listed twice uses its first position";

  // The level-row swap: the same level of the variant group, in the replaced row's place.
  auto row = [](int levelId, const char* lvName) {
    auto r = std::make_shared<Corvane::Config::CopyConfig>();
    r->LevelId = levelId;
    r->MapId = "1";
    r->LvName = lvName;
    return r;
  };
  // A reference into the manager's own table, so the edits here are what CheckUserGroupConfig
  // sees.
  auto& groups = Corvane::MapConfigManager::Instance()->MapLevelGroupConfigDic;
  // The outer key is the map and the position in its list is the level group index. Map 1 has
  // index 2 from the reply above, so level 1011 resolves to the "variant" row.
  groups[1] = {{row(1011, "base")}, {}, {row(1011, "variant"), row(1012, "variant 2")}};
  auto shown = row(1011, "shown");
  shown->SetIdx(4, 7);
  auto swapped = level::CheckUserGroupConfig(shown);
  EXPECT_EQ(swapped->LvName(), "variant");
  EXPECT_EQ(swapped->Idx(), 4);
  EXPECT_EQ(swapped->GlobalIdx(), 7);
  EXPECT_EQ(groups[1][2][0]->Idx(), 0) << "the group's own row is left as it was";
  auto other = row(1099, "no such level in the group");
  // Compares pointers: when nothing matches, the caller gets back the very row it passed in.
  EXPECT_EQ(level::CheckUserGroupConfig(other), other);
  auto noNumber = row(1011, "map id is no number");
  noNumber->MapId = "one";
  EXPECT_EQ(level::CheckUserGroupConfig(noNumber), noNumber);
  // Leaves positions 0 and 1, while the record still says index 2.
  groups[1].resize(2);
  EXPECT_EQ(level::CheckUserGroupConfig(shown), shown) << "an index out of range keeps the row";

  // The metadata is complete and the text is not empty, so it is the parse failure that sends the
  // module back to its local file.
  level.InitConfig(MetaData{81, 81, 1}, "{ broken");
  EXPECT_FALSE(level.IsRemote);
  level.Release();
}

}  // namespace
