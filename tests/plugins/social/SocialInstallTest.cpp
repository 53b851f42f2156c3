// The plug-ins as the facade starts them from the shipped configuration, and
// the game's seams they fill: the save sync's attribution source and the
// social login reporting on the facade's dispatcher.
#include "plugins/adaptra/social/SocialPlugins.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/attribution/AttributionSdk.h"
#include "plugins/adaptra/IUserLogin.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/UserLoginDispatcher.h"
#include "plugins/adaptra/social/AdjustPlugin.h"
#include "storage/StorageCommon.h"
#include "support/engine/WorldTest.h"

namespace social_install_test {
using namespace Adaptra;

namespace Attr = CorvaneKit::Attribution;
using CorvaneKit::Storage::AttributionSource;

namespace {

class SocialInstallTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    InstallSocialPlugins();
    SDK::GetInstance().Initialize(false);
  }
  void TearDown() override {
    AttributionSource::Set(nullptr);
    WorldTest::TearDown();
  }
};

TEST_F(SocialInstallTest, TheFacadeStartsTheSocialAndAttributionPlugins) {
  SDK& sdk = SDK::GetInstance();
  EXPECT_NE(sdk.loginService(), nullptr);
  ASSERT_NE(sdk.adjustPlugin(), nullptr);
  EXPECT_NE(sdk.dataProvider(), nullptr);
  EXPECT_EQ(sdk.AppleLoginService(), nullptr) << "no Sign in with Apple on this platform";
  EXPECT_NE(sdk.AppleLoginDispatcher(), nullptr);
  EXPECT_TRUE(Attr::AttributionSdk::Instance().Started());
  EXPECT_NE(sdk.StatusLine().find("FaceBook ready"), std::string::npos) << sdk.StatusLine();
  EXPECT_NE(sdk.StatusLine().find("Adjust ready"), std::string::npos) << sdk.StatusLine();
}

TEST_F(SocialInstallTest, TheSocialLoginReportsOnTheFacadesDispatcher) {
  SDK& sdk = SDK::GetInstance();
  std::vector<SDKError> results;
  sdk.loginDispatcher()->onLoginOver.Add(
      HandlerId{this, nullptr},
      [&](const std::string&, const std::optional<UserInfo>&, const SDKError& error) { results.push_back(error); });
  Step();  // the SDK's start
  sdk.loginService()->Login({2});
  Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].err, 0);
  EXPECT_TRUE(sdk.loginService()->CheckLoggedIn());
}

TEST_F(SocialInstallTest, TheSaveSyncReadsAndFeedsTheAttributionPlugin) {
  auto& service = Attr::AttributionSdk::Instance();
  service.SetAdid("adid-7");
  service.SetIdfa("idfa-7");
  Attr::AttributionData data;
  data.network = "Invite";
  data.clickLabel = "inv-1";
  data.campaign = "spring";
  service.ReportAttribution(data);
  service.WaitForCallbacks();

  AttributionSource& source = AttributionSource::Current();
  EXPECT_EQ(source.GetTrackeeID(), "adid-7");
  EXPECT_EQ(source.GetIdfa(), "idfa-7");
  EXPECT_EQ(source.GetInviteCode(), "inv-1");
  auto install = source.GetAdjustAttribution();
  ASSERT_TRUE(install);
  EXPECT_EQ(install->network, "Invite");
  EXPECT_EQ(install->campaign, "spring");
  source.SetSessionParameter("playerId", "12");
  source.SetPushToken("fcm-token");
  EXPECT_EQ(service.SessionCallbackParameters().at("playerId"), "12");
  EXPECT_EQ(service.PushToken(), "fcm-token");
}

}  // namespace

}  // namespace social_install_test
