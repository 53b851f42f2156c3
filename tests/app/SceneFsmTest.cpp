/*
 * Tests a scene state machine that accepts a change at once but carries it out two frames later,
 * after that frame's updates. Recording states write their hooks and the frame number to a shared
 * journal, from which the tests read order and timing. A driver component ticks the current state
 * and can make requests at chosen points of a frame. State factories are registered before the
 * machine is added to its object. The last test uses the underlying machine directly, where
 * changes happen at once.
 */
#include "app/SceneFsm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace scene_fsm_test {

namespace {

// Equality covers the frame too, so a search can ask for one hook in one particular frame.
struct Entry {
  std::string what;  // "Enter World", "Update Loading", "Exit Game", ...
  int64_t frame;
  bool operator==(const Entry&) const = default;
};

// The list is shared by the states and outlives a test, which is why SetUp clears it.
std::vector<Entry>& Journal() {
  static std::vector<Entry> journal;
  return journal;
}

const char* NameOf(SceneType type) {
  // Indexed by the enum's value, so the names must stay in the order of SceneType.
  static const char* const names[] = {"Non", "Loading", "World", "UpgradeShop", "Game", "Login", "Activity"};
  return names[static_cast<int>(type)];
}

// A scene state that writes its hooks, with the frame, to the journal.
class RecordingState : public SceneFsm::State {
 public:
  explicit RecordingState(SceneType type) : name(NameOf(type)) {}
  void Enter(const ObjectArray& objs) override {
    // Arguments and journal entry are stored before the throw, so a failed attempt can still be
    // seen.
    lastArgs = objs;
    Note("Enter");
    if (throwOnEnter) {
      // The flag is cleared first, so the state fails once and works the next time.
      throwOnEnter = false;
      throw std::runtime_error(name + " failed to enter");
    }
  }
  void Update(float) override { Note("Update"); }
  void Exit() override {
    Note("Exit");
    if (throwOnExit) {
      throwOnExit = false;
      throw std::runtime_error(name + " failed to exit");
    }
  }
  void Note(const std::string& hook) { Journal().push_back({hook + " " + name, engine::Time::FrameCount()}); }

  std::string name;
  ObjectArray lastArgs;
  bool throwOnEnter = false;
  bool throwOnExit = false;
};

// Stands in for the entry object's frame tick, and makes requests at chosen points.
class Driver : public engine::Behaviour {
 public:
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    // The state is ticked before the hook runs, so a request made in onUpdate comes after the
    // state's Update of that frame.
    SceneFsm::mInstance->UpdateCurrFSM(engine::Time::DeltaTime());
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

// Non is left out because it stands for no state; the tests expect a lookup of it to give null.
constexpr SceneType kAllTypes[] = {SceneType::Loading, SceneType::World, SceneType::UpgradeShop,
                                   SceneType::Game,    SceneType::Login, SceneType::Activity};

class SceneFsmTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Journal().clear();
    for (SceneType type : kAllTypes)
      SceneFsm::SetStateFactory(type, [type] { return std::make_unique<RecordingState>(type); });
    auto* go = engine::GameObject::Create("GameMain");
    // The machine's object has to outlive scene loads, which one test performs while a change is
    // waiting.
    engine::DontDestroyOnLoad(go);
    fsm = go->AddComponent<SceneFsm>();
    driver = go->AddComponent<Driver>();
  }
  void TearDown() override {
    // Factories are static and would otherwise carry over into later tests.
    for (SceneType type : kAllTypes) SceneFsm::SetStateFactory(type, nullptr);
    WorldTest::TearDown();
  }

  // The cast holds as long as the state was made by a factory that returns a RecordingState or a
  // class derived from it.
  RecordingState* StateOf(SceneType type) { return static_cast<RecordingState*>(fsm->GetSceneFsm(type)); }
  // Frames in which `what` was journaled.
  static std::vector<int64_t> FramesOf(const std::string& what) {
    std::vector<int64_t> frames;
    for (const Entry& e : Journal())
      if (e.what == what) frames.push_back(e.frame);
    return frames;
  }
  static std::vector<std::string> ChangesOnly() {
    std::vector<std::string> out;
    // Searching backwards from position 0 can only match at the start, so this drops entries such
    // as "Update World" and keeps the Enter and Exit ones.
    for (const Entry& e : Journal())
      if (e.what.rfind("Update", 0) != 0) out.push_back(e.what);
    return out;
  }

 public:
  // Public because each TEST_F body is a derived class, and C++ does not let its lambdas reach
  // protected members through a plain SceneFsmTest reference.
  SceneFsm* fsm = nullptr;
  Driver* driver = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(SceneFsmTest, InitStateEntersLoadingWithLoginAsTarget) {
  EXPECT_EQ(SceneFsm::mInstance.Get(), fsm);
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::Non);
  fsm->InitState();
  // The first state is entered at once, without a step.
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::Loading);
  EXPECT_EQ(fsm->GetPreSceneType(), SceneType::Non);
  // Loading is told where to go next through its first argument.
  const ObjectArray& args = StateOf(SceneType::Loading)->lastArgs;
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(std::any_cast<SceneType>(args[0]), SceneType::Login);
  EXPECT_EQ(StateOf(SceneType::Loading)->mTarget, fsm);
  EXPECT_EQ(fsm->GetSceneFsm(SceneType::Non), nullptr);
}

TEST_F(SceneFsmTest, AChangeLandsTwoFramesAfterTheRequestAfterThatFramesUpdates) {
  struct Case {
    const char* where;
    std::function<void(SceneFsmTest&, std::function<void()>)> arrange;  // makes the request in frame kRequest
  };
  constexpr int64_t kRequest = 3;
  const Case cases[] = {
      {"in an Update",
       [](SceneFsmTest& t, std::function<void()> ask) {
         t.driver->onUpdate = [ask] {
           if (engine::Time::FrameCount() == kRequest) ask();
         };
       }},
      {"in a LateUpdate",
       [](SceneFsmTest& t, std::function<void()> ask) {
         t.driver->onLateUpdate = [ask] {
           if (engine::Time::FrameCount() == kRequest) ask();
         };
       }},
      {"at the end of the frame",
       [](SceneFsmTest& t, std::function<void()> ask) {
         t.driver->onUpdate = [ask] {
           if (engine::Time::FrameCount() == kRequest) engine::World::AtEndOfFrame(ask);
         };
       }},
      {"between frames", [](SceneFsmTest&, std::function<void()>) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Each case starts from a new world and an empty journal, so the frame numbers below hold for
    // each of them.
    SetUp();
    fsm->InitState();
    auto record = std::make_shared<int>(42);
    auto ask = [this, record] { fsm->ChangeScene(SceneType::World, {SceneType::World, record}); };
    c.arrange(*this, ask);
    Step(kRequest);
    // Frame 3 has ended but frame 4 has not begun, so this request counts as one from frame 3.
    if (std::string(c.where) == "between frames") ask();
    // Runs to frame 6, the first in which the new state can be ticked.
    Step(3);

    // A request in frame 3 lands in frame 5, wherever in the frame it was made.
    EXPECT_EQ(FramesOf("Enter World"), (std::vector<int64_t>{kRequest + 2}));
    EXPECT_EQ(FramesOf("Exit Loading"), (std::vector<int64_t>{kRequest + 2}));
    const auto loadingUpdates = FramesOf("Update Loading");
    ASSERT_FALSE(loadingUpdates.empty());
    EXPECT_EQ(loadingUpdates.back(), kRequest + 2) << "the old state is still ticked in N+1 and N+2";
    // Frame 4 ticks the old state exactly once; waiting for the change neither skips nor repeats
    // its Update.
    EXPECT_EQ(std::count(loadingUpdates.begin(), loadingUpdates.end(), kRequest + 1), 1);
    EXPECT_EQ(FramesOf("Update World"), (std::vector<int64_t>{kRequest + 3}));
    // Within frame N+2 the old state's Update comes before the change.
    auto at = [](const std::string& what) {
      // A missing hook would give the journal's length. The frame checks above already cover the
      // three hooks looked up here.
      return std::find(Journal().begin(), Journal().end(), Entry{what, kRequest + 2}) - Journal().begin();
    };
    EXPECT_LT(at("Update Loading"), at("Exit Loading"));
    EXPECT_LT(at("Exit Loading"), at("Enter World"));
    EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::World);
    EXPECT_EQ(fsm->GetPreSceneType(), SceneType::Loading);
    TearDown();
  }
}

TEST_F(SceneFsmTest, TheArgumentsReachEnterWithTheRequestersRecord) {
  fsm->InitState();
  struct EnterWorldParm {
    int WorldId = -1;
  };
  auto parm = std::make_shared<EnterWorldParm>();
  parm->WorldId = 2;
  fsm->ChangeScene(SceneType::World, {SceneType::World, parm});
  // The request is made before the first frame, so two steps are enough to carry it out.
  Step(2);
  const ObjectArray& args = StateOf(SceneType::World)->lastArgs;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(std::any_cast<SceneType>(args[0]), SceneType::World);
  // Comparing the pointers shows that requester and state share one object, so a change made by
  // either is seen by both.
  EXPECT_EQ(std::any_cast<std::shared_ptr<EnterWorldParm>>(args[1]), parm) << "the very record, not a copy";
}

TEST_F(SceneFsmTest, RequestsAreNeitherMergedNorCancelled) {
  fsm->InitState();
  Step();
  // Drops the entry for Loading made by InitState, so the list below starts with the first
  // requested change.
  Journal().clear();
  // Frame 1 is over, so this and the next request both land in frame 3 and run in the order they
  // were made. World is entered and left within that one frame.
  fsm->ChangeScene(SceneType::World, {SceneType::World});
  fsm->ChangeScene(SceneType::Game, {SceneType::Game});
  Step();
  // Asked after frame 2, so it lands in frame 4.
  fsm->ChangeScene(SceneType::Loading, {SceneType::Login});
  Step(3);
  EXPECT_EQ(ChangesOnly(), (Strings{"Exit Loading", "Enter World", "Exit World", "Enter Game",  // frame 3
                                    "Exit Game", "Enter Loading"}));                           // frame 4
  EXPECT_EQ(FramesOf("Enter Game"), (std::vector<int64_t>{3}));
  EXPECT_EQ(FramesOf("Enter Loading"), (std::vector<int64_t>{4}));
  EXPECT_EQ(fsm->GetPreSceneType(), SceneType::Game);
}

TEST_F(SceneFsmTest, AChangeToTheCurrentStateExitsAndEntersItAgain) {
  fsm->InitState();
  Journal().clear();
  fsm->ChangeScene(SceneType::Loading, {SceneType::World});
  Step(2);
  // There is no shortcut for the state that is already current: both of its hooks run.
  EXPECT_EQ(ChangesOnly(), (Strings{"Exit Loading", "Enter Loading"}));
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::Loading);
  // The previous state is updated as in any other change, so both now name Loading.
  EXPECT_EQ(fsm->GetPreSceneType(), SceneType::Loading);
}

TEST_F(SceneFsmTest, APendingChangeSurvivesASceneLoad) {
  engine::SceneManager::RegisterBuilder("LoadingScene", [] { engine::GameObject::Create("LoadingCtr"); });
  fsm->InitState();
  fsm->ChangeScene(SceneType::World, {SceneType::World});
  // The load is asked for while the change is still waiting, so the two overlap.
  engine::SceneManager::LoadScene("LoadingScene");
  Step(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingScene");
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::World);
}

TEST_F(SceneFsmTest, AChangeToATypeWithoutStateIsReportedAndChangesNothing) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // This fixture does not reset the log handler, so the test keeps the old one and puts it back
  // itself.
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  fsm->InitState();
  fsm->ChangeScene(SceneType::Non, {});
  Step(3);
  engine::Debug::SetHandler(previous);
  // Non has the value 0, which is the number shown in the message.
  EXPECT_TRUE(log->Contains("no state for scene type 0"));
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::Loading);
  // The refused request must not block the machine, so an ordinary change is tried after it.
  fsm->ChangeScene(SceneType::World, {});
  Step(2);
  EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::World);
}

TEST_F(SceneFsmTest, AStateThatThrowsInExitOrEnterDoesNotBlockLaterChanges) {
  struct Case {
    const char* what;
    bool throwOnExit;
    // Exit runs before the current state is replaced, so a throw there leaves Loading in place.
    // Enter runs afterwards, so a throw there finds World already current.
    SceneType afterFailure;
  };
  const Case cases[] = {
      {"Exit throws: the old state stays current", true, SceneType::Loading},
      {"Enter throws: the new state is current", false, SceneType::World},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    auto previous = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
    fsm->InitState();
    // Exactly one of the two flags is set in each case. It clears itself when it fires, so Loading
    // can exit normally on the second attempt.
    StateOf(SceneType::Loading)->throwOnExit = c.throwOnExit;
    StateOf(SceneType::World)->throwOnEnter = !c.throwOnExit;
    fsm->ChangeScene(SceneType::World, {});
    Step(2);
    engine::Debug::SetHandler(previous);
    // Both exception texts contain these words, so one check serves both cases.
    EXPECT_TRUE(log->Contains("failed to"));
    EXPECT_EQ(fsm->GetCurrSceneType(), c.afterFailure);

    fsm->ChangeScene(SceneType::Game, {});
    Step(2);
    EXPECT_EQ(fsm->GetCurrSceneType(), SceneType::Game) << "the machine is not left changing";
    TearDown();
  }
}

// An Activity state that shows the event type it was entered with.
class EventSceneState : public RecordingState, public IActivitySceneState {
 public:
  EventSceneState() : RecordingState(SceneType::Activity) {}
  void Enter(const ObjectArray& objs) override {
    RecordingState::Enter(objs);
    // any_cast needs the stored type to be exactly int and throws for anything else. Without
    // arguments the earlier value stays.
    if (!objs.empty()) shown = std::any_cast<int>(objs[0]);
  }
  int ShownActivityType() const override { return shown; }
  // Zero until the first visit. Exit does not reset it, so the last type can still be read after
  // the state is left.
  int shown = 0;
};

TEST_F(SceneFsmTest, TheActivityTypeComesFromTheActivityStateAndOutlastsItsVisit) {
  // The fixture's Activity state does not implement IActivitySceneState, which gives -1. A state
  // that does but was not yet entered gives 0 instead.
  EXPECT_EQ(fsm->GetActivitySceneType(), -1) << "a state that shows no event";

  // A machine whose Activity state shows events.
  SceneFsm::SetStateFactory(SceneType::Activity, [] { return std::make_unique<EventSceneState>(); });
  // Added after the factory was replaced, so this machine gets the state that shows events.
  SceneFsm* events = engine::GameObject::Create("Events")->AddComponent<SceneFsm>();
  EXPECT_EQ(events->GetActivitySceneType(), 0) << "not visited yet";
  events->InitState();
  events->ChangeScene(SceneType::Activity, {36});
  Step(3);
  ASSERT_EQ(events->GetCurrSceneType(), SceneType::Activity);
  EXPECT_EQ(events->GetActivitySceneType(), 36);
  events->ChangeScene(SceneType::World, {});
  Step(3);
  ASSERT_EQ(events->GetCurrSceneType(), SceneType::World);
  EXPECT_EQ(events->GetActivitySceneType(), 36) << "kept by the state between visits";
}

// ---- the machine on its own ----

struct Owner {};

class ProbeState : public FsmState<Owner> {
 public:
  std::function<void()> onEnter;
  // Used without a check, so it must be set before the state is entered.
  std::vector<std::string>* journal = nullptr;
  std::string name;
  void Enter(const ObjectArray&) override {
    journal->push_back("Enter " + name);
    // Runs while the machine is still in the middle of the change, which is what the test needs
    // for a nested request.
    if (onEnter) onEnter();
  }
  void Exit() override { journal->push_back("Exit " + name); }
};

TEST(FsmStateMachineTest, NullStatesAndChangesFromInsideAChangeAreIgnored) {
  Owner owner;
  FsmStateMachine<Owner> machine(&owner);
  std::vector<std::string> journal;
  ProbeState a, b, c;
  for (auto [s, n] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{&c, "c"}}) {
    s->journal = &journal;
    s->name = n;
  }

  // With nothing to enter and nothing to go back to, both calls leave the machine without a
  // current state.
  machine.InitCurrentState(nullptr, {});
  machine.ReverToPreviousState();  // no previous state yet
  EXPECT_EQ(machine.GetCurrentState(), nullptr);

  machine.InitCurrentState(&a, {});
  EXPECT_EQ(a.mTarget, &owner);
  // A direct change from inside Enter is dropped; the outer change completes.
  b.onEnter = [&] { machine.ChangeState(&c, {}); };
  machine.ChangeState(&b, {});
  EXPECT_EQ(machine.GetCurrentState(), &b);
  EXPECT_EQ(machine.GetPreviousState(), &a);
  // A null target is ignored before b is exited, as the journal at the end shows.
  machine.ChangeState(nullptr, {});
  EXPECT_EQ(machine.GetCurrentState(), &b);

  b.onEnter = nullptr;
  // Going back is a change like any other: b is exited, a is entered, and b becomes the previous
  // state.
  machine.ReverToPreviousState();
  EXPECT_EQ(machine.GetCurrentState(), &a);
  EXPECT_EQ(machine.GetPreviousState(), &b);
  // No entry for c appears, so the nested request was dropped and not postponed.
  EXPECT_EQ(journal, (std::vector<std::string>{"Enter a", "Exit a", "Enter b", "Exit b", "Enter a"}));
}

}  // namespace

}  // namespace scene_fsm_test
