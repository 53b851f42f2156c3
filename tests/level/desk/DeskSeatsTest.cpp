// The desk's seats and entrances: the seat draw (which takes the last free
// seat only when it is the only one), the tutorial's fixed seat, freeing
// seats, the order bubble made at every seat, the entrances moved to the
// desk's edges and the walking-speed ratio, and the level-wide resets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "DeskTestSupport.h"
#include "engine/Transform.h"
#include "level/core/LevelEventSeams.h"
#include "level/customers/OrderFrameController.h"
#include "level/customers/SuperOrderFrameController.h"
#include "level/desk/DeskSeats.h"

namespace desktest {
namespace {

// ---- the seat rules on their own ----

struct SeatDrawCase {
  std::vector<bool> occupied;     // seats 1 to 4
  // An empty list means the draw must return null.
  std::vector<int> mayBePicked;   // 1-based seats the draw may give
  bool everyAllowedSeen;          // over many draws each allowed seat shows up
};

class SeatDrawTest : public ::testing::TestWithParam<SeatDrawCase> {};

TEST_P(SeatDrawTest, TheDrawNeverTakesTheLastFreeSeatWhileAnotherIsFree) {
  const SeatDrawCase& c = GetParam();
  // The fixed seed makes the run repeatable. The generator lives outside the loop so that each
  // draw continues the sequence; seeding it anew for every draw would repeat one pick 300 times.
  std::mt19937 random(7);
  std::map<int, int> seen;
  std::vector<engine::Transform*> nodes;
  // Made-up addresses from 0x100 to 0x400 serve as distinct, non-null nodes. They may only be
  // compared, so the seat rules must never look inside a node.
  for (int i = 0; i < 4; ++i) nodes.push_back(reinterpret_cast<engine::Transform*>(static_cast<uintptr_t>(0x100 * (i + 1))));
  for (int draw = 0; draw < 300; ++draw) {
    // A draw occupies the seat it gives, so each round needs a new set of seats.
    DeskSeats seats;
    for (int i = 0; i < 4; ++i) seats.Add("Seat" + std::to_string(i + 1), nodes[static_cast<size_t>(i)]);
    for (int i = 0; i < 4; ++i)
      if (c.occupied[static_cast<size_t>(i)]) seats.GetEmptySeat(random, i + 1);  // occupy that seat
    // The second argument is the fixed seat, counted from 1; 0 asks for a free draw. The set-up
    // loop above uses the fixed form to fill chosen seats.
    engine::Transform* picked = seats.GetEmptySeat(random, 0);
    if (c.mayBePicked.empty()) {
      ASSERT_EQ(picked, nullptr);
      continue;
    }
    // Turns the node back into a seat number: the third node is at offset 2, which gives seat 3.
    auto at = std::find(nodes.begin(), nodes.end(), picked);
    ASSERT_NE(at, nodes.end());
    const int seat = static_cast<int>(at - nodes.begin()) + 1;
    ASSERT_NE(std::find(c.mayBePicked.begin(), c.mayBePicked.end(), seat), c.mayBePicked.end()) << "seat " << seat;
    EXPECT_TRUE(seats.Seats()[static_cast<size_t>(seat - 1)].occupied);
    ++seen[seat];
  }
  // The checks inside the loop prove that no forbidden seat is given; this one proves that no
  // allowed seat is left out.
  if (c.everyAllowedSeen) {
    for (int seat : c.mayBePicked) EXPECT_GT(seen[seat], 0) << "seat " << seat;
  }
}

// In the second case seats 2, 3 and 4 are free; the last of them, 4, is held back, so the draw is
// between 2 and 3. With only seat 4 free the rule gives way, and with none free the result is
// null.
INSTANTIATE_TEST_SUITE_P(
    FreeSeats, SeatDrawTest,
    ::testing::Values(SeatDrawCase{{false, false, false, false}, {1, 2, 3}, true},
                      SeatDrawCase{{true, false, false, false}, {2, 3}, true},
                      SeatDrawCase{{false, true, false, true}, {1}, true},  // two free: always the first
                      SeatDrawCase{{true, true, true, false}, {4}, true},   // the only free one
                      SeatDrawCase{{true, true, true, true}, {}, false}));

TEST(DeskSeatRules, AFixedSeatIsTheOnlyOneTriedAndAdmitsOnlyToAnEmptyDesk) {
  std::mt19937 random(1);
  auto* one = reinterpret_cast<engine::Transform*>(uintptr_t{0x10});
  auto* two = reinterpret_cast<engine::Transform*>(uintptr_t{0x20});
  DeskSeats seats;
  seats.Add("Seat1", one);
  seats.Add("Seat2", two);
  seats.Add("Seat1", two);  // a repeated name is ignored
  ASSERT_EQ(seats.Seats().size(), 2u);

  // With a fixed seat set, the count is every seat while the desk is empty and 0 as soon as anyone
  // sits, whichever seat is taken.
  EXPECT_EQ(seats.GetEmptySeatCount(2), 2);
  EXPECT_EQ(seats.GetEmptySeat(random, 2), two);
  EXPECT_EQ(seats.GetEmptySeatCount(2), 0);  // one seat taken: none counts as free
  EXPECT_EQ(seats.GetEmptySeatCount(0), 1);
  EXPECT_EQ(seats.GetEmptySeat(random, 2), nullptr);  // taken: seat 1 is not tried
  // The refused request must not have occupied another seat on the way.
  EXPECT_FALSE(seats.Seats()[0].occupied);
  EXPECT_EQ(seats.GetEmptySeat(random, 9), nullptr);  // no such seat

  // Freeing an unknown name changes nothing, so seat 2 stays taken.
  seats.ResetSeatByName("Nobody");
  EXPECT_TRUE(seats.Seats()[1].occupied);
  seats.ResetSeatByName("Seat2");
  EXPECT_EQ(seats.GetEmptySeatCount(2), 2);
}

// ---- the seats, bubbles and entrances of a bound desk ----

constexpr const char* kNoParts =
    R"("food": [], "formula": [], "cookareaconfigs": [], "trayareaconfigs": [], "dishareaconfigs": [])";

// Builds a second desk out of rect nodes with known sizes. SetUp stops short of binding, so a test
// can add or destroy nodes before it calls Bind.
class DeskSeatsTest : public DeskTest {
 protected:
  // A desk 1000 wide with four seats and entrances 100 wide at x = -450 and
  // +400 (inner edges 800 apart), and a small bubble template.
  void SetUp() override {
    // The base must run first, since the root folder and the scene used below come from it.
    DeskTest::SetUp();
    auto bubble = root / "UI" / "Common" / "OrderFrame.json";
    std::filesystem::create_directories(bubble.parent_path());
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before any binding loads it.
    std::ofstream(bubble) << R"({"name": "OrderFrame", "rect": {"sizeDelta": [100, 60]},
                                  "children": [{"name": "FoodFrame", "rect": {"sizeDelta": [90, 40]}}]})";
    rectDesk = engine::GameObject::Create("RectDesk", scene, true);
    Rect(rectDesk)->sizeDelta = {1000, 1600};
    auto* npc = engine::GameObject::Create("NPC", rectDesk, true);
    for (int i = 1; i <= 4; ++i) seats.push_back(engine::GameObject::Create("Seat" + std::to_string(i), npc, true));
    // Neither a seat nor an entrance: the desk must pass over it when it collects the children.
    engine::GameObject::Create("Other", npc, true);
    left = engine::GameObject::Create("Entrance1", npc, true);
    right = engine::GameObject::Create("Entrance2", npc, true);
    Rect(left)->sizeDelta = {100, 300};
    Rect(right)->sizeDelta = {100, 300};
    // The centres are 850 apart. Taking off one entrance width, 100, leaves the 750 that the
    // walking ratio divides by.
    Rect(left)->anchoredPosition = {-450, 420};
    Rect(right)->anchoredPosition = {400, 420};
    engine::GameObject::Create("ResponseArea", rectDesk, true);
    MakeLevel(kNoParts);
  }
  // The cast holds only for objects created with true as the last argument, like the desk and
  // entrances above.
  static engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
  }
  // Adds a new controller, so call it once in a test; to bind again, call Init on the same desk.
  void Bind() {
    desk = rectDesk->AddComponent<DeskController>();
    level->DeskCtr = desk;
    desk->Init(level.get());
  }
  engine::GameObject* rectDesk = nullptr;
  std::vector<engine::GameObject*> seats;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
};

TEST_F(DeskSeatsTest, EverySeatGetsOneHiddenBubbleAndBindingAgainMakesNoSecond) {
  Bind();
  ASSERT_EQ(desk->SeatsMap.Seats().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const DeskSeats::Seat& seat = desk->SeatsMap.Seats()[i];
    EXPECT_EQ(seat.name, "Seat" + std::to_string(i + 1));
    EXPECT_EQ(seat.node, seats[i]->transform());
    ASSERT_EQ(seats[i]->transform()->ChildCount(), 1);
    engine::GameObject* bubble = seats[i]->transform()->GetChild(0)->gameObject();
    EXPECT_NE(bubble->GetComponent<OrderFrameController>(), nullptr);
    EXPECT_FALSE(bubble->ActiveSelf());
  }
  // Occupies a seat so that the count of 4 after the second Init shows that binding frees it.
  desk->GetEmptySeat();
  desk->Init(level.get());
  for (engine::GameObject* seat : seats) EXPECT_EQ(seat->transform()->ChildCount(), 1);
  EXPECT_EQ(desk->GetEmptySeatCount(), 4);  // a new binding starts with free seats
}

TEST_F(DeskSeatsTest, TheEntrancesMoveJustOutsideTheDeskAndSetTheWalkingRatio) {
  Bind();
  ASSERT_EQ(desk->Entrances.size(), 2u);
  EXPECT_EQ(desk->Entrances[0], left->transform());
  EXPECT_FLOAT_EQ(desk->ScreenScaleRatio, 1000.f / 750.f);  // |-450| + |400| - 100
  // Half the desk, 500, plus half the entrance, 50, puts the centre 550 from the middle, so the
  // entrance's inner edge touches the desk's edge. Only x changes.
  EXPECT_FLOAT_EQ(left->transform()->LocalPosition().x, -550.f);
  EXPECT_FLOAT_EQ(right->transform()->LocalPosition().x, 550.f);
  EXPECT_FLOAT_EQ(left->transform()->LocalPosition().y, 420.f);
}

TEST_F(DeskSeatsTest, TopSeatsDrawsTheSeatsLastInSeatOrder) {
  Bind();
  seats[0]->transform()->SetAsFirstSibling();
  desk->TopSeats();
  engine::Transform* npc = rectDesk->transform()->Find("NPC");
  const int n = npc->ChildCount();
  // The children are counted from the end, so other nodes under NPC may come before the seats.
  // Later siblings are drawn over earlier ones, which puts the seats in front.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(npc->GetChild(n - 4 + i), seats[static_cast<size_t>(i)]->transform());
}

TEST_F(DeskSeatsTest, TheRestartFreesEverySeatAndForgetsTheFixedSeat) {
  Bind();
  desk->SetFixedCustomerPositionIndex(3);
  EXPECT_EQ(desk->GetEmptySeat(), seats[2]->transform());
  // Three seats are free, but with the fixed seat still set one guest is enough to make the count
  // 0.
  EXPECT_EQ(desk->GetEmptySeatCount(), 0);
  desk->ReSetFixedCustomerPositionIndex();
  desk->GetEmptySeat();
  // With the fixed seat forgotten, the plain draw takes a second seat: 4 less 2 leaves 2.
  EXPECT_EQ(desk->GetEmptySeatCount(), 2);
  desk->ResetSeatByName("Seat3");
  EXPECT_EQ(desk->GetEmptySeatCount(), 3);

  desk->SetFixedCustomerPositionIndex(1);
  desk->ResetByGame();
  EXPECT_EQ(desk->FixedCustomerPositionIndex, 0);
  EXPECT_EQ(desk->GetEmptySeatCount(), 4);
}

// The event that serves the level says it has a super customer (its
// schedule need not name one): the middle seat gets the event's bubble.
class SuperCustomerLevel : public ILevelEvents {
 public:
  bool IsSuperCustomerInLevel(const LevelCollection*) override { return true; }
  // Names the template that SetUp wrote, so the super bubble needs no file of its own.
  std::string SuperOrderFramePath(EActivityType) override { return "UI/Common/OrderFrame"; }
};

TEST_F(DeskSeatsTest, TheMiddleSeatIsSetOnlyInALevelWithASuperCustomer) {
  engine::GameObject* middle = engine::GameObject::Create("SeatMiddle", rectDesk->transform()->Find("NPC")->gameObject(), true);
  Bind();
  EXPECT_EQ(desk->SeatMiddle, nullptr);
  EXPECT_EQ(middle->transform()->ChildCount(), 0);

  // The provider list is copied and put back straight after Init, before any check can leave the
  // test early. The provider is a local object, so the shared list must not keep its address.
  const auto saved = LevelEvents::Providers();
  SuperCustomerLevel events;
  LevelEvents::Clear();
  LevelEvents::Add(&events);
  desk->Init(level.get());
  LevelEvents::Providers() = saved;
  EXPECT_EQ(desk->SeatMiddle, middle->transform());
  ASSERT_EQ(middle->transform()->ChildCount(), 1);
  engine::GameObject* bubble = middle->transform()->GetChild(0)->gameObject();
  EXPECT_NE(bubble->GetComponent<SuperOrderFrameController>(), nullptr);
  EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(DeskSeatsTest, ADeskWithoutSeatsOrEntrancesSeatsNobodyAndKeepsTheRatio) {
  for (engine::GameObject* seat : seats) engine::DestroyImmediate(seat);
  // One entrance alone gives no distance to measure, so the ratio stays 1 and the other entrance
  // keeps its place at 400.
  engine::DestroyImmediate(left);
  Bind();
  EXPECT_EQ(desk->GetEmptySeat(), nullptr);
  EXPECT_EQ(desk->GetEmptySeatCount(), 0);
  EXPECT_FLOAT_EQ(desk->ScreenScaleRatio, 1.f);
  EXPECT_FLOAT_EQ(right->transform()->LocalPosition().x, 400.f);
}

}  // namespace
}  // namespace desktest
