// The save manager: registry, local save, version counters, the per-frame
// schedule of local saves, uploads and device refreshes, ClearAll and RunOnce.
#include "storage/StorageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit::Storage;
using engine::Preferences;

namespace {

// A third record class beside the two real ones. It is registered twice in the registry test to
// show what happens when two records of one class meet.
class StorageOther : public StorageBase {
 public:
  Field<int> Value{this, "value"};
};

// Deciphers a stored entry with the deployment's save key; nullopt when it is
// absent or does not decipher.
std::optional<std::string> StoredText(const std::string& key) {
  // A missing key returns early here, so absence is told apart from an entry that exists but holds
  // an empty string.
  if (!Preferences::HasKey(key)) return std::nullopt;
  const auto& settings = ConfigurationController::Instance();
  CorvaneKit::Util::RijndaelManager cipher(settings.RijndaelKey(), settings.RijndaelIV());
  // Entries are stored as Base64 text over the cipher bytes, so decoding comes before deciphering.
  // A failure at either stage gives nullopt, and a test comparing the result with a value then
  // fails instead of crashing.
  auto bytes = CorvaneKit::Base64::Decode(Preferences::GetString(key));
  if (!bytes) return std::nullopt;
  auto text = cipher.DecryptStringFromBytes(*bytes);
  if (!text) return std::nullopt;
  return *text;
}

// Drives the manager by hand: a test changes records, steps frames of a chosen length, and then
// compares the manager's counters with what the store really holds. The stored side is deciphered
// independently through StoredText, so an error in the manager's own reading cannot hide one in
// its writing.
class StorageManagerTest : public testsupport::WorldTest {
 public:
  void SetUp() override {
    WorldTest::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing key is reported
    // once here rather than as a string of failed decipherings.
    ASSERT_EQ(ConfigurationController::Instance().RijndaelKey().size(), 32u) << "the save key setting is missing";
    // The lambdas read the members at the time of each call, so a test switches a condition simply
    // by assigning network or login.
    StorageManager::SetNetworkAvailableCheck([this] { return network; });
    StorageManager::SetHasLoginCheck([this] { return login; });
  }
  void TearDown() override {
    // The checks are set through static functions and capture this, so they must be dropped before
    // the fixture object is destroyed.
    StorageManager::SetNetworkAvailableCheck(nullptr);
    StorageManager::SetHasLoginCheck(nullptr);
    engine::Time::SetTimeScale(1);
    WorldTest::TearDown();
  }

  // Asks for the instance on each call instead of keeping a pointer, because Restart and the world
  // resets inside the case loops replace the manager.
  StorageManager* M() { return StorageManager::Instance(); }
  void Init() { M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()}); }
  StorageCommon& Common() { return M()->GetStorage<StorageCommon>(); }
  StorageCook& Cook() { return M()->GetStorage<StorageCook>(); }

  // Init, then the first device refresh and the save it causes, so that
  // nothing changes by itself afterwards.
  void InitQuiet() {
    Init();
    // 1.1 s is just past the first refresh interval of 1 s, so the refresh happens in this frame.
    Step(1, 1.1);
    // The save caused by the refresh falls in this short frame and sets the local timer back to 0.
    // Tests that reach an interval exactly, such as 8 frames of 0.125 s, rely on that starting
    // point.
    Step(1, 0.01);
    ASSERT_EQ(StoredVersion(), M()->LocalVersion());
  }

  // Gives nullopt until a version has been stored, so comparing the value before and after a frame
  // also notices the very first save. A save that keeps the version number is not visible this
  // way.
  static std::optional<uint64_t> StoredVersion() {
    auto text = StoredText(StorageManager::localVersionKey);
    if (!text) return std::nullopt;
    return std::stoull(*text);
  }
  static Json StoredMap() {
    auto text = StoredText(StorageManager::storageKey);
    return text ? Json::parse(*text) : Json();
  }
  // A new process as far as the save can tell: the store is reopened and the
  // manager made anew.
  void Restart() {
    // The path is taken while the store is still open. Reopening means later reads see only what
    // reached the file. DestroyImmediate is needed because a plain Destroy takes effect only at
    // the end of the frame. Init is left to the caller, so a test can look at the store before a
    // new manager reads it.
    auto path = engine::Application::PersistentDataPath() / "preferences.sqlite";
    Preferences::Close();
    Preferences::Open(path);
    engine::DestroyImmediate(M()->gameObject());
  }

  // Both start false, so no timed or forced upload goes out unless a test turns them on.
  bool network = false;
  bool login = false;
};

TEST_F(StorageManagerTest, ChangeIsStoredWithinASecondAndReadBackAfterRestart) {
  InitQuiet();
  Cook().MaxLevel = 42;
  Common().Email = "cook@example.com";
  Step(1, 1.1);
  Json map = StoredMap();
  EXPECT_EQ(map["StorageCook"]["maxLevel"], 42);
  EXPECT_EQ(map["StorageCommon"]["email"], "cook@example.com");
  EXPECT_EQ(StoredVersion(), M()->LocalVersion());
  EXPECT_EQ(M()->LastSavedLocalVersion(), M()->LocalVersion());
  // Only the two root records, in registration order.
  std::vector<std::string> members;
  for (auto& [name, value] : map.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"StorageCommon", "StorageCook"}));

  // The version must come back unchanged: filling the records from the store during Init does not
  // count as a change.
  uint64_t version = M()->LocalVersion();
  Restart();
  Init();
  EXPECT_EQ(Cook().MaxLevel(), 42);
  EXPECT_EQ(Common().Email(), "cook@example.com");
  EXPECT_EQ(M()->LocalVersion(), version);
}

TEST_F(StorageManagerTest, LocalSaveSchedule) {
  enum Change { None, Plain, Forced };
  struct Frame {
    double dt;
    Change change;  // made before the frame
    bool saved;     // the frame wrote a local save
    float scale = 1;
  };
  struct Case {
    const char* name;
    std::vector<Frame> frames;
  };
  // Appends n copies of a frame to a list, so a case can spell out its interesting frames and pad
  // the rest of the interval.
  auto repeat = [](std::vector<Frame> base, int n, Frame f) {
    for (int i = 0; i < n; ++i) base.push_back(f);
    return base;
  };
  // The frames are counted from the zeroed timer InitQuiet leaves. In the forced case the save at
  // index 2 restarts the timer; indices 3 to 10 add up to exactly 1 s, and index 11 makes 1.125 s
  // and saves. In the last case the frames at scale 0 add nothing, so after the forced save 0.6 s
  // is too little and 1.2 s is enough.
  const std::vector<Case> cases = {
      // 8 frames of 0.125 s reach exactly 1 s: not yet more than the interval.
      {"several changes within a second make one save",
       repeat(repeat({{0.125, Plain, false}, {0.125, None, false}, {0.125, Plain, false}, {0.125, Plain, false}}, 4,
                     {0.125, None, false}),
              1, {0.125, None, true})},
      {"forced change saves on the next frame and restarts the timer",
       repeat(repeat({{0.125, Plain, false}, {0.125, None, false}, {0.125, Forced, true}, {0.125, Plain, false}}, 7,
                     {0.125, None, false}),
              1, {0.125, None, true})},
      {"change after more than a second idle saves on the next frame",
       {{0.5, None, false}, {0.5, None, false}, {0.5, None, false}, {0.016, Plain, true}}},
      {"no change, no save", repeat({}, 20, {0.5, None, false})},
      {"timers stand still at time scale 0",
       {{1, Plain, false, 0}, {5, None, false, 0}, {5, None, false, 0}, {1, Forced, true, 0},
        {1, Plain, false, 0}, {5, None, false, 0}, {0.6, None, false}, {0.6, None, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own world, or the timers and versions of the previous case would shift
    // its schedule.
    engine::World::Reset();
    InitQuiet();
    std::vector<int> expected, actual;
    int level = 0;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      if (f.change == Plain) Cook().MaxLevel = ++level;
      // Energy is a forcing field. Adding to the current value makes sure the assignment is a real
      // change.
      if (f.change == Forced) Cook().Energy = Cook().Energy() + 1;
      engine::Time::SetTimeScale(f.scale);
      // Read after the change but before the frame: a setter raises only the manager's version, so
      // a difference in the stored one can come only from a save made by the frame itself.
      auto before = StoredVersion();
      Step(1, f.dt);
      if (f.saved) expected.push_back(static_cast<int>(i));
      if (StoredVersion() != before) actual.push_back(static_cast<int>(i));
    }
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(actual, expected);
    // Whatever was saved last holds every change made before it.
    if (!expected.empty() && expected.back() == static_cast<int>(c.frames.size()) - 1) {
      EXPECT_EQ(StoredMap()["StorageCook"]["maxLevel"], level);
      EXPECT_EQ(StoredVersion(), M()->LocalVersion());
    }
  }
}

TEST_F(StorageManagerTest, ForcingFlagStaysSetUntilTheSave) {
  InitQuiet();
  // Two changes before one frame show that the flag is a state and not a toggle or a count: the
  // second leaves it set, and a single save clears it.
  Cook().BoostsData.Set("1", 1);  // a forcing container
  Cook().BoostsData.Set("2", 1);
  EXPECT_TRUE(M()->SyncForce());
  // A forced save is not held back by the upload conditions or the timer.
  Step(1, 0.001);
  EXPECT_FALSE(M()->SyncForce());
  EXPECT_EQ(StoredMap()["StorageCook"]["boostsData"], Json::parse(R"({"1":1,"2":1})"));
  EXPECT_FLOAT_EQ(M()->LocalTickTime(), 0);
}

TEST_F(StorageManagerTest, UploadStartsOnlyWhenEveryConditionHolds) {
  struct Case {
    const char* name;
    std::function<void(StorageManagerTest&)> block;    // a condition that fails
    std::function<void(StorageManagerTest&)> unblock;  // restores it
  };
  const std::vector<Case> cases = {
      {"network down", [](auto& t) { t.network = false; }, [](auto& t) { t.network = true; }},
      {"logged out", [](auto& t) { t.login = false; }, [](auto& t) { t.login = true; }},
      {"request in flight", [](auto& t) { t.M()->SetSyncLock(true); }, [](auto& t) { t.M()->SetSyncLock(false); }},
      {"server holds the local version",
       [](auto& t) { t.M()->SetRemoteVersionACK(t.M()->LocalVersion()); },
       [](auto& t) { t.Cook().MaxLevel = t.Cook().MaxLevel() + 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    network = login = true;
    InitQuiet();
    // An upload needs the local version to be above the confirmed one. Without this the cases
    // would pass for the wrong reason.
    ASSERT_LT(M()->RemoteVersionACK(), M()->LocalVersion());
    // Changed before the block is applied, because the last case confirms the current local
    // version and a later change would lift its own block.
    Cook().MaxLevel = 7;
    c.block(*this);
    // 62 frames of 0.5 s make 31 s, past the 30 s upload interval. The timer keeps running while a
    // condition fails, and since starting an upload sets it to 0, a value above 30 proves that
    // none started.
    Step(62, 0.5);
    EXPECT_GT(M()->RemoteTickTime(), 30) << "no upload may start";
    EXPECT_EQ(StoredMap()["StorageCook"]["maxLevel"], 7) << "local saves go on";
    c.unblock(*this);
    Step(1, 0.016);  // the timer is long past its interval: at once
    EXPECT_FLOAT_EQ(M()->RemoteTickTime(), 0) << "upload started";
  }
}

TEST_F(StorageManagerTest, UploadTimerAndForcedUpload) {
  network = login = true;
  InitQuiet();
  // A change of a container built to force an upload starts one at once.
  Common().Extensions.Set("k", "v");
  EXPECT_TRUE(M()->SyncForceRemote());
  EXPECT_TRUE(M()->SyncForce());
  Step(1, 0.125);
  EXPECT_FALSE(M()->SyncForceRemote());
  EXPECT_FLOAT_EQ(M()->RemoteTickTime(), 0);
  EXPECT_EQ(StoredMap()["StorageCommon"]["extensions"]["k"], "v");

  // The timed upload: 30 s exactly is not more than the interval.
  Step(240, 0.125);
  EXPECT_FLOAT_EQ(M()->RemoteTickTime(), 30);
  Step(1, 0.125);
  EXPECT_FLOAT_EQ(M()->RemoteTickTime(), 0);

  // Logged out, the forcing flag waits for the login.
  login = false;
  Common().Extensions.Set("k", "w");
  Step(3, 0.016);
  EXPECT_TRUE(M()->SyncForceRemote());
  login = true;
  Step(1, 0.016);
  EXPECT_FALSE(M()->SyncForceRemote());
}

TEST_F(StorageManagerTest, DeviceRefreshIntervalDoublesUpToItsCap) {
  // Each device refresh asks the attribution source once, so the recorded game times are the times
  // of the refreshes.
  struct CountingSource : AttributionSource {
    std::optional<InstallAttribution> GetAdjustAttribution() override {
      times.push_back(engine::Time::GameTime());
      return std::nullopt;
    }
    std::vector<double> times;
  };
  auto source = std::make_shared<CountingSource>();
  // Set before Init so that the first refresh is already recorded.
  AttributionSource::Set(source);
  Init();
  // 300 s of game time. The nine expected gaps sum to 259.5 s and a tenth refresh would come at
  // 324 s, so the run holds just the nine that are checked.
  Step(600, 0.5);
  AttributionSource::Set(nullptr);
  std::vector<double> gaps;
  double last = 0;
  for (double t : source->times) gaps.push_back(t - last), last = t;
  // Each refresh comes on the first frame past its interval.
  ASSERT_GE(gaps.size(), 9u);
  // The intervals are 1, 2, 4 and so on up to 64 s. An interval must be exceeded, not just
  // reached, so with 0.5 s frames each gap is half a second longer.
  const double expected[] = {1.5, 2.5, 4.5, 8.5, 16.5, 32.5, 64.5, 64.5, 64.5};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_DOUBLE_EQ(gaps[i], expected[i]) << "refresh " << i;
  EXPECT_FLOAT_EQ(M()->RefreshInterval(), 64);
}

TEST_F(StorageManagerTest, RegistryLookups) {
  EXPECT_THROW(M()->GetStorage<StorageCommon>(), std::out_of_range) << "before Init";
  auto first = std::make_shared<StorageOther>();
  auto second = std::make_shared<StorageOther>();
  // The registry is keyed by class, so the two StorageOther records compete for one entry.
  M()->Init({std::make_shared<StorageCommon>(), first, std::make_shared<StorageCook>(), second});
  EXPECT_EQ(&M()->GetStorage<StorageOther>(), second.get()) << "a second record of a class replaces the first";
  EXPECT_EQ(&Common(), &Common());
  EXPECT_THROW(M()->GetStorage<StorageActiveData>(), std::out_of_range) << "not registered";
  // The replacing record keeps the first one's place in the save map.
  std::vector<std::string> members;
  Json map = Json::parse(M()->ToJson());
  for (auto& [name, value] : map.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"StorageCommon", "StorageOther", "StorageCook"}));
  // A second Init is ignored.
  StorageCommon* common = &Common();
  M()->Init({std::make_shared<StorageCommon>()});
  EXPECT_EQ(&Common(), common);
  EXPECT_EQ(&M()->GetStorage<StorageOther>(), second.get());
}

// A kept handle gives what GetStorage gives now (the same record, or the same
// refusal): through a first Init, a second Init that changes nothing, a
// manager destroyed (deferred or at once) and made anew, and its own Init.
TEST_F(StorageManagerTest, RecordHandleFollowsTheRegistry) {
  RecordHandle<StorageCook> handle;
  RecordHandle<StorageCommon> notRegistered;
  // Compares the handle with a fresh lookup at this moment. A refusal counts as an answer too:
  // when GetStorage throws out_of_range, the handle must throw the same and not return a record it
  // remembered.
  auto same = [&](const char* when) {
    StorageCook* fresh = nullptr;
    try {
      fresh = &M()->GetStorage<StorageCook>();
    } catch (const std::out_of_range&) {
    }
    if (fresh) {
      EXPECT_EQ(&handle.Get(), fresh) << when;
    } else {
      EXPECT_THROW(handle.Get(), std::out_of_range) << when;
    }
  };
  same("before Init");
  Init();
  same("after Init");
  EXPECT_EQ(&handle.Get(), &Cook());
  M()->Init({std::make_shared<StorageCook>()});
  same("a second Init is ignored");

  // Destroy is deferred, so the handle is checked both while the old manager is still waiting to
  // go and after the frame that removes it.
  engine::Destroy(M()->gameObject());
  same("destroy asked");
  Step(1, 0.01);
  same("destroyed at the end of the frame");
  // The test keeps its own reference to this record. It stays alive after its manager is gone, so
  // the record made later cannot reuse its address and the final inequality is meaningful.
  auto cook = std::make_shared<StorageCook>();
  M()->Init({cook});
  same("a new manager's Init");
  EXPECT_EQ(&handle.Get(), cook.get());

  Restart();
  same("destroyed at once");
  M()->Init({std::make_shared<StorageCook>()});
  same("Init again");
  EXPECT_NE(&handle.Get(), cook.get());
  // The last manager was initialised with a StorageCook alone, so this handle's class has no
  // record in it.
  EXPECT_THROW(notRegistered.Get(), std::out_of_range) << "not registered";
}

TEST_F(StorageManagerTest, ServerFormWritesNullsLocalFormLeavesThemOut) {
  Init();
  Common().Email.SetNull();
  Json server = Json::parse(M()->ToJson());
  EXPECT_TRUE(server["StorageCommon"].contains("email"));
  EXPECT_TRUE(server["StorageCommon"]["email"].is_null());
  ASSERT_TRUE(M()->SaveToLocal());
  EXPECT_FALSE(StoredMap()["StorageCommon"].contains("email"));
  // Reading accepts both forms alike.
  uint64_t version = M()->LocalVersion();
  Common().Email = "x";
  // The server text holds a null email, written before the field was set to "x". The one version
  // step expected below comes from that assignment, not from the filling.
  ASSERT_TRUE(M()->FromJson(server.dump()));
  EXPECT_EQ(Common().Email(), "x") << "a null member leaves the field";
  EXPECT_EQ(M()->LocalVersion(), version + 1) << "filling raises nothing";
  // Refused inputs: a map that is not an object, and a record whose value is not an object.
  EXPECT_FALSE(M()->FromJson("[1,2]"));
  EXPECT_FALSE(M()->FromJson("{\"StorageCook\": 3}"));
}

TEST_F(StorageManagerTest, SaveWithoutChangeKeepsTheVersionAndStampsUpdatedAt) {
  InitQuiet();
  uint64_t version = M()->LocalVersion();
  // An old stamp makes the new one recognisable. The assignment raises the version like any other
  // change, so the version is put back next and the saves run with nothing to store.
  Common().UpdatedAt = 1;
  M()->SetLocalVersion(version);
  ASSERT_TRUE(M()->SaveToLocal());
  ASSERT_TRUE(M()->SaveToLocal());  // twice, perhaps within one millisecond
  EXPECT_EQ(M()->LocalVersion(), version);
  EXPECT_EQ(StoredVersion(), version);
  EXPECT_GT(Common().UpdatedAt(), 1600000000000u);
  EXPECT_EQ(StoredMap()["StorageCommon"]["updatedAt"], Common().UpdatedAt());
  // And the schedule sees nothing to save.
  auto stamp = Common().UpdatedAt();
  Step(10, 0.5);
  EXPECT_EQ(StoredMap()["StorageCommon"]["updatedAt"], stamp);
}

TEST_F(StorageManagerTest, RemoteVersionsArePersistedOnEveryAssignment) {
  Init();
  EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), "0") << "created by the read";
  EXPECT_EQ(StoredText(StorageManager::remoteVersionLocalKey), "0");
  // The largest 64-bit value shows that the versions are stored as full unsigned decimal text. A
  // signed or floating-point step on the way would lose it.
  M()->SetRemoteVersionACK(18446744073709551615ull);
  M()->SetRemoteVersionSYN(12);
  EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), "18446744073709551615");
  EXPECT_EQ(StoredText(StorageManager::remoteVersionLocalKey), "12");
  Restart();
  Init();
  EXPECT_EQ(M()->RemoteVersionACK(), 18446744073709551615ull);
  EXPECT_EQ(M()->RemoteVersionSYN(), 12u);
  // No frame was stepped, so the two remote versions reached the store by their setters alone.
  EXPECT_EQ(M()->LocalVersion(), 0u) << "no local save was written";
}

TEST_F(StorageManagerTest, IntervalsIgnoreValuesNotAboveZero) {
  InitQuiet();
  for (float bad : {0.f, -1.f}) {
    M()->SetLocalInterval(bad);
    M()->SetRemoteInterval(bad);
  }
  EXPECT_FLOAT_EQ(M()->LocalInterval(), 1);
  EXPECT_FLOAT_EQ(M()->RemoteInterval(), 30);
  M()->SetLocalInterval(2);
  Cook().MaxLevel = 3;
  auto before = StoredVersion();
  // Four frames reach the new 2 s interval exactly and do not save; the fifth makes 2.5 s and
  // does.
  Step(4, 0.5);
  EXPECT_EQ(StoredVersion(), before) << "2 s exactly";
  Step(1, 0.5);
  EXPECT_NE(StoredVersion(), before);
}

TEST_F(StorageManagerTest, ClearAllErasesEveryPreferenceAndResetsTheSave) {
  InitQuiet();
  EXPECT_TRUE(M()->RunOnce([] {}));
  // Entries that do not belong to the save, to show that ClearAll empties the whole preference
  // store and not just the manager's keys.
  Preferences::SetString("token", "t-123");
  Preferences::SetInt("group", 2);
  Cook().MaxLevel = 9;
  Common().PlayerId = 44;
  Common().Marketing->Tracker = "ads";
  Common().ConfigHub.Set("shop", std::make_shared<StorageConfigHub>());
  M()->SetRemoteVersionACK(5);
  M()->SetRemoteVersionSYN(6);
  ASSERT_TRUE(M()->SaveToLocal());
  // Kept to check that ClearAll empties the nested record in place, so references to it held
  // elsewhere stay valid.
  StorageMarketing* marketing = &Common().Marketing.Get();

  M()->ClearAll();
  EXPECT_EQ(Cook().MaxLevel(), 0);
  EXPECT_EQ(Common().PlayerId(), 0u);
  EXPECT_EQ(Common().Marketing->Tracker(), "");
  EXPECT_EQ(&Common().Marketing.Get(), marketing) << "nested records are kept, emptied";
  EXPECT_EQ(Common().ConfigHub.Count(), 0);
  EXPECT_EQ(M()->LocalVersion(), 0u);
  EXPECT_EQ(M()->RemoteVersionACK(), 0u);
  EXPECT_EQ(M()->RemoteVersionSYN(), 0u);

  Restart();  // what reached the store
  EXPECT_FALSE(Preferences::HasKey("token"));
  EXPECT_FALSE(Preferences::HasKey("group"));
  EXPECT_FALSE(Preferences::HasKey(StorageManager::runOnceKey));
  EXPECT_EQ(StoredText(StorageManager::localVersionKey), "0");
  EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), "0");
  EXPECT_EQ(StoredText(StorageManager::remoteVersionLocalKey), "0");
  // ClearAll also writes a save of the emptied records, so the store holds a map with default
  // values rather than no map.
  Json map = StoredMap();
  EXPECT_EQ(map["StorageCook"]["maxLevel"], 0);
  EXPECT_EQ(map["StorageCommon"]["playerId"], 0);
  Init();
  EXPECT_TRUE(M()->RunOnce([] {})) << "RunOnce runs again after ClearAll";
}

TEST_F(StorageManagerTest, RunOnceRunsOnceAndStoresWhatItGrantedAtOnce) {
  Init();
  int runs = 0;
  // No frame is stepped between this call and the checks, so what the callback granted can only
  // have been stored by RunOnce itself.
  EXPECT_TRUE(M()->RunOnce([&] {
    ++runs;
    Cook().MaxLevel = 3;  // not a forcing field: without RunOnce's save it would wait a second
  }));
  EXPECT_FALSE(M()->RunOnce([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Preferences::GetString(StorageManager::runOnceKey), "True") << "not enciphered";
  EXPECT_EQ(StoredMap()["StorageCook"]["maxLevel"], 3);
  Restart();
  Init();
  EXPECT_FALSE(M()->RunOnce([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
}

TEST_F(StorageManagerTest, ReleaseSavesAndStopsReloadRereads) {
  InitQuiet();
  Cook().MaxLevel = 5;
  // Release saves at once and stops the frame work, but the records stay reachable, which is why
  // Cook() still works below.
  M()->Release();
  EXPECT_FALSE(M()->Inited());
  EXPECT_EQ(StoredMap()["StorageCook"]["maxLevel"], 5);
  Cook().MaxLevel = 6;  // not saved: the per-frame work is stopped
  Step(10, 0.5);
  EXPECT_EQ(StoredMap()["StorageCook"]["maxLevel"], 5);
  // Reads the stored save over the records, so the unsaved 6 gives way to 5.
  M()->Reload();
  EXPECT_TRUE(M()->Inited());
  EXPECT_EQ(Cook().MaxLevel(), 5);
  EXPECT_EQ(M()->LocalVersion(), StoredVersion());
  M()->Reload();  // while initialised: nothing
  EXPECT_EQ(Cook().MaxLevel(), 5);
}

TEST_F(StorageManagerTest, ResolvingAConflictSetsTheVersions) {
  struct Case {
    const char* name;
    bool useServer;
    uint64_t local, server;
    uint64_t wantLocal;
  };
  // Keeping the device's save needs a version above the server's: local 15 against server 20
  // becomes 21, while 25 is already higher and stays. Taking the server's copy adopts its version,
  // even when that lowers the local one from 25 to 20.
  const std::vector<Case> cases = {
      {"keep device, server ahead", false, 15, 20, 21},
      {"keep device, device ahead", false, 25, 20, 25},
      {"take server", true, 25, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    Init();
    Cook().MaxLevel = 4;
    StorageCook serverCook;  // its setters raise the manager's version too: set it first
    serverCook.MaxLevel = 30;
    Profile server;
    server.set_json(Json{{"StorageCook", serverCook.ToJson(true)}}.dump());
    server.set_version(c.server);
    M()->SetLocalVersion(c.local);
    M()->ResolveProfileConfict(server, c.useServer);
    EXPECT_EQ(M()->LocalVersion(), c.wantLocal);
    EXPECT_EQ(M()->RemoteVersionACK(), c.server);
    EXPECT_EQ(M()->RemoteVersionSYN(), c.server);
    EXPECT_EQ(Cook().MaxLevel(), c.useServer ? 30 : 4);
    // No frame has passed, so the resolution itself wrote the local save.
    EXPECT_EQ(StoredVersion(), c.wantLocal);
    EXPECT_EQ(StoredText(StorageManager::remoteVersionAckKey), std::to_string(c.server));
    EXPECT_FALSE(M()->InConflict());
  }
}

TEST_F(StorageManagerTest, TakingAServerCopyKeepsTheDevicePushToken) {
  struct Case {
    const char* name;
    const char* device;  // the device's token
    std::optional<std::string> server;
    const char* want;
    // Putting the device's token back over a different or absent one is a change on top of the
    // server's version, so 40 becomes 41 and the token will be uploaded. If both agree, or the
    // device has none, the version stays at 40.
    int versionRaise;
  };
  const std::vector<Case> cases = {
      {"server holds another", "device-token", "server-token", "device-token", 1},
      {"server holds none", "device-token", std::nullopt, "device-token", 1},
      {"server holds the same", "device-token", "device-token", "device-token", 0},
      {"device holds none", "", "server-token", "server-token", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    Init();
    Common().FirebaseInstanceId = c.device;
    StorageCommon serverCommon;
    if (c.server) serverCommon.FirebaseInstanceId = *c.server;
    serverCommon.PlayerId = 8;
    Json serverJson = {{"StorageCommon", serverCommon.ToJson(true)}};
    // Takes the member out of the JSON altogether, so the case covers a copy that lacks the token
    // and not one holding an empty string.
    if (!c.server) serverJson["StorageCommon"].erase("firebaseInstanceId");
    Profile server;
    server.set_json(serverJson.dump());
    server.set_version(40);
    M()->ResolveProfileConfict(server, true);
    EXPECT_EQ(Common().FirebaseInstanceId(), c.want);
    EXPECT_EQ(Common().PlayerId(), 8u);
    EXPECT_EQ(M()->LocalVersion(), 40u + c.versionRaise);
  }
}

TEST_F(StorageManagerTest, AServerCopyThatIsNoSaveMapIsNotTaken) {
  Init();
  Cook().MaxLevel = 4;
  uint64_t version = M()->LocalVersion();
  Profile server;
  server.set_json("not json");
  server.set_version(90);
  // A refused copy must leave everything as it was: the records, the local version and the
  // confirmed version, although the profile carries version 90.
  EXPECT_FALSE(M()->ResolveProfileConfict(server, true));
  EXPECT_EQ(Cook().MaxLevel(), 4);
  EXPECT_EQ(M()->LocalVersion(), version);
  EXPECT_EQ(M()->RemoteVersionACK(), 0u);
}

}  // namespace
