// The flip-card event in this process against the loopback game server,
// announced with the sample event's configuration: tokens start at FreeLeaf;
// the lobby pops the day-1 notice and the tutorial leads from the button to
// the main window, its token counter and its first card; a card is bought
// with tokens and a short one through the lack window with gems; four flips
// reveal the board's results in order whatever card is touched; the last
// stage ends the event for the player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/BuildPaths.h"
#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/flipcard/FlipCardInstall.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/flipcard/FlipCardWindows.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "app/EventDispatcher.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "sdk/Utils.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace flip_card_lobby_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;

constexpr const char* kId = "flip-card-sample";

class FlipCardLobbyTest : public e2e::LoopbackLobbyFixture {
 protected:
  FlipCardLobbyTest() : LoopbackLobbyFixture("flipcard_lobby", "flipcard-lobby-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    InstallFlipCard();
    // The sample event's entry as the built activities file has it, running now.
    const std::string config = SampleEventConfig(kId);
    ASSERT_FALSE(config.empty()) << "the sample events hold the flip-card entry";
    PutRunningEvent(kId, "OPS_EVENT_TYPE_THANKS_GIVING", config);
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  void TearDown() override {
    UninstallFlipCard();
    LoopbackLobbyFixture::TearDown();
  }
  static ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }
  static WorldGuideManager& Guide() { return *WorldGuideManager::Instance(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0 / 60);
  }
  static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  static bool GuideAt(int subStep) {
    return StepUntil([subStep] { return Guide().IsRunning && Guide().SubStep == subStep; });
  }
  static void TouchInside() { Guide().OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0}); }
};

TEST_F(FlipCardLobbyTest, FromTheNoticeAndTutorialToCardsFlipsAndTheLastStage) {
  ASSERT_TRUE(M().initedFromServer()) << "the server announced the event";
  ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); }));
  EXPECT_EQ(M().LeavesNumber(), 30) << "FreeLeaf";
  ASSERT_TRUE(M().GetGalleryActivityModel());
  EXPECT_EQ(M().CardsTotalCount(), 8);

  // The lobby's check: the day-1 notice first.
  ILobbyFeatures& lobby = LobbyFeatureChecks::Features();
  ASSERT_TRUE(lobby.ThanksgivingNoticePop());
  auto* notice = UIManager::Instance()->GetUIWindow<ThanksgivingNoticeController>();
  ASSERT_NE(notice, nullptr);
  Seconds(0.3);  // its opening tween
  ExpectDrawn("notice", notice->gameObject(), {"Flip-Card Festival", "Play"}, 10);
  notice->OnCloseClick();
  Seconds(0.5);

  // The next check asks for the tutorial; the button starts its first step.
  ASSERT_TRUE(lobby.ThanksgivingIsOpened());
  ASSERT_TRUE(lobby.ThanksgivingButtonGuideDue());
  MainUIController* lobbyWindow = OpenMainUI();
  ASSERT_NE(lobbyWindow, nullptr);
  ThanksgivingButtonController* button = ThanksgivingButtonController::CreateButton(lobbyWindow->transform());
  ASSERT_NE(button, nullptr);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>("THANKSGIVING_ACTIVITY_BUTTON_GUIDE"));
  ASSERT_TRUE(GuideAt(1)) << "T1 on the button";
  TouchInside();
  ASSERT_TRUE(StepUntil([] { return ThanksgivingMainUIController::GetWindow() != nullptr; })) << "the main window";
  ASSERT_TRUE(GuideAt(2)) << "T2 on the token counter";
  TouchInside();
  ASSERT_TRUE(GuideAt(3)) << "T3 on the first card";
  TouchInside();
  EXPECT_TRUE(Guide().IsFinished(ThanksgivingGuider::kStep));
  ASSERT_TRUE(StepUntil([] { return ThanksgivingPuzzleBuyController::GetWindow() != nullptr; }));

  // The first card for its 15 tokens.
  auto* buy = ThanksgivingPuzzleBuyController::GetWindow();
  EXPECT_EQ(buy->CardId(), 900101);
  buy->OnClickBuy();
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(900101));
  EXPECT_EQ(M().LeavesNumber(), 15);
  buy->OnCloseClick();
  Seconds(0.5);

  // A card of 50 tokens with 15 held: 35 short at 0.5 gems each, 18 gems.
  DiamondModel::Instance()->SetDiamondNumber(100, GetWay::Free,
                                             RMBI::ItemChangeReasonArgs(P::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  buy = ThanksgivingPuzzleBuyController::Open(900108, false);
  ASSERT_NE(buy, nullptr);
  buy->OnClickBuy();
  auto* lack = UIManager::Instance()->GetUIWindow<ThanksgivingLackOfResourcesController>();
  ASSERT_NE(lack, nullptr);
  Seconds(0.3);
  ExpectDrawn("lack", lack->gameObject(), {"50", "15", "18"}, 10);
  lack->OnClickBuy();
  Seconds(0.5);
  EXPECT_TRUE(GalleryActivityModelManager::Instance()->IsMyCard(900108));
  EXPECT_EQ(M().LeavesNumber(), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 82);
  buy->OnCloseClick();
  Seconds(0.5);

  // Four flips on one board: 5 and 10 tokens, then 5 and 10 gems.
  M().ChangeLeaves(15, RMBI::ItemChangeReasonArgs(P::BiEventRM9::ITEM_CHANGE_REASON_IAP), true);
  auto* board = ThanksgivingMainUI_FlipCardController::Open();
  ASSERT_NE(board, nullptr);
  auto record = M().GetStorage();
  record->RandomCardResults.Clear();
  for (int id : {0, 7, 0, 6}) record->RandomCardResults.Add(id);  // the board as dealt
  const std::vector<int> faces{0, 1, 0, 21};                        // their prizes' reward ids
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    board->OnPlayClick();
    Seconds(k == 0 ? 4.2 : 0.1);
    const int touched = 3 - k;
    board->OnCardOpenClick(touched);
    EXPECT_EQ(board->ShownFace(touched), faces[static_cast<size_t>(k)]);
    Seconds(2.4);
    EXPECT_EQ(record->BoughtCardCount(), k == 3 ? 0 : k + 1) << "the fourth flip renews the board";
  }
  EXPECT_EQ(M().LeavesNumber(), 0);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), 82 - 15 + 2) << "the gem prize of the second flip";
  Seconds(1.5);
  board->OnCloseClick();
  Seconds(0.5);

  // Every card owned: the last stage ends the event for the player.
  for (int id = 900101; id <= 900108; ++id) GalleryActivityModelManager::Instance()->SaveCard(id, false);
  ASSERT_TRUE(M().CanStageBeClaimed(4));
  auto* reward = ThanksgivingRewardController::Open(4);
  ASSERT_NE(reward, nullptr);
  reward->OnClick();
  Seconds(0.5);
  EXPECT_TRUE(M().AllStagesClaimed());
  EXPECT_FALSE(M().IsActivityOpened());
  EXPECT_FALSE(M().IsActivityInReward());
  ASSERT_TRUE(StepUntil([] { return ThanksgivingMainUIController::GetWindow() == nullptr; }))
      << "the main window goes with the event";
}

}  // namespace

}  // namespace flip_card_lobby_test
