/*
 * Checks how singletons are found, created, initialised and replaced within a world. Instance() on
 * a manager first looks for a live component in the scene and creates a persistent holder only
 * when there is none, running InitImmediately just for the one it creates. A scene singleton
 * differs in that Init also runs on a component that was found. The small classes below count
 * these calls, and the tests compare the counts with the pointers returned.
 */
#include "engine/Singleton.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"

namespace CorvaneKit::Storage {
class CountingManager : public Manager<CountingManager> {
 public:
  // Static, so the count carries on when one instance is destroyed and another takes its place.
  static inline int inits = 0;
  int frames = 0;
  void Update() override { ++frames; }

 protected:
  void InitImmediately() override { ++inits; }
};
}  // namespace CorvaneKit::Storage

namespace nested {
class Outer : public Manager<Outer> {
 public:
  class Inner* inner = nullptr;

 protected:
  void InitImmediately() override;
};
class Inner : public Manager<Inner> {};
// Defined after Inner, because calling Inner::Instance() needs the complete class. It runs while
// Outer is still being created, so a single non-recursive lock shared by both types would block
// here forever.
void Outer::InitImmediately() { inner = Inner::Instance(); }
}  // namespace nested

namespace {

using CorvaneKit::Storage::CountingManager;
using nested::Inner;
using nested::Outer;

class Plain : public Singleton<Plain> {
 public:
  int value = 0;
};

class Scened : public SceneSingleton<Scened> {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class SingletonTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The count is static and would otherwise carry over from the previous test.
    CountingManager::inits = 0;
  }
};

TEST_F(SingletonTest, CreatesOneNamedPersistentHolderAndInitsOnce) {
  CountingManager* a = CountingManager::Instance();
  CountingManager* b = CountingManager::Instance();
  EXPECT_EQ(a, b);
  EXPECT_EQ(CountingManager::inits, 1);
  EXPECT_EQ(a->gameObject()->Name(), "CorvaneKit.Storage.CountingManager (Singleton)");
  EXPECT_TRUE(a->gameObject()->IsPersistent());
  // A single root object shows that the second Instance() call built no further holder.
  EXPECT_EQ(engine::GameObject::Roots().size(), 1u);
  // It gets the engine's frame step.
  Step(3);
  EXPECT_EQ(a->frames, 3);
  // Kept across scene loads.
  engine::SceneManager::RegisterBuilder("Next", [] {});
  engine::SceneManager::LoadScene("Next");
  Step();
  EXPECT_EQ(CountingManager::Instance(), a);
}

TEST_F(SingletonTest, FindsAnExistingComponentWithoutInit) {
  auto* go = engine::GameObject::Create("PlacedInScene");
  auto* placed = go->AddComponent<CountingManager>();
  EXPECT_EQ(CountingManager::Instance(), placed);
  // A component placed by hand is used as it stands: it is not initialised, renamed or made
  // persistent.
  EXPECT_EQ(CountingManager::inits, 0);
  EXPECT_EQ(go->Name(), "PlacedInScene");
  EXPECT_FALSE(go->IsPersistent());
}

// The lookup sees what FindObjectOfType sees: active objects only, depth
// first from the roots, components not destroyed.
TEST_F(SingletonTest, FindsOnlyActiveLiveComponentsDepthFirst) {
  auto* hidden = engine::GameObject::Create("Hidden");
  hidden->AddComponent<CountingManager>();
  hidden->SetActive(false);
  auto* root = engine::GameObject::Create("Root");
  auto* gone = engine::GameObject::Create("Gone", root)->AddComponent<CountingManager>();
  engine::DestroyImmediate(gone);
  auto* deep = engine::GameObject::Create("Deep", engine::GameObject::Create("Middle", root));
  auto* found = deep->AddComponent<CountingManager>();
  engine::GameObject::Create("Later")->AddComponent<CountingManager>();
  // Hidden comes first but is inactive, and the component on Gone is destroyed. The search goes
  // down through Middle to Deep before it reaches the later root.
  EXPECT_EQ(engine::FindObjectOfType<CountingManager>(), found);
  EXPECT_EQ(CountingManager::Instance(), found);
  EXPECT_EQ(CountingManager::inits, 0);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedAndReinitialised) {
  CountingManager* first = CountingManager::Instance();
  engine::Destroy(first->gameObject());
  // Destroy takes effect only with the frame step, so the step must come before the next lookup.
  Step();
  CountingManager* second = CountingManager::Instance();
  // The new pointer is not compared with the first, whose memory may have been reused; the init
  // count proves the replacement.
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(CountingManager::inits, 2);
}

TEST_F(SingletonTest, NestedCreationUsesSeparateLocksAndWorkerReadsTheHeldInstance) {
  Outer* outer = Outer::Instance();
  ASSERT_NE(outer->inner, nullptr);
  EXPECT_EQ(outer->inner, Inner::Instance());
  Outer* seen = nullptr;
  std::thread worker([&] { seen = Outer::Instance(); });
  // Joining before the read makes the worker's write to seen visible here without a lock.
  worker.join();
  EXPECT_EQ(seen, outer);
}

TEST_F(SingletonTest, PlainAndSceneSingletons) {
  Plain::Instance().value = 5;
  EXPECT_EQ(Plain::Instance().value, 5);
  Scened* s = Scened::Instance();
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(Scened::Instance()->inits, 1);  // live instance: no Init
  engine::World::Reset();
  EXPECT_EQ(Plain::Instance().value, 0);  // fresh after a reset
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<Scened>();
  EXPECT_EQ(Scened::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);  // Init runs on a found one too
}

}  // namespace
