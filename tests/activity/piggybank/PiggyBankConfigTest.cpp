// The piggy bank's payer segments and chains, read from its configuration text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PiggyBankFixture.h"
#include "activity/piggybank/PiggyBankConfig.h"

namespace piggytest {
namespace {

using Corvane::PayerFigures;
using Corvane::PiggyBankActivityConfigManager;

// The device's clock, fixed apart from the fixture's server clock; the days since the last payment
// are counted from this one.
constexpr int64_t kDeviceNow = 1'798'000'000'000;
constexpr uint64_t kDayMs = 86'400'000;

// Builds one payer segment. The defaults for days and average are wide enough to let the tests'
// payers through, so a test only states the bounds it is about. Amounts are dollars written as
// text, while PayerFigures holds cents.
Json Segment(int id, const std::string& paidMin, const std::string& paidMax, const std::string& daysMin = "-1",
             const std::string& daysMax = "100000", int list = 1) {
  return Json{{"Id", id},
              {"PaymentAmountMin", paidMin},
              {"PaymentAmountMax", paidMax},
              {"LastPaymentTimeMin", daysMin},
              {"LastPaymentTimeMax", daysMax},
              {"AvgPaymentMin", "-1"},
              {"AvgPaymentMax", "100000"},
              {"PiggyListId", list}};
}

// Loads configurations straight into the manager, without an event entry, and checks which segment
// and which piggies come out.
class PiggyBankConfigTest : public PiggyBankTest {
 protected:
  // The manager is shared, so its key and callbacks are set again on each use. The payer callback
  // reads figures when called: changing that member affects the next load without further setup.
  PiggyBankActivityConfigManager& Configs() {
    auto& configs = PiggyBankActivityConfigManager::instance();
    configs.SetEventKey("Activity_piggy-seg");
    configs.deviceNowMs = [] { return kDeviceNow; };
    configs.payerFigures = [this] { return figures; };
    return configs;
  }
  // Loads the normal configuration with its segments replaced and returns the chosen row's id, or
  // -1 if there is none.
  int Chosen(const Json& segments) {
    Json config = PiggyConfig();
    config["usergroup"] = segments;
    Configs().InitConfigs(config.dump());
    const auto* group = Configs().GetUserGroupConfig();
    return group ? group->Id() : -1;
  }
  // Reads the id saved under the same event key that Configs() sets; the two texts must stay
  // equal.
  static int Stored() {
    int id = -1;
    Cook()->ActivityDataNew->ActivityPiggyBankUserGroup.TryGetValue("Activity_piggy-seg", id);
    return id;
  }
  // A saved segment wins over a new choice, so cases that change the payer have to clear it first.
  void ForgetSegment() { Cook()->ActivityDataNew->ActivityPiggyBankUserGroup.Clear(); }

  PayerFigures figures;
};

TEST_F(PiggyBankConfigTest, SegmentRangesAreOpenBelowAndClosedAboveWithTheNegativeRowAsFallback) {
  // A: non-payers (and fallback); B: more than $0 up to $5; C: more than $5, paid within 30 days.
  const Json segments = {Segment(10, "-1", "0"), Segment(20, "0", "5"), Segment(30, "5", "100", "0", "30")};
  struct Case {
    const char* what;
    uint64_t cents;
    uint64_t lastPaidAgoMs;  // 0: never paid
    uint32_t count;
    int expected;
  };
  // 500 cents are $5: not more than C's lower bound of 5, but within B's upper bound, so row 20.
  // 501 cents pass into C. With 900 cents, 30 days still fit C's closed upper bound; 31 days fit
  // no row, which leaves the fallback, row 10.
  const std::vector<Case> cases = {
      {"never paid: no row matches, the negative row is the fallback", 0, 0, 0, 10},
      {"paid exactly the lower bound of C: not C", 500, kDayMs, 1, 20},
      {"paid exactly the upper bound of B: B", 500, kDayMs, 2, 20},
      {"just above B", 501, kDayMs, 1, 30},
      {"C's amount but paid 31 days ago: fallback", 900, 31 * kDayMs, 1, 10},
      {"paid exactly 30 days ago: still C", 900, 30 * kDayMs, 1, 30},
  };
  for (const Case& c : cases) {
    ForgetSegment();
    // Zero stays zero here and means no payment at all; subtracting it from the device time would
    // mean a payment right now.
    figures = {c.cents, c.lastPaidAgoMs ? kDeviceNow - c.lastPaidAgoMs : 0, c.count};
    EXPECT_EQ(Chosen(segments), c.expected) << c.what;
    EXPECT_EQ(Stored(), c.expected) << c.what;
  }
  ForgetSegment();
  figures = {};
  // An amount of 0 is not above either lower bound, so neither row matches, and without a row
  // starting below zero the first one is taken.
  EXPECT_EQ(Chosen({Segment(40, "0", "5"), Segment(50, "5", "9")}), 40) << "no negative row: the first row";
}

TEST_F(PiggyBankConfigTest, APaymentTimeAfterNowCountsAsJustPaid) {
  // The device clock was set back: the last payment lies in the future.
  figures = {300, static_cast<uint64_t>(kDeviceNow + kDayMs), 1};
  // The row takes more than -1 and up to 1 day. A payment one day ahead, read as -1 days, would
  // miss the open lower bound; counted as 0 days it fits, and $3 lies within 0 to 5.
  EXPECT_EQ(Chosen({Segment(10, "-1", "0"), Segment(20, "0", "5", "-1", "1")}), 20);
}

TEST_F(PiggyBankConfigTest, TheRememberedSegmentStaysUntilTheConfigurationDropsIt) {
  const Json segments = {Segment(10, "-1", "0"), Segment(20, "0", "5")};
  EXPECT_EQ(Chosen(segments), 10);
  figures = {300, static_cast<uint64_t>(kDeviceNow - kDayMs), 1};  // pays later
  // The payer's $3 would now fit row 20, but the saved row 10 is still in the configuration and is
  // kept.
  EXPECT_EQ(Chosen(segments), 10);
  EXPECT_EQ(Chosen({Segment(20, "0", "5"), Segment(11, "-1", "0")}), 20) << "row 10 is gone: chosen again";
  EXPECT_EQ(Stored(), 20);
}

TEST_F(PiggyBankConfigTest, ALoadWithoutSegmentsKeepsThePreviousAndAMalformedRowIsLeftOut) {
  EXPECT_EQ(Chosen({Segment(20, "0", "x"), Segment(10, "-1", "0")}), 10);
  Json config = PiggyConfig();
  // Without the segment block the group chosen by the load before, row 10, stays in force.
  config.erase("usergroup");
  Configs().InitConfigs(config.dump());
  ASSERT_NE(Configs().GetUserGroupConfig(), nullptr);
  EXPECT_EQ(Configs().GetUserGroupConfig()->Id(), 10);
  // Neither an empty text nor a JSON array replaces what is loaded: the three piggies of the last
  // good load are still there.
  Configs().InitConfigs("");
  Configs().InitConfigs("[1, 2]");
  EXPECT_EQ(Configs().GetAllPiggyBankActivityConfigs().size(), 3u);
}

TEST_F(PiggyBankConfigTest, ChainsAreWalkedOnceAndTheirIdsSortedAsText) {
  struct Case {
    const char* what;
    Json lists;
    std::vector<std::string> ids;
  };
  // The walk starts at the row named by the segment's list id, 1, and follows NextPiggyId to row
  // ids, not to piggy ids. It ends at an id without a row, such as 0, or at a row already visited.
  // The ids are then sorted as text, which puts "10" before "2".
  const std::vector<Case> cases = {
      {"a chain of 2, 10 and 9",
       {{{"Id", 1}, {"PiggyConfigId", 2}, {"NextPiggyId", 2}},
        {{"Id", 2}, {"PiggyConfigId", 10}, {"NextPiggyId", 3}},
        {{"Id", 3}, {"PiggyConfigId", 9}, {"NextPiggyId", 0}}},
       {"10", "2", "9"}},
      {"a self-link ends the walk",
       {{{"Id", 1}, {"PiggyConfigId", 2}, {"NextPiggyId", 1}}, {{"Id", 2}, {"PiggyConfigId", 9}, {"NextPiggyId", 0}}},
       {"2"}},
      {"a cycle back to the first row ends the walk",
       {{{"Id", 1}, {"PiggyConfigId", 2}, {"NextPiggyId", 2}}, {{"Id", 2}, {"PiggyConfigId", 9}, {"NextPiggyId", 1}}},
       {"2", "9"}},
      {"no list rows: every piggy", Json::array(), {"10", "2", "9"}},
  };
  for (const Case& c : cases) {
    Json config = PiggyConfig();
    config["activityconfig"] = {Piggy("2", 1), Piggy("10", 2), Piggy("9", 3)};
    config["piggylist_v2"] = c.lists;
    Configs().InitConfigs(config.dump());
    EXPECT_EQ(Configs().GetPiggyBankActivityConfigIDs(), c.ids) << c.what;
  }
}

}  // namespace
}  // namespace piggytest
