// Which graphic a touch hits: sorting order, hierarchy order, canvas groups,
// masks, raycasters and the hole of an inverted mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TreeChanges.h"

namespace {

using namespace engine;
using namespace uitest;

class UiRaycast : public UiTest {};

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
// and of world objects without one (some of which get a canvas, or take a
// canvas's subtree, along the way): after every edit the raycasts at a grid
// of points give the same hits in the same order as after a forced rebuild.
// Edits among the world objects alone leave the list as it was.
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

  auto hitsAt = [](Vector2 at) {
    std::vector<GameObject*> out;
    for (const RaycastHit& h : EventSystem::RaycastAll(at)) out.push_back(h.gameObject);
    return out;
  };
  int kept = 0;
  for (int edit = 0; edit < 600; ++edit) {
    const std::uint64_t before = RaycastTreeGeneration();
    std::string what;
    GameObject* a = alive(false);
    switch (pick(11)) {
      case 0:
      case 1:
        what = "an image";
        if (GameObject* parent = alive(true)) MakeImage("I" + std::to_string(edit), parent, place(), kRed);
        break;
      case 2:
        what = "a world object";
        objects.emplace_back(GameObject::Create("W" + std::to_string(edit), coin(3) ? nullptr : alive(false)));
        break;
      case 3:
        what = "a rectangle";
        if (GameObject* parent = alive(true)) objects.emplace_back(MakeRect("R" + std::to_string(edit), parent, place()));
        break;
      case 4:
        what = "active";
        if (a) a->SetActive(!a->ActiveSelf());
        break;
      case 5:
        what = "an image enabled";
        if (a)
          if (auto* g = a->GetComponent<Graphic>()) g->SetEnabled(!g->Enabled());
        break;
      case 6: {
        what = "a new parent";
        GameObject* p = coin(5) ? nullptr : alive(false);
        if (a && (!p || !p->IsChildOf(a))) a->SetParent(p, coin(2));
        break;
      }
      case 7:
        what = "a sibling index";
        if (a) a->SetSiblingIndex(pick(4));
        break;
      case 8:
        what = "destroyed";
        if (a && coin(3)) {
          if (coin(2)) DestroyImmediate(a);
          else Destroy(a);
        }
        break;
      case 9:
        what = "a canvas or raycaster";
        if (!a) break;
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
      default:
        what = "a frame";
        if (a)
          if (auto* c = a->GetComponent<Canvas>()) c->sortingOrder = pick(12);
        Step();
        break;
    }
    SCOPED_TRACE(std::to_string(edit) + ": " + what);
    std::vector<std::vector<GameObject*>> keptHits;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 4; ++y) keptHits.push_back(hitsAt({40.f + 80.f * x, 30.f + 80.f * y}));
    if (RaycastTreeGeneration() == before) ++kept;
    engine::detail::MarkTreeChangedAt(nullptr);  // the next raycast walks the tree afresh
    std::size_t i = 0;
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 4; ++y) ASSERT_EQ(keptHits[i++], hitsAt({40.f + 80.f * x, 30.f + 80.f * y})) << x << "," << y;
  }
  EXPECT_GT(kept, 50) << "edits among world objects keep the list";
}

// What a change at a place touches: one at an object holding a canvas, above
// one, or under one that a raycaster serves moves the raycast's generation;
// one at a world object apart, or inside a canvas without a raycaster, does
// not, and neither does moving a world object among world objects.
TEST_F(UiRaycastList, ChangesAwayFromRaycastCanvasesKeepTheList) {
  Canvas* canvas = MakeCanvas("Canvas");
  Canvas* quiet = MakeCanvas("Quiet", 3, false);
  GameObject* world = GameObject::Create("World");
  GameObject* holder = GameObject::Create("Holder");
  GameObject* nestedHolder = GameObject::Create("Nested", holder);
  MakeCanvas("Deep", 0, true, nestedHolder);
  auto moves = [](const std::function<void()>& change) {
    const std::uint64_t before = RaycastTreeGeneration();
    const std::uint64_t tree = TreeGeneration();
    change();
    EXPECT_NE(TreeGeneration(), tree);
    return RaycastTreeGeneration() != before;
  };
  EXPECT_FALSE(moves([&] { GameObject::Create("Child", world); }));
  EXPECT_FALSE(moves([&] { world->SetActive(false); }));
  EXPECT_FALSE(moves([&] { world->SetActive(true); }));
  EXPECT_FALSE(moves([&] { world->AddComponent<TouchPassThrough>()->SetEnabled(false); }));
  EXPECT_FALSE(moves([&] { world->GetChild(0)->SetParent(nullptr); }));
  EXPECT_FALSE(moves([&] { MakeImage("Unserved", quiet->gameObject(), Stretch(), kRed); }));
  EXPECT_TRUE(moves([&] { MakeImage("Image", canvas->gameObject(), Stretch(), kRed); }));
  EXPECT_TRUE(moves([&] { quiet->gameObject()->AddComponent<GraphicRaycaster>(); }));
  EXPECT_EQ(TopHit({200, 150})->Name(), "Unserved") << "served now, above the lower canvas";
  EXPECT_TRUE(moves([&] { holder->SetActive(false); })) << "a canvas below";
  EXPECT_TRUE(moves([&] { world->SetParent(canvas->gameObject()); })) << "arrives under a canvas";
  EXPECT_TRUE(moves([&] { world->SetParent(nullptr); })) << "leaves a canvas";
  EXPECT_TRUE(moves([&] { world->AddComponent<Canvas>(); }));
  EXPECT_TRUE(moves([&] { DestroyImmediate(world); }));
}

}  // namespace
