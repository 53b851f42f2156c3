// The Christmas event in this process against the loopback game server,
// announced with the sample event's configuration: snow cards are bought in
// the snow main window and its stages claimed; the last one opens the bell
// phase (StartDays 0); in the bell scene decorations are bought with bells
// and the bell stages pay; a won bell level is saved once by its completion
// window, whose next button reopens the start window on the next level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "LoopbackLobbyFixture.h"
#include "activity.pb.h"
#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasBellScene.h"
#include "activity/xmas/XmasInstall.h"
#include "activity/xmas/XmasLevelWindows.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasPuzzleBuy.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "economy/currency/DiamondModel.h"
#include "engine/GameObject.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace xmas_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using State = XmasActivityModelHelper::ActivityState;

constexpr const char* kId = "xmas-sample";

class XmasTest : public e2e::LoopbackLobbyFixture {
 protected:
  XmasTest() : LoopbackLobbyFixture("xmas", "xmas-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    InstallXmas();
    // Scene changes are recorded: the bell scene is built in place.
    XmasActivityModelHelper::SetSceneChanger([this] { ++sceneChanges; });
    nlohmann::json file = nlohmann::json::parse(std::ifstream(build_paths::SampleEvents()));
    std::string config;
    for (const auto& a : file["activities"])
      if (a["activityId"] == kId) config = a["config"].get<std::string>();
    ASSERT_FALSE(config.empty()) << "the sample events hold the Christmas entry";
    const uint64_t now = static_cast<uint64_t>(CorvaneKit::Utils::TotalMilliseconds());
    P::ResActivity e;
    e.set_activity_id(kId);
    e.set_activity_type("OPS_EVENT_TYPE_XMAS");
    e.set_start_time(now - 3'600'000);
    e.set_end_time(now + 7 * 86'400'000ULL);
    e.set_reward_end_time(now + 8 * 86'400'000ULL);
    e.set_config(config);
    server->Data().PutActivity({kId, e.SerializeAsString(), true});
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  }
  void TearDown() override {
    level.reset();
    XmasActivityModelHelper::SetSceneChanger({});
    UninstallXmas();
    LoopbackLobbyFixture::TearDown();
  }
  static XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
  static XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Step(1.0 / 60);
  }
  // Closes the open reward window and lets its close tween end.
  static void CloseReward() {
    if (auto* reward = UIManager::Instance()->GetUIWindow<XmasRewardController>()) {
      // The box opens first.
      for (int i = 0; i < 120 && !reward->Ready(); ++i) Frames(1);
      reward->OnClick();
    }
    Frames(40);
  }
  int sceneChanges = 0;
  std::unique_ptr<LevelCollection> level;
};

TEST_F(XmasTest, SnowCardsOpenTheBellPhaseWhoseLevelsAndDecorationsPay) {
  ASSERT_TRUE(Snow().initedFromServer()) << "the server announced the event";
  // StartDays 0: the bell start has come while the snow phase goes on.
  ASSERT_TRUE(StepUntil(
      [] { return XmasActivityModelHelper::CurrentState() == State::SnowNotCompletedAndBellStart; }));
  EXPECT_EQ(Snow().SnowNumber(), 20) << "FreeSnow";
  EXPECT_TRUE(Bell().initedFromServer()) << "the same entry fed the bell phase";

  // The snow phase: every card bought, every stage claimed through its reward window.
  XmasMainUIController* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Frames(30);
  ASSERT_EQ(main->ShownCards().size(), 8u);
  Snow().GetStorage()->Snow = 1000;
  for (int card : main->ShownCards()) {
    main->OnCardClick(card);
    Frames(2);
    auto* buy = XmasPuzzleBuyController::GetWindow();
    ASSERT_NE(buy, nullptr) << card;
    buy->OnClickBuy();
    buy->OnCloseClick();
    Frames(40);
    CloseReward();
  }
  EXPECT_EQ(Snow().MyCardsCount(), 8);
  for (int stage : {1, 2, 3, 4}) EXPECT_TRUE(Snow().IsStageClaimed(stage)) << stage;
  EXPECT_TRUE(Snow().AllStagesClaimed());
  ASSERT_TRUE(StepUntil([] { return XmasActivityModelHelper::CurrentState() == State::Bell; }))
      << "StartDays 0: the bell phase opens with the last snow stage";

  // The bell scene: decorations bought with bells pay the bell stages.
  const int diamonds = DiamondModel::Instance()->DiamondNumber();
  XmasActivityModelHelper::EnterBellActivity();
  EXPECT_EQ(sceneChanges, 1);
  UIManager::Instance()->CloseAllWindows(true);
  XmasActivityModelHelper::CreateBellActivityScene();
  auto* scene = XmasSceneController::GetXmasBellSceneUI();
  auto* bellMain = XmasMainUI2Controller::GetWindow();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(bellMain, nullptr);
  Frames(30);
  ExpectDrawn("xmas_bell_main", bellMain->gameObject(), {"Play", "Decorations built"}, 6);
  Bell().GetStorage()->Bell = 1000;
  for (int id : {1, 2, 3}) {
    scene->OnBuildClick(id);
    bellMain->OnConfirmBuild();
    Frames(4);  // the stage check: the box completes, then its reward window opens
  }
  EXPECT_EQ(Bell().MyCardsCount(), 3);
  ASSERT_NE(UIManager::Instance()->GetUIWindow<XmasRewardController>(), nullptr) << "3 decorations: the first stage";
  CloseReward();
  EXPECT_TRUE(Bell().IsStageClaimed(11));
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), diamonds) << "the first bell stage pays coins";

  // A won bell level: saved once as its completion opens; next reopens the start window.
  auto first = Bell().GetLevel();
  ASSERT_NE(first, nullptr);
  level = std::make_unique<LevelCollection>(first->LevelId(), std::vector<BoostTypeEnum>{},
                                            std::vector<BoostTypeEnum>{}, first->ActivityLevelId(),
                                            ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, false);
  level->LevelResult = std::make_unique<LevelResult>(level.get());
  ASSERT_TRUE(ActivityUtils::PrepareActivity(level.get()));
  level->AddCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL, 9);
  const int bells = Bell().GetBellNum();
  ASSERT_TRUE(ActivityUtils::OnGameEnd(level.get()));
  auto* done = UIManager::Instance()->GetUIWindow<XmasLevelCompletedUI2Controller>();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(Bell().GetBellNum(), bells + 9);
  Frames(90);
  done->OnNextClick();
  done->OnNextClick();
  EXPECT_EQ(Bell().GetBellNum(), bells + 9) << "saved once";
  EXPECT_EQ(sceneChanges, 2);
  UIManager::Instance()->CloseAllWindows(true);
  XmasActivityModelHelper::CreateBellActivityScene();
  auto* start = UIManager::Instance()->GetUIWindow<XmasLevelStart2Controller>();
  ASSERT_NE(start, nullptr) << "the start window opens by itself";
  EXPECT_EQ(start->ShownLevel(), first->ActivityLevelId() + 1);
}

}  // namespace
}  // namespace xmas_test
