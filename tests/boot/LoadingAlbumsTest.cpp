// The loading sequence's configuration step rebuilds the event albums from
// the rows it has just loaded, so albums built earlier (from older rows) do
// not outlive a loading pass.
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

}  // namespace
}  // namespace loading_albums_test
