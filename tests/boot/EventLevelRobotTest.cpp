// An event level from the server's entry to the saved result: the event list
// hands the sample event its entry, the Game state builds the event's level
// through the level hooks (the event map, world, level row, timeline, upgrade
// levels and event customers), the robot plays it to a win with time from the
// frame step, and the completed window hands the tokens the event customers
// brought to the event.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/BuildPaths.h"
#include "SampleLevelEvent.h"
#include "protocol/activity.proto.h"
#include "activity/ActivityModel.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "boot/LevelServices.h"
#include "config/MapTables.h"
#include "economy/currency/CurrencyTypes.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/AvatarConfig.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/RobotAutoplay.h"
#include "level/ui/LevelCompletedUIController.h"
#include "protocol/Protocol.h"
#include "world/EnterGameParm.h"
#include "world/ProgressFixture.h"

namespace activityleveltest {
namespace {

namespace fs = std::filesystem;
using namespace Corvane;
using Reason = CorvaneKit::Network::API::Protocol::BiEventRM9;

constexpr const char* kGuest = "footballguyOPS_EVENT_TYPE_EASTER";
constexpr int kGrillArea = 11;

// The sample event's configuration: one event level on level 1011's kitchen,
// won by serving all six burger customers within 90 seconds (so every event
// customer is served whichever of them were picked: 90 s over 15 gives six
// slots); the grill
// at its second level; footballguy as the event customer, with 2 or 3 tokens
// an order.
constexpr const char* kConfig = R"({
  "level": [{"ActivityLevelId": 1, "LevelId": 1011, "OverlappedDefaultPatience": 60, "LevelFailType": 0,
             "LevelPassType": 1, "LevelPassValue": 6, "Timeout": 90, "ShuffleTimeline": 1, "MapId": "98"}],
  "timeline": [{"LevelId": 1, "Infos": [{"Time": 2, "Foods": [105]}, {"Time": 4, "Foods": [105]},
                                         {"Time": 4, "Foods": [105]}, {"Time": 4, "Foods": [105]},
                                         {"Time": 4, "Foods": [105]}, {"Time": 4, "Foods": [105]}]}],
  "activityupgrade": [{"activityLevelId": 1, "2": 1}],
  "npclist": [{"NpcNameList": "footballguy", "ActivityConfigId": 0}],
  "levelprobability": [{"Id": 1, "LevelRange": [1000, -1], "Probability": 0.5, "BellExpectation": [2, 3],
                        "TimeCoefficient": 15, "ActivityConfigId": 0}]
})";

class EventLevelRobotTest : public worldtest::ProgressFixture {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    ProgressFixture::SetUp();
    ActivityUtils::ResetForTests();
    SceneFsmGame::Register();
    app::InstallLevelServices();
    ActivityLevelHooks::Install();
    GameItemPool::Instance()->TryInit();
    EnergyModel::Instance()->SetEnergy(5, GetWay::Free, RMBI::ItemChangeReasonArgs(Reason::ITEM_CHANGE_REASON_DEBUG));
    ActivityEntity::SetServerClock([] { return uint64_t{1500}; });
    DownloadEventBundle();
    SampleLevelEventModel::RegisterReceiver(SampleLevelEventModel::kType);
  }

  void TearDown() override {
    LeaveLevel();
    ActivityModel::UnregisterReceiver(SampleLevelEventModel::kType, engine::FullTypeName<SampleLevelEventModel>());
    ActivityUtils::ResetForTests();
    SceneFsmGame::SetServices({});
    ProgressFixture::TearDown();
    engine::Resources::SetDownloadedRoot({});
    std::error_code ignored;
    fs::remove_all(downloads_, ignored);
  }

  // What the event's bundle brings to the download folder: its map's layouts
  // (a copy of the first restaurant's) and its customer figure.
  void DownloadEventBundle() {
    downloads_ = fs::temp_directory_path() /
                 ("event_level_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  std::to_string(reinterpret_cast<uintptr_t>(this)));
    const fs::path resources = build_paths::ResourcesDir();
    fs::create_directories(downloads_ / "UI" / "Map98");
    for (const auto& entry : fs::directory_iterator(resources / "UI" / "Map1")) {
      std::string name = entry.path().filename().string();
      if (name == "map1.json") name = "map98.json";
      if (name == "AnimatorPrewarmPoolMap1.json") name = "AnimatorPrewarmPoolMap98.json";
      fs::copy_file(entry.path(), downloads_ / "UI" / "Map98" / name);
    }
    fs::create_directories(downloads_ / "UI" / SampleLevelEventModel::kResFolder);
    fs::copy_file(resources / "Character" / "footballguy.json",
                  downloads_ / "UI" / SampleLevelEventModel::kResFolder / (std::string(kGuest) + ".json"));
    engine::Resources::SetDownloadedRoot(downloads_);
  }

  // The event list's reply with the sample event running (server time 1500).
  static void ReceiveEventList() {
    CorvaneKit::Network::API::Protocol::SGetResActivities reply;
    auto* entry = reply.add_activities();
    entry->set_activity_id("sample-1");
    entry->set_activity_type("OPS_EVENT_TYPE_EASTER");
    entry->set_start_time(1000);
    entry->set_end_time(2000);
    entry->set_reward_end_time(3000);
    entry->set_config(kConfig);
    ActivityModel::Instance()->ParseActivityServerData(reply);
  }

  void EnterEventLevel() {
    EnterGameParm p;
    p.LevelID = 1011;
    p.ActivityType = SampleLevelEventModel::kType;
    p.ActivityLevelId = 1;
    state = std::make_unique<SceneFsmGame>();
    autoplay = std::make_unique<RobotAutoplay>();
    state->Enter({SceneType::Game, p});
    Step();
    ASSERT_TRUE(state->IsInit());
  }
  void Frame() {
    Step(1, kFrame);
    state->Update(static_cast<float>(kFrame));
    autoplay->AfterFrame(state.get());
  }
  void LeaveLevel() {
    autoplay.reset();
    if (state && state->IsInit()) state->Exit();
    state.reset();
    Step();
  }

  fs::path downloads_;
  std::unique_ptr<SceneFsmGame> state;
  std::unique_ptr<RobotAutoplay> autoplay;
};

TEST_F(EventLevelRobotTest, TheRobotWinsAnEventLevelBuiltThroughTheHooksAndTheEventGetsItsTokens) {
  ReceiveEventList();
  SampleLevelEventModel* event = SampleLevelEventModel::Instance();
  ASSERT_TRUE(event->IsActivityOpened());
  ASSERT_EQ(event->Customers.AvatarNames, std::vector<std::string>{kGuest});

  ASSERT_NO_FATAL_FAILURE(EnterEventLevel());
  LevelCollection* level = GameItemPool::Instance()->LevelCollection;
  ASSERT_NE(level, nullptr);
  // Built from the event: its map and world, its level row over 1011's, its
  // timeline and upgrade levels, and its customers marked.
  EXPECT_EQ(level->MapId, 98);
  EXPECT_EQ(level->WorldId, 99);
  ASSERT_TRUE(level->CopyConfig);
  EXPECT_EQ(level->CopyConfig->LevelPassType(), 1);
  EXPECT_EQ(level->CopyConfig->LevelPassValue(), 6);
  EXPECT_EQ(level->CopyConfig->TimeOut(), 90);
  ASSERT_TRUE(level->TimelineConfig);
  EXPECT_EQ(level->TimelineConfig->Infos().size(), 6u);
  EXPECT_EQ(level->AreaLevels[kGrillArea], 1);
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EASTER");
  EXPECT_TRUE(level->IsCollectionActivity["OPS_EVENT_TYPE_EASTER"]);
  const auto& picked = level->ShapeShiftingCustomers["OPS_EVENT_TYPE_EASTER"];
  ASSERT_GE(picked.size(), 1u);
  EXPECT_LE(picked.size(), 6u);
  ASSERT_TRUE(GameItemPool::Instance()->AvatarCloneMap.count(kGuest)) << "the event customer's figure is pooled";

  for (int frame = 0; frame < 180 / kFrame && !autoplay->Ended(); ++frame) Frame();
  ASSERT_TRUE(autoplay->Ended()) << "the level did not end";
  const AutoplayResult result = autoplay->Result();
  SCOPED_TRACE(result.Describe());
  ASSERT_TRUE(result.won);
  // Every picked customer came as an event customer and, served, brought 2 or 3 tokens.
  int shown = 0;
  for (const auto& [index, used] : picked) shown += used;
  EXPECT_EQ(shown, static_cast<int>(picked.size()));
  const int tokens = level->GetCurrentActivityCount(SampleLevelEventModel::kType);
  EXPECT_GE(tokens, 2 * shown);
  EXPECT_LE(tokens, 3 * shown);

  // The common completed window saves the result; the event counts the tokens.
  LevelCompletedUIController* window = LevelCompletedUIController::GetUI();
  ASSERT_NE(window, nullptr);
  for (int frame = 0; frame < 30 * 30 && !window->ButtonsInteractable(); ++frame) Frame();
  ASSERT_TRUE(window->ButtonsInteractable());
  engine::Button* next = window->nextBtn.Get();
  if (!next || !next->gameObject()->ActiveInHierarchy()) next = window->videoNextBtn.Get();
  ASSERT_NE(next, nullptr);
  next->onClick.Invoke();
  ASSERT_TRUE(window->ResultSaved());
  EXPECT_EQ(event->SavedLevels, 1);
  EXPECT_EQ(event->Tokens, tokens);
}

}  // namespace
}  // namespace activityleveltest
