// Which graphic a touch hits: sorting order, hierarchy order, canvas groups,
// masks, raycasters and the hole of an inverted mask.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Mask.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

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

}  // namespace
