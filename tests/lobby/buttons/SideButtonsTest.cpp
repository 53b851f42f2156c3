/*
 * Builds the lobby's offer list over two fakes, one for the side features and one for the video
 * check, and reads back which buttons exist, what a tap opened and what a finished video granted.
 * The fixture puts both fakes in place before a list is built. A test then sets a flag on a fake,
 * steps the world and looks at the list again. The last test uses neither fake nor list: it pushes
 * and pops guide layers and resets the world around them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Log.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "economy/LobbyFeatureChecks.h"
#include "lobby/buttons/FacebookButtonController.h"
#include "lobby/buttons/InviteButtonController.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/RewardVideoButtonController.h"
#include "storage/StorageCommon.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "ButtonListFixture.h"

namespace listtest {
namespace {

using Type = OfferList::ButtonType;
using Pos = RewardedVideoPositionEnum;

// Answers come from public fields that a test can change between steps. Each opening is written
// down as one string with its arguments, so a single vector comparison checks the target, the
// arguments and the order of taps.
class RecordingSideFeatures : public ILobbySideButtonFeatures {
 public:
  bool bindingIconDue = true;
  bool showInvite = false;
  bool inviteWindow = true;
  // Empty unless a test fills it, so by default the main scene has no bonus to give for a video.
  std::optional<MainSceneAdBonus> bonus;
  std::vector<std::string> opened;
  std::vector<std::string> monitors;

  bool ShouldShowFBBindingIcon() override { return bindingIconDue; }
  bool MainUIShowInvite() override { return showInvite; }
  bool HasInviteWindow() override { return inviteWindow; }
  void OpenFacebookLogin(bool second, const std::string& source) override {
    // The flag picks the name and the source follows a colon: true with "lobby" becomes
    // "FBLoginSecond:lobby".
    opened.push_back(std::string(second ? "FBLoginSecond" : "FBLoginFirst") + ":" + source);
  }
  void OpenInvite(const std::string& tab, const std::string& entrance) override {
    opened.push_back("Invite:" + tab + ":" + entrance);
  }
  bool IsMainSceneAdRoundAvailable() override { return true; }
  void OpenTVReward() override { opened.push_back("TVReward"); }
  void BindPlacementMonitor(engine::GameObject*, const std::string& placementId) override {
    monitors.push_back(placementId);
  }
  std::optional<MainSceneAdBonus> RandomMainSceneAdBonus() override { return bonus; }
};

// The lobby's TV reward button check: the video unlocked and a round left.
class TvButtonCheck : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  // Off by default, so the lists of the other tests hold no video button.
  bool mayShow = false;
  bool MainSceneAdButtonMayShow() override { return mayShow; }
};

class SideButtonsTest : public ButtonListFixture {
 protected:
  void SetUp() override {
    ButtonListFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    LobbyButtonServices::SetSideButtons(&features);
    LobbyFeatureChecks::SetFeatures(&tv);
  }
  void TearDown() override {
    // Both services hold plain pointers to members of this fixture, so they are cleared before the
    // fixture is destroyed, and before the base tears down what the fakes were installed over.
    LobbyFeatureChecks::SetFeatures(nullptr);
    LobbyButtonServices::SetSideButtons(nullptr);
    ButtonListFixture::TearDown();
  }
  // One lobby visit: the offer list is built, then the lobby is left.
  Type VisitShows() {
    auto* group = BuildGroup("Activities", kOfferPaths);
    auto* list = Attach<OfferList>(group);
    Step();
    const bool fb = list->GetButton(Type::Facebook) != nullptr;
    const bool invite = list->GetButton(Type::Invite) != nullptr;
    EXPECT_NE(fb, invite) << "exactly one of the two";
    engine::Destroy(group);
    Step();
    // Nothing else in the fake changes this flag, so the alternation rests on this line: false
    // shows Facebook, and the next visit, now with true, shows the invite.
    features.showInvite = !features.showInvite;  // the lobby scene's controller ends
    return fb ? Type::Facebook : Type::Invite;
  }
  OfferList* Lobby() {
    auto* list = Attach<OfferList>(BuildGroup("Activities", kOfferPaths));
    Step();
    return list;
  }
  static void Tap(IMainUIScrollListButton* button) {
    button->ButtonGameObject()->GetComponent<engine::Button>()->Press();
  }
  RecordingSideFeatures features;
  // Constructed with the fixture, before SetUp installs it, so it receives the checks in force
  // until then and not itself.
  TvButtonCheck tv{LobbyFeatureChecks::Features()};
};

TEST_F(SideButtonsTest, AnUnboundPlayerSeesFacebookAndInviteOnAlternateVisits) {
  EXPECT_EQ(VisitShows(), Type::Facebook);
  EXPECT_EQ(VisitShows(), Type::Invite);
  EXPECT_EQ(VisitShows(), Type::Facebook);
  features.bindingIconDue = false;  // bound
  EXPECT_EQ(VisitShows(), Type::Invite);
  // The visit that tells binding from alternation: the flag has flipped back to false, which gave
  // Facebook to an unbound player, yet the invite must show.
  EXPECT_EQ(VisitShows(), Type::Invite);
}

TEST_F(SideButtonsTest, TheButtonsCarryTheirKeysLayoutsAndTaps) {
  auto* list = Lobby();
  IMainUIScrollListButton* fb = list->GetButton(Type::Facebook);
  IMainUIScrollListButton* ads = list->GetButton(Type::WatchAds);
  ASSERT_NE(fb, nullptr);
  ASSERT_EQ(ads, nullptr);  // no video offered
  EXPECT_EQ(fb->Key(), "FacebookButton");
  Tap(fb);
  // The only change between the two taps, so it alone turns the login from first to second.
  ClientMgr::Instance()->FacebookDescIsOpen = true;
  Tap(fb);
  EXPECT_EQ(features.opened, (std::vector<std::string>{"FBLoginFirst:lobby", "FBLoginSecond:lobby"}));

  // Bound in the same visit: the tap does nothing.
  CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCommon>()->FacebookId = "fb-1";
  Tap(fb);
  EXPECT_EQ(features.opened.size(), 2u);

  features.showInvite = true;
  // The list already holds Facebook, and a visit shows just one of the two, so the invite button
  // is created directly in the list's content.
  auto* invite = InviteButtonController::Create(list->Content());
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->Key(), "InviteButton");
  Tap(invite);
  EXPECT_EQ(features.opened.back(), "Invite:Invite:lobby");
}

TEST_F(SideButtonsTest, WithoutTheirFeaturesNoSideButtonIsBuiltAndOneWarningShows) {
  LobbyButtonServices::SetSideButtons(nullptr);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  auto* list = Lobby();
  // A second pass over the same missing features: the warning count below must stay at one, not
  // grow with each refresh.
  list->Refresh();
  engine::Debug::SetHandler(previous);
  EXPECT_EQ(list->ButtonCount(), 0);
  int warnings = 0;
  for (const auto& [type, line] : log->entries)
    if (line.find("LobbyButtonServices.SideButtons") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(SideButtonsTest, TheWatchAdsButtonLeavesWithinASecondOfTheRewardEnding) {
  // No video loaded: the button shows on the unlock and the round alone.
  tv.mayShow = true;
  auto* list = Lobby();
  IMainUIScrollListButton* ads = list->GetButton(Type::WatchAds);
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->Key(), "RewardVideoButton");
  EXPECT_EQ(features.monitors, std::vector<std::string>{"E_MainScene"});
  Tap(ads);
  EXPECT_EQ(features.opened, std::vector<std::string>{"TVReward"});

  // Three seconds pass with the check still true, so a button that left on a timer alone would
  // fail here.
  Step(30, 0.1);
  ASSERT_NE(list->GetButton(Type::WatchAds), nullptr);  // still offered
  tv.mayShow = false;
  int frames = 0;
  // The cap of 40 frames ends the loop even if the button never leaves; the checks below then fail
  // instead of the test hanging.
  while (list->GetButton(Type::WatchAds) && frames < 40) {
    Step(1, 0.1);
    ++frames;
  }
  EXPECT_LE(frames, 13);  // about one second of 0.1 s frames, plus the bus's frame
  EXPECT_EQ(list->GetButton(Type::WatchAds), nullptr);
}

TEST_F(SideButtonsTest, TheDirectVideoGrantsItsBonusOnceAndOnlyWhenFinished) {
  struct Case {
    const char* name;
    const char* type;
    bool finished;
    int coins, gems;  // growth
  };
  const std::vector<Case> cases = {
      {"gem 5..6 grants 5", "gem", true, 0, 5},
      {"coin 5..6 grants 5", "coin", true, 5, 0},
      {"a video not watched to the end grants nothing", "coin", false, 0, 0},
      {"an unknown type grants nothing", "box", true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tv.mayShow = true;
    ui.ads.available.insert(Pos::E_MainScene);
    ui.ads.placeIds[Pos::E_MainScene] = "7";
    // The range's upper end is left out of the draw, so 5 to 6 can only give 5 and the expected
    // growth is exact.
    features.bonus = MainSceneAdBonus{c.type, 5, 6, "icon_gem"};
    auto* list = Lobby();
    auto* button = dynamic_cast<RewardVideoButtonController*>(list->GetButton(Type::WatchAds));
    ASSERT_NE(button, nullptr);
    // Balances carry over from case to case, so each case compares growth against a reading taken
    // before its tap.
    const int coins = CoinModel::Instance()->CoinNumber();
    const int gems = DiamondModel::Instance()->DiamondNumber();
    button->OnClick();
    button->OnClick();  // only the first tap counts
    EXPECT_EQ(ui.ads.shown.size(), 1u);
    Step();  // the list drops the button while the video plays
    EXPECT_EQ(list->GetButton(Type::WatchAds), nullptr);
    std::vector<std::string> heard;
    std::vector<std::pair<std::string, EventListenerToken>> tokens;
    // Listening starts after the tap and the list's step, so only events caused by the end of the
    // video are recorded.
    for (const char* name : {"COIN_CHANGED", "DIAMOND_CHANGED"})
      tokens.emplace_back(name, EventDispatcher::Instance()->AddEventListener(
                                    name, [&heard](BaseEvent& e) { heard.push_back(e.type); }));
    ui.ads.Finish(c.finished);
    Step();
    // Coins show at once; gems only after the pop-up's OK and their flight.
    EXPECT_EQ(heard, c.coins > 0 ? std::vector<std::string>{"COIN_CHANGED"} : std::vector<std::string>{});
    EXPECT_EQ(CoinModel::Instance()->CoinNumber() - coins, c.coins);
    // The gems are already in the balance here although no DIAMOND_CHANGED has been heard: the
    // grant comes first, the display later.
    EXPECT_EQ(DiamondModel::Instance()->DiamondNumber() - gems, c.gems);
    EXPECT_EQ(UIManager::Instance()->IsWindowOpen("Common/Notice4"), c.coins + c.gems > 0);
    // The listeners capture this pass's local vector by reference, so they must go before the pass
    // ends.
    for (const auto& [name, token] : tokens) EventDispatcher::Instance()->RemoveEventListener(name, token);
    UIManager::Instance()->CloseAllWindows();
    // Emptied because each case expects exactly one shown video.
    ui.ads.shown.clear();
    engine::Destroy(list->gameObject());
    Step();
  }
}

// Two event buttons' own guides pushed in one world: a reset takes both off,
// whichever order the reset's hooks run in.
TEST(ListButtonGuideLayerTest, AResetTakesEveryEventButtonGuideOff) {
  // No fixture resets the world for this plain test, so it starts by clearing layers left by
  // earlier ones.
  engine::World::Reset();
  int started = 0;
  ListButtonGuideLayer::Push(1, [&started](IMainUIScrollListButton*) { return ++started > 0; });
  ListButtonGuideLayer::Push(2, [&started](IMainUIScrollListButton*) { return ++started > 0; });
  ListButtonGuideLayer::Push(2, [](IMainUIScrollListButton*) { return false; });  // already on top: kept
  EXPECT_TRUE(LobbyButtonServices::Guides().TryStartButtonOwnGuide(1, nullptr));
  EXPECT_TRUE(LobbyButtonServices::Guides().TryStartButtonOwnGuide(2, nullptr));
  // One pop is enough after two pushes of type 2, which shows that the second push added no layer
  // of its own.
  ListButtonGuideLayer::Pop(2);
  EXPECT_FALSE(LobbyButtonServices::Guides().TryStartButtonOwnGuide(2, nullptr));
  ListButtonGuideLayer::Push(2, [&started](IMainUIScrollListButton*) { return ++started > 0; });
  engine::World::Reset();
  EXPECT_FALSE(LobbyButtonServices::Guides().TryStartButtonOwnGuide(1, nullptr));
  EXPECT_FALSE(LobbyButtonServices::Guides().TryStartButtonOwnGuide(2, nullptr));
  // Only the two successful starts counted; neither the popped guide nor those dropped by the
  // reset were called again.
  EXPECT_EQ(started, 2);
}

}  // namespace
}  // namespace listtest
