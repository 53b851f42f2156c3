// The Halloween 2021 event and its battle pass in this process against the
// loopback game server: the start window of level 1 and its play; a won level
// whose tokens become pass experience and make the pass's first cells
// claimable; a lost level retried in place by "GameReset"; the quit warning
// with what this attempt and the next are worth.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/level/ActivityUtils.h"
#include "app/TaskManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/HudEventWidgets.h"
#include "sdk/Utils.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageStreakPassRecords.h"
#include "support/game/SettleRequests.h"
#include "ui/UIManager.h"

namespace halloween2021_e2e_test {
using namespace Corvane;

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Json = nlohmann::json;
using BiEventRM9 = P::BiEventRM9;

constexpr const char* kEventId = "halloween-2021-e2e";
constexpr const char* kPassId = "battlepass-2021-e2e";

// Two designed levels on map 97, tokens 10, 8, then 5 per play.
Json EventConfig() {
  // Enter derives its level ids from the activity level, 97011 for 1 and 97021 for 2, so these
  // rows have to keep that spacing. The first two Attenuation values, 10 and 8, are also the
  // numbers that the quit warning is expected to show.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "OpenType": [], "OpenTypeParam": [], "LevelCount": 2, "Attenuation": [10, 8, 5],
                        "luckyDaysOpenTime": [], "luckyDaysTime": [], "luckyDaysRewardsRate": 2,
                        "addLifeCost": 10, "addLifeTimes": 1, "addLifeTime": 15}],
    "halloweenglobal": [{"FreeDecorationCoin": 0}],
    "level": [{"ActivityLevelId": 1, "LevelId": 97011, "LevelPassValue": 100, "RmLevelId": 97011, "MapId": "97"},
              {"ActivityLevelId": 2, "LevelId": 97021, "LevelPassValue": 100, "RmLevelId": 97021, "MapId": "97"}],
    "levelconfig": [{"LevelId": 97011, "MapId": 97, "Replay": 1, "Difficulty": 1, "RewardPoint": 0},
                    {"LevelId": 97021, "MapId": 97, "Replay": 1, "Difficulty": 1, "RewardPoint": 0}],
    "randomconfig": [{"ID": 1, "Difficulty": 1}]})");
}

// Pass levels of 5, 20 and 30 experience.
Json PassConfig() {
  // A win's 10 tokens pay row 0's 5 and leave 5 toward row 1's 20. That puts the pass at level 1,
  // with cell 1 claimable and cell 2 still locked.
  return Json::parse(R"({
    "activityconfig": [{"Id": 1, "GoldenTicketShopItem": 0, "ParmInt": 100, "ParmString": ""}],
    "rewardline": [{"Level": 0, "Coins": 5, "FreeReward": 2, "FreeRewardCount": 5, "GoldenReward": 2,
                    "GoldenRewardCount": 1},
                   {"Level": 1, "Coins": 20, "FreeReward": 2, "FreeRewardCount": 5, "GoldenReward": 2,
                    "GoldenRewardCount": 1},
                   {"Level": 2, "Coins": 30, "FreeReward": 2, "FreeRewardCount": 5, "GoldenReward": 2,
                    "GoldenRewardCount": 1}]})");
}

// Its parameters are the two booster lists that the reset event carries. It counts instead of
// setting a flag, so that a level reset twice would fail the test as well.
struct ResetListener {
  void OnReset(std::vector<BoostTypeEnum>, std::vector<BoostTypeEnum>) { ++resets; }
  int resets = 0;
};

// A test goes through the same order as the game: open the start window, Play, then Enter. Play
// works on the window and counts the attempt, while Enter builds the level that the game's end,
// failure and quit calls are given.
class Halloween2021Test : public e2e::LoopbackLobbyFixture {
 protected:
  Halloween2021Test() : LoopbackLobbyFixture("halloween2021", "halloween2021-e2e-secret") {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    // The base's fatal assertions return from its own SetUp only, so this one has to stop by
    // itself.
    if (HasFatalFailure()) return;
    Login();
    InstallHalloween2021();
    PutRunningEvent(kEventId, Halloween2021Model::kTypeName, EventConfig().dump(), "", 60'000);
    PutRunningEvent(kPassId, CommonBattlePassActivityModel::kTypeName, PassConfig().dump(),
                    CommonBattlePassActivityModel::kSubTypeHalloween2021, 60'000);
    // Asked for after both events are on the server and the event code is installed; the models
    // open from the answer, some frames later.
    ActivityModel::Instance()->RequestActivityInfosFromServer();
    ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
    ASSERT_TRUE(StepUntil([] { return M().IsActivityOpened() && Pass().IsActivityOpened(); }))
        << "the server's event and pass never opened";
  }
  void TearDown() override {
    // Play leaves an action under this key, and the tests enter the level through Enter instead of
    // running it. It is run here so that it does not wait in the process-wide queue for the next
    // test.
    if (TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey))
      TaskManager::Instance().ExecuteActions(Halloween2021LevelWindows::kTaskKey);
    // The level is freed before the event code is reset and uninstalled. The base fixture, which
    // was set up first, goes last.
    level.reset();
    ActivityUtils::ResetForTests();
    UninstallHalloween2021();
    LoopbackLobbyFixture::TearDown();
  }
  static Halloween2021Model& M() { return *Halloween2021Model::Instance(); }
  static CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }
  // The level the start window's play enters, as the level scene builds it.
  LevelCollection& Enter(int n) {
    // Level 1 gives 97011 and level 2 gives 97021, matching the LevelId rows of EventConfig. The
    // fixture owns the level, so the returned reference holds until the next Enter or TearDown.
    level = std::make_unique<LevelCollection>(97001 + 10 * n, std::vector<BoostTypeEnum>{},
                                              std::vector<BoostTypeEnum>{}, n,
                                              static_cast<CorvaneKit::Storage::EActivityType>(47), false);
    // The result belongs to the level and is set before the reward and HUD setup, which receive
    // the level by raw pointer.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    ActivityUtils::InitActivityReward(level.get());
    HudEventWidgets::Get().InitActivityData(level.get());
    return *level;
  }
  // Needs an open start window. A failed assertion returns from Play alone, and the calling test
  // carries on.
  static void Play() {
    auto* start = UIManager::Instance()->GetUIWindow<Halloween2021StartUIController>();
    ASSERT_NE(start, nullptr) << "the start window is open";
    // Fixes the energy before the click, so the play does not depend on what the login gave.
    EnergyModel::Instance()->SetEnergy(5, GetWay::Free,
                                       RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL));
    start->OnPlayClick();
  }
  std::unique_ptr<LevelCollection> level;
};

TEST_F(Halloween2021Test, AWonLevelsTokensBecomePassExperienceAndItsCellsTurnClaimable) {
  ASSERT_TRUE(static_cast<bool>(Halloween2021Windows::Instance().openStart)) << "the entry opens the start window";
  Halloween2021Windows::Instance().openStart(false);
  auto* start = UIManager::Instance()->GetUIWindow<Halloween2021StartUIController>();
  ASSERT_NE(start, nullptr);
  // Checked as a condition of its own because the next line reads through it.
  ASSERT_TRUE(start->Level());
  EXPECT_EQ(start->Level()->ActivityLevelId(), 1);
  Play();
  // The attempt is recorded at the play, before the level is built or won.
  EXPECT_EQ(M().GetStorage()->LevelRecord[1], 1) << "the play counted";
  EXPECT_TRUE(TaskManager::Instance().CanExecuteActions(Halloween2021LevelWindows::kTaskKey));

  LevelCollection& lc = Enter(1);
  // One play is already on record, and it is still worth the first Attenuation value: the current
  // attempt counts as the first, not the second.
  EXPECT_EQ(M().CurLvRewardNum(), 10);
  EXPECT_FALSE(Pass().IsHasReward()) << "nothing claimable before the win";
  // The win is handled within this call: the completed window, the recorded result and the pass
  // experience are checked without stepping a frame.
  ASSERT_TRUE(ActivityUtils::OnGameEnd(&lc));
  ASSERT_NE(UIManager::Instance()->GetUIWindow<Halloween2021LevelCompletedUIController>(), nullptr);
  EXPECT_TRUE(M().GetStorage()->LevelResult.ContainsKey(1));
  EXPECT_EQ(M().GetCurrentLevelId(), 2);
  const auto& cells = Pass().GetActivityStorage()->RewardLineCell;
  // Makes sure that cells 1 and 2 exist before they are indexed.
  ASSERT_EQ(cells.Count(), 3);
  EXPECT_EQ(Pass().GetActivityStorage()->Level(), 1) << "10 tokens pass the first level's 5";
  EXPECT_EQ(cells[1]->FreeRewardState(), CommonBattlePassActivityModel::CANGET);
  // Reaching the level opens the golden side's reward along with the free one, although this test
  // buys no golden pass.
  EXPECT_EQ(cells[1]->GoldenRewardState(), CommonBattlePassActivityModel::CANGET);
  EXPECT_EQ(cells[2]->FreeRewardState(), CommonBattlePassActivityModel::LOCK) << "5 of 20 toward the next";
}

TEST_F(Halloween2021Test, ALostLevelIsRetriedInPlaceAndTheQuitWarningShowsTheWorthNowAndNext) {
  Halloween2021Windows::Instance().openStart(false);
  Play();
  LevelCollection& lc = Enter(1);

  int resumed = 0, quit = 0;
  // A true result means that the event put up its own warning. The callbacks capture local
  // counters by reference, so the warning has to be answered before the test ends.
  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, [&] { ++resumed; }, [&] { ++quit; }, "quit"));
  auto* warning = UIManager::Instance()->GetUIWindow<Halloween2021DiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  auto text = [&](const char* path) {
    engine::GameObject* node = warning->gameObject()->Find(path);
    auto* t = node ? node->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
  };
  EXPECT_EQ(text("ROOT/MainGroup1/ComboGroup/Image/__TargetQuantityText"), "10");
  // The disabled group shows what the next attempt would be worth: the second Attenuation value.
  EXPECT_EQ(text("ROOT/MainGroup1/DisabledState/Image/__TargetQuantityText"), "8");
  warning->OnWarningClick();
  // The resume callback runs after some frames, not within the click.
  ASSERT_TRUE(StepUntil([&] { return resumed == 1; })) << "back to the level";

  // The same level object is failed after the warning; it is not entered again, as the quit was
  // called off.
  ASSERT_TRUE(ActivityUtils::OnGameFail(&lc));
  auto* failed = UIManager::Instance()->GetUIWindow<Halloween2021LevelFailedUIController>();
  ASSERT_NE(failed, nullptr);
  ResetListener listener;
  // Listening starts after the failure, so what is counted comes from the retry alone.
  GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameReset, &listener, &ResetListener::OnReset);
  failed->OnClickRetry();
  auto* retry = UIManager::Instance()->GetUIWindow<Halloween2021LevelRetryController>();
  ASSERT_NE(retry, nullptr);
  retry->OnPlayClick();
  GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameReset, &listener, &ResetListener::OnReset);
  // The listener is already removed and no frame was stepped, so the reset has to be sent within
  // the retry window's play click.
  EXPECT_EQ(listener.resets, 1) << "the level restarts in place";
  // The retry counts as a play of its own: one from Play, one from the retry window.
  EXPECT_EQ(M().GetStorage()->LevelRecord[1], 2);
  EXPECT_FALSE(M().GetStorage()->LevelResult.ContainsKey(1)) << "not won";
}

}  // namespace

}  // namespace halloween2021_e2e_test
