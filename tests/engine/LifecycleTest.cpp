// Lifecycle order across frames, deferred destroy and null handles.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Recorders append here while it is non-null. It points at the running fixture's log, so a test
// reads back the callbacks of every object in one combined order.
std::vector<std::string>* gLog = nullptr;

// Logs its lifecycle callbacks as "id:callback@frame". On an active object Awake and OnEnable run
// inside AddComponent, before the caller can set id, so those two lines carry the default "r"
// while later ones carry the id given afterwards.
class Recorder : public Behaviour {
 public:
  std::string id = "r";
  // The note comes before the hook, so whatever the hook creates, destroys or deactivates is
  // logged after this object's own Awake line.
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); if (onUpdate) onUpdate(this); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  std::function<void(Recorder*)> onUpdate;
  std::function<void(Recorder*)> onAwake;

 private:
  // The frame number is read at the moment of the call: id "a" updating in the first stepped frame
  // gives "a:Update@1", while callbacks fired before any Step end in "@0".
  void Note(const char* what) { if (gLog) gLog->push_back(id + ":" + what + "@" + std::to_string(Time::FrameCount())); }
};

class LifecycleTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gLog = &log;
  }
  // The base teardown runs while gLog is still set, so callbacks it sets off find a live vector.
  // The pointer is cleared afterwards because log dies with the fixture.
  void TearDown() override {
    WorldTest::TearDown();
    gLog = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(LifecycleTest, OrderAcrossFramesIncludingObjectsCreatedDuringUpdate) {
  auto* a = GameObject::Create("A")->AddComponent<Recorder>();
  a->id = "a";  // Awake and OnEnable already ran (frame 0) under the default id
  bool spawned = false;
  // Update runs in both stepped frames, so the flag keeps the second one from creating another B.
  // The captures are by reference, which holds because the hook runs inside Step, while these
  // locals are alive.
  a->onUpdate = [&](Recorder*) {
    if (spawned) return;
    spawned = true;
    auto* b = GameObject::Create("B")->AddComponent<Recorder>();
    b->id = "b";
  };
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "r:Awake@0", "r:OnEnable@0",                  // on AddComponent
                     "a:Start@1", "a:Update@1",                    // frame 1
                     "r:Awake@1", "r:OnEnable@1",                  // b, created inside a's Update
                     "a:LateUpdate@1",                             // b has not started yet
                     "b:Start@2",                                  // frame 2: starts come first
                     "a:Update@2", "b:Update@2", "a:LateUpdate@2", "b:LateUpdate@2"}));
}

// Adding a component to an inactive object calls nothing, not even Awake. SetActive(true) then
// wakes it at once, between frames, so Awake and OnEnable show frame 1, the frame already
// finished, and Start waits for frame 2.
TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* go = GameObject::Create("Sleeper");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"r:Awake@1", "r:OnEnable@1", "r:Start@2", "r:Update@2",
                                           "r:LateUpdate@2"}));
  log.clear();
  go->SetActive(false);
  Step();
  // The line comes from SetActive itself, hence frame 2. The Step after it moves to frame 3 and
  // adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"r:OnDisable@2"}));
  EXPECT_FALSE(r->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndReactivationDoesNotRewake) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>();
  Step();
  log.clear();
  parent->SetActive(false);
  // ActiveSelf is the object's own flag and stays true; ActiveInHierarchy also takes the parents
  // into account.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r:OnDisable@1", "r:OnEnable@1"}));
}

// An activation walks the components and children its object had when it
// began; what a callback destroys on the way is passed over (and still
// readable), what it adds wakes as it is added, not twice.
TEST_F(LifecycleTest, ActivationWalksWhatItFoundWhileCallbacksChangeTheTree) {
  GameObject* root = GameObject::Create("Root");
  // With the root inactive before any component is added, ids and hooks can be set before the
  // first Awake. That is why the lines below start with "a" and not "r".
  root->SetActive(false);
  GameObject* first = GameObject::Create("First", root);
  GameObject* second = GameObject::Create("Second", root);
  GameObject* third = GameObject::Create("Third", root);
  auto* a = first->AddComponent<Recorder>();
  auto* b = first->AddComponent<Recorder>();
  auto* c = second->AddComponent<Recorder>();
  auto* d = third->AddComponent<Recorder>();
  a->id = "a";
  b->id = "b";
  c->id = "c";
  d->id = "d";
  a->onAwake = [&](Recorder*) {
    // b and second are destroyed before the walk gets to them, so b and c leave no line in the
    // log, OnDestroy included.
    DestroyImmediate(b);
    // The id is assigned once AddComponent has returned, so the new component wakes as "r" and
    // turns up as "added" from its next callback on. The same goes for "late" below.
    first->AddComponent<Recorder>()->id = "added";
    DestroyImmediate(second);
    GameObject::Create("Fourth", root)->AddComponent<Recorder>()->id = "late";
  };
  // d is between its Awake and its OnEnable when this runs. Components already enabled get
  // OnDisable, while d gets neither OnEnable nor OnDisable in this walk.
  d->onAwake = [&](Recorder*) { root->SetActive(false); };  // flips the walk back while it runs
  root->SetActive(true);
  // The first "r" pair is "added", the second is "late", both woken inside a's Awake hook.
  // a:OnEnable follows when that hook returns, then the walk passes over second and goes on to
  // third.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake@0", "r:Awake@0", "r:OnEnable@0", "r:Awake@0", "r:OnEnable@0",
                                           "a:OnEnable@0", "d:Awake@0", "a:OnDisable@0", "added:OnDisable@0",
                                           "late:OnDisable@0"}));
  EXPECT_EQ(first->GetComponents<Recorder>().size(), 2u);
  // First, Third and Fourth remain, so the child created during the walk sits last, at index 2.
  ASSERT_EQ(root->ChildCount(), 3);
  EXPECT_EQ(root->GetChild(2)->Name(), "Fourth");
  EXPECT_FALSE(root->ActiveInHierarchy());
  log.clear();
  root->SetActive(true);
  // d is enabled for the first time here without a second Awake: its Awake counted although its
  // enabling was cut short. A repeated Awake would run the hook again and deactivate the root once
  // more.
  EXPECT_EQ(log, (std::vector<std::string>{"a:OnEnable@0", "added:OnEnable@0", "d:OnEnable@0", "late:OnEnable@0"}));
}

// Notes its object's name with each callback.
class NameNoter : public Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }

 private:
  // The name comes from the layout, so no id has to be set by hand. Two components on the same
  // object write identical lines, which is how C appears twice.
  void Note(const char* what) { if (gLog) gLog->push_back(gameObject()->Name() + ":" + what); }
};

// A layout built under an inactive holder wakes nothing; activating the
// holder wakes the tree once, depth first, each object's components in order,
// and passes over the inactive branch and what lies below it.
TEST_F(LifecycleTest, ABuiltSubtreeWakesDepthFirstWhenItsHolderIsActivated) {
  // The layout names its component type as text, so the class has to be registered under that name
  // before Build runs.
  ComponentRegistry::Register<NameNoter>("NameNoter");
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  GameObject* built = Layout::Build(nlohmann::json::parse(R"({"name": "A", "components": [{"type": "NameNoter"}],
      "children": [
        {"name": "B", "components": [{"type": "NameNoter"}], "children": [
          {"name": "C", "components": [{"type": "NameNoter"}, {"type": "NameNoter"}]},
          {"name": "Empty"}]},
        {"name": "D", "active": false, "components": [{"type": "NameNoter"}], "children": [
          {"name": "DChild", "components": [{"type": "NameNoter"}]}]},
        {"name": "E", "components": [{"type": "NameNoter"}]}]})"),
                                    holder);
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(log.empty());
  holder->SetActive(true);
  // Each component gets its Awake and OnEnable together before the next one wakes, as the two C
  // pairs show. Empty has no component to log, and D keeps DChild silent as well.
  EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C:Awake", "C:OnEnable",
                                           "C:Awake", "C:OnEnable", "E:Awake", "E:OnEnable"}));
  log.clear();
  holder->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"A:OnDisable", "B:OnDisable", "C:OnDisable", "C:OnDisable", "E:OnDisable"}));
  log.clear();
  // The holder is still inactive, so setting D's own flag wakes nothing yet. On the next
  // activation D and DChild get their first Awake, in tree order between C and E, while the others
  // only get OnEnable.
  built->Find("D")->SetActive(true);
  holder->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"A:OnEnable", "B:OnEnable", "C:OnEnable", "C:OnEnable", "D:Awake",
                                           "D:OnEnable", "DChild:Awake", "DChild:OnEnable", "E:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesReadNull) {
  GameObject* go = GameObject::Create("Doomed");
  GameObject* child = GameObject::Create("Child", go);
  auto* r = child->AddComponent<Recorder>();
  Ref<GameObject> goRef = go;
  Ref<GameObject> childRef = child;
  Ref<Recorder> compRef = r;
  r->onUpdate = [&](Recorder*) {
    // The destroyed object is the parent of the one whose Update is running, so the request covers
    // the caller itself. It takes effect once the frame's passes are done.
    Destroy(go);
    // Still there for the rest of this frame.
    EXPECT_TRUE(goRef);
    EXPECT_TRUE(compRef);
  };
  Step();
  // All three handles turn null, though Destroy was called on the parent alone: the child and its
  // component went with it.
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(goRef.Get(), nullptr);
  // The rest of the frame still ran; then OnDisable and OnDestroy.
  ASSERT_GE(log.size(), 3u);
  // Awake, OnEnable, Start and Update come earlier in the log, so just the tail is compared. The
  // "@1" on OnDestroy shows that the destruction still belongs to the frame that asked for it.
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"r:LateUpdate@1", "r:OnDisable@1", "r:OnDestroy@1"}));
  EXPECT_TRUE(GameObject::Roots().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("Keeper");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref = r;
  Destroy(r);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Roots().size(), 1u);
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotUpdatedButStillExists) {
  auto* r = GameObject::Create("X")->AddComponent<Recorder>();
  Step();
  // OnDisable is logged right here and cleared on the next line, so an empty log after three more
  // frames means that no pass reached the behaviour.
  r->SetEnabled(false);
  log.clear();
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{}));
  r->SetEnabled(true);
  Step();
  // One frame plus three disabled ones make 4, so OnEnable shows 4 and the next Update 5. Start is
  // missing because it already ran in frame 1.
  EXPECT_EQ(log, (std::vector<std::string>{"r:OnEnable@4", "r:Update@5", "r:LateUpdate@5"}));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  // Created first, so its Update throws before good's turn comes; good's line then shows that the
  // pass went on after the exception.
  auto* bad = GameObject::Create("Bad")->AddComponent<Recorder>();
  bad->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
  auto* good = GameObject::Create("Good")->AddComponent<Recorder>();
  good->id = "good";
  Step();
  Debug::SetHandler(nullptr);
  EXPECT_TRUE(handler->Contains("boom"));
  EXPECT_NE(std::find(log.begin(), log.end(), "good:Update@1"), log.end());
}

TEST_F(LifecycleTest, ApplicationNoticesReachLiveBehaviours) {
  struct Listener : Behaviour {
    std::vector<std::string> got;
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  auto* l = GameObject::Create("L")->AddComponent<Listener>();
  Step();
  int lowMemory = 0;
  // Low memory goes to registered handlers, so it raises the counter and adds nothing to what the
  // listener got.
  World::AddLowMemoryHandler([&] { ++lowMemory; });
  World::SendApplicationFocus(false);
  World::SendApplicationPause(true);
  World::SendApplicationQuit();
  World::SendLowMemory();
  EXPECT_EQ(l->got, (std::vector<std::string>{"blur", "pause", "quit"}));
  EXPECT_EQ(lowMemory, 1);
}

// The Update and LateUpdate passes visit only classes that override them; the
// order of calls, enable and disable, copies and notices stay as before.
class OnlyLate : public Behaviour {
 public:
  std::string id;
  // gLog is used without a null check, so this class needs the fixture's log to be attached
  // whenever it is updated. PrivateUpdate has the same need.
  void LateUpdate() override { gLog->push_back(id + ":LateUpdate"); }
};
// Virtual dispatch ignores access, so a private override must be found and called like a public
// one.
class PrivateUpdate : public Behaviour {
 public:
  std::string id;

 private:
  void Update() override { gLog->push_back(id + ":Update"); }
};
// Overrides neither frame hook, so both passes leave it out, yet it must still count as live and
// receive notices.
class NoHooks : public Behaviour {
 public:
  int focusNotices = 0;
  void OnApplicationFocus(bool) override { ++focusNotices; }
};
// Declares no hook itself; the passes must recognise those it inherits from Recorder.
class InheritsHooks : public Recorder {};

TEST_F(LifecycleTest, FramePassesReachEveryOverrideInOrderAcrossDisableAndCopies) {
  auto* a = GameObject::Create("A")->AddComponent<Recorder>();
  a->id = "a";
  auto* quiet = GameObject::Create("Q")->AddComponent<NoHooks>();
  GameObject::Create("C")->AddComponent<OnlyLate>()->id = "c";
  GameObject* dObject = GameObject::Create("D");
  dObject->AddComponent<PrivateUpdate>()->id = "d";
  GameObject::Create("E")->AddComponent<InheritsHooks>()->id = "e";
  Step();
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Update@2", "d:Update", "e:Update@2", "a:LateUpdate@2", "c:LateUpdate",
                                           "e:LateUpdate@2"}));
  // Disabled, then enabled again: it goes to the end of both passes.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Instantiate(dObject);  // the copy keeps its class's hooks
  // This frame takes in the copy's first callbacks, so the log cleared afterwards shows a settled
  // order.
  Step();
  log.clear();
  Step();
  // Enabling a again put it behind e, and the copy came later still, so the second "d" is the
  // copy, which also took over the id.
  EXPECT_EQ(log, (std::vector<std::string>{"d:Update", "e:Update@4", "a:Update@4", "d:Update", "c:LateUpdate",
                                           "e:LateUpdate@4", "a:LateUpdate@4"}));
  // A behaviour without frame hooks is still live: it gets notices and counts.
  World::SendApplicationFocus(true);
  EXPECT_EQ(quiet->focusNotices, 1);
  // a, quiet, c, d, e and the copy of d make six. Disabling quiet below takes it out of the count
  // as well as out of the notices.
  EXPECT_EQ(World::LiveBehaviourCount(), 6u);
  quiet->SetEnabled(false);
  World::SendApplicationFocus(true);
  EXPECT_EQ(quiet->focusNotices, 1);
  EXPECT_EQ(World::LiveBehaviourCount(), 5u);
}

TEST_F(LifecycleTest, ResetRunsHooksOnceAndEmptiesTheWorld) {
  GameObject* keep = GameObject::Create("Persistent");
  // Marked to survive a scene load, yet Reset must remove it too.
  DontDestroyOnLoad(keep);
  int hookRuns = 0;
  World::AddResetHook([&] { ++hookRuns; });
  Time::SetTimeScale(0.5f);
  Step(3);
  World::Reset();
  World::Reset();
  // Two resets but one run: the first Reset uses the hook up, so code that needs it again has to
  // register it again.
  EXPECT_EQ(hookRuns, 1);
  EXPECT_TRUE(GameObject::Roots().empty());
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::TimeScale(), 1.f);
}

}  // namespace
