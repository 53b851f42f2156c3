#include "account/LoginController.h"

#include <gtest/gtest.h>

#include <any>

#include "LoginSceneFixture.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/PrivacyModel.h"
#include "platform/Offline.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"

namespace login_flow_test {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Boots the real first scene without network to the login screen, then taps
// Play the way a finger does.
class LoginFlowTest : public logintest::LoginSceneFixture {
 protected:
  void TapPlay(LoginController* login) {
    ASSERT_NE(login->PlayButton(), nullptr);
    const engine::Rect r = engine::ScreenBounds(login->PlayButton()->gameObject()->rectTransform());
    engine::Input::InjectTap({r.x + r.width / 2, r.y + r.height / 2});
    Step(2);
  }
};

TEST_F(LoginFlowTest, ANewPlayerGetsTheStartingGrantsOnceAndPlayLeadsIntoTheFirstLevel) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  StorageCook& cook = StorageManager::Instance()->GetStorage<StorageCook>();
  const int energy = cook.Energy();
  EXPECT_GT(energy, 0);
  TapPlay(login);
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Game); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameScene");
  // A later visit to the login screen grants nothing more.
  cook.Energy = 0;
  SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Login); }));
  Step(2);
  EXPECT_EQ(cook.Energy(), 0);
}

TEST_F(LoginFlowTest, APlayerWhoPassedTheFirstLevelGoesToTheLobby) {
  LoginController* login = BootToLogin();
  ASSERT_NE(login, nullptr);
  StorageManager::Instance()->GetStorage<StorageCook>().MaxLevel = 1013;
  CommonUtils::LevelPassed(LoginController::kFirstLevelId);
  TapPlay(login);
  ASSERT_TRUE(StepUntil([] { return Settled(SceneType::World); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "WorldScene");
}

}  // namespace

}  // namespace login_flow_test
