// Sprite masks sorted into their canvas's order, once per change.
#include <gtest/gtest.h>

#include "../engine/UiTestSupport.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/UIMaskOrder.h"

namespace ui_mask_order_test {
using namespace engine;
using namespace uitest;

namespace {

// Puts a mask under a canvas with order 30 on sorting layer "UI" and checks what one pass of the
// order component changes. The pass runs in the frame step, after which the component switches
// itself off; marking it dirty brings another pass. Front and back of the mask are treated
// separately, each by its own sorting layer.
class UIMaskOrderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas", 30);
    canvas->sortingLayerName = "UI";
    canvas->gameObject()->SetLayer(5);
    holder = MakeRect("Holder", canvas->gameObject(), Centered({0, 0}, {10, 10}));
  }
  Canvas* canvas = nullptr;
  GameObject* holder = nullptr;
};

TEST_F(UIMaskOrderTest, MaskMovesOnlyTheSidesOnTheCanvasLayerFromTheAuthoredOrders) {
  GameObject* go = GameObject::Create("Mask", holder, true);
  auto* mask = go->AddComponent<SpriteMask>();
  mask->frontSortingLayerName = "UI";
  mask->frontSortingOrder = 2;
  mask->backSortingLayerName = "Default";
  mask->backSortingOrder = -1;
  auto* order = go->AddComponent<UIMaskOrder>();
  Step();
  // The authored 2 plus the canvas's 30.
  EXPECT_EQ(mask->frontSortingOrder, 32);
  EXPECT_EQ(mask->backSortingOrder, -1);  // other layer: as authored
  EXPECT_EQ(go->Layer(), 5);
  EXPECT_FALSE(order->Enabled());
  // The sum starts from the remembered authored order, so it is 2 + 30 again and not 32 + 30 = 62.
  order->dirty(true);  // a second pass does not add the canvas order again
  Step();
  EXPECT_EQ(mask->frontSortingOrder, 32);
}

TEST_F(UIMaskOrderTest, DisabledMaskOrNoMaskIsLeftAlone) {
  GameObject* go = GameObject::Create("Mask", holder, true);
  auto* mask = go->AddComponent<SpriteMask>();
  mask->frontSortingLayerName = "UI";
  mask->frontSortingOrder = 2;
  // A disabled mask keeps its authored order of 2, even though its front layer matches the canvas.
  mask->SetEnabled(false);
  go->AddComponent<UIMaskOrder>();
  GameObject* bare = GameObject::Create("Bare", holder, true);
  auto* bareOrder = bare->AddComponent<UIMaskOrder>();
  Step();
  EXPECT_EQ(mask->frontSortingOrder, 2);
  // With no mask to sort, the component still switches itself off instead of trying again each
  // frame.
  EXPECT_FALSE(bareOrder->Enabled());
}

}  // namespace

}  // namespace ui_mask_order_test
