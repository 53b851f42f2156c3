// The Halloween 2021 lobby presence and small pop-ups: the lobby queue's
// notices (once per run, lucky days first; the end notice once per record,
// then the pass's rewards claimed), the notices giving way to each other, the
// lobby button, the token sale (its cells, too few bundles, buying after the
// end), the help window and the countdown tag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Halloween2021Fixture.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021HubWindows.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021PassWindow.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021Sale.h"
#include "config/LocalizationManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"

namespace halloween2021passhubtest {
namespace {

using namespace halloween2021test;
using H = Halloween2021Helper;

// Opens the real windows and pop-ups but replaces entering the scene with a counter. The notices
// depend on two kinds of memory: flags on the model for the current run, and the saved record for
// the end notice.
class Halloween2021PassHubPopupsTest : public Halloween2021Fixture {
 protected:
  void SetUp() override {
    Halloween2021Fixture::SetUp();
    // A new run of the app: no notice shown yet.
    M().PopedNoticeUI = false;
    M().PopedChaseUI = false;
    // The hub is a singleton and this callback uses the fixture, so TearDown has to empty it
    // again. Each call is counted, and one marked as automatic fails the test.
    Halloween2021HubWindows::Instance().enterScene = [this](bool isAuto) {
      EXPECT_FALSE(isAuto) << "entered by a tap";
      ++entered;
    };
  }
  void TearDown() override {
    Halloween2021HubWindows::Instance().enterScene = {};
    Halloween2021Fixture::TearDown();
  }
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  // Also refreshes the lucky-days state, which does not follow from the clock alone. It runs no
  // frame, so open windows react only at the next Step.
  void At(uint64_t secondsAfterStart) {
    now = kStart + secondsAfterStart * 1000;
    M().UpdateLuckyDaysState();
  }
  template <class T>
  static T* Window() {
    // Null when no such window is open, which the tests use to tell open from closed.
    return UIManager::Instance()->GetUIWindow<T>();
  }
  static void CloseAll() {
    // The two frames after this let the closing finish, so a window found later was opened anew.
    UIManager::Instance()->CloseAllWindows(true);
    Step(2);
  }
  // A missing node or text component gives a marker of its own, so it cannot be mistaken for an
  // empty text.
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // A path that does not exist also counts as not shown.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    return node && node->ActiveInHierarchy();
  }
  // Into the reward period with one free reward of the pass waiting.
  void EndWithAWaitingReward() {
    PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
    // Ten experience reach the first pass level, and they are added while the event is still
    // running. Only then does the clock pass the end. The event and the pass keep separate states,
    // so both have to be refreshed.
    Pass().AddExp(10);
    now = kEnd + 10;
    M().UpdateState();
    Pass().UpdateState();
  }
  int entered = 0;
};

TEST_F(Halloween2021PassHubPopupsTest, TheLobbyQueueShowsOneNoticePerRunAndLuckyDaysComeFirst) {
  struct Case {
    const char* what;
    uint64_t at;
    bool luckyDays;
  };
  for (const Case& c : {Case{"lucky days off", 10, false}, Case{"lucky days on", 3601, true}}) {
    // Clearing both flags makes each case a new run of the app. Without it the second case would
    // show nothing.
    M().PopedNoticeUI = false;
    M().PopedChaseUI = false;
    At(c.at);
    ASSERT_EQ(M().luckyDaysActived(), c.luckyDays) << c.what;
    // The check returns true when it has shown something and false when there is nothing to show,
    // as on the second visit below.
    EXPECT_TRUE(LobbyFeatureChecks::Run(H::kCheckName)) << c.what;
    Step();
    // Exactly one of the two notices may be open: the lucky-days one when those are on, the
    // opening one otherwise.
    EXPECT_EQ(Window<Halloween2021DoubleCatchUpController>() != nullptr, c.luckyDays) << c.what;
    EXPECT_EQ(Window<Halloween2021NoticeController>() != nullptr, !c.luckyDays) << c.what;
    CloseAll();
    // A second lobby visit of the same run shows nothing, and no opening notice follows the lucky-days one.
    EXPECT_FALSE(LobbyFeatureChecks::Run(H::kCheckName)) << c.what;
    Step();
    EXPECT_EQ(Window<Halloween2021NoticeController>(), nullptr) << c.what;
    EXPECT_EQ(Window<Halloween2021DoubleCatchUpController>(), nullptr) << c.what;
  }
}

TEST_F(Halloween2021PassHubPopupsTest, TheOpeningNoticeGivesWayToLuckyDaysAndCountsDownTheEvent) {
  At(10);
  ASSERT_TRUE(H::CheckNoticeOpen());
  Step(2);
  auto* notice = Window<Halloween2021NoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(TextOf(notice->gameObject(), "Root/BGGroup/TimerGroup/__TimerText"), M().GetActivityLeftTimeString());
  At(3601);  // lucky days begin with the notice open: the model tells the bus
  // Several frames are needed, because the change goes over the event bus, one window has to close
  // and the other has to open.
  Step(3);
  EXPECT_EQ(Window<Halloween2021NoticeController>(), nullptr);
  EXPECT_NE(Window<Halloween2021DoubleCatchUpController>(), nullptr);
  // Lucky days end: the lucky-days notice closes; the opening one was shown in this run.
  At(3601 + 7200);
  Step(3);
  EXPECT_EQ(Window<Halloween2021DoubleCatchUpController>(), nullptr);
  EXPECT_EQ(Window<Halloween2021NoticeController>(), nullptr);
}

TEST_F(Halloween2021PassHubPopupsTest, TheNoticesPlayButtonEntersTheScene) {
  At(10);
  auto* notice = Halloween2021NoticeController::Open(true, true);
  Step(2);
  notice->OnConfirmClick();
  // The second tap comes before any frame has run, so the window is still there to take it. It
  // must not enter the scene again.
  notice->OnConfirmClick();
  Step(2);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(Window<Halloween2021NoticeController>(), nullptr);
}

TEST_F(Halloween2021PassHubPopupsTest, TheEndNoticeShowsOncePerRecordForAJoinedPlayerThenClaimsEveryReward) {
  EndWithAWaitingReward();
  ASSERT_TRUE(M().IsActivityInReward());
  ASSERT_TRUE(Pass().IsHasReward());
  // Never entered the scene: no end notice, the rewards wait for the button.
  EXPECT_FALSE(LobbyFeatureChecks::Run(H::kCheckName));
  EXPECT_TRUE(Pass().IsHasReward());
  // The only change between the two runs of the check, so joining is what decides whether the end
  // notice appears.
  M().JoinedGame(true);
  EXPECT_TRUE(LobbyFeatureChecks::Run(H::kCheckName));
  Step();
  EXPECT_NE(Window<Halloween2021ActivityEndsController>(), nullptr);
  // Kept in the saved record, unlike the flags of the opening and lucky-days notices that SetUp
  // clears for each run.
  EXPECT_TRUE(Record().PopedRewardUI());
  EXPECT_FALSE(Pass().IsHasReward());
  EXPECT_EQ(CellState(1, false), CommonBattlePassActivityModel::GETFINISH);
  // The rewards are claimed while the notice is still open, and they are shown in one go.
  ASSERT_EQ(shownRewards.size(), 1u);
  CloseAll();
  EXPECT_FALSE(LobbyFeatureChecks::Run(H::kCheckName));
  Step();
  EXPECT_EQ(Window<Halloween2021ActivityEndsController>(), nullptr);
}

TEST_F(Halloween2021PassHubPopupsTest, TheLobbyButtonEntersTheSceneWhileOpenAndClaimsInTheRewardPeriod) {
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  // Not created while the pass is not open.
  Reload(EventConfig(), Json::object());
  EXPECT_EQ(H::CreateButton(list->transform()), nullptr);
  Reload();
  // CreateButton returns a more general type. The cast gives null both when no button was made and
  // when it is of another kind, and the assertion below catches either.
  auto* button = dynamic_cast<Halloween2021ButtonController*>(H::CreateButton(list->transform()));
  ASSERT_NE(button, nullptr);
  Step(2);
  EXPECT_EQ(button->Key(), "hw21");
  EXPECT_EQ(TextOf(button->gameObject(), "Root/TimerGroup/__TimerText"), M().GetActivityLeftTimeString());
  EXPECT_FALSE(Shown(button->gameObject(), "Root/__Reminder"));
  button->OnClick();
  EXPECT_EQ(entered, 1);
  // The reward period: the red dot shows the waiting reward; a tap claims it.
  EndWithAWaitingReward();
  // A little over a second, so the button's periodic refresh has run since the event ended.
  Seconds(1.1);
  EXPECT_TRUE(Shown(button->gameObject(), "Root/__Reminder"));
  button->OnClick();
  // Still 1 from the tap during the event: in the reward period a tap claims and does not enter
  // the scene.
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(Pass().IsHasReward());
  Seconds(1.1);
  EXPECT_FALSE(button->gameObject()->ActiveSelf()) << "nothing left to claim: the button hides";
}

TEST_F(Halloween2021PassHubPopupsTest, TheLobbyButtonClearsALevelsCountedTokensAtOnceAndPlaysNoBar) {
  engine::GameObject* list = engine::GameObject::Create("List", nullptr, true);
  // A level that counted no tokens and one that counted 12 have to leave the button in the same
  // state.
  for (const int counted : {0, 12}) {
    SCOPED_TRACE(counted);
    M().CurLvRewardNum(counted);
    auto* button = dynamic_cast<Halloween2021ButtonController*>(H::CreateButton(list->transform()));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->view().MissingPaths().empty());
    ASSERT_TRUE(button->view().Animator);
    // No frame has run since the button was made, so the clearing happens during creation and not
    // in a later update.
    EXPECT_EQ(M().CurLvRewardNum(), 0) << "cleared as the button is made";
    // Waits over a second, so that a bar animation started with a delay would be caught as well.
    Seconds(1.1);
    EXPECT_FALSE(button->view().Animator->IsInState("BattlePassButton_appear"));
    // The bound root button enters the scene.
    const int before = entered;
    button->view().RootButton->onClick.Invoke();
    EXPECT_EQ(entered, before + 1);
    // Removed at once, so the next pass starts with an empty list.
    engine::DestroyImmediate(button->gameObject());
  }
  engine::DestroyImmediate(list);
}

TEST_F(Halloween2021PassHubPopupsTest, TheSaleFillsTwoBundlesWithTheirTokensAndTheOtherRewardsAsCells) {
  Json event = EventConfig();
  // The first bundle has a single reward. The second names item 2 twice, once as its tokens and
  // once more as an ordinary reward, which tests how the tokens are told apart.
  event["bundle"] = {{{"Id", 1}, {"ShopItemId", 9103}, {"RewardItemList", {2}}, {"RewardItemCountList", {40}},
                      {"Discount", "20%"}},
                     {{"Id", 2}, {"ShopItemId", 9102}, {"RewardItemList", {2, 1, 2}}, {"RewardItemCountList", {90, 3, 7}},
                      {"Discount", "50%"}}};
  Reload(event);
  // Written to the shop table before the window opens, so that the price text has a known value to
  // show.
  GameConfigManager::Instance()->ShopConfigsDic[9102]->Price = 4.99f;
  auto* sale = Halloween2021SaleController::Open(true);
  ASSERT_NE(sale, nullptr);
  Step(2);
  engine::GameObject* root = sale->gameObject();
  const std::string c1 = "Root/CommodityGroup/Commodity1", c2 = "Root/CommodityGroup/Commodity2";
  EXPECT_TRUE(sale->View().MissingPaths().empty()) << "the sale binds every child it names";
  EXPECT_EQ(TextOf(root, c1 + "/__CountText"), "40");
  EXPECT_EQ(TextOf(root, c2 + "/__CountText"), "90");
  EXPECT_EQ(TextOf(root, c2 + "/SaleBG/__NumberText"), "50%");
  EXPECT_EQ(TextOf(root, c2 + "/SaleBG/Lable"), LocalizationManager::Instance().GetLocalizedStringWithFormat(
                                                   Halloween2021Define::KEY_ACTIVITY_CAKEPACK_SHOPOFF, "50%"));
  EXPECT_EQ(TextOf(root, c2 + "/BuyButton/__PriceText"), "$4.99");
  // The first reward is the tokens: only the others are cells.
  EXPECT_EQ(root->Find(c1 + "/PackItemGroup")->transform()->ChildCount(), 0);
  // Of the three rewards 90, 3 and 7, the first goes to the count text and the other two become
  // cells. The last is also item 2, so a reward is left out for its position and not for its item,
  // and the second cell shows 7.
  ASSERT_EQ(root->Find(c2 + "/PackItemGroup")->transform()->ChildCount(), 2);
  EXPECT_EQ(TextOf(root->Find(c2 + "/PackItemGroup")->transform()->GetChild(1)->gameObject(), "__NumText"), "7");
  Halloween2021SaleCellView cell;
  EXPECT_TRUE(cell.FindChildren(root->Find(c2 + "/PackItemGroup")->transform()->GetChild(0), false));
}

TEST_F(Halloween2021PassHubPopupsTest, ASaleWithOneBundleIsAConfigurationErrorAndAfterTheEndBuyingOnlyNotifies) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  // The fixture's default configuration has one bundle here. The log is captured only around the
  // opening, where the error is written.
  auto* sale = Halloween2021SaleController::Open(true);
  Step(2);
  engine::Debug::SetHandler(saved);
  ASSERT_NE(sale, nullptr);
  EXPECT_TRUE(log->Contains("configuration error"));
  EXPECT_TRUE(Shown(sale->gameObject(), "Root/CommodityGroup/Commodity1"));
  EXPECT_FALSE(Shown(sale->gameObject(), "Root/CommodityGroup/Commodity2"));
  sale->OnSale02BtnClick();  // no second bundle: nothing bought, nothing breaks
  // The event ends: a buy press in the last second shows the notice, then the window closes itself.
  now = kEnd + 1;
  sale->OnSale01BtnClick();
  Step(2);
  EXPECT_NE(Window<NoticeController>(), nullptr);
  // The window checks the time about once a second, so 63 frames are enough for it to close.
  Seconds(1.05);
  EXPECT_EQ(Window<Halloween2021SaleController>(), nullptr);
}

TEST_F(Halloween2021PassHubPopupsTest, TheHelpWindowIgnoresTapsUntilItsAppearAnimationHasPlayed) {
  auto* help = Halloween2021HelpController::Open(true);
  ASSERT_NE(help, nullptr);
  Step();
  // One frame after opening, the appear animation is still playing. The tap must be dropped and
  // not remembered, so the window has to be there after the next frame too.
  help->OnClick();
  Step();
  ASSERT_NE(Window<Halloween2021HelpController>(), nullptr);
  EXPECT_FALSE(help->CanClose());
  EXPECT_TRUE(help->view().MissingPaths().empty());
  // 36 frames, enough for the appear animation to end and the window to accept a tap.
  Seconds(0.6);
  ASSERT_TRUE(help->view().Button);
  // Goes through the button's event, so it also tests that the button is connected, which a direct
  // call of OnClick would not.
  help->view().Button->onClick.Invoke();  // the picture's own button
  Step(2);
  EXPECT_EQ(Window<Halloween2021HelpController>(), nullptr);
}

// The second argument of Create decides what a tap does. The tag made with MainUi must leave the
// pass closed, and the one made with BattlePass must open it.
TEST_F(Halloween2021PassHubPopupsTest, TheCountdownTagOpensThePassFromTheStartWindowOnly) {
  engine::GameObject* node = engine::GameObject::Create("Tag", nullptr, true);
  using Tag = Halloween2021FloatingObjectController;
  auto* retry = Tag::Create(node, Tag::ClickOpenUI::MainUi);
  ASSERT_NE(retry, nullptr);
  Step();
  EXPECT_EQ(TextOf(retry->gameObject(), "Root/__QuantityGroup/__QuantityText"), M().GetStateLastTimeString());
  retry->OnClick();
  Step();
  EXPECT_EQ(Window<Halloween2021BattlePassMainUIController>(), nullptr);
  auto* start = Tag::Create(node, Tag::ClickOpenUI::BattlePass);
  EXPECT_TRUE(start->view().MissingPaths().empty());
  ASSERT_TRUE(start->view().TipButtonButton);
  start->view().TipButtonButton->onClick.Invoke();  // the tag's bound button
  Step();
  EXPECT_NE(Window<Halloween2021BattlePassMainUIController>(), nullptr);
}

// Calls the hub's functions directly, with no main window open. All three windows have to be open
// side by side afterwards.
TEST_F(Halloween2021PassHubPopupsTest, TheMainWindowReachesThePopupsThroughTheHub) {
  PassRecord().GuideStep = CommonBattlePassActivityModel::Step5;
  auto& hub = Halloween2021HubWindows::Instance();
  // The functions are settable members and may be empty, so they are checked before they are
  // called.
  ASSERT_TRUE(hub.openBattlePass && hub.openSale && hub.openHelp);
  hub.openBattlePass(false);
  hub.openSale(true);
  hub.openHelp(true);
  Step(2);
  EXPECT_NE(Window<Halloween2021BattlePassMainUIController>(), nullptr);
  EXPECT_NE(Window<Halloween2021SaleController>(), nullptr);
  EXPECT_NE(Window<Halloween2021HelpController>(), nullptr);
}

}  // namespace
}  // namespace halloween2021passhubtest
