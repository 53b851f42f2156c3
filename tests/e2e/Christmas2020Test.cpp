// The Christmas 2020 event in this process against the loopback game server,
// with the sample event's configuration: the start window's boosts (the
// chosen ones in their order, then the win streak's, repeats kept); a won
// event level through its completed window, the streak gift's box and the
// way back to the lobby, whose check opens the win-streak window; a lost one
// through the more-guests offer, declined, the failed window (the day's
// streak broken) and the retry in place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020Install.h"
#include "activity/christmas2020/Christmas2020LevelWidgets.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "config/ConfigSources.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "sdk/Utils.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace christmas2020_e2e_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using BiEventRM9 = P::BiEventRM9;

constexpr const char* kId = "christmas-2020-sample";

// The win streak event's buffs of the day: super cook and double coin.
class StreakBuffs final : public ILevelUiEvents {
 public:
  std::vector<BoostTypeEnum> WinStreakActivedBuffs() override {
    return {BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit};
  }
};

struct ResetRecorder {
  ResetRecorder() { GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameReset, this, &ResetRecorder::On); }
  ~ResetRecorder() {
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameReset, this, &ResetRecorder::On);
  }
  void On(std::vector<BoostTypeEnum> b, std::vector<BoostTypeEnum>) {
    used = std::move(b);
    ++count;
  }
  std::vector<BoostTypeEnum> used;
  int count = 0;
};

class Christmas2020Test : public e2e::LoopbackLobbyFixture {
 protected:
  Christmas2020Test() : LoopbackLobbyFixture("christmas2020", "christmas2020-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    Login();
    // The level's hooks into the events, as the boot connects them.
    ActivityLevelHooks::Install();
    InstallChristmas2020();
    const std::string config = SampleEventConfig(kId);
    ASSERT_FALSE(config.empty()) << "the sample events hold the Christmas entry";
    PutRunningEvent(kId, "OPS_EVENT_TYPE_CHRISTMAS2020", config);
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened(); })) << "the server's event never opened";
    // Every start boost is unlocked for this player.
    Config::SetLevelUnlockedCheck([](int) { return true; });
  }
  void TearDown() override {
    Config::SetLevelUnlockedCheck({});
    UIManager::Instance()->ClearAllWindows();
    level.reset();
    ActivityUtils::ResetForTests();
    UninstallChristmas2020();
    LoopbackLobbyFixture::TearDown();
  }
  static Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
  static bool IsOpen(const std::string& layout) {
    return UIManager::Instance()->IsWindowOpen("Christmas2020/" + layout);
  }
  template <class W>
  static W* Window() {
    return UIManager::Instance()->GetUIWindow<W>();
  }
  static void GiveBoost(BoostTypeEnum type, int count) {
    StoreUIModel::Instance()->AddBoost(static_cast<int>(type), count, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL), false);
  }
  static void GiveEnergy() {
    EnergyModel::Instance()->AddEnergy(5, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free);
  }
  // Event level n as the level driver builds it.
  LevelCollection& Level(int n) {
    level = std::make_unique<LevelCollection>(Christmas2020ActivityModel::MapLevelId(n), std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n, M().ActivityType, false);
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    return *level;
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Christmas2020Test, TheStartWindowPlaysTheChosenBoostsThenTheStreaksWithRepeatsKept) {
  GiveBoost(BoostTypeEnum::E_SupperCook, 2);
  GiveBoost(BoostTypeEnum::E_InstantCook, 2);
  StreakBuffs streak;
  LevelUiServices::AddEvents(&streak);
  auto* start = Christmas2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  Step(2);
  ASSERT_NE(start->LevelBoosts(), nullptr);
  ASSERT_TRUE(start->Level()) << "the event's current level";
  EXPECT_EQ(start->Level()->ActivityLevelId(), M().GetCurrentLevelId());
  // Slots: super cook, double coin, instant cook, combo time.
  start->LevelBoosts()->OnClickBoost(2, false);
  start->LevelBoosts()->OnClickBoost(0, false);
  const std::vector<BoostTypeEnum> boosts = start->PlayBoosts();
  LevelUiServices::RemoveEvents(&streak);
  EXPECT_EQ(boosts, (std::vector<BoostTypeEnum>{BoostTypeEnum::E_InstantCook, BoostTypeEnum::E_SupperCook,
                                               BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit}));
  EXPECT_FALSE(M().autoShowPlay) << "the start window took the lobby's play offer";
}

TEST_F(Christmas2020Test, AWinShowsTheCompletedWindowTheBoxAndTheLobbyOpensTheStreakWindow) {
  // Past the streak's opening level (event level 1), a win counts and draws a gift.
  M().GetStorage()->FinishedLevelId = 1;
  LevelCollection& lc = Level(M().GetCurrentLevelId());
  lc.AddCurrentActivityCount(M().ActivityType, 15);
  const int winsBefore = M().GetConstantWins();
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  auto* completed = Window<Christmas2020LevelCompletedUIController>();
  ASSERT_NE(completed, nullptr);
  EXPECT_TRUE(M().needOpenWinStreakUIUp);
  EXPECT_EQ(M().GetConstantWins(), winsBefore + 1);
  ASSERT_GE(M().lastConstantWinsRewardID, 1) << "the win's gift";
  EXPECT_FALSE(completed->ExitEnabled()) << "the exit waits for the follow-up";
  // The appear clip's event starts the follow-up; the gift goes into its box.
  ASSERT_TRUE(StepUntil([] { return IsOpen("Christmas2020WinStreaksBoxGetReward"); }));
  EXPECT_FALSE(completed->ExitEnabled());
  ASSERT_TRUE(StepUntil([&] { return completed->ExitEnabled(); })) << "the box hands the exit back";
  EXPECT_EQ(M().lastConstantWinsRewardID, 0) << "the box emptied the last gift";
  completed->OnClickExit();
  EXPECT_TRUE(completed->IsExit());
  EXPECT_TRUE(ClientMgr::Instance()->IsFinishLevelJustNow());
  EXPECT_TRUE(M().mNeedOpenEaster);
  // Back in the lobby, the event's return check opens the win-streak window.
  ASSERT_TRUE(M().TryOpenWinStreakWindow()) << "the streak grew: the window opens";
  ASSERT_TRUE(StepUntil([] { return IsOpen("Christmas2020WinStreaks"); }));
}

TEST_F(Christmas2020Test, ALossOffersMoreGuestsThenTheFailedWindowBreaksTheStreakAndRetriesInPlace) {
  GiveEnergy();
  StreakBuffs streak;
  LevelUiServices::AddEvents(&streak);
  // Two wins today on event level 2.
  M().GetStorage()->FinishedLevelId = 1;
  M().GetStorage()->ConstantWins = 2;
  LevelCollection& lc = Level(M().GetCurrentLevelId());
  ASSERT_TRUE(ActivityUtils::TryPopActivityMoreGuest(&lc));
  auto* offer = Window<Christmas2020NewMoreguestController>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->Extra().data1, std::to_string(lc.LevelId));
  EXPECT_EQ(offer->Extra().data2, std::to_string(lc.ActivityLevelId));
  // Declined: no event item was collected, so no warning holds the player.
  offer->OnClickClose();
  Step(2);
  auto* failed = Window<Christmas2020LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(IsOpen("Christmas2020LevelFailedUI"));
  EXPECT_EQ(M().GetConstantWins(), 0) << "the loss broke the day's streak";
  EXPECT_TRUE(M().needOpenWinStreakUIDown) << "the lobby shows the fall";
  failed->OnClickRetry();
  Step(2);
  auto* retry = Window<Christmas2020LevelRetryController>();
  ASSERT_NE(retry, nullptr);
  ASSERT_TRUE(retry->Level());
  EXPECT_EQ(retry->Level()->ActivityLevelId(), lc.ActivityLevelId) << "the same level again";
  ResetRecorder reset;
  retry->OnPlayClick();
  LevelUiServices::RemoveEvents(&streak);
  EXPECT_EQ(reset.count, 1) << "the level restarts in place";
  EXPECT_EQ(reset.used, (std::vector<BoostTypeEnum>{BoostTypeEnum::E_SupperCook, BoostTypeEnum::E_DoubleProfit}));
}

}  // namespace

}  // namespace christmas2020_e2e_test
