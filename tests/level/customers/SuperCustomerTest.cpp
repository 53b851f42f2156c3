// The event ghost and its two-part bubble: six icons per part and the refill
// as dishes are served, the one-dish order, the bars and praise of both
// parts, the fixed patience that serving never raises, the combo's happy
// action, the combo position, and a finish that always ends the sub-level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BubbleTestSupport.h"
#include "config/GameTables.h"
#include "level/core/ActivitySpriteConfig.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Avatar.h"
#include "level/customers/SuperCustomer.h"
#include "level/desk/DeskController.h"
#include "support/game/QuietCustomers.h"

namespace bubbletest {
namespace {

// Seats the event ghost at its two-part bubble, serves dishes to it and watches the bus for what
// the visit raises. SetUp gives the level a 60 second event row, one customer type and a manager
// that counts ticks and can be paused. Serve assigns a slot and then lands the dish through the
// customer, which updates the bubble, raises the serving event and, on the last dish, the finish.
// The finish starts a celebration, and only after it does the ghost get ready to walk out.
// Celebrations, marks and the watch on a stuck visit move on with Step.
constexpr double kTenthOfASecond = 0.1;
constexpr double kQuarter = 0.25;

// Counts the manager ticks a customer asks for.
class TickCountingCustomers : public testsupport::QuietCustomers {
 public:
  // The tick is counted and nothing else happens, so a test can tell that the ghost asked for one
  // without any other customer logic running.
  void Tick(float) override { ++ticks; }
  bool IsPaused() const override { return paused; }
  int ticks = 0;
  bool paused = false;
};

// Raises the combo from inside the serving, as the level does: every dish
// served counts one more.
class ComboOnServing : public engine::Behaviour {
 public:
  void Listen() { GameEventDispatcher::Instance()->AddListener(GameEventConst::C_ProvideFood, this, &ComboOnServing::On); }
  // This runs inside ProvideFood, while the dish is still being served. The count goes up before
  // it is passed on, so the third dish gives combo 3, the first that starts the happy action. An
  // event without a customer is not counted.
  void On(int, Customer* customer) {
    if (customer) customer->AddComboEffect(++count);
  }
  int count = 0;
};

class SuperCustomerTest : public BubbleTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, because the lines after it write to the level.
    BubbleTest::SetUp();
    auto sprite = std::make_shared<ActivitySpriteConfig>();
    // This becomes the ghost's full patience, so the patience ratios in the tests are out of 60.
    sprite->Lifetime = 60;
    level->ActivitySpriteConfig = sprite;
    auto type = std::make_shared<Config::CustomerTypeConfig>();
    type->CutomerId = 1;
    type->PatientSteps = std::vector<float>{0.2f, 0.5f, 0.8f};
    type->DecPatienceSpeed = std::vector<float>{3, 4, 5};
    type->ServingPatience = 10;
    level->CustomerTypeConfigs = {type};
    level->CustomerMgr = &manager;
    recorder = GameObject::Create("Recorder")->AddComponent<LevelEventRecorder>();
    recorder->Listen();
  }
  void TearDown() override {
    // The manager is a member of this fixture, and the level holds only a pointer to it. The
    // pointer is cleared before the base tears down, so nothing there can reach the manager
    // through the level.
    level->CustomerMgr = nullptr;
    BubbleTest::TearDown();
  }

  // n dishes cycling through map 1's four order foods.
  static std::vector<int> Dishes(int n) {
    const int foods[] = {kBurger, kCola, kLettuceBurger, kHotdog};
    std::vector<int> out;
    // The foods repeat every four slots, so slot 12 is a burger again and slot 13 a cola.
    for (int i = 0; i < n; ++i) out.push_back(foods[i % 4]);
    return out;
  }

  // Counts the places a part has in use. Item2 is the slot's node and Item3 its served flag, so a
  // served icon is left out even while its mark still shows. A slot without a node is skipped.
  static int ShownUnserved(const SuperOrderFrameController* bubble, const GameObject* row) {
    int n = 0;
    for (const auto& slot : bubble->FoodsMap) {
      const GameObject* node = slot.Item2.Get();
      if (node && !slot.Item3 && node->ActiveSelf() && node->transform()->Parent() == row->transform()) ++n;
    }
    return n;
  }
  // The part a dish sits in is read from the parent of its node. The slot must have a node, since
  // the parent is followed without a check.
  static const GameObject* RowOf(const SuperOrderFrameController* bubble, int slot) {
    return bubble->GetFoodNodeByIndex(slot)->transform()->Parent()->gameObject();
  }

  // Assigns and lands one dish the way the desk and the customer do.
  static void Serve(Customer& customer, int slot) {
    // Assigning comes first, as in play, where a slot is reserved before its dish lands. The dish
    // then goes through the customer and not straight to the bubble, so the bus events and the
    // check for a finished order run too. The false means that the dish is not a linked partner.
    customer.OrderController->CheckAndAddFoodToFreezed(slot);
    customer.ProvideFood(customer.TimelineInfo.Foods()[static_cast<size_t>(slot)], slot, false);
  }

  // The ghost's figure: a pooled copy without the ghost's actions, so every
  // action only calls back from the frame step.
  static std::unique_ptr<Avatar> GhostFigure() {
    GameObject* copy = GameObject::Create("ghost(Clone)");
    // Pooled copies are kept hidden, and this one must be in the list before the Avatar below is
    // built for the same name.
    copy->SetActive(false);
    GameItemPool::Instance()->AvatarCloneMap[SuperCustomer::kAvatarName].push_back(copy);
    return std::make_unique<Avatar>(nullptr, nullptr, nullptr, SuperCustomer::kAvatarName, 100.0f,
                                    Customer::CustomerType::SuperCustomer, std::string());
  }

  TickCountingCustomers manager;
  LevelEventRecorder* recorder = nullptr;
};

// ---- the two-part bubble ----

TEST_F(SuperCustomerTest, TwentyDishesShowTwelveSixPerPartAndAFreedPlaceTakesTheNextDish) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(20)));
  GameObject* first = bubble->FoodFrame.Get();
  GameObject* second = bubble->FoodFrame1.Get();
  ASSERT_EQ(bubble->FoodsMap.size(), 20u);

  EXPECT_EQ(bubble->CurrentShowFoodCount, 12);
  for (int k = 0; k < 20; ++k) {
    // Twenty dishes split into halves of ten, but a part holds six icons. Slots 0 to 5 fill the
    // first part, slots 6 to 11 the second, and slots 12 to 19 wait hidden.
    EXPECT_EQ(SlotShown(bubble, k), k < 12) << k;
    // Dishes 7 to 10 of the first half move to the second part.
    if (k < 12) {
      EXPECT_EQ(RowOf(bubble, k), k < 6 ? first : second) << k;
    }
  }

  bubble->Show();
  ghost->OrderController->CheckAndAddFoodToFreezed(0);
  ghost->ProvideFood(kBurger, 0, false);
  // Dish 13 is of the second half, but only the first part has room.
  EXPECT_TRUE(SlotShown(bubble, 12));
  EXPECT_EQ(RowOf(bubble, 12), first);
  EXPECT_TRUE(Checked(bubble, 0));  // still on show, but no longer counted
  EXPECT_EQ(ShownUnserved(bubble, first), 6);

  // Slot 7 sits in the second part, so its place goes to slot 13, the next dish waiting. Both
  // parts are then back at six, and slot 14 has to wait for another place.
  Serve(*ghost, 7);
  EXPECT_EQ(RowOf(bubble, 13), second);
  EXPECT_EQ(ShownUnserved(bubble, second), 6);
  EXPECT_FALSE(SlotShown(bubble, 14));
}

// A single dish goes to the second part, not the first. The first part would be an empty frame, so
// its root is hidden.
TEST_F(SuperCustomerTest, AnOrderOfOneDishShowsOnlyTheSecondPart) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry({kCola}));
  ASSERT_EQ(bubble->_elements.size(), 2u);
  EXPECT_FALSE(Shown(bubble->_elements[0].Root.Get()));
  EXPECT_TRUE(Shown(bubble->_elements[1].Root.Get()));
  EXPECT_EQ(RowOf(bubble, 0), bubble->FoodFrame1.Get());
}

TEST_F(SuperCustomerTest, ServedIconsStayATenthOfASecondAndTheBubbleGoesWithTheLast) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(2)));
  bubble->Show();
  Serve(*ghost, 0);
  EXPECT_EQ(bubble->LastPrivideFoodTs.Get(), bubble->GetFoodNodeByIndex(0));
  // The ghost's marks last 0.1 s, against 0.8 s in the ordinary bubble, so 0.3 s is ample. The
  // bubble itself stays because slot 1 is still unserved.
  Step(3, kTenthOfASecond);
  EXPECT_FALSE(SlotShown(bubble, 0));
  EXPECT_TRUE(bubble->IsShow());
  Serve(*ghost, 1);
  Step(3, kTenthOfASecond);
  EXPECT_FALSE(bubble->IsShow());
}

TEST_F(SuperCustomerTest, BothPartsShowTheBarAndOnlyTheFirstGoalOfHappyCustomersGivesPraise) {
  // Both passes use the same level, so the second pass still has the happy second goal and adds
  // the happy first goal to it. Praise that shows only then must come from the first goal. In the
  // ordinary bubble the second goal alone is enough.
  for (bool firstGoal : {false, true}) {
    if (firstGoal) level->CopyConfig->LevelPassType = static_cast<int>(GamePassTypeEnum::E_Happy);
    else level->CopyConfig->SecondLevelPassType = static_cast<int>(GamePassTypeEnum::E_Happy);
    SuperOrderFrameController* bubble = MakeSuperBubble();
    // Fourteen dishes are more than the twelve places, so both parts are in use and both must show
    // the same bar.
    auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(14)));
    bubble->SetProgress(0.3f);
    bubble->SetStage(PatienceStageEnum::E_Happy);
    for (const CommonElement& part : bubble->_elements) {
      EXPECT_FLOAT_EQ(part.GreenBar->FillAmount(), 0.3f);
      EXPECT_EQ(Shown(part.PraiseTS.Get()), firstGoal);
    }
    bubble->SetStage(PatienceStageEnum::E_Angry);
    // No stage leaves the bars alone, so the red bar of the angry stage stays on in both parts.
    // The praise is off.
    bubble->SetStage(PatienceStageEnum::E_None);
    for (const CommonElement& part : bubble->_elements) {
      EXPECT_TRUE(Shown(part.RedBar));
      EXPECT_FALSE(Shown(part.GreenBar));
      EXPECT_FALSE(Shown(part.PraiseTS.Get()));
    }
  }
}

TEST_F(SuperCustomerTest, TheGhostsBubbleHasNoFlash) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(3)));
  bubble->Show();
  int calls = 0;
  bubble->SplashSmallFood([&] { ++calls; });
  // The 1.5 s go well past the one second of the ordinary flash. The callback is dropped and not
  // run late, so nothing for this bubble may wait on it.
  Step(15, kTenthOfASecond);
  EXPECT_EQ(calls, 0);
}

// ---- the ghost ----

TEST_F(SuperCustomerTest, TheGhostsPatienceIsTheEventsLifetimeAndServingNeverRaisesIt) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(4)));
  EXPECT_EQ(ghost->GetCustomerType(), Customer::CustomerType::SuperCustomer);
  EXPECT_FLOAT_EQ(ghost->MaxPatientTime, 60.0f);

  // 18 of 60 lies between the steps 0.2 and 0.5, which makes the stage upset. The stage follows
  // the real patience, while the reported ratio and the speed of decrease stay at 1 whatever the
  // stage and the type's speeds of 3, 4 and 5 say.
  ghost->PatientTime = 18;  // ratio 0.3: upset
  EXPECT_EQ(ghost->GetCurrentPatienceStage(), PatienceStageEnum::E_Upset);
  EXPECT_FLOAT_EQ(ghost->GetCurrentPatienceRatio(), 1.0f);
  EXPECT_FLOAT_EQ(ghost->GetCurrentPatienceDecSpeed(), 1.0f);

  bubble->Show();
  // The customer type has a ServingPatience of 10, so 28 here would mean that the ordinary bonus
  // had been added.
  Serve(*ghost, 0);
  EXPECT_FLOAT_EQ(ghost->PatientTime, 18.0f);

  // The more-guests offer: time added without a cap, back to waiting.
  ghost->State = CustomerStateEnum::E_ReadyWalkOut;
  // 18 + 50 = 68, which is above the full patience of 60 and is not cut down to it.
  ghost->AddMoreTime(50);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_WaitFinishing);
  EXPECT_FLOAT_EQ(ghost->PatientTime, 68.0f);
}

TEST_F(SuperCustomerTest, WithoutTheEventsRowTheGhostKeepsTheOrdinaryPatience) {
  level->ActivitySpriteConfig = nullptr;
  level->CopyConfig->OverlappedDefaultPatience = 40;
  // The constructor alone sets the patience, so no bubble or seat is needed. Without the event row
  // it falls back to the level's default of 40 and logs that the row is missing.
  SuperCustomer ghost(-1, level.get(), Entry(Dishes(2)));
  EXPECT_FLOAT_EQ(ghost.MaxPatientTime, 40.0f);
  EXPECT_TRUE(log->Contains("no super-customer row"));
}

TEST_F(SuperCustomerTest, TheComboPositionMovesOutwardsAndStaysPutAtTheMiddle) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(2)));
  GameObject* icon = GameObject::Create("Icon");
  // The last served dish is set by hand, because GetComboPosition starts from the position of that
  // node.
  bubble->LastPrivideFoodTs = icon;
  struct Case {
    float x, expected;
  };
  // The expected values fit x + 8 / x: 4 + 2 = 6, -2 - 4 = -6 and 16 + 0.5 = 16.5. The push is
  // larger close to the middle and always points away from it. At 0 there is no side to move to
  // and nothing to divide by, so x is kept.
  for (const Case& c : {Case{4, 6}, Case{-2, -6}, Case{0, 0}, Case{16, 16.5f}}) {
    icon->transform()->SetPosition({c.x, 7, 0});
    const engine::Vector3 p = ghost->GetComboPosition();
    EXPECT_FLOAT_EQ(p.x, c.expected) << c.x;
    EXPECT_FLOAT_EQ(p.y, 7.0f);
  }
}

TEST_F(SuperCustomerTest, CombosThreeSevenAndElevenPlayTheHappyActionOnce) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(6)));
  ghost->Avatar = GhostFigure();
  // None of these combos may start the action. They are tried first, while nothing is playing, so
  // a true answer could not be left over from an earlier combo.
  for (int combo : {1, 2, 4, 5, 6, 8}) {
    ghost->AddComboEffect(combo);
    EXPECT_FALSE(ghost->IsComboHappyPlaying()) << combo;
  }
  for (int combo : {3, 7, 11}) {
    ghost->AddComboEffect(combo);
    EXPECT_TRUE(ghost->IsComboHappyPlaying()) << combo;
    EXPECT_TRUE(ghost->CanNotRefreshEmotion);  // moods held meanwhile
    // The pooled figure has no happy action, so its end is reported from the next frame steps and
    // not from inside AddComboEffect. That leaves the action playing for the checks above and over
    // for those below, and each combo starts from rest.
    Step(3, kTenthOfASecond);
    EXPECT_FALSE(ghost->IsComboHappyPlaying()) << combo;
    EXPECT_FALSE(ghost->CanNotRefreshEmotion);
  }
}

// The combo action is still playing when the last dish lands, as no Step comes between them. The
// finish must be raised at once all the same, and the 2.5 s stepped afterwards cover its 2 s
// celebration.
TEST_F(SuperCustomerTest, TheLastDishLandingDuringAComboActionStillFinishesTheOrder) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(2)));
  ghost->Avatar = GhostFigure();
  bubble->Show();
  Serve(*ghost, 0);
  ghost->AddComboEffect(3);
  ASSERT_TRUE(ghost->IsComboHappyPlaying());

  Serve(*ghost, 1);
  ASSERT_EQ(recorder->finished.size(), 1u);
  EXPECT_EQ(recorder->finished[0], ghost.get());
  // The celebration (2 s) ends the wait; the ghost then walks out.
  Step(25, kTenthOfASecond);
  EXPECT_NE(ghost->State, CustomerStateEnum::E_WaitFinishing);
}

TEST_F(SuperCustomerTest, ALastDishThatMakesComboThreeStillFinishesTheOrder) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(3)));
  ghost->Avatar = GhostFigure();
  // The listener has to be in place before the first dish, so that its count reaches 3 on the last
  // of the three.
  GameObject::Create("Combo")->AddComponent<ComboOnServing>()->Listen();
  bubble->Show();
  for (int k = 0; k < 3; ++k) Serve(*ghost, k);
  ASSERT_EQ(recorder->finished.size(), 1u);
  // The combo is raised from within the serving of the last dish, so both the combo and the finish
  // want the happy action. The finish must win: if the combo kept it, the end of the action would
  // not lead the ghost out.
  EXPECT_FALSE(ghost->IsComboHappyPlaying());  // the finish's celebration stands
  Step(25, kTenthOfASecond);
  EXPECT_NE(ghost->State, CustomerStateEnum::E_WaitFinishing);
}

TEST_F(SuperCustomerTest, TheWatchWaitsWhileTheLevelIsPaused) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(2)));
  ghost->State = CustomerStateEnum::E_WalkOuting;
  manager.paused = true;
  // This is 10 s of paused time, far more than the 1.75 s that end the walk once the pause is
  // lifted.
  Step(40, kQuarter);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_WalkOuting);
  manager.paused = false;
  Step(7, kQuarter);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_Exit);
}

TEST_F(SuperCustomerTest, ACelebrationOrWalkThatNeverReportsBackStillEndsTheGhostsVisit) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(2)));
  // The finished order's celebration began and its end never comes.
  ghost->CanNotRefreshEmotion = true;
  // The ghost still waits after 2.75 s and has been moved on by 3.5 s. The watch therefore leaves
  // room for the ordinary 2 s celebration and doesn't cut it short.
  Step(11, kQuarter);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_WaitFinishing);
  Step(3, kQuarter);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_ReadyWalkOut);
  EXPECT_FALSE(ghost->CanNotRefreshEmotion);
  // The watch asks the manager for a tick when it ends the celebration, and does so once, not on
  // every step after it.
  EXPECT_EQ(manager.ticks, 1);
  EXPECT_TRUE(log->Contains("celebration never ended"));

  // The walk out began and never arrives.
  ghost->State = CustomerStateEnum::E_WalkOuting;
  // 1.75 s in the walking state is enough for the watch to set the ghost to E_Exit itself.
  Step(7, kQuarter);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_Exit);
  EXPECT_TRUE(log->Contains("walk out never arrived"));
}

TEST_F(SuperCustomerTest, AGhostServedInFullRaisesOneFinishAndLeaves) {
  SuperOrderFrameController* bubble = MakeSuperBubble();
  auto ghost = Seat<SuperCustomer>(bubble, Entry(Dishes(13)));
  ghost->Avatar = GhostFigure();
  bubble->Show();
  for (int k = 0; k < 13; ++k) {
    // Slot 12 starts hidden, since only twelve places exist, and comes up when an earlier dish
    // frees one. Serving runs without a Step, so the refill can't depend on the served icon having
    // left first.
    ASSERT_TRUE(SlotShown(bubble, k)) << k;  // every dish comes up in time
    Serve(*ghost, k);
  }
  EXPECT_EQ(recorder->served.size(), 13u);
  EXPECT_EQ(recorder->finished.size(), 1u);
  Step(3, kTenthOfASecond);
  EXPECT_FALSE(bubble->IsShow());
  // The celebration lasts the happy action's 2 seconds, then the ghost leaves.
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_WaitFinishing);
  // With the 0.3 s above this makes 2.3 s since the last dish, just past the celebration. The
  // second look at the finishes shows that leaving doesn't raise another one.
  Step(20, kTenthOfASecond);
  EXPECT_EQ(ghost->State, CustomerStateEnum::E_ReadyWalkOut);
  EXPECT_EQ(recorder->finished.size(), 1u);
}

TEST_F(SuperCustomerTest, TheGhostSitsAtTheMiddleSeatWithItsOwnBubbleAndFigure) {
  GameObject* npc = GameObject::Create("NPC", nullptr, true);
  auto* desk = GameObject::Create("Desk", nullptr, true)->AddComponent<DeskController>();
  SuperOrderFrameController* bubble = MakeSuperBubble();
  // The seat is the bubble's own parent, so seating the ghost there can find this bubble beneath
  // it.
  GameObject* middle = bubble->transform()->Parent()->gameObject();
  middle->transform()->SetParent(npc->transform(), false);
  middle->transform()->SetLocalPosition({0, 300, 0});
  // This seat joins NPC after the middle one, so the middle seat has to be raised for the sibling
  // check at the end to hold.
  GameObject* other = GameObject::Create("Seat1", npc, true);
  for (float x : {-500.0f, 500.0f}) {
    GameObject* entrance = GameObject::Create("Entrance", npc, true);
    entrance->transform()->SetLocalPosition({x, 0, 0});
    desk->Entrances.push_back(entrance->transform());
  }
  desk->SeatMiddle = middle->transform();
  desk->ScreenScaleRatio = 2;
  // The walking speed is scaled by the desk's screen ratio: 150 * 2 = 300, the speed expected of
  // the figure.
  level->CustomerTypeConfigs[0]->CustomerWalkSpeed = 150;
  level->DeskCtr = desk;
  GameItemPool::Instance()->AvatarCloneMap[SuperCustomer::kAvatarName].push_back(GameObject::Create("ghost(Clone)"));
  GameItemPool::Instance()->AvatarCloneMap[SuperCustomer::kAvatarName].back()->SetActive(false);

  SuperCustomer ghost(0, level.get(), Entry(Dishes(8)));
  // The real seating path is used here in place of the Seat helper. It needs the desk, its
  // entrances, the middle seat and a pooled figure, all of which must be ready before this call.
  ghost.InitAvatarAndOrder();
  EXPECT_EQ(ghost.GetSeatNode(), middle->transform());
  ASSERT_NE(ghost.Avatar, nullptr);
  EXPECT_EQ(ghost.Avatar->AvatarName, "ghost");
  EXPECT_FLOAT_EQ(ghost.Avatar->Speed, 300.0f);
  EXPECT_FLOAT_EQ(ghost.Avatar->StandPos.y, 88.0f);
  EXPECT_EQ(ghost.OrderController, bubble);
  EXPECT_EQ(bubble->FoodsMap.size(), 8u);
  // Drawn on top of the other seats; the bubble neither offset nor mirrored.
  EXPECT_GT(middle->transform()->GetSiblingIndex(), other->transform()->GetSiblingIndex());
  EXPECT_FLOAT_EQ(bubble->transform()->LocalPosition().x, 0.0f);
  EXPECT_NEAR(bubble->transform()->LocalEulerAngles().y, 0.0f, 0.01f);
  level->DeskCtr = nullptr;
}

TEST_F(SuperCustomerTest, WithoutAMiddleSeatTheGhostWaitsForAnOrdinarySeat) {
  auto* desk = GameObject::Create("Desk", nullptr, true)->AddComponent<DeskController>();
  level->DeskCtr = desk;
  SuperCustomer ghost(0, level.get(), Entry(Dishes(4)));
  ghost.State = CustomerStateEnum::E_ReadyWalkIn;
  // The desk has no middle seat set, so the ghost logs that and ends up without a seat node. The
  // call must still return, so that an ordinary seat can be given later.
  ghost.InitAvatarAndOrder();
  EXPECT_TRUE(log->Contains("no middle seat"));
  EXPECT_EQ(ghost.GetSeatNode(), nullptr);
  level->DeskCtr = nullptr;
}

}  // namespace
}  // namespace bubbletest
