// The start-of-run duties of the version manager: the app-version check
// against the game server, the repair of a download folder left by another
// build, and the export of the packed bundles.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "assets/AssetUtils.h"
#include "assets/FilePathTools.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "assets/AssetConfigController.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "protocol/Protocol.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/SDKEvents.h"
#include "support/game/LoopbackApiServer.h"

namespace {

namespace fs = std::filesystem;
namespace P = CorvaneKit::Network::API::Protocol;
using namespace CorvaneKit::Asset;

// Each test works with two places: packed bundles in a temporary folder of its own, and the
// download folder that the manager repairs or fills. Answers of the game server come from a
// loopback server, whose call count shows whether a request was made at all.
class VersionStartChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    server = std::make_unique<testsupport::LoopbackApiServer>("loopback-api-secret");
    testsupport::UseApiServer(*server);
    // This is an array and not a pointer to a literal, because mkdtemp writes the name it chose
    // into it.
    char pattern[] = "/tmp/version_start_checks.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    packedRoot = pattern;
    // The packed bundles come from the built-in root; the settings stay in the downloaded one.
    engine::Resources::SetBuiltInRoot(packedRoot);
    // The app's own version code is one below the 120 that the entries ask for, so the app counts
    // as outdated.
    CorvaneKit::AndroidNative::SetAnswer("getVersionCode", 119);
    folder = FilePathTools::persistentRootPath_Platform();
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Tests install sources that hold their local name lists by reference. The source has to go
    // before anything can call it after the test.
    VersionManager::SetInitialPacketPathsSource(nullptr);
    engine::World::Reset();
    server.reset();
    // The form with an error code does not throw, so a folder that cannot be removed does not
    // break the teardown.
    std::error_code ec;
    fs::remove_all(packedRoot, ec);
  }

  void AnswerMinSupport(const std::string& entry) {
    // The entry is captured by value, because the handler is called long after this function has
    // returned.
    server->On("CGetConfig", [entry](const testsupport::ApiCall&) {
      P::SGetConfig reply;
      reply.mutable_config()->set_json(entry);
      return testsupport::ApiReply::With(reply);
    });
  }
  // Each round moves game time by a sixtieth of a second and sleeps a millisecond of real time,
  // which the network needs to answer. The limit of 60 seconds is real time too, so game time can
  // run far ahead of it.
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // An existing file is cut to zero and filled in place, so it keeps its inode. The export test
  // that compares inodes depends on this.
  static void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void SetBuiltIn(const VersionInfo& info) {
    Write(engine::Resources::DownloadedRoot() / "versionfile" / "Version.txt", info.ToJson());
    // Unloading lets the next read pick up the new file and not a text loaded earlier.
    engine::Resources::UnloadUnusedAssets();
  }
  // An empty id leaves UniqueID unset and does not store empty text. The group "main" is always
  // added, empty, and AddBundle relies on it.
  static VersionInfo Record(const std::string& uniqueId, const std::string& engineVersion) {
    VersionInfo info;
    info.Version = "1_0_0";
    if (!uniqueId.empty()) info.UniqueID = uniqueId;
    info.EngineVersion = engineVersion;
    info.Add("main", std::make_shared<VersionItemInfo>());
    return info;
  }
  // The record must come from Record, since the pointer to "main" is used unchecked. It is the
  // stored group itself, so the entry lands in the record.
  static void AddBundle(VersionInfo& info, const std::string& key, const std::string& hash, const std::string& md5) {
    AssetBundleInfo bundle;
    bundle.AssetBundleName = key;
    bundle.HashString = hash;
    bundle.Md5 = md5;
    info.GetVersionItemInfo("main")->Add(key, bundle);
  }
  // The repair is a routine that moves on with the engine's steps, so it is started here and
  // stepped until its callback runs. The assertion ends only this helper; the test itself would go
  // on.
  void RunRepair() {
    bool done = false;
    VersionManager* vm = VersionManager::Instance();
    vm->StartRoutine(vm->PatchVersionAfterOverLayInstall([&done] { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return done; }));
  }
  // A missing file reads as empty text, which Parse refuses, so the result is empty both for a
  // missing and for an unreadable version file.
  std::optional<VersionInfo> LocalRecord() {
    std::string error;
    return VersionInfo::Parse(Read(fs::path(folder) / "Version.txt"), error);
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
  fs::path packedRoot;
  std::string folder;
};

TEST(MinSupportAppVerTest, TheEntryGivesTheVerdictForTheAppsVersionCode) {
  struct Case {
    std::string entry;
    int local;
    AppUpdateResult expected;
    float wait;
  };
  // The limit itself is good enough: with 120 asked for, 120 is Newest and 119 is outdated. A
  // number or the force object may also come as text, but the flag inside must be a real boolean,
  // so "true" in quotes gives only Suggested. A limit such as "12x" or an entry that is not JSON
  // asks for nothing.
  const Case cases[] = {
      {R"({"google":120,"force":{"google":true}})", 119, AppUpdateResult::Force, 30.f},
      {R"({"google":120,"force":{"google":true}})", 120, AppUpdateResult::Newest, 0.f},
      {R"({"google":120})", 119, AppUpdateResult::Suggested, 0.f},
      {R"({"google":"120","force":"{\"google\":true}"})", 119, AppUpdateResult::Force, 30.f},
      {R"({"google":120,"force":{"google":"true"}})", 119, AppUpdateResult::Suggested, 0.f},
      {R"({"google":"12x","force":{"google":true}})", 119, AppUpdateResult::Newest, 0.f},
      {R"({})", 0, AppUpdateResult::Newest, 0.f},
      {"not json", 1, AppUpdateResult::Newest, 0.f},
  };
  for (const Case& c : cases) {
    auto [result, wait] = VersionManager::ReadMinSupportAppVer(c.entry, c.local, 30.f);
    EXPECT_EQ(result, c.expected) << c.entry << " at " << c.local;
    // The wait time passed in comes back only with a forced verdict; every other one gives 0.
    EXPECT_EQ(wait, c.wait) << c.entry;
  }
  // A force value of the wrong kind throws, whether it is a number or a text holding a list, while
  // an entry that cannot be read at all counts as Newest.
  EXPECT_THROW(VersionManager::ReadMinSupportAppVer(R"({"google":120,"force":5})", 119, 0), std::invalid_argument);
  EXPECT_THROW(VersionManager::ReadMinSupportAppVer(R"({"google":120,"force":"[1]"})", 119, 0), std::invalid_argument);
}

TEST(EngineVersionTest, SplitsAtDotsAndTheLetterF) {
  int big = -1, mid = -1, min = -1;
  VersionManager::GetEngineVersion("2020.3.34f1", big, mid, min);
  EXPECT_EQ((std::tuple{big, mid, min}), (std::tuple{2020, 3, 34}));
  // The value 7 makes visible which outputs are written: empty text leaves all three as they were.
  big = mid = min = 7;
  VersionManager::GetEngineVersion("", big, mid, min);
  EXPECT_EQ((std::tuple{big, mid, min}), (std::tuple{7, 7, 7}));
  // The parts are "2019", an empty one and "x". The empty part leaves its output at 7, while the
  // one that is no number sets 0.
  VersionManager::GetEngineVersion("2019..x", big, mid, min);
  EXPECT_EQ((std::tuple{big, mid, min}), (std::tuple{2019, 7, 0}));
}

TEST_F(VersionStartChecksTest, TheFirstCheckAnswersAtOnceAndTheVerdictServesTheNextCallWithoutARequest) {
  AnswerMinSupport(R"({"google":120})");
  std::optional<CorvaneKit::CheckUpdateEvent> heard;
  auto sub = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::CheckUpdateEvent>(
      [&heard](CorvaneKit::CheckUpdateEvent& e) {
        heard.emplace();
        heard->Data(e.checkUpdateEventType, e.updateResult, e.errno_);
      });
  engine::World::Step(1.0);  // a check at game time 0 leaves no time stamp
  VersionManager* vm = VersionManager::Instance();
  int calls = 0;
  std::optional<AppUpdateResult> first;
  vm->CheckAppVersion([&](AppUpdateResult r) { ++calls, first = r; }, 0);
  ASSERT_TRUE(StepUntil([&] { return first.has_value(); }));
  EXPECT_EQ(*first, AppUpdateResult::Newest);  // the wait time of 0 answers before the server
  // The caller already has its answer, so the server's verdict is followed through the status: 119
  // is below 120 and nothing is forced, which makes it Suggested.
  ASSERT_TRUE(StepUntil([&] { return vm->versionStatus == AppUpdateResult::Suggested; }));
  ASSERT_TRUE(heard);
  // The event carries the verdict as a number, here 1 for Suggested.
  EXPECT_EQ(heard->updateResult, 1);
  EXPECT_EQ(heard->checkUpdateEventType, CorvaneKit::CheckUpdateEvent::CheckUpdateEventType::CHECK_UPDATE_EVENT_TYPE_FINISH);
  // The verdict that arrives late must not call the callback a second time.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(engine::Preferences::HasKey(VersionManager::CheckAppVersionWaitTimeKey));

  // Ten minutes later: the stored verdict, at once, with no second request.
  for (int i = 0; i < 600; ++i) engine::World::Step(1.0);
  std::optional<AppUpdateResult> second;
  vm->CheckAppVersion([&](AppUpdateResult r) { second = r; }, 0);
  // Nothing steps between the call and this check, so the stored verdict was given from within the
  // call.
  EXPECT_EQ(second, AppUpdateResult::Suggested);
  EXPECT_EQ(server->CallCount(), 1u);
}

TEST_F(VersionStartChecksTest, AForcedVerdictWithAWaitTimeLetsTheNextCheckWaitForTheServer) {
  AnswerMinSupport(R"({"google":120,"force":{"google":true}})");
  // Sets the state that an earlier forced verdict leaves behind. With a wait time the check holds
  // its answer back for the server, so the caller hears Force; with a wait of 0, as in the test
  // above, it would hear Newest at once.
  engine::Preferences::SetFloat(VersionManager::CheckAppVersionWaitTimeKey, 600);
  std::optional<AppUpdateResult> answer;
  VersionManager::Instance()->CheckAppVersion([&](AppUpdateResult r) { answer = r; }, 600);
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, AppUpdateResult::Force);
  // A forced verdict keeps the wait time stored, so the check after this one waits as well.
  EXPECT_EQ(engine::Preferences::GetFloat(VersionManager::CheckAppVersionWaitTimeKey), 600.f);
}

TEST_F(VersionStartChecksTest, AnErrorOrOfflineModeNeverBlocks) {
  server->On("CGetConfig", [](const testsupport::ApiCall&) { return testsupport::ApiReply::Error(1, "broken"); });
  engine::Preferences::SetFloat(VersionManager::CheckAppVersionWaitTimeKey, 600);
  VersionManager* vm = VersionManager::Instance();
  // An old forced verdict is put in place first, so the answer Newest shows that an error does not
  // fall back on it.
  vm->versionStatus = AppUpdateResult::Force;
  std::optional<AppUpdateResult> answer;
  vm->CheckAppVersionSync([&](AppUpdateResult r) { answer = r; });
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, AppUpdateResult::Newest);
  // An error is no verdict, so the stored wait time stays as it was.
  EXPECT_EQ(engine::Preferences::GetFloat(VersionManager::CheckAppVersionWaitTimeKey), 600.f);

  vm->EndProtect();
  // Offline the check gives the current status within the call and asks nobody: the count stays at
  // the one request made above.
  vm->SetOfflineMode(true);
  vm->versionStatus = AppUpdateResult::Suggested;
  std::optional<AppUpdateResult> offline;
  vm->CheckAppVersion([&](AppUpdateResult r) { offline = r; }, 0);
  EXPECT_EQ(offline, AppUpdateResult::Suggested);
  EXPECT_EQ(server->CallCount(), 1u);
}

TEST_F(VersionStartChecksTest, TheRepairEmptiesTheFolderWhenTheEngineLineChanges) {
  struct Case {
    std::string oldEngine, newEngine;
    bool emptied;
  };
  // A change of the major version empties the folder, and so does the step from 2020.3.33 to
  // 2020.3.34, but the step from 34 to 40 does not. A higher last number alone is therefore no
  // reason to empty it.
  const Case cases[] = {{"2019.4.40f1", "2020.3.34f1", true},
                        {"2020.3.33f1", "2020.3.34f1", true},
                        {"2020.3.34f1", "2020.3.40f1", false}};
  for (const Case& c : cases) {
    VersionInfo old = Record("old-build", c.oldEngine);
    AddBundle(old, "ui.ab", "h1", "");
    Write(fs::path(folder) / "Version.txt", old.ToJson());
    Write(fs::path(folder) / "ui.ab", "bundle bytes");
    Write(fs::path(folder) / "sub" / "left.txt", "x");
    VersionInfo built = Record("new-build", c.newEngine);
    // The hash is the same in both records, so ui.ab can disappear only because the whole folder
    // is emptied.
    AddBundle(built, "ui.ab", "h1", "");
    SetBuiltIn(built);
    // The ids of the two builds differ, which is what asks for a repair. Afterwards the local
    // record carries the new id, and the same question below is answered with no.
    ASSERT_TRUE(VersionManager::Instance()->IsNeedPatchVersionAfterOverLayInstall());
    RunRepair();
    // The bundle and the subfolder share one fate: the folder is emptied completely, or both stay.
    EXPECT_EQ(fs::exists(fs::path(folder) / "ui.ab"), !c.emptied) << c.oldEngine;
    EXPECT_EQ(fs::exists(fs::path(folder) / "sub"), !c.emptied) << c.oldEngine;
    auto local = LocalRecord();
    ASSERT_TRUE(local) << c.oldEngine;
    EXPECT_EQ(local->UniqueID, "new-build");
    EXPECT_FALSE(VersionManager::Instance()->IsNeedPatchVersionAfterOverLayInstall());
    const std::string log = Read(fs::path(folder) / "PatchLog.txt");
    EXPECT_EQ(log.find("because overlayinstall in old version") != std::string::npos, c.emptied) << log;
    // Clears the folder between cases. Otherwise the patch log of an emptied case would still hold
    // the text that the next case must not find.
    AssetUtils::Empty(folder);
  }
}

TEST_F(VersionStartChecksTest, TheRepairKeepsEachBundleThatStillFits) {
  // The engine moves from 34 to 40, a step that keeps the folder, so each bundle is judged by
  // itself.
  VersionInfo old = Record("old-build", "2020.3.34f1");
  AddBundle(old, "same.ab", "h-same", "");
  AddBundle(old, "changed.ab", "h-old", "");
  Write(fs::path(folder) / "Version.txt", old.ToJson());
  Write(fs::path(folder) / "same.ab", "same");
  Write(fs::path(folder) / "changed.ab", "old bytes");
  Write(fs::path(folder) / "unlisted.ab", "unlisted");
  Write(fs::path(folder) / "wrongmd5.ab", "other");
  // Taken from the real file before the repair runs, so that the built-in record can name the
  // right Md5 for it.
  const std::string unlistedMd5 = AssetUtils::BuildFileMd5(folder + "/unlisted.ab");
  VersionInfo built = Record("new-build", "2020.3.40f1");
  // The Md5 given here is not that of the file, and the bundle is kept all the same: an equal hash
  // in the old record settles it.
  AddBundle(built, "same.ab", "h-same", "m");
  AddBundle(built, "changed.ab", "h-new", "m");
  // The old record does not know this bundle, so there is no hash to compare and the file's own
  // Md5 decides.
  AddBundle(built, "unlisted.ab", "h-u", unlistedMd5);
  // This one is unknown to the old record too, but it is given the Md5 of another file, so it has
  // to be deleted.
  AddBundle(built, "wrongmd5.ab", "h-w", unlistedMd5);
  AddBundle(built, "absent.ab", "h-a", "m");
  // This name leads out of the download folder. The repair still has to finish and mark the other
  // bundles correctly.
  AddBundle(built, "../escape.ab", "h-e", "m");
  SetBuiltIn(built);
  RunRepair();
  EXPECT_TRUE(fs::exists(fs::path(folder) / "same.ab"));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "changed.ab"));
  EXPECT_TRUE(fs::exists(fs::path(folder) / "unlisted.ab"));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "wrongmd5.ab"));
  auto local = LocalRecord();
  ASSERT_TRUE(local);
  auto group = local->GetVersionItemInfo("main");
  ASSERT_TRUE(group);
  // The new local record notes for each bundle whether its file is there, so a deleted one and one
  // that never existed both read NotExist.
  EXPECT_EQ(group->AssetBundles.Find("same.ab")->State, AssetState::ExistInDownLoad);
  EXPECT_EQ(group->AssetBundles.Find("unlisted.ab")->State, AssetState::ExistInDownLoad);
  EXPECT_EQ(group->AssetBundles.Find("changed.ab")->State, AssetState::NotExist);
  EXPECT_EQ(group->AssetBundles.Find("absent.ab")->State, AssetState::NotExist);
}

TEST_F(VersionStartChecksTest, ARepairOfTheSameBuildOnlyRewritesTheVersionFile) {
  VersionInfo built = Record("same-build", "2020.3.34f1");
  SetBuiltIn(built);
  Write(fs::path(folder) / "Version.txt", built.ToJson());
  // A folder of bundles is not a file directly inside the download folder.
  Write(fs::path(folder) / "ui" / "kept.ab", "bundle");
  RunRepair();
  // The log names Version.txt as the only file although ui/kept.ab is there, because just the
  // files directly in the folder count. The subfolder has to survive.
  EXPECT_NE(Read(fs::path(folder) / "PatchLog.txt").find("PatchVersionAfterOverLayInstall only Version.txt exist."),
            std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(folder) / "ui" / "kept.ab"));
}

TEST_F(VersionStartChecksTest, TheExportRunsOncePerBuildAndACopyErrorEndsItUnrecorded) {
  VersionInfo built = Record("build-1", "2020.3.34f1");
  SetBuiltIn(built);
  Write(packedRoot / "android" / "a.ab", "a");
  // The names have no extension: "a" stands for android/a.ab. The source below refers to this very
  // list, so changing the list later changes what the next export sees.
  std::vector<std::string> names = {"a", "missing"};
  VersionManager::SetInitialPacketPathsSource([&names] { return names; });
  VersionManager* vm = VersionManager::Instance();
  auto run = [&](bool force) {
    bool done = false;
    vm->StartRoutine(vm->CheckInInitialPacketExport(force, [&done] { done = true; }));
    return StepUntil([&] { return done; });
  };
  // A bundle that cannot be copied: the export ends instead of waiting forever.
  ASSERT_TRUE(run(false));
  // Without the record the next run that is not forced tries again, which the following run
  // depends on.
  EXPECT_FALSE(engine::Preferences::HasKey(VersionManager::InInitialPacketExportedKey));

  names = {"a"};
  ASSERT_TRUE(run(false));
  EXPECT_EQ(Read(fs::path(folder) / "a.ab"), "a");
  // What is recorded is the UniqueID of the built-in version file, so a new build exports again.
  EXPECT_EQ(engine::Preferences::GetString(VersionManager::InInitialPacketExportedKey), "build-1");

  // With its copy gone, a run that is not forced leaves the file missing, which proves that the
  // recorded build makes it skip the work. A forced run ignores the record and copies it again.
  fs::remove(fs::path(folder) / "a.ab");
  ASSERT_TRUE(run(false));
  EXPECT_FALSE(fs::exists(fs::path(folder) / "a.ab"));
  ASSERT_TRUE(run(true));
  EXPECT_TRUE(fs::exists(fs::path(folder) / "a.ab"));
}

TEST_F(VersionStartChecksTest, AForcedExportRewritesOnlyBundlesWhoseSourceOrCopyChangedSinceItsCopy) {
  SetBuiltIn(Record("build-3", "2020.3.34f1"));
  const std::vector<std::string> names = {"same", "copy_edited", "source_edited", "copy_removed"};
  for (const std::string& name : names) Write(packedRoot / "android" / (name + ".ab"), "packed " + name);
  VersionManager::SetInitialPacketPathsSource([&names] { return names; });
  VersionManager* vm = VersionManager::Instance();
  auto run = [&](bool force) {
    bool done = false;
    vm->StartRoutine(vm->CheckInInitialPacketExport(force, [&done] { done = true; }));
    return StepUntil([&] { return done; });
  };
  auto copy = [&](const std::string& name) { return fs::path(folder) / (name + ".ab"); };
  // A file that is written anew gets another inode even when its bytes are the same, so this tells
  // a fresh copy from one left alone. A missing file gives 0.
  auto inode = [](const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_ino) : 0;
  };
  ASSERT_TRUE(run(false));
  // Each copy stays open, so a rewritten one cannot get its old inode back.
  std::map<std::string, std::pair<std::uint64_t, std::ifstream>> before;
  for (const std::string& name : names) {
    before[name] = {inode(copy(name)), std::ifstream(copy(name), std::ios::binary)};
    ASSERT_NE(before[name].first, 0u) << name;
  }

  // Unchanged: the second, forced export writes nothing and is recorded.
  engine::Preferences::DeleteKey(VersionManager::InInitialPacketExportedKey);
  ASSERT_TRUE(run(true));
  for (const std::string& name : names) EXPECT_EQ(inode(copy(name)), before[name].first) << name;
  EXPECT_EQ(engine::Preferences::GetString(VersionManager::InInitialPacketExportedKey), "build-3");

  // Same sizes, other bytes: only a change in the file's status tells them.
  Write(copy("copy_edited"), "packed copy_edixed");
  Write(packedRoot / "android" / "source_edited.ab", "packed source_edixed");
  fs::remove(copy("copy_removed"));
  ASSERT_TRUE(run(true));
  // The untouched bundle is the counterpart: being forced is not a reason to copy everything
  // again.
  EXPECT_EQ(inode(copy("same")), before["same"].first);
  for (const char* name : {"copy_edited", "source_edited", "copy_removed"}) {
    EXPECT_NE(inode(copy(name)), before[name].first) << name << " is copied again";
  }
  // The packed file wins in both directions: the edited copy gets its old bytes back, and the
  // edited source brings its new bytes over.
  EXPECT_EQ(Read(copy("copy_edited")), "packed copy_edited");
  EXPECT_EQ(Read(copy("source_edited")), "packed source_edixed");
  EXPECT_EQ(Read(copy("copy_removed")), "packed copy_removed");
}

TEST_F(VersionStartChecksTest, TheStartUpExportsThePackedBundlesTheSettingsList) {
  SetBuiltIn(Record("build-2", "2020.3.34f1"));
  VersionManager* vm = VersionManager::Instance();
  auto run = [&] {
    bool done = false;
    // Forced each time, so a build recorded by an earlier run never cuts a later one short.
    vm->StartRoutine(vm->CheckInInitialPacketExport(true, [&done] { done = true; }));
    return StepUntil([&] { return done; });
  };
  // Without the list of packed bundles nothing is known to be exported.
  VersionManager::SetInitialPacketPathsSource(nullptr);
  ASSERT_TRUE(run());
  EXPECT_FALSE(engine::Preferences::HasKey(VersionManager::InInitialPacketExportedKey));

  // Asset settings with one group: a library bundle and an own one packed, one not.
  const fs::path settingsFile = engine::Resources::DownloadedRoot() / "Settings" / "AssetConfigController.json";
  // The paths in the settings lead to file names in small letters with ".ab" added: "Lib/Shared"
  // is lib/shared.ab. Whether a bundle is exported depends on InInitialPacket; FromOutside makes
  // no difference here.
  Write(settingsFile, R"({"VersionCode": "1", "UseAssetBundle": false, "Groups": [{"GroupName": "CommonRes", "Paths": [
      {"Path": "Lib/Shared", "InInitialPacket": true, "FromOutside": true},
      {"Path": "UI/Common", "InInitialPacket": true, "FromOutside": false},
      {"Path": "UI/Later", "InInitialPacket": false, "FromOutside": false}]}]})");
  // Needed so that the settings are read from the file just written.
  engine::Resources::UnloadUnusedAssets();
  AssetConfigController* settings = AssetConfigController::Instance();
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->Groups.size(), 1u);
  Write(packedRoot / "android" / "ui" / "common.ab", "own");
  Write(packedRoot / "android" / "lib" / "shared.ab", "library");
  // The file is present in the packed root although the settings do not mark it, so its absence
  // after the export comes from the mark and not from a missing source.
  Write(packedRoot / "android" / "ui" / "later.ab", "not packed");
  // Puts the list from the settings in the place of the source that was set to null above.
  AssetConfigController::InstallSources();
  ASSERT_TRUE(run());
  EXPECT_EQ(Read(fs::path(folder) / "ui" / "common.ab"), "own");
  EXPECT_EQ(Read(fs::path(folder) / "lib" / "shared.ab"), "library");
  EXPECT_FALSE(fs::exists(fs::path(folder) / "ui" / "later.ab")) << "only bundles marked as packed are copied";
  EXPECT_EQ(engine::Preferences::GetString(VersionManager::InInitialPacketExportedKey), "build-2");

  // A packed bundle that is not there: the build is not recorded as exported.
  engine::Preferences::DeleteKey(VersionManager::InInitialPacketExportedKey);
  // The copy made by the previous run is still in the download folder, yet a missing packed file
  // alone keeps the build from being recorded.
  fs::remove(packedRoot / "android" / "lib" / "shared.ab");
  ASSERT_TRUE(run());
  EXPECT_FALSE(engine::Preferences::HasKey(VersionManager::InInitialPacketExportedKey));
  // The settings file lies in the downloaded root, which the teardown does not remove with the
  // packed folder, so it would be found by later tests.
  fs::remove(settingsFile);
}

}  // namespace
