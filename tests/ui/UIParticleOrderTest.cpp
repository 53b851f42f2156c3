// Effects sorted into their canvas's order, once per change.
#include <gtest/gtest.h>

#include "../engine/UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/widgets/UIParticleOrder.h"

namespace ui_particle_order_test {
using namespace engine;
using namespace uitest;

namespace {

// Hangs particle effects below a canvas with order 30 on layer "UI" and checks the order, layer
// and masking a sorter gives them. A sorter does its work in the frame step and then disables
// itself until its offset or its parent changes. Options are therefore set before the first
// Step(), so that the first pass already sees them. Child effects follow the sorter above them
// unless they have one of their own or children are excluded.
class UIParticleOrderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas", 30);
    canvas->sortingLayerName = "UI";
    canvas->gameObject()->SetLayer(5);
    holder = MakeRect("Holder", canvas->gameObject(), Centered({0, 0}, {10, 10}));
  }
  ParticleSystem* Effect(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent, true);
    return go->AddComponent<ParticleSystem>();
  }
  Canvas* canvas = nullptr;
  GameObject* holder = nullptr;
};

TEST_F(UIParticleOrderTest, SortsAboveTheCanvasThenIdlesUntilAChange) {
  ParticleSystem* own = Effect("Fx", holder);
  ParticleSystem* child = Effect("Sparks", own->gameObject());
  ParticleSystem* sorted = Effect("Sorted", own->gameObject());
  auto* childOrder = sorted->gameObject()->AddComponent<UIParticleOrder>();
  // This nested sorter yields 30 + 3 = 33. The pass of the outer one must skip this effect, or it
  // would end at 31 like its sibling.
  childOrder->m_layerOffset = 3;
  auto* order = own->gameObject()->AddComponent<UIParticleOrder>();
  Step();
  EXPECT_EQ(own->sortingOrder, 31);  // offset 0 counts as 1
  EXPECT_EQ(own->sortingLayerName, "UI");
  EXPECT_EQ(own->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(own->gameObject()->Layer(), 5);
  EXPECT_EQ(child->sortingOrder, 31);
  EXPECT_EQ(sorted->sortingOrder, 33);  // its own sorter wins
  EXPECT_FALSE(order->Enabled());
  EXPECT_FALSE(order->dirty());

  // A new offset marks the sorter dirty and enables it; the next frame gives 30 + 5 = 35.
  order->layerOffset(5);
  EXPECT_TRUE(order->Enabled());
  Step();
  EXPECT_EQ(own->sortingOrder, 35);
  EXPECT_FALSE(order->Enabled());

  canvas->sortingOrder = 100;  // no change of the component: nothing happens
  // Setting the same value again does not wake the sorter. A pass would have read the canvas's new
  // order and given 105.
  order->layerOffset(5);
  Step();
  EXPECT_EQ(own->sortingOrder, 35);
}

TEST_F(UIParticleOrderTest, MovingUnderAnotherCanvasSortsAboveThatOne) {
  ParticleSystem* own = Effect("Fx", holder);
  own->gameObject()->AddComponent<UIParticleOrder>();
  Step();
  EXPECT_EQ(own->sortingOrder, 31);
  Canvas* other = MakeCanvas("Other", 200);
  own->gameObject()->SetParent(other->gameObject(), false);  // heard by the sorter: it looks again
  Step();
  // The canvas is looked up anew after the move: 200 + 1, where the old one would have given 31.
  EXPECT_EQ(own->sortingOrder, 201);
}

TEST_F(UIParticleOrderTest, OnlyLayerKeepsMaskingAndWithoutChildrenLeavesThemAlone) {
  ParticleSystem* own = Effect("Fx", holder);
  ParticleSystem* child = Effect("Sparks", own->gameObject());
  child->sortingOrder = -7;
  auto* order = own->gameObject()->AddComponent<UIParticleOrder>();
  // Order and layer are still applied, but the mask interaction stays as it was, here None.
  order->m_onlyLayer = true;
  // Limits the pass to the sorter's own effect, so the child keeps its -7.
  order->m_withChildren = false;
  Step();
  EXPECT_EQ(own->sortingOrder, 31);
  EXPECT_EQ(own->maskInteraction, SpriteMaskInteraction::None);
  EXPECT_EQ(child->sortingOrder, -7);
}

TEST_F(UIParticleOrderTest, NoCanvasAboveChangesNothing) {
  GameObject* loose = GameObject::Create("Loose");
  ParticleSystem* fx = Effect("Fx", loose);
  fx->sortingOrder = 4;
  auto* order = fx->gameObject()->AddComponent<UIParticleOrder>();
  Step();
  EXPECT_EQ(order->cachedCanvas(), nullptr);
  EXPECT_EQ(fx->sortingOrder, 4);
  // Finding no canvas also ends the pass: the sorter goes idle and the effect keeps its order of
  // 4.
  EXPECT_FALSE(order->Enabled());
}

}  // namespace

}  // namespace ui_particle_order_test
