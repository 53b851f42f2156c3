// The version manager with the loopback server serving bundles built by the
// bundle tool.
#include "assets/VersionManager.h"

#include <gtest/gtest.h>

#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "bundle_tool/BundleBuilder.h"
#include "engine/Time.h"
#include "assets/AssetFixture.h"

namespace {

using namespace CorvaneKit::Asset;
using assettest::ServedFolderTest;
namespace fs = std::filesystem;

// Every test publishes real bundles into the served folder and lets the manager fetch them. The
// version code given in SetUp and the one in Publish have to be the same, because it is part of
// the name of the version file that the manager asks for.
class VersionManagerTest : public ServedFolderTest {
 protected:
  void SetUp() override {
    // The base class goes first, because it provides the folder that the next lines build on.
    ServedFolderTest::SetUp();
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
    res = base / "res";
    WriteBytes(res / "UI" / "Main" / "window.json", "{\"v\":1}");
    WriteBytes(res / "Configs" / "table.json", "[1,2]");
  }
  void TearDown() override {
    VersionManager::SetVersionCodeSource(nullptr);
    ServedFolderTest::TearDown();
  }
  // Builds the served bundles and version file; their version file's text.
  std::string Publish(const std::string& version) {
    BundleTool::Options o;
    o.resourcesDir = res.string();
    o.outDir = served.string();
    o.version = version;
    o.versionCode = "7";
    auto r = BundleTool::Build(o);
    // This is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(r.ok) << r.error;
    return ReadBytes(r.versionFilePath);
  }
  bool Load(VersionManager* vm) {
    // The optional keeps "no answer yet" apart from "answered false"; a run that times out counts
    // as false.
    std::optional<bool> answer;
    vm->LoadVersionFile([&](bool ok) { answer = ok; });
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  }
  fs::path res;
};

TEST_F(VersionManagerTest, AChangedBundleIsFoundDownloadedAndRecorded) {
  // The first published version becomes the built-in record, which the later one is compared with.
  SetBuiltInVersionFile(Publish("1_0_0"));
  VersionManager* vm = VersionManager::Instance();
  // The device holds the first version's bundles.
  fs::create_directories(FilePathTools::persistentRootPath_Platform());
  // The files must really be there. A bundle whose hash matches but whose file is missing can be
  // listed for download too, which would blur what this test looks for.
  fs::copy(served / "android" / "1_0_0", FilePathTools::persistentRootPath_Platform(),
           fs::copy_options::recursive);
  vm->SaveInitialVersionFileToDownloadPath();

  // Only the UI source changes, so configs.ab keeps its hash and only ui/main.ab is due.
  WriteBytes(res / "UI" / "Main" / "window.json", "{\"v\":2}");
  Publish("1_0_1");
  ASSERT_TRUE(Load(vm));
  // The display form replaces the underscores by dots: "1_0_1" becomes "1.0.1".
  EXPECT_EQ(vm->GetResDesplayVersion(), "1.0.1");
  EXPECT_TRUE(vm->GetUpdateFilesDict("Configs", "configs.ab").empty());
  const auto update = vm->GetUpdateFilesDict("UI", "ui/main.ab");
  ASSERT_EQ(update.size(), 1u);
  ASSERT_TRUE(update.contains("ui/main.ab"));

  DownloadManager* dm = DownloadManager::Instance();
  auto filtered = dm->FiterUpdateFiles(update);
  ASSERT_EQ(filtered.size(), 1u);
  // The value of the entry is the Md5 that the version file gives for the bundle.
  auto job = dm->DownloadInSeconds("ui/main.ab", filtered.begin()->second, nullptr);
  // The address contains the folder of the remote version, 1_0_1, and not that of the version on
  // the device.
  EXPECT_EQ(job->url, "http://127.0.0.1:" + std::to_string(port) + "/res/android/1_0_1/ui/main.ab");
  ASSERT_TRUE(StepUntil([&] { return job->isFinished; }));
  ASSERT_EQ(job->result, DownloadResult::Success);
  // Takes the remote entry of this bundle over into the local record and saves it. The checks
  // below need both: the update list is empty again, and the file on disk carries the remote hash.
  vm->RefreshRemoteToLocal(std::vector<std::string>{"ui/main.ab"});

  EXPECT_TRUE(vm->GetUpdateFilesDict("UI", "ui/main.ab").empty());
  auto saved = vm->LoadVersionFileInDownloadPath();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetAssetBundleHash("UI", "ui/main.ab"), vm->GetRemoteVersion()->GetAssetBundleHash("UI", "ui/main.ab"));
  EXPECT_EQ(ReadBytes(FilePathTools::persistentRootPath_Platform() + "/Version.txt").back(), '\n');
}

TEST_F(VersionManagerTest, AFreshRemoteFileIsNotFetchedAgainWithinADay) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  VersionManager* vm = VersionManager::Instance();
  ASSERT_TRUE(Load(vm));
  const auto fetches = Seen("android/Version.7.txt").size();
  EXPECT_EQ(fetches, 1u);
  // No step runs between this call and the check, so the answer has to come from within the call.
  // The number of requests stays at one.
  bool answered = false;
  vm->LoadVersionFile([&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);
  EXPECT_EQ(Seen("android/Version.7.txt").size(), fetches);
}

// Every scene load reads the version files again: an unchanged text is not
// parsed again, each load gets records of its own, and a hot update's new
// text is read afresh.
TEST_F(VersionManagerTest, AnUnchangedVersionTextIsReadOnceAndAChangedOneAgain) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  VersionManager* vm = VersionManager::Instance();
  vm->StartOfflineMode();
  ASSERT_TRUE(Load(vm));
  // The counter runs on over the whole process, so only its difference from this value means
  // something.
  const std::size_t read = VersionManager::VersionTextsRead();
  // The caller changes its record; the next load's record is whole again.
  vm->GetLocalVersion()->GetVersionItemInfo("UI")->AssetBundles.Clear();
  ASSERT_TRUE(Load(vm));
  EXPECT_EQ(VersionManager::VersionTextsRead(), read);
  // Both records come from equal text but must be separate down to their groups. With shared
  // groups a change to the local record would change the remote one too, and the two would never
  // differ.
  EXPECT_NE(vm->GetLocalVersion(), vm->GetRemoteVersion());
  EXPECT_NE(vm->GetLocalVersion()->GetVersionItemInfo("UI"), vm->GetRemoteVersion()->GetVersionItemInfo("UI"));
  EXPECT_FALSE(vm->GetLocalVersion()->GetVersionItemInfo("UI")->AssetBundles.Empty());

  WriteBytes(res / "UI" / "Main" / "window.json", "{\"v\":2}");
  SetBuiltInVersionFile(Publish("1_0_1"));
  ASSERT_TRUE(Load(vm));
  // Both records now show the new version, yet the count rises by one only: the second reader of
  // the same text does not parse it again.
  EXPECT_EQ(VersionManager::VersionTextsRead(), read + 1);
  EXPECT_EQ(vm->GetLocalVersion()->Version, "1_0_1");
  EXPECT_EQ(vm->GetRemoteVersion()->Version, "1_0_1");
}

TEST_F(VersionManagerTest, AnUnreadableRemoteFileIsAFailedFetchWithTheBuiltInRecord) {
  const std::string builtIn = Publish("1_0_0");
  SetBuiltInVersionFile(builtIn);
  // This replaces the good file that Publish wrote, so the request itself succeeds and only the
  // reading fails.
  WriteBytes(served / "android" / "Version.7.txt", "{ not json");
  VersionManager* vm = VersionManager::Instance();
  EXPECT_FALSE(Load(vm));
  ASSERT_TRUE(vm->GetRemoteVersion());
  // After a failed fetch the remote record is still filled, so lookups keep working, but it does
  // not count as valid.
  EXPECT_EQ(vm->GetRemoteVersion()->Version, "1_0_0");
  EXPECT_FALSE(vm->IsVersionInfoValid());
}

TEST_F(VersionManagerTest, AnUnreadableLocalFileFallsBackToTheBuiltInOne) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  WriteBytes(FilePathTools::persistentRootPath_Platform() + "/Version.txt", "garbage");
  VersionManager* vm = VersionManager::Instance();
  // The answer tells how the remote fetch went, so it is true in spite of the broken local file.
  EXPECT_TRUE(Load(vm));
  ASSERT_TRUE(vm->GetLocalVersion());
  EXPECT_EQ(vm->GetLocalVersion()->Version, "1_0_0");
}

TEST_F(VersionManagerTest, AnUnreachableServerIsAFailedFetch) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  // The server goes away only after publishing, so the built-in record is good and nothing but the
  // connection fails.
  server.reset();
  VersionManager* vm = VersionManager::Instance();
  EXPECT_FALSE(Load(vm));
  EXPECT_EQ(vm->GetRemoteVersion()->Version, "1_0_0");
}

TEST_F(VersionManagerTest, HostileNamesInARemoteFileGetNoAddressAndAreNotListed) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  // The group is marked as a whole, so an empty bundle name asks for all of its entries. The name
  // that climbs out of the folder is left out while its neighbour stays listed.
  WriteBytes(served / "android" / "Version.7.txt",
             R"({"Version":"../up","ResGroups":{"G":{"AssetBundles":{"../../evil.ab":{"Md5":"m"},"ok.ab":{"Md5":"n"}},)"
             R"("UpdateWholeGroup":true}}})");
  VersionManager* vm = VersionManager::Instance();
  ASSERT_TRUE(Load(vm));
  EXPECT_EQ(vm->GetUpdateFilesDict("G", ""), (std::map<std::string, std::string>{{"ok.ab", "n"}}));
  EXPECT_FALSE(vm->GetRemoteAssetBundleUrl("ok.ab"));  // the version name is not one folder
}

TEST_F(VersionManagerTest, UpdateListRulesOfWholeGroupsAndSingleBundles) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  VersionManager* vm = VersionManager::Instance();
  std::string error;
  // Three groups cover the rules: W is marked as a whole and has the same hash apart from blanks,
  // S has the same hash without the mark, and N is known to the remote record only.
  auto local = std::make_shared<VersionInfo>(*VersionInfo::Parse(
      R"({"ResGroups":{"W":{"AssetBundles":{"a.ab":{"HashString":"h"}},"UpdateWholeGroup":true},)"
      R"("S":{"AssetBundles":{"s.ab":{"HashString":"h"}}}}})", error));
  auto remote = std::make_shared<VersionInfo>(*VersionInfo::Parse(
      R"({"Version":"v","ResGroups":{"W":{"AssetBundles":{"a.ab":{"HashString":" h ","Md5":"ma"}}},)"
      R"("S":{"AssetBundles":{"s.ab":{"HashString":"h","Md5":"ms"}}},)"
      R"("N":{"AssetBundles":{"n1.ab":{"Md5":"1"},"n2.ab":{"Md5":"2"}},"UpdateWholeGroup":true}}})", error));
  vm->localVersionFile = local;
  vm->SetRemoteVersion(remote);
  // The hash matches but the file is missing from the download folder.
  EXPECT_EQ(vm->GetUpdateFilesDict("W", ""), (std::map<std::string, std::string>{{"a.ab", "ma"}}));
  // With the file in place only the hashes are left to decide, and " h " equals "h" once trimmed.
  WriteBytes(FilePathTools::GetBundleLoadPath("a.ab"), "x");
  EXPECT_TRUE(vm->GetUpdateFilesDict("W", "").empty());
  // The file s.ab is missing as well, but S is not a whole group and the empty name picks no
  // bundle, so nothing is listed.
  EXPECT_TRUE(vm->GetUpdateFilesDict("S", "").empty());
  EXPECT_EQ(vm->GetUpdateFilesDict("N", "").size(), 2u);
  EXPECT_TRUE(vm->GetUpdateFilesDict("none", "x.ab").empty());
  // The local record has no group N yet. Taking over a single bundle creates the group and must
  // carry its whole-group mark along, or later update lists would treat it as a group of single
  // bundles.
  vm->RefreshRemoteToLocal(std::vector<std::string>{"n1.ab"});
  ASSERT_TRUE(local->GetVersionItemInfo("N"));
  EXPECT_TRUE(local->GetVersionItemInfo("N")->UpdateWholeGroup);
}

TEST_F(VersionManagerTest, ProtectWithMergeAddsOnlyWhatTheBuiltInFileLacks) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  VersionManager* vm = VersionManager::Instance();
  std::string error;
  // The text holds one bundle that the built-in file has with another hash, one new bundle in a
  // known group and one new group.
  auto downloaded = std::make_shared<VersionInfo>(*VersionInfo::Parse(
      R"({"ResGroups":{"UI":{"AssetBundles":{"ui/main.ab":{"HashString":"other"},"ui/extra.ab":{"Md5":"e"}}},)"
      R"("Event":{"AssetBundles":{"event/a.ab":{"Md5":"a"}}}}})", error));
  // Read before the merge, since the merge works on the local record.
  const std::string builtInHash = vm->GetLocalVersion()->GetAssetBundleHash("UI", "ui/main.ab");
  vm->StartProtectAndMergeDownloadedVersions(downloaded);
  EXPECT_TRUE(vm->ProtectMode);
  // The same three rules hold for both records: the built-in hash wins a conflict, and the new
  // bundle and the new group are added.
  for (const auto& record : {vm->GetLocalVersion(), vm->GetRemoteVersion()}) {
    EXPECT_EQ(record->GetAssetBundleHash("UI", "ui/main.ab"), builtInHash);
    EXPECT_EQ(record->GetAssetBundleMd5("UI", "ui/extra.ab"), "e");
    EXPECT_EQ(record->GetAssetBundleMd5("Event", "event/a.ab"), "a");
  }
  auto saved = vm->LoadVersionFileInDownloadPath();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->GetAssetBundleMd5("Event", "event/a.ab"), "a");
}

TEST_F(VersionManagerTest, ProtectModeKeepsTheServerOutUntilADayOfGameTimePassed) {
  SetBuiltInVersionFile(Publish("1_0_0"));
  VersionManager* vm = VersionManager::Instance();
  vm->StartProtect();
  EXPECT_TRUE(vm->ProtectMode);
  EXPECT_TRUE(vm->IsVersionInfoValid());
  // One step of 90000 seconds is longer than a day of 86400, so the protection runs out without
  // real waiting.
  engine::World::Step(90000);
  EXPECT_FALSE(vm->IsVersionInfoValid());
  // The record outlives its validity and still gives the version shown; only without a record does
  // the fallback "v0.0.0" appear.
  EXPECT_EQ(VersionManager::Instance()->GetResDesplayVersion(), "1.0.0");
  vm->remoteVersionFile.reset();
  EXPECT_EQ(vm->GetResDesplayVersion(), "v0.0.0");
}

}  // namespace
