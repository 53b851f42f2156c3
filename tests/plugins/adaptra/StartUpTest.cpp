/*
 * Starts the facade with the game's real installers and the shipped configuration, then checks
 * that each provider reports itself ready. The installers only connect hooks and factories; the
 * providers start when the InitializeSdk hook is called, so all of them must run first.
 */
#include <gtest/gtest.h>

#include "analytics/BIManager.h"
#include "app/GameMainServices.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/ads/AdsManager.h"
#include "plugins/adaptra/social/SocialPlugins.h"
#include "plugins/firebase/FirebaseInstall.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace start_up_test {

namespace {

using Adaptra::ProviderStatus;
using Adaptra::SDK;

// The game's own wiring with the shipped plug-in configuration: every
// configured provider starts on our local services.
class StartUpTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Copied before the installers below write to the shared table, so TearDown can put it back.
    saved = SDK::Plugins();
    testsupport::BootLevelServices(0);
    Adaptra::InstallSdkFacade();
    Adaptra::InstallSocialPlugins();
    Adaptra::InstallAdsManager();
    Corvane::InstallFirebaseServices();
  }
  void TearDown() override {
    CorvaneKit::BIManager::SetOutsideTracker(nullptr);
    GameMainServices::Instance().InitializeSdk = nullptr;
    SDK::Plugins() = saved;
    WorldTest::TearDown();
  }
  Adaptra::PluginFactories saved;
};

TEST_F(StartUpTest, TheBootHookStartsEveryShippedProvider) {
  GameMainServices::Instance().InitializeSdk(false);
  // Steps the world before the states are read, so that work left for later frames can finish.
  Step(3);
  SDK& sdk = SDK::GetInstance();
  for (const auto& state : sdk.ProviderStates()) {
    // Sign in with Apple is only offered on iOS.
    const auto expected = state.name == "Apple" ? ProviderStatus::NotConfigured : ProviderStatus::Ready;
    EXPECT_EQ(state.status, expected) << state.name << ": " << state.detail;
  }
  // Without the count, the loop above would also pass on an empty or shortened list.
  EXPECT_EQ(sdk.ProviderStates().size(), 7u) << sdk.StatusLine();
  EXPECT_NE(sdk.firebase(), nullptr);
  EXPECT_NE(sdk.loginService(), nullptr);
  EXPECT_NE(sdk.dataProvider(), nullptr);
  EXPECT_NE(sdk.m_AdsManager(), nullptr);
  EXPECT_NE(sdk.iapManager(), nullptr);
}

}  // namespace

}  // namespace start_up_test
