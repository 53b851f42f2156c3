// The step guide outside the levels, as a new player meets it: after the
// first level the restaurant window's guide leads to the next level's play
// button, and after the configured level the forced upgrade guide leads
// through the first cooker upgrades. A robot follows only the guide: each
// time a step shows it taps the middle of the step's target through the
// engine's pointer input, as a player would. A snapshot of a guide step
// shows the dark mask with its hole, the hand and the guide character.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SnapshotCheck.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "economy/currency/EnergyModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "guide/GuideServices.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "support/game/SceneRecorders.h"
#include "ui/UIRoot.h"
#include "ui/UIServices.h"
#include "world/EnterGameParm.h"
#include "world/ProgressFixture.h"
#include "world/WorldTools.h"
#include "world/restaurant/LevelPropertyController.h"
#include "world/upgrade/UpgradeShopItemModel.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace guide_world_test {
using namespace Corvane;

namespace {

namespace fs = std::filesystem;

constexpr int kCooker1 = 11;
constexpr int kCooker2 = 12;

class GuideWorldTest : public worldtest::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    Config::LocaleConfigManager::Instance()->InitConfigs();
    SceneFsm::SetStateFactory(SceneType::Loading,
                              [this] { return std::make_unique<testsupport::RecordingLoading>(&loadingEntries); });
    engine::GameObject::Create("SceneFsm")->AddComponent<SceneFsm>();
    ConnectUiServices();  // window texts localized as in the game
    UIRoot::Instance();
    GuideServices::Install();
    EnergyModel::Instance()->SetEnergy(
        5, GetWay::Free,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
    char pattern[] = "/tmp/guide_world.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    GuideServices::Uninstall();
    SceneFsm::SetStateFactory(SceneType::Loading, nullptr);
    ProgressFixture::TearDown();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }

  // The player won every sub-level of the level whose first row is `first`.
  static void Won(int first) {
    WinSubLevels(first, 3);
    for (int sub = 0; sub < 3; ++sub) CommonUtils::LevelPassed(first + sub);
    if (Mgr().MaxLevel() < first + 2) Mgr().SetMaxLevel(first + 2);
  }

  // Back from a won level with its key: the restaurant window opens as the
  // lobby opens it after a level.
  LevelPropertyController* BackFromLevel(int completedLevelId) {
    Enter(1);
    if (!Mgr().EnterWorldParm) Mgr().EnterWorldParm.emplace();
    Mgr().EnterWorldParm->RewardFragment = 1;
    Mgr().EnterWorldParm->RewardCompletedLevelId = completedLevelId;
    return WorldTools::OpenRestaurantWindow(1, OpenLevelUIEvent::Tab::Level);
  }

  // The middle of the step's target on the screen (the UI canvas is an
  // overlay: its world space is the screen's).
  static engine::Vector2 TargetPoint() {
    engine::RectTransform* target = Wgm().CurrentTarget();
    auto c = target->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  // Steps frames; whenever a step shows (and has had a few frames to settle),
  // taps its target. Stops once `done` holds or after `maxFrames`.
  template <class Done>
  void FollowTheGuide(Done done, int maxFrames = 60 * 120) {
    int shownFor = 0;
    std::string shown;  // the step, sub-step and target shown now
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      Step();
      if (!Wgm().IsRunning || !Wgm().CurrentTarget()) {
        shownFor = 0;
        shown.clear();
        continue;
      }
      // A chained step may follow its predecessor within one frame.
      const std::string now = std::to_string(Wgm().CurrentStep) + "/" + std::to_string(Wgm().SubStep);
      const std::string key = now + "@" + std::to_string(Wgm().CurrentTarget()->GetInstanceID());
      if (key != shown) {
        shown = key;
        shownFor = 0;
        steps.push_back(now);
        if (snapshotAt == Wgm().CurrentStep && snapshot.empty()) TakeSnapshot();
      }
      if (++shownFor == 20) {
        engine::Input::InjectTap(TargetPoint());
      }
    }
  }

  void TakeSnapshot() {
    Step(20);  // the hole has eased onto its target
    snapshot = dir / "guide_step.png";
    ASSERT_TRUE(engine::Screen::CaptureToFile(snapshot));
    // GUIDE_SNAPSHOT_DIR keeps a copy for a person to look at.
    if (const char* keep = std::getenv("GUIDE_SNAPSHOT_DIR")) {
      std::error_code ec;
      fs::copy_file(snapshot, fs::path(keep) / (std::to_string(Wgm().CurrentStep) + ".png"),
                    fs::copy_options::overwrite_existing, ec);
    }
    maskShown = Wgm().GuideMaskComponent->gameObject()->ActiveInHierarchy();
    handShown = Wgm().GuideArrowComponent->gameObject()->ActiveInHierarchy();
    if (Wgm().GuideNpcSayComponent->gameObject()->ActiveInHierarchy()) said = Wgm().GuideNpcSayComponent->DialogText();
  }

  std::vector<EnterGameParm> GameEntries() const {
    std::vector<EnterGameParm> found;
    for (const auto& objs : loadingEntries)
      if (objs.size() > 1 && std::any_cast<SceneType>(objs[0]) == SceneType::Game)
        if (const auto* p = std::any_cast<EnterGameParm>(&objs[1])) found.push_back(*p);
    return found;
  }

  // Map 1 sells two cookers with room for two upgrades each.
  static void TwoCookers() {
    Config::Rows<Config::UpgradeConfig> rows;
    for (int id : {kCooker1, kCooker2})
      for (int level = 0; level < 3; ++level) {
        auto row = std::make_shared<Config::UpgradeConfig>();
        row->Id = id;
        row->Level = level;
        row->Type = 1;  // cooker
        row->Name = "UPGRADE_item_" + std::to_string(id);
        row->UnlockLevelId = 1011;
        row->RecommendLevel = 1021;
        row->CookerExp = level < 2 ? 25 : 0;
        rows.push_back(row);
      }
    MapConfigManager::Instance()->GetMapConfigSet(1)->UpgradeConfigs = rows;
    for (int id : {kCooker1, kCooker2}) Cook().UpgradeData->MapData(1)->CookerExps.Set(std::to_string(id), 30);
  }
  static int CookerLevel(int id) {
    int level = -1;
    Cook().UpgradeData->MapData(1)->UpgradeLevels.TryGetValue(std::to_string(id), level);
    return level;
  }

  std::vector<ObjectArray> loadingEntries;
  std::vector<std::string> steps;
  fs::path dir;
  int snapshotAt = 0;
  fs::path snapshot;
  bool maskShown = false;
  bool handShown = false;
  std::string said;  // what the guide character said in the snapshot
};

TEST_F(GuideWorldTest, AfterTheFirstLevelTheGuideLeadsTheRobotToPlayTheNextLevel) {
  Mgr().SetMaxRoundId(2);
  Won(1011);
  snapshotAt = StepId(GuideStepEnum::E_Select_1021);
  ASSERT_NE(BackFromLevel(1013), nullptr);
  FollowTheGuide([this] { return !GameEntries().empty(); });

  ASSERT_EQ(GameEntries().size(), 1u) << "steps shown: " << testing::PrintToString(steps);
  EXPECT_EQ(GameEntries()[0].LevelID, 1021);
  EXPECT_NE(std::find(steps.begin(), steps.end(), "1021/2"), steps.end()) << testing::PrintToString(steps);
  EXPECT_FALSE(Wgm().IsRunning);

  // The snapshot of the step: the mask with its hole and the hand over the window.
  ASSERT_FALSE(snapshot.empty());
  EXPECT_TRUE(maskShown);
  EXPECT_TRUE(handShown);
  const auto colours = e2e::SnapshotColours(snapshot);
  ASSERT_TRUE(colours.has_value());
  EXPECT_GT(*colours, 6u) << "the darkened window, the hole over the play button and the hand";
}

TEST_F(GuideWorldTest, AfterTheConfiguredLevelTheGuideLeadsTheRobotThroughTheFirstUpgrades) {
  auto global = GameConfigManager::Instance()->GlobalConfig;
  ASSERT_TRUE(global);
  global->UpgradeForceStartPassLevel = 1011;
  global->UpgradeLastFailedLevel = 1061;
  TwoCookers();
  Mgr().SetMaxRoundId(3);
  Won(1011);
  Won(1021);
  // The level guides of the first rounds are behind the player.
  for (int step : {1021, 1031}) Wgm().SaveStep(step);
  snapshotAt = StepId(GuideStepEnum::E_UpgradeCookerOrFood);
  ASSERT_NE(BackFromLevel(1021), nullptr);
  FollowTheGuide([] { return Wgm().IsFinished(GuideStepEnum::E_UpgradeCookerOrFood); });

  EXPECT_TRUE(Wgm().IsFinished(GuideStepEnum::E_UpgradeCookerOrFood)) << testing::PrintToString(steps);
  // Tab, cooker, its experience bar, its button, the second cooker, its button, the level tab.
  const std::vector<std::string> expected{"101061/0", "101061/1", "101061/2", "101061/3",
                                          "101061/4", "101061/5", "101061/6"};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(CookerLevel(kCooker1) + CookerLevel(kCooker2), 2) << "each guided press upgraded a cooker";
  EXPECT_FALSE(Wgm().IsRunning);
  ASSERT_FALSE(snapshot.empty());
  EXPECT_TRUE(maskShown);
  EXPECT_TRUE(handShown);
  EXPECT_EQ(said, "Your cookers can be upgraded now. Open the Cookers tab.");
  const auto colours = e2e::SnapshotColours(snapshot);
  ASSERT_TRUE(colours.has_value());
  EXPECT_GT(*colours, 6u) << "the darkened window, the hole over the tab, the hand and the character";
}

}  // namespace

}  // namespace guide_world_test
