// The asset settings' build tooling: pattern groups expanded over an export
// folder, the duplicate-path check, and the settings objects beside them.
#include "assets/AssetConfigPrototype.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"

#include "sdk/settings/ConfigurationController.h"
namespace {

using namespace CorvaneKit::Asset;
namespace fs = std::filesystem;

// Gives each test an empty export folder on disk, which AssetConfigPrototype::Modify scans to turn
// path patterns into concrete bundle paths. Tests create folders, load a prototype from JSON,
// apply it to a target AssetConfigController and compare the resulting path lists. Modify works on
// the groups the target already has, so a target needs a group before it can receive anything.
class AssetConfigPrototypeTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    char pattern[] = "/tmp/asset_prototype.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    // Modify takes the root as text, so it is kept with forward slashes and a closing slash.
    exportRoot = (dir / "Export").generic_string() + "/";
  }
  void TearDown() override {
    std::error_code ec;
    // A failed removal is ignored and does not throw, so the base tear-down still runs.
    fs::remove_all(dir, ec);
    WorldTest::TearDown();
  }
  // A folder below the export root with one file (named `file`), or none.
  void Folder(const std::string& path, const char* file = "a.json") const {
    fs::create_directories(fs::path(exportRoot) / path);
    if (file) std::ofstream(fs::path(exportRoot) / path / file) << "{}";
  }
  static BundleState StateAt(const std::string& path) {
    BundleState s;
    s.Path = path;
    return s;
  }
  static std::vector<std::string> Paths(const BundleGroup& g) {
    std::vector<std::string> out;
    for (const auto& s : g.Paths) out.push_back(s.Path);
    return out;
  }
  fs::path dir;
  std::string exportRoot;
};

// Checks which folders a pattern takes in. "UI/.*" matches five folders here, but Empty and Hidden
// have no usable file and Halloween2020 is listed as an activity path, so it contributes only
// Common and Shop.
TEST_F(AssetConfigPrototypeTest, PatternsBecomeTheFoldersTheyMatch) {
  Folder("UI/Common");
  Folder("UI/Shop");
  Folder("UI/Empty", nullptr);       // no file: no bundle
  Folder("UI/Hidden", ".gitkeep");   // only a dot file: no bundle
  Folder("UI/Halloween2020");        // an event folder
  Folder("Map/Map1/Desk");
  Folder("Map/Map2/Desk");
  Folder("Shared/Icons");
  AssetConfigPrototype proto;
  std::string error;
  // In the raw string the JSON text has two backslashes, which parse to one, so the pattern holds
  // an escaped slash and matches "Map/Map1/Desk" like a plain one.
  ASSERT_TRUE(proto.Apply(nlohmann::json::parse(R"({"Groups": [
      {"GroupName": "UI", "Version": "2", "GroupIndex": 0, "UpdateWholeAB": true, "Paths": [
        {"Path": "UI/Common", "InInitialPacket": true},
        {"Path": "UI/.*", "InInitialPacket": false},
        {"Path": "Map\\/Map[0-9]+/Desk", "InInitialPacket": false, "PathOutside": "desks/{0}"},
        {"Path": "Shared/Icons", "FromOutside": true, "InInitialPacket": true, "NameOutside": "lib"}]}]})"),
                          error))
      << error;
  AssetConfigController target;
  // This list belongs to the target, not the prototype, and takes the event folder out although
  // the pattern matches it.
  target.ActivityResPaths = {"UI/Halloween2020"};
  BundleGroup old;
  old.GroupName = "old";
  // Stands for an entry that came from the library earlier. Whether it survives depends on the
  // flag passed to Modify.
  old.Paths = {BundleState{"Lib/Kept", true, true, "lib", "g", "kept"}};
  target.Groups = {old};

  // With false, library entries belong to the target: its old ones stay and the prototype's
  // "Shared/Icons" is left out.
  proto.Modify(target, false, exportRoot);
  ASSERT_EQ(target.Groups.size(), 1u);
  const BundleGroup& g = target.Groups[0];
  EXPECT_EQ(g.GroupName, "UI");
  EXPECT_EQ(g.Version, "2");
  EXPECT_TRUE(g.UpdateWholeAB);
  // Sorted; the library state of the old group kept, the prototype's skipped.
  EXPECT_EQ(Paths(g), (std::vector<std::string>{"Lib/Kept", "Map/Map1/Desk", "Map/Map2/Desk", "UI/Common", "UI/Shop"}));
  // The path list was compared in full above, so each of the three paths looked for here is
  // present and none of the checks is skipped unnoticed.
  for (const auto& s : g.Paths) {
    if (s.Path == "UI/Common") {
      // "UI/Common" is matched by its own entry and by "UI/.*", which disagree on InInitialPacket.
      // It is listed once and keeps true.
      EXPECT_TRUE(s.InInitialPacket) << "the pattern in the package wins";
    }
    if (s.Path == "UI/Shop") {
      EXPECT_FALSE(s.InInitialPacket);
    }
    if (s.Path == "Map/Map2/Desk") {
      // {0} becomes the matched path in lower case without its first folder: "Map/Map2/Desk" gives
      // "map2/desk", so "desks/{0}" becomes "desks/map2/desk".
      EXPECT_EQ(s.PathOutside, "desks/map2/desk");
    }
  }

  // With the library's states: the pattern's own is taken, the old group's is not kept.
  target.Groups = {old};
  proto.Modify(target, true, exportRoot);
  EXPECT_EQ(Paths(target.Groups[0]),
            (std::vector<std::string>{"Map/Map1/Desk", "Map/Map2/Desk", "Shared/Icons", "UI/Common", "UI/Shop"}));

  // A target with fewer groups keeps what it has.
  AssetConfigController none;
  proto.Modify(none, false, exportRoot);
  EXPECT_TRUE(none.Groups.empty());
}

// The order is not that of the raw bytes, which would put "UI/Delta" before "UI/alpha" and
// "UI/Gamma2" before "UI/Gamma_2". Case is ignored at first and then breaks the tie, lower case
// leading, and the underscore sorts before the digit.
TEST_F(AssetConfigPrototypeTest, GroupPathsAreSortedAsTextsOfTheCultureIgnoringCaseFirst) {
  for (const char* folder : {"UI/beta", "UI/Alpha", "UI/alpha", "UI/Gamma_2", "UI/Gamma2", "UI/Delta"}) Folder(folder);
  AssetConfigPrototype proto;
  std::string error;
  ASSERT_TRUE(proto.Apply(nlohmann::json::parse(R"({"Groups": [
      {"GroupName": "UI", "Version": "1", "GroupIndex": 0, "Paths": [{"Path": "UI/.*", "InInitialPacket": false}]}]})"),
                          error))
      << error;
  AssetConfigController target;
  // One empty group is enough: Modify fills it from the prototype's group.
  target.Groups = {BundleGroup{}};
  proto.Modify(target, false, exportRoot);
  ASSERT_EQ(target.Groups.size(), 1u);
  EXPECT_EQ(Paths(target.Groups[0]), (std::vector<std::string>{"UI/alpha", "UI/Alpha", "UI/beta", "UI/Delta",
                                                                "UI/Gamma_2", "UI/Gamma2"}));
}

TEST_F(AssetConfigPrototypeTest, ARepeatedPathIsReportedAndTheSettingsObjectsReadTheirFields) {
  // Captures log lines so the messages can be checked. The handler is global and is replaced by
  // the default one near the end of the test.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  AssetConfigController settings;
  BundleGroup a, b;
  a.Paths = {StateAt("UI/Common"), StateAt("UI/Shop")};
  b.Paths = {StateAt("UI/Map")};
  settings.Groups = {a, b};
  EXPECT_TRUE(settings.IsPathsNoRepetition());
  EXPECT_FALSE(log->Contains("重复:"));
  // The same path already sits in the first group, so this shows that the check spans groups and
  // does not look at each one alone.
  settings.Groups[1].Paths.push_back(StateAt("UI/Shop"));
  EXPECT_FALSE(settings.IsPathsNoRepetition());
  EXPECT_TRUE(log->Contains("重复:UI/Shop"));

  ResPublicLibraryController library;
  std::string error;
  ASSERT_TRUE(library.Apply(nlohmann::json::parse(R"({"Commit_Android": [{"CustomName": "lib",
      "Res_Server_URL_Release": "https://release", "Res_Server_URL_Beta": "https://beta", "Commit": "c1"}]})"),
                            error))
      << error;
  ASSERT_EQ(library.Commit_Android.size(), 1u);
  {
    // The release base only for a release build that does not force beta.
    struct Case {
      VersionStatus build;
      bool forceBeta;
      const char* base;
    };
    // The shared instance is only handed out as const, yet the URL depends on its version field,
    // so the cast lets each case set it.
    auto& build = const_cast<ConfigurationController&>(ConfigurationController::Instance());
    // Kept so that later tests in the same process see the build status they started with.
    const VersionStatus saved = build.version;
    for (const Case c : {Case{VersionStatus::RELEASE, false, "https://release"},
                         Case{VersionStatus::RELEASE, true, "https://beta"},
                         Case{VersionStatus::DEBUG, false, "https://beta"},
                         Case{VersionStatus::LOCAL, false, "https://beta"}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.build)) + (c.forceBeta ? " forced beta" : ""));
      build.version = c.build;
      EXPECT_EQ(library.Commit_Android[0].GetResServerURL(c.forceBeta), std::string(c.base) + "/android/c1/v10000_0_1");
      EXPECT_EQ(library.Commit_Android[0].GetVersionFileUrl(c.forceBeta),
                std::string(c.base) + "/android/c1/Version.10000.txt");
    }
    build.version = saved;
  }
  // Commit must be text, so the number makes the whole call fail. The Android list read earlier
  // stays, although the new object does not mention it.
  EXPECT_FALSE(library.Apply(nlohmann::json::parse(R"({"Commit_iOS": [{"Commit": 3}]})"), error));
  EXPECT_EQ(library.Commit_Android.size(), 1u) << "a bad object changes nothing";

  PretreatmentStreamDelegate hook;
  hook.ExecutePretreatment();
  EXPECT_TRUE(log->Contains("PretreatmentStreamDelegate.ExecutePretreatment"));
  EXPECT_EQ(AssetConfigController::Instance()->ProjectPretreatmentDelegate, nullptr) << "the settings file sets no hook";
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  // The shipped resources carry neither object: no instance, asked again later.
  EXPECT_EQ(AssetConfigPrototype::Instance(), nullptr);
  EXPECT_EQ(ResPublicLibraryController::Instance(), nullptr);
}

}  // namespace
