// Object tree: paths, sibling order, re-parenting, transforms, instantiate.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class HierarchyTest : public testsupport::WorldTest {};

struct Counter : Behaviour {
  int value = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST_F(HierarchyTest, FindBySlashPathIncludesInactiveChildren) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  GameObject* c = GameObject::Create("C", b);
  b->SetActive(false);
  struct Case { const char* path; GameObject* expected; };
  for (Case k : {Case{"A", a}, Case{"A/B", b}, Case{"A/B/C", c}, Case{"A//B", b}, Case{"", root},
                 Case{"B", nullptr}, Case{"A/X", nullptr}, Case{"A/B/C/D", nullptr}})
    EXPECT_EQ(root->Find(k.path), k.expected) << k.path;
  EXPECT_EQ(root->transform()->Find("A/B")->gameObject(), b);
  // Scene-wide lookup only sees active objects.
  EXPECT_EQ(GameObject::FindInScene("A"), a);
  EXPECT_EQ(GameObject::FindInScene("C"), nullptr);
  EXPECT_EQ(GameObject::FindInScene("Root/A"), a);
}

TEST_F(HierarchyTest, SiblingIndexGetSetFirstLast) {
  GameObject* p = GameObject::Create("P");
  GameObject* x = GameObject::Create("X", p);
  GameObject* y = GameObject::Create("Y", p);
  GameObject* z = GameObject::Create("Z", p);
  auto names = [p] {
    std::string s;
    for (int i = 0; i < p->ChildCount(); ++i) s += p->GetChild(i)->Name();
    return s;
  };
  EXPECT_EQ(names(), "XYZ");
  z->SetAsFirstSibling();
  EXPECT_EQ(names(), "ZXY");
  z->SetAsLastSibling();
  EXPECT_EQ(names(), "XYZ");
  x->SetSiblingIndex(1);
  EXPECT_EQ(names(), "YXZ");
  x->SetSiblingIndex(99);
  EXPECT_EQ(names(), "YZX");
  EXPECT_EQ(y->GetSiblingIndex(), 0);
  EXPECT_EQ(p->GetChild(5), nullptr);
}

TEST_F(HierarchyTest, ReparentKeepsWorldPositionOrLocal) {
  GameObject* p1 = GameObject::Create("P1");
  p1->transform()->SetLocalPosition({10, 0, 0});
  GameObject* p2 = GameObject::Create("P2");
  p2->transform()->SetLocalPosition({0, 5, 0});
  p2->transform()->SetLocalScale({2, 2, 2});
  p2->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject* child = GameObject::Create("C", p1);
  child->transform()->SetLocalPosition({1, 1, 0});
  ASSERT_TRUE(Approximately(child->transform()->Position(), {11, 1, 0}));

  child->SetParent(p2, true);
  EXPECT_TRUE(Approximately(child->transform()->Position(), {11, 1, 0}));
  EXPECT_TRUE(Approximately(child->transform()->LossyScale(), {1, 1, 1}));

  child->SetParent(p1, false);
  EXPECT_TRUE(Approximately(child->transform()->Position(),
                            p1->transform()->Position() + child->transform()->LocalPosition()));
  // A cycle is refused.
  p1->SetParent(child);
  EXPECT_EQ(p1->Parent(), nullptr);
}

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
  for (Vector3 e : {Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{0, 90, 0}, Vector3{45, 0, 270},
                    Vector3{350, 180, 5}}) {
    Quaternion q = Quaternion::Euler(e);
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    Vector3 p{1, 2, 3};
    EXPECT_TRUE(Approximately(q * p, back * p, 1e-3f)) << e.x << "," << e.y << "," << e.z;
  }
}

TEST_F(HierarchyTest, RectTransformRectAndCorners) {
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  auto* crt = canvas->rectTransform();
  crt->sizeDelta = {200, 100};
  GameObject* panel = GameObject::Create("Panel", canvas, true);
  auto* rt = panel->rectTransform();
  // Stretched over the right half, 10 units inset vertically.
  rt->anchorMin = {0.5f, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, -20};
  rt->pivot = {0, 0};
  rt->anchoredPosition = {0, 10};
  Rect r = rt->GetRect();
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 80);
  auto corners = rt->GetWorldCorners();
  // Canvas pivot is its centre: the canvas spans x -100..100, y -50..50.
  EXPECT_TRUE(Approximately(corners[0], {0, -40, 0}));
  EXPECT_TRUE(Approximately(corners[2], {100, 40, 0}));
  // Setting the local position moves the anchored position.
  rt->SetLocalPosition({5, -40, 0});
  EXPECT_TRUE(Approximately(rt->anchoredPosition.x, 5) && Approximately(rt->anchoredPosition.y, 10));
}

// The world matrix is the product of the local matrices one parent at a time,
// for chains of rectangles stretched in their parents (whose positions hang on
// the parents' sizes) broken by plain transforms, short and very deep.
TEST_F(HierarchyTest, WorldMatrixIsTheProductOfTheLocalMatricesDownTheChain) {
  for (int depth : {1, 5, 31, 32, 33, 70}) {
    SCOPED_TRACE(depth);
    GameObject* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
      const bool plain = i % 7 == 3;
      GameObject* go = GameObject::Create("N" + std::to_string(i), parent, !plain);
      Transform* t = go->transform();
      t->SetLocalRotation(Quaternion::Euler({0, 0, 3.f * static_cast<float>(i % 5)}));
      t->SetLocalScale({1.f + 0.01f * static_cast<float>(i % 3), 1, 1});
      if (auto* rt = go->rectTransform()) {
        rt->anchorMin = {0.1f * static_cast<float>(i % 4), 0.2f};
        rt->anchorMax = {0.9f, 0.6f + 0.1f * static_cast<float>(i % 3)};
        rt->pivot = {0.25f, 0.75f};
        rt->sizeDelta = {40.f + static_cast<float>(i), -10};
        rt->anchoredPosition = {static_cast<float>(i), -2.f * static_cast<float>(i)};
      } else {
        t->SetLocalPosition({7, 11, 1});
      }
      parent = go;
    }
    // From the root down: each world matrix is its parent's times its own local one.
    std::vector<Transform*> chain;
    for (Transform* p = parent->transform(); p; p = p->Parent()) chain.insert(chain.begin(), p);
    Matrix4x4 expected = chain.front()->LocalMatrix();
    for (std::size_t i = 1; i < chain.size(); ++i) expected = expected * chain[i]->LocalMatrix();
    const Matrix4x4 world = parent->transform()->LocalToWorldMatrix();
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(world.At(r, c), expected.At(r, c)) << r << "," << c;
    World::Reset();
  }
}

// The main camera: the first enabled camera tagged "MainCamera", else the
// first enabled one, as the tree and the tags are at the time of the call.
TEST_F(HierarchyTest, MainCameraFollowsTagsEnablingAndTheTree) {
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject* a = GameObject::Create("A");
  Camera* first = a->AddComponent<Camera>();
  GameObject* b = GameObject::Create("B");
  Camera* second = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), first);
  b->SetTag("MainCamera");  // a tag alone leaves the tree as it is
  EXPECT_EQ(Camera::Main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), first);
  second->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), second);
  b->SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
  b->SetActive(true);
  DestroyImmediate(b);
  EXPECT_EQ(Camera::Main(), first);
  GameObject* c = GameObject::Create("C", a);
  Camera* child = c->AddComponent<Camera>();
  c->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), child);
  DestroyImmediate(a);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// Without a tag the first camera in the tree's depth-first order wins: an
// object's own cameras before its children's, siblings in their order, and
// none under an inactive object or outside the tree.
TEST_F(HierarchyTest, MainCameraWithoutATagIsTheFirstInTheTreesOrder) {
  GameObject* root = GameObject::Create("Root");
  GameObject* left = GameObject::Create("Left", root);
  GameObject* right = GameObject::Create("Right", root);
  Camera* deep = GameObject::Create("Deep", left)->AddComponent<Camera>();
  Camera* onRight = right->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), deep);
  Camera* onLeft = left->AddComponent<Camera>();  // its own, before its child's
  EXPECT_EQ(Camera::Main(), onLeft);
  right->SetSiblingIndex(0);
  EXPECT_EQ(Camera::Main(), onRight);
  right->SetActive(false);
  EXPECT_EQ(Camera::Main(), onLeft);
  onLeft->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), deep);
  Camera* onRoot = root->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), onRoot);
  GameObject* copy = Instantiate(left);  // a copy at the scene root, after Root
  DestroyImmediate(root);
  ASSERT_NE(copy, nullptr);
  Camera* main = Camera::Main();  // the copy's own camera came over disabled
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject()->Parent(), copy);
}

TEST_F(HierarchyTest, ComponentsGetAddInChildren) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", root);
  hidden->SetActive(false);
  auto* c = hidden->AddComponent<Counter>();
  EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Counter>(true), c);
  EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 1u);
  Counter* added = root->GetOrAddComponent<Counter>();
  EXPECT_EQ(root->GetComponent<Counter>(), added);
  EXPECT_EQ(root->GetOrAddComponent<Counter>(), added);
  EXPECT_EQ(root->GetComponents<Counter>().size(), 1u);
  EXPECT_EQ(c->awakes, 0);  // not woken while inactive
  EXPECT_EQ(hidden->GetComponentInParent<Counter>(), c);
}

TEST_F(HierarchyTest, InstantiateCopiesTreeAndComponentValues) {
  GameObject* tmpl = GameObject::Create("Coin");
  tmpl->SetTag("Pickup");
  tmpl->transform()->SetLocalPosition({1, 2, 3});
  tmpl->AddComponent<Counter>()->value = 7;
  GameObject* sparkle = GameObject::Create("Sparkle", tmpl);
  sparkle->SetActive(false);
  sparkle->AddComponent<Counter>()->value = 9;

  GameObject* copy = Instantiate(tmpl);
  EXPECT_EQ(copy->Name(), "Coin(Clone)");
  EXPECT_NE(copy->GetInstanceID(), tmpl->GetInstanceID());
  EXPECT_EQ(copy->Tag(), "Pickup");
  EXPECT_TRUE(Approximately(copy->transform()->LocalPosition(), {1, 2, 3}));
  ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
  EXPECT_EQ(copy->GetComponent<Counter>()->awakes, 2);  // copied count 1 + its own Awake
  GameObject* childCopy = copy->Find("Sparkle");
  ASSERT_NE(childCopy, nullptr);
  EXPECT_EQ(childCopy->Name(), "Sparkle");
  EXPECT_FALSE(childCopy->ActiveSelf());
  EXPECT_EQ(childCopy->GetComponent<Counter>()->value, 9);
  // Changing the copy leaves the template alone.
  copy->GetComponent<Counter>()->value = 1;
  EXPECT_EQ(tmpl->GetComponent<Counter>()->value, 7);

  GameObject* parent = GameObject::Create("Parent");
  GameObject* under = Instantiate(tmpl, parent);
  EXPECT_EQ(under->Parent(), parent);
}

TEST_F(HierarchyTest, RegistryAddsComponentsByName) {
  ComponentRegistry::Register<Counter>("Counter");
  GameObject* go = GameObject::Create("G");
  EXPECT_NE(go->AddComponentByName("Counter"), nullptr);
  EXPECT_NE(go->GetComponent<Counter>(), nullptr);
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  Debug::SetHandler(handler);
  EXPECT_EQ(go->AddComponentByName("NoSuchThing"), nullptr);
  Debug::SetHandler(nullptr);
  EXPECT_TRUE(handler->Contains("NoSuchThing"));
}

// The registry attaches through the engine's untyped path: it must match
// AddComponent (awake on an active object, copied by Instantiate, and a
// RectTransform upgrades the transform once).
TEST_F(HierarchyTest, RegistryAttachesLikeAddComponent) {
  ComponentRegistry::Register<Counter>("Counter");
  ComponentRegistry::Register<RectTransform>("RectTransform");
  GameObject* go = GameObject::Create("G");
  auto* counter = dynamic_cast<Counter*>(go->AddComponentByName("Counter"));
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->gameObject(), go);
  EXPECT_EQ(counter->awakes, 1);
  counter->value = 4;
  GameObject* copy = Instantiate(go);
  ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Counter>()->value, 4);

  go->transform()->SetLocalPosition(Vector3{1, 2, 3});
  Component* rect = go->AddComponentByName("RectTransform");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(go->rectTransform(), rect);
  EXPECT_EQ(go->transform()->LocalPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(go->AddComponentByName("RectTransform"), rect);
  EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
}

// An object and its first transform are made together, yet each lives as
// long as something holds it: the object after its transform was replaced,
// the transform after its object was destroyed, and the object's handle
// knows when it is gone. (Under the sanitizers a use of the part let go is
// caught, and a block never freed is a leak.)
TEST_F(HierarchyTest, AnObjectAndItsTransformLiveAsLongAsEachIsHeld) {
  {
    SCOPED_TRACE("the transform replaced while the object lives");
    GameObject* go = GameObject::Create("Plain", nullptr, false);
    go->transform()->SetLocalPosition(Vector3{1, 2, 3});
    std::shared_ptr<Component> plain = go->Components().front();
    go->AddComponent<RectTransform>();
    ASSERT_NE(go->rectTransform(), nullptr);
    EXPECT_EQ(static_cast<Transform*>(plain.get())->LocalPosition(), (Vector3{1, 2, 3}));
    plain.reset();
    GameObject* child = GameObject::Create("Child", go, true);
    go->SetName("Renamed");
    EXPECT_EQ(go->Find("Child"), child);
    EXPECT_EQ(go->Name(), "Renamed");
    EXPECT_EQ(go->transform()->LocalPosition(), (Vector3{1, 2, 3}));
    DestroyImmediate(go);
  }
  {
    SCOPED_TRACE("the transform held after its object is destroyed");
    for (bool rect : {false, true}) {
      GameObject* go = GameObject::Create("Gone", nullptr, rect);
      go->transform()->SetLocalScale(Vector3{4, 5, 6});
      const Ref<GameObject> handle(go);
      std::shared_ptr<Component> held = go->Components().front();
      DestroyImmediate(go);
      EXPECT_EQ(handle.Get(), nullptr);
      EXPECT_EQ(static_cast<Transform*>(held.get())->LocalScale(), (Vector3{4, 5, 6}));
    }
  }
  {
    SCOPED_TRACE("trees made and destroyed over and again");
    for (int round = 0; round < 3; ++round) {
      GameObject* root = GameObject::Create("Root", nullptr, round % 2 == 0);
      for (int i = 0; i < 50; ++i) GameObject::Create("N" + std::to_string(i), root, i % 2 == 0);
      EXPECT_EQ(root->ChildCount(), 50);
      EXPECT_EQ(root->Find("N49")->transform()->gameObject(), root->Find("N49"));
      DestroyImmediate(root);
    }
  }
}

}  // namespace
