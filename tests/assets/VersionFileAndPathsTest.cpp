// The version file format, asset paths and the checks on outside names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "assets/VersionInfo.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"

namespace {

using namespace CorvaneKit::Asset;

// A ".." is refused only when it is a whole path segment: "..a" and "b..c.ab" merely contain dots
// and pass. The rule looks at the segments and not at where the path ends up, so "a/.." fails
// although it never leaves the folder. Empty segments, ".", backslashes and a drive prefix fail as
// well.
TEST(SafeNames, RelativePathsMustStayInsideTheirFolder) {
  for (const char* good : {"share/common.ab", "a.ab", "ui/common/x.ab", "..a/b..c.ab"})
    EXPECT_TRUE(IsSafeRelativePath(good)) << good;
  for (const char* bad : {"", "../a.ab", "a/../../b.ab", "/etc/passwd", "a\\b.ab", "a//b.ab", "a/", "./a.ab",
                          "c:/x.ab", "a/.."})
    EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
  // A bare name is stricter than a relative path: it must be one single segment, so "a/b" fails
  // here although a relative path may have such slashes.
  EXPECT_TRUE(IsBareName("1_0_0"));
  for (const char* bad : {"a/b", "..", "", "a\\b"}) EXPECT_FALSE(IsBareName(bad)) << bad;
}

// Plain http passes only for a loopback host, with or without a port, and the scheme is compared
// ignoring case.
TEST(SafeNames, BundleHostsAreHttpsOrLoopback) {
  for (const char* good : {"https://res.example.com/android/x.ab", "http://127.0.0.1:8081/res/android",
                           "http://localhost/x", "http://[::1]:80/x", "HTTPS://A.B/c"})
    EXPECT_TRUE(IsAllowedResourceUrl(good)) << good;
  for (const char* bad : {"http://res.example.com/x", "ftp://127.0.0.1/x", "file:///etc/passwd",
                          "http://127.0.0.1.evil.com/x", "http://127.0.0.1@evil.com/x", "", "https://"})
    EXPECT_FALSE(IsAllowedResourceUrl(bad)) << bad;
}

TEST(FilePaths, TextRules) {
  engine::World::Reset();
  const std::string folder = engine::Application::PersistentDataPath().generic_string() + "/DownLoad/android";
  EXPECT_EQ(FilePathTools::persistentRootPath_Platform(), folder);
  EXPECT_EQ(FilePathTools::GetBundleLoadPath("share/common.ab"), folder + "/share/common.ab");
  // Empty text stays empty. Adding the closing slash here too would turn "no folder" into the root
  // folder "/".
  EXPECT_EQ(FilePathTools::NormalizeDirectory(""), "");
  EXPECT_EQ(FilePathTools::NormalizeDirectory("a\\b"), "a/b/");
  // A name without a separator has no folder part, which gives empty text and not "." or the name
  // itself.
  EXPECT_EQ(FilePathTools::GetDirectoryName("name"), "");
  EXPECT_EQ(FilePathTools::GetDirectoryPath("a/b/c"), "a/b/");
  EXPECT_EQ(FilePathTools::GetFileName("a/b/c"), "c");
  // Only the last dot counts, and it stays part of the result.
  EXPECT_EQ(FilePathTools::GetFileExtension("x.tar.gz"), ".gz");
  EXPECT_EQ(FilePathTools::GetFileExtension("x"), "");
  // Only the first match is replaced, so the second "b" survives; without a match the text comes
  // back unchanged.
  EXPECT_EQ(FilePathTools::ReplaceFirst("abab", "b", "X"), "aXab");
  EXPECT_EQ(FilePathTools::ReplaceFirst("abab", "z", "X"), "abab");
}

TEST(FilePaths, ListingsLeaveOutMetaFilesAndMatchNamesIgnoringCase) {
  engine::World::Reset();
  namespace fs = std::filesystem;
  const fs::path root = engine::Application::PersistentDataPath() / "list";
  fs::create_directories(root / "sub");
  // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
  // before the listing. The "sub" folder has to exist by then, because a stream does not create
  // folders.
  for (const char* f : {"Alpha.txt", "alpha.txt.meta", "betaAlpha.txt", "sub/ALPHA2.txt"}) std::ofstream(root / f) << "x";
  // The form without a pattern goes into subfolders and drops the .meta file: four files were
  // written, three are listed.
  auto all = FilePathTools::GetFiles(root.string());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.front().filename(), "ALPHA2.txt");  // a subfolder's content first
  for (const auto& p : all) EXPECT_NE(p.extension(), ".meta");
  // The pattern is held against the file name and not the whole path, otherwise "^alpha" could not
  // match a file below the root. Unlike the form above, this one keeps .meta files.
  auto matched = FilePathTools::GetFiles(root.string(), "^alpha", SearchOption::AllDirectories);
  EXPECT_EQ(matched.size(), 3u);  // Alpha.txt, alpha.txt.meta, sub/ALPHA2.txt; not betaAlpha.txt
  for (const auto& m : matched) EXPECT_EQ(m.find("betaAlpha"), std::string::npos);
  EXPECT_TRUE(FilePathTools::GetFiles((root / "none").string(), ".*", SearchOption::TopDirectoryOnly).empty());
}

TEST(FilePaths, AFolderThatCannotBeListedGivesNothingAndAWarning) {
  engine::World::Reset();
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // Nothing creates this folder, so both listings have to report the failure through the log and
  // return an empty list instead of throwing.
  const std::string missing = (engine::Application::PersistentDataPath() / "absent").string();
  EXPECT_TRUE(FilePathTools::GetFiles(missing).empty());
  EXPECT_TRUE(log->Contains("Get files failed from : " + missing));
  // Clears the first warning so that the next check sees only what GetDirectories logs.
  log->entries.clear();
  EXPECT_TRUE(FilePathTools::GetDirectories(missing, ".*", SearchOption::AllDirectories).empty());
  EXPECT_TRUE(log->Contains("Get directories failed from : " + missing));
  // The handler is shared by the whole process, so it is taken out before the test ends.
  engine::Debug::SetHandler(nullptr);
}

TEST(FilePaths, FolderCopiesOverwriteAndDeletionReportsItsOutcome) {
  engine::World::Reset();
  namespace fs = std::filesystem;
  const fs::path root = engine::Application::PersistentDataPath() / "copy";
  fs::create_directories(root / "src" / "deep");
  std::ofstream(root / "src" / "a.txt") << "new";
  std::ofstream(root / "src" / "deep" / "b.txt") << "b";
  fs::create_directories(root / "dst");
  // The target already holds a file of the same name with other bytes, so the copy has to
  // overwrite it and not skip it.
  std::ofstream(root / "dst" / "a.txt") << "old";
  FilePathTools::Copy((root / "src").string(), (root / "dst").string());
  std::ifstream a(root / "dst" / "a.txt");
  std::string text;
  a >> text;
  EXPECT_EQ(text, "new");
  EXPECT_TRUE(fs::exists(root / "dst" / "deep" / "b.txt"));
  // Neither "made" nor "made/x" exists yet, so CopyFile has to create the parent folders itself.
  FilePathTools::CopyFile((root / "src" / "a.txt").string(), (root / "made" / "x" / "a.txt").string());
  EXPECT_TRUE(fs::exists(root / "made" / "x" / "a.txt"));
  // With true the folder goes together with its content. The result says whether the folder is
  // gone afterwards and not whether something was removed, so the repeated call below is true as
  // well.
  EXPECT_TRUE(FilePathTools::DeleteDirectory((root / "dst").string(), true));
  EXPECT_FALSE(fs::exists(root / "dst"));
  EXPECT_TRUE(FilePathTools::DeleteDirectory((root / "dst").string(), true)) << "an absent folder is already gone";
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // With false only an empty folder may go; "src" still holds a.txt and "deep", so the call fails,
  // logs and leaves the content untouched.
  EXPECT_FALSE(FilePathTools::DeleteDirectory((root / "src").string(), false));  // not empty
  EXPECT_TRUE(log->Contains("Delete directory failed : " + (root / "src").string() + "\n"));
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  EXPECT_TRUE(fs::exists(root / "src" / "a.txt"));
}

TEST(FilePaths, LoadPathFollowsTheUseOfBundles) {
  engine::World::Reset();
  FilePathTools::SetUseAssetBundleSource([] { return false; });
  EXPECT_EQ(FilePathTools::AssetBundleLoadPath(), engine::Resources::BuiltInRoot().generic_string());
  FilePathTools::SetUseAssetBundleSource([] { return true; });
  EXPECT_EQ(FilePathTools::AssetBundleLoadPath(), "file:///" + FilePathTools::persistentRootPath_Platform());
  // The source is static and would otherwise carry over into later tests.
  FilePathTools::SetUseAssetBundleSource(nullptr);
}

// A kept miss answers only for the very folders it was found in, and only
// until a writer says a folder changed or the world resets.
TEST(FilePaths, AKeptBundleMissEndsWithAWriteAMovedFolderOrAReset) {
  namespace fs = std::filesystem;
  engine::World::Reset();
  const fs::path root = engine::Application::PersistentDataPath() / "misses";
  const auto put = [](const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  };
  // The first lookup has to miss, so that there is a kept miss for the change to end. If that miss
  // still answered after the change, the second lookup would return empty text again.
  const auto missThen = [](const std::string& name, const std::function<void()>& change) {
    EXPECT_EQ(FilePathTools::ResolveBundleFile(name), "") << name;
    change();
    return FilePathTools::ResolveBundleFile(name);
  };
  // Each answer is taken before the expected path is: the change decides it.
  std::string got = missThen("a.ab", [&] {
    put(FilePathTools::GetBundleLoadPath("a.ab"));
    // The file was written with a plain stream, which FilePathTools knows nothing about, so the
    // kept miss ends only with this call.
    FilePathTools::NoteBundleFoldersChanged();
  });
  EXPECT_EQ(got, FilePathTools::GetBundleLoadPath("a.ab"));
  got = missThen("b.ab", [&] {
    put(root / "packed" / "b.ab");
    // No note of a change is given here: pointing to another packed folder has to be enough, since
    // the miss belonged to the old one.
    FilePathTools::SetPackedAssets(root / "packed", {});
  });
  EXPECT_EQ(got, (root / "packed" / "b.ab").generic_string()) << "another packed folder";
  const fs::path before = engine::Application::PersistentDataPath();
  got = missThen("c.ab", [&] {
    // The folder moves before the file is written, so the load path in the next line already lies
    // in the new folder.
    engine::Application::SetPersistentDataPath(root / "moved");
    put(FilePathTools::GetBundleLoadPath("c.ab"));
  });
  EXPECT_EQ(got, FilePathTools::GetBundleLoadPath("c.ab")) << "another data folder";
  engine::Application::SetPersistentDataPath(before);
  got = missThen("d.ab", [&] {
    // The reset comes before the write and no change is noted after it, so the reset alone must
    // have dropped the miss.
    engine::World::Reset();
    put(FilePathTools::GetBundleLoadPath("d.ab"));
  });
  EXPECT_EQ(got, FilePathTools::GetBundleLoadPath("d.ab")) << "a world reset";
  FilePathTools::SetPackedAssets({}, {});
  // This removes b.ab and c.ab, which lie below the root. The files a.ab and d.ab were put into
  // the download folder itself and go one by one.
  fs::remove_all(root);
  for (const char* name : {"a.ab", "d.ab"}) fs::remove(FilePathTools::GetBundleLoadPath(name));
}

// The same bundle stands in both groups with different values, so an answer shows which group it
// came from. The entry "b.ab" is empty, and the unknown key with a number must not spoil the
// reading.
constexpr const char* kTwoGroups = R"({"Version":"1_2_3","ResGroups":{
  "First":{"AssetBundles":{"share/common.ab":{"AssetBundleName":"share/common.ab","HashString":" h1 ",
      "Md5":"m1","FromOutside":true,"AssetBundleNameOutside":"libA"}},"Version":"g1"},
  "Second":{"AssetBundles":{"share/common.ab":{"AssetBundleName":"share/common.ab","HashString":"h2",
      "FromOutside":false,"AssetBundleNameOutside":"libB"},"b.ab":{}},"UpdateWholeGroup":true}},
  "Unknown":5})";

TEST(VersionFile, LookupsAnswerFromTheFirstGroupInFileOrder) {
  std::string error;
  auto v = VersionInfo::Parse(kTwoGroups, error);
  ASSERT_TRUE(v) << error;
  // These lookups name no group. The second group would answer false and "libB".
  EXPECT_TRUE(v->GetAssetBundleFromOutside("share/common.ab"));
  EXPECT_EQ(v->GetAssetBundleNameOutside("share/common.ab"), "libA");
  // The hash is handed out with its blanks as stored; trimming is left to whoever compares.
  EXPECT_EQ(v->GetAssetBundleHash("First", "share/common.ab"), " h1 ");
  EXPECT_EQ(v->GetAssetBundleHash("First", ""), "");
  EXPECT_EQ(v->GetAssetBundleMd5("Missing", "x"), "");
  // The names come in file order; sorted, "b.ab" would be first.
  EXPECT_EQ(v->GetAssetBundlesByKey("Second"), (std::vector<std::string>{"share/common.ab", "b.ab"}));
  EXPECT_EQ(v->GetAssetBundleByKeyAndName("Second", "b.ab"), "");  // the entry has no name of its own
  EXPECT_TRUE(v->GetVersionItemInfo("Second")->UpdateWholeGroup);
  EXPECT_EQ(TrimText(" h1 \t"), "h1");
  EXPECT_NE(TrimText("H1"), TrimText("h1"));
}

TEST(VersionFile, MissingKeysAreWrittenWithTheirDefaultsAndReadBackEqual) {
  std::string error;
  auto v = VersionInfo::Parse(R"({"ResGroups":{"G":{"AssetBundles":{"a.ab":{"Md5":"m"}}}}})", error);
  ASSERT_TRUE(v) << error;
  const std::string json = v->ToJson();
  // The whole text is compared, so the order of the keys is part of the format. A missing text or
  // dependency list is written as null, a number as 0, a flag as false and the list of commits as
  // [].
  EXPECT_EQ(json,
            R"({"Version":null,"ResGroups":{"G":{"AssetBundles":{"a.ab":{"AssetBundleName":null,)"
            R"("DependenciesBundleNames":null,"HashString":null,"Md5":"m","Crc":0,"State":0,"FromOutside":false,)"
            R"("AssetBundleNameOutside":null,"AssetBundleGroupOutside":null,"AssetBundlePathOutside":null}},)"
            R"("Version":null,"UpdateWholeGroup":false}},"UniqueID":null,"EngineVersion":null,)"
            R"("ResPublicLibraryCommits":[]})");
  auto again = VersionInfo::Parse(json, error);
  ASSERT_TRUE(again);
  // The nulls written for missing keys have to read back as missing, or the two records would
  // differ.
  EXPECT_TRUE(again->SameContent(*v));
}

TEST(VersionFile, UnreadableTextsGiveAnError) {
  // One wrong value deep inside, such as a negative Crc or a number among the dependencies,
  // refuses the whole text; there is no partly read record.
  for (const char* bad : {"", "{", "[]", R"({"ResGroups":[]})", R"({"Version":5})",
                          R"({"ResGroups":{"G":{"AssetBundles":{"a":{"Crc":-1}}}}})",
                          R"({"ResGroups":{"G":{"AssetBundles":{"a":{"DependenciesBundleNames":[1]}}}}})"}) {
    std::string error;
    EXPECT_FALSE(VersionInfo::Parse(bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(VersionFile, RefreshOfANewGroupStoresThatVeryObjectAndCloneSharesGroups) {
  VersionInfo v;
  auto group = std::make_shared<VersionItemInfo>();
  v.Refresh("G", group);
  // The entry is added after Refresh and still shows up in the record, because the record holds
  // this very object and not a copy.
  group->Add("a.ab", AssetBundleInfo{});
  EXPECT_EQ(v.GetAssetBundlesByKey("G"), std::vector<std::string>{"a.ab"});
  auto other = std::make_shared<VersionItemInfo>();
  AssetBundleInfo changed;
  changed.Md5 = "new";
  other->Add("a.ab", changed);
  // The group exists now, so its entries are merged into the stored object: the pointer stays the
  // first one while the Md5 becomes "new".
  v.Refresh("G", other);
  EXPECT_EQ(v.GetVersionItemInfo("G"), group);
  EXPECT_EQ(v.GetAssetBundleMd5("G", "a.ab"), "new");
  // A clone shares its groups with the original, so a change made through one shows in the other.
  EXPECT_EQ(v.Clone().GetVersionItemInfo("G"), group);
  v.Add("G", other);  // a duplicate keeps the first
  EXPECT_EQ(v.GetVersionItemInfo("G"), group);
}

}  // namespace
