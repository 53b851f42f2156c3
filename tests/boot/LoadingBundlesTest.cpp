// The loading scene asks the restaurant's bundle lists: entering a level of
// map 2 offline needs the level's bundles of that map on the device, and the
// resource check downloads them when the version file lists them.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "assets/FilePathTools.h"
#include "boot/LoadingController.h"
#include "engine/GameObject.h"
#include "world/EnterGameParm.h"
#include "world/RestaurantModel.h"
#include "world/download/DownloadFixture.h"

namespace loading_bundles_test {
using namespace downloadtest;

namespace {

class LoadingBundlesTest : public DownloadFixture {
 protected:
  // A loading controller told to enter `levelId`; owned by the scene.
  LoadingController* LoadingInto(int levelId) {
    auto* go = engine::GameObject::Create("Loading");
    auto* loading = go->AddComponent<LoadingController>();
    Corvane::EnterGameParm parm;
    parm.LevelID = levelId;
    loading->SetThroughParm(ObjectArray{SceneType::Game, parm});
    return loading;
  }
};

TEST_F(LoadingBundlesTest, ALevelOfMap2NeedsItsLevelBundlesOnTheDeviceToStartOffline) {
  // Read from bundles, map 2's desk must be downloaded (read from the game's
  // own files, it ships with the game).
  CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource([] { return true; });
  LoadingController* loading = LoadingInto(2011);
  EXPECT_FALSE(loading->CanOfflineEnterNextScene());

  WriteFile("spriteatlas/uigamepictureatlas.ab", "atlas");
  EXPECT_FALSE(loading->CanOfflineEnterNextScene()) << "map 2's own level bundles are still missing";

  for (const std::string& bundle : RestaurantModel::AllResInGameScene(2)) WriteFile(bundle, "bundle");
  EXPECT_TRUE(loading->CanOfflineEnterNextScene());

  EXPECT_TRUE(LoadingInto(1011)->CanOfflineEnterNextScene()) << "map 1 ships with the game";
  CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource(nullptr);
}

}  // namespace

}  // namespace loading_bundles_test
