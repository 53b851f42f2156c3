// The curtain between a level and its sub-level: the switch request shows it
// and the sub-level starts at its change point, the sub-level's HUD plays its
// boost animation at its end; a won or lost sub-level shows it again and the
// main level comes back at its change point and resumes at its end. Without
// a curtain a switch request does nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LevelDriverTest.h"
#include "level/LevelCurtain.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelResult.h"
#include "level/pool/GameItemPool.h"

namespace sublevelcurtaintest {
namespace {

using namespace leveldrivertest;
using Corvane::LevelCurtain::Kind;
using EActivityType = CorvaneKit::Storage::EActivityType;

// The curtain as the event layer would show it: it pauses the level and
// keeps its two actions for the test to run as its clip would.
struct FakeCurtain {
  std::vector<Kind> shown;
  std::function<void()> start, end;
  bool Show(engine::GameObject*, Kind kind, std::function<void()> s, std::function<void()> e) {
    shown.push_back(kind);
    start = std::move(s);
    end = std::move(e);
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
    return true;
  }
  void Change() { std::exchange(start, nullptr)(); }
  void End() { std::exchange(end, nullptr)(); }
};

// The sub-level's HUD, found on the pool's sub-scene HUD object; it logs to its own list.
CallLog subHudLog;
class SubHud : public engine::Component, public RecordingHud {
 public:
  SubHud() : RecordingHud(&subHudLog) {}
};

class SubLevelCurtainTest : public LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    savedHooks_ = GameItemPool::EventHooks();
    LevelCurtain::SetShow([this](engine::GameObject* go, Kind kind, std::function<void()> s, std::function<void()> e) {
      return curtain.Show(go, kind, std::move(s), std::move(e));
    });
  }
  void TearDown() override {
    LevelDriverTest::TearDown();
    LevelCurtain::SetShow(nullptr);
    GameItemPool::SetEventHooks(savedHooks_);
  }
  // The pool makes a curtain object for a ghost level when `withCurtain`.
  void EnterGhostLevel(bool withCurtain) {
    PoolEventHooks hooks = savedHooks_;
    hooks.CreateLevelLoading = [withCurtain](EActivityType, engine::GameObject* parent) -> engine::GameObject* {
      if (!withCurtain) return nullptr;
      engine::GameObject* go = engine::GameObject::Create("Curtain");
      if (parent) go->SetParent(parent, false);
      return go;
    };
    hooks.CreateSubSceneGameUI = [](EActivityType, engine::GameObject* parent) {
      engine::GameObject* go = engine::GameObject::Create("SubHud");
      if (parent) go->SetParent(parent, false);
      go->AddComponent<SubHud>();
      return go;
    };
    GameItemPool::SetEventHooks(std::move(hooks));
    subHudLog.clear();
    EnterLevel(1011, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
    ASSERT_EQ(GameItemPool::Instance()->LevelLoadingController() != nullptr, withCurtain);
    Frames(60 * 10);
    main = Level();
  }
  // The switch request and the curtain's appear clip through to its end.
  void IntoTheSubLevel() {
    Bus()->Dispatch(GameEventConst::C_GameSwitchScene, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
    ASSERT_THAT(curtain.shown, testing::ElementsAre(Kind::Appear));
    EXPECT_EQ(Level(), main) << "the switch waits for the curtain's change point";
    EXPECT_TRUE(state->IsPause);
    Frames(30);
    EXPECT_NEAR(main->RunningTime(), 10.0f, 1e-3);
    Take();
    curtain.Change();
    ASSERT_NE(Level(), main);
    ASSERT_TRUE(Level()->SubLevel);
    EXPECT_THAT(subHudLog, testing::Contains("hud.Init"));
    EXPECT_THAT(subHudLog, testing::Not(testing::Contains("hud.DoBoostAnim")));
    curtain.End();
    EXPECT_THAT(subHudLog, testing::Contains("hud.DoBoostAnim"));
    EXPECT_THAT(Take(), testing::Not(testing::Contains("hud.DoBoostAnim"))) << "not the main level's HUD";
    Bus()->Dispatch(GameEventConst::C_GameResume);  // what the sub-level HUD does after its animation
    Frames(60);
  }

  FakeCurtain curtain;
  LevelCollection* main = nullptr;

 private:
  PoolEventHooks savedHooks_;
};

TEST_F(SubLevelCurtainTest, AWonOrLostSubLevelComesBackBehindTheCurtain) {
  struct Case {
    bool win;
    Kind kind;
    LevelCollection::SubLevelState result;
  } cases[] = {{true, Kind::Win, LevelCollection::SubLevelState::Win},
               {false, Kind::Fail, LevelCollection::SubLevelState::Fail}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win ? "win" : "fail");
    EnterGhostLevel(true);
    IntoTheSubLevel();
    LevelCollection* sub = Level();
    ASSERT_TRUE(sub->SubLevel);
    sub->LevelResult->CurrentScore = c.win ? sub->LevelResult->NeedScore : 0;
    curtain.shown.clear();
    Bus()->Dispatch(GameEventConst::C_GameEnd);
    ASSERT_THAT(curtain.shown, testing::ElementsAre(c.kind));
    EXPECT_EQ(main->SubLevelResult, c.result) << "the result is handed over before the curtain";
    EXPECT_EQ(Level(), sub) << "the sub-level stays until the change point";
    EXPECT_TRUE(state->IsPause);
    curtain.Change();
    ASSERT_EQ(Level(), main);
    EXPECT_TRUE(state->IsPause) << "paused until the curtain's end";
    Frames(30);
    EXPECT_NEAR(main->RunningTime(), 10.0f, 1e-3);
    curtain.End();
    EXPECT_FALSE(state->IsPause);
    Frames(1);
    EXPECT_GT(main->RunningTime(), 10.01f);
    state->Exit();
    state.reset();
    curtain = {};
  }
}

TEST_F(SubLevelCurtainTest, WithoutACurtainASwitchRequestLeavesTheLevelAsItIs) {
  EnterGhostLevel(false);
  Bus()->Dispatch(GameEventConst::C_GameSwitchScene, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  EXPECT_TRUE(curtain.shown.empty());
  EXPECT_EQ(Level(), main);
  EXPECT_FALSE(state->IsPause);
  Frames(1);
  EXPECT_GT(main->RunningTime(), 10.01f);
}

TEST_F(SubLevelCurtainTest, ACurtainThatOutlivesTheLevelRunsNothing) {
  EnterGhostLevel(true);
  Bus()->Dispatch(GameEventConst::C_GameSwitchScene, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  ASSERT_THAT(curtain.shown, testing::ElementsAre(Kind::Appear));
  state->Exit();
  state.reset();
  curtain.Change();  // must not reach the state that is gone
  curtain.End();
}

}  // namespace
}  // namespace sublevelcurtaintest
