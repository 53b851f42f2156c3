// The in-level debug window: its 13 commands in order at every open, the
// inputs of the speed and combo commands, the robot and FPS switches and the
// level's end, against a level of the sample map with a stand-in robot.
#include <memory>
#include <string>
#include <vector>

#include "DebugFixture.h"
#include "debug/DebugModel.h"
#include "debug/GameDebugModel.h"
#include "level/LevelDriverSeams.h"
#include "level/SceneFsmGame.h"
#include "level/core/ComboManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"

namespace debugtest {
namespace {

using namespace Corvane;
using EActivityType = Corvane::EActivityType;


// Compared whole and in order, so a missing, repeated or moved command fails. Run finds a cell by
// the same caption, so a renamed command must be changed here and in the tests that tap it.
const std::vector<std::string> kCaptions = {"机器人上菜", "直接成功", "直接失败", "设置速度(大于0)", "速度+1",
                                            "速度-1",     "3倍速",    "5倍速",    "10倍速",          "速度恢复",
                                            "开关FPS",    "本关最大Combo", "捣蛋鬼出现"};

// Keeps the running flag and does nothing else, so the robot command can be read off the flag
// while no robot plays the level.
class StandInRobot : public IRobotController {
 public:
  void Init(LevelCollection*) override {}
  void Tick(float) override {}
  void Exit() override {}
  void SetRunning(bool running) override { this->running = running; }
  bool IsRunning() const override { return running; }
  bool running = false;
};

// Hears the level's end and its switch to the trickster's sub-scene.
struct LevelEvents {
  void OnGameEnd() {
    ++gameEnds;
    // Read inside the handler, so it holds the result as it stood at the dispatch: a win marked
    // afterwards would leave this false. Without a level or a result it is false too.
    wonAtEnd = level && level->LevelResult && level->LevelResult->IsSuccess;
  }
  void OnSwitch(EActivityType) { ++switches; }
  LevelCollection* level = nullptr;
  int gameEnds = 0;
  bool wonAtEnd = false;
  int switches = 0;
};

class GameDebugTest : public DebugFixture {
 protected:
  void SetUp() override {
    DebugFixture::SetUp();
    level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              static_cast<EActivityType>(0), false);
    driver = std::make_unique<SceneFsmGame>();
    auto standIn = std::make_unique<StandInRobot>();
    // The raw pointer is taken before the driver gets the ownership; it is good until TearDown
    // resets the driver.
    robot = standIn.get();
    driver->robotController = std::move(standIn);
    level->SceneFsmGame = driver.get();
    level->ComboMgr = &combo;
    events.level = level.get();
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameEnd, &events, &LevelEvents::OnGameEnd);
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameSwitchScene, &events, &LevelEvents::OnSwitch);
  }
  void TearDown() override {
    // The dispatcher is a singleton, while events is a member of the fixture: a listener left
    // behind would point at a dead object.
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameEnd, &events, &LevelEvents::OnGameEnd);
    GameEventDispatcher::Instance()->RemoveListener(GameEventConst::C_GameSwitchScene, &events,
                                                    &LevelEvents::OnSwitch);
    driver.reset();
    level.reset();
    DebugFixture::TearDown();
  }

  GameDebugUIController* OpenWindow() {
    GameDebugUIController* window = GameDebugUIController::Open(level.get());
    Step();
    return window;
  }
  // Opens the window, types `input` into the first field and taps `caption`;
  // whether the window stayed open.
  bool Run(const std::string& caption, const std::string& input = "") {
    // Each call opens the window anew, so commands can follow one another although a successful
    // one closes it. The default input is typed too, so the command then reads an empty field.
    GameDebugUIController* window = OpenWindow();
    Type(window, kInputA, input);
    Press(Cell(Find(window, kCommandList), caption));
    return IsOpen(GameDebugUIController::kPath);
  }
  float Speed() const { return driver->GetSpeedRatio(); }

  std::unique_ptr<LevelCollection> level;
  std::unique_ptr<SceneFsmGame> driver;
  StandInRobot* robot = nullptr;
  ComboManager combo;
  LevelEvents events;
};

TEST_F(GameDebugTest, EveryOpenListsTheThirteenCommandsOnceInOrder) {
  // The model is a singleton: a list that grew at each open would show 26 captions at the second
  // one.
  for (int open = 0; open < 3; ++open) {
    GameDebugUIController* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Captions(Find(window, kCommandList)), kCaptions) << "open " << open;
    Tap(window, "DebugUi/Title/close");
    EXPECT_EQ(GameDebugUIController::Get(), nullptr);
  }
  EXPECT_EQ(GameDebugModel::Instance()->GetCfg().size(), 13u);
}

TEST_F(GameDebugTest, TheSpeedAndComboCommandsReadTheFirstInput) {
  struct Case {
    const char* command;
    const char* input;
    bool staysOpen;  // the input did not parse
    float speed;
    int combo;
  };
  // The two commands treat their input differently. For the speed, an empty field counts as a
  // value not above 0: like "0" and "-2" it is ignored, yet the window closes. For the combo, an
  // empty field fails to parse, and so does "2.5", as the record is a whole number; "-4" is stored
  // as it is.
  const Case cases[] = {
      {"设置速度(大于0)", "", false, 1, 0},    {"设置速度(大于0)", "fast", true, 1, 0},
      {"设置速度(大于0)", "0", false, 1, 0},   {"设置速度(大于0)", "2.5", false, 2.5f, 0},
      {"设置速度(大于0)", "-2", false, 1, 0},  {"本关最大Combo", "", true, 1, 0},
      {"本关最大Combo", "many", true, 1, 0},   {"本关最大Combo", "0", false, 1, 0},
      {"本关最大Combo", "2.5", true, 1, 0},    {"本关最大Combo", "-4", false, 1, -4},
      {"本关最大Combo", "17", false, 1, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " with \"" + c.input + "\"");
    // Every row starts from speed 1, record 0 and an empty log. Otherwise the 2.5 of one row would
    // still stand in the "-2" row, which expects 1, and an old failure line would satisfy the log
    // check.
    driver->SetSpeedRatio(1);
    combo.SetMaxComboRecord(0);
    log->entries.clear();
    EXPECT_EQ(Run(c.command, c.input), c.staysOpen);
    EXPECT_FLOAT_EQ(Speed(), c.speed);
    EXPECT_EQ(combo.MaxComboRecord(), c.combo);
    EXPECT_EQ(log->Contains("level debug command"), c.staysOpen) << "a failure, and only a failure, is logged";
    if (c.staysOpen) Tap(GameDebugUIController::Get(), "DebugUi/Title/close");
  }
}

TEST_F(GameDebugTest, TheSpeedStepsNeverReachZero) {
  Run("速度-1");
  EXPECT_FLOAT_EQ(Speed(), 1) << "1 - 1 is not above 0: ignored";
  Run("速度+1");
  Run("速度+1");
  EXPECT_FLOAT_EQ(Speed(), 3);
  Run("速度-1");
  EXPECT_FLOAT_EQ(Speed(), 2);
  // Presets set the speed outright: from the 2 left above, the first gives 5, not 2 * 5 = 10.
  const std::pair<const char*, float> presets[] = {{"5倍速", 5}, {"10倍速", 10}, {"3倍速", 3}, {"速度恢复", 1}};
  for (const auto& [caption, speed] : presets) {
    EXPECT_FALSE(Run(caption)) << caption << " closes the window";
    EXPECT_FLOAT_EQ(Speed(), speed) << caption;
  }
}

TEST_F(GameDebugTest, TheRobotAndFpsSwitchesFlipAndFlipBack) {
  Run("机器人上菜");
  EXPECT_TRUE(robot->running);
  Run("机器人上菜");
  EXPECT_FALSE(robot->running) << "twice leaves the robot as it was";

  DebugModel* model = DebugModel::Instance();
  EXPECT_TRUE(model->CloseFPS) << "starts on";
  Run("开关FPS");
  EXPECT_FALSE(model->CloseFPS);
  Run("开关FPS");
  EXPECT_TRUE(model->CloseFPS);
}

TEST_F(GameDebugTest, InstantWinEndsTheLevelWonAndInstantLossJustEndsIt) {
  ASSERT_TRUE(level->LevelResult);
  // The loss comes first because it leaves the result as it is, and the level is not won yet;
  // after the win the same tap would find a won result. Both ends are counted on one level, hence
  // 1 and then 2.
  EXPECT_FALSE(Run("直接失败"));
  EXPECT_EQ(events.gameEnds, 1);
  EXPECT_FALSE(events.wonAtEnd) << "judged on its current state";

  EXPECT_FALSE(Run("直接成功"));
  EXPECT_EQ(events.gameEnds, 2);
  EXPECT_TRUE(events.wonAtEnd) << "the result is marked won before the end is dispatched";
}

TEST_F(GameDebugTest, TheTricksterCommandAsksTheLevelToSwitch) {
  EXPECT_FALSE(Run("捣蛋鬼出现"));
  EXPECT_EQ(events.switches, 1);
}

TEST_F(GameDebugTest, WithoutALevelACommandFailsAndTheWindowStays) {
  // Run is not used here, as it opens the window for the fixture's level. That level still exists,
  // so the refusal comes from the null given to Open.
  GameDebugUIController* window = GameDebugUIController::Open(nullptr);
  Step();
  Press(Cell(Find(window, kCommandList), "速度+1"));
  EXPECT_TRUE(IsOpen(GameDebugUIController::kPath));
  EXPECT_TRUE(log->Contains("no level is running"));
}

}  // namespace
}  // namespace debugtest
