// Installing the ad rules fills the game's ad seams: the level and lobby
// questions, the one-shot skip of outside screens, the background time, the
// start panel's monitor binding and the ad module's place in the config hub.
#include <gtest/gtest.h>

#include "account/share/ShareModel.h"
#include "account/share/ShareSeams.h"
#include "app/GameMainServices.h"
#include "config/ConfigHubManager.h"
#include "config/ConfigLoader.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/StoreUIModelSeams.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "level/ui/LevelAdPlacements.h"
#include "platform/share/ShareSheet.h"
#include "lobby/idfa/IdfaSeams.h"
#include "lobby/quality/DiagnosticSources.h"
#include "lobby/settings/SettingsSeams.h"
#include "lobby/support/RateUsSeams.h"
#include "plugins/adlogic/AdLogicServices.h"
#include "plugins/adlogic/AdPlacementMonitor.h"
#include "plugins/adlogic/AdRulesFixture.h"
#include "world/map/LobbySeams.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace adlogictest {
namespace {

// Checks the ad rules from the outside, through the seams that other parts of the game call. SetUp
// first builds the fixture's rules and test playback, then installs the ad logic into the seams,
// and each test asks a seam and compares the answer with the rules or the playback. The one-shot
// skip flag is shared by several tests' steps, and reading it also clears it.
class AdLogicServicesTest : public AdRulesFixture {
 protected:
  // Level 1011 is the AdRewardLevel and AdSettingLevel of the fixture's module, so passing it
  // opens both kinds of ad; otherwise the seams would refuse for the level alone.
  void SetUp() override {
    AdRulesFixture::SetUp();
    InstallAdLogic();
    SetPassed(1011);
  }
};

// The unary plus in the setter list turns each lambda into a plain function pointer, which gives
// the list one common type to loop over.
TEST_F(AdLogicServicesTest, TheSeamsAnswerWithTheRules) {
  EXPECT_TRUE(LevelUiServices::Ads().ShouldShowRV(RV::E_GameWin, false));
  playback.rewardReady = false;
  // Only the playback's readiness changed, so the seam asks anew on each call and keeps no earlier
  // answer.
  EXPECT_FALSE(LevelUiServices::Ads().ShouldShowRV(RV::E_GameWin, false));
  EXPECT_EQ(LevelUiServices::Ads().GetAdRewardPlaceId(RV::E_GameWin), "5");
  // A placement without an id answers nullopt, not an empty string.
  EXPECT_EQ(LevelUiServices::Ads().GetAdRewardPlaceId(RV::E_LevelStart), std::nullopt);
  LevelUiServices::Ads().SetReturnChooseSceneState(true);
  // This flag is static and outlives the rules object; the fixture's TearDown sets it back to
  // false.
  EXPECT_TRUE(AdLogicManager::ReturnChooseSceneState);

  // Every outside screen sets the one-shot skip.
  for (auto set : {+[] { IdfaServices::AdRules().SetSpecialOrder(); }, +[] { RateUsServices::Ads().SetSpecialOrder(); },
                   +[] { SettingsServices::Get().SetAdSpecialOrder(); },
                   +[] { StoreOfferServices::Get().SetAdSpecialOrder(); }}) {
    set();
    // The read clears the flag, so each round starts from false and proves its own setter.
    EXPECT_TRUE(Rules()->specialOrder());
  }
  EXPECT_EQ(DiagnosticSources::Get().ValidShowTotalCount(), 0);
}

TEST_F(AdLogicServicesTest, AShareOrInviteInAnotherAppHoldsBackTheNextInterstitial) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // The sheet's list of shared items is global; clearing it makes the later count of 1 belong to
  // this invitation.
  CorvaneKit::Share::ShareSheet::Clear();
  ShareModel::Install();  // the boot installs the share's ad rules with the ad logic's
  // With an argument the call writes the flag, without one it reads and clears it.
  Rules()->specialOrder(false);
  // The shipped invitation picture goes to the share sheet.
  ASSERT_TRUE(ShareModel::Instance()->SystemInvite());
  EXPECT_EQ(CorvaneKit::Share::ShareSheet::Shared().size(), 1u);
  EXPECT_TRUE(Rules()->specialOrder());
  EXPECT_FALSE(Rules()->specialOrder()) << "the flag holds back one interstitial only";
  ShareServices::AdRules().SetSpecialOrder();
  EXPECT_TRUE(Rules()->specialOrder());
  EXPECT_FALSE(log->Contains("ShareServices.SetAdRules"));
  engine::Debug::SetHandler(nullptr);
}

TEST_F(AdLogicServicesTest, TheLobbyReturnShowsTheBackgroundInterstitialAfterTheInterval) {
  // The login is recorded at 11:00 and the clock then returns to noon of the same UTC day. That
  // puts the login 3600 s back, well past the module's AdOpenTime of 60.
  Advance(-3600);
  Rules()->RecordLoginTime();
  Advance(3600);
  ASSERT_TRUE(GameMainServices::Instance().RecordAdBackgroundTime);
  GameMainServices::Instance().RecordAdBackgroundTime();
  Advance(10);
  LobbyServices::Platform().TryShowBackgroundInterstitial();
  EXPECT_TRUE(playback.interstitialPlays.empty()) << "10 s away is too short";
  // The leaving time is recorded again, so the next absence measures 40 s and not 50. The module's
  // AdsMinInterval of 30 lies between the two absences tried here.
  GameMainServices::Instance().RecordAdBackgroundTime();
  Advance(40);
  LobbyServices::Platform().TryShowBackgroundInterstitial();
  EXPECT_EQ(playback.interstitialPlays, std::vector<std::string>{"E_Background"});
}

// One seam takes the placement as text and the other as an enum value; both must end in the same
// kind of placement name on the button's own object.
TEST_F(AdLogicServicesTest, TheStartPanelAndTheLevelWindowsBindAMonitor) {
  auto* button = engine::GameObject::Create("Video");
  button->AddComponent<engine::Button>();
  LevelStartServices::Get().BindRewardedVideoPlacement(button, "E_LevelStart");
  auto* monitor = button->GetComponent<AdRewardedVideoPlacementMonitor>();
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->PlacementId(), "E_LevelStart");

  auto* levelButton = engine::GameObject::Create("MoreChanceVideo");
  levelButton->AddComponent<engine::Button>();
  LevelAdPlacements::BindRewardedVideo(levelButton, RV::E_MoreChance);
  auto* levelMonitor = levelButton->GetComponent<AdRewardedVideoPlacementMonitor>();
  ASSERT_NE(levelMonitor, nullptr);
  EXPECT_EQ(levelMonitor->PlacementId(), "E_MoreChance");
}

// The energy window's video button reports its exposures as "E_AskForEnergy".
TEST_F(AdLogicServicesTest, TheEnergyWindowsVideoButtonCarriesItsMonitor) {
  BuyEnergyController* window = BuyEnergyController::Open(UIWindowType::PopupTip);
  ASSERT_NE(window, nullptr);
  Step();
  // The path follows the window's object tree, so renaming or moving a node on it makes Find
  // return null and fails the next line.
  engine::Transform* video = window->transform()->Find("BuyEnergy/UI/MidImage2/VideoButton");
  ASSERT_NE(video, nullptr);
  auto* monitor = video->gameObject()->GetComponent<AdRewardedVideoPlacementMonitor>();
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->PlacementId(), "E_AskForEnergy");
}

TEST_F(AdLogicServicesTest, TheConfigHubStepRegistersTheAdModule) {
  auto& hub = *ConfigHub::ConfigHubManager::Instance();
  // Removing the module first makes sure that the registration seen below is the hook's work and
  // not left from an earlier load.
  hub.Unregister(&ConfigHub::Ad::AdConfigManager::Instance());
  ASSERT_TRUE(ConfigLoader::GetHooks().configHub);
  ConfigLoader::GetHooks().configHub();
  EXPECT_TRUE(hub.IsRegistered(&ConfigHub::Ad::AdConfigManager::Instance()));
}

}  // namespace
}  // namespace adlogictest
