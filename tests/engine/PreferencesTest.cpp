/*
 * Runs a process-wide store of typed keys through normal use, deletion, damaged files, sudden
 * process death and storage that cannot be written. Each test gets a folder of its own and points
 * the static Preferences at a file there. Changes are held in memory until Save or Close writes
 * them, so tests close and reopen the store to prove that a value came from disk. The crash tests
 * do their writing in a forked child and then check in the parent what the file kept.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include "support/engine/ForkKill.h"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Restores an environment variable on scope exit.
class ScopedEnv {
 public:
  // A value of nullopt removes the variable for the scope. The old value is copied into a string
  // first, because the pointer from getenv may go stale once the environment changes.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // A variable that did not exist before is removed again rather than left empty. Nested instances
  // for one name unwind correctly because locals are destroyed in reverse order.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter separates
    // the tests within one process.
    dir_ = fs::temp_directory_path() / ("prefs_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    file_ = dir_ / "prefs.sqlite";
    Preferences::ResetForTests(file_);
  }
  void TearDown() override {
    // The store is closed before its folder is deleted. The error_code overload keeps a failed
    // cleanup from throwing.
    Preferences::Close();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A process restart, as far as the store can tell.
  void Restart() {
    // Close writes pending changes, so a test about losing unsaved values cannot use Restart and
    // has to end a process instead.
    Preferences::Close();
    Preferences::Open(file_);
  }
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  fs::path file_;
  // Lazy opens fall back to this folder, never to the real home.
  ScopedEnv dataDir_{"GAME_DATA_DIR", (fs::temp_directory_path() / "prefs_test_default").string()};
};

// What a key should read back as. Each case sets one member, the type stored last; reading the key
// as either other type must give the caller's default.
struct Expect {
  std::optional<int32_t> i;
  std::optional<float> f;
  std::optional<std::string> s;
};

TEST_F(PreferencesTest, TypedValuesReadBackOnlyAsTheirTypeAndSurviveRestart) {
  struct Case {
    const char* name;
    std::function<void()> set;
    Expect expect;  // unset members: the Get returns its default
  };
  // "retyped" goes from int to string and must no longer read as an int. The "nul" value uses the
  // s suffix, so it is three bytes long with the zero byte in the middle, where a plain C string
  // would end at "a".
  const std::vector<Case> cases = {
      {"int", [] { Preferences::SetInt("int", -123456); }, {-123456, {}, {}}},
      {"intMax", [] { Preferences::SetInt("intMax", std::numeric_limits<int32_t>::max()); }, {INT32_MAX, {}, {}}},
      {"intMin", [] { Preferences::SetInt("intMin", std::numeric_limits<int32_t>::min()); }, {INT32_MIN, {}, {}}},
      {"float", [] { Preferences::SetFloat("float", 0.1f); }, {{}, 0.1f, {}}},
      {"floatNeg", [] { Preferences::SetFloat("floatNeg", -3.5e30f); }, {{}, -3.5e30f, {}}},
      {"string", [] { Preferences::SetString("string", "héllo\nworld"); }, {{}, {}, "héllo\nworld"}},
      {"empty", [] { Preferences::SetString("empty", ""); }, {{}, {}, ""}},
      {"nul", [] { Preferences::SetString("nul", "a\0b"s); }, {{}, {}, "a\0b"s}},
      {"retyped", [] { Preferences::SetInt("retyped", 5); Preferences::SetString("retyped", "five"); }, {{}, {}, "five"}},
      {"overwritten", [] { Preferences::SetFloat("overwritten", 1.f); Preferences::SetFloat("overwritten", 2.f); }, {{}, 2.f, {}}},
  };
  for (const Case& c : cases) c.set();
  // Run twice: before the save the values come from memory, after the restart from the file. The
  // defaults 777, 7.5 and "dflt" match no stored value, so a read as the wrong type cannot pass by
  // chance.
  auto check = [&](const char* when) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + when);
      EXPECT_TRUE(Preferences::HasKey(c.name));
      EXPECT_EQ(Preferences::GetInt(c.name, 777), c.expect.i.value_or(777));
      EXPECT_EQ(Preferences::GetFloat(c.name, 7.5f), c.expect.f.value_or(7.5f));
      EXPECT_EQ(Preferences::GetString(c.name, "dflt"), c.expect.s.value_or("dflt"));
    }
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetFloat("missing"), 0.f);
    EXPECT_EQ(Preferences::GetString("missing"), "");
  };
  check("before save");
  ASSERT_TRUE(Preferences::Save());
  Restart();
  check("after restart");
}

TEST_F(PreferencesTest, CloseSavesAndDeletionsPersist) {
  Preferences::SetInt("keep", 1);
  Preferences::SetInt("drop", 2);
  // NaN compares unequal to itself, so the check uses isnan, with a default of 1 that would expose
  // a lost key.
  Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  Restart();  // no explicit Save: Close saves
  EXPECT_EQ(Preferences::GetInt("keep"), 1);
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan", 1.f)));
  Preferences::DeleteKey("drop");
  EXPECT_FALSE(Preferences::HasKey("drop"));
  // The deletion was not saved explicitly either; Close has to write it like any other change.
  Restart();
  EXPECT_FALSE(Preferences::HasKey("drop"));
  EXPECT_EQ(Preferences::GetInt("keep"), 1);

  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("keep"));
  Preferences::SetInt("after", 3);  // a key set after DeleteAll belongs to the same Save
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_FALSE(Preferences::HasKey("keep"));
  EXPECT_FALSE(Preferences::HasKey("nan"));
  EXPECT_EQ(Preferences::GetInt("after"), 3);

  // This time nothing is set afterwards, so clearing the store must count as a change on its own.
  Preferences::DeleteAll();
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_FALSE(Preferences::HasKey("after"));
}

TEST_F(PreferencesTest, KeysAndValuesWithSqlTextAreStoredVerbatim) {
  const std::vector<std::string> texts = {
      "it's", "\"quoted\"", "x' OR '1'='1", "a'); DROP TABLE prefs; --", "?1", "%_*", "; DELETE FROM prefs;"};
  // An unrelated row: if a text below were run as SQL instead of being bound as data, this one
  // could vanish or change.
  Preferences::SetInt("bystander", 9);
  for (const auto& t : texts) Preferences::SetString(t, t + "|value");
  ASSERT_TRUE(Preferences::Save());
  Restart();
  for (const auto& t : texts) EXPECT_EQ(Preferences::GetString(t), t + "|value") << t;
  EXPECT_EQ(Preferences::GetInt("bystander"), 9);
  // Put straight into a DELETE statement, this key would match every row; as plain data it removes
  // its own row and leaves "it's" and the bystander.
  Preferences::DeleteKey("x' OR '1'='1");
  Restart();
  EXPECT_FALSE(Preferences::HasKey("x' OR '1'='1"));
  EXPECT_EQ(Preferences::GetInt("bystander"), 9);
  EXPECT_TRUE(Preferences::HasKey("it's"));
}

TEST_F(PreferencesTest, DamagedStoreIsMovedAsideAndPreferencesStartEmpty) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  const std::vector<Case> cases = {
      {"not a database", [](const fs::path& f) { WriteFile(f, std::string(10000, 'Z')); }},
      {"table page overwritten",
       [](const fs::path& f) {
         std::string bytes = ReadFile(f);
         // The damage covers bytes 4096 to 8191, so the file must reach past them. The 200 values
         // of 50 bytes come to 10,000 bytes before keys and overhead.
         ASSERT_GT(bytes.size(), 8192u);
         for (size_t i = 4096; i < 8192; ++i) bytes[i] = '\xAB';  // page 2: the table's root page
         WriteFile(f, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Preferences::ResetForTests(file_);
    for (int i = 0; i < 200; ++i) Preferences::SetString("key" + std::to_string(i), std::string(50, 'v'));
    Preferences::Close();
    c.damage(file_);
    // Read before the store is opened again, since opening moves the file; this copy shows that
    // the bytes were set aside unchanged.
    std::string damaged = ReadFile(file_);
    // Removes what the previous case left, so the file found below must come from this round.
    fs::remove(file_.string() + ".corrupt");

    Preferences::Open(file_);
    EXPECT_TRUE(Preferences::IsOpen());
    EXPECT_FALSE(Preferences::HasKey("key0"));
    ASSERT_TRUE(fs::exists(file_.string() + ".corrupt"));
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt"), damaged);
    // The fresh store works.
    Preferences::SetInt("fresh", 1);
    ASSERT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
  }
}

TEST_F(PreferencesTest, UseBeforeOpenOpensTheDefaultPath) {
  fs::path dataDir = dir_ / "data" / "nested";
  ScopedEnv env("GAME_DATA_DIR", dataDir.string());
  EXPECT_EQ(Preferences::DefaultPath(), dataDir / "preferences.sqlite");
  // The fixture has already opened its own file, so the store has to be closed before first use
  // can open the default path.
  Preferences::Close();
  EXPECT_FALSE(Preferences::IsOpen());
  Preferences::SetInt("lazy", 4);  // opens the store, creating its folder
  EXPECT_TRUE(Preferences::IsOpen());
  Preferences::Close();
  ASSERT_TRUE(fs::exists(dataDir / "preferences.sqlite"));
  // This read comes after Close, so a Get opens the store by itself just as a Set does.
  EXPECT_EQ(Preferences::GetInt("lazy"), 4);

  // Without the data folder variable the path is built from HOME instead. Nothing is opened here;
  // just the path is compared.
  ScopedEnv noDataDir("GAME_DATA_DIR", std::nullopt);
  ScopedEnv home("HOME", "/home/someone");
  EXPECT_EQ(Preferences::DefaultPath(), fs::path("/home/someone/.local/share/restaurant_game/preferences.sqlite"));
}

// Runs `body` in a forked child, which ends with _exit; returns the child's pid.
using testsupport::ForkChild;
using testsupport::KillDuringLoop;

TEST_F(PreferencesTest, ChangesNotSavedAreLostWithTheProcessButSavedOnesAreNot) {
  // An open SQLite connection must not be carried across a fork, so the parent closes its own and
  // the child opens a new one.
  Preferences::Close();
  pid_t pid = ForkChild([&] {
    Preferences::Open(file_);
    Preferences::SetInt("saved", 1);
    // The parent sees no assertion made in the child, so a failed save is reported through the
    // exit status, which is checked below.
    if (!Preferences::Save()) _exit(2);
    Preferences::SetInt("unsaved", 2);
    _exit(0);  // dies without Close
  });
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Preferences::Open(file_);
  EXPECT_EQ(Preferences::GetInt("saved"), 1);
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(PreferencesTest, KilledWhileSavingKeepsTheLastCompletedSave) {
  Preferences::Close();
  std::mt19937 rng(std::random_device{}());
  int32_t previous = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int32_t n = 0;
    int32_t reported = KillDuringLoop<int32_t>(
        [&] {
          Preferences::Open(file_);
          // Counting goes on from what the last round left on disk, so the numbers rise across
          // rounds.
          n = Preferences::GetInt("counter.a");
        },
        [&] {
          ++n;
          // Each Save writes a matching pair and a blob whose size varies.
          Preferences::SetInt("counter.a", n);
          // The blob length follows from n, so the reader can rebuild it: n = 3 gives 21 x's and
          // "3", n = 699 gives 4893 x's, and n = 700 starts again with none.
          Preferences::SetString("counter.blob", std::string(static_cast<size_t>(n % 700) * 7, 'x') + std::to_string(n));
          Preferences::SetInt("counter.b", n);
          if (!Preferences::Save()) _exit(2);
          return n;
        },
        rng);

    Preferences::Open(file_);
    EXPECT_FALSE(fs::exists(file_.string() + ".corrupt"));
    int32_t a = Preferences::GetInt("counter.a", -1);
    // The stored value may be higher than the reported one, because the process can die after a
    // save is complete but before its number is passed on. It must not be lower.
    EXPECT_GE(a, reported) << "a completed Save was lost";
    EXPECT_GT(a, previous);
    // The defaults -1 and -2 differ, so two missing keys cannot pass as a matching pair. A
    // mismatch here or in the blob would mean that half of a save reached the disk.
    EXPECT_EQ(Preferences::GetInt("counter.b", -2), a);
    EXPECT_EQ(Preferences::GetString("counter.blob"), std::string(static_cast<size_t>(a % 700) * 7, 'x') + std::to_string(a));
    previous = a;
    Preferences::Close();
  }
}

// A store that cannot be written at start: a read-only folder or a full disk.
class PreferencesUnwritableTest : public PreferencesTest {
 protected:
  // The fault is a process-wide setting, so it is lifted first; the base teardown and later tests
  // then work with normal opens.
  void TearDown() override {
    Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
    PreferencesTest::TearDown();
  }
  // Close comes before the fault is set, so pending changes are still written and the reopening is
  // what meets the fault.
  void OpenWith(Preferences::OpenFault fault) {
    Preferences::Close();
    Preferences::FailWritableOpensForTests(fault);
    Preferences::Open(file_);
  }
};

TEST_F(PreferencesUnwritableTest, AStoreThatCannotBeWrittenIsReadAndTakenOnceItCanBe) {
  for (auto fault : {Preferences::OpenFault::ReadOnly, Preferences::OpenFault::DiskFull}) {
    SCOPED_TRACE(fault == Preferences::OpenFault::ReadOnly ? "read-only" : "disk full");
    Preferences::ResetForTests(file_);
    Preferences::SetInt("level", 12);
    Preferences::SetString("name", "cook");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::CanSave());
    EXPECT_EQ(Preferences::SaveProblem(), "");

    OpenWith(fault);
    EXPECT_EQ(Preferences::GetInt("level"), 12) << "the values were read";
    EXPECT_EQ(Preferences::GetString("name"), "cook");
    EXPECT_FALSE(Preferences::CanSave());
    EXPECT_NE(Preferences::SaveProblem().find("cannot be written"), std::string::npos) << Preferences::SaveProblem();
    Preferences::SetInt("level", 12);
    EXPECT_TRUE(Preferences::Save()) << "the value it holds is no change, so there is nothing to write";
    Preferences::SetInt("level", 13);
    Preferences::DeleteKey("name");
    // The failed save keeps the changes pending. Reads already show them, so level is 13 in memory
    // while the file still holds 12.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Save()) << "still failing, still pending";
    EXPECT_EQ(Preferences::GetInt("level"), 13);

    // The folder is writable (or the disk has room) again.
    Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
    // Save tries again to open the file for writing, so the store recovers without being closed
    // and reopened by the caller.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::CanSave());
    EXPECT_EQ(Preferences::SaveProblem(), "");
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 13);
    EXPECT_FALSE(Preferences::HasKey("name"));
  }
}

TEST_F(PreferencesUnwritableTest, AFreshStoreOnAFullDiskKeepsValuesInMemoryUntilItCanBeCreated) {
  Preferences::Close();
  std::error_code ec;
  // Deletes any file the fixture left, so there is nothing to read and nothing can be created
  // while the fault lasts.
  fs::remove(file_, ec);
  OpenWith(Preferences::OpenFault::DiskFull);
  EXPECT_FALSE(Preferences::CanSave());
  Preferences::SetString("token", "t1");
  EXPECT_FALSE(Preferences::Save());
  Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
  EXPECT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetString("token"), "t1");
}

TEST_F(PreferencesUnwritableTest, AStoreChangedBehindAReadOnlyOpenIsNotOverwritten) {
  Preferences::SetInt("level", 1);
  ASSERT_TRUE(Preferences::Save());
  OpenWith(Preferences::OpenFault::ReadOnly);
  ASSERT_EQ(Preferences::GetInt("level"), 1);

  // Another process writes the file meanwhile.
  pid_t pid = ForkChild([&] {
    // The child inherits the fault through the fork and lifts it in its own memory; the parent's
    // setting stays as it was.
    Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
    Preferences::Open(file_);
    Preferences::SetInt("level", 40);
    if (!Preferences::Save()) _exit(2);
    _exit(0);
  });
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  Preferences::SetInt("level", 2);
  Preferences::FailWritableOpensForTests(Preferences::OpenFault::None);
  // The parent read 1, the child stored 40, and the parent now wants to write 2. The file changed
  // after it was read, so the save is refused although writing is possible again.
  EXPECT_FALSE(Preferences::Save()) << "what this process never read would be replaced";
  EXPECT_FALSE(Preferences::CanSave());
  // Close must not force the pending 2 into the file either; the reopened store still shows the
  // child's 40.
  Preferences::Close();
  Preferences::Open(file_);
  EXPECT_EQ(Preferences::GetInt("level"), 40);
}

}  // namespace
}  // namespace engine
