// World matrices and rectangle sizes are kept between queries: after any edit
// (moves, rotations, scales, direct writes to a rectangle's fields,
// re-parenting, activation, copies) every answer equals that of a fresh
// chain with the same values, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"

namespace world_matrix_test {

using namespace engine;

class WorldMatrixTest : public testsupport::WorldTest {};

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m.data(), b.m.data(), sizeof(a.m)) == 0; }
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Vector2 a, Vector2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Builds a new chain with the values of `t` and its ancestors (objects that
// have never been asked anything) and returns its copy of `t`.
Transform* FreshCopyOfChain(const Transform* t) {
  std::vector<const Transform*> chain;
  for (const Transform* p = t; p; p = p->Parent()) chain.push_back(p);
  GameObject* parent = nullptr;
  Transform* copy = nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const auto* rect = dynamic_cast<const RectTransform*>(*it);
    GameObject* go = GameObject::Create("copy", parent, rect != nullptr);
    copy = go->transform();
    copy->SetLocalRotation((*it)->LocalRotation());
    copy->SetLocalScale((*it)->LocalScale());
    if (rect) {
      auto* r = dynamic_cast<RectTransform*>(copy);
      r->anchorMin = rect->anchorMin;
      r->anchorMax = rect->anchorMax;
      r->pivot = rect->pivot;
      r->sizeDelta = rect->sizeDelta;
      r->SetLocalPosition({0, 0, rect->LocalPosition().z});
      r->anchoredPosition = rect->anchoredPosition;
    } else {
      copy->SetLocalPosition((*it)->LocalPosition());
    }
    parent = go;
  }
  return copy;
}

GameObject* RootOf(GameObject* go) {
  while (go->Parent()) go = go->Parent();
  return go;
}

// Every answer of `t` against a fresh chain's.
void ExpectLikeFresh(const Transform* t, const std::string& where) {
  Transform* fresh = FreshCopyOfChain(t);
  EXPECT_TRUE(SameBits(t->LocalToWorldMatrix(), fresh->LocalToWorldMatrix())) << where;
  EXPECT_TRUE(SameBits(t->Position(), fresh->Position())) << where;
  EXPECT_TRUE(SameBits(t->Rotation(), fresh->Rotation())) << where;
  EXPECT_TRUE(SameBits(t->LossyScale(), fresh->LossyScale())) << where;
  EXPECT_TRUE(SameBits(t->LocalPosition(), fresh->LocalPosition())) << where;
  if (const auto* r = dynamic_cast<const RectTransform*>(t)) {
    const auto* f = dynamic_cast<const RectTransform*>(fresh);
    EXPECT_TRUE(SameBits(r->Size(), f->Size())) << where;
    const auto a = r->GetWorldCorners(), b = f->GetWorldCorners();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(SameBits(a[i], b[i])) << where << " corner " << i;
  }
  DestroyImmediate(RootOf(fresh->gameObject()));
}

bool IsAncestorOrSelf(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = b; p; p = p->Parent())
    if (p == a) return true;
  return false;
}

TEST_F(WorldMatrixTest, AnswersEqualAFreshChainAfterRandomEdits) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    World::Reset();
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto vec2 = [&](float lo, float hi) { return Vector2{value(lo, hi), value(lo, hi)}; };
    auto vec3 = [&](float lo, float hi) { return Vector3{value(lo, hi), value(lo, hi), value(lo, hi)}; };
    std::vector<GameObject*> nodes;
    // Two trees, mixing plain transforms and rectangles.
    for (int i = 0; i < 14; ++i) {
      GameObject* parent = i < 2 ? nullptr : nodes[static_cast<std::size_t>(pick(i))];
      nodes.push_back(GameObject::Create("n" + std::to_string(i), parent, pick(3) != 0));
    }
    auto rectOf = [](GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); };
    for (int edit = 0; edit < 160; ++edit) {
      GameObject* go = nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
      Transform* t = go->transform();
      RectTransform* r = rectOf(go);
      std::string what;
      switch (pick(10)) {
        case 0: t->SetLocalPosition(vec3(-50, 50)); what = "local move"; break;
        case 1: t->SetPosition(vec3(-200, 200)); what = "world move"; break;
        case 2: t->SetLocalEulerAngles(pick(2) ? Vector3{0, 0, value(-180, 180)} : vec3(-180, 180)); what = "rotation"; break;
        case 3: t->SetLocalScale(vec3(0.25f, 3)); what = "scale"; break;
        case 4: {
          GameObject* to = nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
          if (IsAncestorOrSelf(go, to)) to = nullptr;
          go->SetParent(to, pick(2) == 0);
          what = "re-parent";
          break;
        }
        case 5: go->SetActive(!go->ActiveSelf()); what = "activation"; break;
        case 6:  // fields written directly, as the game's code does
          if (r) {
            r->sizeDelta = vec2(0, 300);
            r->anchoredPosition.x = value(-40, 40);
          }
          what = "rectangle fields";
          break;
        case 7:
          if (r) {
            r->anchorMin = vec2(0, 0.5f);
            r->anchorMax = {r->anchorMin.x + value(0, 0.5f), r->anchorMin.y + value(0, 0.5f)};
            r->pivot = vec2(0, 1);
          }
          what = "anchors";
          break;
        case 8:
          if (nodes.size() < 24) {
            nodes.push_back(Instantiate(go, go->Parent(), pick(2) == 0));
            what = "copy";
          }
          break;
        case 9:
          t->SetLocalPosition(t->LocalPosition());  // the same values again
          what = "same values";
          break;
      }
      // A few answers after each edit (others stay unasked across edits),
      // all of them now and then.
      const std::string where = "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) + " (" + what + ")";
      if (edit % 16 == 15) {
        for (GameObject* n : nodes) ExpectLikeFresh(n->transform(), where);
      } else {
        for (int k = 0; k < 3; ++k)
          ExpectLikeFresh(nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))]->transform(), where);
      }
      if (HasFailure()) return;
    }
  }
}

// A parent's change reaches a child whose matrix was kept, however deep, and
// a kept answer is the same object of numbers as before when nothing changed.
TEST_F(WorldMatrixTest, AParentsChangeReachesKeptDescendants) {
  GameObject* root = GameObject::Create("root", nullptr, true);
  GameObject* mid = GameObject::Create("mid", root, true);
  GameObject* leaf = GameObject::Create("leaf", mid);
  auto* rootRect = dynamic_cast<RectTransform*>(root->transform());
  leaf->transform()->SetLocalPosition({1, 2, 3});
  const Vector3 before = leaf->transform()->Position();
  EXPECT_TRUE(SameBits(before, leaf->transform()->Position()));
  rootRect->anchoredPosition = {10, 20};  // no setter runs
  EXPECT_EQ(leaf->transform()->Position().x, before.x + 10);
  EXPECT_EQ(leaf->transform()->Position().y, before.y + 20);
  rootRect->sizeDelta = {400, 200};
  dynamic_cast<RectTransform*>(mid->transform())->anchorMin = {0, 0};
  ExpectLikeFresh(leaf->transform(), "size of the root");
  ExpectLikeFresh(mid->transform(), "size of the root");
  GameObject* other = GameObject::Create("other");
  other->transform()->SetLocalPosition({100, 0, 0});
  mid->SetParent(other, false);
  ExpectLikeFresh(leaf->transform(), "new parent");
}

// Chains deeper than the walk keeps on its stack, and sizes kept along the
// way by a descendant's question: an ancestor's edit reaches both.
TEST_F(WorldMatrixTest, DeepChainsAndAncestorsSizesKeptOnTheWay) {
  std::vector<GameObject*> chain{GameObject::Create("r0", nullptr, true)};
  for (int i = 1; i < 45; ++i) {
    chain.push_back(GameObject::Create("r" + std::to_string(i), chain.back(), i % 11 != 7));
    if (auto* r = dynamic_cast<RectTransform*>(chain.back()->transform())) {
      r->anchorMin = {0.1f, 0.2f};
      r->anchorMax = {0.9f, 0.7f};
      r->sizeDelta = {static_cast<float>(i), -static_cast<float>(i) / 3};
    }
  }
  auto rect = [&](int i) { return dynamic_cast<RectTransform*>(chain[static_cast<std::size_t>(i)]->transform()); };
  rect(0)->sizeDelta = {1000, 800};
  ExpectLikeFresh(chain.back()->transform(), "deep leaf");
  for (int i : {43, 40, 30, 20}) ExpectLikeFresh(chain[static_cast<std::size_t>(i)]->transform(), "kept on the way");
  rect(0)->sizeDelta = {640, 480};  // the top of the whole chain
  rect(33)->anchorMax.x = 0.5f;     // in the middle
  for (int i : {44, 35, 33, 32, 10}) ExpectLikeFresh(chain[static_cast<std::size_t>(i)]->transform(), "after edits");
}

}  // namespace world_matrix_test
