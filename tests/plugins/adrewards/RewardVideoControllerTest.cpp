// The store's closing offer: its two variants, the ad variant paying coins or
// gems from the placement's configuration once its video is watched (after
// the window has closed), nothing otherwise, and the invite variant's
// invitation, notice and close on the way back from the messenger.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "AdRewardsFixture.h"
#include "config/LocalizationManager.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Application.h"
#include "plugins/adrewards/AdRewardSeams.h"
#include "plugins/adrewards/AdRewardsSetup.h"
#include "plugins/adrewards/RewardVideoController.h"
#include "storage/StoragePromptRecords.h"
#include "ui/Notice4Controller.h"
#include "ui/NoticeController.h"

namespace adrewardstest {
namespace {

using Bi = RMBI::BiEventRM9;
using Pos = RewardedVideoPositionEnum;
using StoreType = RewardVideoController::StoreType;

// Stands in for the messenger: it counts the invitations and opens nothing, so a test plays the
// return to the game by calling OnApplicationPause() itself.
class RecordingInvite final : public IAdRewardInvite {
 public:
  void MessagerInvite() override { ++invites; }
  int invites = 0;
};

class RewardVideoControllerTest : public AdRewardsFixture {
 protected:
  void SetUp() override {
    AdRewardsFixture::SetUp();
    // AdRewardServices keeps a bare pointer to this fixture's member. It is set after the base
    // set-up and cleared before the base tear-down, so the service never points at a destroyed
    // object.
    AdRewardServices::SetInvite(&invite);
  }
  void TearDown() override {
    AdRewardServices::SetInvite(nullptr);
    AdRewardsFixture::TearDown();
  }
  // Opens the window directly through the UI manager, so empty arguments exercise the window's own
  // defaults without the store taking part.
  RewardVideoController* Open(const UIWindow::Args& args = {}) {
    auto* w = UIManager::Instance()->OpenWindow<RewardVideoController>(RewardVideoController::kPath,
                                                                       UIWindowType::PopupTip, args);
    Step(2);
    return w;
  }
  // The store's close path as the store window takes it.
  RewardVideoController* OpenFromStore(StoreType type) {
    // The offer reaches this window only once the ad rewards are installed as the store's offers.
    // Both enums cross that interface as plain ints.
    InstallAdRewards();
    StoreWindowServices::Offers().OpenRewardVideoOffer(static_cast<int>(type), static_cast<int>(Pos::E_CloseStore));
    Step(2);
    return UIManager::Instance()->GetUIWindow<RewardVideoController>(RewardVideoController::kPath);
  }
  static bool IsOpen() { return UIManager::Instance()->Cached(RewardVideoController::kPath) != nullptr; }
  // Null when no reward notice is open, which the tests read as "nothing was paid or shown".
  static Notice4Controller* Notice() {
    return UIManager::Instance()->GetUIWindow<Notice4Controller>(Notice4Controller::kPath);
  }
  // Expected texts go through the same localization lookup, so the checks do not depend on the
  // wording.
  static std::string L(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

  RecordingInvite invite;
};

TEST_F(RewardVideoControllerTest, WithoutArgumentsTheAdVariantPaysFromTheLobbyVideosConfiguration) {
  // The lobby's configuration (14) pays gems through bonus 3 only.
  LoadAdModule(Module("[3]", 2, "[2]", "[2]"));
  // Without arguments the window takes the ad variant and the lobby position. The store's bonus 2
  // pays coins, so the gems counted below can come only from the lobby's bonus 3.
  RewardVideoController* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PanelType, StoreType::AD);
  EXPECT_EQ(w->VideoPosition, Pos::E_MainScene);
  EXPECT_EQ(TextOf(Find(w, "RewardVideo/MidImage/Text1")), L("&key.UI_rewardvideo_popup_desc1_text"));
  EXPECT_GT(Cook().RateUsData->LastPopUpTime(), 0) << "the rate-us prompt waits after this pop-up";
  const int gems = Gems();
  w->ButtonSureButton->Press();
  Step(2);
  EXPECT_FALSE(IsOpen()) << "the ad variant closes as the video starts";
  // Two placements are at work: the video plays as E_CloseStore, while the reward comes from the
  // configuration of VideoPosition, which is E_MainScene here.
  ASSERT_EQ(playback.placements.back(), "E_CloseStore");
  ASSERT_TRUE(playback.End(true));
  Step(2);
  // Bonus 3 has Min and Max both at 10, so the gain is exact.
  EXPECT_EQ(Gems(), gems + 10);
}

TEST_F(RewardVideoControllerTest, TheStoresAdVariantPaysCoinsFromMinUpToButNotIncludingMaxOnce) {
  LoadAdModule(Module("[1]", 2, "[2]", "[2]"));  // the store's bonus 2: 5..8 coins
  // One play could pass by luck. If 8 were one of four equally likely amounts, a single play would
  // miss it 75 times in 100, but twelve plays would miss it only about 3 times in 100.
  for (int play = 0; play < 12; ++play) {
    SCOPED_TRACE(play);
    RewardVideoController* w = OpenFromStore(StoreType::AD);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->VideoPosition, Pos::E_CloseStore);
    const int coins = Coins();
    w->ButtonSureButton->Press();
    Step(2);
    ASSERT_TRUE(playback.End(true));
    Step(2);
    const int paid = Coins() - coins;
    EXPECT_GE(paid, 5);
    EXPECT_LT(paid, 8);
    ASSERT_NE(Notice(), nullptr) << "the reward notice";
    // The notice is closed before the next round so that an old one cannot satisfy that round's
    // check. The total is then compared again, because closing the notice must not pay a second
    // time.
    UIManager::Instance()->CloseWindow(Notice4Controller::kPath, true);
    Step(2);
    EXPECT_EQ(Coins() - coins, paid) << "paid once";
  }
}

TEST_F(RewardVideoControllerTest, AnUnknownPositionFromTheStorePaysFromTheStoresConfiguration) {
  // The two configurations pay different amounts, 10 gems for the lobby's bonus 3 and 3 gems for
  // the store's bonus 4, so the gain shows which one was used.
  LoadAdModule(Module("[3]", 2, "[2]", "[4]"));  // the store pays 3 gems
  InstallAdRewards();
  // 77 is no known position. The window falls back to E_CloseStore instead of keeping the number.
  StoreWindowServices::Offers().OpenRewardVideoOffer(static_cast<int>(StoreType::AD), 77);
  Step(2);
  auto* w = UIManager::Instance()->GetUIWindow<RewardVideoController>(RewardVideoController::kPath);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->VideoPosition, Pos::E_CloseStore);
  const int gems = Gems();
  w->ButtonSureButton->Press();
  Step(2);
  ASSERT_TRUE(playback.End(true));
  Step(2);
  EXPECT_EQ(Gems(), gems + 3);
}

TEST_F(RewardVideoControllerTest, AnUnfinishedVideoOrABonusOfAnotherKindPaysNothing) {
  struct Case {
    const char* name;
    const char* storeBonus;
    bool rewarded;
  } cases[] = {{"closed early", "[2]", false}, {"no configured bonus", "[]", true}, {"an energy bonus", "[8]", true}};
  // Cuts the closing bracket off the default array, then appends record 8 and a new bracket. This
  // relies on the default text ending in the bracket itself, with no space or newline after it.
  const std::string bonuses = DefaultBonuses().substr(0, DefaultBonuses().size() - 1) +
                              ", {\"Id\": 8, \"Rewardid\": 3, \"Type\": \"energy\", \"Min\": 1, \"Max\": 1,"
                              " \"Image\": \"icon_energy\", \"IsGold\": 0}]";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The energy bonus is a valid, drawable record of a type this window does not pay, so its row
    // tests the refusal of the type and not a failed draw.
    LoadAdModule(Module("[1]", 2, "[2]", c.storeBonus, bonuses));
    RewardVideoController* w = OpenFromStore(StoreType::AD);
    ASSERT_NE(w, nullptr);
    const int coins = Coins(), gems = Gems();
    w->ButtonSureButton->Press();
    Step(2);
    ASSERT_TRUE(playback.End(c.rewarded));
    Step(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
    // A notice without a payment would promise the player something that was not granted.
    EXPECT_EQ(Notice(), nullptr) << "nothing shown";
  }
}

TEST_F(RewardVideoControllerTest, AGemRewardWithoutTheLobbyTopBarGrantsAndItsOkFliesNothing) {
  LoadAdModule(Module("[1]", 2, "[2]", "[4]"));
  RewardVideoController* w = OpenFromStore(StoreType::AD);
  ASSERT_NE(w, nullptr);
  const int gems = Gems();
  w->ButtonSureButton->Press();
  Step(2);
  ASSERT_TRUE(playback.End(true));
  Step(2);
  EXPECT_EQ(Gems(), gems + 3);
  ASSERT_NE(Notice(), nullptr);
  // The gems were granted when the video ended. The OK button would only start the flight to the
  // top bar, and with no bar open it has to cope with the missing target and leave the total
  // alone.
  Tap(Find(Notice(), "Notice4/Button"));
  Step(10);
  EXPECT_EQ(Gems(), gems + 3);
}

TEST_F(RewardVideoControllerTest, TheInviteVariantInvitesThenExplainsTheRewardAndClosesOnTheWayBack) {
  // std::any remembers the exact type it holds, and std::any_cast does not convert, so the enum
  // value is passed as StoreType and not as an int.
  RewardVideoController* w = Open({std::any(StoreType::Invite)});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->PanelType, StoreType::Invite);
  EXPECT_EQ(SpriteOf(Find(w, "RewardVideo/MidImage/coin")), "icon_video_pt_2");
  EXPECT_EQ(TextOf(Find(w, "RewardVideo/MidImage/Text1")), L("&key.UI_rewardVideo_invite_popup_text"));
  w->ButtonSureButton->Press();
  Step(2);
  EXPECT_EQ(invite.invites, 1);
  // The flag is set as soon as the invitation is started, without waiting for an answer from the
  // messenger. It is what the window has to go on when the application pauses or resumes.
  EXPECT_TRUE(w->InviteMessagerSuccess);
  EXPECT_TRUE(IsOpen()) << "the invite variant waits for the messenger";
  EXPECT_TRUE(playback.placements.empty()) << "no video";
  EXPECT_TRUE(AdLogicManager::Instance()->specialOrder()) << "the next interstitial is skipped";
  const auto events = SentGameEvents();
  EXPECT_EQ(CountEvents(Bi::GAME_EVENT_CLOSE_SHOP_INVITE_POP), 1);
  EXPECT_EQ(CountEvents(Bi::GAME_EVENT_CLOSE_SHOP_INVITE_FACEBOOK), 1);

  // A pause value of true means the game goes to the background. The window closes then, and the
  // notice is not shown while the player is leaving.
  w->OnApplicationPause(true);
  Step(2);
  EXPECT_FALSE(IsOpen()) << "leaving for the messenger closes the window";
  EXPECT_EQ(UIManager::Instance()->Cached("Common/Notice"), nullptr);
}

TEST_F(RewardVideoControllerTest, ComingBackFromTheMessengerShowsTheInvitationNotice) {
  RewardVideoController* w = Open({std::any(StoreType::Invite)});
  ASSERT_NE(w, nullptr);
  w->ButtonSureButton->Press();
  Step(2);
  // The resume is sent without a pause before it, because the pause alone already closes the
  // window. Here the window is still open and turns the resume into the notice and its own close.
  w->OnApplicationPause(false);
  Step(2);
  EXPECT_FALSE(IsOpen());
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>("Common/Notice");
  ASSERT_NE(notice, nullptr) << "the invitation notice";
}

TEST_F(RewardVideoControllerTest, GoingToTheBackgroundAndBackWithTheAdVariantClosesIt) {
  RewardVideoController* w = Open();
  ASSERT_NE(w, nullptr);
  w->OnApplicationPause(true);
  Step(2);
  EXPECT_FALSE(IsOpen());
  // The notice belongs to a started invitation, so the ad variant closes without one.
  EXPECT_EQ(UIManager::Instance()->Cached("Common/Notice"), nullptr) << "no invitation was started";
}

}  // namespace
}  // namespace adrewardstest
