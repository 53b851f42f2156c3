// The object pools load their path templates through the resource manager
// that the start-up connects: bundles in the download folder, its cache, and
// the release when a window drops its pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/xmas/XmasConfig.h"
#include "app/ObjectPoolManager.h"
#include "assets/AssetConfigController.h"
#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "boot/AssetServices.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "level/pool/GameItemPool.h"
#include "support/engine/WorldTest.h"
#include "support/game/DownloadedBundles.h"

namespace pool_resources_test {
namespace {

using namespace CorvaneKit::Asset;
namespace fs = std::filesystem;

// Derives directly from the GoogleTest base, so it resets the world itself. The pieces form a
// chain: a bundle is listed in `group`, `group` sits in `version` under "Main", and the version
// manager holds `version`, which is how the resource manager finds a bundle.
class PoolResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    // The whole download folder is deleted, before and after each test, so a bundle written by one
    // test cannot satisfy a load in the next.
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    AssetConfigController::Instance()->UseAssetBundle = true;
    version = std::make_shared<VersionInfo>();
    group = std::make_shared<VersionItemInfo>();
    // The version shares this group object, so bundles that a test adds to it later are listed
    // without registering anything again.
    version->Add("Main", group);
    VersionManager::Instance()->localVersionFile = version;
    InstallAssetServices();
  }
  void TearDown() override {
    // The loader, the bundle switch and the log handler are all global. They are put back here so
    // that tests running later in the same process do not load through this set-up.
    ObjectPoolManager::SetResourceLoader({});
    AssetConfigController::Instance()->UseAssetBundle = false;
    engine::Debug::SetHandler(nullptr);
    engine::World::Reset();
    fs::remove_all(FilePathTools::persistentRootPath_Platform());
  }

  // The bundle `name` with these layouts (path -> object name), listed in the
  // local version file.
  void WriteBundle(const std::string& name, const std::map<std::string, std::string>& layouts) {
    std::map<std::string, std::string> files;
    // A layout is reduced to a JSON object with just a name: "BundleCell" becomes
    // {"name":"BundleCell"}, which is enough for the spawned object's name to show where it came
    // from.
    for (const auto& [path, objectName] : layouts) files[path] = nlohmann::json{{"name", objectName}}.dump();
    testsupport::WriteDownloadedBundle(*group, name, files);
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::shared_ptr<VersionInfo> version;
  std::shared_ptr<VersionItemInfo> group;
};

// One template goes by several names: the file is UI/PoolCells/Cell.json, the spawn path drops the
// extension, the cache key is that path in lower case, and the pool is looked up by the object
// name BundleCell.
TEST_F(PoolResourcesTest, APathTemplateComesFromItsBundleAndIsReleasedWithItsPool) {
  WriteBundle("ui/poolcells.ab", {{"UI/PoolCells/Cell.json", "BundleCell"}});
  ResourcesManager* rm = ResourcesManager::Instance();
  engine::GameObject* list = engine::GameObject::Create("List");
  engine::GameObject* copy = ObjectPoolManager::Spawn("UI/PoolCells/Cell", list);
  ASSERT_NE(copy, nullptr);
  // The "(Clone)" ending shows that the caller got a copy and not the template itself.
  EXPECT_EQ(copy->Name(), "BundleCell(Clone)");
  EXPECT_EQ(copy->Parent(), list);
  EXPECT_TRUE(rm->IsCached("ui/poolcells/cell"));
  EXPECT_FALSE(log->Contains("SetResourceLoader")) << "the pool did not use the resource manager";

  ObjectPoolManager::DestroyAllWithRes("UI/PoolCells/Cell");
  // A frame runs before the checks, so they see the state after the engine has dealt with the
  // destroyed objects.
  engine::World::Step(1.0 / 60);
  EXPECT_FALSE(rm->IsCached("ui/poolcells/cell"));
  EXPECT_FALSE(ObjectPoolManager::ExistResInPool("BundleCell"));
  EXPECT_EQ(ObjectPoolManager::CountPool(), 0);
}

// No bundle is written here. A failed load has to give null, log the path that was asked for, and
// leave no empty pool behind.
TEST_F(PoolResourcesTest, APathNoBundleHoldsSpawnsNothingAndSaysSo) {
  EXPECT_EQ(ObjectPoolManager::Spawn("UI/PoolCells/Missing", nullptr), nullptr);
  EXPECT_TRUE(log->Contains("Spawn, load res fail=>UI/PoolCells/Missing"));
  EXPECT_EQ(ObjectPoolManager::CountPool(), 0);
}

TEST_F(PoolResourcesTest, TheLevelPoolsTemplatesAndTheBellTablesComeFromTheDownloadFoldersBundles) {
  ResourcesManager* rm = ResourcesManager::Instance();
  WriteBundle("ui/bundleonly.ab", {{"UI/BundleOnly/Effect.json", "BundleEffect"}});
  Corvane::GameItemPool* pool = Corvane::GameItemPool::Instance();
  auto effect = pool->LoadResource("UI/BundleOnly/Effect");
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->Description().value("name", ""), "BundleEffect");
  EXPECT_TRUE(rm->IsCached("ui/bundleonly/effect"));
  // The release uses the same path as the load and must empty the cache entry, even though nothing
  // was spawned from the template.
  pool->ReleaseRes("UI/BundleOnly/Effect");
  EXPECT_FALSE(rm->IsCached("ui/bundleonly/effect"));

  // The bell event's level and world tables: the bundles' copies, not the shipped files.
  testsupport::WriteDownloadedBundle(
      *group, "configs/map99activityconfig.ab",
      {{"Configs/Map99ActivityConfig/mapconfigs.json",
        nlohmann::json{{"level", nlohmann::json::array({nlohmann::json{{"ActivityLevelId", 990001}}})}}.dump()}});
  testsupport::WriteDownloadedBundle(
      *group, "configs/world99config.ab",
      {{"Configs/World99Config/world.json",
        nlohmann::json{{"worlds", nlohmann::json::array({nlohmann::json{{"Id", 99}}})},
                       {"world99", nlohmann::json::array({nlohmann::json{{"MapId", 99}, {"Priority", 7}}})}}
            .dump()}});
  Corvane::XmasBellLevelConfigManager& bell = Corvane::XmasBellLevelConfigManager::instance();
  // The tables are read here, so both bundles have to be written before this call.
  bell.InitConfigs();
  ASSERT_EQ(bell.ActivityLevelConfigs().size(), 1u);
  // The ids 990001 and 7 were put into the bundles above, so reading them back proves which copy
  // of each table was used. The size is asserted first because the index would be invalid on an
  // empty list.
  EXPECT_EQ(bell.ActivityLevelConfigs()[0]->ActivityLevelId(), 990001);
  ASSERT_TRUE(bell.WorldMapConfig());
  EXPECT_EQ(bell.WorldMapConfig()->Priority(), 7);
  EXPECT_TRUE(rm->IsCached("configs/world99config/world"));
}

}  // namespace
}  // namespace pool_resources_test
