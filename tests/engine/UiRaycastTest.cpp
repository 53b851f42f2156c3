// Which graphic a touch hits: sorting order, hierarchy order, canvas groups,
// masks, raycasters and the hole of an inverted mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TreeChanges.h"
#include "engine/input/RaycastTargets.h"
#include "engine/render/Camera.h"
#include "engine/ui/RaycastFilter.h"

namespace {

using namespace engine;
using namespace uitest;

class UiRaycast : public UiTest {};

// A raycast list's entries as plain values, to compare two lists.
struct ListedTarget {
  const Graphic* graphic;
  const Canvas* canvas;
  const InvertedMask* hole;
  bool operator==(const ListedTarget&) const = default;
};
std::vector<ListedTarget> ListedTargets(RaycastTargets& targets) {
  std::vector<ListedTarget> out;
  for (const RaycastTargets::Target& t : *targets.Refresh()) out.push_back({t.graphic.Get(), t.canvas, t.hole});
  return out;
}

const Color kRed{1, 0, 0}, kBlue{0, 0, 1};

TEST_F(UiRaycast, TheTopMostCanvasBySortingOrderWins) {
  Canvas* high = MakeCanvas("High", 5);
  Canvas* low = MakeCanvas("Low", 1);  // created later, sorts lower
  Image* a = MakeImage("A", high->gameObject(), Stretch(), kRed);
  Image* b = MakeImage("B", low->gameObject(), Stretch(), kBlue);
  auto hits = EventSystem::RaycastAll({200, 150});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject, a->gameObject());
  EXPECT_EQ(hits[1].gameObject, b->gameObject());
  // A nested canvas with its own sorting order goes above both.
  Canvas* nested = MakeCanvas("Nested", 10, true, low->gameObject());
  nested->overrideSorting = true;
  Image* n = MakeImage("N", nested->gameObject(), Centered({0, 0}, {50, 50}), kRed);
  EXPECT_EQ(TopHit({200, 150}), n->gameObject());
  // Without override sorting it belongs to the low canvas again.
  nested->overrideSorting = false;
  EXPECT_EQ(TopHit({200, 150}), a->gameObject());
}

TEST_F(UiRaycast, InsideACanvasTheLaterSiblingIsOnTop) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* back = MakeImage("Back", canvas->gameObject(), Stretch(), kBlue);
  Image* front = MakeImage("Front", canvas->gameObject(), Centered({0, 0}, {100, 100}), kRed);
  EXPECT_EQ(TopHit({200, 150}), front->gameObject());
  EXPECT_EQ(TopHit({10, 10}), back->gameObject());
  front->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(TopHit({200, 150}), back->gameObject());
  EXPECT_EQ(TopHit({500, 500}), nullptr);  // off the screen
}

TEST_F(UiRaycast, CanvasGroupsBlockEvenWhenInvisible) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* below = MakeImage("Below", canvas->gameObject(), Stretch(), kBlue);
  GameObject* panel = MakeRect("Panel", canvas->gameObject(), Stretch());
  auto* group = panel->AddComponent<CanvasGroup>();
  Image* cover = MakeImage("Cover", panel, Stretch(), kRed);
  group->alpha = 0;
  EXPECT_EQ(TopHit({200, 150}), cover->gameObject());  // alpha 0 still blocks
  group->blocksRaycasts = false;
  EXPECT_EQ(TopHit({200, 150}), below->gameObject());
  // A child group cannot switch blocking back on, unless it ignores its parents.
  GameObject* inner = MakeRect("Inner", panel, Stretch());
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  Image* innerImage = MakeImage("InnerImage", inner, Stretch(), kRed);
  EXPECT_EQ(TopHit({200, 150}), below->gameObject());
  innerGroup->ignoreParentGroups = true;
  EXPECT_EQ(TopHit({200, 150}), innerImage->gameObject());
}

TEST_F(UiRaycast, ASwitchedOffNestedCanvasNeitherDrawsNorTakesTouches) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* below = MakeImage("Below", canvas->gameObject(), Stretch(), kBlue);
  GameObject* badge = MakeRect("Badge", canvas->gameObject(), Stretch());
  auto* own = badge->AddComponent<Canvas>();
  Image* icon = MakeImage("Icon", MakeRect("Inner", badge, Stretch()), Stretch(), kRed);
  auto drawn = [&](const Graphic* g) {
    for (const UiEntry& e : UiTree::Collect(nullptr))
      if (e.graphic == g) return true;
    return false;
  };
  EXPECT_EQ(TopHit({200, 150}), icon->gameObject());
  EXPECT_TRUE(drawn(icon));
  own->SetEnabled(false);
  EXPECT_EQ(TopHit({200, 150}), below->gameObject()) << "the kept list hears the switch";
  EXPECT_FALSE(drawn(icon));
  EXPECT_TRUE(drawn(below));
  own->SetEnabled(true);
  EXPECT_EQ(TopHit({200, 150}), icon->gameObject());
  EXPECT_TRUE(drawn(icon));
}

TEST_F(UiRaycast, TargetsRaycastersAndMasksDecideWhatCanBeHit) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* below = MakeImage("Below", canvas->gameObject(), Stretch(), kBlue);
  // A mask of 100x100 in the middle with a child twice its size.
  GameObject* maskGo = MakeRect("Mask", canvas->gameObject(), Centered({0, 0}, {100, 100}));
  maskGo->AddComponent<Mask>()->showMaskGraphic = false;
  Image* maskImage = maskGo->AddComponent<Image>();
  maskImage->raycastTarget = false;
  Image* big = MakeImage("Big", maskGo, Centered({0, 0}, {200, 200}), kRed);
  EXPECT_EQ(TopHit({200, 150}), big->gameObject());
  EXPECT_EQ(TopHit({120, 150}), below->gameObject()) << "the masked part takes no touch";
  big->raycastTarget = false;
  EXPECT_EQ(TopHit({200, 150}), below->gameObject());
  // A canvas without a raycaster takes no touches at all.
  Canvas* deaf = MakeCanvas("Deaf", 50, false);
  MakeImage("Unseen", deaf->gameObject(), Stretch(), kRed);
  EXPECT_EQ(TopHit({10, 10}), below->gameObject());
  // An inactive object is not hit either.
  below->gameObject()->SetActive(false);
  EXPECT_EQ(TopHit({10, 10}), nullptr);
}

TEST_F(UiRaycast, AnInvertedMaskLetsTouchesThroughItsHoleOnly) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* target = MakeImage("Target", canvas->gameObject(), Centered({100, 0}, {40, 40}), kRed);
  Canvas* guide = MakeCanvas("Guide", 10);
  Image* cover = MakeImage("Cover", guide->gameObject(), Stretch(), Color{0, 0, 0, 0.7f});
  auto* hole = cover->gameObject()->AddComponent<InvertedMask>();
  hole->target = target->rectTransform();
  EXPECT_EQ(TopHit({300, 150}), target->gameObject());
  EXPECT_EQ(TopHit({200, 150}), cover->gameObject());
  // Without a target the cover is whole.
  hole->target = nullptr;
  EXPECT_EQ(TopHit({300, 150}), cover->gameObject());
}

// The raycast brings the point into the world once per canvas: each target
// must answer as its own hit test does, through a camera, in nested canvases
// (sorting on their own or not, a switched-off canvas between), turned and
// scaled.
TEST_F(UiRaycast, EveryTargetAnswersAsItsOwnHitTest) {
  GameObject* camGo = GameObject::Create("UiCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 5;
  camGo->transform()->SetPosition({3, 4, -10});
  Canvas* viewed = MakeCanvas("Viewed", 2);
  viewed->renderMode = CanvasRenderMode::Camera;
  viewed->worldCamera = cam;
  viewed->FitToScreen();
  GameObject* off = MakeRect("Off", viewed->gameObject(), Stretch());
  off->AddComponent<Canvas>()->SetEnabled(false);
  Canvas* inner = MakeCanvas("Inner", 0, false, off);
  Canvas* own = MakeCanvas("Own", 6, false, viewed->gameObject());
  own->overrideSorting = true;
  Canvas* overlay = MakeCanvas("Overlay", 1);
  std::vector<Image*> images;
  int n = 0;
  for (GameObject* parent : {viewed->gameObject(), off, inner->gameObject(), own->gameObject(), overlay->gameObject()})
    for (int i = 0; i < 3; ++i) {
      Image* img = MakeImage("I" + std::to_string(n++), parent, Centered({-120.f + 90.f * static_cast<float>(i), 40.f * static_cast<float>(i) - 40}, {140, 90}), kRed);
      img->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 25.f * static_cast<float>(i)}));
      img->transform()->SetLocalScale({1 + 0.3f * static_cast<float>(i), 1, 1});
      images.push_back(img);
    }
  for (int x = 0; x < 400; x += 23)
    for (int y = 0; y < 300; y += 19) {
      const Vector2 at{static_cast<float>(x), static_cast<float>(y)};
      std::vector<GameObject*> hits, expected;
      for (const RaycastHit& h : EventSystem::RaycastAll(at)) hits.push_back(h.gameObject);
      const auto targets = RaycastTargets::Kept().Refresh();
      for (auto it = targets->rbegin(); it != targets->rend(); ++it)
        if (it->graphic->HitsScreenPoint(at)) expected.push_back(it->graphic->gameObject());
      ASSERT_EQ(hits, expected) << x << "," << y;
    }
}

// Game code in a filter may move the camera a canvas is seen through: the
// graphics tested after it see the camera where it is now.
TEST_F(UiRaycast, AFilterThatMovesTheCameraIsSeenByTheRestOfTheRaycast) {
  GameObject* camGo = GameObject::Create("UiCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 5;
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->renderMode = CanvasRenderMode::Camera;
  canvas->worldCamera = cam;
  canvas->FitToScreen();
  Image* below = MakeImage("Below", canvas->gameObject(), Centered({0, 0}, {60, 60}), kBlue);
  Image* top = MakeImage("Top", canvas->gameObject(), Centered({0, 0}, {60, 60}), kRed);
  struct MovesCamera : Behaviour, RaycastFilter {
    Transform* camera = nullptr;
    bool IsRaycastLocationValid(Vector2, Camera*) override {
      camera->SetPosition(camera->Position() + Vector3{100, 0, 0});
      return true;
    }
  };
  const Vector2 middle{200, 150};
  ASSERT_EQ(EventSystem::RaycastAll(middle).size(), 2u);
  top->gameObject()->AddComponent<MovesCamera>()->camera = camGo->transform();
  std::vector<RaycastHit> hits = EventSystem::RaycastAll(middle);
  ASSERT_FALSE(below->HitsScreenPoint(middle)) << "the camera moved away from it";
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, top->gameObject());
}

// The event system keeps its list of targets while the tree is unchanged:
// what changes without touching the tree must still reach the next raycast.
class UiRaycastList : public UiTest {
 protected:
  struct Scene {
    Canvas* canvas = nullptr;
    Image* below = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Image* cover = nullptr;
    Canvas* top = nullptr;
  };
  // Below (the whole screen) under a masked panel of 200x200 in the middle
  // holding Cover (larger than the screen), all in one canvas; another
  // canvas, sorted lower, holds a full-screen image.
  static Scene Build() {
    Scene s;
    s.canvas = MakeCanvas("Canvas", 5);
    s.below = MakeImage("Below", s.canvas->gameObject(), Stretch(), kBlue);
    s.panel = MakeRect("Panel", s.canvas->gameObject(), Centered({0, 0}, {200, 200}));
    s.group = s.panel->AddComponent<CanvasGroup>();
    s.mask = s.panel->AddComponent<Mask>();
    s.cover = MakeImage("Cover", s.panel, Centered({0, 0}, {800, 800}), kRed);  // the mask clips it
    s.top = MakeCanvas("Lower", 1);
    MakeImage("LowerImage", s.top->gameObject(), Stretch(), kBlue);
    return s;
  }
};

TEST_F(UiRaycastList, ChangesThatLeaveTheTreeAloneAreSeenByTheNextRaycast) {
  const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
      {"the graphic stops taking touches", [](Scene& s) { s.cover->raycastTarget = false; }},
      {"a group above stops blocking", [](Scene& s) { s.group->blocksRaycasts = false; }},
      {"the mask above moves away", [](Scene& s) { s.panel->rectTransform()->anchoredPosition = {150, 0}; }},
      {"another canvas sorts above", [](Scene& s) { s.top->sortingOrder = 9; }},
      {"the screen grows, moving the mask", [](Scene&) { Screen::SetResolution(1000, 1000); }},
  };
  const Vector2 middle{200, 150};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    engine::World::Reset();
    Screen::SetResolution(400, 300);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Scene s = Build();
    Step();
    ASSERT_EQ(TopHit(middle), s.cover->gameObject());
    Step();
    ASSERT_EQ(TopHit(middle), s.cover->gameObject()) << "the same answer from the kept list";
    change(s);
    GameObject* hit = TopHit(middle);
    EXPECT_NE(hit, s.cover->gameObject());
    EXPECT_NE(hit, nullptr);
  }
}

TEST_F(UiRaycastList, TreeChangesAreSeenInTheSameFrame) {
  Scene s = Build();
  const Vector2 middle{200, 150};
  ASSERT_EQ(TopHit(middle), s.cover->gameObject());
  Image* added = MakeImage("Added", s.canvas->gameObject(), Centered({0, 0}, {50, 50}), kRed);
  EXPECT_EQ(TopHit(middle), added->gameObject());
  DestroyImmediate(added->gameObject());  // the kept list must not reach it
  EXPECT_EQ(TopHit(middle), s.cover->gameObject());
  s.cover->SetEnabled(false);
  EXPECT_EQ(TopHit(middle), s.below->gameObject());
  s.cover->SetEnabled(true);
  s.panel->SetActive(false);
  EXPECT_EQ(TopHit(middle), s.below->gameObject());
  s.panel->SetActive(true);
  s.cover->gameObject()->SetParent(s.top->gameObject(), false);
  EXPECT_EQ(TopHit(middle), s.below->gameObject());
  Destroy(s.below->gameObject());
  Step();
  GameObject* hit = TopHit(middle);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name(), "Cover");  // now in the lower canvas, above its image
  // A tap uses the same list for the press and the click.
  int clicks = 0;
  struct Clicker : Behaviour, PointerClickHandler {
    int* count = nullptr;
    void OnPointerClick(PointerEventData&) override { ++*count; }
  };
  GameObject* button = MakeRect("Button", s.canvas->gameObject(), Centered({0, 0}, {60, 60}));
  button->AddComponent<Image>();
  button->AddComponent<Clicker>()->count = &clicks;
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  button->GetComponent<Image>()->raycastTarget = false;
  Tap(middle);
  EXPECT_EQ(clicks, 1);
}

// The kept list against a fresh walk over random edits of a tree of canvases
// (nested ones among them, with and without their own sorting), masks,
// groups, holes, inactive parts and world objects without a canvas (some of
// which get a canvas, or take a canvas's subtree, along the way): after
// every edit the kept list holds the same targets in the same order as a
// whole walk, and the raycasts at a grid of points give the same hits.
// Edits among the world objects leave the list alone; most edits inside the
// canvases walk only the changed subtree. Copies of subtrees and removed
// raycasters and canvases check that the objects known to hold canvases stay
// as a walk of every object finds them (a missed one shows as a sorting
// change or a subtree walk that the kept list does not follow).
int SubtreeSize(const GameObject* go) {
  int n = 1;
  for (const auto& child : go->Children()) n += SubtreeSize(child.get());
  return n;
}

TEST_F(UiRaycastList, KeptListAnswersAsAFreshWalkOverRandomEdits) {
  std::mt19937 random(20261230);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto coin = [&](int inOf) { return pick(inOf) == 0; };
  std::vector<Ref<GameObject>> objects;
  auto alive = [&](bool rectOnly) -> GameObject* {
    std::vector<GameObject*> live;
    for (auto& r : objects)
      if (GameObject* go = r.Get(); go && (!rectOnly || go->rectTransform())) live.push_back(go);
    return live.empty() ? nullptr : live[static_cast<std::size_t>(pick(static_cast<int>(live.size())))];
  };
  auto place = [&] {
    return Centered({static_cast<float>(pick(300) - 150), static_cast<float>(pick(240) - 120)},
                    {static_cast<float>(20 + pick(200)), static_cast<float>(20 + pick(160))});
  };
  objects.emplace_back(MakeCanvas("Upper", 5)->gameObject());
  objects.emplace_back(MakeCanvas("Lower", 1)->gameObject());
  objects.emplace_back(MakeCanvas("Quiet", 9, false)->gameObject());  // no raycaster
  for (int i = 0; i < 4; ++i) objects.emplace_back(GameObject::Create("World" + std::to_string(i)));
  // A few rectangles in each canvas to start from.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) objects.emplace_back(MakeRect("S" + std::to_string(i) + std::to_string(j), objects[static_cast<std::size_t>(i)].Get(), place()));

  auto hitsAt = [](Vector2 at) {
    std::vector<GameObject*> out;
    for (const RaycastHit& h : EventSystem::RaycastAll(at)) out.push_back(h.gameObject);
    return out;
  };
  auto listed = [](RaycastTargets& targets) { return ListedTargets(targets); };
  RaycastTargets& kept = RaycastTargets::Kept();
  int untouched = 0, subtreeOnly = 0;
  for (int edit = 0; edit < 1000; ++edit) {
    listed(kept);
    const std::uint64_t walks = kept.WholeWalks(), updates = kept.SubtreeUpdates();
    std::string what;
    // One to four edits before the next raycast.
    for (int n = 1 + pick(4); n > 0; --n) {
      GameObject* a = alive(false);
      GameObject* rect = alive(true);
      what += what.empty() ? "" : ", ";
      switch (pick(17)) {
        case 0:
        case 1:
          what += "an image";
          if (rect) MakeImage("I" + std::to_string(edit), rect, place(), kRed);
          break;
        case 2:
          what += "a world object";
          objects.emplace_back(GameObject::Create("W" + std::to_string(edit), coin(3) ? nullptr : alive(false)));
          break;
        case 3:
          what += "a rectangle";
          if (rect) objects.emplace_back(MakeRect("R" + std::to_string(edit), rect, place()));
          break;
        case 4:
          what += "active";
          if (a) a->SetActive(!a->ActiveSelf());
          break;
        case 5:
          what += "an image enabled";
          if (a)
            if (auto* g = a->GetComponent<Graphic>()) g->SetEnabled(!g->Enabled());
          break;
        case 6: {
          what += "a new parent";
          GameObject* p = coin(5) ? nullptr : alive(false);
          if (a && (!p || !p->IsChildOf(a))) a->SetParent(p, coin(2));
          break;
        }
        case 7:
          what += "a sibling index";
          if (a) a->SetSiblingIndex(pick(4));
          break;
        case 8:
          what += "destroyed";
          if (a && coin(3) && !a->GetComponent<Canvas>()) {  // the canvases stay (a canvas's subtree may go)
            if (coin(2)) DestroyImmediate(a);
            else Destroy(a);
          }
          break;
        case 9:
          what += "a canvas or raycaster";
          if (!a || !coin(2)) break;
          if (auto* r = a->GetComponent<GraphicRaycaster>()) {
            r->SetEnabled(!r->Enabled());
          } else if (a->GetComponent<Canvas>() || coin(3)) {
            a->AddComponent<GraphicRaycaster>();
          } else if (coin(3)) {
            auto* c = a->AddComponent<Canvas>();
            c->overrideSorting = coin(2);
            c->sortingOrder = pick(12);
          }
          break;
        case 10:
          what += "a mask";
          if (!rect) break;
          if (auto* m = rect->GetComponent<Mask>()) m->SetEnabled(!m->Enabled());
          else rect->AddComponent<Mask>();
          break;
        case 11:
          what += "a group";
          if (!rect) break;
          if (auto* g = rect->GetComponent<CanvasGroup>()) {
            if (coin(2)) g->blocksRaycasts = !g->blocksRaycasts;
            else g->SetEnabled(!g->Enabled());
          } else {
            rect->AddComponent<CanvasGroup>()->ignoreParentGroups = coin(2);
          }
          break;
        case 12:
          what += "a hole";
          if (!rect) break;
          if (auto* h = rect->GetComponent<InvertedMask>()) {
            if (coin(2)) h->SetEnabled(!h->Enabled());
            else DestroyImmediate(h);
          } else if (GameObject* target = alive(true)) {
            rect->AddComponent<InvertedMask>()->target = target->rectTransform();
          }
          break;
        case 13:
          what += "an image destroyed";
          if (a)
            if (auto* g = a->GetComponent<Graphic>()) DestroyImmediate(g);
          break;
        case 14:
          what += "a copy";  // of a subtree, which may hold canvases and raycasters
          if (a && coin(2) && SubtreeSize(a) <= 12) objects.emplace_back(Instantiate(a, coin(4) ? nullptr : alive(false), coin(2)));
          break;
        case 15: {
          what += "a raycaster or nested canvas destroyed";
          if (!a || !coin(2)) break;
          Component* gone = a->GetComponent<GraphicRaycaster>();
          if (auto* c = a->GetComponent<Canvas>(); c && !c->IsRootCanvas() && coin(2)) gone = c;
          if (gone && coin(2)) DestroyImmediate(gone);
          else if (gone) Destroy(gone);
          break;
        }
        default:
          what += "a frame";
          if (a)
            if (auto* c = a->GetComponent<Canvas>(); c && coin(2)) c->sortingOrder = pick(12);
          Step();
          break;
      }
    }
    SCOPED_TRACE(std::to_string(edit) + ": " + what);
    const std::vector<ListedTarget> keptList = listed(kept);
    if (kept.WholeWalks() == walks) {
      if (kept.SubtreeUpdates() == updates) ++untouched;
      else ++subtreeOnly;
    }
    // A list of its own walks the tree afresh and leaves the kept one as it
    // is, so that what it knows carries on to the next edits; now and then
    // the kept one starts afresh too and the hits are compared.
    RaycastTargets fresh;
    ASSERT_EQ(keptList, listed(fresh));
    ASSERT_TRUE(kept.KnowsCanvasesAs(fresh));
    if (edit % 16 != 15) continue;
    std::vector<std::vector<GameObject*>> keptHits;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 4; ++y) keptHits.push_back(hitsAt({40.f + 80.f * x, 30.f + 80.f * y}));
    engine::detail::MarkTreeChangedWith(true);  // the next raycast walks the tree afresh
    ASSERT_EQ(keptList, listed(kept));
    std::size_t i = 0;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 4; ++y) ASSERT_EQ(keptHits[i++], hitsAt({40.f + 80.f * x, 30.f + 80.f * y})) << x << "," << y;
  }
  EXPECT_GT(untouched, 200) << "edits among world objects keep the list";
  EXPECT_GT(subtreeOnly, 200) << "edits inside canvases walk their subtree only";
}

// An activation reaches a whole subtree and the objects below its top share
// the top's judgement; game code its callbacks run may raycast in the middle
// of it, or move an object not reached yet to another canvas: the kept list
// still ends as a whole walk gives it.
struct OnEnableHook : Behaviour {
  std::function<void()> run;
  void OnEnable() override {
    if (run) run();
  }
};

TEST_F(UiRaycastList, ActivationCallbacksThatRaycastOrMoveObjectsKeepTheListTrue) {
  auto listed = [] { return ListedTargets(RaycastTargets::Kept()); };
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Canvas* upper = MakeCanvas("Upper", 5);
    Canvas* lower = MakeCanvas("Lower", 1);
    GameObject* panel = MakeRect("Panel", upper->gameObject(), Centered({0, 0}, {300, 300}));
    std::vector<GameObject*> rows;
    for (int i = 0; i < 4; ++i) {
      rows.push_back(MakeRect("Row" + std::to_string(i), panel, Centered({0, 60.f * static_cast<float>(i)}, {200, 50})));
      MakeImage("Icon" + std::to_string(i), rows.back(), Stretch(), kRed);
    }
    panel->SetActive(false);
    listed();
    auto* hook = rows[1]->AddComponent<OnEnableHook>();
    GameObject* last = rows[3];
    if (round == 0) hook->run = [&] { listed(); };                                       // a raycast
    if (round == 1) hook->run = [&] { last->SetParent(lower->gameObject(), false); };  // moved out
    if (round == 2) hook->run = [&] { listed(); last->SetParent(lower->gameObject(), false); };
    if (round == 3) hook->run = [&] { last->SetActive(false); listed(); last->SetActive(true); };
    panel->SetActive(true);
    const std::vector<ListedTarget> keptList = listed();
    engine::detail::MarkTreeChangedWith(true);
    EXPECT_EQ(keptList, listed());
    EXPECT_EQ(keptList.size(), 4u);
    panel->SetActive(false);
    const std::vector<ListedTarget> afterOff = listed();
    engine::detail::MarkTreeChangedWith(true);
    EXPECT_EQ(afterOff, listed());
    World::Reset();
  }
}

// Several changes before one raycast, where one object's walk again could
// hide another's: each ends with the kept list as a whole walk gives it.
TEST_F(UiRaycastList, ChangesBetweenTwoRaycastsAddUp) {
  struct Scene {
    GameObject* panel;  // in Canvas, holding Inner (an image) holding Leaf (an image)
    GameObject* inner;
    GameObject* leaf;
    GameObject* other;  // a rectangle in Canvas after the panel
    GameObject* lower;  // the lower canvas
    GameObject* world;
  };
  // A holder in the world with a nested sorting canvas (order 7) holding an
  // image, known to the kept list before the case goes on.
  auto holderWithCanvas = [](Scene& s) {
    GameObject* holder = MakeRect("Holder", s.world, Stretch());
    Canvas* nested = MakeRect("Nested", holder, Stretch())->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 7;
    MakeImage("InNested", nested->gameObject(), Stretch(), kRed);
    RaycastTargets::Kept().Refresh();
    return holder;
  };
  std::vector<std::pair<std::string, std::function<void(Scene&)>>> cases = {
      {"a child leaves a changed object",
       [](Scene& s) {
         MakeImage("New", s.panel, Stretch(), kRed);
         s.inner->SetParent(s.lower);
       }},
      {"a child leaves a changed object for the world",
       [](Scene& s) {
         s.panel->GetComponent<Image>()->SetEnabled(false);
         s.inner->SetParent(s.world);
       }},
      {"a grandchild leaves, its parent then changed",
       [](Scene& s) {
         s.leaf->SetParent(s.other);
         s.inner->SetSiblingIndex(0);
         s.inner->GetComponent<Image>()->SetEnabled(false);
       }},
      {"arrives in a changed object and leaves again",
       [](Scene& s) {
         s.other->SetActive(false);
         s.inner->SetParent(s.other);
         s.other->SetActive(true);
         s.inner->SetParent(s.lower);
       }},
      {"leaves an inactive object, which is then destroyed",
       [](Scene& s) {
         s.panel->SetActive(false);
         s.leaf->SetParent(s.panel->Parent());
         DestroyImmediate(s.panel);
       }},
      {"moved, re-ordered and moved back",
       [](Scene& s) {
         s.inner->SetParent(s.other);
         s.other->SetSiblingIndex(0);
         s.inner->SetParent(s.panel);
         s.leaf->SetSiblingIndex(0);
       }},
      {"a copy of a subtree under the canvas",
       [](Scene& s) {
         Instantiate(s.inner, s.other);
         s.inner->SetActive(false);
       }},
      {"a copy that brings a canvas", [holderWithCanvas](Scene& s) { Instantiate(holderWithCanvas(s), s.panel); }},
      {"a subtree holding a canvas moves under the canvas",
       [](Scene& s) {
         Canvas* nested = MakeRect("Nested", s.world, Stretch())->AddComponent<Canvas>();
         MakeImage("InNested", nested->gameObject(), Stretch(), kRed);
         RaycastTargets::Kept().Refresh();
         MakeImage("New", s.other, Stretch(), kRed);
         s.world->SetParent(s.other);
       }},
  };
  // A child changed where no raycaster serves it, then what holds it
  // brought under a served canvas (into an object waiting to be walked
  // again, so the move itself is not judged) or given a raycaster: the next
  // change at a child there is seen.
  auto boxOfTwo = [](Scene& s) {
    GameObject* box = MakeRect("Box", s.world, Stretch());
    MakeImage("A", box, Stretch(), kRed);
    MakeImage("B", box, Stretch(), kBlue);
    RaycastTargets::Kept().Refresh();
    box->GetChild(0)->GetComponent<Image>()->SetEnabled(false);
    return box;
  };
  cases.push_back({"a child changed in the world, what holds it moved into a changed object, then the other child",
                   [boxOfTwo](Scene& s) {
                     GameObject* box = boxOfTwo(s);
                     s.other->GetComponent<Image>()->SetEnabled(false);
                     box->GetChild(0)->GetComponent<Image>()->SetEnabled(true);
                     s.world->SetParent(s.other);
                     RaycastTargets::Kept().Refresh();
                     box->GetChild(1)->GetComponent<Image>()->SetEnabled(false);
                   }});
  cases.push_back({"a child changed under a canvas without a raycaster, one added, then the other child",
                   [boxOfTwo](Scene& s) {
                     s.world->AddComponent<RectTransform>();
                     s.world->AddComponent<Canvas>()->sortingOrder = 3;
                     GameObject* box = boxOfTwo(s);
                     s.world->AddComponent<GraphicRaycaster>();
                     RaycastTargets::Kept().Refresh();
                     box->GetChild(1)->GetComponent<Image>()->SetEnabled(false);
                   }});
  // Canvases that come while a whole walk is due already: the walk must
  // know them, for their sorting and for the objects above them.
  auto copyWithCanvas = [holderWithCanvas](Scene& s) {
    GameObject* holder = holderWithCanvas(s);
    s.lower->AddComponent<CanvasGroup>();  // at a canvas: the next raycast walks the whole tree
    GameObject* copy = Instantiate(holder, s.other);
    RaycastTargets::Kept().Refresh();
    return copy;
  };
  cases.push_back({"a copy that brings a canvas while a whole walk is due, then sorted lower",
                   [copyWithCanvas](Scene& s) { copyWithCanvas(s)->GetChild(0)->GetComponent<Canvas>()->sortingOrder = 0; }});
  cases.push_back({"a copy that brings a canvas while a whole walk is due, then its parent switched off",
                   [copyWithCanvas](Scene& s) {
                     copyWithCanvas(s);
                     s.other->SetActive(false);
                   }});
  cases.push_back({"a canvas added while a whole walk is due, then moved under another object",
                   [](Scene& s) {
                     s.lower->AddComponent<CanvasGroup>();
                     Canvas* added = MakeRect("Added", s.inner, Stretch())->AddComponent<Canvas>();
                     added->overrideSorting = true;
                     MakeImage("InAdded", added->gameObject(), Stretch(), kRed);
                     RaycastTargets::Kept().Refresh();
                     added->gameObject()->SetParent(s.other);
                     RaycastTargets::Kept().Refresh();
                     s.other->SetSiblingIndex(0);
                     added->sortingOrder = 9;
                   }});
  auto listed = [] {
    std::vector<std::pair<const Graphic*, const Canvas*>> out;
    for (const RaycastTargets::Target& t : *RaycastTargets::Kept().Refresh()) out.emplace_back(t.graphic.Get(), t.canvas);
    return out;
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    engine::World::Reset();
    Screen::SetResolution(400, 300);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Scene s;
    GameObject* canvas = MakeCanvas("Canvas", 5)->gameObject();
    s.panel = MakeImage("Panel", canvas, Stretch(), kBlue)->gameObject();
    s.inner = MakeImage("Inner", s.panel, Stretch(), kRed)->gameObject();
    s.leaf = MakeImage("Leaf", s.inner, Stretch(), kBlue)->gameObject();
    s.other = MakeImage("Other", canvas, Stretch(), kBlue)->gameObject();
    s.lower = MakeCanvas("Lower", 1)->gameObject();
    MakeImage("LowerImage", s.lower, Stretch(), kRed);
    s.world = GameObject::Create("World");
    listed();
    change(s);
    const auto kept = listed();
    engine::detail::MarkTreeChangedWith(true);
    EXPECT_EQ(kept, listed());
  }
}

// Re-ordered siblings in a wide row (many seats, each an image holding an
// icon, one holding a deep chain), several changes before each raycast: the
// kept list walks only the changed subtrees and puts them where a whole walk
// puts them, wherever they go among their siblings and however deep.
TEST_F(UiRaycastList, ReorderedSiblingsInAWideRowGoWhereAWholeWalkPutsThem) {
  GameObject* upper = MakeCanvas("Upper", 5)->gameObject();
  Canvas* lower = MakeCanvas("Lower", 1);
  MakeImage("LowerImage", lower->gameObject(), Stretch(), kBlue);
  GameObject* row = MakeRect("Row", upper, Stretch());
  GameObject* shelf = MakeRect("Shelf", upper, Stretch());
  std::vector<GameObject*> seats;
  for (int i = 0; i < 30; ++i) {
    seats.push_back(MakeImage("Seat" + std::to_string(i), row, Stretch(), kRed)->gameObject());
    MakeImage("Icon" + std::to_string(i), seats.back(), Stretch(), kBlue);
  }
  for (int i = 0; i < 5; ++i) MakeImage("Shelved" + std::to_string(i), shelf, Stretch(), kBlue);
  std::vector<GameObject*> deep{seats[12]};
  for (int i = 0; i < 6; ++i) deep.push_back(MakeImage("Deep" + std::to_string(i), deep.back(), Stretch(), kRed)->gameObject());

  enum class Walk { Subtree, Whole };
  const std::vector<std::tuple<std::string, Walk, std::function<void()>>> steps = {
      {"every fourth seat to the end, in turn", Walk::Subtree,
       [&] {
         for (int i = 0; i < 30; i += 4) seats[static_cast<std::size_t>(i)]->SetAsLastSibling();
       }},
      {"the first four to the end, then the first of them back to the front", Walk::Subtree,
       [&] {
         std::vector<GameObject*> first;
         for (int i = 0; i < 4; ++i) first.push_back(row->GetChild(i));
         for (GameObject* seat : first) seat->SetAsLastSibling();
         first.front()->SetSiblingIndex(0);
       }},
      {"a seat switched off and the next one moved before it", Walk::Subtree,
       [&] {
         seats[7]->SetActive(false);
         seats[8]->SetSiblingIndex(seats[7]->GetSiblingIndex());
       }},
      {"an image added in a middle seat, which then goes first", Walk::Subtree,
       [&] {
         GameObject* middle = row->GetChild(15);
         MakeImage("Added", middle, Stretch(), kRed)->gameObject()->SetSiblingIndex(0);
         middle->SetSiblingIndex(0);
       }},
      {"an icon moved to another seat, the seat it left re-ordered", Walk::Subtree,
       [&] {
         seats[3]->GetChild(0)->SetParent(seats[20]);
         seats[3]->SetSiblingIndex(25);
       }},
      {"the middle of the deep chain moved to the shelf's front", Walk::Subtree,
       [&] {
         deep[3]->SetParent(shelf);
         deep[3]->SetSiblingIndex(0);
         deep[1]->SetSiblingIndex(0);
       }},
      {"a seat destroyed and its neighbour moved to the end", Walk::Subtree,
       [&] {
         GameObject* neighbour = row->GetChild(row->GetChild(10) == seats[5] ? 11 : 10);
         DestroyImmediate(seats[5]);
         neighbour->SetAsLastSibling();
       }},
      {"the seat switched off before comes back, at the front", Walk::Subtree,
       [&] {
         seats[7]->SetSiblingIndex(0);
         seats[7]->SetActive(true);
       }},
      {"the lower canvas sorts above", Walk::Whole, [&] { lower->sortingOrder = 9; }},
      {"a seat moved to the shelf's middle and the whole row reversed", Walk::Subtree,
       [&] {
         seats[9]->SetParent(shelf);
         seats[9]->SetSiblingIndex(2);
         for (int i = row->ChildCount() - 1; i >= 0; --i) row->GetChild(0)->SetSiblingIndex(i);
       }},
      {"seat images switched off and on around moves", Walk::Subtree,
       [&] {
         seats[14]->GetComponent<Image>()->SetEnabled(false);
         seats[14]->SetAsLastSibling();
         seats[2]->GetChild(0)->GetComponent<Image>()->SetEnabled(false);
         seats[2]->SetSiblingIndex(1);
         seats[14]->GetComponent<Image>()->SetEnabled(true);
       }},
  };
  auto listed = [](RaycastTargets& targets) { return ListedTargets(targets); };
  RaycastTargets& kept = RaycastTargets::Kept();
  listed(kept);
  for (const auto& [name, walk, change] : steps) {
    SCOPED_TRACE(name);
    const std::uint64_t whole = kept.WholeWalks(), subtree = kept.SubtreeUpdates();
    change();
    const std::vector<ListedTarget> keptList = listed(kept);
    EXPECT_EQ(kept.WholeWalks() != whole, walk == Walk::Whole);
    EXPECT_EQ(kept.SubtreeUpdates() != subtree, walk == Walk::Subtree);
    RaycastTargets fresh;
    ASSERT_EQ(keptList, listed(fresh));
  }
}

// What the next raycast does after a change: nothing when it was made among
// world objects apart or inside a canvas without a raycaster (also for a
// world object moved among world objects); walks the changed subtree when it
// was made under a canvas that a raycaster serves; walks the whole tree when
// it was made at a canvas or raycaster, or at an object that holds one.
TEST_F(UiRaycastList, ChangesAwayFromRaycastCanvasesKeepTheList) {
  Canvas* canvas = MakeCanvas("Canvas");
  Canvas* quiet = MakeCanvas("Quiet", 3, false);
  GameObject* world = GameObject::Create("World");
  GameObject* holder = GameObject::Create("Holder");
  GameObject* nestedHolder = GameObject::Create("Nested", holder);
  MakeCanvas("Deep", 0, true, nestedHolder);
  enum class Walk { None, Subtree, Whole };
  RaycastTargets& kept = RaycastTargets::Kept();
  // A change of the tree moves TreeGeneration; a move or a new sorting does not.
  auto walks = [&](const std::function<void()>& change, bool ofTheTree = true) {
    kept.Refresh();
    const std::uint64_t whole = kept.WholeWalks(), subtree = kept.SubtreeUpdates(), tree = TreeGeneration();
    change();
    EXPECT_EQ(TreeGeneration() != tree, ofTheTree);
    kept.Refresh();
    if (kept.WholeWalks() != whole) return Walk::Whole;
    return kept.SubtreeUpdates() != subtree ? Walk::Subtree : Walk::None;
  };
  EXPECT_EQ(walks([&] { GameObject::Create("Child", world); }), Walk::None);
  EXPECT_EQ(walks([&] { world->SetActive(false); }), Walk::None);
  EXPECT_EQ(walks([&] { world->SetActive(true); }), Walk::None);
  EXPECT_EQ(walks([&] { world->AddComponent<TouchPassThrough>()->SetEnabled(false); }), Walk::None);
  EXPECT_EQ(walks([&] { world->GetChild(0)->SetParent(nullptr); }), Walk::None);
  EXPECT_EQ(walks([&] { MakeImage("Unserved", quiet->gameObject(), Stretch(), kRed); }), Walk::None);
  Image* image = nullptr;
  EXPECT_EQ(walks([&] { image = MakeImage("Image", canvas->gameObject(), Stretch(), kRed); }), Walk::Subtree);
  EXPECT_EQ(TopHit({200, 150}), image->gameObject());
  GameObject* panel = MakeRect("Panel", canvas->gameObject(), Stretch());
  EXPECT_EQ(walks([&] { panel->SetSiblingIndex(0); }), Walk::Subtree);
  EXPECT_EQ(walks([&] { image->SetEnabled(false); }), Walk::Subtree);
  EXPECT_EQ(TopHit({200, 150}), nullptr);
  EXPECT_EQ(walks([&] { image->gameObject()->SetParent(panel); }), Walk::Subtree);
  EXPECT_EQ(walks([&] { image->SetEnabled(true); }), Walk::Subtree);
  EXPECT_EQ(TopHit({200, 150}), image->gameObject());
  EXPECT_EQ(walks([&] { image->transform()->SetLocalPosition({500, 0, 0}); }, false), Walk::None) << "positions are read at each raycast";
  EXPECT_EQ(TopHit({200, 150}), nullptr);
  EXPECT_EQ(walks([&] { quiet->gameObject()->AddComponent<GraphicRaycaster>(); }), Walk::Whole);
  EXPECT_EQ(TopHit({200, 150})->Name(), "Unserved") << "served now, above the lower canvas";
  EXPECT_EQ(walks([&] { holder->SetActive(false); }), Walk::Whole) << "a canvas below";
  EXPECT_EQ(walks([&] { world->SetParent(canvas->gameObject()); }), Walk::Subtree) << "arrives under a canvas";
  EXPECT_EQ(walks([&] { world->SetParent(nullptr); }), Walk::Subtree) << "leaves a canvas";
  EXPECT_EQ(walks([&] { quiet->sortingOrder = -1; }, false), Walk::Whole);
  EXPECT_EQ(walks([&] { DestroyImmediate(panel); }), Walk::Subtree);
  EXPECT_EQ(walks([&] { world->AddComponent<Canvas>(); }), Walk::Whole);
  EXPECT_EQ(walks([&] { DestroyImmediate(world); }), Walk::Whole);
}

}  // namespace
