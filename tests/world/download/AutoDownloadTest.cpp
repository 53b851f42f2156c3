// The automatic restaurant download: once a second, on Wi-Fi, outside protect
// and offline mode and in the world scene, the next restaurant's bundles are fetched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SceneFsm.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "world/download/DownloadFixture.h"
#include "world/download/MapDownloadMgr.h"

namespace {

using namespace downloadtest;

// The periodic restaurant download runs here against the loopback server, to show that it fetches
// the next map's bundles once and stays idle when a condition fails. SetUp publishes map 2, hands
// over the version records and puts the player on map 1; the tests then build the models with
// Enter and the scene with EnterWorldScene before stepping frames. `fsm` is null while no world
// scene has been set up, and the second test relies on that between its cases.
class AutoDownloadTest : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    PublishMap(2);
    UseVersions();
    Mgr().SetMaxLevel(1013);  // the player is on map 1: map 2 is next
  }
  void EnterWorldScene() {
    fsm = engine::GameObject::Create("GameMain")->AddComponent<SceneFsm>();
    fsm->ChangeScene(SceneType::World, {});
    ASSERT_TRUE(StepUntil([&] { return fsm->GetCurrSceneType() == SceneType::World; }));
  }
  std::shared_ptr<RestaurantModel> Map2() const {
    for (const auto& r : Mgr().WorldModel()->Restaurants)
      if (r->MapId() == 2) return r;
    return nullptr;
  }
  // Two seconds of frames: two checks at least.
  static void TwoSeconds() {
    for (int i = 0; i < 120; ++i) engine::World::Step(1.0 / 60);
  }
  SceneFsm* fsm = nullptr;
};

TEST_F(AutoDownloadTest, OnWiFiInTheWorldSceneTheNextRestaurantIsDownloadedOnce) {
  Enter();
  EnterWorldScene();
  auto map2 = Map2();
  ASSERT_TRUE(map2);
  ASSERT_TRUE(StepUntil([&] { return map2->RestauResState == DownloadContentState::Downloaded; }));
  // Gives the check further chances to start again after the bundles have arrived.
  TwoSeconds();
  for (const std::string& name : RestaurantModel::AllRes(2)) {
    EXPECT_TRUE(OnDevice(name)) << name;
    // A single download makes two requests for a bundle's path, so a repeated one would push the
    // count above 2.
    EXPECT_EQ(server.Hits(Served(name)), 2u) << name << ": one download, not one a second";
  }
}

TEST_F(AutoDownloadTest, NothingStartsOffWiFiInProtectModeOutsideTheWorldSceneOrWithoutModels) {
  struct Case {
    const char* what;
    engine::NetworkReachability net;
    bool protect, worldScene, models;
    int maxLevel;
    bool offline;
  } cases[] = {
      // First: the models, once built, stay.
      {"no world models", engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, true, false, 1013, false},
      {"mobile data", engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, true, true, 1013, false},
      {"no network", engine::NetworkReachability::NotReachable, false, true, true, 1013, false},
      {"protect mode", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true, true, true, 1013, false},
      {"offline mode", engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, true, true, 1013, true},
      {"not the world scene", engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, false, true, 1013, false},
      {"no current map", engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Application::SetInternetReachability(c.net);
    VersionManager::Instance()->ProtectMode = c.protect;
    VersionManager::Instance()->SetOfflineMode(c.offline);
    Mgr().SetMaxLevel(c.maxLevel);
    if (c.models) Enter();
    // The scene is kept from case to case and built again only after a case has removed it, as the
    // last row needs.
    if (c.worldScene && !fsm) EnterWorldScene();
    if (!c.worldScene && fsm) {
      engine::DestroyImmediate(fsm->gameObject());
      // The component went with its game object. A stale pointer would make the next case believe
      // that the scene still exists.
      fsm = nullptr;
    }
    // Asks directly as well, so the conditions are tested on this call and on the checks made
    // while frames pass.
    Mgr().UpdateDownloadRestaurantRes();
    TwoSeconds();
    // The count runs over the whole test, so it also covers the cases before this one.
    EXPECT_EQ(server.TotalHits(), 0u);
    EXPECT_TRUE(MapDownloadMgr::Instance()->DownloadTask.empty());
    if (c.models) {
      EXPECT_EQ(Map2()->RestauResState, DownloadContentState::NeedDownload);
    }
  }
}

}  // namespace
