// World matrices and rectangle sizes are kept between queries: after any edit
// (moves, rotations, scales, direct writes to a rectangle's fields,
// re-parenting, activation, copies) every answer equals that of a fresh
// chain with the same values, bit for bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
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

// Comparing bytes is stricter than comparing numbers: 0 and -0 count as different, and a NaN
// equals another NaN with the same bits. So a result that is merely close, or reached by another
// order of operations, fails.
bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m.data(), b.m.data(), sizeof(a.m)) == 0; }
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Vector2 a, Vector2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Builds a new chain with the values of `t` and its ancestors (objects that
// have never been asked anything) and returns its copy of `t`.
Transform* FreshCopyOfChain(const Transform* t) {
  // Gathered from `t` up to its top, then walked backwards, because a copy can only be created
  // under a parent that already exists.
  std::vector<const Transform*> chain;
  for (const Transform* p = t; p; p = p->Parent()) chain.push_back(p);
  GameObject* parent = nullptr;
  Transform* copy = nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // The kind of each transform is carried over, since a rectangle's anchors depend on whether
    // its parent is a rectangle too.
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
      // Only z is taken from the local position. The x and y of a rectangle come from
      // anchoredPosition, which is written last so that the exact source bits stay, whatever the
      // setter did to that field.
      r->SetLocalPosition({0, 0, rect->LocalPosition().z});
      r->anchoredPosition = rect->anchoredPosition;
    } else {
      copy->SetLocalPosition((*it)->LocalPosition());
    }
    parent = go;
  }
  return copy;
}

// FreshCopyOfChain returns the lowest copy, so cleaning up needs the way back to the top;
// destroying the copy alone would leave its ancestors in the world.
GameObject* RootOf(GameObject* go) {
  while (go->Parent()) go = go->Parent();
  return go;
}

// Every answer of `t` against a fresh chain's.
void ExpectLikeFresh(const Transform* t, const std::string& where) {
  // The copy is built before the first comparison, so both sides answer for the same values. It is
  // used for this one check and destroyed at the end, and so it never has an older answer to give.
  Transform* fresh = FreshCopyOfChain(t);
  EXPECT_TRUE(SameBits(t->LocalToWorldMatrix(), fresh->LocalToWorldMatrix())) << where;
  EXPECT_TRUE(SameBits(t->WorldToLocalMatrix(), fresh->WorldToLocalMatrix())) << where;
  EXPECT_TRUE(SameBits(t->Position(), fresh->Position())) << where;
  EXPECT_TRUE(SameBits(t->Rotation(), fresh->Rotation())) << where;
  EXPECT_TRUE(SameBits(t->LossyScale(), fresh->LossyScale())) << where;
  EXPECT_TRUE(SameBits(t->LocalPosition(), fresh->LocalPosition())) << where;
  // Size and corners exist for rectangles only. The copy has the same kind as `t`, so the second
  // cast succeeds whenever the first one does.
  if (const auto* r = dynamic_cast<const RectTransform*>(t)) {
    const auto* f = dynamic_cast<const RectTransform*>(fresh);
    EXPECT_TRUE(SameBits(r->Size(), f->Size())) << where;
    const auto a = r->GetWorldCorners(), b = f->GetWorldCorners();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(SameBits(a[i], b[i])) << where << " corner " << i;
  }
  DestroyImmediate(RootOf(fresh->gameObject()));
}

// Walks up from `b`. An object counts as its own ancestor here, and a null `b` gives false.
bool IsAncestorOrSelf(const GameObject* a, const GameObject* b) {
  for (const GameObject* p = b; p; p = p->Parent())
    if (p == a) return true;
  return false;
}

TEST_F(WorldMatrixTest, AnswersEqualAFreshChainAfterRandomEdits) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // Each seed starts from an empty world, and `nodes` is local to the loop, so no pointer from
    // the previous seed is used again.
    World::Reset();
    std::mt19937 rng(seed);
    // Gives 0 to n - 1, so `n` must be above zero.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto vec2 = [&](float lo, float hi) { return Vector2{value(lo, hi), value(lo, hi)}; };
    // Braced lists are evaluated left to right, so x, y and z take their random numbers in a fixed
    // order and a seed gives the same edits on each run of a build.
    auto vec3 = [&](float lo, float hi) { return Vector3{value(lo, hi), value(lo, hi), value(lo, hi)}; };
    std::vector<GameObject*> nodes;
    // Two trees, mixing plain transforms and rectangles.
    for (int i = 0; i < 14; ++i) {
      // Nodes 0 and 1 are the tops. A later node picks a parent among those made before it, node 5
      // among 0 to 4 for example, so no cycle can arise. About two in three are rectangles, which
      // puts plain transforms above, between and below them.
      GameObject* parent = i < 2 ? nullptr : nodes[static_cast<std::size_t>(pick(i))];
      nodes.push_back(GameObject::Create("n" + std::to_string(i), parent, pick(3) != 0));
    }
    auto rectOf = [](GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); };
    for (int edit = 0; edit < 160; ++edit) {
      GameObject* go = nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
      Transform* t = go->transform();
      RectTransform* r = rectOf(go);
      std::string what;
      switch (pick(11)) {
        case 0: t->SetLocalPosition(vec3(-50, 50)); what = "local move"; break;
        case 1: t->SetPosition(vec3(-200, 200)); what = "world move"; break;
        // Half of the rotations turn about z alone, as flat interface objects do; the others tilt
        // the object out of its plane.
        case 2: t->SetLocalEulerAngles(pick(2) ? Vector3{0, 0, value(-180, 180)} : vec3(-180, 180)); what = "rotation"; break;
        case 3: t->SetLocalScale(vec3(0.25f, 3)); what = "scale"; break;
        case 4: {
          GameObject* to = nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
          // Hanging an object under itself or one of its descendants would close a loop that every
          // upward walk here would follow forever. Such a pick moves the object to the top
          // instead.
          if (IsAncestorOrSelf(go, to)) to = nullptr;
          go->SetParent(to, pick(2) == 0);
          what = "re-parent";
          break;
        }
        case 5: go->SetActive(!go->ActiveSelf()); what = "activation"; break;
        case 6:  // fields written directly, as the game's code does
          // On a plain transform this edit writes nothing, but the checks after it still run.
          if (r) {
            r->sizeDelta = vec2(0, 300);
            r->anchoredPosition.x = value(-40, 40);
          }
          what = "rectangle fields";
          break;
        case 7:
          if (r) {
            r->anchorMin = vec2(0, 0.5f);
            // The upper corner is built from the lower one just written, so it is never below it
            // and stays within 1: a minimum of 0.3 plus 0.4 gives 0.7, and the largest case is 0.5
            // plus 0.5.
            r->anchorMax = {r->anchorMin.x + value(0, 0.5f), r->anchorMin.y + value(0, 0.5f)};
            r->pivot = vec2(0, 1);
          }
          what = "anchors";
          break;
        case 8:
          // The 14 first nodes can grow to 24 at most, which bounds the full checks below. Only
          // the returned copy joins the list. Once the limit is reached this edit does nothing and
          // its label stays empty.
          if (nodes.size() < 24) {
            nodes.push_back(Instantiate(go, go->Parent(), pick(2) == 0));
            what = "copy";
          }
          break;
        case 9:
          t->SetLocalPosition(t->LocalPosition());  // the same values again
          what = "same values";
          break;
        case 10:
          if (r) {
            // Both corners go through one setter call here, while the "anchors" edit writes the
            // fields one by one; the two ways must lead to the same answers.
            const Vector2 min = vec2(0, 0.5f);
            r->SetAnchors(min, {min.x + value(0, 0.5f), min.y + value(0, 0.5f)});
          }
          what = "anchors set together";
          break;
      }
      // A few answers after each edit (others stay unasked across edits),
      // all of them now and then.
      const std::string where = "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) + " (" + what + ")";
      // True for edits 15, 31 and so on up to 159, so the full check runs ten times per seed, the
      // last time after the final edit.
      if (edit % 16 == 15) {
        for (GameObject* n : nodes) ExpectLikeFresh(n->transform(), where);
      } else {
        // Three random picks, which may repeat. Leaving the other nodes unasked lets several edits
        // pile up above an old answer before it is asked for again.
        for (int k = 0; k < 3; ++k)
          ExpectLikeFresh(nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))]->transform(), where);
      }
      // Stops at the first edit that fails, whose label names the seed and the edit; later edits
      // would mostly repeat the same mismatch.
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
  // This first question makes the leaf keep an answer; without it the write below would have
  // nothing old to replace.
  const Vector3 before = leaf->transform()->Position();
  EXPECT_TRUE(SameBits(before, leaf->transform()->Position()));
  rootRect->anchoredPosition = {10, 20};  // no setter runs
  // Nothing in the chain is rotated or scaled, so the root's shift of {10, 20} arrives at the leaf
  // unchanged.
  EXPECT_EQ(leaf->transform()->Position().x, before.x + 10);
  EXPECT_EQ(leaf->transform()->Position().y, before.y + 20);
  rootRect->sizeDelta = {400, 200};
  // The middle's anchors are measured against the root's size, so this write and the one before it
  // both bear on where the middle and the leaf lie. No query comes between the two.
  dynamic_cast<RectTransform*>(mid->transform())->anchorMin = {0, 0};
  ExpectLikeFresh(leaf->transform(), "size of the root");
  ExpectLikeFresh(mid->transform(), "size of the root");
  GameObject* other = GameObject::Create("other");
  other->transform()->SetLocalPosition({100, 0, 0});
  // The local values stay as they are, so the leaf's world answers have to follow the new parent
  // although the leaf itself was not touched.
  mid->SetParent(other, false);
  ExpectLikeFresh(leaf->transform(), "new parent");
}

// A setter's write above answers kept below reaches them however the objects
// between were asked in the meantime (some again, some not), across a plain
// transform that breaks the chain of sizes.
TEST_F(WorldMatrixTest, ASettersWriteReachesAnswersKeptBelowWhateverWasAskedBetween) {
  // The tree is root, mid, plain, low, leaf in one line, with the sibling as a second child of
  // mid. A write at the top therefore has two branches to reach.
  GameObject* root = GameObject::Create("root", nullptr, true);
  GameObject* mid = GameObject::Create("mid", root, true);
  GameObject* plain = GameObject::Create("plain", mid);
  GameObject* low = GameObject::Create("low", plain, true);
  GameObject* leaf = GameObject::Create("leaf", low, true);
  GameObject* sibling = GameObject::Create("sibling", mid, true);
  auto rect = [](GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); };
  rect(root)->sizeDelta = {800, 600};
  rect(mid)->SetAnchors({0.25f, 0.25f}, {0.75f, 0.5f});
  rect(low)->sizeDelta = {120, 80};
  rect(leaf)->SetAnchors({0, 0}, {0.5f, 1});
  // Each step makes its writes, then asks only the listed objects. That can renew part of the
  // chain while the objects further down still hold answers from before the write.
  const struct {
    const char* name;
    std::function<void()> write;
    std::vector<GameObject*> askedBetween;
  } steps[] = {
      {"the root scaled, the middle asked again", [&] { root->transform()->SetLocalScale({2, 2, 1}); }, {mid}},
      {"the middle's anchors, nothing asked", [&] { rect(mid)->SetAnchors({0, 0}, {1, 1}); }, {}},
      {"the middle moved, its sibling asked", [&] { mid->transform()->SetLocalPosition({5, 6, 0}); }, {sibling}},
      {"the plain one rotated, the low one asked", [&] { plain->transform()->SetLocalEulerAngles({0, 0, 30}); }, {low}},
      {"the low one's anchors, the leaf's parent asked",
       [&] { rect(low)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); }, {low, mid}},
      {"the root moved, then the low one's size direct", [&] {
         // A setter's write high up and a direct field write further down fall in one step, so the
         // leaf has to notice both kinds together.
         root->transform()->SetLocalPosition({-7, 3, 0});
         rect(low)->sizeDelta = {60, 40};
       }, {plain}},
  };
  // Makes all of these objects keep answers before the first write; otherwise the first step would
  // test nothing old.
  for (GameObject* go : {leaf, sibling, low, mid}) ExpectLikeFresh(go->transform(), "before");
  for (const auto& step : steps) {
    step.write();
    // The result is dropped on purpose: the question itself is what may renew the kept answers on
    // the way.
    for (GameObject* go : step.askedBetween) go->transform()->LocalToWorldMatrix();
    // The leaf comes first, so that its answer is checked before the checks of the objects above
    // it can renew theirs. The steps are not undone, so each one starts from the state the last
    // one left.
    for (GameObject* go : {leaf, sibling, low, plain}) ExpectLikeFresh(go->transform(), step.name);
  }
}

// A chain's stamp stays while nothing of the chain changes (writes elsewhere,
// a write of the same bits, a value written and written back is a change)
// and moves with any change of a value or a parent along it.
TEST_F(WorldMatrixTest, AChainsStampMovesExactlyWithItsChain) {
  GameObject* root = GameObject::Create("root", nullptr, true);
  GameObject* mid = GameObject::Create("mid", root, true);
  GameObject* leaf = GameObject::Create("leaf", mid);
  GameObject* elsewhere = GameObject::Create("elsewhere", nullptr, true);
  auto* rootRect = dynamic_cast<RectTransform*>(root->transform());
  auto* midRect = dynamic_cast<RectTransform*>(mid->transform());
  // The order of the cases matters. The last one hangs the middle under `elsewhere`, after which a
  // write to `elsewhere` would belong to the leaf's chain and the cases about another tree would
  // no longer hold.
  const struct {
    const char* name;
    std::function<void()> write;
    bool moves;
  } cases[] = {
      {"nothing", [] {}, false},
      {"another tree moved", [&] { elsewhere->transform()->SetLocalPosition({3, 4, 5}); }, false},
      {"another tree's field", [&] { dynamic_cast<RectTransform*>(elsewhere->transform())->sizeDelta.x = 9; }, false},
      {"the same bits again", [&] { midRect->SetAnchors(midRect->anchorMin, midRect->anchorMax); }, false},
      {"the leaf moved", [&] { leaf->transform()->SetLocalPosition({1, 0, 0}); }, true},
      {"the root's field", [&] { rootRect->pivot.x = 0.25f; }, true},
      {"the middle's anchors", [&] { midRect->SetAnchors({0, 0}, {0.5f, 0.5f}); }, true},
      {"the middle rotated", [&] { mid->transform()->SetLocalEulerAngles({0, 0, 10}); }, true},
      {"the middle under another", [&] { mid->SetParent(elsewhere, false); }, true},
  };
  for (const auto& c : cases) {
    // Read anew for each case, as the earlier cases have already moved the stamp.
    const std::uint64_t before = leaf->transform()->ChainStamp();
    c.write();
    // Only a difference is checked, not whether the stamp grows or by how much.
    EXPECT_EQ(leaf->transform()->ChainStamp() != before, c.moves) << c.name;
  }
}

// Chains deeper than the walk keeps on its stack, and sizes kept along the
// way by a descendant's question: an ancestor's edit reaches both.
TEST_F(WorldMatrixTest, DeepChainsAndAncestorsSizesKeptOnTheWay) {
  std::vector<GameObject*> chain{GameObject::Create("r0", nullptr, true)};
  for (int i = 1; i < 45; ++i) {
    // Objects 7, 18, 29 and 40 are plain transforms and the other 41 are rectangles, so sizes pass
    // down in several separate runs within one deep chain.
    chain.push_back(GameObject::Create("r" + std::to_string(i), chain.back(), i % 11 != 7));
    if (auto* r = dynamic_cast<RectTransform*>(chain.back()->transform())) {
      // A rectangle under another takes 0.8 of its parent's width and half its height, plus its
      // own sizeDelta. For object 1 that is 801 wide under a root 1000 wide. The thirds do not fit
      // a float exactly, so rounding is part of what must match.
      r->anchorMin = {0.1f, 0.2f};
      r->anchorMax = {0.9f, 0.7f};
      r->sizeDelta = {static_cast<float>(i), -static_cast<float>(i) / 3};
    }
  }
  // Gives null for the plain objects 7, 18, 29 and 40, so only rectangle indices may be passed.
  auto rect = [&](int i) { return dynamic_cast<RectTransform*>(chain[static_cast<std::size_t>(i)]->transform()); };
  rect(0)->sizeDelta = {1000, 800};
  ExpectLikeFresh(chain.back()->transform(), "deep leaf");
  // These ancestors were walked through when the leaf was asked, so sizes may already be kept for
  // them. Their own answers must be right as well.
  for (int i : {43, 40, 30, 20}) ExpectLikeFresh(chain[static_cast<std::size_t>(i)]->transform(), "kept on the way");
  // Two direct writes follow each other with no query in between, so one walk has to find both.
  rect(0)->sizeDelta = {640, 480};  // the top of the whole chain
  rect(33)->anchorMax.x = 0.5f;     // in the middle
  // Objects 44, 35 and 33 lie at or below both edits; 32 and 10 lie below the first one only.
  for (int i : {44, 35, 33, 32, 10}) ExpectLikeFresh(chain[static_cast<std::size_t>(i)]->transform(), "after edits");
}

// A kept answer is given again at once only while nothing was written: every
// way of writing a transform's input (a rectangle's field as a whole or one
// coordinate, with any operator, a setter, a layout entry, a new parent, a
// transform replaced) reaches the next answer of the object and of those
// below it, with no other query in between. Each case changes at least one
// answer and then equals a fresh chain.
class WriteReachesKeptAnswers : public testsupport::WorldTest {
 protected:
  // Everything the watched objects answer, in a fixed order, so that two sets can be compared
  // entry by entry.
  struct Answers {
    std::vector<Matrix4x4> worlds;
    std::vector<Vector2> sizes;
    std::vector<Vector3> corners;
  };

  // Runs anew for each case, so one case's write never carries over into the next. The pointers
  // below are all set again here, because the reset comes first.
  void Build() {
    World::Reset();
    root = Rect(GameObject::Create("root", nullptr, true));
    root->sizeDelta = {400, 300};
    root->anchoredPosition = {3, -2};
    mid = Rect(GameObject::Create("mid", root->gameObject(), true));
    Fill(mid, {0.1f, 0.2f}, {0.8f, 0.9f}, {0.3f, 0.6f}, {5, 7}, {10, -20});
    // With a turn and an uneven scale in the middle, the objects below it depend on its whole
    // matrix and not just on its position.
    mid->SetLocalEulerAngles({0, 0, 30});
    mid->SetLocalScale({2, 1.5f, 1});
    leaf = Rect(GameObject::Create("leaf", mid->gameObject(), true));
    Fill(leaf, {0.25f, 0.125f}, {0.75f, 0.875f}, {0.2f, 0.7f}, {-3, 2}, {-4, 6});
    plain = GameObject::Create("plain", leaf->gameObject())->transform();
    plain->SetLocalPosition({1, 2, 3});
    other = GameObject::Create("other")->transform();
    other->SetLocalPosition({50, -10, 0});
    // A plain parent with a rectangle under it, for the case that turns the parent into a
    // rectangle. It is held as an object, because that case replaces its transform.
    base = GameObject::Create("base");
    base->transform()->SetLocalPosition({20, 0, 0});
    hung = Rect(GameObject::Create("hung", base, true));
    Fill(hung, {0.125f, 0.25f}, {0.625f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {8, 8});
    // Not watched itself. Its values differ from those given to the other rectangles above, so
    // copying one of them is a real change.
    donor = Rect(GameObject::Create("donor", nullptr, true));  // values to copy from
    Fill(donor, {0.0625f, 0.375f}, {0.9375f, 0.625f}, {0.125f, 0.875f}, {11, -13}, {17, 19});
  }

  static RectTransform* Rect(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
  static void Fill(RectTransform* r, Vector2 min, Vector2 max, Vector2 pivot, Vector2 at, Vector2 size) {
    r->anchorMin = min;
    r->anchorMax = max;
    r->pivot = pivot;
    r->anchoredPosition = at;
    r->sizeDelta = size;
  }

  // `other`, `base` and `donor` are left out, since they only serve the writes. What is done with
  // them must show in one of these five.
  std::vector<Transform*> Watched() const { return {root, mid, leaf, plain, hung}; }

  // Asks the live objects, which also makes them keep their answers; the test relies on this
  // before each write.
  Answers Ask() const {
    Answers a;
    for (Transform* t : Watched()) {
      a.worlds.push_back(t->LocalToWorldMatrix());
      if (auto* r = dynamic_cast<RectTransform*>(t)) {
        a.sizes.push_back(r->Size());
        for (Vector3 c : r->GetWorldCorners()) a.corners.push_back(c);
      }
    }
    return a;
  }

  static bool SameAnswers(const Answers& a, const Answers& b) {
    // The number of corners needs no check of its own: corners are added in the same branch as a
    // size, so equal numbers of sizes mean equal numbers of corners.
    if (a.worlds.size() != b.worlds.size() || a.sizes.size() != b.sizes.size()) return false;
    for (std::size_t i = 0; i < a.worlds.size(); ++i)
      if (!SameBits(a.worlds[i], b.worlds[i])) return false;
    for (std::size_t i = 0; i < a.sizes.size(); ++i)
      if (!SameBits(a.sizes[i], b.sizes[i])) return false;
    for (std::size_t i = 0; i < a.corners.size(); ++i)
      if (!SameBits(a.corners[i], b.corners[i])) return false;
    return true;
  }

  // The answers of fresh chains with the values the watched objects have now.
  Answers AskFresh() const {
    Answers a;
    // Goes through the objects in the same order as Ask, so the entries line up. The answers are
    // copied out before each fresh chain is destroyed.
    for (Transform* t : Watched()) {
      Transform* fresh = FreshCopyOfChain(t);
      a.worlds.push_back(fresh->LocalToWorldMatrix());
      if (auto* r = dynamic_cast<RectTransform*>(fresh)) {
        a.sizes.push_back(r->Size());
        for (Vector3 c : r->GetWorldCorners()) a.corners.push_back(c);
      }
      DestroyImmediate(RootOf(fresh->gameObject()));
    }
    return a;
  }

  RectTransform* root = nullptr;
  RectTransform* mid = nullptr;
  RectTransform* leaf = nullptr;
  Transform* plain = nullptr;
  Transform* other = nullptr;
  GameObject* base = nullptr;
  RectTransform* hung = nullptr;
  RectTransform* donor = nullptr;
};

// The cases are first listed as functions and run afterwards, each on a newly built tree. A new
// way of writing an input needs only one more entry, as long as it changes something that Watched
// covers.
TEST_F(WriteReachesKeptAnswers, EveryWayOfWritingAnInput) {
  struct Case {
    std::string name;
    std::function<void()> write;
  };
  std::vector<Case> cases;
  // Pointers to members let one loop cover the five fields. With three owners, less the root's two
  // anchors, that makes 13 fields with 12 writes each, or 156 cases.
  const std::pair<const char*, RectVector2 RectTransform::*> fields[] = {
      {"anchorMin", &RectTransform::anchorMin},   {"anchorMax", &RectTransform::anchorMax},
      {"pivot", &RectTransform::pivot},           {"anchoredPosition", &RectTransform::anchoredPosition},
      {"sizeDelta", &RectTransform::sizeDelta}};
  for (const auto& [fieldName, field] : fields) {
    for (const char* whose : {"leaf", "mid", "root"}) {
      // A rectangle at the top has no parent's size for its anchors to share.
      if (std::string(whose) == "root" && std::string(fieldName).rfind("anchorM", 0) == 0) continue;
      // A plain copy, because C++17 does not let a lambda capture a structured binding.
      const auto f = field;
      // Looks the rectangle up when the write runs. While the list is made, Build has not run yet
      // and the pointers are still null, and each later Build replaces them, so a pointer captured
      // here would be of no use.
      auto of = [this, whose, f]() -> RectVector2& {
        RectTransform* r = std::string(whose) == "leaf" ? leaf : std::string(whose) == "mid" ? mid : root;
        return r->*f;
      };
      auto from = [this, f]() -> RectVector2& { return donor->*f; };
      const std::string at = std::string(whose) + "." + fieldName;
      cases.push_back({at + " = vector", [of] { of() = Vector2{of().x + 0.125f, of().y - 0.25f}; }});
      // Both values on the right are read before the field is assigned: mid.anchorMin goes from
      // {0.1, 0.2} to {0.05, 0.4}. A product only changes something because the values given in
      // Build are not zero.
      cases.push_back({at + " = braces", [of] { of() = {of().x * 0.5f, of().y * 2}; }});
      // Assigns one field object to another, so the numbers must be taken over and the write
      // noticed on the receiving side: leaf.pivot becomes {0.125, 0.875}.
      cases.push_back({at + " = another's field", [of, from] { of() = from(); }});
      cases.push_back({at + ".x =", [of] { of().x = of().x + 0.125f; }});
      cases.push_back({at + ".y =", [of] { of().y = 0.4375f; }});
      // Crosses the coordinates of two rectangles: leaf.pivot.x takes 0.875 from the donor's y.
      cases.push_back({at + ".x = another's .y", [of, from] { of().x = from().y; }});
      cases.push_back({at + " +=", [of] { of() += Vector2{0.125f, 0.25f}; }});
      cases.push_back({at + " -=", [of] { of() -= Vector2{0.25f, -0.125f}; }});
      cases.push_back({at + ".x +=", [of] { of().x += 0.5f; }});
      cases.push_back({at + ".y -=", [of] { of().y -= 0.5f; }});
      cases.push_back({at + ".x *=", [of] { of().x *= 1.5f; }});
      cases.push_back({at + ".y /=", [of] { of().y /= 4; }});
    }
  }
  cases.push_back({"leaf SetLocalPosition", [this] { leaf->SetLocalPosition({4, 5, 6}); }});
  cases.push_back({"leaf SetPosition", [this] { leaf->SetPosition({40, 50, 6}); }});
  cases.push_back({"mid SetLocalRotation", [this] { mid->SetLocalRotation(Quaternion::Euler({0, 0, -45})); }});
  cases.push_back({"mid SetLocalEulerAngles", [this] { mid->SetLocalEulerAngles({10, 20, 30}); }});
  cases.push_back({"leaf SetRotation", [this] { leaf->SetRotation(Quaternion::Euler({0, 0, 90})); }});
  cases.push_back({"leaf SetEulerAngles", [this] { leaf->SetEulerAngles({0, 45, 0}); }});
  cases.push_back({"root SetLocalScale", [this] { root->SetLocalScale({0.5f, 2, 1}); }});
  cases.push_back({"plain SetLocalPosition", [this] { plain->SetLocalPosition({-1, -2, -3}); }});
  cases.push_back({"plain SetLocalScale", [this] { plain->SetLocalScale({3, 3, 3}); }});
  cases.push_back({"leaf SetAnchors", [this] { leaf->SetAnchors({0.125f, 0.25f}, {0.5f, 0.75f}); }});
  // The lower corner is passed as it already is and only the upper one moves, from {0.8, 0.9} to
  // {0.625, 0.75}. One unchanged argument must not hide the change of the other.
  cases.push_back({"mid SetAnchors, one of them moved", [this] { mid->SetAnchors(mid->anchorMin, {0.625f, 0.75f}); }});
  // A setter's write after a direct one on the same rectangle, and the other
  // way round, with no query in between.
  cases.push_back({"leaf.sizeDelta direct, then SetLocalPosition", [this] {
                     leaf->sizeDelta = {30, 40};
                     leaf->SetLocalPosition({4, 5, 6});
                   }});
  cases.push_back({"mid SetAnchors, then pivot direct", [this] {
                     mid->SetAnchors({0, 0}, {1, 1});
                     mid->pivot = {0.25f, 0.75f};
                   }});
  // The middle starts about 290 by 190, from 0.7 of 400 plus 10 and 0.7 of 300 minus 20, so both
  // 123 across and 77 up are changes.
  cases.push_back({"mid SetSizeWithCurrentAnchors across", [this] { mid->SetSizeWithCurrentAnchors(true, 123); }});
  cases.push_back({"mid SetSizeWithCurrentAnchors up", [this] { mid->SetSizeWithCurrentAnchors(false, 77); }});
  for (const char* key : {"position", "rotation", "scale", "anchorMin", "anchorMax", "pivot", "anchoredPosition",
                          "sizeDelta"}) {
    cases.push_back({std::string("mid Deserialize ") + key, [this, key] {
                       // The inner braces make a JSON object with this single key, so each input
                       // is read on its own. The same three numbers are given for the keys with
                       // two coordinates.
                       mid->Deserialize(nlohmann::json{{key, nlohmann::json::array({0.375, 0.625, 0.5})}});
                     }});
  }
  for (const char* key : {"position", "rotation", "scale"}) {
    cases.push_back({std::string("plain Deserialize ") + key, [this, key] {
                       plain->Deserialize(nlohmann::json{{key, nlohmann::json::array({7, 8, 9})}});
                     }});
  }
  cases.push_back({"leaf to a new parent", [this] { leaf->gameObject()->SetParent(other->gameObject(), false); }});
  // `other` is a plain transform and has no size for the leaf's anchors to share, so the leaf's
  // size changes even where its place in the world is kept.
  cases.push_back({"leaf to a new parent, world kept",
                   [this] { leaf->gameObject()->SetParent(other->gameObject(), true); }});
  cases.push_back({"mid to a new parent", [this] { mid->gameObject()->SetParent(other->gameObject(), false); }});
  cases.push_back({"mid to the top", [this] { mid->gameObject()->SetParent(nullptr, false); }});
  cases.push_back({"plain under the root", [this] { plain->gameObject()->SetParent(root->gameObject(), false); }});
  // The parent's transform is replaced while the rectangle `hung` already keeps answers under the
  // old one; its anchors now have a rectangle above them.
  cases.push_back({"a plain parent becomes a rectangle", [this] { base->AddComponent<RectTransform>(); }});

  for (const Case& c : cases) {
    Build();
    const Answers before = Ask();
    // Asking twice without a write must give the same bits, or the comparisons below would mean
    // nothing. A failure here ends the whole test, while the two checks further down let the next
    // case run.
    ASSERT_TRUE(SameAnswers(before, Ask())) << c.name << ": asked twice";
    c.write();
    // Asked straight after the write and before AskFresh, which reads the same objects to copy
    // them; those reads could otherwise renew an old answer first.
    const Answers after = Ask();
    // Guards the case itself: a write that changed no watched answer would pass the comparison
    // with fresh chains even if it were never noticed.
    EXPECT_FALSE(SameAnswers(before, after)) << c.name << ": the write changes nothing the case watches";
    EXPECT_TRUE(SameAnswers(after, AskFresh())) << c.name;
  }
}

}  // namespace world_matrix_test
