// The game's initial bundle set: the shipped asset settings list every bundle
// the build packs, the first start copies them from the packed folder into
// the download folder, and the resources manager, which turns bundle mode on
// as it starts, then loads windows and music from those bundles.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "app/AudioManager.h"
#include "assets/AssetBundle.h"
#include "assets/AssetConfigController.h"
#include "assets/FilePathTools.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "engine/Audio.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace packedinitialsettest {
namespace {

using namespace CorvaneKit::Asset;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bundle keys of the build's packed version file.
std::set<std::string> PackedKeys() {
  std::string error;
  auto version = VersionInfo::Parse(ReadText(build_paths::PackedVersionFile()), error);
  EXPECT_TRUE(version) << error;
  std::set<std::string> keys;
  if (version)
    for (const auto& [name, group] : version->ResGroups)
      if (group)
        for (const auto& [key, info] : group->AssetBundles) keys.insert(key);
  return keys;
}

// Sets an environment variable for one scope, restoring what it held.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PackedInitialSet, TheShippedSettingsListEveryPackedBundleAsPartOfTheInitialSet) {
  const auto json = nlohmann::json::parse(
      ReadText(fs::path(build_paths::ResourcesDir()) / "Settings" / "AssetConfigController.json"), nullptr, false);
  AssetConfigController settings;
  std::string error;
  ASSERT_TRUE(settings.Apply(json, error)) << error;
  std::set<std::string> listed;
  for (const BundleGroup& group : settings.Groups)
    for (const std::string& path : group.GetInInitialPacketPaths(true)) listed.insert(path + ".ab");
  const std::set<std::string> packed = PackedKeys();
  ASSERT_FALSE(packed.empty());
  for (const std::string& key : packed)
    EXPECT_TRUE(listed.contains(key)) << key << " is packed but the settings do not ship it; the packing step rewrites "
                                      << "them (tools/bundle_tool/write_settings_groups.py)";
  for (const std::string& key : listed)
    EXPECT_TRUE(packed.contains(key)) << key << " is listed but not packed; the packing step rewrites "
                                      << "them (tools/bundle_tool/write_settings_groups.py)";
}

class PackedInitialSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
    engine::Preferences::DeleteKey(VersionManager::InInitialPacketExportedKey);
    FilePathTools::SetPackedAssets(build_paths::PackedBundlesDir(), build_paths::PackedVersionFile());
  }
  void TearDown() override {
    FilePathTools::SetPackedAssets({}, {});
    VersionManager::SetInitialPacketPathsSource(nullptr);
    if (AssetConfigController* settings = AssetConfigController::Instance()) settings->UseAssetBundle = false;
    engine::World::Reset();
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
  }
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

TEST_F(PackedInitialSetTest, TheManagerTurnsBundleModeOnUnlessPlainFilesAreAsked) {
  const struct {
    const char* plain;
    bool bundles;
  } cases[] = {{nullptr, true}, {"0", true}, {"1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain ? c.plain : "unset");
    engine::World::Reset();
    AssetConfigController* settings = AssetConfigController::Instance();
    ASSERT_NE(settings, nullptr);
    settings->UseAssetBundle = false;  // what the shipped settings say
    ScopedEnvironment env(ResourcesManager::kPlainResourcesVariable, c.plain);
    ResourcesManager::Instance();
    EXPECT_EQ(settings->UseAssetBundle, c.bundles);
    EXPECT_EQ(ResourcesManager::BundleModeOn(), c.bundles);
  }
}

TEST_F(PackedInitialSetTest, TheFirstStartExportsThePackedSetAndWindowsLoadFromItsBundles) {
  AssetConfigController::InstallSources();
  VersionManager* versions = VersionManager::Instance();
  // The built-in version file is the one packed with the bundles.
  ASSERT_TRUE(versions->localVersionFile);
  EXPECT_EQ(versions->GetAssetBundleInfo("ui/common.ab").AssetBundleName, std::optional<std::string>("ui/common.ab"));
  bool done = false;
  versions->StartRoutine(versions->CheckInInitialPacketExport(false, [&done] { done = true; }));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  for (const std::string& key : PackedKeys())
    EXPECT_TRUE(FilePathTools::IsFileExists(key)) << key << " was not exported";
  EXPECT_FALSE(engine::Preferences::GetString(VersionManager::InInitialPacketExportedKey, "").empty())
      << "the export is recorded for this build";

  ScopedEnvironment env(ResourcesManager::kPlainResourcesVariable, nullptr);
  ResourcesManager* rm = ResourcesManager::Instance();
  ASSERT_TRUE(ResourcesManager::BundleModeOn());
  // The built-in files are out of reach: what loads comes from the bundle.
  engine::Resources::SetBuiltInRoot(fs::temp_directory_path() / "no_built_in_resources");
  auto layout = rm->LoadResource<LayoutAsset>("UI/Common/AchievementButton");
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"));
  engine::GameObject* root = engine::GameObject::Create("root");
  EXPECT_NE(layout->Instantiate(root), nullptr);
  EXPECT_EQ(rm->LoadResource<LayoutAsset>("UI/Common/NoSuchWindow"), nullptr);

  // A map's music plays from its bundle, without the build's loose clips.
  const fs::path sounds = engine::AudioClip::SoundsRoot();
  engine::AudioClip::SetSoundsRoot({});
  const auto music = Corvane::AudioManager::LoadAudio(Corvane::AudioManager::AudioType::MUSIC, "bgm_map2/bgm_map2");
  ASSERT_NE(music, nullptr) << "audios/bgm/bgm_map2.ab";
  EXPECT_EQ(music->Name(), "bgm_map2");
  EXPECT_GT(music->Length(), 1.f);
  EXPECT_EQ(Corvane::AudioManager::LoadAudio(Corvane::AudioManager::AudioType::MUSIC, "bgm_map2/no_such_clip"), nullptr)
      << "a bundle without the clip gives none";

  // Played again once its bundle was closed (as a scene load closes it), the
  // clip of the unchanged file needs no read of it: no output wants samples.
  const std::string bundleFile = FilePathTools::ResolveBundleFile("audios/bgm/bgm_map2.ab");
  ASSERT_FALSE(bundleFile.empty());
  rm->AssetBundleCache.Unload("audios/bgm/bgm_map2.ab", true);
  const std::size_t opens = AssetBundle::FileOpenCount();
  const auto again = Corvane::AudioManager::LoadAudio(Corvane::AudioManager::AudioType::MUSIC, "bgm_map2/bgm_map2");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Name(), "bgm_map2");
  EXPECT_EQ(again->Length(), music->Length());
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens) << "the unchanged bundle file was read again";
  // A file that changed (here another map's music, without this clip) is read again.
  const std::string otherMusic = ReadText(FilePathTools::ResolveBundleFile("audios/bgm/bgm_map1.ab"));
  ASSERT_FALSE(otherMusic.empty());
  std::ofstream(bundleFile, std::ios::binary | std::ios::trunc) << otherMusic;
  rm->AssetBundleCache.Unload("audios/bgm/bgm_map2.ab", true);
  EXPECT_EQ(Corvane::AudioManager::LoadAudio(Corvane::AudioManager::AudioType::MUSIC, "bgm_map2/bgm_map2"), nullptr)
      << "a changed bundle file is read again";
  EXPECT_EQ(AssetBundle::FileOpenCount(), opens + 1);
  engine::AudioClip::SetSoundsRoot(sounds);
}

// A download folder that cannot take the packed set (here a file stands
// where its folder belongs): no copy is left under a bundle's name, the
// export is not recorded (the next start copies again), its result says it
// failed, and windows load from the packed set itself.
TEST_F(PackedInitialSetTest, AnExportTheDownloadFolderCannotTakeLeavesWindowsLoadingFromThePackedSet) {
  AssetConfigController::InstallSources();
  const fs::path folder = FilePathTools::persistentRootPath_Platform();
  fs::create_directories(folder.parent_path());
  std::ofstream(folder) << "not a folder";
  VersionManager* versions = VersionManager::Instance();
  bool done = false;
  versions->StartRoutine(versions->CheckInInitialPacketExport(false, [&done] { done = true; }));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(versions->LastExportResult(), VersionManager::ExportResult::Failed);
  EXPECT_EQ(engine::Preferences::GetString(VersionManager::InInitialPacketExportedKey, ""), "")
      << "an export cut short is not recorded";
  EXPECT_FALSE(FilePathTools::IsFileExists("ui/common.ab"));
  EXPECT_EQ(FilePathTools::ResolveBundleFile("ui/common.ab"),
            (fs::path(build_paths::PackedBundlesDir()) / "ui/common.ab").generic_string());
  EXPECT_EQ(FilePathTools::ResolveBundleFile("ui/no_such_bundle.ab"), "");
  EXPECT_EQ(FilePathTools::ResolveBundleFile("../android/ui/common.ab"), "") << "the packed folder is not left";

  ScopedEnvironment env(ResourcesManager::kPlainResourcesVariable, nullptr);
  ResourcesManager* rm = ResourcesManager::Instance();
  ASSERT_TRUE(ResourcesManager::BundleModeOn());
  engine::Resources::SetBuiltInRoot(fs::temp_directory_path() / "no_built_in_resources");
  auto layout = rm->LoadResource<LayoutAsset>("UI/Common/AchievementButton");
  ASSERT_NE(layout, nullptr) << "the window's bundle is read from the packed set";
  EXPECT_TRUE(rm->AssetBundleCache.CheckAssetBundleExists("ui/common.ab"));
  fs::remove(folder);
}

}  // namespace
}  // namespace packedinitialsettest
