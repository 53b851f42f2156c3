// The first level of either Halloween event from the sample events' entry to
// its end, as the running game plays it: the Game state builds event level 1
// on map 97, its ghost row sends the play to the ghost's sub-level after five
// seconds, where the ghost sits at the middle seat with its two-part bubble;
// the robot serves it, the level comes back from the sub-level and the robot
// wins it. Time comes from the frame step only.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020Install.h"
#include "activity/halloween2021/Halloween2021Install.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloweencandy/HalloweenCandyInstall.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "boot/LevelServices.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EnergyModel.h"
#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/SuperOrderFrameController.h"
#include "level/desk/DeskController.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "protocol/Protocol.h"
#include "world/EnterGameParm.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "world/ProgressFixture.h"

namespace ghostlevelrobottest {
namespace {

using namespace Corvane;
using Reason = CorvaneKit::Network::API::Protocol::BiEventRM9;

struct GhostEvent {
  const char* name;
  const char* sampleId;  // the entry of the sample events
  int type;
  void (*install)();
  void (*uninstall)();
};

const GhostEvent kEvents[] = {
    {"Halloween2020", "halloween-2020-sample", 34, &InstallHalloween2020, &UninstallHalloween2020},
    {"Halloween2021", "halloween-2021-sample", Halloween2021Model::kType, &InstallHalloween2021,
     &UninstallHalloween2021},
};

class GhostLevelRobotTest : public worldtest::ProgressFixture, public ::testing::WithParamInterface<GhostEvent> {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    ProgressFixture::SetUp();
    ActivityUtils::ResetForTests();
    SceneFsmGame::Register();
    app::InstallLevelServices();
    ActivityLevelHooks::Install();
    GetParam().install();
    InstallHalloweenCandy();
    GameItemPool::Instance()->TryInit();
    EnergyModel::Instance()->SetEnergy(5, GetWay::Free, RMBI::ItemChangeReasonArgs(Reason::ITEM_CHANGE_REASON_DEBUG));
    ActivityEntity::SetServerClock([] { return uint64_t{1500}; });
  }

  void TearDown() override {
    autoplay.reset();
    if (state && state->IsInit()) state->Exit();
    state.reset();
    Step();
    UninstallHalloweenCandy();
    GetParam().uninstall();
    ActivityUtils::ResetForTests();
    SceneFsmGame::SetServices({});
    ProgressFixture::TearDown();
  }

  // The event list's reply with the sample events the running game has
  // around the event's levels (server time 1500): the event, the candy
  // event (asked first for the live event of any level) and the battle pass.
  static void ReceiveSampleEntries() {
    nlohmann::json file = nlohmann::json::parse(std::ifstream(build_paths::SampleEvents()));
    CorvaneKit::Network::API::Protocol::SGetResActivities reply;
    for (const std::string& id : {std::string(GetParam().sampleId), std::string("halloween-candy-sample"),
                                 std::string("battlepass-halloween-2021")}) {
      const nlohmann::json* found = nullptr;
      for (const auto& a : file["activities"])
        if (a["activityId"] == id) found = &a;
      ASSERT_NE(found, nullptr) << "the sample events hold " << id;
      auto* entry = reply.add_activities();
      entry->set_activity_id(id);
      entry->set_activity_type((*found)["activityType"].get<std::string>());
      entry->set_activity_sub_type(found->value("activitySubType", ""));
      entry->set_start_time(1000);
      entry->set_end_time(1'000'000'000);
      entry->set_reward_end_time(2'000'000'000);
      entry->set_config((*found)["config"].get<std::string>());
    }
    ActivityModel::Instance()->ParseActivityServerData(reply);
  }

  void Frame() {
    Step(1, kFrame);
    state->Update(static_cast<float>(kFrame));
    autoplay->AfterFrame(state.get());
  }

  std::unique_ptr<SceneFsmGame> state;
  std::unique_ptr<RobotAutoplay> autoplay;
};

TEST_P(GhostLevelRobotTest, TheRobotServesTheGhostInItsSubLevelAndWinsLevelOne) {
  ASSERT_NO_FATAL_FAILURE(ReceiveSampleEntries());
  EnterGameParm p;
  p.LevelID = 97011;
  p.ActivityLevelId = 1;
  p.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(GetParam().type);
  state = std::make_unique<SceneFsmGame>();
  autoplay = std::make_unique<RobotAutoplay>();
  state->Enter({SceneType::Game, p});
  Step();
  ASSERT_TRUE(state->IsInit());
  LevelCollection* main = state->CurrentLevelCollection();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->ShouldProduceSuperCustomer) << "the sample's ghost row of level 1 comes every play";

  // Into the sub-level: the ghost's figure and its bubble at the middle seat.
  for (int frame = 0; frame < 30 / kFrame && !state->CurrentLevelCollection()->SubLevel; ++frame) Frame();
  LevelCollection* sub = state->CurrentLevelCollection();
  std::string open;
  for (const auto& w : UIManager::Instance()->mMemoryWindows)
    if (w.second && w.second->gameObject()->ActiveInHierarchy()) open += w.first + " ";
  ASSERT_TRUE(sub->SubLevel) << "the ghost never came; the level ran " << main->RunningTime() << " s, paused "
                             << state->IsPause << ", guide " << WorldGuideManager::Instance()->IsRunning << " "
                             << WorldGuideManager::Instance()->CurrentStep << ", windows " << open << ", hud "
                             << (main->GameUICtr != nullptr);
  EXPECT_GT(main->RunningTime(), 5.0f) << "the ghost comes after the row's five seconds";
  ASSERT_NE(sub->DeskCtr, nullptr);
  engine::Transform* middle = sub->DeskCtr->SeatMiddle;
  ASSERT_NE(middle, nullptr);
  ASSERT_GT(middle->ChildCount(), 0);
  EXPECT_NE(middle->GetChild(0)->gameObject()->GetComponent<SuperOrderFrameController>(), nullptr)
      << "the middle seat holds the event's two-part bubble";
  EXPECT_FALSE(GameItemPool::Instance()->SubSceneAvatarCloneMap["ghost"].empty()) << "the ghost's figure is pooled";

  for (int frame = 0; frame < 300 / kFrame && !autoplay->Ended(); ++frame) Frame();
  ASSERT_TRUE(autoplay->Ended()) << "the level did not end";
  const AutoplayResult result = autoplay->Result();
  SCOPED_TRACE(result.Describe());
  EXPECT_EQ(result.levelId, 97011);
  EXPECT_EQ(main->SubLevelResult, LevelCollection::SubLevelState::Win) << "the robot served the ghost";
  EXPECT_FALSE(state->CurrentLevelCollection()->SubLevel) << "the result is the level's, not its sub-level's";
  ASSERT_TRUE(result.won);
  // The event's completed window booked the win: the next level is on offer.
  if (GetParam().type == Halloween2021Model::kType) {
    EXPECT_EQ(Halloween2021Model::Instance()->GetCurrentLevelId(), 2) << "with the candy event live in the level too";
    auto pass = CommonBattlePassActivityModel::Instance()->GetActivityStorage();
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->Level() > 0 || pass->Exp() > 0) << "the tokens became battle pass experience";
  } else {
    EXPECT_EQ(Halloween2020ActivityModel::Instance()->GetCurrentLevelId(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEvents, GhostLevelRobotTest, ::testing::ValuesIn(kEvents),
                         [](const ::testing::TestParamInfo<GhostEvent>& info) { return info.param.name; });

}  // namespace
}  // namespace ghostlevelrobottest
