// The account and device record: its JSON keys, types and forcing marks, and
// the device-data refresh.
#include "storage/StorageCommon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "sdk/Ciphers.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;
using CorvaneKit::NativeVersionChanged;

namespace {

// The manager and the attribution source are reached through static calls, so both outlast a
// single test. The source is cleared after each one, because a fake left registered would answer
// the next test's refresh.
class StorageCommonTest : public testsupport::WorldTest {
 protected:
  void TearDown() override {
    AttributionSource::Set(nullptr);
    WorldTest::TearDown();
  }
  StorageManager* M() { return StorageManager::Instance(); }
  void Init() { M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()}); }
  StorageCommon& Common() { return M()->GetStorage<StorageCommon>(); }
  // Runs frames until the next device refresh has run (they come 1, 2, 4 ... s apart).
  void NextRefresh() { Step(1, M()->RefreshInterval() + 0.01); }
};

// Walks the record's JSON and its member list side by side with the table, so a key that is
// renamed, moved or given another numeric type fails at its own row. Saves already written are
// read by these names.
TEST_F(StorageCommonTest, KeysTypesAndForcingMarks) {
  // Kinds: the C# type of the field; forcing: 'L' local save, 'B' local save
  // and upload (containers), '-' nothing.
  struct Key {
    const char* key;
    const char* kind;
    char forces;
  };
  // The rows stand in the record's member order, because the loop pairs row i with the i-th JSON
  // entry and the i-th member. A new member needs its row at the same position.
  const std::vector<Key> keys = {
      {"playerId", "u64", 'L'},         {"deviceId", "str", 'L'},          {"email", "str", 'L'},
      {"facebookId", "str", 'L'},       {"facebookName", "str", '-'},      {"facebookEmail", "str", '-'},
      {"name", "str", '-'},             {"revenueCount", "u32", 'L'},      {"revenueUSDCents", "u64", 'L'},
      {"lastRevenueTime", "u64", 'L'},  {"installedAt", "u64", '-'},       {"updatedAt", "u64", '-'},
      {"adjustId", "str", 'L'},         {"adid", "str", '-'},              {"idfa", "str", '-'},
      {"idfv", "str", '-'},             {"gaid", "str", '-'},              {"platform", "i32", '-'},
      {"locale", "str", '-'},           {"origLocale", "str", '-'},        {"country", "str", '-'},
      {"region", "str", '-'},           {"timeZone", "str", '-'},          {"resVersion", "str", '-'},
      {"naviveVersion", "str", '-'},    {"deviceModel", "str", '-'},       {"deviceType", "str", '-'},
      {"deviceMemory", "str", '-'},     {"inviteCode", "str", '-'},        {"abtests", "dict", '-'},
      {"firebaseInstanceId", "str", '-'}, {"appleAccountId", "str", '-'},  {"adsPredictUserGroup", "i32", '-'},
      {"marketing", "rec", '-'},        {"adsUserGroupMarketingOverride", "bool", '-'},
      {"activeData", "rec", '-'},       {"adCountResetTime", "i64", '-'},  {"adCountStageState", "i32", '-'},
      {"adRewardWatchedCount", "i32", '-'}, {"remoteGroupIdDatas", "dict", '-'}, {"configHub", "dict", '-'},
      {"campaignTypeCode", "i32", '-'}, {"extensions", "dict", 'B'},
  };
  StorageCommon common;
  Json fresh = common.ToJson(true);
  // Fatal on purpose: the loop indexes the table without a bounds check, so an extra member would
  // read past its end.
  ASSERT_EQ(fresh.size(), keys.size());
  size_t i = 0;
  for (auto& [name, value] : fresh.items()) {
    const Key& k = keys[i++];
    SCOPED_TRACE(k.key);
    EXPECT_EQ(name, k.key);
    const std::string kind = k.kind;
    // Defaults: numbers 0, flags false, texts empty (never null), containers
    // empty, nested records new (checked below).
    if (kind == "rec") {
      EXPECT_TRUE(value.is_object());
    } else {
      const Json expectedDefault = kind == "str"    ? Json("")
                                   : kind == "bool" ? Json(false)
                                   : kind == "dict" ? Json::object()
                                                    : Json(0);
      EXPECT_EQ(value, expectedDefault);
    }
    // The numeric range tells the field's type apart.
    auto accepts = [&](Json v) {
      // A new probe for each value keeps an earlier value from passing for the one under test. A
      // value fits when it is written back unchanged: 4294967296 given to a u32 field does not
      // come back as itself.
      StorageCommon probe;
      probe.FromJson(Json{{k.key, v}});
      return probe.ToJson(true)[k.key] == v;
    };
    // The limits separate the kinds: 18446744073709551615 is above the signed 64-bit maximum, so a
    // signed field cannot take it, and 4294967296 is one above the u32 maximum, so a field that
    // takes it is wider than 32 bits. The smallest i64 is spelled as a subtraction because
    // 9223372036854775808 does not fit the signed type. Kinds without a number pass here.
    bool typeFits = kind == "u32"   ? accepts(4294967295u) && !accepts(4294967296u) && !accepts(-1)
                    : kind == "u64" ? accepts(18446744073709551615u) && !accepts(-1)
                    : kind == "i32" ? accepts(-2147483648) && !accepts(2147483648)
                    : kind == "i64" ? accepts(-9223372036854775807 - 1) && accepts(4294967296)
                                    : true;
    EXPECT_TRUE(typeFits);

    // Forcing: give the member a value by reading, then reset it through its setter.
    StorageMember* member = common.Members()[i - 1];
    // Records and dictionaries are left at their defaults, since resetting even an empty
    // dictionary counts as a change.
    if (kind == "str") common.FromJson(Json{{k.key, "x"}});
    else if (kind == "bool") common.FromJson(Json{{k.key, true}});
    else if (kind != "rec" && kind != "dict") common.FromJson(Json{{k.key, 1}});
    // The force flags live in the manager and stay set until a save or a call clears them, so a
    // forcing row would otherwise make the following ones look forcing.
    M()->SetSyncForce(false);
    M()->SetSyncForceRemote(false);
    uint64_t before = M()->LocalVersion();
    member->Reset();
    EXPECT_EQ(M()->LocalVersion(), before + (kind == "rec" ? 0 : 1)) << "a fresh nested record resets to itself";
    EXPECT_EQ(M()->SyncForce(), k.forces != '-');
    EXPECT_EQ(M()->SyncForceRemote(), k.forces == 'B');
  }

  // The nested records' keys.
  auto names = [](const Json& j) {
    // Keeps the order of iteration, so the comparisons below check the order of the keys along
    // with their names.
    std::vector<std::string> out;
    for (auto& [n, v] : j.items()) out.push_back(n);
    return out;
  };
  EXPECT_EQ(names(fresh["activeData"]), (std::vector<std::string>{"lastActiveTime", "totalActiveDays",
                                                                   "continuousActiveDays", "activeRevenueUSDCents"}));
  EXPECT_EQ(names(fresh["marketing"]),
            (std::vector<std::string>{"tracker", "network", "campaign", "adGroup", "creative", "clickLabel"}));
  EXPECT_EQ(fresh["marketing"], Json::parse(R"({"tracker":"","network":"","campaign":"","adGroup":"","creative":"",
                                                  "clickLabel":""})"));
  EXPECT_EQ(fresh["activeData"], Json::parse(R"({"lastActiveTime":0,"totalActiveDays":0,"continuousActiveDays":0,
                                                   "activeRevenueUSDCents":0})"));
  // The configHub dictionary is empty in a new record and shows no entry keys, so this type is
  // checked on a standalone instance.
  EXPECT_EQ(names(StorageConfigHub().ToJson(true)),
            (std::vector<std::string>{"module", "versionIOS", "versionAndroid", "userGroup", "createTime", "duration"}));
}

TEST_F(StorageCommonTest, OrigLocaleReadsEnWhileEmptyAndStaysEmptyInTheSave) {
  StorageCommon common;
  EXPECT_EQ(common.OrigLocale(), "en");
  // The fallback belongs to the getter alone. Writing it into the save would make a player with no
  // stored locale look like one whose locale is really "en".
  EXPECT_EQ(common.ToJson(false)["origLocale"], "");
  common.OrigLocale = "de";
  EXPECT_EQ(common.OrigLocale.Get(), "de");
}

TEST_F(StorageCommonTest, FirstRefreshesFillTheDeviceDataOnce) {
  struct Case {
    engine::RuntimePlatform platform;
    int code;
    const char* type;
  };
  for (const Case& c : {Case{engine::RuntimePlatform::LinuxPlayer, 3, "Desktop"},
                        Case{engine::RuntimePlatform::Android, 3, "Handheld"},
                        Case{engine::RuntimePlatform::IPhonePlayer, 3, "Handheld"}}) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    // Each platform starts from a reset world and newly registered records, because facts already
    // read are not read again and would carry over the previous case's values.
    engine::World::Reset();
    int raised = 0;
    auto listener = CorvaneKit::EventManager::Instance().Subscribe<NativeVersionChanged>(
        [&](NativeVersionChanged&) { ++raised; });
    engine::Application::SetPlatform(c.platform);
    engine::Application::SetVersion("2.5.17");
    // The native side's version code, which need not follow the version name.
    CorvaneKit::AndroidNative::SetAnswer("getVersionCode", std::int32_t{2051799});
    engine::SystemInfo::SetDeviceModel("Pixel 9");
    engine::SystemInfo::SetSystemMemorySize(3712);
    Init();
    NextRefresh();
    // The code is 3 on the three platforms alike, so the device type is what tells desktop from
    // handheld.
    EXPECT_EQ(Common().Platform(), c.code);
    EXPECT_EQ(Common().DeviceType(), c.type);
    EXPECT_EQ(Common().DeviceModel(), "Pixel 9");
    EXPECT_EQ(Common().DeviceMemory(), "3712");
    EXPECT_EQ(Common().NaviveVersion(), "2051799");
    EXPECT_EQ(Common().NaviveVersion(), std::to_string(CorvaneKit::CorvaneNativeBridge::GetVersionCode()));
    EXPECT_EQ(raised, 0) << "no stored version to differ from";
    // Without an attribution plug-in nothing of the attribution is filled.
    EXPECT_EQ(Common().AdjustId(), "");
    EXPECT_EQ(Common().InviteCode(), "");
    EXPECT_EQ(Common().Idfa(), "");
    EXPECT_EQ(Common().Marketing->ToJson(true), StorageMarketing().ToJson(true));

    // Facts read once stay; unchanged data raises nothing.
    engine::SystemInfo::SetDeviceModel("Other");
    // Taken after the first fill, so an unchanged counter shows that two more refreshes wrote
    // nothing at all, the changed device model included.
    uint64_t version = M()->LocalVersion();
    NextRefresh();
    NextRefresh();
    EXPECT_EQ(Common().DeviceModel(), "Pixel 9");
    EXPECT_EQ(M()->LocalVersion(), version);
  }
}

TEST_F(StorageCommonTest, AppUpdateRaisesNativeVersionChangedOnce) {
  std::vector<std::pair<std::string, std::string>> raised;
  auto listener = CorvaneKit::EventManager::Instance().Subscribe<NativeVersionChanged>(
      [&](NativeVersionChanged& e) { raised.emplace_back(e.OldVersion, e.NewVersion); });
  // The updated app's native side reports its code; the version name says otherwise.
  engine::Application::SetVersion("9.9.9");
  CorvaneKit::AndroidNative::SetAnswer("getVersionCode", std::int32_t{10502});
  Init();
  // Has to be stored after Init, which registers the record, and before the first refresh, which
  // compares it with the native code.
  Common().NaviveVersion = "10400";  // kept in the save by the app before the update
  NextRefresh();
  NextRefresh();
  EXPECT_EQ(raised, (std::vector<std::pair<std::string, std::string>>{{"10400", "10502"}}));
  EXPECT_EQ(Common().NaviveVersion(), "10502");

  // And the analytics event NATIVE_VERSION_CHANGED once, with both texts.
  using namespace CorvaneKit::Network::API::Protocol;
  // The event is checked through the backup: the queue is written to the preferences as Base64
  // text, decoded to bytes, parsed as one CSendEvents batch, and then each payload is parsed on
  // its own. Without this call the preference need not hold the event yet.
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  CSendEvents queued;
  ASSERT_TRUE(bytes && queued.ParseFromArray(bytes->data(), static_cast<int>(bytes->size())));
  std::vector<std::vector<std::string>> sent;
  for (const BiEvent& e : queued.bi_events()) {
    BiEventCommon common;
    // The queue may hold other events, so the payload type is checked before parsing, and the game
    // event type before the parameters are taken.
    if (e.payload_type() == "BiEventCommon" && common.ParseFromString(e.payload()) &&
        common.common_game_event().common_game_event_type() ==
            BiEventCommon::COMMON_GAME_EVENT_TYPE_NATIVE_VERSION_CHANGED)
      sent.emplace_back(common.common_game_event().params().begin(), common.common_game_event().params().end());
  }
  EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"10400", "10502"}}));
}

TEST_F(StorageCommonTest, AttributionPlugInFillsEmptyFieldsOnly) {
  // Answers with fixed texts apart from the trackee id, which starts empty and is set later by the
  // test, and records the calls made to it in sessions and tokens.
  struct FakeSource : AttributionSource {
    std::string GetTrackeeID() override { return trackee; }
    std::string GetInviteCode() override { return "INV-9"; }
    std::string GetIdfa() override { return "idfa-1"; }
    void SetSessionParameter(const std::string& key, const std::string& value) override {
      sessions.push_back(key + "=" + value);
    }
    void SetPushToken(const std::string& token) override { tokens.push_back(token); }
    std::optional<InstallAttribution> GetAdjustAttribution() override {
      // The third value is missing and the fifth is empty. The tracker is given only to show that
      // it is refused, since the record already holds one.
      return InstallAttribution{"paid-tracker", "net", std::nullopt, "group", "", "label"};
    }
    std::string trackee;
    std::vector<std::string> sessions, tokens;
  };
  auto source = std::make_shared<FakeSource>();
  AttributionSource::Set(source);
  Init();
  Common().Marketing->Tracker = "organic";  // a stored tracker is never overwritten
  Common().Marketing->Campaign = "spring";
  NextRefresh();
  EXPECT_EQ(Common().AdjustId(), "") << "an empty answer is not stored";
  EXPECT_EQ(Common().InviteCode(), "INV-9");
  EXPECT_EQ(Common().Idfa(), "idfa-1");
  const StorageMarketing& m = Common().Marketing.Get();
  EXPECT_EQ(m.Tracker(), "organic");
  EXPECT_EQ(m.Network(), "net");
  EXPECT_EQ(m.Campaign(), "spring");
  EXPECT_EQ(m.AdGroup(), "group");
  EXPECT_EQ(m.ClickLabel(), "label");
  EXPECT_TRUE(source->sessions.empty()) << "no player id yet";
  EXPECT_TRUE(source->tokens.empty()) << "no push token yet";

  // adjustId forces a local save on the next frame.
  Step(1, 1.2);  // the timed save of the first refresh
  // Setting the player id asks for a local save of its own, so one frame is run and the flag
  // cleared before the refresh; the flag seen afterwards can then come from adjustId.
  Common().PlayerId = 44;
  Common().FirebaseInstanceId = "fcm-1";
  Step(1, 0.01);
  source->trackee = "adj-1";
  M()->SetSyncForce(false);
  NextRefresh();
  EXPECT_EQ(Common().AdjustId(), "adj-1");
  EXPECT_TRUE(M()->SyncForce());
  EXPECT_EQ(source->sessions, std::vector<std::string>{"playerId=44"});
  EXPECT_EQ(source->tokens, std::vector<std::string>{"fcm-1"});
  // One frame is enough for a forced save, however short the time step. Equal versions then show
  // that the save took in the latest change.
  Step(1, 0.001);
  EXPECT_FALSE(M()->SyncForce());
  EXPECT_EQ(M()->LastSavedLocalVersion(), M()->LocalVersion());
}

}  // namespace
