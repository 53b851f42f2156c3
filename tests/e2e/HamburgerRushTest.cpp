// The hamburger rush in the lobby against the loopback server: the main
// window claims the reached stages one by one and the last claim opens the
// free card; its sixteen cells scratch through taps; the win pays and deals
// the paid card, whose window stays open over the claimed event; the paid
// card bought on the local store is delivered once, even across a restart,
// and its win ends the cards. A level rush round held in the save plays its
// cards and starts no new round.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/RushConfig.h"
#include "activity/rush/RushCardWindows.h"
#include "activity/rush/RushInstall.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/GameTables.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "assets/ResourcesManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageRushRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/views/TipRewardWhiteView.h"
#include "world/ClientMgr.h"
#include "support/game/LevelWindowPendantRun.h"

namespace hamburger_rush_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kSecret = "hamburger-rush-e2e-secret";
constexpr const char* kId = "hamburger-rush-e2e";

// The event's tables, kept small so that the tests can count on them: two rounds with thresholds
// 1, 2 and 3. Stage i pays RewardId[i] in the amount RewardNum[i], so round 1 pays 100 and 150 of
// reward 2, then 2 of reward 1. The amount 0 at the end of round 2 is deliberate input: that claim
// must show no reward window. ShopId 160 is the product the first test buys.
std::string Config() {
  return R"({"activityconfig": [{"Id": 1, "Round": 2, "NormalCardId": 1, "ExtraCardId": 1}],
    "round": [{"Id": 1, "Stage": [1, 2, 3], "RewardId": [[2], [2], [1]], "RewardNum": [[100], [150], [2]], "Image": ["a", "b", "c"]},
              {"Id": 2, "Stage": [1, 2, 3], "RewardId": [[2], [1], [1]], "RewardNum": [[200], [5], [0]], "Image": ["a", "b", "c"]}],
    "normalcard": [{"Id": 1, "RewardType1": [2], "RewardCount1": [10], "RewardType2": [2], "RewardCount2": [20],
                    "RewardType3": [2], "RewardCount3": [30], "RewardType4": [2], "RewardCount4": [40],
                    "RewardType5": [2], "RewardCount5": [50], "BonusType": 1, "BonusCount": 5}],
    "extracard": [{"Id": 1, "CurPrice": "$0.99", "ShopId": 160, "RewardType1": [1], "RewardCount1": [10],
                   "RewardType2": [1], "RewardCount2": [20], "RewardType3": [1], "RewardCount3": [30],
                   "RewardType4": [1], "RewardCount4": [40],
                   "BonusType": [1, 1, 1, 1], "BonusCount": [1, 2, 3, 4], "BonusWeight": [1, 1, 1, 1]}],
    "cardinfo": [{"Id": 1, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 2, "Type": 1, "Icon": "a", "IconGrey": "a"},
                 {"Id": 3, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 4, "Type": 1, "Icon": "a", "IconGrey": "a"},
                 {"Id": 5, "Type": 1, "Icon": "a", "IconGrey": "a"}, {"Id": 6, "Type": 2, "Icon": "b", "IconGrey": "b"}]})";
}

// Finds a button by its path below the window; an empty path means a button on the window's own
// object. A missing window, node or component gives null instead of a crash, so the test fails at
// its assertion.
engine::Button* ButtonAt(UIWindow* window, const std::string& path) {
  if (!window) return nullptr;
  engine::Transform* t = path.empty() ? window->transform() : window->transform()->Find(path);
  return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// Fires the button's click event directly, with no pointer involved. True means only that a button
// was found: a window that is still locked may ignore the tap, and the tests rely on telling these
// two apart.
bool Tap(UIWindow* window, const std::string& path) {
  engine::Button* b = ButtonAt(window, path);
  if (!b) return false;
  b->onClick.Invoke();
  return true;
}

// Brings each test to the same start: logged in, purchase service ready, main UI open and the
// event announced. The tests then write progress straight into the saved records and drive the
// windows by taps and frame steps.
class HamburgerRushTest : public e2e::LoopbackLobbyFixture {
 protected:
  HamburgerRushTest() : LoopbackLobbyFixture("hamburgerrush", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the rest of this
    // setup has to be skipped by hand.
    if (HasFatalFailure()) return;
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    InstallRushEvents();
    // The level rush tables, as the loading step reads them.
    ASSERT_TRUE(RushConfig::LevelRushConfigManager::Instance()->InitConfig());
    Login();
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    // The purchase service becomes ready over some frames. Waiting here keeps a later buy tap from
    // reaching a store that is not initialized yet.
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }));
    ClientMgr::Instance()->SetMaxLevel(1012);
    OpenMainUI();
    Announce();
  }
  // Takes the rush handlers out before the base fixture takes down what SetUp built first.
  void TearDown() override {
    UninstallRushEvents();
    LoopbackLobbyFixture::TearDown();
  }
  // Hands a locally built server reply to the activity model, so no request is needed. The event
  // starts at 1 and ends far in the future, which keeps it open whatever the clock says; its
  // reward end lies 86400000 after its end.
  static void Announce() {
    P::SGetResActivities reply;
    P::ResActivity* e = reply.add_activities();
    e->set_activity_id(kId);
    e->set_activity_type("39");
    e->set_start_time(1);
    e->set_end_time(UINT64_C(4102444800000));
    e->set_reward_end_time(UINT64_C(4102531200000));
    e->set_config(Config());
    ActivityModel::Instance()->ParseActivityServerData(reply);
  }
  static HamburgerRushActivityModel* M() { return HamburgerRushActivityModel::Instance(); }
  // Returns the live saved record by reference: a Set through it is what the model and its windows
  // read next, with no win needing to be played.
  static CorvaneKit::Storage::StorageCookRushCardsRecord& R() { return M()->GetStorageActivityData(); }
  // Closes the open common reward window (the claim's) once it shows.
  bool CloseRewardWindow() {
    // Each failure comes back as false, because gtest's ASSERT macros work only in functions that
    // return void. The caller asserts on the result and can add which stage it was.
    if (!StepUntil([] { return UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath); })) return false;
    // The player's claim: its close runs the claim's continuation.
    auto* w = UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
    if (!w || !w->ClaimButton) return false;
    w->ClaimButton->onClick.Invoke();
    return StepUntil([] { return !UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath); });
  }
  // Taps cells in order until the card cannot be scratched; the number of taps.
  template <class Window>
  int ScratchUntilWon(Window* window) {
    // Asks before each tap whether the card still takes one. If the third tap wins, the check
    // before cell 4 ends the loop and the result is 3. The access is fixed to the hamburger kind
    // but not to a card, so the same helper plays the free and the paid window.
    int taps = 0;
    for (int cell = 1; cell <= 16; ++cell) {
      if (!RushCardAccess(RushKind::Hamburger).CanOpen()) break;
      EXPECT_TRUE(Tap(window, "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(cell)));
      ++taps;
    }
    return taps;
  }
};

// Plays the whole event in one run, since each part needs the saved state left by the one before:
// round 1, round 2, free card, its reward, paid card, purchase, delivery and the end.
TEST_F(HamburgerRushTest, StagesClaimInOrderAndTheCardsPlayToTheirEnd) {
  ASSERT_TRUE(M()->IsActivityOpened());
  // Three won target levels: all three stages of round 1 are reached.
  R().PassLevelNum.Set(3);
  R().PopedHelp.Set(true);
  HamburgerRushMainUIController::Open(false, false);
  for (int stage = 1; stage <= 3; ++stage) {
    ASSERT_TRUE(CloseRewardWindow()) << "stage " << stage;
    // A running count over both fields, so it holds whether or not the third claim has already
    // rolled the round over: 3 + 3 * 0 and 0 + 3 * 1 both give 3.
    EXPECT_EQ(R().ClaimedState.Get() + 3 * R().FinishedRound.Get(), stage);
  }
  // Either outcome will do here: the window has closed itself, or it is still open and has
  // released its lock.
  ASSERT_TRUE(StepUntil([] { return !HamburgerRushMainUIController::Get() || !HamburgerRushMainUIController::Get()->Locked(); }));
  EXPECT_EQ(R().FinishedRound.Get(), 1);
  // Finishing the round uses up the streak of 3. Round 2 starts from 0 and needs its own wins,
  // which is why the streak is set again below.
  EXPECT_EQ(M()->GetWinLevelContinuousAmount(), 0);

  // Round 2: its last claim unlocks the cards and opens the free card.
  R().PassLevelNum.Set(3);
  // The new wins were written behind the window's back, so it is closed and opened again to start
  // the claims of round 2. The steps between let the closing finish.
  HamburgerRushMainUIController::Close();
  Step(2);
  HamburgerRushMainUIController::Open(false, false);
  // Two windows for three stages: the third stage of round 2 has the amount 0, so its claim goes
  // straight on to the free card.
  for (int stage = 1; stage <= 2; ++stage) ASSERT_TRUE(CloseRewardWindow()) << "round 2 stage " << stage;
  ASSERT_TRUE(StepUntil([] { return RushScratchCardNormalMainController::Get(RushKind::Hamburger) != nullptr; }));
  EXPECT_TRUE(R().ClaimedCard.Get());
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath)) << "the last stage grants nothing";
  auto* free = RushScratchCardNormalMainController::Get(RushKind::Hamburger);
  // The close button is hidden on the free card, so the player is led to scratch it.
  EXPECT_FALSE(free->transform()->Find("Root/UI/ButtomGroup/CloseButton")->gameObject()->ActiveSelf());

  // Sixteen cells at most: the win pays, opens the reward window, deals the paid card.
  const int taps = ScratchUntilWon(free);
  EXPECT_GE(taps, 3);
  EXPECT_LE(taps, 16);
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Hamburger)); }));
  // The paid card is dealt with the win itself: it is already there while the free card's reward
  // window still waits to be closed.
  EXPECT_TRUE(M()->IsPaidCard());
  auto* reward = UIManager::Instance()->GetUIWindow<RushScratchCardRewardController>(
      RushScratchCardRewardController::Path(RushKind::Hamburger));
  ASSERT_NE(reward, nullptr);
  // The reward animation plays first: a tap before its end leaves the window open.
  ASSERT_TRUE(Tap(reward, "RootPay/Button"));
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Hamburger)));
  EXPECT_FALSE(RushScratchCardPayMainController::Get(RushKind::Hamburger)) << "closed before the animation's end";
  ASSERT_TRUE(StepUntil([reward] { return reward->CanClose(); }));
  // Its cells fly the coins to the counter once the window goes.
  std::vector<int> flownCoins;
  // Registered before the closing tap so that no flight is missed. The filter drops events flagged
  // as a real data change and those that do not add anything, leaving the amounts that arrive at
  // the counter.
  auto coins = EventDispatcher::Instance()->AddEventListener("COIN_CHANGED", [&](BaseEvent& e) {
    const auto* c = dynamic_cast<const CoinChangedEvent*>(&e);
    if (c && !c->DataRealChanged && c->ChangedNumber > 0) flownCoins.push_back(c->ChangedNumber);
  });
  // The coins are reward 2. Every symbol of the free card pays reward 2 and its bonus is reward 1,
  // so a win on the third symbol gives 30 here and the bonus of 5 is left out.
  int paidCoins = 0;
  for (const auto& [id, num] : reward->Shown())
    if (id == 2) paidCoins += num;
  ASSERT_GT(paidCoins, 0);
  ASSERT_TRUE(Tap(reward, "RootPay/Button"));
  // The claimed event opens the paid card with its entrance: taps wait for its end, the free card stays under it.
  ASSERT_TRUE(StepUntil([] { return RushScratchCardPayMainController::Get(RushKind::Hamburger) != nullptr; }));
  auto* pay = RushScratchCardPayMainController::Get(RushKind::Hamburger);
  EXPECT_TRUE(pay->ClicksLocked());
  EXPECT_NE(RushScratchCardNormalMainController::Get(RushKind::Hamburger), nullptr);
  // The free card goes when the paid card's entrance ends, so its disappearance marks the moment
  // from which the paid card must take taps.
  ASSERT_TRUE(StepUntil([] { return RushScratchCardNormalMainController::Get(RushKind::Hamburger) == nullptr; }));
  EXPECT_FALSE(pay->ClicksLocked());
  Step(10);
  // Compared with the earlier pointer and not just with null, so that a window closed and replaced
  // by another in these frames would show too.
  ASSERT_EQ(RushScratchCardPayMainController::Get(RushKind::Hamburger), pay) << "the paid card window stays open";
  ASSERT_TRUE(StepUntil([&] { return !flownCoins.empty(); })) << "no reward flew to the coin counter";
  EventDispatcher::Instance()->RemoveEventListener("COIN_CHANGED", coins);
  // One event with the whole sum is expected: several partial flights would fail even if they
  // added up to the same number.
  EXPECT_EQ(flownCoins, std::vector<int>{paidCoins});
  EXPECT_TRUE(pay->transform()->Find("Root/UI/__BuyButton")->gameObject()->ActiveSelf());

  // Bought on the local store while nothing takes the delivery (as when the
  // game dies between the payment and its delivery): the payment stays open.
  const std::string product = StoreUIModel::GetShopConfigById(160)->Product_Id();
  // A null delivery unregisters the handler for this product type. The hamburger rush's paid card
  // is sold under the same type as the level rush's.
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::LevelRushCard, nullptr);
  ASSERT_TRUE(Tap(pay, "Root/UI/__BuyButton"));
  ASSERT_TRUE(StepUntil([&] { return CorvaneKit::Purchase::LocalPurchaseStore::Instance()->PaidCount(product) == 1; }));
  Step(60);
  // The store counts the product as paid while the record does not have the card: payment and
  // delivery are kept apart, and the open payment is what links them.
  EXPECT_FALSE(R().PaidCards.Get());
  // The next start installs the delivery and the lobby delivers open payments: once.
  InstallRushEvents();
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  ASSERT_TRUE(StepUntil([] { return R().PaidCards.Get(); })) << "the paid card was never delivered";
  Step(30);
  // The frames before this check give a second delivery time to arrive, so the count of 1 means
  // once and not merely once so far.
  EXPECT_EQ(R().PaidCount.Get(), 1);
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  Step(60);
  EXPECT_EQ(R().PaidCount.Get(), 1) << "a payment is delivered once";
  // The store's own count is still 1 as well: delivering an open payment does not buy the product
  // again.
  EXPECT_EQ(CorvaneKit::Purchase::LocalPurchaseStore::Instance()->PaidCount(product), 1);
  // The window pointer is still the one from before the purchase: the delivery refreshes the open
  // window in place and hides its buy button.
  EXPECT_FALSE(pay->transform()->Find("Root/UI/__BuyButton")->gameObject()->ActiveSelf());

  // Its win ends the cards and the event for this player.
  ScratchUntilWon(pay);
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Hamburger)); }));
  // Fetched anew, because the free card's reward window was closed and this is another opening of
  // the same path.
  reward = UIManager::Instance()->GetUIWindow<RushScratchCardRewardController>(
      RushScratchCardRewardController::Path(RushKind::Hamburger));
  ASSERT_TRUE(StepUntil([reward] { return reward->CanClose(); }));
  ASSERT_TRUE(Tap(reward, "RootPay/Button"));
  ASSERT_TRUE(StepUntil([] { return RushScratchCardPayMainController::Get(RushKind::Hamburger) == nullptr; }));
  EXPECT_TRUE(M()->IsCardsEnd());
  // Two finished rounds match the Round value of the config. With the cards played out too, the
  // event counts as closed although its end time is far off.
  EXPECT_EQ(R().FinishedRound.Get(), 2);
  EXPECT_FALSE(M()->IsActivityOpened());
  EXPECT_EQ(HamburgerRushMainUIController::Get(), nullptr);
}

// The round is put into the save by hand, since the point is what happens to one that already
// exists: it may play to its end, but nothing may start after it.
TEST_F(HamburgerRushTest, ASavedLevelRushRoundPlaysItsCardsAndNoNewRoundStarts) {
  auto& lr = LevelRushModel::Instance()->GetStorageActivityData();
  lr.LevelRushConfigId.Set(1);
  lr.LevelRushActiveTime.Set(1);
  lr.Stars.Set(5);
  lr.Claimed.Set(true);
  // Set on the model and not in the saved record, so writing the record alone would not cover it.
  LevelRushModel::Instance()->LevelPassed = true;
  ASSERT_TRUE(LevelRushModel::Instance()->IsCardsActived());
  LevelRushMainController::Open();
  ASSERT_TRUE(StepUntil([] { return RushScratchCardNormalMainController::Get(RushKind::Level) != nullptr; }));
  auto* free = RushScratchCardNormalMainController::Get(RushKind::Level);
  // The loop is written out because ScratchUntilWon asks the hamburger card. The check before each
  // tap has to ask the level rush card here.
  for (int cell = 1; cell <= 16 && RushCardAccess(RushKind::Level).CanOpen(); ++cell)
    ASSERT_TRUE(Tap(free, "Root/UI/DrawGroup/DisplayGroup/DisplayCell" + std::to_string(cell)));
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Level)); }));
  // A level rush claim leaves the hamburger rush's windows alone and opens its own paid card.
  auto* reward = UIManager::Instance()->GetUIWindow<RushScratchCardRewardController>(
      RushScratchCardRewardController::Path(RushKind::Level));
  ASSERT_TRUE(StepUntil([reward] { return reward->CanClose(); }));
  ASSERT_TRUE(Tap(reward, "RootPay/Button"));
  ASSERT_TRUE(StepUntil([] { return RushScratchCardPayMainController::Get(RushKind::Level) != nullptr; }));
  // Both rushes use the same window classes and differ only by the RushKind passed in, so a
  // mixed-up kind would show here as a hamburger window.
  EXPECT_EQ(RushScratchCardPayMainController::Get(RushKind::Hamburger), nullptr);
  // Given up: the cards end, and with the switch closed no round follows.
  RushCardAccess(RushKind::Level).GiveUp();
  EXPECT_TRUE(LevelRushModel::Instance()->IsCardsEnd());
  Step(130);  // a second and more of state checks
  // Called once more directly, so the result does not hang on when the periodic check last ran.
  LevelRushModel::Instance()->UpdateActivityState();
  // A config id of 0 stands for no round; a newly started one would have left its own id here.
  EXPECT_EQ(lr.LevelRushConfigId.Get(), 0);
  EXPECT_FALSE(LevelRushModel::Instance()->IsActivityOpened());
}

TEST_F(HamburgerRushTest, TheLevelRushNoticeGiftClaimsThePassLevelRewardOnceAndOpensTheMainWindow) {
  auto& lr = LevelRushModel::Instance()->GetStorageActivityData();
  lr.LevelRushConfigId.Set(1);
  lr.LevelRushActiveTime.Set(1);
  lr.Stars.Set(5);
  lr.Claimed.Set(true);  // its cards keep the round open
  ASSERT_TRUE(LevelRushModel::Instance()->IsCanClaimPassLevelReward());
  auto* notice = LevelRushNoticeController::Open();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->transform()->Find("Root/__AimGiftGroup")->gameObject()->ActiveSelf());
  ASSERT_TRUE(Tap(notice, "Root/__AimGiftGroup/AimGiftBaseGroup"));
  ASSERT_TRUE(StepUntil([] { return UIManager::Instance()->IsWindowOpen(CommonGetRewardController::kPath); }));
  auto* rewards = UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
  EXPECT_EQ(rewards->Rewards, (std::map<int, int>{{2, 200}}));
  // The claim is recorded while the reward window is still open, so the gift is used up before the
  // player closes anything.
  EXPECT_TRUE(lr.ClaimedPassLevelReward.Get());
  // Closing runs the claim's continuation, which opens the main window; the notice then goes
  // without a tap of its own.
  ASSERT_TRUE(CloseRewardWindow());
  ASSERT_TRUE(StepUntil([] { return LevelRushMainController::Get() != nullptr; }));
  EXPECT_TRUE(StepUntil([] { return !UIManager::Instance()->IsWindowOpen(LevelRushNoticeController::kPath); }));
  EXPECT_FALSE(LevelRushModel::Instance()->IsCanClaimPassLevelReward());
}

TEST_F(HamburgerRushTest, TheExitWarningOpensOnlyForALevelThatBankedTheStreak) {
  int stayed = 0, left = 0;
  // True means that an event took over the exit and opened its warning. The first callback then
  // runs when the player stays, the second when the player leaves.
  auto ask = [&] {
    return LevelUiServices::Events().TryEventWarning(nullptr, [&] { ++stayed; }, [&] { ++left; }, "quit");
  };
  M()->IsActivedLevel = false;
  // Without a banked streak the call must return false and open nothing, so that the caller
  // carries on with the exit itself.
  EXPECT_FALSE(ask());
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(HamburgerRushFailUIController::kPath));
  M()->IsActivedLevel = true;
  // The counts are running totals over all cases, not per button: play gives 1 and 0, close adds a
  // second stay, and only exit adds a leave. A button firing both callbacks would fail.
  struct Case {
    const char* button;
    int stayed, left;
  } cases[] = {{"Root/ButtonGroup/PlayButton", 1, 0}, {"Root/UI_TOP/CloseButton", 2, 0},
               {"Root/ButtonGroup/ExitButton", 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(ask());
    auto* w = UIManager::Instance()->GetUIWindow<HamburgerRushFailUIController>(HamburgerRushFailUIController::kPath);
    ASSERT_TRUE(Tap(w, c.button));
    EXPECT_TRUE(StepUntil([] { return !UIManager::Instance()->IsWindowOpen(HamburgerRushFailUIController::kPath); }));
    EXPECT_EQ(stayed, c.stayed);
    EXPECT_EQ(left, c.left);
  }
  // The flag sits on the shared model, so it is put back to false at the end.
  M()->IsActivedLevel = false;
}

TEST_F(HamburgerRushTest, TheLevelCompletedBadgeShowsTheStreakAgainstTheRoundsGoalAndOpensTheMainWindow) {
  R().PassLevelNum.Set(2);
  R().PopedHelp.Set(true);
  // The help window serves only as a parent object for the badge to be attached to; its own
  // content plays no part.
  auto* host = HamburgerRushHelpUIController::Open();
  ASSERT_NE(host, nullptr);
  bool done = false;
  testsupport::RunLevelWindowPendants(host->gameObject(), 1011, true, 20, [&] { done = true; });
  // The badge is found by its component, as other children of the host come before or after it.
  engine::Transform* badge = nullptr;
  for (int i = 0; i < host->transform()->ChildCount(); ++i)
    if (host->transform()->GetChild(i)->gameObject()->GetComponent<HamburgerRushFloatingObjectController>())
      badge = host->transform()->GetChild(i);
  ASSERT_NE(badge, nullptr);
  // Two wins against 3, the last threshold of round 1.
  EXPECT_EQ(badge->Find("Root/ProgressBar/__ProgressText")->gameObject()->GetComponent<engine::Text>()->text(), "2/3");
  // The bar moves from the streak before the win to the streak over half a second of frames.
  auto* bar = badge->Find("Root/ProgressBar")->gameObject()->GetComponent<engine::Slider>();
  EXPECT_NEAR(bar->Value(), 1.f / 3, 0.001f);
  Step(10);
  // The pendant reports done while its bar is still moving: the level window does not have to wait
  // for the animation.
  EXPECT_TRUE(done);
  // The margins of 0.01 prove a value strictly between start and end. A bar that jumped at once or
  // had not started would fail one of the two.
  EXPECT_GT(bar->Value(), 1.f / 3 + 0.01f);
  EXPECT_LT(bar->Value(), 2.f / 3 - 0.01f);
  Step(40);
  EXPECT_NEAR(bar->Value(), 2.f / 3, 0.001f);
  badge->Find("Root/BgImage/TipButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return HamburgerRushMainUIController::Get() != nullptr; }));
}

TEST_F(HamburgerRushTest, TheLevelRushPanelShowsOnlyInALevelThatCountsAndCountsThisLevelsStar) {
  auto& lr = LevelRushModel::Instance()->GetStorageActivityData();
  lr.LevelRushConfigId.Set(1);
  lr.LevelRushActiveTime.Set(1);
  lr.Stars.Set(2);
  auto* host = HamburgerRushHelpUIController::Open();
  ASSERT_NE(host, nullptr);
  // The panel is appended to the host's children, so the count taken now is also its index later.
  const int before = host->transform()->ChildCount();
  EXPECT_FALSE(LevelRushFloatingObjectController::Open(host->gameObject(), false, 7));
  // A refused opening leaves nothing behind on the host, not even a hidden panel.
  EXPECT_EQ(host->transform()->ChildCount(), before);
  ASSERT_TRUE(LevelRushFloatingObjectController::Open(host->gameObject(), true, 7));
  ASSERT_EQ(host->transform()->ChildCount(), before + 1);
  engine::Transform* panel = host->transform()->GetChild(before);
  auto* progress = panel->Find("Root/BgImage/ProgressBar/__ProgressText")->gameObject()->GetComponent<engine::Text>();
  // The save holds 2 stars and the panel adds the one of this level, giving 3 of 5. The text is
  // waited for, as it may change after the panel opens.
  EXPECT_TRUE(StepUntil([progress] { return progress->text() == "3/5"; })) << progress->text();
  panel->Find("Root/BgImage/TipButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(StepUntil([] { return LevelRushMainController::Get() != nullptr; }));
  EXPECT_NE(LevelRushIconController::Create(host->gameObject()), nullptr);
}

TEST_F(HamburgerRushTest, TheLevelRushRoundRewardShowsOneItemPerRewardAndNoneForListsOfDifferentLengths) {
  // Ids and amounts are paired by index. With ids 0 and 1 but only the amount 100, the second id
  // has no partner, and the window then shows no items instead of a partial list.
  struct Case {
    std::vector<int> indexes, nums;
    size_t items;
  } cases[] = {{{0, 1}, {100, 5}, 2}, {{0, 1}, {100}, 0}, {{}, {}, 0}};
  for (const auto& c : cases) {
    bool closed = false;
    auto* w = LevelRushRewardController::Open([&] { closed = true; }, c.indexes, c.nums);
    ASSERT_NE(w, nullptr);
    engine::Transform* content = w->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    // The items come with the end of the opening.
    Step(2);
    EXPECT_EQ(content->ChildCount(), 0);
    Step(60);
    ASSERT_EQ(static_cast<size_t>(content->ChildCount()), c.items);
    for (size_t i = 0; i < c.items; ++i) {
      auto* text = content->GetChild(static_cast<int>(i))->Find("Text")->gameObject()->GetComponent<engine::Text>();
      // The expected text comes from the same formatter the config offers, so the test does not
      // repeat its format. The check below keeps two empty strings from passing as equal.
      EXPECT_EQ(text->text(), Config::RewardsConfig::ParseRewardNumText(c.indexes[i], static_cast<uint32_t>(c.nums[i])));
      EXPECT_FALSE(text->text().empty());
    }
    ASSERT_TRUE(Tap(w, "Button"));
    // The callback runs within the tap, and it does so for the empty windows as well.
    EXPECT_TRUE(closed);
    Step(2);
  }
}

TEST_F(HamburgerRushTest, TheCardRewardWindowPopsAtMostFourBonusesBeforeItCanClose) {
  // The last case has five bonuses for four cells: the fifth must be cut off, while shorter lists
  // show as many cells as they have ids.
  struct Case {
    std::vector<int> bonusIds;
    size_t bonusCells;
  } cases[] = {{{}, 0}, {{1, 1}, 2}, {{1, 2, 1, 2, 1}, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bonusIds.size());
    RushCardPayout payout;
    payout.cardInfoId = 1;
    payout.rewards = {{1, 5}, {101, 1}, {2, 30}};
    payout.bonusIds = c.bonusIds;
    // Ids and amounts are parallel lists and need the same length.
    payout.bonusNums.assign(c.bonusIds.size(), 3);
    int closed = 0;
    auto* w = RushScratchCardRewardController::Open(RushKind::Hamburger, payout, [&] { ++closed; });
    ASSERT_NE(w, nullptr);
    engine::Transform* rewards = w->transform()->Find("RootPay/BonusContent");
    engine::Transform* bonuses = w->transform()->Find("RootPay/ScratchCardGroup/BonusGiftGroup");
    // The symbol's rewards show at once, reward 101 first; the bonuses pop one by one.
    ASSERT_EQ(rewards->ChildCount(), 3);
    // Reward 101 is second in the payout (1, 101, 2), so finding it first proves that the window
    // reorders the list.
    EXPECT_EQ(rewards->GetChild(0)->gameObject()->GetComponent<RushScratchCardBonusRewardCellController>()->RewardId(), 101);
    EXPECT_EQ(bonuses->ChildCount(), 0);
    // The condition below is also the probe: on each call it compares the cell count with the last
    // one, and a growth of more than 1 clears oneAtATime for good, even if later calls look right.
    int seen = 0;
    bool oneAtATime = true;
    ASSERT_TRUE(StepUntil([&] {
      const int now = bonuses->ChildCount();
      oneAtATime = oneAtATime && now - seen <= 1;
      seen = now;
      return w->CanClose();
    }));
    EXPECT_TRUE(oneAtATime);
    // Counted at the moment CanClose turned true, so all bonuses are out before the window may go.
    EXPECT_EQ(static_cast<size_t>(bonuses->ChildCount()), c.bonusCells);
    ASSERT_TRUE(Tap(w, "RootPay/Button"));
    Step(2);
    // Once exactly: a close callback run twice would let the claim continue twice.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(RushScratchCardRewardController::Path(RushKind::Hamburger)));
  }
}

TEST_F(HamburgerRushTest, TheLevelRushHelpIgnoresTapsInItsFirstSecond) {
  auto* help = LevelRushHelpController::Open();
  ASSERT_NE(help, nullptr);
  // The empty path taps the window's root: the help closes by a tap anywhere, through the button
  // on its own object.
  ASSERT_TRUE(Tap(help, ""));
  Step(30);
  // The early tap must be dropped and not stored, or the window would have closed within these
  // frames.
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(LevelRushHelpController::kPath));
  ASSERT_TRUE(StepUntil([help] { return help->CanClose(); }));
  ASSERT_TRUE(Tap(help, ""));
  EXPECT_TRUE(StepUntil([] { return !UIManager::Instance()->IsWindowOpen(LevelRushHelpController::kPath); }));
}

TEST_F(HamburgerRushTest, TheMainWindowPlacesItsStagesAlongTheBarAndTipsAGiftsRewards) {
  R().PassLevelNum.Set(0);  // nothing to claim: the window stays free
  R().PopedHelp.Set(true);
  auto* w = HamburgerRushMainUIController::Open(false, false);
  ASSERT_NE(w, nullptr);
  Step(2);
  ASSERT_FALSE(w->Locked());
  const std::string group = "Root/ShowGroup/ProgressGroup/ProgressGroup/LevelGroup";
  auto* parent = w->transform()->Find(group)->gameObject()->rectTransform();
  // Thresholds 1, 2, 3: the cells stand at a third, two thirds and the end of their parent.
  for (int i = 0; i < 3; ++i) {
    // With a parent 600 wide and a cell anchored at 0.5, cell 0 belongs at 600 * (1/3 - 0.5) =
    // -100 and cell 2 at 600 * (1 - 0.5) = 300. Both are offsets from the anchor, which is what
    // anchoredPosition holds.
    auto* cell = w->transform()->Find(group + "/**LevelCell" + std::to_string(i))->gameObject()->rectTransform();
    // Measured from the bar's left edge, whatever the cell's anchor.
    const float fromLeft = parent->Size().x * (static_cast<float>(i + 1) / 3.f - cell->anchorMin.x);
    EXPECT_NEAR(cell->anchoredPosition.x, fromLeft, 0.01f) << i;
  }
  // A stage's gift shows its rewards in the white tip; the last stage's gift its own tip.
  ASSERT_TRUE(Tap(w, group + "/**LevelCell0/GiftCell"));
  EXPECT_TRUE(StepUntil([] { return UIManager::Instance()->IsWindowOpen(TipRewardWhiteView::AssetPath4UIWindow); }));
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(HamburgerRushTipRewardController::kPath));
}

// The warning builds its own copy of the stage bar, so the placement is checked here as well as in
// the main window.
TEST_F(HamburgerRushTest, TheExitWarningPlacesItsStagesAlongTheBar) {
  M()->IsActivedLevel = true;
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(nullptr, [] {}, [] {}, "quit"));
  auto* w = UIManager::Instance()->GetUIWindow<HamburgerRushFailUIController>(HamburgerRushFailUIController::kPath);
  ASSERT_NE(w, nullptr);
  const std::string group = "Root/ShowGroup/ProgressGroup/ProgressGroup/LevelGroup";
  auto* parent = w->transform()->Find(group)->gameObject()->rectTransform();
  for (int i = 0; i < 3; ++i) {
    auto* cell = w->transform()->Find(group + "/**LevelCell" + std::to_string(i))->gameObject()->rectTransform();
    // Measured from the bar's left edge, whatever the cell's anchor.
    const float fromLeft = parent->Size().x * (static_cast<float>(i + 1) / 3.f - cell->anchorMin.x);
    EXPECT_NEAR(cell->anchoredPosition.x, fromLeft, 0.01f) << i;
  }
  M()->IsActivedLevel = false;
}

TEST_F(HamburgerRushTest, TheMainWindowReleasesTheEventsAtlasWhenItIsDestroyed) {
  R().PassLevelNum.Set(0);
  R().PopedHelp.Set(true);
  auto* resources = CorvaneKit::Asset::ResourcesManager::Instance();
  // Looks the atlas up by name in the list of cached atlases; loading goes by kAtlas, so the two
  // calls take different keys.
  auto cached = [resources] {
    const auto names = resources->GetAllCachedAtlasName();
    return std::find(names.begin(), names.end(), "HamburgerRushAtlas") != names.end();
  };
  // Loaded by the test first, so that the atlas is known to be cached before the window opens and
  // its later absence can only mean a release.
  ASSERT_NE(resources->LoadSpriteAtlas(HamburgerRushActivityModel::kAtlas), nullptr);
  ASSERT_TRUE(cached());
  ASSERT_NE(HamburgerRushMainUIController::Open(false, false), nullptr);
  Step(2);
  EXPECT_TRUE(cached()) << "kept while the window shows";
  HamburgerRushMainUIController::Close();
  // Close does not drop the atlas on the spot: the release comes with the window's destruction,
  // which takes some frames.
  EXPECT_TRUE(StepUntil([&] { return !cached(); }));
}

}  // namespace

}  // namespace hamburger_rush_test
