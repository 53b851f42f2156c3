// The hub's ops events (its own and the ghost sub-level's), its reason records
// and its pass-point item changes, field by field.
#include <gtest/gtest.h>

#include "../TrackHubAnalyticsCases.h"
#include "Halloween2020Fixture.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"

namespace halloween2020test {
namespace {

using BI = Halloween2020ActivityBI;

// Checks field by field what the hub's analytics senders put into their events, reasons and item
// changes. SetUp puts the hub into one known state, and each test hands a table to a trackhubtest
// checker: a name, a lambda that calls the sender, and the expected values. The senders read the
// track and the round from that state, so the same "3", "1", "40" and round 1 return throughout
// the tables, and changing the setup changes them all.
class Halloween2020AnalyticsTest : public Halloween2020Fixture {
 protected:
  void SetUp() override {
    Halloween2020Fixture::SetUp();
    // The assertions are fatal, and gtest skips a test's body after a fatal failure in SetUp, so
    // no table runs against a half-built state.
    ASSERT_TRUE(GalleryActivityModelManager::Instance()->SaveCard(30001, false));
    trackhubtest::SetTrack(Record());
    ASSERT_EQ(BI::RoundCount(), 1);
  }
};

TEST_F(Halloween2020AnalyticsTest, EachStepSendsItsEvent) {
  // The shared cases are a template over the sender class, here with level 97031 and card 30002;
  // the hub's own steps are appended.
  auto cases = trackhubtest::SharedTrackCases<BI>(97031, 30002);
  cases.insert(cases.end(), {
      {"level up", [] { BI::LevelUp(); }, 42, false, "3", "1", "40", 1},
      {"play", [] { BI::ClickPlay(false); }, 2, false, "3", "1", "40", 1},
      {"golden ticket", [] { BI::ClickBuyGoldenTicket(); }, 33, false, "3", "1", "40", 1},
      {"claim rewards", [] { BI::ClickClaimRewards(); }, 32, false, "3", "1", "40", 1},
      {"stage rewards", [] { BI::ClickClaimStageRewards(2); }, 4, false, "1", "2", "1", 1},
      {"lobby button", [] { BI::ShowButton(); }, 0, true, "lobby", "", "", 1},
      {"help", [] { BI::ShowHelp(); }, 6, false, "hw-1", "", "", 1},
      {"level entry", [] { BI::PopLevelEntry("97031", true); }, 16, true, "97031", "", "", 1},
      {"level play", [] { BI::ClickLevelPlay("97031"); }, 17, false, "97031", "", "", 1},
  });
  trackhubtest::CheckOpsCases(cases, "hw-1", 22, "");
}

// The ghost senders must report the instance passed to them, even an empty one, and never the
// hub's current "hw-1". The checker takes one expected instance per call, hence two tables.
TEST_F(Halloween2020AnalyticsTest, TheGhostsEventsGoUnderTheInstanceTheyAreGiven) {
  trackhubtest::CheckOpsCases({{"guide", [] { BI::GhostGuide(97011, "t1", ""); }, 36, false, "97011", "t1", "", 1}},
                              "", 22, "");
  trackhubtest::CheckOpsCases(
      {
          {"revive offer", [] { BI::GhostRevivePop(97011, 2, "h21"); }, 38, false, "97011", "2", "", 1},
          {"revive bought", [] { BI::GhostReviveClick(97011, 2, 5, "h21"); }, 39, false, "97011", "2", "5", 1},
      },
      "h21", 22, "");
}

TEST_F(Halloween2020AnalyticsTest, RewardReasonsNameTheLevelAndTheInstance) {
  // Free and golden rewards of a level carry the same data and differ only in the reason. A
  // redeemed card reports its card number and no instance.
  trackhubtest::CheckReasonCases({
      {"free reward", [] { return BI::ClaimRewards(2, false); }, 33, "2", "1", "", "hw-1"},
      {"golden reward", [] { return BI::ClaimRewards(2, true); }, 55, "2", "1", "", "hw-1"},
      {"redeem", [] { return BI::RedeemCardItemChangeReason(30002); }, 24, "1030", "30002", "", ""},
  });
  EXPECT_EQ(BI::ClickBuyGoldenTicketMonetization().placement, 43);
  EXPECT_EQ(BI::ClickBuyLevelBundleMonetization().placement, 44);
}

TEST_F(Halloween2020AnalyticsTest, PassPointsCarryTheTrackAndTheLevelThatEarnedThem) {
  // The fifth value is the total before the gain, worked back from the current 140: 140 - 20 = 120
  // and 140 - 30 = 110, while 500 stops at 0. A positive level is named in the last field and has
  // its own reason; 0 and -1 both count as no level.
  trackhubtest::CheckItemCases({
      {"from a level", [] { BI::GetPoint(20, 3); }, 15, 20, 120, 4, "3", "1", "40", "3"},
      {"from a gift", [] { BI::GetPoint(30, 0); }, 15, 30, 110, 54, "3", "1", "40", ""},
      {"more than the total", [] { BI::GetPoint(500, -1); }, 15, 500, 0, 54, "3", "1", "40", ""},
  });
}

}  // namespace
}  // namespace halloween2020test
