// The live event of a level: which event is chosen, the customers it turns
// into event customers (never more than the level has), the currency an
// event customer's order brings, the result hand-over, super-customer levels
// and the token handlers.
#include <gtest/gtest.h>

#include <set>

#include "ActivityLevelFixture.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "level/customers/Avatar.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"

namespace activityleveltest {
namespace {

// Builds levels with hand-installed events and checks what the live-event code decides about them:
// which event is live, which customer slots it picks, what it counts and who gets the result.
// Building a level already runs the choice, so the events have to be installed before the level is
// made. The chosen event and the installed ones outlive a single level, which is why cases that
// share a test reset that state before they install their own. Random draws are repeated and
// checked against bounds instead of exact values.
class ActivityLiveEventTest : public ActivityLevelFixture {};

TEST_F(ActivityLiveEventTest, AnOpenedEventJoinsAnOrdinaryLevelWithAtLeastOnePickedCustomer) {
  TestEvent& candy = Install(Slot::HalloweenCandy, EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY);
  candy.probability = Probability(0.1f, 10);
  auto lc = Level();
  // The level built itself through the hooks.
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_HALLOWEEN_CANDY");
  EXPECT_TRUE(ActivityUtils::IsActivityAvailableInGameState(EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY));
  EXPECT_FALSE(ActivityUtils::IsActivityAvailableInGameState(EActivityType::OPS_EVENT_TYPE_EASTER));
  // Checked before the lookups below, because operator[] on a map adds a missing key and would
  // change the size.
  ASSERT_EQ(lc->IsCollectionActivity.size(), 1u);
  EXPECT_TRUE(lc->IsCollectionActivity["OPS_EVENT_TYPE_HALLOWEEN_CANDY"]);
  EXPECT_GE(lc->ShapeShiftingCustomers["OPS_EVENT_TYPE_HALLOWEEN_CANDY"].size(), 1u);
  // Exactly one true: a second preparation, or one that keeps the event out, would show up here as
  // well.
  EXPECT_EQ(candy.prepared, std::vector<bool>{true});
}

TEST_F(ActivityLiveEventTest, TheFirstEventInOrderWinsAndOwnLevelEventsStayOutOfOtherLevels) {
  // Candy is tried before Christmas, even in a Christmas level.
  Install(Slot::HalloweenCandy, EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY);
  TestEvent& christmas = Install(Slot::Christmas2020, EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020);
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_CHRISTMAS2020);
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_HALLOWEEN_CANDY");
  EXPECT_EQ(lc->IsCollectionActivity.count("OPS_EVENT_TYPE_CHRISTMAS2020"), 0u);
  // The level carries the Christmas type, yet an event that loses the choice is not prepared at
  // all, not even with false.
  EXPECT_TRUE(christmas.prepared.empty());

  // An opened Easter event is skipped in an ordinary level; a later event is tried.
  ActivityUtils::ResetForTests();
  TestEvent& easter = Install(Slot::Easter2020, EActivityType::OPS_EVENT_TYPE_EASTER);
  // Gives the choice somewhere to go: with Easter alone, a skipped event could not be told from a
  // search that stops at the first unsuitable one.
  Install(Slot::ExpressCompete2021, EActivityType::OPS_EVENT_TYPE_EXPRESSCOMPETE2021);
  auto ordinary = Level();
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EXPRESSCOMPETE2021");
  EXPECT_TRUE(easter.prepared.empty());
  // In its own level it is live.
  auto own = Level(EActivityType::OPS_EVENT_TYPE_EASTER);
  // ExpressCompete is still installed and open, so this also shows that Easter comes before it
  // once the level has the Easter type.
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_EASTER");

  // Not opened: nothing is live and nothing is marked.
  ActivityUtils::ResetForTests();
  Install(Slot::HalloweenCandy, EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY, false);
  auto closed = Level();
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "");
  EXPECT_TRUE(closed->IsCollectionActivity.empty());
}

TEST_F(ActivityLiveEventTest, ARogueLikeLevelIsLiveWithoutMarkedCustomers) {
  // Candy is open and would join an ordinary level. Here the level's own type is reported instead,
  // although no event of that type is installed, and candy marks no customers.
  Install(Slot::HalloweenCandy, EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY);
  auto lc = Level(EActivityType::OPS_EVENT_TYPE_ROGUELIKE);
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_ROGUELIKE");
  EXPECT_TRUE(lc->IsCollectionActivity.empty());
  EXPECT_TRUE(lc->ShapeShiftingCustomers.empty());
}

TEST_F(ActivityLiveEventTest, PicksAreDistinctSlotsAndNeverMoreThanTheLevelHas) {
  struct Case {
    const char* name;
    int timeOut;
    float coefficient;
    float probability;
    int customers;
    int slots;     // indices lie below this
    // Inclusive bounds for the picks of one draw; both are 0 when the level has no slots.
    int minPicks, maxPicks;
  };
  // A timed level gets its slots from the time: 180 / 10 = 18, so indices 0 to 17, even with no
  // customers listed. An untimed level has one slot per customer, and the coefficient of 10 plays
  // no part. At least one slot is picked whenever there is one, also at probability 0, and a
  // coefficient of 0 yields no slots instead of a division.
  const Case cases[] = {
      {"timed 180 s / 10", 180, 10, 0.1f, 0, 18, 1, 4},
      {"untimed, 12 customers, probability 0", 0, 10, 0.0f, 12, 12, 1, 1},
      {"more picks drawn than 3 customers", 0, 10, 0.9f, 3, 3, 1, 3},
      {"a zero coefficient gives no slot", 100, 0, 0.5f, 0, 0, 0, 0},
      {"an untimed level without customers", 0, 10, 0.5f, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActivityUtils::ResetForTests();
    TestEvent& candy = Install(Slot::HalloweenCandy, EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY);
    candy.probability = Probability(c.probability, c.coefficient);
    auto lc = Level();
    // Level() has already prepared the event once with the fixture's own values. The time and the
    // timeline are replaced afterwards, and the calls in the loop draw again from the new ones.
    lc->CopyConfig->TimeOut = c.timeOut;
    auto timeline = std::make_shared<Config::TimelineConfig>();
    // The entries keep their default values; just their number is set by the case.
    timeline->Infos = std::vector<Config::TimelineCustomerInfo>(static_cast<size_t>(c.customers));
    lc->TimelineConfig = timeline;
    std::set<int> seenCounts;
    // One draw could meet the bounds by luck, so each case is drawn 40 times on the same level.
    for (int draw = 0; draw < 40; ++draw) {
      // The event stays live whatever the slots.
      ASSERT_TRUE(ActivityUtils::PrepareActivity(lc.get()));
      // Each preparation has to replace the earlier picks. If they piled up, 40 draws over 18
      // slots would be expected to pass the limit of 4. In the cases without slots the lookup
      // gives an empty entry, which matches the bounds of 0.
      const auto& picked = lc->ShapeShiftingCustomers["OPS_EVENT_TYPE_HALLOWEEN_CANDY"];
      ASSERT_GE(static_cast<int>(picked.size()), c.minPicks);
      ASSERT_LE(static_cast<int>(picked.size()), c.maxPicks);
      for (const auto& [index, used] : picked) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, c.slots);
        // The value beside each index starts at 0 in every fresh draw.
        EXPECT_EQ(used, 0);
      }
      seenCounts.insert(static_cast<int>(picked.size()));
    }
  }
}

// A customer on the floor with a figure name and an order that is or is not complete.
class DoneOrder : public OrderFrameController {
 public:
  // The argument is ignored: the flag alone decides whether the order is complete, so no order
  // contents have to be set up.
  bool IsProvideAll(bool) const override { return done; }
  bool done = true;
};

// Owns the customer, while the order component belongs to a game object and is handed over as a
// pointer. The level must outlive this object, because the customer is built with a raw pointer to
// it.
struct OrderFixture {
  explicit OrderFixture(LevelCollection* lc, const std::string& avatar, bool done) {
    customer = std::make_unique<Customer>(0, lc, Config::TimelineCustomerInfo{});
    customer->Avatar = std::make_unique<Avatar>(nullptr, nullptr, nullptr, avatar, 1.0f,
                                                Customer::CustomerType::Normal, "");
    auto* order = engine::GameObject::Create("Order")->AddComponent<DoneOrder>();
    order->done = done;
    customer->OrderController = order;
  }
  std::unique_ptr<Customer> customer;
};

TEST_F(ActivityLiveEventTest, AnEventCustomersFinishedOrderAddsADrawFromTheExpectation) {
  const std::string type = "OPS_EVENT_TYPE_EASTER";
  // An event customer is named by its figure followed by the event type, here
  // footballguyOPS_EVENT_TYPE_EASTER.
  const std::string guest = "footballguy" + type;
  struct Case {
    const char* name;
    std::vector<int> expectation;
    std::string avatar;
    bool done;
    // Inclusive bounds for what one finished order adds.
    int lo, hi;
  };
  // The expectation is a range with both ends included, so [2, 5] adds 2, 3, 4 or 5. A single
  // number is no range and adds 0, not 3. The last two cases keep the valid range and break one
  // other condition each.
  const Case cases[] = {
      {"an event customer, [2, 5]", {2, 5}, guest, true, 2, 5},
      {"an expectation of one number", {3}, guest, true, 0, 0},
      {"a plain customer", {2, 5}, "footballguy", true, 0, 0},
      {"an unfinished order", {2, 5}, guest, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActivityUtils::ResetForTests();
    // The guest is registered in every case. The plain customer still earns nothing, because
    // footballguy without the type is a different name.
    AvatarConfig::InitActivity(type, guest);
    TestEvent& easter = Install(Slot::Easter2020, EActivityType::OPS_EVENT_TYPE_EASTER);
    easter.probability = Probability(0, 10, c.expectation);
    // Easter is live just in a level of its own type, so an ordinary level would add nothing in
    // any case.
    auto lc = Level(EActivityType::OPS_EVENT_TYPE_EASTER);
    ASSERT_EQ(ActivityUtils::GetAvailableActivityType(), type);
    // Declared after the level, so the customer is destroyed before the level it points to.
    OrderFixture order(lc.get(), c.avatar, c.done);
    for (int i = 0; i < 20; ++i) {
      // The count builds up on the level, so each round measures the difference: from 7 to 11
      // means that 4 were added. The same customer finishes again every round and adds a new draw
      // each time.
      const int before = lc->GetCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_EASTER);
      ActivityUtils::OnOrderFinished(lc->LevelResult.get(), order.customer.get());
      const int added = lc->GetCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_EASTER) - before;
      ASSERT_GE(added, c.lo);
      ASSERT_LE(added, c.hi);
    }
  }
}

TEST_F(ActivityLiveEventTest, TheResultGoesToTheLiveMarkedEventAndToTheTwoThatCheckThemselves) {
  TestEvent& candy = Install(Slot::HalloweenCandy, EActivityType::OPS_EVENT_TYPE_HALLOWEEN_CANDY);
  TestEvent& flip = Install(Slot::Thanksgiving, EActivityType::OPS_EVENT_TYPE_VALENTINE);
  // Installed as not opened, like the next one, yet both are handed the result below: neither
  // being open nor being live is required for these two.
  TestEvent& halloween = Install(Slot::Halloween2020, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, false);
  TestEvent& rogue = Install(Slot::RogueLike, EActivityType::OPS_EVENT_TYPE_ROGUELIKE, false);
  auto lc = Level();
  ActivityUtils::SaveResult(lc.get());
  EXPECT_EQ(candy.saved, 1);
  EXPECT_EQ(flip.saved, 0) << "opened but not the live event";
  EXPECT_EQ(halloween.saved, 1);
  EXPECT_EQ(rogue.saved, 1);
  // A level where the live event's flag was cleared hands it nothing.
  lc->IsCollectionActivity["OPS_EVENT_TYPE_HALLOWEEN_CANDY"] = false;
  // The counters run on over both calls, so candy staying at 1 means that this call passed it by.
  ActivityUtils::SaveResult(lc.get());
  EXPECT_EQ(candy.saved, 1);
}

TEST_F(ActivityLiveEventTest, SuperCustomerLevelsAreTheHalloweenTypesInTheirRange) {
  struct Case {
    int type, levelId;
    bool sub, comeOut, inLevel;
  };
  // Types 34 and 47 count, 35 and 0 do not, and both ends of 97000 to 97999 belong to the range.
  // The sub flag decides which of the two answers is true: the main level is where the super
  // customer comes out, the sub-level is where it is. No case gives true for both.
  const Case cases[] = {
      {34, 97000, false, true, false}, {34, 97999, false, true, false}, {34, 97999, true, false, true},
      {47, 97010, true, false, true},  {34, 96999, false, false, false}, {34, 98000, false, false, false},
      {35, 97010, false, false, false}, {0, 97010, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.levelId << " sub " << c.sub);
    auto lc = Level(Type(c.type), 1011, c.sub);
    // The level is built as 1011 and renumbered afterwards, so the answers must come from the
    // number it has when asked.
    lc->LevelId = c.levelId;
    EXPECT_EQ(ActivityUtils::IsSuperCustomerComeOutLevel(lc.get()), c.comeOut);
    EXPECT_EQ(ActivityUtils::IsSuperCustomerInLevel(lc.get()), c.inLevel);
  }
}

TEST_F(ActivityLiveEventTest, SuperCustomerRewardsComeFromTheEventRows) {
  TestEvent& h20 = Install(Slot::Halloween2020, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020);
  auto row = std::make_shared<LevelConfig>();
  row->LevelId = 97010;
  // The row pays 7 and the sprite row below pays 4, so a mix-up of the two sources would be
  // visible.
  row->RewardPoint = 7;
  h20.source.levelRows = {row};
  auto sprite = std::make_shared<ActivitySpriteConfig>();
  sprite->LevelId = 97010;
  sprite->RewardPoint = 4;
  sprite->Chance = 0;
  h20.source.sprites = {sprite};
  h20.source.set = MapConfigManager::Instance()->GetMapConfigSet(1);

  // The come-out level starts with its reward points counted.
  auto main = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 97010);
  // Compares pointers: the level holds the installed row itself, not an equal copy.
  ASSERT_EQ(main->ActivityLevelConfig, row);
  EXPECT_EQ(main->GetCurrentActivityCount(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020), 7);
  auto sub = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2020, 97010, true);
  EXPECT_EQ(ActivityUtils::SubSceneWinRewardCount(sub.get()), 4);
  // Same level number and same event, but the sub-scene reward is 0 for the main level.
  EXPECT_EQ(ActivityUtils::SubSceneWinRewardCount(main.get()), 0);

  // Halloween 2021: the row's points for a won sub-level, 0 for a lost one.
  TestEvent& h21 = Install(Slot::Halloween2021, EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021);
  h21.source.sprites = {sprite};
  h21.source.set = h20.source.set;
  auto main21 = Level(EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021, 97010);
  // The outcome is set on the main level before each call, because the reward follows from it. A
  // lost sub-level is still reported, with 0, so the event hears of both ends.
  main21->SubLevelResult = LevelCollection::SubLevelState::Win;
  ActivityUtils::OnSubGameEnd(main21.get());
  main21->SubLevelResult = LevelCollection::SubLevelState::Fail;
  ActivityUtils::OnSubGameEnd(main21.get());
  EXPECT_EQ(h21.rewards, (std::vector<int>{4, 0}));
}

TEST_F(ActivityLiveEventTest, TokensGoToTheHandlerOfTheirRewardId) {
  std::vector<std::pair<int, bool>> flip, later;
  ActivityUtils::SetAddTokenCallback(4001, [&](int n, bool e) { flip.emplace_back(n, e); });
  ActivityUtils::AddToken(4001, 5, true);
  ActivityUtils::AddToken(4002, 5, true);  // no handler: dropped
  EXPECT_EQ(flip, (std::vector<std::pair<int, bool>>{{5, true}}));
  // A second handler for the same id replaces the first: the 2 tokens reach the new list, and the
  // old one keeps its single entry.
  ActivityUtils::SetAddTokenCallback(4001, [&](int n, bool e) { later.emplace_back(n, e); });
  ActivityUtils::AddToken(4001, 2, false);
  EXPECT_EQ(flip.size(), 1u);
  EXPECT_EQ(later, (std::vector<std::pair<int, bool>>{{2, false}}));
}

TEST_F(ActivityLiveEventTest, TheRecommendedLevelIsKeptUntilTheGameStateIsLeft) {
  // -1 means that no level is recommended.
  EXPECT_EQ(ActivityUtils::GetActivityRecommendLevelID(), -1);
  ActivityUtils::SetActivtiyRecommendLevelID(1012);
  EXPECT_EQ(ActivityUtils::GetActivityRecommendLevelID(), 1012);
  // A new world (the next boot) starts without the last one's recommendation.
  engine::World::Reset();
  EXPECT_EQ(ActivityUtils::GetActivityRecommendLevelID(), -1);
  // Sets a value again in the second world: a reset that was hooked up just once would pass the
  // check above and fail the next one.
  ActivityUtils::SetActivtiyRecommendLevelID(1013);
  engine::World::Reset();
  EXPECT_EQ(ActivityUtils::GetActivityRecommendLevelID(), -1) << "every world, not only the first";
}

}  // namespace
}  // namespace activityleveltest
