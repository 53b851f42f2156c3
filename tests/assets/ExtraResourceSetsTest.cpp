// The extra bundle sets (maps and rooms): synthesized entries, md5 refresh,
// download addresses by build kind, and the placeholder file.
#include "assets/ExtraResourceSets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/settings/ConfigurationController.h"

namespace {

namespace fs = std::filesystem;
using namespace CorvaneKit::Asset;

// Checks how map and room entries derive their paths, dependencies and addresses from the
// settings, and how md5 values from a version file reach them. The fixture writes settings as JSON
// into a downloaded root, from which the engine's resources read them, and UseBuild changes the
// build kind the same way. Settings must be written before the entries that depend on them are
// constructed, since the version code goes into their paths. The world is reset before and after
// each fixture test so that loaded settings do not carry over.
class ExtraResourceSetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    root = engine::Application::PersistentDataPath() / "downloaded";
    fs::create_directories(root / "Settings");
    engine::Resources::SetDownloadedRoot(root);
    Write("NestvaleConfigController", {{"ResVersionCode", 3},
                                       {"Res_Server_URL_Release", "https://release.example/NestvaleRes/"},
                                       {"Res_Server_URL_Beta", "https://beta.example/NestvaleRes/"}});
  }
  void TearDown() override { engine::World::Reset(); }
  // The temporary stream closes at the end of its statement, so the full text is on disk before
  // the cached copy is dropped.
  void Write(const std::string& name, const nlohmann::json& json) {
    std::ofstream(root / "Settings" / (name + ".json"), std::ios::trunc) << json.dump();
    engine::Resources::UnloadUnusedAssets();  // drop a cached copy of the old text
  }
  // Changes only the version field of the settings currently in effect and writes the result to
  // the downloaded root, so the other fields keep their values.
  void UseBuild(const char* version) {
    auto settings = engine::Resources::LoadJson(ConfigurationController::ConfigurationControllerPath);
    ASSERT_TRUE(settings);
    (*settings)["version"] = version;
    Write("ConfigurationController", *settings);
  }
  fs::path root;
};

TEST_F(ExtraResourceSetsTest, ARoomItemGetsItsPathsDependenciesAndAddress) {
  UseBuild("DEBUG");
  RoomFolderInfo folder;
  folder.Path = "rooms/r1";
  RoomResFakeInfo room(folder, "Room");
  // ResVersionCode 3, the folder path and the item name give "3/rooms/r1/Room.ab". The local path
  // leaves out the version, so it stays the same when the code goes up.
  EXPECT_EQ(room.DownloadABPath, "3/rooms/r1/Room.ab");
  EXPECT_EQ(room.TargetPath, "3/rooms/r1/Room.ab");
  EXPECT_EQ(room.LocalABPath, "rooms/r1/Room.ab");
  // A room needs the shared material and the item bundle of its own folder, an item needs just the
  // material, and "2DRes" needs nothing. Dependency names are in lower case, unlike the paths
  // above.
  EXPECT_EQ(room.DependenciesBundleNames, (std::vector<std::string>{"dummymaterial.ab", "rooms/r1/item.ab"}));
  // The address is the server folder, the platform, then the download path in lower case:
  // "Room.ab" is requested as "room.ab".
  EXPECT_EQ(room.GetDownLoadUrl(), "https://beta.example/NestvaleRes/android/3/rooms/r1/room.ab");
  EXPECT_EQ(RoomResFakeInfo(folder, "Item").DependenciesBundleNames, std::vector<std::string>{"dummymaterial.ab"});
  EXPECT_TRUE(RoomResFakeInfo(folder, "2DRes").DependenciesBundleNames.empty());
}

TEST_F(ExtraResourceSetsTest, AReleaseBuildUsesTheReleaseAddressButTheInitialPacketComesFromTheBetaServer) {
  UseBuild("RELEASE");
  RoomFolderInfo folder;
  folder.Path = "rooms/r1";
  RoomResFakeInfo room(folder, "Room");
  EXPECT_EQ(room.GetDownLoadUrl(), "https://release.example/NestvaleRes/android/3/rooms/r1/room.ab");
  // Same entry and same release build as the line above; only the method called moves the address
  // to the beta server.
  EXPECT_EQ(room.GetDownLoadUrlForInitial(), "https://beta.example/NestvaleRes/android/3/rooms/r1/room.ab");
}

TEST_F(ExtraResourceSetsTest, Md5RefreshTakesTheFirstMatchingRecordAndLookupIgnoresCase) {
  NestvaleConfigController& set = NestvaleConfigController::Instance();
  RoomFolderInfo folder;
  folder.Path = "rooms/r1";
  set.FakeVersionInfos = {RoomResFakeInfo(folder, "Room"), RoomResFakeInfo(folder, "Item")};
  OrderedMap<NestvaleVersionFileItem> items;
  auto item = [](const std::string& target, int code, const std::string& md5) {
    NestvaleVersionFileItem i;
    i.targetPath = target;
    i.versionCode = code;
    i.md5 = md5;
    return i;
  };
  // Both "a" and "b" match the room's target path once case is ignored, so the order of insertion
  // decides and "first" wins. "c" has the item's path but version code 2 where the settings say 3,
  // so the item gets no md5 from it.
  items.Add("a", item("3/ROOMS/r1/room.ab", 3, "first"));
  items.Add("b", item("3/rooms/r1/Room.ab", 3, "second"));
  items.Add("c", item("3/rooms/r1/Item.ab", 2, "old version"));
  // The two calls, one for each value of the flag, together fill both Md5 and Md5Ios.
  set.RefreshMd5(items, false);
  set.RefreshMd5(items, true);
  EXPECT_EQ(set.FakeVersionInfos[0].Md5, "first");
  EXPECT_EQ(set.FakeVersionInfos[0].Md5Ios, "first");
  EXPECT_EQ(set.FakeVersionInfos[1].Md5, "");
  // The lookup goes by the local path, without the version prefix. The assertion stops the test
  // before the next line would use a null pointer.
  ASSERT_NE(set.GetRoomResInfoByABPath("ROOMS/R1/ITEM.AB"), nullptr);
  EXPECT_EQ(set.GetRoomResInfoByABPath("ROOMS/R1/ITEM.AB")->LocalABPath, "rooms/r1/Item.ab");
  EXPECT_EQ(set.GetRoomResInfoByABPath("rooms/r2/item.ab"), nullptr);
}

// Needs no fixture: the object is constructed directly, so its built-in values are checked and not
// those of the shared instance.
TEST(ExtraResourceSetDefaults, TheRoomSetsAddressesAreHttpsFoldersNamedNestvaleRes) {
  const NestvaleConfigController defaults;
  for (const std::string& url : {defaults.Res_Server_URL_Release, defaults.Res_Server_URL_Beta}) {
    // rfind with position 0 compares just the start of the text. The closing slash checked below
    // matters because the platform folder is appended straight after it.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(url.ends_with("/NestvaleRes/")) << url;
  }
}

TEST_F(ExtraResourceSetsTest, AMapEntryAndMissingSettings) {
  // No map-set settings resource: the defaults, and the map entry follows them.
  CookingGameFakeInfo map(true, "maps/m1", "remote/m1");
  EXPECT_EQ(map.LocalABPath, "maps/m1.ab");
  EXPECT_EQ(map.DownloadABPath, "0/remote/m1.ab");
  EXPECT_TRUE(map.InInitialPacket);
  Write("CookingGameConfigController", {{"ResVersionCode", 5}});
  EXPECT_EQ(CookingGameFakeInfo(false, "maps/m1", "remote/m1").DownloadABPath, "5/remote/m1.ab");
  // A value of the wrong type must leave the code at 0 and not throw. The reset makes the shared
  // instance load again, and the downloaded root is set after it, as in SetUp.
  Write("NestvaleConfigController", {{"ResVersionCode", "not a number"}});
  engine::World::Reset();
  engine::Resources::SetDownloadedRoot(root);
  EXPECT_EQ(NestvaleConfigController::Instance().ResVersionCode, 0);
}

TEST_F(ExtraResourceSetsTest, ThePlaceholderIsWrittenOnlyWhenMissing) {
  const fs::path folder = engine::Application::PersistentDataPath() / "placeholder_test" / "set";
  // Removes the parent too, so the call below has to create both folder levels before it can write
  // the file.
  fs::remove_all(folder.parent_path());
  CommonResUtils::AddPlaceholderFile(folder.string());
  std::ifstream first(folder / "placeholder.txt");
  std::string line;
  std::getline(first, line);
  EXPECT_EQ(line, "this is a placeholder_file for buildAssetBundles");
  // Different content shows whether the second call rewrites the file: "kept" survives only if an
  // existing placeholder is left alone.
  std::ofstream(folder / "placeholder.txt", std::ios::trunc) << "kept";
  CommonResUtils::AddPlaceholderFile(folder.string());
  std::ifstream second(folder / "placeholder.txt");
  std::getline(second, line);
  EXPECT_EQ(line, "kept");
  // The folder lies outside the fixture's own root, so the test removes it.
  fs::remove_all(folder.parent_path());
}

}  // namespace
