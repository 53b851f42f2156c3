/*
 * Exercises the object pool through its static calls: a template object or a resource path goes
 * in, a copy comes out, and giving the copy back makes it idle for the next spawn. The tests read
 * the idle and spawned lists to see where a copy has ended up. Ordinary destruction takes effect
 * with the next step, so the tests hold a Ref, step one frame and then ask whether the object is
 * gone. Path templates come from a temporary directory in one fixture and from a fake loader in
 * the last test.
 */
#include "app/ObjectPoolManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace object_pool_test {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Empty behaviour that lets the tests ask for copies by component type.
class Marker : public engine::Behaviour {};

class ObjectPoolTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    // The template is an ordinary live object in the scene. Copies take their name from it, as
    // "Cell(Clone)".
    tpl = GameObject::Create("Cell");
  }
  void TearDown() override {
    // The log handler and the loader are set globally, so both are cleared here; otherwise the
    // next test would inherit them.
    engine::Debug::SetHandler(nullptr);
    // One test installs a loader that captures its local vectors by reference, so that loader must
    // be gone before another test can load a path.
    ObjectPoolManager::SetResourceLoader({});
    WorldTest::TearDown();
  }
  static std::vector<GameObject*> Pooled(GameObject* prefab) { return ObjectPoolManager::GetPooled(prefab); }
  static std::vector<GameObject*> Spawned(GameObject* prefab) { return ObjectPoolManager::GetSpawned(prefab); }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  GameObject* tpl = nullptr;
};

TEST_F(ObjectPoolTest, SpawnWithoutPoolMakesPoolOfOneAndHandsItOut) {
  GameObject* parent = GameObject::Create("List");
  GameObject* copy = ObjectPoolManager::Spawn(tpl, parent, {1, 2, 3}, engine::Quaternion::Euler({0, 90, 0}));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, tpl);
  EXPECT_EQ(copy->Name(), "Cell(Clone)");
  EXPECT_EQ(copy->Parent(), parent);
  EXPECT_TRUE(copy->ActiveSelf());
  // Position and rotation are read back as local values, so they are relative to the parent passed
  // to Spawn.
  EXPECT_EQ(copy->transform()->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_TRUE(engine::Approximately(copy->transform()->LocalEulerAngles(), {0, 90, 0}));
  // CountPool counts pools, not copies: one template gives one pool.
  EXPECT_EQ(ObjectPoolManager::CountPool(), 1);
  // The new copy goes straight out, so the idle list is empty while the spawned list holds it.
  EXPECT_TRUE(Pooled(tpl).empty());
  EXPECT_EQ(Spawned(tpl), std::vector<GameObject*>{copy});
  // The lookup goes by the template's name; the name of a copy finds nothing.
  EXPECT_TRUE(ObjectPoolManager::ExistResInPool("Cell"));
  EXPECT_FALSE(ObjectPoolManager::ExistResInPool("Cell(Clone)"));

  // An existing pool is never refilled.
  ObjectPoolManager::CreatePool(tpl, 5);
  // A refill would have left five idle copies here.
  EXPECT_TRUE(Pooled(tpl).empty());
}

TEST_F(ObjectPoolTest, CreatePoolMakesInactiveCopiesUnderTheHiddenRoot) {
  ObjectPoolManager::CreatePool(tpl, 3);
  std::vector<GameObject*> idle = Pooled(tpl);
  ASSERT_EQ(idle.size(), 3u);
  // The root is one persistent object that parents the idle copies of the pool.
  GameObject* root = ObjectPoolManager::Instance().Root();
  EXPECT_EQ(root->Name(), "ObjectPoolManager (Singleton)");
  EXPECT_TRUE(root->IsPersistent());
  for (GameObject* copy : idle) {
    EXPECT_EQ(copy->Parent(), root);
    EXPECT_FALSE(copy->ActiveSelf());
  }
  EXPECT_TRUE(tpl->ActiveSelf());  // the template's state is restored

  // Idle copies live across scene loads.
  Ref<GameObject> kept = idle[0];
  // The builder creates nothing, so a copy found after the load must have survived it.
  engine::SceneManager::RegisterBuilder("Next", [] {});
  engine::SceneManager::LoadScene("Next");
  Step();
  // A Ref tests false once its object has been destroyed, so this proves the copy itself is still
  // alive.
  EXPECT_TRUE(kept);
}

TEST_F(ObjectPoolTest, CopiesComeBackOutInTheOrderTheyWereRecycled) {
  ObjectPoolManager::CreatePool(tpl, 2);
  // Taken before the first Spawn, because copies leave the idle list as they are handed out.
  const std::vector<GameObject*> created = Pooled(tpl);
  GameObject* a = ObjectPoolManager::Spawn(tpl);
  GameObject* b = ObjectPoolManager::Spawn(tpl);
  GameObject* c = ObjectPoolManager::Spawn(tpl);  // the pool ran empty: a new copy
  // The idle list is a queue: the copy created first leaves first.
  EXPECT_EQ(a, created[0]);
  EXPECT_EQ(b, created[1]);
  EXPECT_EQ(Spawned(tpl), (std::vector<GameObject*>{a, b, c}));

  // The odd scale must not reach the next user; the check after the second respawn expects it to
  // be back at one.
  c->transform()->SetLocalScale({3, 3, 3});
  // The order b, c, a differs from the spawn order a, b, c and from its reverse, so the list below
  // can only match if the order of recycling decides.
  ObjectPoolManager::Recycle(b);
  ObjectPoolManager::Recycle(c);
  ObjectPoolManager::Recycle(a);
  EXPECT_EQ(Pooled(tpl), (std::vector<GameObject*>{b, c, a}));
  EXPECT_FALSE(c->ActiveSelf());
  EXPECT_EQ(c->Parent(), ObjectPoolManager::Instance().Root());

  // Three copies are idle at this point, so the three spawns that follow create nothing new and
  // empty the list again.
  EXPECT_EQ(ObjectPoolManager::Spawn(tpl), b);
  GameObject* again = ObjectPoolManager::Spawn(tpl);
  EXPECT_EQ(again, c);
  EXPECT_EQ(again->transform()->LocalScale(), Vector3::One());
  // Recycling had put the copy under the hidden root; a Spawn without a parent takes it out again
  // to the top level.
  EXPECT_EQ(again->Parent(), nullptr);
  EXPECT_EQ(ObjectPoolManager::Spawn(tpl), a);
  EXPECT_TRUE(Pooled(tpl).empty());
}

TEST_F(ObjectPoolTest, RecyclingWhatIsNotSpawnedDestroysItAndSpawnSkipsTheDead) {
  Ref<GameObject> stray = GameObject::Create("Stray");
  // The stray was never handed out by a pool, so there is no list to return it to and it is
  // destroyed instead.
  ObjectPoolManager::Recycle(stray.Get());
  Step();
  EXPECT_FALSE(stray);

  Ref<GameObject> copy = ObjectPoolManager::Spawn(tpl);
  // The first call makes the copy idle. The second no longer finds it among the spawned ones and
  // destroys it, which leaves a dying object as the next idle entry for Spawn to step over.
  ObjectPoolManager::Recycle(copy.Get());
  ObjectPoolManager::Recycle(copy.Get());  // no longer spawned: destroyed
  GameObject* next = ObjectPoolManager::Spawn(tpl);  // same frame: the dying copy is skipped
  EXPECT_NE(next, copy.Get());
  Step();
  EXPECT_FALSE(copy);
  // The copy that was handed out outlives the step in which the dying one goes.
  EXPECT_TRUE(Ref<GameObject>(next));

  // A copy destroyed elsewhere while idle is dropped on the way.
  ObjectPoolManager::Recycle(next);
  // Destroys at once, without waiting for a step, so the pool still has an entry for an object
  // that is already gone.
  engine::DestroyImmediate(next);
  GameObject* fresh = ObjectPoolManager::Spawn(tpl);
  // The address is not compared with the old one, since a new object may be allocated at the same
  // place.
  ASSERT_NE(fresh, nullptr);
  // The dead entry was removed while Spawn searched, not left behind in the idle list.
  EXPECT_TRUE(Pooled(tpl).empty());
}

TEST_F(ObjectPoolTest, ParkedCopyStaysSpawnedAndIsNotHandedOut) {
  GameObject* parked = ObjectPoolManager::Spawn(tpl);
  // Parking hides the copy and moves it under the root as Recycle does, but keeps it in the
  // spawned list, so it stays reserved for whoever parked it.
  ObjectPoolManager::VirtualRecycle(parked);
  EXPECT_FALSE(parked->ActiveSelf());
  EXPECT_EQ(parked->Parent(), ObjectPoolManager::Instance().Root());
  EXPECT_EQ(Spawned(tpl), std::vector<GameObject*>{parked});
  // With no idle copy to give, Spawn has to make a second one. RecycleAll below therefore returns
  // two.
  EXPECT_NE(ObjectPoolManager::Spawn(tpl), parked);

  // RecycleAll gives back every spawned copy, parked ones too, in spawn order.
  ObjectPoolManager::RecycleAll(tpl);
  EXPECT_TRUE(Spawned(tpl).empty());
  ASSERT_EQ(Pooled(tpl).size(), 2u);
  // The parked copy was spawned first, so it comes first in the idle list.
  EXPECT_EQ(Pooled(tpl)[0], parked);

  // Parking something that never came from a pool destroys it.
  Ref<GameObject> stray = GameObject::Create("Stray");
  ObjectPoolManager::VirtualRecycle(stray.Get());
  Step();
  EXPECT_FALSE(stray);
}

TEST_F(ObjectPoolTest, AfterQuitGivingBackDoesNothing) {
  GameObject* copy = ObjectPoolManager::Spawn(tpl);
  GameObject* stray = GameObject::Create("Stray");
  Step();  // the quit watcher is live from its first frame
  engine::World::SendApplicationQuit();
  EXPECT_TRUE(ObjectPoolManager::gShutdown);
  // Before the quit, these calls would move the copy under the root or destroy the stray.
  // Afterwards they must leave both alone.
  ObjectPoolManager::Recycle(copy);
  ObjectPoolManager::Recycle(stray);
  ObjectPoolManager::VirtualRecycle(copy);
  // Emptied so that the check below covers just the next call, which in normal running logs an
  // error for a path that has no pool.
  log->entries.clear();
  ObjectPoolManager::DestroyAllWithRes("Pools/Any");
  EXPECT_TRUE(log->entries.empty());
  // The step gives a wrongly requested destruction time to take effect before the Refs are tested.
  Ref<GameObject> kept = copy, strayKept = stray;
  Step();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(strayKept);
  // Still active and still listed as spawned, so neither Recycle nor VirtualRecycle touched it.
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(Spawned(tpl), std::vector<GameObject*>{copy});
}

TEST_F(ObjectPoolTest, DestroyingKeepsOrDropsThePoolAsEachFormSays) {
  ObjectPoolManager::CreatePool(tpl, 2);
  Ref<GameObject> out = ObjectPoolManager::Spawn(tpl);
  // Of the two copies one is out, so the idle list holds just this one.
  Ref<GameObject> idle = Pooled(tpl)[0];

  ObjectPoolManager::DestroyPooled(tpl);  // idle copies only
  Step();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(out);
  EXPECT_EQ(ObjectPoolManager::CountPool(), 1);

  ObjectPoolManager::DestroyAll(tpl);  // spawned ones too; the empty pool stays
  Step();
  EXPECT_FALSE(out);
  EXPECT_EQ(ObjectPoolManager::CountPool(), 1);
  EXPECT_TRUE(Spawned(tpl).empty());

  // DestroyAll(): every copy of every pool; Spawn then skips the dead entries.
  GameObject* other = GameObject::Create("Other");
  // This spawn finds the pool that DestroyAll(tpl) left empty and adds a new copy to it.
  Ref<GameObject> a = ObjectPoolManager::Spawn(tpl);
  Ref<GameObject> b = ObjectPoolManager::Spawn(other);
  // Now a is spawned and b is idle, so the call below has to reach both lists.
  ObjectPoolManager::Recycle(b.Get());
  ObjectPoolManager::DestroyAll();
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  GameObject* fresh = ObjectPoolManager::Spawn(other);
  ASSERT_NE(fresh, nullptr);
  // Both pools, for tpl and for other, remain after their copies are destroyed.
  EXPECT_EQ(ObjectPoolManager::CountPool(), 2);
}

TEST_F(ObjectPoolTest, TypedFormsGiveTheComponentOfEachCopy) {
  // Added before the pool is created, so that the copies are cloned with the component.
  tpl->AddComponent<Marker>();
  GameObject* plain = GameObject::Create("Plain");
  ObjectPoolManager::CreatePool(tpl, 2);
  std::vector<Marker*> markers;
  // The component passed in does two jobs: its object names the pool and its type decides what is
  // collected from each copy.
  ObjectPoolManager::GetPooled(tpl->GetComponent<Marker>(), markers);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_NE(markers[0], nullptr);
  // With true the results are appended: 2 from the first call plus 2 more make 4.
  ObjectPoolManager::GetPooled(tpl->GetComponent<Marker>(), markers, true);
  EXPECT_EQ(markers.size(), 4u);

  GameObject* copy = ObjectPoolManager::Spawn(plain);
  std::vector<engine::Transform*> transforms;
  ObjectPoolManager::GetSpawned(plain->transform(), transforms);
  EXPECT_EQ(transforms, std::vector<engine::Transform*>{copy->transform()});
}

class ObjectPoolPathTest : public ObjectPoolTest {
 protected:
  void SetUp() override {
    ObjectPoolTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    dir = std::filesystem::temp_directory_path() / ("pool_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Pools");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test loads it. The child is there to show that nested objects are built too.
    std::ofstream(dir / "Pools" / "Coin.json") << R"({"name": "Coin", "children": [{"name": "Shine"}]})";
    engine::Resources::SetBuiltInRoot(dir);
  }
  void TearDown() override {
    // The base class takes the world down first; the files are removed after that.
    ObjectPoolTest::TearDown();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(ObjectPoolPathTest, PathTemplatesLoadOnceAndReleaseWithTheirPool) {
  GameObject* parent = GameObject::Create("Board");
  // The path is relative to the built-in root and leaves out the .json extension.
  Ref<GameObject> first = ObjectPoolManager::Spawn("Pools/Coin", parent);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "Coin(Clone)");
  EXPECT_NE(first->Find("Shine"), nullptr);
  EXPECT_TRUE(ObjectPoolManager::ExistResInPool("Coin"));
  // The JSON mentions no Marker, so a result here shows that the typed form supplies the component
  // itself.
  Marker* marker = ObjectPoolManager::Spawn<Marker>("Pools/Coin", parent);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(ObjectPoolManager::CountPool(), 1);  // one template for the path
  ObjectPoolManager::CreatePool("Pools/Coin", 4);  // already pooled
  EXPECT_TRUE(ObjectPoolManager::GetPooled(first.Get()).empty());

  // Taken while the copy is alive; the raw marker pointer must not be used after the destruction
  // below.
  Ref<GameObject> second = marker->gameObject();
  // Removes the copies, the pool and the path's template together, unlike DestroyAll, which keeps
  // the pool.
  ObjectPoolManager::DestroyAllWithRes("Pools/Coin");
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(ObjectPoolManager::CountPool(), 0);
  EXPECT_FALSE(ObjectPoolManager::ExistResInPool("Coin"));

  // Loaded again afresh after the release.
  EXPECT_NE(ObjectPoolManager::Spawn("Pools/Coin", nullptr), nullptr);
}

TEST_F(ObjectPoolPathTest, PathFailuresAreLoggedAndChangeNothing) {
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // Each call is paired with a fragment of the message it must log. The last one names a file that
  // exists but was never pooled, which is reported as well.
  const std::vector<Case> cases = {
      {[] { EXPECT_EQ(ObjectPoolManager::Spawn("Pools/Missing", nullptr), nullptr); }, "Spawn, load res fail=>Pools/Missing"},
      {[] { EXPECT_EQ(ObjectPoolManager::Spawn<Marker>("Pools/Missing", nullptr), nullptr); }, "Spawn, load res fail=>"},
      {[] { ObjectPoolManager::CreatePool("Pools/Missing", 2); }, "Pools/Missing"},
      {[] { ObjectPoolManager::DestroyAllWithRes(""); }, "DestroyAllWithRes res path null=>"},
      {[] { ObjectPoolManager::DestroyAllWithRes("Pools/Coin"); }, "DestroyAllWithRes=> res id not exist=>Pools/Coin"},
  };
  for (const Case& c : cases) {
    // Without this, a message from an earlier case could satisfy a later one: the second fragment
    // is also part of the first message.
    log->entries.clear();
    c.call();
    EXPECT_TRUE(log->Contains(c.message)) << c.message;
  }
  log->entries.clear();
  ObjectPoolManager::DestroyPooled("Pools/Unknown");  // an unknown path does nothing
  EXPECT_TRUE(log->entries.empty());
  // The failed loads have left no empty pools behind.
  EXPECT_EQ(ObjectPoolManager::CountPool(), 0);
}

TEST_F(ObjectPoolTest, AConnectedResourceManagerLoadsAndReleasesTemplates) {
  std::vector<std::string> loads, releases;
  ObjectPoolManager::SetResourceLoader({
      [&](const std::string& path) -> std::shared_ptr<const engine::LayoutTemplate> {
        loads.push_back(path);
        // A null template is how the loader reports failure; the pool then logs it and returns
        // null.
        if (path != "Fish/Blue") return nullptr;
        // The object is called Fish while its path is Fish/Blue, which shows that ExistResInPool
        // looks for the object's name and not its path.
        return engine::LayoutTemplate::Compile(nlohmann::json{{"name", "Fish"}});
      },
      [&](const std::string& path, bool free) { releases.push_back(path + (free ? ":free" : ":keep")); },
  });
  ObjectPoolManager::CreatePool("Fish/Blue", 2);
  GameObject* copy = ObjectPoolManager::Spawn("Fish/Blue", nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Fish(Clone)");
  EXPECT_TRUE(ObjectPoolManager::ExistResInPool("Fish"));
  // CreatePool loaded the template and Spawn reused it, so the loader was asked once.
  EXPECT_EQ(loads, std::vector<std::string>{"Fish/Blue"});
  // No warning that the manager is missing.
  EXPECT_FALSE(log->Contains("SetResourceLoader"));
  EXPECT_EQ(ObjectPoolManager::Spawn("Fish/Red", nullptr), nullptr);
  EXPECT_TRUE(log->Contains("Spawn, load res fail=>Fish/Red"));

  ObjectPoolManager::DestroyAllWithRes("Fish/Blue");
  Step();
  // The template is handed back once, with the free flag false.
  EXPECT_EQ(releases, std::vector<std::string>{"Fish/Blue:keep"});
  EXPECT_FALSE(ObjectPoolManager::ExistResInPool("Fish"));
  // The built template went with the release; the next spawn loads afresh.
  ASSERT_NE(ObjectPoolManager::Spawn("Fish/Blue", nullptr), nullptr);
  // Fish/Blue appears twice because of the release between its loads. The failed Fish/Red request
  // was passed to the loader as well.
  EXPECT_EQ(loads, (std::vector<std::string>{"Fish/Blue", "Fish/Red", "Fish/Blue"}));
}

}  // namespace

}  // namespace object_pool_test
