// What reaches the device's store and what is read back from it: stored saves
// of every shape, an unreadable save that must never be replaced by the
// default records, a new process reading the last one's save, and a process
// killed while saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/ForkKill.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;
using engine::Preferences;
namespace fs = std::filesystem;

namespace {

// These four entries together make up one stored save. StorageManager::unreadableKey is left out
// on purpose, so a snapshot taken over this list does not change when the damaged bytes are set
// aside under that key.
const char* const kSaveKeys[] = {StorageManager::storageKey, StorageManager::localVersionKey,
                                 StorageManager::remoteVersionAckKey, StorageManager::remoteVersionLocalKey};

// Takes key and IV from the same settings on each call, so Encipher and StoredText undo each
// other, and a text enciphered here can stand in for one the manager stored.
CorvaneKit::Util::RijndaelManager DevelopmentCipher() {
  const auto& settings = ConfigurationController::Instance();
  return {settings.RijndaelKey(), settings.RijndaelIV()};
}

// Gives the form in which entries are stored: enciphered, then Base64. A failure marks the test as
// failed but does not stop it; the caller then gets an empty string.
std::string Encipher(const std::string& text) {
  auto bytes = DevelopmentCipher().EncryptStringToBytes(text);
  EXPECT_TRUE(bytes) << bytes.error;
  return bytes ? CorvaneKit::Base64::Encode(*bytes) : std::string();
}

// Reads an entry from the store itself, past the manager, so a test sees what was really written.
// An absent key, text that is not Base64 and bytes that do not decipher all give nullopt, which
// compares unequal to any expected string.
std::optional<std::string> StoredText(const std::string& key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  auto bytes = CorvaneKit::Base64::Decode(Preferences::GetString(key));
  if (!bytes) return std::nullopt;
  auto text = DevelopmentCipher().DecryptStringFromBytes(*bytes);
  if (!text) return std::nullopt;
  return *text;
}

// Trailing line breaks are cut off because an editor may end the file with one, and the stored
// entry would then differ from the intended text. The file is read as binary so that its other
// bytes arrive unchanged.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(build_paths::TestFixturesDir()) + "/storage/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::string text{std::istreambuf_iterator<char>(in), {}};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Holds the raw entries, not their deciphered text, and leaves absent keys out. Comparing two
// snapshots therefore also shows an entry that was added or removed.
std::map<std::string, std::string> SnapshotSaveEntries() {
  std::map<std::string, std::string> out;
  for (const char* key : kSaveKeys)
    if (Preferences::HasKey(key)) out[key] = Preferences::GetString(key);
  return out;
}

// Runs `body` in a forked child that ends with _exit; returns the child's pid.
using testsupport::ForkChild;
using testsupport::KillDuringLoop;

class StorageDurabilityTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so a missing key is reported once
    // here and not as a row of cipher errors.
    ASSERT_EQ(ConfigurationController::Instance().RijndaelKey().size(), 32u) << "the save key setting is missing";
  }
  void TearDown() override {
    // The checks and the log handler are set through static calls and would outlast this fixture,
    // so each is put back for the next test.
    StorageManager::SetNetworkAvailableCheck(nullptr);
    StorageManager::SetHasLoginCheck(nullptr);
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  StorageManager* M() { return StorageManager::Instance(); }
  void Init() { M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()}); }
  StorageCommon& Common() { return M()->GetStorage<StorageCommon>(); }
  StorageCook& Cook() { return M()->GetStorage<StorageCook>(); }
  static fs::path StoreFile() { return engine::Application::PersistentDataPath() / "preferences.sqlite"; }
  // A new process as far as the save can tell.
  void Restart() {
    // Reopening the store drops whatever was held only in memory, and destroying the manager makes
    // the next Instance() build a new one. HasInstance is asked first because M() would otherwise
    // create a manager just to destroy it. Init must follow before the records are used.
    Preferences::Close();
    Preferences::Open(StoreFile());
    if (StorageManager::HasInstance()) engine::DestroyImmediate(M()->gameObject());
  }
  // Stores a save the way an earlier run would have left it.
  static void Store(std::optional<std::string> data, const std::string& local, const std::string& ack,
                    const std::string& syn) {
    // Without data the save entry is left untouched. The strings are stored as given, so the
    // caller enciphers them first, or passes a damaged one deliberately.
    if (data) Preferences::SetString(StorageManager::storageKey, *data);
    Preferences::SetString(StorageManager::localVersionKey, local);
    Preferences::SetString(StorageManager::remoteVersionAckKey, ack);
    Preferences::SetString(StorageManager::remoteVersionLocalKey, syn);
    ASSERT_TRUE(Preferences::Save());
  }
};

TEST_F(StorageDurabilityTest, StoredSavesReadAsTheirShapeSays) {
  struct Case {
    const char* name;
    const char* fixture;  // nullptr: nothing stored at all
    std::function<void(StorageCommon&, StorageCook&)> check;
  };
  const std::vector<Case> cases = {
      {"fresh installation", nullptr,
       [](StorageCommon& c, StorageCook& k) {
         // Compared with a newly built record, so the case stays right when a default value
         // changes.
         EXPECT_EQ(c.ToJson(true), StorageCommon().ToJson(true));
         EXPECT_EQ(k.MaxLevel(), 0);
       }},
      {"normal", "normal.json",
       [](StorageCommon& c, StorageCook& k) {
         // This is 2^64 - 1, the largest uint64_t. It would not survive a detour through a double
         // or a signed integer.
         EXPECT_EQ(c.PlayerId(), 18446744073709551615ull);
         EXPECT_EQ(c.DeviceId(), "device-a1");
         EXPECT_EQ(c.RevenueUSDCents(), 1299u);
         EXPECT_EQ(c.OrigLocale(), "en");
         EXPECT_EQ(c.AdCountResetTime(), -1);
         EXPECT_TRUE(c.AdsUserGroupMarketingOverride());
         EXPECT_EQ(c.Marketing->Tracker(), "organic");
         EXPECT_EQ(c.ActiveData->TotalActiveDays(), 12u);
         EXPECT_EQ(c.RemoteGroupIdDatas["shop"], 4u);
         EXPECT_EQ(c.ConfigHub["shop"]->VersionAndroid(), 7);
         EXPECT_EQ(c.ConfigHub["shop"]->Duration(), 86400000);
         EXPECT_EQ(c.Extensions["theme"], "dark");
         EXPECT_EQ(k.MaxLevel(), 57);
         EXPECT_EQ(k.Energy(), 4);
         EXPECT_EQ(k.BoostsData["1"], 2);
         EXPECT_EQ(k.ReunlockLevelIds.Items(), (std::vector<std::string>{"L3", "L9"}));
       }},
      {"with nulls", "with-nulls.json",
       [](StorageCommon& c, StorageCook& k) {
         // A null in the stored JSON counts as absent: numbers stay 0, and a string is empty
         // rather than null. Members beside it, such as the email, are still read.
         EXPECT_EQ(c.PlayerId(), 0u);
         EXPECT_FALSE(c.DeviceId.IsNull());
         EXPECT_EQ(c.DeviceId(), "");
         EXPECT_EQ(c.Email(), "cook@example.com");
         EXPECT_EQ(c.Marketing->ToJson(true), StorageMarketing().ToJson(true));
         EXPECT_EQ(c.ActiveData->ContinuousActiveDays(), 3u);
         EXPECT_EQ(c.Extensions.Count(), 0);
         EXPECT_EQ(k.MaxLevel(), 0);
         EXPECT_EQ(k.LastLevel(), 56);
         EXPECT_EQ(k.BoostsData.Count(), 0);
       }},
      {"unknown member", "unknown-member.json",
       [](StorageCommon& c, StorageCook& k) {
         EXPECT_EQ(c.PlayerId(), 77u) << "a property name is no field name";
         EXPECT_EQ(k.MaxLevel(), 12);
       }},
      {"no StorageCook member", "no-storagecook.json",
       [](StorageCommon& c, StorageCook& k) {
         EXPECT_EQ(c.PlayerId(), 501u);
         EXPECT_EQ(k.ToJson(true), StorageCook().ToJson(true));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    // The three versions differ (local 120, ACK 100, SYN 110), so reading one entry into another's
    // field shows up in the checks below.
    if (c.fixture) Store(Encipher(Fixture(c.fixture)), Encipher("120"), Encipher("100"), Encipher("110"));
    Init();
    EXPECT_FALSE(M()->StoredSaveUnreadable());
    c.check(Common(), Cook());
    // Reading is no change: the versions are the stored ones.
    EXPECT_EQ(M()->LocalVersion(), c.fixture ? 120u : 0u);
    EXPECT_EQ(M()->RemoteVersionACK(), c.fixture ? 100u : 0u);
    EXPECT_EQ(M()->RemoteVersionSYN(), c.fixture ? 110u : 0u);
    // For the fresh installation this expects "0" in the store although no save has been asked for
    // yet: Init has written the entry by then.
    EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), c.fixture ? "100" : "0");
    // The next save holds the registered records only.
    ASSERT_TRUE(M()->SaveToLocal());
    // Two members are left, StorageCommon and StorageCook, whatever else the fixture held. The
    // case without a StorageCook member gains one with its defaults.
    Json stored = Json::parse(*StoredText(StorageManager::storageKey));
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_FALSE(stored.contains("StorageRetiredEvent"));
    EXPECT_EQ(stored["StorageCommon"], Json::parse(M()->ToJson())["StorageCommon"]);
  }
}

// Each case holds an entry that fails at a different stage: deciphering, JSON parsing or the shape
// of a record. The test then tries the ways a save could be written, checks that the four entries
// are unchanged, and finally ends the hold in one of two ways.
TEST_F(StorageDurabilityTest, UnreadableStoredSaveIsNeverReplacedByTheDefaults) {
  enum class Settle { ServerCopy, PlayerChoice };
  struct Case {
    const char* name;
    std::string data;  // the stored "StorageData" entry
    const char* problem;
    Settle settle;
  };
  const std::vector<Case> cases = {
      {"undecipherable", Fixture("undecipherable.txt"), "cannot be deciphered", Settle::ServerCopy},
      {"not Base64", Fixture("not-base64.txt"), "cannot be deciphered", Settle::PlayerChoice},
      {"not JSON", Encipher(Fixture("not-json.txt")), "not JSON", Settle::PlayerChoice},
      {"a record that is no object", Encipher(Fixture("wrong-member-type.json")), "member StorageCook",
       Settle::ServerCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    // With network and login both reported as present, the unreadable save is what holds uploads
    // back, not a missing connection.
    StorageManager::SetNetworkAvailableCheck([] { return true; });
    StorageManager::SetHasLoginCheck([] { return true; });
    Store(c.data, Encipher("40"), Encipher("30"), Encipher("30"));
    // Taken before Init, so a write made while loading would be noticed as well.
    const auto stored = SnapshotSaveEntries();

    Init();
    ASSERT_TRUE(M()->StoredSaveUnreadable());
    EXPECT_NE(M()->StoredSaveProblem().find(c.problem), std::string::npos) << M()->StoredSaveProblem();
    EXPECT_TRUE(log->Contains("the stored save cannot be read (" + M()->StoredSaveProblem() + ")"));
    EXPECT_EQ(M()->LocalVersion(), 40u);
    EXPECT_EQ(Cook().MaxLevel(), 0) << "the records keep their defaults";

    // Everything that would write the save or upload it.
    Cook().MaxLevel = 3;
    Cook().Energy = 9;                       // forces a local save
    Common().Extensions.Set("k", "v");       // forces an upload
    Step(100, 0.5);                          // timers, device refreshes
    // An upload would clear this flag and set the tick time back to 0, as the end of the
    // PlayerChoice branch shows. Here 100 steps of 0.5 s add up to 50 s, well past 30, and neither
    // has happened.
    EXPECT_TRUE(M()->SyncForceRemote()) << "an upload started";
    EXPECT_GT(M()->RemoteTickTime(), 30) << "an upload started";
    EXPECT_FALSE(M()->SaveToLocal());
    // The callback still runs while the save is held; only writing its result to the store is
    // blocked.
    EXPECT_TRUE(M()->RunOnce([&] { Cook().Energy = 20; }));
    M()->Release();
    M()->Reload();
    Step(10, 0.5);
    Restart();
    Init();
    EXPECT_TRUE(M()->StoredSaveUnreadable()) << "still unreadable for the next process";
    Common().Extensions.Set("k", "w");
    Step(10, 0.5);

    EXPECT_EQ(SnapshotSaveEntries(), stored) << "a stored entry was overwritten";
    EXPECT_TRUE(M()->SyncForceRemote()) << "an upload started";
    // The manager is new since the restart, so its timer has counted just these 10 steps of 0.5 s.
    // Exactly 5 means it was not reset in between.
    EXPECT_FLOAT_EQ(M()->RemoteTickTime(), 5);

    if (c.settle == Settle::ServerCopy) {
      StorageCook serverCook;
      serverCook.MaxLevel = 88;
      Profile server;
      server.set_json(Json{{"StorageCook", serverCook.ToJson(true)}}.dump());
      server.set_version(55);
      // Taking the server's profile ends the hold and writes at once, with no step in between:
      // level 88 replaces the unreadable entry, and the server's version 55 becomes the local one.
      M()->ResolveProfileConfict(server, true);
      EXPECT_FALSE(M()->StoredSaveUnreadable());
      EXPECT_EQ(Json::parse(*StoredText(StorageManager::storageKey))["StorageCook"]["maxLevel"], 88);
      EXPECT_EQ(StoredText(StorageManager::localVersionKey), "55");
    } else {
      // Ends the hold without a server copy, so the records now in memory become the save. The
      // write itself comes with the timed save in the 1.1 s step, and the upload requested by the
      // Extensions change above starts in that step too.
      M()->SettleUnreadableStoredSave();
      Cook().MaxLevel = 5;
      Step(1, 1.1);
      EXPECT_EQ(Json::parse(*StoredText(StorageManager::storageKey))["StorageCook"]["maxLevel"], 5);
      EXPECT_EQ(StoredText(StorageManager::localVersionKey), std::to_string(M()->LastSavedLocalVersion()));
      EXPECT_FALSE(M()->SyncForceRemote()) << "uploads resume";
      EXPECT_FLOAT_EQ(M()->RemoteTickTime(), 0);
    }
  }
}

TEST_F(StorageDurabilityTest, UnreadableVersionEntryIsKeptUntilTheNextSave) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Two kinds of damage: "!!" is not Base64, while "12a" deciphers well but is no number and must
  // not be read as 12. The third version is good and has to be read regardless of the other two.
  Store(Encipher(Fixture("normal.json")), "!!", Encipher("12a"), Encipher("110"));
  const auto stored = SnapshotSaveEntries();
  Init();
  EXPECT_FALSE(M()->StoredSaveUnreadable()) << "the records themselves were read";
  EXPECT_EQ(Cook().MaxLevel(), 57);
  EXPECT_EQ(M()->LocalVersion(), 0u);
  EXPECT_EQ(M()->RemoteVersionACK(), 0u);
  EXPECT_EQ(M()->RemoteVersionSYN(), 110u);
  // The fallback to 0 exists in memory only. Loading leaves the damaged text in place until a real
  // save replaces it.
  EXPECT_EQ(Preferences::GetString(StorageManager::localVersionKey), stored.at(StorageManager::localVersionKey));
  EXPECT_EQ(Preferences::GetString(StorageManager::remoteVersionAckKey), stored.at(StorageManager::remoteVersionAckKey));
  EXPECT_TRUE(log->Contains("StorageVersion cannot be read"));
  EXPECT_TRUE(log->Contains("RemoteStorageVersion cannot be read"));

  Cook().MaxLevel = 58;
  Step(1, 1.1);
  EXPECT_EQ(StoredText(StorageManager::localVersionKey), std::to_string(M()->LastSavedLocalVersion()));
  EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), "0");
}

TEST_F(StorageDurabilityTest, NextProcessReadsWhatTheLastOneSaved) {
  // An open SQLite connection must not be carried across a fork, so the parent closes the store
  // first and each process opens its own.
  Preferences::Close();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = ForkChild([&] {
    close(fds[0]);
    Preferences::Open(StoreFile());
    Init();
    M()->SetRemoteVersionACK(7);  // persisted by itself
    Cook().MaxLevel = 42;
    Common().Email = "cook@example.com";
    engine::World::Step(1.1);  // the timed save, the last write
    uint64_t saved = M()->LastSavedLocalVersion();
    if (write(fds[1], &saved, sizeof saved) != sizeof saved) _exit(3);
    _exit(0);  // no Close: only what was committed survives
  });
  ASSERT_GT(pid, 0);
  // Once the parent's write end is closed, a child that dies early makes read return 0. With it
  // open, the read would wait forever.
  close(fds[1]);
  uint64_t saved = 0;
  ASSERT_EQ(read(fds[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  Preferences::Open(StoreFile());
  Init();
  EXPECT_EQ(Cook().MaxLevel(), 42);
  EXPECT_EQ(Common().Email(), "cook@example.com");
  EXPECT_GT(saved, 0u);
  EXPECT_EQ(M()->LocalVersion(), saved);
  EXPECT_EQ(M()->RemoteVersionACK(), 7u);
}

// Each save of the child makes the name depend on the version it is saved
// with; a stored save from two different saves would not match.
std::string Blob(uint64_t n) { return std::string(static_cast<size_t>(n % 700) * 7, 'x') + std::to_string(n); }

// Each round kills a saving child at a random moment, then checks from the parent that the version
// and both records in the store belong to one and the same save. Later rounds go on from the store
// the killed child left.
TEST_F(StorageDurabilityTest, KilledWhileSavingLeavesOneWholeSave) {
  Preferences::Close();
  std::mt19937 rng(std::random_device{}());
  uint64_t previous = 0;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    uint64_t reported = KillDuringLoop<uint64_t>(
        [&] {
          Preferences::Open(StoreFile());
          Init();
          // The child loads what the previous round's kill left behind, so a save that no longer
          // reads ends it with its own exit code.
          if (M()->StoredSaveUnreadable()) _exit(4);
        },
        [&] {
          uint64_t v = M()->LocalVersion();
          // Each change raises the local version by one. From v = 10, the name is Blob(11), 77 x's
          // and "11", and the level is 12, which is also the version saved. A whole save thus has
          // a level equal to its version and a name made from the version minus one.
          Common().Name = Blob(v + 1);                // version v + 1
          Cook().MaxLevel = static_cast<int>(v + 2);  // version v + 2
          if (!M()->SaveToLocal()) _exit(2);
          return M()->LocalVersion();
        },
        rng);

    Preferences::Open(StoreFile());
    EXPECT_FALSE(fs::exists(StoreFile().string() + ".corrupt"));
    auto version = StoredText(StorageManager::localVersionKey);
    auto data = StoredText(StorageManager::storageKey);
    ASSERT_TRUE(version && data);
    uint64_t v = std::stoull(*version);
    // The kill may fall between a commit and its report, so the store may be ahead of the reported
    // version but not behind it.
    EXPECT_GE(v, reported) << "a completed save was lost";
    EXPECT_GT(v, previous);
    Json map = Json::parse(*data);
    EXPECT_EQ(map["StorageCook"]["maxLevel"], v) << "the save and its version come from different saves";
    EXPECT_EQ(map["StorageCommon"]["name"], Blob(v - 1));
    EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), "0");
    EXPECT_EQ(StoredText(StorageManager::remoteVersionLocalKey), "0");
    previous = v;
    // Closed again before the next round forks.
    Preferences::Close();
  }
}

}  // namespace
