// Saves read with numbers beyond their fields' range, save-map text parsed into
// the same document as the library parser gives, and a store that cannot be
// written at start (a read-only data folder, a full disk).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "engine/GameObject.h"
#include "storage/JsonReader.h"
#include "storage/StorageBase.h"
#include "storage/StorageCommon.h"
#include "storage/StorageContainers.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;
using engine::Preferences;
namespace fs = std::filesystem;

namespace {

// One field of each numeric type the records use, each with a default that no
// faulty conversion gives (0, INT64_MIN), and containers of such numbers.
class StorageNumbers : public StorageBase {
 public:
  Field<int32_t> I32{this, "i32", 7};
  Field<uint32_t> U32{this, "u32", 7};
  Field<int64_t> I64{this, "i64", 7};
  Field<uint64_t> U64{this, "u64", 7};
  Field<float> F32{this, "f32", 7};
  StorageDictionary<int, int64_t> I64s{this, "i64s"};
  StorageList<uint64_t> U64s{this, "u64s"};
  StorageList<float> F32s{this, "f32s"};
};

class StorageSaveFaultsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  StorageManager* M() { return StorageManager::Instance(); }
  void Init() { M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()}); }
  StorageCook& Cook() { return M()->GetStorage<StorageCook>(); }
  StorageCommon& Common() { return M()->GetStorage<StorageCommon>(); }
  static fs::path StoreFile() { return engine::Application::PersistentDataPath() / "preferences.sqlite"; }
  // A new process as far as the save can tell; `fault` is what the disk
  // answers to opening the store for writing.
  void Restart(Preferences::OpenFault fault) {
    Preferences::Close();
    Preferences::FailWritableOpensForTests(fault);
    Preferences::Open(StoreFile());
    if (StorageManager::HasInstance()) engine::DestroyImmediate(M()->gameObject());
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

// ---- numbers beyond the field's range ----

TEST_F(StorageSaveFaultsTest, NumbersBeyondTheFieldRangeKeepTheValueAndAreLogged) {
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  struct Case {
    const char* key;
    const char* text;  // the JSON number as a save holds it
    bool read;         // false: refused, the default 7 stays
    double expected;   // the value read, when read
  };
  const std::vector<Case> cases = {
      {"u64", "18446744073709551615", true, 18446744073709551615.0},
      {"u64", "18446744073709551616", false, 0},  // 2^64: parsed as a float
      {"u64", "18446744073709551630", false, 0},
      {"u64", "18446744073709551616.0", false, 0},
      {"u64", "18446744073709549568.0", true, 18446744073709549568.0},  // the largest double below 2^64
      {"u64", "-1", false, 0},
      {"u64", "-0.0", true, 0},
      {"u64", "2.5", false, 0},
      {"i64", "9223372036854775807", true, 9223372036854775807.0},
      {"i64", "9223372036854775808", false, 0},  // parsed as unsigned
      {"i64", "9223372036854775808.0", false, 0},
      {"i64", "9.3e18", false, 0},
      {"i64", "-9223372036854775808", true, -9223372036854775808.0},
      {"i64", "-9223372036854775808.0", true, -9223372036854775808.0},  // -2^63 itself fits
      {"i64", "-1e19", false, 0},
      {"i32", "2147483647", true, 2147483647},
      {"i32", "2147483648", false, 0},
      {"i32", "2147483648.0", false, 0},
      {"i32", "2147483647.0", true, 2147483647},
      {"i32", "-2147483648.0", true, -2147483648.0},
      {"i32", "-2147483649", false, 0},
      {"i32", "-2147483648.5", false, 0},
      {"u32", "4294967295", true, 4294967295.0},
      {"u32", "4294967295.0", true, 4294967295.0},
      {"u32", "4294967296", false, 0},
      {"u32", "4294967296.0", false, 0},
      {"u32", "-1.0", false, 0},
      {"f32", "0.1", true, 0.1f},
      {"f32", "3.4028235e38", true, kFloatMax},  // the shortest text of the largest float
      {"f32", "-3.4028235e38", true, -kFloatMax},
      {"f32", "3.5e38", false, 0},
      {"f32", "1e300", false, 0},
      {"f32", "1e-50", true, 0},  // too small: 0, as the float conversion rounds it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    log->entries.clear();
    StorageNumbers n;
    uint64_t before = M()->LocalVersion();
    n.FromJson(Json::parse(std::string("{\"") + c.key + "\": " + c.text + "}"));
    EXPECT_EQ(M()->LocalVersion(), before);
    double got = c.key == std::string("u64")   ? static_cast<double>(n.U64())
                 : c.key == std::string("i64") ? static_cast<double>(n.I64())
                 : c.key == std::string("i32") ? static_cast<double>(n.I32())
                 : c.key == std::string("u32") ? static_cast<double>(n.U32())
                                               : static_cast<double>(n.F32());
    EXPECT_EQ(got, c.read ? c.expected : 7.0);
    EXPECT_EQ(log->Contains(std::string("a number for '") + c.key + "' is beyond the range of"), !c.read);
    // The next save writes the value kept, never a wrapped one.
    if (!c.read) {
      EXPECT_EQ(n.ToJson(false)[c.key], Json(7));
    }
  }
}

TEST_F(StorageSaveFaultsTest, ContainerElementsBeyondTheirRangeAreLeftOutAndLogged) {
  StorageNumbers n;
  n.FromJson(Json::parse(R"({"i64s": {"1": 5, "2": 9223372036854775808.0, "3": -9223372036854775808},
                             "u64s": [1, 18446744073709551630, 18446744073709551615, -1],
                             "f32s": [1.5, 1e39, 3.4028235e38]})"));
  EXPECT_EQ(n.I64s.Keys(), (std::vector<int>{1, 3}));
  EXPECT_EQ(n.I64s[3], std::numeric_limits<int64_t>::min());
  EXPECT_EQ(n.U64s.Items(), (std::vector<uint64_t>{1, 18446744073709551615ull}));
  EXPECT_EQ(n.F32s.Items(), (std::vector<float>{1.5f, std::numeric_limits<float>::max()}));
  EXPECT_TRUE(log->Contains("a number for 'i64s' is beyond the range of int64"));
  EXPECT_TRUE(log->Contains("a number for 'u64s' is beyond the range of uint64"));
  EXPECT_TRUE(log->Contains("a number for 'f32s' is beyond the range of float"));
}

TEST_F(StorageSaveFaultsTest, AServerCopyWithANumberBeyondItsRangeKeepsTheDefault) {
  Init();
  Common().PlayerId = 42;
  Common().AdCountResetTime = -3;
  Profile server;
  server.set_json(R"({"StorageCommon": {"playerId": 18446744073709551630, "adCountResetTime": 9223372036854775808.0,
                                        "deviceId": "server-device"}, "StorageCook": {"maxLevel": 31}})");
  server.set_version(9);
  M()->ResolveProfileConfict(server, true);
  // The copy replaces the records, so the refused members hold their cleared values.
  EXPECT_EQ(Common().PlayerId(), 0u);
  EXPECT_EQ(Common().AdCountResetTime(), 0);
  EXPECT_EQ(Common().DeviceId(), "server-device");
  EXPECT_EQ(Cook().MaxLevel(), 31);
  EXPECT_TRUE(log->Contains("a number for 'playerId' is beyond the range of uint64"));
  EXPECT_TRUE(log->Contains("a number for 'adCountResetTime' is beyond the range of int64"));
  Json local = Json::parse(M()->ToJson());
  EXPECT_EQ(local["StorageCommon"]["playerId"], 0);
  EXPECT_EQ(local["StorageCommon"]["adCountResetTime"], 0);
}

// ---- the save-map parser ----

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(StorageSaveFaultsTest, SaveMapTextParsesIntoTheLibraryParsersDocument) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const char* folder : {"storage", "records", "events"})
    for (auto& entry : fs::directory_iterator(fs::path(build_paths::TestFixturesDir()) / folder))
      if (entry.path().extension() == ".json") texts.emplace_back(entry.path().filename(), ReadFile(entry.path()));
  ASSERT_GE(texts.size(), 9u);
  const std::vector<std::pair<std::string, std::string>> edges = {
      {"repeated names", R"({"b": 1, "a": 2, "b": {"x": 3}, "c": [], "a": null})"},
      {"many repeated names", R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k3":33,"k9":9})"},
      {"nesting and escapes", R"([{"\u00e9\n": [[], {}, [{"": -0.0}]]}, "\ud83d\ude00", 1e-7, -12, 18446744073709551615])"},
      {"a bare value", " 17 "},
      {"empty object", "{}"},
  };
  texts.insert(texts.end(), edges.begin(), edges.end());
  for (auto& [name, text] : texts) {
    SCOPED_TRACE(name);
    Json ours;
    std::string error;
    ASSERT_TRUE(ParseJson(text, ours, error)) << error;
    Json library = Json::parse(text);
    EXPECT_EQ(ours.dump(), library.dump());
    EXPECT_TRUE(ours == library);
  }
  for (const char* bad : {"", "{", R"({"a": 1,})", "[1] 2", R"({"a" 1})", "nul", "\"\xff\""}) {
    SCOPED_TRACE(bad);
    Json ours = 5;
    std::string error;
    EXPECT_FALSE(ParseJson(bad, ours, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(ours.is_null());
    EXPECT_TRUE(Json::parse(bad, nullptr, false).is_discarded());
  }
}

TEST_F(StorageSaveFaultsTest, StoredSavesAreWrittenBackAsTheLibraryParserReadThem) {
  // The fixtures hold dictionaries whose keys are out of sorted order, repeated
  // and partial records; the save map written after reading them is the one
  // the records write when filled from the library parser's document.
  for (const char* name : {"storage/normal.json", "storage/with-nulls.json", "storage/unknown-member.json",
                           "records/storage_cook_full.json", "records/storage_cook_old.json"}) {
    SCOPED_TRACE(name);
    std::string text = ReadFile(fs::path(build_paths::TestFixturesDir()) / name);
    Json doc = Json::parse(text);
    if (!doc.contains("StorageCommon") && !doc.contains("StorageCook")) {
      doc = Json{{"StorageCook", doc}};
      text = doc.dump();
    }
    StorageCommon common;
    StorageCook cook;
    if (doc.contains("StorageCommon")) common.FromJson(doc["StorageCommon"]);
    if (doc.contains("StorageCook")) cook.FromJson(doc["StorageCook"]);
    Json expected = Json::object();
    expected["StorageCommon"] = common.ToJson(true);
    expected["StorageCook"] = cook.ToJson(true);

    engine::World::Reset();
    Init();
    ASSERT_TRUE(M()->FromJson(text));
    EXPECT_EQ(M()->ToJson(), expected.dump());
  }
}

// ---- a store that cannot be written ----

TEST_F(StorageSaveFaultsTest, AReadOnlyDataFolderIsPlayedFromAndSaysProgressIsNotSaved) {
  Init();
  Cook().MaxLevel = 57;
  ASSERT_TRUE(M()->SaveToLocal());

  Restart(Preferences::OpenFault::ReadOnly);
  log->entries.clear();
  Init();
  EXPECT_FALSE(M()->StoredSaveUnreadable());
  EXPECT_EQ(Cook().MaxLevel(), 57) << "the save is played, not a fresh install";
  EXPECT_FALSE(M()->ProgressCanBeSaved());
  EXPECT_NE(M()->ProgressNotSavedReason().find("cannot be written"), std::string::npos);
  EXPECT_TRUE(log->Contains("[storage] progress cannot be saved"));

  Cook().MaxLevel = 58;
  Step(3, 1.1);
  EXPECT_FALSE(M()->SaveToLocal());
  EXPECT_EQ(Cook().MaxLevel(), 58) << "play goes on";

  // The folder is writable again in a later process (closing this one saves
  // nothing): the stored save is the one from before.
  Restart(Preferences::OpenFault::None);
  Init();
  EXPECT_TRUE(M()->ProgressCanBeSaved());
  EXPECT_EQ(Cook().MaxLevel(), 57);
}

TEST_F(StorageSaveFaultsTest, ADiskFullAtStartIsTriedAgainAndSavingResumes) {
  struct Case {
    const char* name;
    bool storedBefore;
  };
  for (const Case& c : {Case{"fresh installation", false}, Case{"a stored save", true}}) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    if (c.storedBefore) {
      Init();
      Cook().MaxLevel = 20;
      ASSERT_TRUE(M()->SaveToLocal());
    }
    Restart(Preferences::OpenFault::DiskFull);
    Init();
    EXPECT_EQ(Cook().MaxLevel(), c.storedBefore ? 20 : 0);
    EXPECT_FALSE(M()->ProgressCanBeSaved());
    Cook().MaxLevel = 21;
    Step(2, 1.1);
    EXPECT_FALSE(M()->SaveToLocal());
    EXPECT_FALSE(M()->ProgressCanBeSaved());

    // The disk has room again: the next timed save opens the store and writes.
    Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
    Cook().MaxLevel = 22;
    Step(1, 1.1);
    EXPECT_TRUE(M()->ProgressCanBeSaved());
    EXPECT_EQ(M()->LastSavedLocalVersion(), M()->LocalVersion()) << "the timed save was written";
    EXPECT_TRUE(log->Contains("can be written again"));

    Restart(Preferences::OpenFault::None);
    Init();
    EXPECT_EQ(Cook().MaxLevel(), 22);
  }
}

}  // namespace
