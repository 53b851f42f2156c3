// Every shipped map layout lets the customers be seen: the seats, which the
// desk draws on top of the figures (and which hold the order bubbles), draw
// nothing themselves; the chairs are drawn behind the customers' row; and a
// bubble, placed at its seat, sits above the figure's head, which stands at
// height 0 of the row.
#include <gtest/gtest.h>

#include <string>

#include "engine/BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"

namespace map_seat_layout_test {
namespace {

using engine::GameObject;

class MapSeatLayout : public testsupport::WorldTest, public ::testing::WithParamInterface<int> {};

// The figure's picture reaches about this high above its feet line.
constexpr float kFigureHeadHeight = 110;

TEST_P(MapSeatLayout, TheSeatsDrawNothingOverTheFiguresAndHoldTheBubbleAboveTheHead) {
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  const std::string name = "map" + std::to_string(GetParam());
  GameObject* desk = engine::Resources::InstantiateLayout("UI/Map" + std::to_string(GetParam()) + "/" + name);
  ASSERT_NE(desk, nullptr) << name;
  GameObject* npc = desk->Find("NPC");
  GameObject* chairs = desk->Find("Chairs");
  ASSERT_NE(npc, nullptr);
  ASSERT_NE(chairs, nullptr);
  EXPECT_GT(npc->transform()->GetSiblingIndex(), chairs->transform()->GetSiblingIndex());
  for (int i = 1; i <= 4; ++i) {
    GameObject* seat = npc->Find("Seat" + std::to_string(i));
    ASSERT_NE(seat, nullptr) << i;
    EXPECT_EQ(seat->GetComponent<engine::Graphic>(), nullptr) << name << " seat " << i;
    EXPECT_GT(seat->transform()->LocalPosition().y, kFigureHeadHeight) << name << " seat " << i;
    GameObject* chair = chairs->Find("Chair" + std::to_string(i));
    ASSERT_NE(chair, nullptr) << i;
    EXPECT_NE(chair->GetComponent<engine::Graphic>(), nullptr) << name << " chair " << i;
    EXPECT_FLOAT_EQ(chair->transform()->LocalPosition().x, seat->transform()->LocalPosition().x);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedMaps, MapSeatLayout, ::testing::Values(1, 2, 3, 96, 97, 98, 99));

}  // namespace
}  // namespace map_seat_layout_test
