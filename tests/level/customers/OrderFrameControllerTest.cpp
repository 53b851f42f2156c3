// The order bubble: slots shown, assigned and served, the food search rules,
// linked pairs, the served marks' timing and the bubble's own hiding, the
// patience bar and praise, the link's placement, and the fallbacks for
// missing rows, pictures and nodes.
#include <gtest/gtest.h>

#include "BubbleTestSupport.h"
#include <cmath>

#include "engine/Math.h"
#include "level/ui/HudEventWidgets.h"

namespace bubbletest {
namespace {

// Seats a customer on an order bubble, then assigns and serves its slots and reads back the nodes,
// bars and search answers. Assigning and serving are two separate states: CheckAndAddFoodToFreezed
// reserves a slot in FreezedOrderFoodIndexList, and ProvideFood later sets the slot's served flag
// in FoodsMap and starts the timer of its mark. Slots are numbered from 0 in the order of the
// entry's foods, and the entry's last two numbers name the linked slots. Timed changes are reached
// through Step, so a check straight after a call sees the state before the delay has run.
constexpr double kTenth = 0.1;

class OrderFrameControllerTest : public BubbleTest {};

TEST_F(OrderFrameControllerTest, InitSetsUpOneSlotPerFoodAndLeavesTheBubbleHiddenUntilShown) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kCola, kBurger}));

  ASSERT_EQ(bubble->FoodsMap.size(), 3u);
  EXPECT_FALSE(bubble->IsShow());
  EXPECT_EQ(bubble->CurrentShowFoodCount, 3);
  EXPECT_EQ(bubble->GetCurrentShowFoodsCount(), 3);
  EXPECT_TRUE(bubble->IsFoodAllShowOnFrame());
  // Two burgers take two different copies of the same picture.
  EXPECT_NE(bubble->GetFoodNodeByIndex(0), bubble->GetFoodNodeByIndex(2));
  // The served mark is the one child that must start off. With it left on, a fresh dish would look
  // as if it had already landed.
  for (int slot = 0; slot < 3; ++slot) {
    GameObject* node = Node(bubble, slot);
    EXPECT_TRUE(node->ActiveSelf()) << slot;
    for (const auto& child : node->Children()) EXPECT_EQ(child->ActiveSelf(), child->Name() != "Checked") << slot;
  }
  // A fresh bar: full, green only.
  EXPECT_FLOAT_EQ(bubble->GreenBar->FillAmount(), 1.0f);
  EXPECT_TRUE(Shown(bubble->GreenBar));
  EXPECT_FALSE(Shown(bubble->YellowBar));
  EXPECT_FALSE(Shown(bubble->RedBar));
  EXPECT_FALSE(Shown(bubble->LightTS.Get()));

  bubble->Show();
  EXPECT_TRUE(bubble->IsShow());
}

// The first customer leaves behind one assigned slot, one served flag and one running mark timer,
// because no Step runs between the two seatings. All three must go, or the old timer would hide
// slot 0 of the new order.
TEST_F(OrderFrameControllerTest, ANewCustomerOnTheSeatReusesTheBubbleFromScratch) {
  OrderFrameController* bubble = MakeBubble();
  auto first = Seat(bubble, Entry({kBurger, kCola}));
  bubble->CheckAndAddFoodToFreezed(0);
  bubble->ProvideFood(kBurger, 0, false);

  auto second = Seat(bubble, Entry({kHotdog}));
  ASSERT_EQ(bubble->FoodsMap.size(), 1u);
  EXPECT_TRUE(bubble->FreezedOrderFoodIndexList.empty());
  EXPECT_TRUE(bubble->CheckedTSDelayTimeMap.empty());
  // An answer of 0 also shows that slot 0 lost its old assigned and served state, since the search
  // skips slots in either state.
  EXPECT_EQ(bubble->GetFoodIndex(kHotdog), 0);
  // The last customer's pictures are all hidden again; only the hot dog shows.
  int shown = 0;
  for (const auto& child : bubble->FoodFrame->Children()) shown += child->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

TEST_F(OrderFrameControllerTest, TheFoodSearchTakesTheFirstShownUnservedUnassignedSlot) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kBurger, kCola}));

  EXPECT_EQ(bubble->GetFoodIndex(kBurger), 0);
  bubble->CheckAndAddFoodToFreezed(0);
  EXPECT_EQ(bubble->GetFoodIndex(kBurger), 1);  // assigned slots are skipped
  bubble->CheckAndAddFoodToFreezed(1);
  EXPECT_EQ(bubble->GetFoodIndex(kBurger), -1);
  EXPECT_EQ(bubble->GetFoodIndex(kHotdog), -1);  // not in the order
  // The node is hidden by hand, so the cola is neither assigned nor served. Being hidden is then
  // the only thing that can turn the answer into -1.
  Node(bubble, 2)->SetActive(false);
  EXPECT_EQ(bubble->GetFoodIndex(kCola), -1);  // hidden slots are skipped

  // The partner check ignores assignment but not the food, serving or showing.
  struct Case {
    int slot;
    int food;
    bool can;
  };
  // Slot 0 becomes served while slot 1 is assigned but not served. Of the cases below, slot 1 with
  // a burger therefore passes, slot 0 fails as served, slot 1 with a cola fails on the food, and
  // slot 2 fails as hidden. The indexes -1 and 3 lie just outside the three slots on either side.
  bubble->ProvideFood(kBurger, 0, false);
  for (const Case& c : {Case{1, kBurger, true}, Case{0, kBurger, false}, Case{1, kCola, false},
                        Case{2, kCola, false}, Case{-1, kBurger, false}, Case{3, kBurger, false}})
    EXPECT_EQ(bubble->IsCanBeProvide(c.slot, c.food), c.can) << c.slot << " " << c.food;
}

// Slots 1 and 2 are linked. Assigning 2 puts 2 in the list first and its partner 1 after it, so
// the order of the list depends on which of the pair was asked for. GetDoneFoods follows that list
// and not the order of the slots, which gives the hot dog before the burger.
TEST_F(OrderFrameControllerTest, ALinkedPairIsAssignedTogetherInAssignmentOrder) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kCola, kBurger, kHotdog}, 1, 2));

  bubble->CheckAndAddFoodToFreezed(2);
  EXPECT_EQ(bubble->FreezedOrderFoodIndexList, (std::vector<int>{2, 1}));
  EXPECT_EQ(bubble->GetDoneFoods(), (std::vector<int>{kHotdog, kBurger}));
  // With false the question is whether every slot is assigned. Here two of three are, and slot 0
  // makes it true further down. With true the slots must also have left the show.
  EXPECT_FALSE(bubble->IsProvideAll(false));
  // Again, or out of range: nothing more.
  bubble->CheckAndAddFoodToFreezed(1);
  bubble->CheckAndAddFoodToFreezed(7);
  EXPECT_EQ(bubble->FreezedOrderFoodIndexList.size(), 2u);
  bubble->CheckAndAddFoodToFreezed(0);
  EXPECT_TRUE(bubble->IsProvideAll(false));
  // Every slot assigned, none landed: still on show.
  EXPECT_FALSE(bubble->IsProvideAll(true));
}

// The mark replaces the dish picture at once, but the slot keeps its place until the delay is
// over. The bubble hides itself only when its last slot has gone.
TEST_F(OrderFrameControllerTest, AServedFoodShowsItsMarkFor08SecondsThenTheBubbleHides) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger}));
  bubble->Show();
  bubble->CheckAndAddFoodToFreezed(0);

  bubble->ProvideFood(kCola, 0, false);  // not the slot's food: nothing
  EXPECT_FALSE(Checked(bubble, 0));
  bubble->ProvideFood(kBurger, 0, false);
  EXPECT_TRUE(Checked(bubble, 0));
  EXPECT_EQ(bubble->LastPrivideFoodTs.Get(), bubble->GetFoodNodeByIndex(0));
  for (const auto& child : Node(bubble, 0)->Children())
    EXPECT_EQ(child->ActiveSelf(), child->Name() == "Checked");
  EXPECT_EQ(bubble->GetCurrentShowFoodsCount(), 0);  // served slots do not count as shown

  // Seven steps make 0.7 s, just short of the 0.8 s delay, and three more make 1.0 s. The checks
  // keep clear of 0.8 itself, where rounding in the summed steps could tip the result either way.
  Step(7, kTenth);
  EXPECT_TRUE(SlotShown(bubble, 0));
  EXPECT_TRUE(bubble->IsShow());
  Step(3, kTenth);
  EXPECT_FALSE(SlotShown(bubble, 0));
  EXPECT_TRUE(bubble->IsProvideAll(true));
  EXPECT_FALSE(bubble->IsShow());
}

// The burger's mark has run out before the effect starts, so its slot is hidden and must stay so.
// Only the cola's mark is still running when the new delay comes.
TEST_F(OrderFrameControllerTest, AComboEffectKeepsTheMarksOnShowTwoSecondsButBringsNoneBack) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kCola}));
  bubble->Show();
  bubble->ProvideFood(kBurger, 0, false);
  Step(10, kTenth);
  ASSERT_FALSE(SlotShown(bubble, 0));

  bubble->ProvideFood(kCola, 1, false);
  Step(5, kTenth);
  // The new delay replaces what is left of the old one. The cola has used 0.5 s of its 0.8 s, so
  // without this call it would go 0.3 s later. With it, the slot is still there after 1.8 s and
  // gone after 2.2 s. Adding 2 s to the remaining 0.3 s would have kept it until 2.3 s.
  bubble->SetFoodCheckedDelayTime(2);
  Step(18, kTenth);
  EXPECT_TRUE(SlotShown(bubble, 1));
  EXPECT_FALSE(SlotShown(bubble, 0));
  Step(4, kTenth);
  EXPECT_FALSE(SlotShown(bubble, 1));
  EXPECT_FALSE(bubble->IsShow());
}

TEST_F(OrderFrameControllerTest, TheLinkedPartnersMarkStartsATenthOfASecondLater) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kCola}, 0, 1));
  bubble->Show();
  // One call is enough for both dishes, because assigning slot 0 takes its linked partner 1 along.
  bubble->CheckAndAddFoodToFreezed(0);
  bubble->ProvideFood(kBurger, 0, false);
  // The last argument tells ProvideFood that this dish is the linked partner. It delays the mark
  // only: the served flag is set straight away, so the slot can't be served twice while the mark
  // is pending.
  bubble->ProvideFood(kCola, 1, true);

  EXPECT_TRUE(Checked(bubble, 0));
  EXPECT_FALSE(Checked(bubble, 1));
  EXPECT_TRUE(bubble->FoodsMap[1].Item3);  // served at once, marked later
  Step(2, kTenth);
  EXPECT_TRUE(Checked(bubble, 1));
}

TEST_F(OrderFrameControllerTest, OnlyAWaitingCustomerOffersTheFoodsOfItsShownFreeSlots) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kCola, kHotdog}));
  bubble->CheckAndAddFoodToFreezed(1);

  auto ids = [&] {
    std::vector<int> out;
    for (const auto& row : bubble->GetCanProvideFoods()) out.push_back(row->Id());
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{kBurger, kHotdog}));
  // Slots 0 and 2 are still free in all three states, so the empty answer comes from the
  // customer's state and not from the order.
  for (CustomerStateEnum state : {CustomerStateEnum::E_WalkIning, CustomerStateEnum::E_ReadyWalkOut,
                                  CustomerStateEnum::E_WalkOuting}) {
    customer->State = state;
    EXPECT_TRUE(ids().empty()) << static_cast<int>(state);
  }
}

TEST_F(OrderFrameControllerTest, TheBarFollowsTheStageAndThePraiseOnlyAHappyCustomerOfAHappyLevel) {
  // The pass type is set before the customer is seated, because IsPraise is expected to be true as
  // soon as seating is done.
  level->CopyConfig->SecondLevelPassType = static_cast<int>(GamePassTypeEnum::E_Happy);
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kCola}));
  ASSERT_TRUE(bubble->IsPraise);

  bubble->SetProgress(0.4f);
  // The hidden bars are filled as well, so a later stage change only has to switch which bar shows
  // and the length is already right.
  for (engine::Image* bar : {bubble->GreenBar, bubble->YellowBar, bubble->RedBar}) EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(bubble->CurrentProcess, 0.4f);

  struct Case {
    PatienceStageEnum stage;
    bool green, yellow, red, praise;
  };
  // The order of the rows matters. E_None changes no bar, so its row expects the yellow bar left
  // by the E_Normal row before it. Upset and normal share the yellow bar.
  const Case cases[] = {
      {PatienceStageEnum::E_Angry, false, false, true, false},
      {PatienceStageEnum::E_Upset, false, true, false, false},
      {PatienceStageEnum::E_Happy, true, false, false, true},
      {PatienceStageEnum::E_Normal, false, true, false, false},
      // No stage: the bars stay as they are, the praise goes.
      {PatienceStageEnum::E_None, false, true, false, false},
  };
  for (const Case& c : cases) {
    bubble->SetStage(c.stage);
    const int s = static_cast<int>(c.stage);
    EXPECT_EQ(Shown(bubble->GreenBar), c.green) << s;
    EXPECT_EQ(Shown(bubble->YellowBar), c.yellow) << s;
    EXPECT_EQ(Shown(bubble->RedBar), c.red) << s;
    EXPECT_EQ(Shown(bubble->PraiseTS.Get()), c.praise) << s;
  }
  // A fully assigned order shows no praise.
  bubble->CheckAndAddFoodToFreezed(0);
  // Both slots are now assigned though nothing has landed, which is enough to drop the praise even
  // in the happy stage.
  bubble->CheckAndAddFoodToFreezed(1);
  bubble->SetStage(PatienceStageEnum::E_Happy);
  EXPECT_FALSE(Shown(bubble->PraiseTS.Get()));
}

// A yaw of 180 degrees is the mirrored bubble, and OrderFlipX turns that off, giving 0. The
// absolute value is compared because a half turn may be read back as 180 or -180.
TEST_F(OrderFrameControllerTest, TheBubbleIsMirroredUnlessTheMapFlipsItsOrders) {
  for (bool flip : {true, false}) {
    level->WorldMapConfig->OrderFlipX = flip;
    OrderFrameController* bubble = MakeBubble();
    auto customer = Seat(bubble, Entry({kBurger}));
    const float yaw = bubble->transform()->LocalEulerAngles().y;
    EXPECT_NEAR(std::fabs(yaw), flip ? 0.0f : 180.0f, 0.01f) << flip;
  }
}

TEST_F(OrderFrameControllerTest, TheFlashShowsForOneSecondThenRunsTheCallback) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger}));
  bubble->Show();
  int calls = 0;
  bubble->SplashSmallFood([&] { ++calls; });
  EXPECT_TRUE(Shown(bubble->LightTS.Get()));
  Step(9, kTenth);
  EXPECT_EQ(calls, 0);
  Step(2, kTenth);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Shown(bubble->LightTS.Get()));
}

TEST_F(OrderFrameControllerTest, TheLinkSitsBetweenItsSlotsAndMovesWhenASlotGoes) {
  // The link maker stands in for the event that links foods.
  OrderFrameController::SetFoodLinkMaker([](int, GameObject* root) { return root; });
  // The link maker belongs to the class and not to one bubble, so it is set before this bubble is
  // made and its customer seated.
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kCola, kBurger, kHotdog}, 1, 2));
  GameObject* link = bubble->FoodLinkNode.Get();
  ASSERT_NE(link, nullptr);
  auto* rect = static_cast<engine::RectTransform*>(link->transform());
  EXPECT_TRUE(link->ActiveSelf());
  // The link joins the lower two of three slots, so it sits at 40 - 80 = -40. Once slot 0 has
  // gone, those two are the whole order and the link moves up to 0, the middle of the bubble.
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 40.0f - 80.0f);

  bubble->Show();
  bubble->ProvideFood(kCola, 0, false);
  Step(10, kTenth);
  ASSERT_FALSE(SlotShown(bubble, 0));
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
}

TEST_F(OrderFrameControllerTest, AnOrderOfOneFoodNeverPlacesTheLink) {
  OrderFrameController::SetFoodLinkMaker([](int, GameObject* root) { return root; });
  OrderFrameController* bubble = MakeBubble();
  // The entry links slots 0 and 1, but the order has no slot 1. The link node is still made, and
  // it stays hidden because there is no second slot to place it against.
  auto customer = Seat(bubble, Entry({kBurger}, 0, 1));
  ASSERT_NE(bubble->FoodLinkNode.Get(), nullptr);
  EXPECT_FALSE(bubble->FoodLinkNode->ActiveSelf());
}

TEST_F(OrderFrameControllerTest, AFoodWithoutARowGetsNoSlotAndTheSlotsAfterItStayHidden) {
  OrderFrameController* bubble = MakeBubble();
  auto customer = Seat(bubble, Entry({kBurger, kNoRow, kCola}));
  // The map closes up over the dish without a row: the cola is third in the entry but has index 1
  // in the map. Its node stays hidden, so the food search further down answers -1 for it.
  ASSERT_EQ(bubble->FoodsMap.size(), 2u);
  EXPECT_TRUE(SlotShown(bubble, 0));
  EXPECT_FALSE(SlotShown(bubble, 1));  // out of step with the entry's foods
  EXPECT_TRUE(log->Contains("food 999 has no row"));
  EXPECT_EQ(bubble->GetFoodIndex(kCola), -1);
}

TEST_F(OrderFrameControllerTest, ABubbleWithoutItsNodesIsLoggedAndStillAnswers) {
  GameObject* bare = GameObject::Create("BareFrame", GameObject::Create("Seat", nullptr, true), true);
  auto* bubble = bare->AddComponent<OrderFrameController>();
  // This bubble is built by hand instead of by MakeBubble, so the preload is called here, before a
  // customer is seated.
  bubble->PreloadOrderFood(level.get());
  auto customer = Seat(bubble, Entry({kBurger, kCola}));

  EXPECT_TRUE(log->Contains("has no \"FoodFrame\""));
  EXPECT_TRUE(bubble->FoodsMap.empty());
  EXPECT_EQ(bubble->GetFoodIndex(kBurger), -1);
  bubble->SetProgress(0.5f);
  bubble->SetStage(PatienceStageEnum::E_Angry);
  // An empty callback is passed on purpose, and the 1.2 s stepped below go past the flash's one
  // second. Neither the missing nodes nor the empty callback may stop the calls from returning.
  bubble->SplashSmallFood({});
  bubble->UpdateLinkNode();
  bubble->Show();
  Step(12, kTenth);
  EXPECT_TRUE(bubble->GetCanProvideFoods().empty());
}

// The collection-rank event's smile: shown with its picture under it, and lit
// while the patience is at or above the event's ratio.
class SmileEvent : public IHudEventWidgets {
 public:
  // The same ratio is given for whatever level asks, so the level's activity type and the patience
  // decide what the test sees.
  std::optional<float> CollectionSmileRatio(LevelCollection*) override { return 0.5f; }
};

TEST_F(OrderFrameControllerTest, ACollectionRankLevelShowsTheSmileWithItsPictureUntilPatienceDrops) {
  SmileEvent event;
  // The event is registered by the address of a local, so it must be removed again before the
  // local goes out of scope.
  HudEventWidgets::Add(&event);
  level->ActivityType = static_cast<EActivityType>(13);
  OrderFrameController* bubble = MakeBubble();
  GameObject* smile = bubble->gameObject()->Find("smile");
  ASSERT_NE(smile, nullptr);
  for (int customer = 0; customer < 2; ++customer) {
    // A second customer on the seat gets one fresh picture, not two.
    auto guest = Seat(bubble, Entry({kBurger}));
    EXPECT_TRUE(bubble->IsSmileCollectionRank);
    EXPECT_TRUE(Shown(smile)) << customer;
    ASSERT_EQ(smile->ChildCount(), 1u) << customer;
    EXPECT_TRUE(smile->GetChild(0)->ActiveSelf());
    // Patience of 0.4 is below the ratio of 0.5 and puts the smile out, while exactly 0.5 lights
    // it again. The limit itself counts as happy, and going dark is not final.
    bubble->SetProgress(0.4f);
    EXPECT_FALSE(Shown(smile));
    bubble->SetProgress(0.5f);
    EXPECT_TRUE(Shown(smile));
  }
  HudEventWidgets::Remove(&event);

  // Any other level hides the smile and leaves it empty.
  level->ActivityType = static_cast<EActivityType>(0);
  auto plain = Seat(bubble, Entry({kBurger}));
  EXPECT_FALSE(bubble->IsSmileCollectionRank);
  EXPECT_FALSE(Shown(smile));
  EXPECT_EQ(smile->ChildCount(), 0u);
}

// Scoring and driver tests use orders without bubble nodes.
TEST_F(OrderFrameControllerTest, AnOrderWithoutNodesCountsEverySlotAsShown) {
  GameObject* go = GameObject::Create("Bubble");
  auto* bubble = go->AddComponent<OrderFrameController>();
  // No customer is seated and no nodes are made: the bubble gets nothing but the list of foods. A
  // slot without a node must then count as shown, or the food search could never find one.
  bubble->SetOrderFoods({kBurger, kCola});
  EXPECT_EQ(bubble->GetFoodIndex(kCola), 1);
  // AssignSlot reports whether it took the slot: true the first time, false for the repeat, and
  // false for index 2, which is past the end of a two-dish order. Only the successful call adds a
  // food to GetDoneFoods.
  EXPECT_TRUE(bubble->AssignSlot(1));
  EXPECT_FALSE(bubble->AssignSlot(1));
  EXPECT_FALSE(bubble->AssignSlot(2));
  EXPECT_EQ(bubble->GetDoneFoods(), (std::vector<int>{kCola}));
  EXPECT_FALSE(bubble->IsProvideAll(true));
}

}  // namespace
}  // namespace bubbletest
