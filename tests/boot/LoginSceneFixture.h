#pragma once
// Boots the real first scene without network to the login screen: a fresh
// data folder and preferences, privacy already agreed, no game-main hooks.
#include <gtest/gtest.h>

#include <functional>

#include "account/LoginController.h"
#include "app/GameMainServices.h"
#include "app/SceneFsm.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "lobby/support/PrivacyModel.h"
#include "platform/Offline.h"
#include "support/engine/WorldTest.h"
#include "ui/UIManager.h"

namespace logintest {

class LoginSceneFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    CorvaneKit::Network::SetOffline(true);
    engine::Preferences::ResetForTests(engine::Application::PersistentDataPath() / "prefs.sqlite");
    engine::Preferences::SetInt(Corvane::PrivacyModel::kPreferenceKey, 1);  // agreed on an earlier run
    GameMainServices::Instance() = GameMainServices{};
  }
  void TearDown() override {
    CorvaneKit::Network::SetOffline(false);
    WorldTest::TearDown();
  }

  // Steps single frames until `done`, at most `limit` frames.
  bool StepUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  static SceneType Scene() { return SceneFsm::mInstance ? SceneFsm::mInstance->GetCurrSceneType() : SceneType::Non; }
  static bool Settled(SceneType type) {
    return Scene() == type && engine::SceneManager::ActiveSceneName() != "LoadingScene";
  }

  LoginController* BootToLogin() {
    EXPECT_TRUE(engine::SceneManager::LoadScene("Main"));
    LoginController* login = nullptr;
    StepUntil([&] {
      login = Corvane::UIManager::Instance()->GetUIWindow<LoginController>("Common/Login");
      return Settled(SceneType::Login) && login;
    });
    // The loading cover hides 0.1 s after the switch.
    Step(12);
    return login;
  }
};

}  // namespace logintest
