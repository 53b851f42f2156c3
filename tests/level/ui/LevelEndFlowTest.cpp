// The end of a level as a player meets it, driven by the frame step: the HUD
// ends the level, the driver scores it as lost and opens the more-guests
// offer, a watched video gives one more customer (a level without a time
// limit) or a third of the more-time boost (a timed level), the level runs on
// and the HUD ends it again with "GameEnd". The offer counter rises before
// each offer, the video stops from the third offer on, and giving up reaches
// the failed window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MoreguestTestSupport.h"
#include "level/ui/GameUIController.h"
#include "level/ui/LevelCompletedUIController.h"
#include "level/ui/LevelFailedUIController.h"

namespace moreguesttest {
namespace {

using Pos = RewardedVideoPositionEnum;
constexpr float kDt = 0.25f;  // seconds per frame of the level's clock

// Customers who are each served two seconds of level time after the one before.
class ServedCustomers : public leveldrivertest::RecordingCustomers {
 public:
  explicit ServedCustomers(CallLog* log) : RecordingCustomers(log) {}
  void Tick(float dt) override {
    if (left <= 0) return;
    served += dt;
    if (served >= 2.0f) {
      served = 0;
      --left;
    }
  }
  void AddMoreCustomer(int count) override {
    RecordingCustomers::AddMoreCustomer(count);
    left += count;
  }
  int GetLeftCustomerCount() const override { return left; }
  int left = 3;
  float served = 0;
};

// Counts the "GameEnd" events of the level bus.
struct EndCounter {
  void OnGameEnd() { ++count; }
  int count = 0;
};

class LevelEndFlowTest : public MoreguestTest {
 protected:
  void TearDown() override {
    if (GameEventDispatcher::HasInstance()) Bus()->RemoveListener(GameEventConst::C_GameEnd, &ends, &EndCounter::OnGameEnd);
    MoreguestTest::TearDown();
  }
  void SetUp() override {
    MoreguestTest::SetUp();
    hudObject = engine::GameObject::Create("GameUI");
    realHud = hudObject->AddComponent<GameUIController>();
    LevelDriverServices services = SceneFsmGame::Services();
    services.gameUIController = [this]() -> IGameUIController* { return realHud.Get(); };
    services.makeCustomerManager = [this]() -> std::unique_ptr<ICustomerManager> {
      auto made = std::make_unique<ServedCustomers>(&log);
      served = made.get();
      return made;
    };
    SceneFsmGame::SetServices(std::move(services));
    ui.ads.available = {Pos::E_GameBoost, Pos::E_MoreChance};
  }

  // Enters level 1011 with the given time limit (0: none) and lets it run.
  void Start(int timeOut) {
    GameBIManager::Instance()->EnterLevel(1011, false);
    EnterLevel(1011);
    SetTimeOut(timeOut);
    realHud->Init(Level());
    Bus()->AddListener(GameEventConst::C_GameEnd, &ends, &EndCounter::OnGameEnd);
  }
  // Runs level frames until an offer is open (or the limit passes); the frames it took.
  int RunUntilOffer(int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1, kDt);
      if (Offer()) return i;
    }
    return -1;
  }
  void WatchVideo() {
    MoreguestController* offer = Offer();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->VideoGroupShown());
    offer->_view.VideoButtonButton->Press();
    ui.ads.Finish(true);
  }

  engine::Ref<engine::GameObject> hudObject;
  engine::Ref<GameUIController> realHud;
  ServedCustomers* served = nullptr;
  EndCounter ends;
};

TEST_F(LevelEndFlowTest, ATimedLevelGetsAThirdOfTheMoreTimeBoostFromAVideoAndEndsAgain) {
  Start(20);
  // floor(20 - elapsed) is 0 on the first frame past 19 s of level time.
  ASSERT_GT(RunUntilOffer(), 0);
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 19.25f);
  EXPECT_EQ(ends.count, 1);
  EXPECT_EQ(Counter(), 1);
  EXPECT_TRUE(state->IsPause);
  EXPECT_EQ(Offer()->BoostType, BoostTypeEnum::E_AddTime);
  const int duration = GameConfigManager::Instance()->BoostConfigDic.at(5)->Duration();
  ASSERT_EQ(duration, 30);

  WatchVideo();
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_FALSE(state->IsPause) << "the level resumes";
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 19.25f - duration / 3);
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddTime), 0) << "a video takes nothing";

  // Ten more seconds (past 19 s again), then the HUD ends the level again.
  EXPECT_EQ(RunUntilOffer(), 40);
  EXPECT_EQ(ends.count, 2);
  EXPECT_EQ(Counter(), 2);
  WatchVideo();
  EXPECT_EQ(RunUntilOffer(), 40);
  EXPECT_EQ(ends.count, 3);
  EXPECT_EQ(Counter(), 3);
  EXPECT_FALSE(Offer()->VideoGroupShown()) << "no video from the third offer on";

  // Giving up reaches the failed window; the level stays paused under it.
  Take();
  Offer()->_view.closeButton->Press();
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(std::find(log.begin(), log.end(), "windows.LevelFailed") != log.end());
  EXPECT_TRUE(state->IsPause);
  Frames(40, kDt);
  EXPECT_EQ(ends.count, 3);
}

TEST_F(LevelEndFlowTest, ALevelWithoutATimeLimitGetsOneMoreCustomerFromAVideoAndEndsAgain) {
  Start(0);
  // Three customers, one served every 2 s: the last at 6 s of level time.
  ASSERT_GT(RunUntilOffer(), 0);
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 6.0f);
  EXPECT_EQ(ends.count, 1);
  EXPECT_EQ(Offer()->BoostType, BoostTypeEnum::E_AddCustomer);
  Take();
  WatchVideo();
  EXPECT_TRUE(std::find(log.begin(), log.end(), "customers.AddMoreCustomer 1") != log.end())
      << "3 / 3 = 1 customer";
  EXPECT_FALSE(state->IsPause);
  EXPECT_EQ(served->left, 1);
  EXPECT_EQ(RunUntilOffer(), 8);
  EXPECT_EQ(ends.count, 2);
  EXPECT_EQ(Counter(), 2);
}

TEST_F(LevelEndFlowTest, AnOwnedMoreCustomersBoostAddsThreeAndTheLevelCanStillBeWon) {
  HoldBoost(BoostTypeEnum::E_AddCustomer, 1);
  Start(0);
  ASSERT_GT(RunUntilOffer(), 0);
  Offer()->_view.ButtonOKButton->Press();
  EXPECT_EQ(served->left, 3);
  EXPECT_EQ(Owned(BoostTypeEnum::E_AddCustomer), 0);
  // Enough score this time: the level ends as a win.
  Level()->LevelResult->CurrentScore = Level()->LevelResult->NeedScore;
  for (int i = 0; i < 100 && ends.count < 2; ++i) Frames(1, kDt);
  EXPECT_EQ(ends.count, 2);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(std::find(log.begin(), log.end(), "windows.LevelCompleted 0") != log.end());
}

TEST_F(LevelEndFlowTest, AResurgenceAfterABurntDishClearsTheFailAndTheLevelRunsOn) {
  Start(20);
  Frames(8, kDt);
  // A burnt dish fails the level through the HUD's end.
  Level()->CopyConfig->LevelFailType = 1;
  Level()->LevelResult->TriggeredFailedType = GameFailedTypeEnum::E_Burnt;
  Lose();
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->BoostType, BoostTypeEnum::E_Resurgence);
  EXPECT_EQ(Offer()->VideoPosition(), Pos::E_MoreChance);
  WatchVideo();
  EXPECT_EQ(Level()->LevelResult->TriggeredFailedType, GameFailedTypeEnum::E_None);
  EXPECT_FALSE(state->IsPause);
  EXPECT_FALSE(realHud->IsGameEnd());
  // The rest of the time runs, then past 19 s the HUD ends the level once more.
  ASSERT_GT(RunUntilOffer(), 0);
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 19.25f);
  EXPECT_EQ(Offer()->BoostType, BoostTypeEnum::E_AddTime);
}

TEST_F(LevelEndFlowTest, AWarningOnClosingTheOfferHoldsBothWaysOn) {
  Start(20);
  ASSERT_GT(RunUntilOffer(), 0);
  ui.events.openWarning = true;
  Take();
  Offer()->_view.closeButton->Press();
  EXPECT_EQ(Offer(), nullptr);
  ASSERT_EQ(ui.events.warnings.size(), 1u);
  EXPECT_EQ(ui.events.warnings[0].failOrQuit, "fail");
  EXPECT_FALSE(Has(log, "windows.LevelFailed"));
  // Stay: the offer again, not counted again; the level still paused.
  ui.events.warnings[0].stay();
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->BoostType, BoostTypeEnum::E_AddTime);
  EXPECT_EQ(Counter(), 1);
  EXPECT_TRUE(state->IsPause);
  Offer()->CloseWindowWithinUIMgr(true);
  // Leave: on to the failed window.
  ui.events.warnings[0].leave();
  EXPECT_TRUE(Has(log, "windows.LevelFailed"));
}

// With the game's own level-end windows: giving up shows the failed window
// with the lost level, a win the completed window.
TEST_F(LevelEndFlowTest, TheGamesLevelEndWindowsReceiveTheLevel) {
  LevelEndWindows windows;
  LevelDriverServices services = SceneFsmGame::Services();
  services.endWindows = &windows;
  SceneFsmGame::SetServices(std::move(services));
  Start(20);
  ASSERT_GT(RunUntilOffer(), 0);
  Offer()->_view.closeButton->Press();
  auto* failed = UIManager::Instance()->GetUIWindow<LevelFailedUIController>(LevelFailedUIController::kPath);
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(failed->mIsOpen);
  EXPECT_EQ(failed->LevelCollection, Level());
  failed->CloseWindowWithinUIMgr(true);

  Level()->LevelResult->CurrentScore = Level()->LevelResult->NeedScore;
  Bus()->Dispatch(GameEventConst::C_GameEnd);
  auto* completed = LevelCompletedUIController::GetUI();
  ASSERT_NE(completed, nullptr);
  EXPECT_EQ(completed->Level(), Level());
}

}  // namespace
}  // namespace moreguesttest
