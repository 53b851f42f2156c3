// The candy event in levels: it takes part in every level while it is open,
// whatever the level's event, picks its customers within the level's slots,
// draws candies for a served pumpkin customer and keeps a won level's total.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HalloweenCandyFixture.h"
#include "engine/GameObject.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Avatar.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"

namespace halloweencandytest {
namespace {

constexpr const char* kName = "OPS_EVENT_TYPE_HALLOWEEN_CANDY";

// Stands in for a customer's order, so a test sets `done` instead of serving dishes to decide what
// IsProvideAll answers.
class DoneOrder : public OrderFrameController {
 public:
  bool IsProvideAll(bool) const override { return done; }
  bool done = true;
};

class HalloweenCandyLevelTest : public HalloweenCandyFixture {
 protected:
  // Level 1011 of the sample map (90 s) as a level of `type`.
  static std::unique_ptr<LevelCollection> Level(int type = 0) {
    auto lc = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 1,
                                                activitytest::Type(type), false);
    // The tests hand this result to OnOrderFinished, so one is added only when the constructor
    // left the level without it.
    if (!lc->LevelResult) lc->LevelResult = std::make_unique<LevelResult>(lc.get());
    return lc;
  }
  static std::unique_ptr<Customer> Guest(LevelCollection* lc, const std::string& avatar, bool done) {
    auto customer = std::make_unique<Customer>(0, lc, Config::TimelineCustomerInfo{});
    customer->Avatar =
        std::make_unique<Avatar>(nullptr, nullptr, nullptr, avatar, 1.0f, Customer::CustomerType::Normal, "");
    auto* order = engine::GameObject::Create("Order")->AddComponent<DoneOrder>();
    order->done = done;
    customer->OrderController = order;
    return customer;
  }
};

TEST_F(HalloweenCandyLevelTest, EveryLevelTakesPartWhileTheEventIsOpen) {
  // An ordinary level, an Easter level and a Halloween 2020 level alike.
  for (int type : {0, 25, 34}) {
    SCOPED_TRACE(type);
    auto lc = Level(type);
    EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), kName);
    EXPECT_TRUE(lc->IsCollectionActivity[kName]);
    // 90 s over 10 s a slot: 9 slots, 1 + [0, 3] picks.
    const auto& picked = lc->ShapeShiftingCustomers[kName];
    EXPECT_GE(picked.size(), 1u);
    EXPECT_LE(picked.size(), 4u);
    // Slot indexes count from 0, so nine slots allow 0 to 8.
    for (const auto& [index, used] : picked) EXPECT_LT(index, 9);
  }
  now = kEnd + 1;
  auto closed = Level();
  EXPECT_TRUE(ActivityUtils::GetAvailableActivityType().empty());
  // Looks the name up with count, because operator[] would insert the missing entry and hide the
  // difference.
  EXPECT_EQ(closed->IsCollectionActivity.count(kName), 0u);
}

TEST_F(HalloweenCandyLevelTest, PicksNeverExceedTheSlotsAndALevelWithoutARowStillTakesPart) {
  struct Case {
    const char* what;
    const char* rows;
    size_t most;  // picks at most
    size_t least;
  };
  // The upper bound follows from n slots and probability p. Here n is 90 / 10 = 9, so p = 5 gives
  // 2pn = 90, far above the 9 customers there are to pick. In the last case the range ends at 10
  // and misses level 1011, so nothing is picked though the level still takes part.
  const Case cases[] = {
      {"2pn above n: clamped to the 9 slots", R"([{"LevelRange": [1, -1], "Probability": 5, "TimeCoefficient": 10}])",
       9, 1},
      {"no slot (coefficient 0)", R"([{"LevelRange": [1, -1], "Probability": 0.2, "TimeCoefficient": 0}])", 0, 0},
      {"no row for the level", R"([{"LevelRange": [1, 10]}])", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json config = SampleConfig();
    config["levelprobability"] = Json::parse(c.rows);
    // The tables must be replaced before Level() runs, since the picks are already there once the
    // level is built.
    C().InitConfigs(config.dump());
    // The number of picks varies from level to level, so the bounds are checked on ten of them.
    for (int run = 0; run < 10; ++run) {
      auto lc = Level();
      EXPECT_TRUE(lc->IsCollectionActivity[kName]);
      const auto& picked = lc->ShapeShiftingCustomers[kName];
      EXPECT_LE(picked.size(), c.most);
      EXPECT_GE(picked.size(), c.least);
    }
  }
}

TEST_F(HalloweenCandyLevelTest, AServedPumpkinCustomerBringsCandiesAndAWonLevelKeepsThem) {
  auto lc = Level();
  // Only the first guest meets both conditions: the second has the right avatar but an unfinished
  // order, the third a finished order but another avatar.
  auto pumpkin = Guest(lc.get(), HalloweenCandyModel::AvatarName, true);
  auto waiting = Guest(lc.get(), HalloweenCandyModel::AvatarName, false);
  auto plain = Guest(lc.get(), "footballguy", true);
  int expected = 0;
  for (int i = 0; i < 10; ++i) {
    const int before = lc->GetCurrentActivityCount(HalloweenCandyModel::kType);
    ActivityUtils::OnOrderFinished(lc->LevelResult.get(), pumpkin.get());
    // Measured before the other two guests are handled. Anything they added would be missing from
    // `expected` and make the comparison after the loop fail.
    const int added = lc->GetCurrentActivityCount(HalloweenCandyModel::kType) - before;
    EXPECT_GE(added, 2);
    EXPECT_LE(added, 4);
    expected += added;
    ActivityUtils::OnOrderFinished(lc->LevelResult.get(), waiting.get());
    ActivityUtils::OnOrderFinished(lc->LevelResult.get(), plain.get());
  }
  EXPECT_EQ(lc->GetCurrentActivityCount(HalloweenCandyModel::kType), expected);
  // Starting from 5 shows that saving adds the level's candies to the stored total and does not
  // overwrite it.
  SetCandy(5);
  ActivityUtils::SaveResult(lc.get());
  EXPECT_EQ(M().CandyCount(), 5 + expected);
}

}  // namespace
}  // namespace halloweencandytest
