// The loading sequence's configuration step rebuilds the event albums from
// the rows it has just loaded, so albums built earlier (from older rows) do
// not outlive a loading pass; a pass after a reset of the client reads the
// gallery's files again.
#include <gtest/gtest.h>

#include "activity/album/GalleryActivityModel.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "boot/LoadingController.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "lobby/support/PrivacyModel.h"
#include "support/engine/WorldTest.h"

namespace loading_albums_test {
namespace {

using namespace Corvane;

class LoadingAlbumsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::Preferences::ResetForTests(engine::Application::PersistentDataPath() / "prefs.sqlite");
    engine::Preferences::SetInt(PrivacyModel::kPreferenceKey, 1);
    GameMainServices::Instance() = GameMainServices{};
  }
  bool StepUntilScene(SceneType type, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (SceneFsm::mInstance && SceneFsm::mInstance->GetCurrSceneType() == type &&
          engine::SceneManager::ActiveSceneName() != "LoadingScene")
        return true;
      Step(1);
    }
    return false;
  }
};

TEST_F(LoadingAlbumsTest, TheConfigurationStepRebuildsTheEventAlbumsFromTheLoadedRows) {
  // Albums built before any configuration is loaded: none.
  GalleryActivityModelManager::Instance()->Init();
  ASSERT_TRUE(GalleryActivityModelManager::Instance()->Models().empty());
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  const auto& rows = GalleryConfigManager::Instance()->ActivityConfigs;
  ASSERT_FALSE(rows.empty()) << "the sample data has event albums";
  const auto& models = GalleryActivityModelManager::Instance()->Models();
  ASSERT_EQ(models.size(), rows.size());
  EXPECT_EQ(models.front()->ConfigPtr(), rows.back()) << "last row first";
}

TEST_F(LoadingAlbumsTest, ALoadingAfterAResetOfTheClientReadsTheGalleryFilesAgain) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  ASSERT_TRUE(StepUntilScene(SceneType::Login, 3000));
  auto* configs = GalleryConfigManager::Instance();
  ASSERT_FALSE(configs->CardConfigs.empty());
  ASSERT_FALSE(configs->ActivityConfigs.empty());
  ASSERT_FALSE(configs->ActivityCardConfigs.empty());
  // What the files gave is dropped here, so a table read again is seen.
  auto drop = [configs] {
    configs->CardConfigs.clear();
    configs->ActivityConfigs.clear();
    configs->ActivityCardConfigs.clear();
  };
  auto loadAgain = [this] {
    SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
    Step(3);
    return StepUntilScene(SceneType::Login, 3000);
  };
  // The client initialised: a loading reads the map sets only.
  drop();
  ASSERT_TRUE(loadAgain());
  EXPECT_TRUE(configs->CardConfigs.empty());
  EXPECT_TRUE(configs->ActivityConfigs.empty());
  // After a reset (a profile the server replaced): the gallery and event-album files again.
  SceneFsm::mInstance->ClientInited = false;
  ASSERT_TRUE(loadAgain());
  EXPECT_TRUE(SceneFsm::mInstance->ClientInited);
  EXPECT_FALSE(configs->CardConfigs.empty()) << "the gallery file";
  EXPECT_FALSE(configs->ActivityConfigs.empty()) << "the event-album file";
  EXPECT_FALSE(configs->ActivityCardConfigs.empty());
}

}  // namespace
}  // namespace loading_albums_test
