// Typed component lookups (base classes, interfaces beside Component, order,
// destroyed components), weak handles, and the tree generation that caches of
// the tree compare.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"

using namespace engine;

namespace {

class ComponentLookup : public testsupport::WorldTest {};

// Base, Derived and Other give a small class tree: a request for Base must match the first two and
// pass over Other, while a request for Behaviour matches all three.
struct Base : Behaviour {
  int tag = 0;
};
struct Derived : Base {};
struct Other : Behaviour {};

// Interfaces placed after the Component base, so their subobjects sit at an
// offset from it: a lookup must hand back the adjusted pointer.
struct Beeper {
  virtual ~Beeper() = default;
  virtual int Beep() const = 0;
  // Read through the looked-up pointer, this field shows more than a virtual call does: with an
  // unadjusted pointer the read would land in another part of the object and not give 7.
  int volume = 7;
};
struct Blinker {
  virtual ~Blinker() = default;
  virtual int Blink() const = 0;
};
struct Horn : Behaviour, Beeper {
  int Beep() const override { return 1; }
};
// Blinker stands before Beeper here, so the Beeper part normally sits at another offset than in
// Horn. An adjustment remembered from a Horn would be wrong for a Siren, which is why both go on
// the same object.
struct Siren : Behaviour, Blinker, Beeper {
  int Beep() const override { return 2; }
  int Blink() const override { return 3; }
};

TEST_F(ComponentLookup, ABaseRequestFindsDerivedComponentsInAttachOrder) {
  GameObject* onlyBase = GameObject::Create("OnlyBase");
  Base* lone = onlyBase->AddComponent<Base>();
  // Asked first about a class that is not a Derived: the answer kept for Base
  // must not stand in for Derived's.
  EXPECT_EQ(onlyBase->GetComponent<Derived>(), nullptr);

  GameObject* go = GameObject::Create("Mixed");
  // Attached first and not a Base, so the lookups below have to skip a component that does not
  // match before they reach derived.
  go->AddComponent<Other>();
  auto* derived = go->AddComponent<Derived>();
  auto* base = go->AddComponent<Base>();
  EXPECT_EQ(go->GetComponent<Derived>(), derived);
  EXPECT_EQ(go->GetComponent<Base>(), derived);  // the first in attach order
  EXPECT_EQ(go->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
  EXPECT_EQ(go->GetComponents<Derived>(), (std::vector<Derived*>{derived}));
  // Other, Derived and Base are the three behaviours. The transform is a Component but not a
  // Behaviour, so it is counted just in the next check, which gives 4.
  EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
  EXPECT_EQ(go->GetComponents<Component>().size(), 4u);  // with the transform
  EXPECT_EQ(onlyBase->GetComponent<Base>(), lone);
  EXPECT_EQ(onlyBase->GetComponent<Other>(), nullptr);
  // The helpers of headers that only declare GameObject answer the same.
  EXPECT_EQ(detail::FirstComponentOf<Base>(go), derived);
  EXPECT_EQ(detail::FirstComponentOf<Derived>(onlyBase), nullptr);
}

TEST_F(ComponentLookup, InterfaceLookupsReturnTheAdjustedPointer) {
  GameObject* go = GameObject::Create("Noises");
  go->AddComponent<Other>();
  auto* horn = go->AddComponent<Horn>();
  auto* siren = go->AddComponent<Siren>();
  for (int round = 0; round < 2; ++round) {  // the first asks, the second reads the kept answers
    std::vector<Beeper*> beepers = go->GetComponents<Beeper>();
    ASSERT_EQ(beepers.size(), 2u);
    // The static_cast lets the compiler work out the address of the Beeper part, which is what the
    // lookup has to arrive at from a Component.
    EXPECT_EQ(beepers[0], static_cast<Beeper*>(horn));
    EXPECT_EQ(beepers[1], static_cast<Beeper*>(siren));
    EXPECT_EQ(beepers[0]->Beep(), 1);
    EXPECT_EQ(beepers[1]->Beep(), 2);
    EXPECT_EQ(beepers[1]->volume, 7);
    Blinker* blinker = go->GetComponent<Blinker>();
    ASSERT_EQ(blinker, static_cast<Blinker*>(siren));
    EXPECT_EQ(blinker->Blink(), 3);
  }
  EXPECT_EQ(GameObject::Create("Quiet")->GetComponent<Beeper>(), nullptr);
}

TEST_F(ComponentLookup, ChildrenAreSearchedDepthFirstWithoutDestroyedOrInactiveOnes) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* a1 = GameObject::Create("A1", a);
  GameObject* b = GameObject::Create("B", root);
  // Attached in the order B, A1, A, the reverse of the order expected below, so a result sorted by
  // attach time instead of by the tree would fail.
  auto* inB = b->AddComponent<Base>();
  auto* inA1 = a1->AddComponent<Derived>();
  auto* inA = a->AddComponent<Base>();
  auto* gone = root->AddComponent<Base>();
  DestroyImmediate(gone);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{inA, inA1, inB}));
  EXPECT_EQ(root->GetComponentInChildren<Base>(), inA);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), inA1);
  // Switching off A takes A1 out of the search too, although A1's own flag is untouched. That
  // leaves inB for the default search, while passing true still reaches all three.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{inB}));
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(true), inA1);
  EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{inA, inA1, inB}));
  // The upward search starts at the object itself, and it answers here although A, and with it A1,
  // is still inactive.
  EXPECT_EQ(a1->GetComponentInParent<Base>(), inA1);
  EXPECT_EQ(root->GetComponent<Base>(), nullptr);
}

TEST_F(ComponentLookup, RectTransformsAreFoundAfterAnUpgradeAndInACopy) {
  GameObject* plain = GameObject::Create("Plain");
  EXPECT_EQ(plain->rectTransform(), nullptr);
  // Adding a RectTransform replaces the plain transform instead of joining it, so a Transform
  // pointer taken before this call must not be used afterwards.
  RectTransform* rt = plain->AddComponent<RectTransform>();
  EXPECT_EQ(plain->rectTransform(), rt);
  EXPECT_EQ(plain->GetComponent<Transform>(), rt);
  EXPECT_EQ(plain->GetComponents<Transform>().size(), 1u);  // the replaced one is gone
  rt->sizeDelta = {40, 20};
  GameObject* child = GameObject::Create("Child", plain, true);
  child->rectTransform()->anchorMin = {0, 0};
  child->rectTransform()->anchorMax = {1, 1};
  child->rectTransform()->sizeDelta = {0, 0};
  // The anchors span the whole parent, so the width is (1 - 0) * 40 + 0 = 40.
  EXPECT_FLOAT_EQ(child->rectTransform()->Size().x, 40);  // sized from its rectangle parent
  GameObject* copy = Instantiate(plain);
  ASSERT_NE(copy->rectTransform(), nullptr);
  EXPECT_FLOAT_EQ(copy->rectTransform()->sizeDelta.y, 20);
}

// A component's TypeId is known from the class it was made as (by type, by
// its registered name, as a transform, as a copy) or found from its dynamic
// class (one made outside the tree): two components share one exactly when
// their classes are the same.
TEST_F(ComponentLookup, ComponentsShareATypeIdExactlyWhenTheirClassesAreTheSame) {
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);  // nothing wakes
  std::vector<const Component*> made;
  // A new object per component keeps the cases apart, and since they all hang under holder, one
  // Instantiate of holder copies the whole set.
  auto fresh = [holder] { return GameObject::Create("Item", holder); };
  made.push_back(fresh()->AddComponent<Base>());
  made.push_back(fresh()->AddComponent<Derived>());
  made.push_back(fresh()->AddComponent<Other>());
  made.push_back(fresh()->AddComponent<Horn>());
  made.push_back(fresh()->transform());
  // Made as a rectangle from the start; the next line reaches the same class by upgrading a plain
  // transform. Both must report one TypeId.
  made.push_back(GameObject::Create("Rect", holder, true)->transform());
  made.push_back(fresh()->AddComponent<RectTransform>());
  for (const std::string& name : ComponentRegistry::Names())
    if (Component* c = fresh()->AddComponentByName(name)) made.push_back(c);
  // The count before the copies, so the check after the loop proves that copied components really
  // joined the comparison.
  const std::size_t byTree = made.size();
  GameObject* copy = Instantiate(holder);
  for (const auto& item : copy->Children())
    for (const auto& c : item->Components()) made.push_back(c.get());
  EXPECT_GT(made.size(), byTree);
  const Derived outside;
  const RectTransform outsideRect;
  made.push_back(&outside);
  made.push_back(&outsideRect);
  for (const Component* x : made)
    for (const Component* y : made) {
      SCOPED_TRACE(std::string(typeid(*x).name()) + " / " + typeid(*y).name());
      // Compares two yes-or-no answers, so it fails both when different classes share an id and
      // when one class has two ids.
      ASSERT_EQ(typeid(*x) == typeid(*y), x->TypeId() == y->TypeId());
    }
  EXPECT_EQ(outside.TypeId(), Component::TypeIdOfClass<Derived>());
}

class RefHandle : public testsupport::WorldTest {};

TEST_F(RefHandle, ReadsNullOnceItsTargetGoesAndEveryCopyAgrees) {
  auto* derived = GameObject::Create("Host")->AddComponent<Derived>();
  Ref<Derived> ref(derived);
  Ref<Base> widened(ref);
  Ref<Derived> copy = ref;
  EXPECT_EQ(ref.Get(), derived);
  EXPECT_EQ(widened.Get(), derived);
  // Destroy leaves the target in place until the frame ends, so the handles still read it until
  // Step has run.
  Destroy(derived);
  EXPECT_EQ(ref.Get(), derived);  // destroyed at the end of the frame
  Step();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(widened.Get(), nullptr);
  EXPECT_FALSE(copy);

  GameObject* go = GameObject::Create("Other");
  Ref<GameObject> object(go);
  Ref<GameObject> moved = std::move(object);
  EXPECT_EQ(moved.Get(), go);
  EXPECT_EQ(object.Get(), nullptr);  // NOLINT: a moved-from handle reads null
  // Reset is tried on a copy while go is still alive, so the null it reads comes from the reset
  // and not from the target's destruction.
  Ref<GameObject> reset = moved;
  reset.Reset();
  EXPECT_EQ(reset.Get(), nullptr);
  DestroyImmediate(go);
  EXPECT_EQ(moved.Get(), nullptr);
  EXPECT_EQ(Ref<GameObject>(nullptr).Get(), nullptr);
}

class TreeGenerationTest : public testsupport::WorldTest {};

TEST_F(TreeGenerationTest, EveryChangeOfTheTreeMovesItAndAQuietFrameDoesNot) {
  struct Fixture {
    GameObject* root;
    GameObject* a;
    GameObject* b;
    Base* behaviour;
  };
  const std::vector<std::pair<std::string, std::function<void(Fixture&)>>> changes = {
      {"create", [](Fixture& f) { GameObject::Create("New", f.root); }},
      {"add a component", [](Fixture& f) { f.a->AddComponent<Other>(); }},
      {"re-parent", [](Fixture& f) { f.b->SetParent(f.a); }},
      {"re-order siblings", [](Fixture& f) { f.b->SetAsFirstSibling(); }},
      {"deactivate", [](Fixture& f) { f.a->SetActive(false); }},
      {"disable", [](Fixture& f) { f.behaviour->SetEnabled(false); }},
      {"destroy now", [](Fixture& f) { DestroyImmediate(f.b); }},
      {"destroy a component now", [](Fixture& f) { DestroyImmediate(f.behaviour); }},
      {"destroy at the frame's end", [](Fixture& f) {
         // Destroy alone takes effect at the end of a frame, so the change includes one. The
         // lambda captures nothing and cannot call the fixture's Step, hence the direct World
         // call.
         Destroy(f.b);
         engine::World::Step(1.0 / 60);
       }},
      {"instantiate", [](Fixture& f) { Instantiate(f.a, f.root); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Every case starts from an empty world and builds its own tree, since some changes destroy
    // objects that Fixture points to.
    engine::World::Reset();
    Fixture f;
    f.root = GameObject::Create("Root");
    f.a = GameObject::Create("A", f.root);
    f.b = GameObject::Create("B", f.root);
    f.behaviour = f.a->AddComponent<Base>();
    Step(2);  // Starts run
    // Taken after the first frames, so that the work of starting the new behaviour is not mistaken
    // for an effect of the quiet frames.
    const std::uint64_t before = TreeGeneration();
    Step(3);
    // The result is dropped on purpose: the call is here to show that a lookup does not move the
    // generation.
    f.a->GetComponentsInChildren<Component>();
    EXPECT_EQ(TreeGeneration(), before) << "frames and lookups leave the tree as it is";
    change(f);
    // Just a difference is asked for, not a step of one, as a single change may move the number
    // more than once.
    EXPECT_NE(TreeGeneration(), before);
  }
}

}  // namespace
