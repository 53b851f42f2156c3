// Damaged saves: a stored save entry that no longer reads, a copy write cut
// short by a killed process, and a store file that was damaged and started
// empty. The player's progress must come back from the last good copy or the
// server's copy, and the damaged bytes must stay where they can be inspected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "net/APIManager.h"
#include "net/AccountLink.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "sdk/EventManager.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/SaveCopy.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/engine/WorldTest.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Storage;
namespace P = CorvaneKit::Network::API::Protocol;
using engine::Preferences;
namespace fs = std::filesystem;

namespace {

CorvaneKit::Util::RijndaelManager SaveCipher() {
  const auto& settings = ConfigurationController::Instance();
  return {settings.RijndaelKey(), settings.RijndaelIV()};
}

std::string EncipherSave(const std::string& text) {
  auto bytes = SaveCipher().EncryptStringToBytes(text);
  EXPECT_TRUE(bytes) << bytes.error;
  return bytes ? CorvaneKit::Base64::Encode(*bytes) : std::string();
}

// The level of an enciphered save map; nothing when it does not read.
std::optional<int> LevelOf(const std::string& entry) {
  auto bytes = CorvaneKit::Base64::Decode(entry);
  if (!bytes) return std::nullopt;
  auto text = SaveCipher().DecryptStringFromBytes(*bytes);
  if (!text) return std::nullopt;
  Json save = Json::parse(*text, nullptr, false);
  if (!save.is_object() || !save["StorageCook"].is_object()) return std::nullopt;
  return save["StorageCook"].value("maxLevel", 0);
}

// The level of the stored save; nothing when the entry does not read.
std::optional<int> StoredLevel() {
  if (!Preferences::HasKey(StorageManager::storageKey)) return std::nullopt;
  return LevelOf(Preferences::GetString(StorageManager::storageKey));
}

// The level of the last good copy's save; nothing without a whole copy.
std::optional<int> CopiedLevel() {
  std::string problem;
  auto entries = SaveCopy::Read(StorageManager::LastGoodCopyFile(), problem);
  return entries ? LevelOf(entries->data) : std::nullopt;
}

// What the player would miss: level, coins, diamonds and energy.
struct Progress {
  int maxLevel, coins, diamonds, energy;
  bool operator==(const Progress&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Progress& p) {
  return out << "level " << p.maxLevel << ", coins " << p.coins << ", diamonds " << p.diamonds << ", energy "
             << p.energy;
}

class StorageDamagedSaveTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    accountHooks = Network::API::AccountLink::CurrentHooks();
    // The transport reads its server from the settings when they are first used.
    server = std::make_unique<testsupport::LoopbackApiServer>("damaged-save-secret");
    testsupport::UseApiServer(*server);
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    SaveCopy::SetStepHookForTests(nullptr);
    StorageManager::SetNetworkAvailableCheck(nullptr);
    StorageManager::SetHasLoginCheck(nullptr);
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
    server.reset();
    Network::API::AccountLink::SetHooks(accountHooks);
  }

  static StorageManager* M() { return StorageManager::Instance(); }
  static void Init() { M()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()}); }
  static StorageCook& Cook() { return M()->GetStorage<StorageCook>(); }
  static fs::path StoreFile() { return engine::Application::PersistentDataPath() / "preferences.sqlite"; }

  static void Play(const Progress& p) {
    Cook().MaxLevel = p.maxLevel;
    GetOrCreateEntry(Cook().Coin, std::string(StorageCook::kCoinKey))->SetValue(p.coins);
    Cook().CookingDiamond->SetValue(p.diamonds);
    Cook().Energy = p.energy;
  }
  static Progress Played() {
    std::shared_ptr<StorageCookCoin> coin;
    Cook().Coin.TryGetValue(StorageCook::kCoinKey, coin);
    return {Cook().MaxLevel(), coin ? coin->GetValue() : 0, Cook().CookingDiamond->GetValue(), Cook().Energy()};
  }
  // A new process as far as the save can tell.
  void Restart() {
    Preferences::Close();
    Preferences::Open(StoreFile());
    if (StorageManager::HasInstance()) engine::DestroyImmediate(M()->gameObject());
  }
  // The store's file replaced by bytes that are no database.
  void DamageStoreFile() {
    Preferences::Close();
    std::ofstream(StoreFile(), std::ios::binary | std::ios::trunc) << std::string(4096, 'Z');
    fs::remove(StoreFile().string() + "-wal");
    fs::remove(StoreFile().string() + "-shm");
    Preferences::Open(StoreFile());
    if (StorageManager::HasInstance()) engine::DestroyImmediate(M()->gameObject());
  }

  // A server that answers the profile fetch with its own copy at `version`
  // (as a conflict unless the fetch names that version).
  void ServeProfile(const Progress& p, uint64_t version) {
    StorageCook cook;
    cook.MaxLevel = p.maxLevel;
    cook.Energy = p.energy;
    cook.CookingDiamond->SetValue(p.diamonds);
    GetOrCreateEntry(cook.Coin, std::string(StorageCook::kCoinKey))->SetValue(p.coins);
    serverJson = Json{{"StorageCook", cook.ToJson(true)}}.dump();
    server->On("CGetProfile", [this, version](const testsupport::ApiCall& call) {
      P::SGetProfile reply;
      reply.mutable_profile()->set_version(version);
      reply.mutable_profile()->set_json(serverJson);
      auto answer = testsupport::ApiReply::With(reply);
      if (dynamic_cast<const P::CGetProfile&>(*call.message).old_version() != version)
        answer.errnoText = std::to_string(P::PROFILE_VERSION_CONFLICTION_ERROR);
      return answer;
    });
    // Logged in, as the account manager would answer.
    Network::API::AccountLink::Hooks hooks;
    hooks.loginStatus = [] { return Network::API::AccountLink::LOGIN; };
    hooks.token = [] { return std::string("tok"); };
    Network::API::AccountLink::SetHooks(hooks);
    StorageManager::SetNetworkAvailableCheck([] { return true; });
    StorageManager::SetHasLoginCheck([] { return true; });
    Network::API::APIManager::Instance();
  }
  std::optional<bool> Fetch() {
    std::optional<bool> result;
    M()->GetOrCreateProfile([&result](bool r) { result = r; });
    EXPECT_TRUE(testsupport::StepUntilDone([] { return !M()->SyncLock(); })) << "the fetch never ended";
    Step(3);
    return result;
  }
  size_t Uploads() const {
    size_t n = 0;
    for (const auto& call : server->Calls())
      if (dynamic_cast<const P::CUpdateProfile*>(call.message.get()) ||
          dynamic_cast<const P::CCreateProfile*>(call.message.get()))
        ++n;
    return n;
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::unique_ptr<testsupport::LoopbackApiServer> server;
  std::string serverJson;
  Network::API::AccountLink::Hooks accountHooks;
};

const Progress kPlayed{57, 1234, 89, 17};

TEST_F(StorageDamagedSaveTest, ADamagedEntryIsPlayedFromTheLastGoodCopyAndItsBytesAreKept) {
  struct Case {
    const char* name;
    std::function<void()> damage;  // replaces the stored entry
    const char* problem;           // named in the report
  };
  const std::vector<Case> cases = {
      {"garbage", [] { Preferences::SetString(StorageManager::storageKey, "\x7f garbage \xff\xfe not a save"); },
       "cannot be deciphered"},
      {"truncated",
       [] {
         const std::string whole = Preferences::GetString(StorageManager::storageKey);
         Preferences::SetString(StorageManager::storageKey, whole.substr(0, whole.size() / 2));
       },
       "cannot be deciphered"},
      {"wrong type", [] { Preferences::SetInt(StorageManager::storageKey, 12345); }, "holds a number"},
      {"empty", [] { Preferences::SetString(StorageManager::storageKey, ""); }, "cannot be deciphered"},
      {"a record that is no object",
       [] { Preferences::SetString(StorageManager::storageKey, EncipherSave(R"({"StorageCook":"x"})")); },
       "member StorageCook is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    Init();
    Play(kPlayed);
    ASSERT_TRUE(M()->SaveToLocal());
    const uint64_t saved = M()->LocalVersion();
    c.damage();
    ASSERT_TRUE(Preferences::Save());
    const std::string damagedText = Preferences::HasKey(StorageManager::storageKey)
                                        ? Preferences::GetString(StorageManager::storageKey, "12345")
                                        : std::string();

    Restart();
    Init();
    EXPECT_FALSE(M()->StoredSaveUnreadable());
    EXPECT_FALSE(M()->AwaitingServerCopy());
    EXPECT_EQ(Played(), kPlayed);
    EXPECT_EQ(M()->LocalVersion(), saved);
    EXPECT_TRUE(log->Contains("the save entry StorageData cannot be read")) << c.name;
    EXPECT_TRUE(log->Contains(c.problem));
    EXPECT_TRUE(log->Contains("playing from the last good copy"));
    EXPECT_EQ(Preferences::GetString(StorageManager::unreadableKey), damagedText) << "the damaged bytes are kept";

    // The next frame puts the good save back in place of the damaged entry.
    Step(1);
    EXPECT_EQ(StoredLevel(), kPlayed.maxLevel);
    Restart();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    Init();
    EXPECT_EQ(Played(), kPlayed);
    EXPECT_FALSE(log->Contains("cannot be read")) << "read from the store again";
    EXPECT_EQ(Preferences::GetString(StorageManager::unreadableKey), damagedText) << "still kept";
  }
}

TEST_F(StorageDamagedSaveTest, ACopyWriteCutShortLeavesThePreviousWholeCopy) {
  for (SaveCopy::Step failing : {SaveCopy::Step::HalfWritten, SaveCopy::Step::BeforeRename}) {
    SCOPED_TRACE(failing == SaveCopy::Step::HalfWritten ? "killed half way through the copy" : "killed before the rename");
    engine::World::Reset();
    Init();
    Play({10, 100, 1, 5});
    ASSERT_TRUE(M()->SaveToLocal());
    const uint64_t first = M()->LocalVersion();

    // The save at quitting, which rewrites the copy, is committed, then the
    // process "dies" inside the copy.
    Step(1);  // the manager takes notices once it runs
    engine::World::SendApplicationQuit();
    SaveCopy::SetStepHookForTests([failing](SaveCopy::Step step) { return step != failing; });
    Play({20, 200, 2, 6});
    ASSERT_TRUE(M()->SaveToLocal()) << "the save itself is committed";
    SaveCopy::SetStepHookForTests(nullptr);
    EXPECT_EQ(StoredLevel(), 20);
    EXPECT_TRUE(fs::exists(M()->LastGoodCopyFile().string() + ".tmp")) << "the cut write left its temporary file";

    // The entry is damaged as well: the one copy left is whole and consistent.
    Preferences::SetString(StorageManager::storageKey, "damaged");
    Restart();
    Init();
    EXPECT_FALSE(M()->StoredSaveUnreadable());
    EXPECT_EQ(Played(), (Progress{10, 100, 1, 5}));
    EXPECT_EQ(M()->LocalVersion(), first);

    // Saving goes on and replaces the copy whole.
    Play({30, 300, 3, 7});
    ASSERT_TRUE(M()->SaveToLocal());
    Preferences::SetString(StorageManager::storageKey, "damaged again");
    Restart();
    Init();
    EXPECT_EQ(Played(), (Progress{30, 300, 3, 7}));
  }
}

// Writing the copy costs about as much as the save, so saves in quick
// succession leave it as it was; game time, going to the background and
// quitting bring it up to date.
TEST_F(StorageDamagedSaveTest, TheCopyFollowsTheSavesOnItsScheduleAndIsCurrentInTheBackground) {
  int copyWrites = 0;
  SaveCopy::SetStepHookForTests([&copyWrites](SaveCopy::Step step) {
    if (step == SaveCopy::Step::HalfWritten) ++copyWrites;
    return true;
  });
  Init();
  Play({10, 100, 1, 5});
  ASSERT_TRUE(M()->SaveToLocal());
  EXPECT_EQ(CopiedLevel(), 10) << "the first save of a run writes the copy";
  for (int level = 11; level <= 15; ++level) {
    Play({level, 100, 1, 5});
    ASSERT_TRUE(M()->SaveToLocal());
  }
  EXPECT_EQ(StoredLevel(), 15);
  EXPECT_EQ(CopiedLevel(), 10) << "saves within the interval leave the copy";
  EXPECT_EQ(copyWrites, 1);

  // Timed saves as play goes on: one copy per interval of game time.
  const float interval = M()->LastGoodCopyInterval();
  ASSERT_GT(interval, 2.0f);
  int level = 15;
  for (int second = 0; second < static_cast<int>(interval) + 2; ++second) {
    Play({++level, 100, 1, 5});
    Step(1, 1.0);
  }
  EXPECT_EQ(copyWrites, 2);
  ASSERT_TRUE(CopiedLevel().has_value());
  EXPECT_GT(*CopiedLevel(), 15) << "the timed save after the interval wrote it";

  // Going to the background copies the committed save; changes not saved
  // yet reach the copy with the save that quitting makes.
  Play({80, 100, 1, 5});
  ASSERT_TRUE(M()->SaveToLocal());
  Play({81, 100, 1, 5});
  engine::World::SendApplicationPause(true);
  EXPECT_EQ(CopiedLevel(), 80);
  engine::World::SendApplicationQuit();
  ASSERT_TRUE(M()->SaveToLocal());
  EXPECT_EQ(CopiedLevel(), 81);

  // The entry is damaged before the next start: the game plays level 81.
  Preferences::SetString(StorageManager::storageKey, "damaged");
  Restart();
  Init();
  EXPECT_FALSE(M()->StoredSaveUnreadable());
  EXPECT_EQ(Played(), (Progress{81, 100, 1, 5}));
}

TEST_F(StorageDamagedSaveTest, ACopyThatIsNotWholeIsNotPlayedAndTheDamagedEntryIsHeld) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;  // what happens to the copy
  };
  const std::vector<Case> cases = {
      {"no copy", [](const fs::path& f) { fs::remove(f); }},
      {"cut short",
       [](const fs::path& f) {
         fs::resize_file(f, fs::file_size(f) / 2);
       }},
      {"garbage", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "save-copy 1\nAAAA\nBBBB\nCCCC\nDDDD\n"; }},
      {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    Init();
    Play(kPlayed);
    ASSERT_TRUE(M()->SaveToLocal());
    c.damage(M()->LastGoodCopyFile());
    Preferences::SetString(StorageManager::storageKey, "damaged");
    Restart();
    Init();
    EXPECT_TRUE(M()->StoredSaveUnreadable()) << "the defaults never replace the unreadable entry";
    EXPECT_TRUE(M()->AwaitingServerCopy());
    EXPECT_EQ(Played(), (Progress{0, 0, 0, 0}));
    EXPECT_FALSE(M()->SaveToLocal());
    Step(10, 0.5);
    EXPECT_EQ(Preferences::GetString(StorageManager::storageKey), "damaged");
    EXPECT_EQ(Preferences::GetString(StorageManager::unreadableKey), "damaged");
  }
}

TEST_F(StorageDamagedSaveTest, ADamagedStoreFileIsPlayedFromTheLastGoodCopy) {
  Init();
  Play(kPlayed);
  ASSERT_TRUE(M()->SaveToLocal());
  M()->SetRemoteVersionACK(M()->LocalVersion());
  ASSERT_TRUE(M()->SaveToLocal());
  const uint64_t saved = M()->LocalVersion();

  DamageStoreFile();
  ASSERT_TRUE(Preferences::OpenedDamagedFile());
  EXPECT_TRUE(fs::exists(StoreFile().string() + ".corrupt")) << "the damaged file is kept aside";
  Init();
  EXPECT_EQ(Played(), kPlayed);
  EXPECT_EQ(M()->LocalVersion(), saved);
  EXPECT_EQ(M()->RemoteVersionACK(), saved) << "the copy's versions come with its save";
  EXPECT_FALSE(M()->AwaitingServerCopy());
  Step(1);
  EXPECT_EQ(StoredLevel(), kPlayed.maxLevel) << "the new store holds the save again";
}

// The first-start grant runs once per installation. A store damaged after the
// first run (its file replaced, or its save entry unreadable) is played from
// the last good copy, and the run-once mark comes back with it: the grant is
// not paid a second time, and the run says what became of the save.
TEST_F(StorageDamagedSaveTest, ARestoredSaveNeverPaysTheFirstStartGrantAgain) {
  const struct {
    const char* name;
    bool wholeFile;
  } cases[] = {{"the store file", true}, {"the save entry", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    int paid = 0;
    const auto firstStart = [&] {
      ++paid;
      // The balances the login screen's grant pays.
      Cook().SetDiamondBalance(Cook().GetDiamondBalance() + 50);
      Cook().SetCoinBalance(Cook().GetCoinBalance() + 200);
      Cook().Energy = Cook().Energy() + 5;
    };
    Init();
    EXPECT_EQ(M()->StartRecovery(), StorageManager::SaveRecovery::None) << "a new installation lost nothing";
    ASSERT_TRUE(M()->RunOnce(firstStart));
    const Progress granted = Played();
    ASSERT_EQ(granted, (Progress{0, 200, 50, 5}));
    // Play goes on after the grant; the copy keeps the save of the grant until its schedule comes.
    Cook().MaxLevel = 3;
    ASSERT_TRUE(M()->SaveToLocal());

    if (c.wholeFile) {
      DamageStoreFile();
      ASSERT_TRUE(Preferences::OpenedDamagedFile());
      ASSERT_FALSE(Preferences::HasKey(StorageManager::runOnceKey)) << "the mark went with the file";
    } else {
      Preferences::SetString(StorageManager::storageKey, "not a save");
      ASSERT_TRUE(Preferences::Save());
      Restart();
    }
    Init();
    EXPECT_EQ(M()->StartRecovery(), StorageManager::SaveRecovery::RestoredFromCopy);
    EXPECT_FALSE(M()->RunOnce(firstStart)) << "the grant ran again";
    EXPECT_EQ(paid, 1);
    const Progress restored = Played();
    EXPECT_EQ((Progress{0, restored.coins, restored.diamonds, restored.energy}), granted)
        << "coins, diamonds and energy are the first run's";

    // The restored mark is committed: a later start without damage runs nothing either.
    Step(1);
    Restart();
    Init();
    EXPECT_EQ(M()->StartRecovery(), StorageManager::SaveRecovery::None);
    EXPECT_FALSE(M()->RunOnce(firstStart));
    EXPECT_EQ(paid, 1);
  }
}

// A copy written before copies carried marks still reads (and restores the save).
TEST_F(StorageDamagedSaveTest, ACopyOfTheEarlierFormReadsWithoutMarks) {
  const fs::path file = fs::path(::testing::TempDir()) / ("copy_v1_" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "save-copy 1\nAAAA\nBBBB\nCCCC\nDDDD\n";
  std::string problem;
  auto entries = SaveCopy::Read(file, problem);
  ASSERT_TRUE(entries) << problem;
  EXPECT_EQ(entries->local, "AAAA");
  EXPECT_EQ(entries->data, "DDDD");
  EXPECT_TRUE(entries->marks.empty());

  ASSERT_TRUE(SaveCopy::Write(file, {"DDDD", "AAAA", "BBBB", "CCCC", {"RunOnce", "Other_2"}}));
  entries = SaveCopy::Read(file, problem);
  ASSERT_TRUE(entries) << problem;
  EXPECT_EQ(entries->marks, (std::vector<std::string>{"RunOnce", "Other_2"}));
  EXPECT_FALSE(SaveCopy::Write(file, {"DDDD", "AAAA", "BBBB", "CCCC", {"not a name\n"}})) << "a mark is a key name";
  SaveCopy::Remove(file);
}

TEST_F(StorageDamagedSaveTest, ANewSaveAfterADamagedStoreTakesTheServerCopyAndUploadsNothingBefore) {
  const Progress onServer{88, 5000, 300, 25};
  Init();
  Play(kPlayed);
  ASSERT_TRUE(M()->SaveToLocal());
  SaveCopy::Remove(M()->LastGoodCopyFile());  // a copy lost with the store
  DamageStoreFile();
  Init();
  ASSERT_TRUE(M()->AwaitingServerCopy());
  EXPECT_TRUE(log->Contains("a new save starts"));

  // Offline the new save is played and saved; a restart before any login still knows where it came from.
  Play({1, 50, 5, 30});
  Step(2, 1.1);
  Restart();
  Init();
  EXPECT_EQ(Played(), (Progress{1, 50, 5, 30}));
  ASSERT_TRUE(M()->AwaitingServerCopy());

  // Logged in: nothing goes up before the fetch, and the fetch takes the server's progress without asking.
  ServeProfile(onServer, 40);
  Step(40, 1.0);
  EXPECT_EQ(Uploads(), 0u) << "the new save went up over the account's";
  std::vector<std::string> events;
  auto conflict = EventManager::Instance().Subscribe<ProfileConflictEvent>([&](auto&) { events.push_back("asked"); });
  auto replaced = EventManager::Instance().Subscribe<ProfileReplacedEvent>([&](auto&) { events.push_back("replaced"); });
  EXPECT_EQ(Fetch(), true);
  EXPECT_EQ(events, (std::vector<std::string>{"replaced"}));
  EXPECT_EQ(Played(), onServer);
  EXPECT_EQ(M()->RemoteVersionACK(), 40u);
  EXPECT_FALSE(M()->AwaitingServerCopy());
  EXPECT_FALSE(Preferences::HasKey(StorageManager::awaitsServerCopyKey));

  // From now on the save syncs as usual: the upload reaches the server (it
  // travels on the client's own thread, so the test waits for it to arrive).
  Cook().MaxLevel = 89;
  Step(40, 1.0);
  EXPECT_TRUE(testsupport::StepUntilDone([this] { return Uploads() >= 1; })) << "the save never went up";
}

TEST_F(StorageDamagedSaveTest, AnUnreadableEntryWithoutACopyTakesTheServerCopyAtTheNextFetch) {
  Init();
  Play(kPlayed);
  ASSERT_TRUE(M()->SaveToLocal());
  M()->SetRemoteVersionACK(M()->LocalVersion());
  const uint64_t ack = M()->LocalVersion();
  SaveCopy::Remove(M()->LastGoodCopyFile());
  Preferences::SetString(StorageManager::storageKey, "damaged");
  Restart();
  Init();
  ASSERT_TRUE(M()->StoredSaveUnreadable());

  // The server holds the very version this device last confirmed: a plain
  // success, which must still bring the progress down.
  ServeProfile(kPlayed, ack);
  EXPECT_EQ(Fetch(), true);
  EXPECT_EQ(Played(), kPlayed);
  EXPECT_FALSE(M()->StoredSaveUnreadable());
  EXPECT_FALSE(M()->AwaitingServerCopy());
  EXPECT_EQ(StoredLevel(), kPlayed.maxLevel);
  EXPECT_EQ(Preferences::GetString(StorageManager::unreadableKey), "damaged");
}

TEST_F(StorageDamagedSaveTest, AnErasedSaveNeverComesBackFromItsCopy) {
  Init();
  Play(kPlayed);
  ASSERT_TRUE(M()->SaveToLocal());
  // The cleared save's own copy fails to be written.
  SaveCopy::SetStepHookForTests([](SaveCopy::Step step) { return step != SaveCopy::Step::BeforeRename; });
  M()->ClearAll();
  SaveCopy::SetStepHookForTests(nullptr);
  Preferences::SetString(StorageManager::storageKey, "damaged");
  Restart();
  Init();
  EXPECT_EQ(Played(), (Progress{0, 0, 0, 0})) << "an erased save came back";
}

}  // namespace
