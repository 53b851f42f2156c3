#include "account/LoginController.h"

#include <gtest/gtest.h>

#include <any>

#include "LoginSceneFixture.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/PrivacyModel.h"
#include "platform/Offline.h"
#include "storage/SaveCopy.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/EnterGameParm.h"

namespace login_flow_test {

namespace {

using CorvaneKit::Storage::StorageCommon;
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

// A save that cannot be read at start is played from its last good copy (or
// starts anew without one); the login screen tells the player which, once,
// and grants nothing again.
class DamagedSaveLoginTest : public LoginFlowTest {
 protected:
  void ExpectToldAtLogin(bool keepCopy, const char* toldKey, int energyAfter) {
    // An earlier run: the first-start grant paid and saved (with its copy), a level won.
    StorageManager* storage = StorageManager::Instance();
    storage->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    ASSERT_TRUE(storage->RunOnce([storage] { storage->GetStorage<StorageCook>().Energy = 7; }));
    storage->GetStorage<StorageCook>().MaxLevel = 1012;
    ASSERT_TRUE(storage->SaveToLocal());
    if (!keepCopy) CorvaneKit::Storage::SaveCopy::Remove(StorageManager::LastGoodCopyFile());
    engine::Preferences::SetString(StorageManager::storageKey, "no longer a save");
    ASSERT_TRUE(engine::Preferences::Save());
    engine::DestroyImmediate(storage->gameObject());

    LoginController* login = BootToLogin();
    ASSERT_NE(login, nullptr);
    auto* notice = Corvane::UIManager::Instance()->GetUIWindow<NoticeController>();
    ASSERT_NE(notice, nullptr) << "no notice on the login screen";
    ASSERT_TRUE(notice->view.DescText && notice->view.OKButton);
    EXPECT_EQ(notice->view.DescText->text(), Corvane::LocalizationManager::Instance().GetLocalizedString(toldKey));
    EXPECT_EQ(StorageManager::Instance()->GetStorage<StorageCook>().Energy(), energyAfter)
        << "the grant is not paid again";

    // Read and closed; a later visit to the login screen does not tell it again.
    notice->view.OKButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Corvane::UIManager::Instance()->GetUIWindow<NoticeController>() == nullptr; }));
    SceneFsm::mInstance->ChangeScene(SceneType::Loading, {SceneType::Login});
    ASSERT_TRUE(StepUntil([] { return Settled(SceneType::Login); }));
    Step(12);
    EXPECT_EQ(Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(), nullptr);
  }
};

TEST_F(DamagedSaveLoginTest, ASaveRestoredFromItsCopyIsToldAndKeepsItsGrant) {
  ExpectToldAtLogin(true, LoginController::kSaveRestoredTextKey, 7);
}

TEST_F(DamagedSaveLoginTest, ANewSaveInPlaceOfADamagedOneIsTold) {
  ExpectToldAtLogin(false, LoginController::kSaveRestartedTextKey, 0);
}

}  // namespace

}  // namespace login_flow_test
