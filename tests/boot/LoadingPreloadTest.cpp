// What the loading scene reads ahead for each target before the switch, and
// when its back key is ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/ChooseProgressController.h"
#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "assets/ResourcesManager.h"
#include "boot/LoadingController.h"
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/pool/GameItemPool.h"
#include "support/engine/WorldTest.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"

namespace loading_preload_test {
namespace {

using CorvaneKit::Storage::EActivityType;

// Runs a routine of a controller whose own object stays inactive.
class RoutineHost : public engine::Behaviour {};

// Checks the preload step by its traces: cached windows, cached atlases and "not found" log
// entries. The log handler is replaced for the length of a test, because an atlas that is absent
// from the test data can be noticed through its log entry alone.
class LoadingPreloadTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(engine::Debug::DefaultHandler());
    // A static flag that the back key test sets; clearing it here covers a test that an assertion
    // ended early.
    Corvane::ChooseProgressController::IsOpenWindow = false;
    WorldTest::TearDown();
  }

  // A controller told the target; its object stays inactive, so the sequence
  // itself never starts.
  LoadingController* Loading(const ObjectArray& parms) {
    auto* go = engine::GameObject::Create("LoadingCtr");
    // Deactivated before the controller is added, so that the component does not wake and start on
    // its own.
    go->SetActive(false);
    auto* loading = go->AddComponent<LoadingController>();
    loading->SetThroughParm(parms);
    return loading;
  }
  // Runs the preload step on a helper object for a few frames (the step then
  // waits for the bar, which does not move here).
  void Preload(LoadingController* loading) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    // The operation passed in is a fresh one with no scene load behind it; the test needs just the
    // reads made before the wait.
    host->StartRoutine(loading->PreloadResources(std::make_shared<engine::AsyncOperation>()));
    Step(3);
  }
  // The atlas was asked for: loaded, or reported as not found.
  bool AskedForAtlas(const std::string& path) {
    // The cache lists bare names, so the folder is cut off: in "Map1GameAtlas/Map1GameAtlas" the
    // slash is at 13 and the name starts at 14. Without a slash, npos + 1 wraps to 0 and the whole
    // path is kept.
    const std::string name = path.substr(path.rfind('/') + 1);
    auto cached = CorvaneKit::Asset::ResourcesManager::Instance()->GetAllCachedAtlasName();
    return std::find(cached.begin(), cached.end(), name) != cached.end() ||
           log->Contains("atlas not found in any atlas folder: " + path);
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(LoadingPreloadTest, AGameTargetReadsItsWindowsAndWarmsThePoolButNotTheGalleryAtlas) {
  Corvane::EnterGameParm parm;
  parm.LevelID = 1011;
  parm.ResMapId = 1;
  Preload(Loading(ObjectArray{SceneType::Game, parm}));
  auto* rm = CorvaneKit::Asset::ResourcesManager::Instance();
  for (const char* window : {"ui/common/moreguest", "ui/common/levelretry", "ui/common/levelcompletedui",
                             "ui/common/levelfailedui"})
    EXPECT_TRUE(rm->IsCached(window)) << window;
  EXPECT_TRUE(AskedForAtlas("Map1GameAtlas/Map1GameAtlas"));
  Corvane::GameItemPool* pool = Corvane::GameItemPool::Instance();
  EXPECT_TRUE(pool->IsInitDone);
  // Key 1 is the ResMapId given in the parameters above.
  EXPECT_TRUE(pool->AnimatorPrewarmPoolMap[1]);
  EXPECT_FALSE(AskedForAtlas("GalleryGameCommonAtlas/GalleryGameCommonAtlas"));
}

TEST_F(LoadingPreloadTest, AWorldTargetReadsTheGalleryCommonAtlas) {
  // World 1 as the next world is what makes World1FgAtlas the expected atlas.
  ClientMgr::Instance()->NextWorldId = 1;
  Preload(Loading(ObjectArray{SceneType::World, EnterWorldParm{}}));
  EXPECT_TRUE(AskedForAtlas("World1FgAtlas/World1FgAtlas"));
  EXPECT_TRUE(AskedForAtlas("GalleryGameCommonAtlas/GalleryGameCommonAtlas"));
}

TEST_F(LoadingPreloadTest, TheEndlessEventReadsItsTwoAtlasesAndOtherEventsDoNot) {
  for (const EActivityType type : {EActivityType::OPS_EVENT_TYPE_ENDLESS, EActivityType::OPS_EVENT_TYPE_NO_DIE_CHALLENGE}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Entries of the first round would make AskedForAtlas answer true in the second, where the
    // endless event's atlases must not be asked for.
    log->entries.clear();
    EnterActivityParm parm;
    parm.ActivityType = type;
    Preload(Loading(ObjectArray{SceneType::Activity, parm}));
    // True in the first round and false in the second, so the same two checks prove both the
    // reading and its absence.
    const bool endless = type == EActivityType::OPS_EVENT_TYPE_ENDLESS;
    EXPECT_EQ(AskedForAtlas("EndlessAtlas/EndlessAtlas"), endless);
    EXPECT_EQ(AskedForAtlas("TournamentAtlas/TournamentAtlas"), endless);
  }
}

TEST_F(LoadingPreloadTest, TheBackKeyIsIgnoredWhileTheProgressChoiceIsOpen) {
  ClientMgr* client = ClientMgr::Instance();
  client->CurrWorldId = 1;
  // Differs from the current world, so going back shows as a change from 2 to 1.
  client->NextWorldId = 2;
  Corvane::EnterGameParm parm;
  parm.LevelID = 2011;
  LoadingController* loading = Loading(ObjectArray{SceneType::Game, parm});

  Corvane::ChooseProgressController::IsOpenWindow = true;
  loading->BackButtonCallback();
  EXPECT_FALSE(loading->ClickedBackButton);
  EXPECT_EQ(client->NextWorldId, 2) << "no way back to the map was asked";

  // The same press on the same controller now takes effect, which shows that the open window was
  // the reason it was ignored before.
  Corvane::ChooseProgressController::IsOpenWindow = false;
  loading->BackButtonCallback();
  EXPECT_TRUE(loading->ClickedBackButton);
  EXPECT_EQ(client->NextWorldId, 1) << "back to the current world's map";
}

}  // namespace
}  // namespace loading_preload_test
