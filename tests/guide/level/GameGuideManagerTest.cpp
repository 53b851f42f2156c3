// The in-level tutorial's rules on a bound level without a desk: which trigger
// starts which group, how steps finish, what is saved, and how level failures
// pass through it. Time comes from the engine's frame step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "app/GameEvents.h"
#include "app/SmallFoodHelper.h"
#include "economy/LevelEnums.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "guide/level/GGConfigManager.h"
#include "guide/level/GGStepExecutor.h"
#include "guide/level/GameGuideManager.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "guide/widgets/GuideArrow.h"
#include "guide/widgets/GuideMask.h"
#include "guide/widgets/GuideNpcSay.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/helpers/GameHelper.h"
#include "level/robot/RobotGuideFollower.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "world/SetModel.h"

namespace game_guide_manager_test {
using namespace Corvane;
using namespace Corvane;

namespace {

// Counts how often the end-of-level event is dispatched, so a test can tell a level that ended
// from one whose tutorial merely stopped. SetUp makes a fresh one for each test, so counts start
// at zero.
class EndCounter : public engine::Behaviour {
 public:
  void OnGameEnd() { ++ends; }
  int ends = 0;
};

class GameGuideManagerTest : public testsupport::WorldTest {
 protected:
  // The base world comes up first, then the level services, and only then the listener is hooked
  // up, so ends starts counting from a known point before any test binds a level.
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::BootLevelServices(1'700'000'000'000);
    ends = engine::GameObject::Create("Ends")->AddComponent<EndCounter>();
    GameEventDispatcher::Instance()->AddListener(GameEventConst::C_GameEnd, ends, &EndCounter::OnGameEnd);
  }

  // Instance() makes a manager when none is alive, so HasInstance() is asked first. The manager
  // was given a raw pointer to the level, so it must let go before level.reset() frees it, and
  // both happen before the world is taken down.
  void TearDown() override {
    if (GameGuideManager::HasInstance()) GameGuideManager::Instance()->ClearLevelCollection();
    level.reset();
    WorldTest::TearDown();
  }

  // Both arguments are comma-separated JSON objects without the surrounding brackets; an empty
  // string gives an empty list. A failed ASSERT_TRUE leaves just this helper, so the test body
  // would run on with whatever table was loaded before.
  void Table(const std::string& groups, const std::string& steps) {
    ASSERT_TRUE(GGConfigManager::Instance().ReadText(R"({"group": [)" + groups + R"(], "step": [)" + steps + "]}"));
  }

  // Binds the manager to a level of the sample map (1011 fails on nothing,
  // 1023 on a drop, 1022 on a leaving customer, 1032 on a burn).
  GameGuideManager* Bind(int levelId) {
    // The assignment frees the previous level while the manager may still point at it, until
    // InitGameGuideManager hands over the new one. Don't call the manager in between, and don't
    // keep pointers into a level across a second Bind.
    level = std::make_unique<LevelCollection>(levelId, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              Corvane::EActivityType{}, false);
    // The driver belongs to the fixture and is shared by all levels a test binds, so a flag such
    // as IsPause carries over to the next level unless the test sets it back.
    level->SceneFsmGame = &driver;
    GameGuideManager* guide = GameGuideManager::Instance();
    guide->InitGameGuideManager(level.get());
    return guide;
  }

  // What param means depends on the type: the level id for LevelStart, the kind of failure for
  // LevelFailed, the touched area for TouchArea. The result is shared and mutable, so a test can
  // add an EndAction or a dropped food before sending it, or send the same event twice.
  static std::shared_ptr<GuideGameEvent> Event(GGEventTypeEnum type, int param) {
    return std::make_shared<GuideGameEvent>(type, param);
  }

  // Gives 0 when no step is active, so the tables here use step ids above 0 to keep the two apart.
  int StepId() const {
    GameGuideManager* guide = GameGuideManager::Instance();
    return guide->GuideStepExecutor ? guide->GuideStepExecutor->StepInfo->StepId() : 0;
  }

  // The level is held by pointer because its id is fixed at construction and a test may need
  // several levels one after another.
  std::unique_ptr<LevelCollection> level;
  SceneFsmGame driver;
  EndCounter* ends = nullptr;
};

// Finish type 42 ends on a touch of the mask, inside the hole or outside it. It never ends by
// itself here, which keeps a group running for as long as a test wants to look at it.
constexpr const char* kTouchAnyStep = R"({"StepId": 1, "GroupId": 1, "FinishType": 42})";

// TriggerValue2 picks the comparison with TriggerValue1: "1" means a later level, "-1" an earlier
// one, "0" the same one. With 1031 as the value, level 1032 passes "1" but fails "0", and 1031
// itself fails "1".
TEST_F(GameGuideManagerTest, ALevelStartGroupComparesTheLevelIdAsItsModeSays) {
  struct Case {
    const char* mode;
    int level;
    bool starts;
  };
  const Case cases[] = {{"1", 1032, true},  {"1", 1031, false}, {"-1", 1023, true},
                        {"-1", 1032, false}, {"0", 1031, true},  {"0", 1032, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode ") + c.mode + ", level " + std::to_string(c.level));
    // The raw string stops inside the quotes of TriggerValue2, so the mode is pasted in and the
    // closing quote and brace follow it.
    Table(std::string(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1031", "TriggerValue2": ")") + c.mode + "\"}",
          kTouchAnyStep);
    GameGuideManager* guide = Bind(c.level);
    guide->Reset();
    guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, c.level));
    EXPECT_EQ(guide->IsRunning(), c.starts);
    // All cases reuse group 1. Reset stops it without marking it as done; a finished group would
    // be saved, and Normal mode would then refuse to start it in a later case.
    guide->Reset();
  }
}

// The robot follows whichever manager is alive: none after the held one is
// destroyed, and a new one as soon as it exists.
TEST_F(GameGuideManagerTest, TheRobotSeesTheLiveManagersTutorialOnly) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1031", "TriggerValue2": "1"})", kTouchAnyStep);
  GameGuideManager* guide = Bind(1032);
  guide->Reset();
  EXPECT_FALSE(RobotGuideFollower::GuideRunning());
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1032));
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_TRUE(RobotGuideFollower::GuideRunning());

  // This frees the manager at once, so guide dangles until the next Bind assigns the new one. The
  // robot must not keep its own pointer or a remembered answer across this.
  engine::DestroyImmediate(guide->gameObject());
  EXPECT_FALSE(GameGuideManager::HasInstance());
  EXPECT_FALSE(RobotGuideFollower::GuideRunning());

  guide = Bind(1032);
  guide->Reset();
  EXPECT_FALSE(RobotGuideFollower::GuideRunning());
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1032));
  ASSERT_TRUE(guide->IsRunning());
  EXPECT_TRUE(RobotGuideFollower::GuideRunning());
  guide->Reset();
}

// However a group stops, the robot's next question sees it stopped, and a
// group started afterwards is seen again.
TEST_F(GameGuideManagerTest, EveryWayAGroupStopsReachesTheRobot) {
  struct Case {
    const char* how;
    // A plain function pointer, so the lambdas below can't capture anything. They can call Event
    // without an object because it is static.
    void (*stop)(GameGuideManager*);
  };
  const Case cases[] = {
      {"reset", [](GameGuideManager* g) { g->Reset(); }},
      {"ended", [](GameGuideManager* g) { g->OnGuideEnded(); }},
      {"level left", [](GameGuideManager* g) { g->ClearLevelCollection(); }},
      {"level failed", [](GameGuideManager* g) { g->OnGameEvent(Event(GGEventTypeEnum::LevelFailed, 0)); }},
      {"its last step done", [](GameGuideManager* g) { g->OnTouchMaskEvent(true, {0, 0}, {0, 0}); }},
      {"manager destroyed", [](GameGuideManager* g) { engine::DestroyImmediate(g->gameObject()); }},
  };
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1031", "TriggerValue2": "1"})", kTouchAnyStep);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameGuideManager* guide = Bind(1032);
    // Some of these cases finish the group, which may save it as done. Unlimit ignores that state,
    // so the same group can start again in the following case.
    guide->SetGameGuideActionType(GameGuideActionType::Unlimit);
    guide->Reset();
    EXPECT_FALSE(RobotGuideFollower::GuideRunning());
    guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1032));
    ASSERT_TRUE(guide->IsRunning());
    EXPECT_TRUE(RobotGuideFollower::GuideRunning());
    c.stop(guide);
    // A touch only marks the step as finished; the step and its group end at the next frame's
    // check, so one frame has to pass before the robot is asked. After the last case guide is no
    // longer valid and must not be used here.
    Step();
    EXPECT_FALSE(RobotGuideFollower::GuideRunning());
  }
  // The last case destroyed the manager, so this group runs on a newly made one.
  GameGuideManager* guide = Bind(1032);
  guide->SetGameGuideActionType(GameGuideActionType::Unlimit);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1032));
  EXPECT_TRUE(RobotGuideFollower::GuideRunning());
  guide->Reset();
  EXPECT_FALSE(RobotGuideFollower::GuideRunning());
}

// Group 1 starts on LevelStart and group 2 on LevelFailed, and both are saved as done beforehand.
// The saved state holds back the level-start group in Normal and Ignore, while the failure group
// starts in both regardless.
TEST_F(GameGuideManagerTest, TheModeDecidesWhetherADoneGroupRunsAgain) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"},
           {"Id": 2, "TriggerType": 2, "TriggerValue1": ""})",
        std::string(kTouchAnyStep) + R"(, {"StepId": 2, "GroupId": 2, "FinishType": 42})");
  GameGuideManager* guide = Bind(1011);
  GameHelper::SaveGameGuide(1, true);
  GameHelper::SaveGameGuide(2, true);
  struct Case {
    GameGuideActionType mode;
    GGEventTypeEnum event;
    bool starts;
  };
  const Case cases[] = {
      {GameGuideActionType::Normal, GGEventTypeEnum::LevelStart, false},
      {GameGuideActionType::Normal, GGEventTypeEnum::LevelFailed, true},
      {GameGuideActionType::Unlimit, GGEventTypeEnum::LevelStart, true},
      {GameGuideActionType::Ignore, GGEventTypeEnum::LevelStart, false},
      {GameGuideActionType::Ignore, GGEventTypeEnum::LevelFailed, true},
  };
  for (const Case& c : cases) {
    // Packs both enums into one number for the failure message: mode 2 with event 1 would read
    // 201.
    SCOPED_TRACE(static_cast<int>(c.mode) * 100 + static_cast<int>(c.event));
    guide->SetGameGuideActionType(c.mode);
    // The desk reads the same mode (and the throw tutorial's group) through its view.
    EXPECT_EQ(GameGuideManager::DeskGuide()->GameGuideActionType(), static_cast<int>(c.mode));
    EXPECT_EQ(GameGuideManager::DeskGuide()->ThrowFoodGuideGroupId(), GameGuideManager::ThrowFoodGuideGroupId);
    // The parameter has to suit the event: group 1 compares it with level 1011, while for a
    // failure it is the kind of failure.
    guide->OnGameEvent(Event(c.event, c.event == GGEventTypeEnum::LevelStart ? 1011 : 1));
    EXPECT_EQ(guide->IsRunning(), c.starts);
    guide->Reset();
  }
}

// Two filters apart from the trigger itself: a group that starts on a burn is held back in a level
// that a burn fails, and a SupportBoostList holds a group back when a boost outside the list was
// used.
TEST_F(GameGuideManagerTest, TheLevelsFailTypeAndTheBoostsUsedFilterTheGroups) {
  Table(R"({"Id": 1, "TriggerType": 32},
           {"Id": 2, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0", "SupportBoostList": [1, 2]})",
        std::string(kTouchAnyStep) + R"(, {"StepId": 2, "GroupId": 2, "FinishType": 42})");
  // A burn starts nothing where a burn fails the level.
  GameGuideManager* guide = Bind(1032);
  guide->OnGameEvent(Event(GGEventTypeEnum::FoodBurn, 104));
  EXPECT_FALSE(guide->IsRunning());
  guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::FoodBurn, 104));
  EXPECT_EQ(guide->CurrentGuideId, 1);
  guide->Reset();

  // LevelResult belongs to the level of the latest Bind, so the flags must be set after it. They
  // stand in for boosts used before the start event arrives.
  level->LevelResult->UseInstantBoost = true;
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  EXPECT_FALSE(guide->IsRunning()) << "the instant cook is not in the group's boost list";
  // Cleared first so that the double coin boost is tested alone; left set, the unlisted instant
  // boost would still be there to block the group.
  level->LevelResult->UseInstantBoost = false;
  level->LevelResult->UseDoubleCoinBoost = true;
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  EXPECT_EQ(guide->CurrentGuideId, 2);
}

// The four finish types in StepId order: 41 ends at the next check, 31 here by its three-second
// delay, 45 by a TouchArea event whose parameter is in the list "3,5", and 42 by a touch.
TEST_F(GameGuideManagerTest, StepsFinishByTheirDelayAtOnceOrByTheirEventsParameters) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})",
        R"({"StepId": 10, "GroupId": 1, "FinishType": 41},
           {"StepId": 20, "GroupId": 1, "FinishType": 31, "DelayEndTime": 3},
           {"StepId": 30, "GroupId": 1, "FinishType": 45, "FinishParm1": "3,5"},
           {"StepId": 40, "GroupId": 1, "FinishType": 42})");
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  EXPECT_EQ(StepId(), 10);
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 20) << "an immediate step ends at the next frame's check";
  // 28 frames of 0.1 s make 2.8 s, just short of the delay of 3; the three frames after that bring
  // it to 3.1 s.
  Step(28, 0.1);
  EXPECT_EQ(StepId(), 20);
  Step(3, 0.1);
  EXPECT_EQ(StepId(), 30) << "a delayed step ends after its delay without its event";

  // Two near misses: the right event with an area that isn't in "3,5", then a listed number with
  // the wrong event. Both type and parameter must match, as area 5 does below.
  guide->OnGameEvent(Event(GGEventTypeEnum::TouchArea, 4));
  guide->OnGameEvent(Event(GGEventTypeEnum::FoodDone, 3));
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 30);
  guide->OnGameEvent(Event(GGEventTypeEnum::TouchArea, 5));
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 40);
}

// Finish type 47 wants a touch in the hole, here centred at (50, 60), and FixedDuration makes the
// step deaf to touches for its first two seconds.
TEST_F(GameGuideManagerTest, ATouchInTheHoleCountsOnlyAfterTheFixedDuration) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})",
        R"({"StepId": 10, "GroupId": 1, "FinishType": 47, "FixedDuration": 2, "HasMask": true,
            "HoleRadius": 100, "HoleMarginPos": [50, 60]},
           {"StepId": 20, "GroupId": 1, "FinishType": 42})");
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  EXPECT_TRUE(guide->HasMask());
  EXPECT_FALSE(guide->CurrentTouchTarget(nullptr)) << "the robot waits out the fixed duration too";
  // Right on the hole but at 0 s. It is dropped rather than remembered: the step is still waiting
  // at 2.1 s, long after the two seconds have run out.
  guide->OnTouchMaskEvent(true, {50, 60}, {0, 0});
  Step(10, 0.1);
  EXPECT_EQ(StepId(), 10) << "too early";
  // Together with the ten frames before, this makes 2.1 s, so from here on time no longer holds
  // the step back and just the place of the touch decides.
  Step(11, 0.1);
  guide->OnTouchMaskEvent(false, {400, 400}, {0, 0});
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 10) << "a touch outside never ends it";
  EXPECT_TRUE(guide->CurrentTouchTarget(nullptr));
  guide->OnTouchMaskEvent(true, {50, 60}, {0, 0});
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 20);
}

// Both groups have a single immediate step, so one frame finishes them. The ordinary group is
// saved and leaves the level running; the failure group is not saved and lets the level end
// afterwards.
TEST_F(GameGuideManagerTest, AFinishedGroupIsSavedAndAnnouncedButAFailureGroupIsNot) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0", "IsNeedResetTime": true},
           {"Id": 3, "TriggerType": 2, "TriggerValue1": "1", "FailedType": 1})",
        R"({"StepId": 1, "GroupId": 1, "FinishType": 41}, {"StepId": 2, "GroupId": 3, "FinishType": 41})");
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  Step(1, 0.1);
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_TRUE(GameHelper::GetGameGuideState(1));
  EXPECT_EQ(ends->ends, 0);

  guide = Bind(1023);
  bool endRan = false;
  auto failure = Event(GGEventTypeEnum::LevelFailed, 1);
  // The action is held by the event until the tutorial is over and writes to a local by reference,
  // so endRan must outlive the frame step below.
  failure->EndAction = [&] { endRan = true; };
  guide->OnGameEvent(failure);
  EXPECT_EQ(guide->CurrentGuideId, 3);
  EXPECT_EQ(ends->ends, 0) << "the level ends after the tutorial that explains the failure";
  Step(1, 0.1);
  EXPECT_TRUE(endRan);
  EXPECT_EQ(ends->ends, 1);
  EXPECT_FALSE(GameHelper::GetGameGuideState(3)) << "failure tutorials may run in every failed level";
}

// Whether a failure finds no group, or arrives while another group is running, its EndAction must
// run and the game-end event must go out; otherwise the player would be stuck in a failed level.
TEST_F(GameGuideManagerTest, AFailureIsNeverSwallowed) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"},
           {"Id": 3, "TriggerType": 2, "TriggerValue1": "1", "FailedType": 1})",
        R"({"StepId": 1, "GroupId": 1, "FinishType": 42}, {"StepId": 2, "GroupId": 3, "FinishType": 41})");
  // No group for it: the end action runs and the level ends at once.
  GameGuideManager* guide = Bind(1022);
  int endActions = 0;
  // Failure 3 has no group, because the only failure group asks for 1. The event is kept in a
  // variable since it is sent again further down, which is why endActions reaches 2.
  auto leave = Event(GGEventTypeEnum::LevelFailed, 3);
  leave->EndAction = [&] { ++endActions; };
  guide->OnGameEvent(leave);
  EXPECT_EQ(endActions, 1);
  EXPECT_EQ(ends->ends, 1);

  // A paused level is not ended by it.
  driver.IsPause = true;
  // A fresh event without an EndAction, so an unset action has to be accepted too and endActions
  // stays at 1.
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelFailed, 3));
  EXPECT_EQ(ends->ends, 1);
  // The driver is shared with the level bound next, where a pause left on would keep the game-end
  // event from going out.
  driver.IsPause = false;

  // A failure while a tutorial runs stops the tutorial and still ends the level.
  guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  ASSERT_TRUE(guide->IsRunning());
  guide->OnGameEvent(leave);
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_FALSE(guide->HasMask());
  EXPECT_EQ(endActions, 2);
  EXPECT_EQ(ends->ends, 2);
  // The group was cut off by the failure, not finished, so it stays open for another try.
  EXPECT_FALSE(GameHelper::GetGameGuideState(1));
}

// A step ends by its own finish only: a touch step waits however long it
// takes, and steps that end at once end one a frame.
TEST_F(GameGuideManagerTest, AStepWaitsForItsFinishAndImmediateStepsEndOneAFrame) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})",
        R"({"StepId": 1, "GroupId": 1, "FinishType": 47, "HasMask": true, "HoleRadius": 80},
           {"StepId": 2, "GroupId": 1, "FinishType": 41},
           {"StepId": 3, "GroupId": 1, "FinishType": 41},
           {"StepId": 4, "GroupId": 1, "FinishType": 42})");
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  ASSERT_TRUE(guide->HasMask());
  // The frames are a full second long, so a hidden time limit on a touch step would show up here.
  Step(300, 1.0);
  EXPECT_TRUE(guide->IsRunning()) << "five minutes without the touch: the step still waits";
  EXPECT_EQ(StepId(), 1);
  EXPECT_FALSE(GameHelper::GetGameGuideState(1));
  guide->OnTouchMaskEvent(true, {0, 0}, {0, 0});
  // This frame ends the touched step and starts step 2. Although step 2 needs nothing to finish,
  // it is checked in the frame after, so each of the following frames moves on by exactly one
  // step.
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 2);
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 3) << "the next immediate step ends at the next frame's check, not in the same one";
  Step(1, 0.1);
  EXPECT_EQ(StepId(), 4);
}

// Progress is saved per group and only at its end, so there is no halfway state to resume from. A
// group must therefore be able to run from its first step again.
TEST_F(GameGuideManagerTest, AGroupLeftHalfwayStartsAgainFromItsFirstStep) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})",
        R"({"StepId": 1, "GroupId": 1, "FinishType": 41}, {"StepId": 2, "GroupId": 1, "FinishType": 42})");
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  Step(1, 0.1);
  ASSERT_EQ(StepId(), 2);
  // The level is left (or the process dies) in the middle: nothing was saved.
  guide->ClearLevelCollection();
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_FALSE(GameHelper::GetGameGuideState(1));
  // ClearLevelCollection took the level away from the manager, so a level has to be bound again
  // before the start event means anything.
  guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  EXPECT_EQ(StepId(), 1);
}

TEST_F(GameGuideManagerTest, ABrokenTableKeepsTheLoadedOne) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})", kTouchAnyStep);
  // Unfinished JSON and empty text are both refused before the loaded groups are touched, so the
  // one group from above is still there.
  EXPECT_FALSE(GGConfigManager::Instance().ReadText("[1, 2"));
  EXPECT_FALSE(GGConfigManager::Instance().ReadText(""));
  EXPECT_EQ(GGConfigManager::Instance().GuideGroups.size(), 1u);
  // A row of the wrong shape is skipped; a group without steps ends at once and counts as done.
  ASSERT_TRUE(GGConfigManager::Instance().ReadText(
      R"({"group": [7, {"Id": 4, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "x"},
                    {"Id": 5, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"}], "step": []})"));
  // The bare 7 is skipped and the two objects are kept. Group 4 has a mode that isn't a number and
  // never starts; group 5 has no steps, so it starts, ends and is saved within the event call,
  // with no frame in between.
  EXPECT_EQ(GGConfigManager::Instance().GuideGroups.size(), 2u);
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  EXPECT_FALSE(guide->IsRunning());
  EXPECT_TRUE(GameHelper::GetGameGuideState(5));
  EXPECT_FALSE(GameHelper::GetGameGuideState(4));
}

}  // namespace

namespace {

// Adds nothing to the fixture; the separate class gives these tests a suite name of their own.
class GameGuideStepTest : public GameGuideManagerTest {};

// Each row carries the text of the opposite setting: step 1 names 901 but must show 902 with
// triple click on, and step 2 the other way round. A key that was simply passed through would fail
// both checks.
TEST_F(GameGuideStepTest, TheDiscardTextFollowsTheTapSettingAndAFoodButtonStepGivesABoostToTry) {
  Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})",
        R"({"StepId": 1, "GroupId": 1, "FinishType": 43, "DialogKey": "&key.New_Tutorial_text_901", "DialogPos": [0, 300]},
           {"StepId": 2, "GroupId": 1, "FinishType": 42, "DialogKey": "&key.New_Tutorial_text_902", "DialogPos": [0, 300]})");
  SetModel::TripleClick(true);
  // Read before the start event, because step 1 hands out the boost as it begins. The gift is
  // checked only for a player who had none, hence the condition further down.
  const int before = StoreUIModel::Instance()->BoostCount(static_cast<int>(BoostTypeEnum::E_SmallFood));
  GameGuideManager* guide = Bind(1011);
  guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, 1011));
  ASSERT_TRUE(guide->GuideStepExecutor);
  EXPECT_EQ(guide->GuideStepExecutor->StepInfo->DialogKey(), "&key.New_Tutorial_text_902");
  ASSERT_NE(guide->NpcSay(), nullptr);
  EXPECT_TRUE(guide->NpcSay()->gameObject()->ActiveSelf());
  if (before == 0) {
    EXPECT_EQ(StoreUIModel::Instance()->BoostCount(static_cast<int>(BoostTypeEnum::E_SmallFood)), 1);
  }

  // Switched while step 1 is still active, so step 2 begins under the new setting.
  SetModel::TripleClick(false);
  guide->OnGameEvent(Event(GGEventTypeEnum::TouchSmallFoodButton, 0));
  Step(1, 0.1);
  ASSERT_TRUE(guide->GuideStepExecutor);
  EXPECT_EQ(guide->GuideStepExecutor->StepInfo->DialogKey(), "&key.New_Tutorial_text_901");
}

TEST_F(GameGuideStepTest, TheElementFormsPutTheHoleOverTheElementAndTheArrowAtTheHole) {
  GameGuideManager* guide = Bind(1011);
  GuideMask* mask = guide->Mask();
  GuideArrow* arrow = guide->Arrow();
  ASSERT_TRUE(mask && arrow && arrow->m_Circle);
  EXPECT_FALSE(guide->HasMask());
  // The target is created under the mask's own parent so that both share one coordinate space; a
  // move of the element can then be compared directly with the move of the hole.
  engine::GameObject* layer = mask->gameObject()->transform()->Parent()->gameObject();
  engine::GameObject* target = engine::GameObject::Create("Target", layer, true);
  engine::RectTransform* rect = target->rectTransform();
  rect->sizeDelta = {100, 60};
  rect->anchoredPosition = {120, -40};
  guide->InitMask(rect);
  EXPECT_TRUE(guide->HasMask());
  // The element is 100 by 60, so the radius is 100 / 2 = 50.
  EXPECT_FLOAT_EQ(mask->targetRadius(), 50.f) << "half the element's larger side";
  EXPECT_FALSE(mask->IsTransparent());
  // Kept as a copy, since the second InitMask below moves the centre.
  const engine::Vector2 first = mask->worldCenter;

  guide->InitArrow();
  EXPECT_TRUE(arrow->gameObject()->ActiveSelf());
  const engine::Vector3 ring = arrow->m_Circle->rectTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(ring.x, first.x);
  EXPECT_FLOAT_EQ(ring.y, first.y);

  // From (120, -40) to (-200, 90) is a move of -320 across and +130 up, which is what the hole has
  // to follow. InitMask is called again because this test relies on that call, not on a frame, to
  // pick up the new place.
  rect->anchoredPosition = {-200, 90};
  guide->InitMask(rect);
  EXPECT_FLOAT_EQ(mask->worldCenter.x - first.x, -320.f) << "the hole follows the element";
  EXPECT_FLOAT_EQ(mask->worldCenter.y - first.y, 130.f);
  EXPECT_EQ(guide->GuideSkipComponent, nullptr) << "a group cannot be skipped";
}

// The game events queued for the analytics server so far: type, data1, data2.
struct Sent {
  int type;
  std::string data1, data2;
};

// Reads the queue through its local backup: the manager is told to write it out at once, then the
// stored Base64 text is decoded and parsed. Missing or unreadable data gives an empty list rather
// than a failure, so callers should check the size they get.
std::vector<Sent> SentGameEvents() {
  using namespace CorvaneKit::Network::API::Protocol;
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  std::vector<Sent> sent;
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  CSendEvents backup;
  if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return sent;
  for (const BiEvent& e : backup.bi_events()) {
    BiEventRM9 message;
    // Serialized protobuf doesn't say which message it holds, so the payload type is compared
    // before parsing. Events that carry something other than a game event are left out.
    if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload()) && message.has_game_event())
      sent.push_back({message.game_event().game_event_type(), message.game_event().data1(),
                      message.game_event().data2()});
  }
  return sent;
}

// The steps are listed as 903, then 901, to show that they run by StepId and not by table order.
// The level id travels as data1 and the dropped food, 501, as data2.
TEST_F(GameGuideStepTest, StepsAndGroupsSendTheirEventsWithTheLevelAndTheTriggersFood) {
  using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
  // The throw-away tutorial, started by a dropped food in a level that fails on drops.
  Table(R"({"Id": 13, "TriggerType": 2, "TriggerValue1": "1"})",
        R"({"StepId": 903, "GroupId": 13, "FinishType": 41, "FinishBIEvent": "NoSuchEvent"},
           {"StepId": 901, "GroupId": 13, "FinishType": 41, "StartBIEvent": "GameEventFtePopVege"})");
  GameGuideManager* guide = Bind(1023);
  // Counted after Bind, so events queued by the setup and the binding are cut off below and just
  // those of the tutorial are compared.
  const size_t before = SentGameEvents().size();
  auto drop = Event(GGEventTypeEnum::LevelFailed, 1);
  drop->DropFoodId = 501;
  drop->DropAreaId = 2;
  guide->OnGameEvent(drop);
  // One frame for each of the two immediate steps; the second also ends the group.
  Step(2, 0.1);
  ASSERT_FALSE(guide->IsRunning());
  std::vector<Sent> sent = SentGameEvents();
  // Guards the erase below, which would run past the end if fewer events came back than before.
  ASSERT_GE(sent.size(), before);
  sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
  const std::vector<Sent> expected = {
      {BI::GAME_EVENT_FTE_POP_DOUBLE_CLICK_FOOD, "1023", "501"},  // step 901 begins (steps run in StepId order)
      {BI::GAME_EVENT_FTE_POP_VEGE, "", ""},                      // its named start event
      {BI::GAME_EVENT_FTE_THROW_FOOD, "1023", "501"},             // step 903 ends; its bad name sends nothing
      {BI::GAME_EVENT_COMPLETE_TUTORIAL_16_1, "", ""},            // group 13 ends
  };
  // Must stop the test on a mismatch, since the loop indexes both lists by the expected size.
  ASSERT_EQ(sent.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sent[i].type, expected[i].type) << i;
    EXPECT_EQ(sent[i].data1, expected[i].data1) << i;
    EXPECT_EQ(sent[i].data2, expected[i].data2) << i;
  }
}

// Both groups are saved as done. Resetting for level 1011 clears neither, not even group 8, which
// is triggered there; resetting for 1032 clears group 7.
TEST_F(GameGuideStepTest, TheComboTutorialIsReArmedInItsOwnLevelOnly) {
  Table(R"({"Id": 7, "TriggerType": 1, "TriggerValue1": "1032", "TriggerValue2": "0"},
           {"Id": 8, "TriggerType": 1, "TriggerValue1": "1011", "TriggerValue2": "0"})", "");
  GameHelper::SaveGameGuide(7, true);
  GameHelper::SaveGameGuide(8, true);
  GameGuideManager* guide = Bind(1011);
  guide->ResetSpecialGuide(1011);
  EXPECT_TRUE(GameHelper::GetGameGuideState(7)) << "another level";
  EXPECT_TRUE(GameHelper::GetGameGuideState(8)) << "only the combo group is re-armed";
  guide = Bind(1032);
  guide->ResetSpecialGuide(1032);
  EXPECT_FALSE(GameHelper::GetGameGuideState(7));
}

// Action 38 turns the switch off in levels 1101 and 1131 while the highest passed level is below
// them, as with 1101 and 1091. Once passed, or in another level such as 1111, it leaves the switch
// on.
TEST_F(GameGuideStepTest, AutoSmallFoodIsSwitchedOffOnlyInItsTwoTutorialLevelsBeforeTheyArePassed) {
  struct Case {
    int level, maxPassed;
    bool on;
  } cases[] = {{1101, 1091, false}, {1101, 1101, true}, {1131, 1121, false},
               {1131, 1131, true},  {1111, 1091, true}};
  for (const Case& c : cases) {
    const std::string id = std::to_string(c.level);
    Table(R"({"Id": 1, "TriggerType": 1, "TriggerValue1": ")" + id + R"(", "TriggerValue2": "0"})",
          R"({"StepId": 1, "GroupId": 1, "FinishType": 42, "ActionType": 38, "ActionParm1": "1"},
             {"StepId": 2, "GroupId": 1, "FinishType": 42, "ActionType": 39, "ActionParm1": "1"})");
    GameGuideManager* guide = Bind(c.level);
    // Goes on the level Bind has just made, and before the start event, since step 1 acts on it as
    // soon as it begins.
    level->MaxLevelId = c.maxPassed;
    // Starts from the opposite of the expected value, so the check can't pass merely because the
    // action did nothing: where the switch should be on, step 1 has to turn it on.
    SmallFoodHelper::AutomaticGetSmallFoodSwitch = !c.on;
    guide->Reset();
    GameHelper::SaveGameGuide(1, false);
    guide->OnGameEvent(Event(GGEventTypeEnum::LevelStart, c.level));
    ASSERT_EQ(StepId(), 1) << c.level;
    EXPECT_EQ(SmallFoodHelper::AutomaticGetSmallFoodSwitch, c.on) << c.level << " passed up to " << c.maxPassed;
    // Outside the hole, which is enough for finish type 42. The frame after it starts step 2,
    // whose action 39 turns the switch on; this tells something new in the two cases where step 1
    // had turned it off.
    guide->OnTouchMaskEvent(false, {0, 0}, {0, 0});
    Step(1, 0.1);
    EXPECT_TRUE(SmallFoodHelper::AutomaticGetSmallFoodSwitch) << "the resume step switches it back on";
    guide->Reset();
  }
}

}  // namespace

}  // namespace game_guide_manager_test
