// The hub's ops events with their common live-ops follow-ups, its reason
// records and its pass-point item changes, field by field.
#include <gtest/gtest.h>

#include "../TrackHubAnalyticsCases.h"
#include "Christmas2020Fixture.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"

namespace christmas2020test {
namespace {

using BI = Christmas2020ActivityBI;

// Each test starts with card 40001 saved, a prepared track and a round count of 1. The saved card
// is already in the analytics queue, so a test that reads card items finds it ahead of its own.
class Christmas2020AnalyticsTest : public Christmas2020Fixture {
 protected:
  void SetUp() override {
    Christmas2020Fixture::SetUp();
    ASSERT_TRUE(GalleryActivityModelManager::Instance()->SaveCard(40001, false));
    trackhubtest::SetTrack(Record());
    ASSERT_EQ(BI::RoundCount(), 1);
  }
};

TEST_F(Christmas2020AnalyticsTest, EachStepSendsItsEventAndItsCommonFollowUp) {
  const std::vector<std::string> play{"True", "3"};
  // The cases shared by the track hubs come first and this hub's own are added to the same list,
  // so one check runs over both.
  auto cases = trackhubtest::SharedTrackCases<BI>(96031, 40002);
  cases.insert(cases.end(), {
      {"level up", [] { BI::LevelUp(); }, 42, false, "3", "1", "40", 1, 3, {"levelUp", "True", "3"}},
      {"play", [] { BI::ClickPlay(true); }, 2, true, "3", "1", "40", 1, 2, play},
      {"golden ticket (round: the next level)", [] { BI::ClickBuyGoldenTicket(); }, 33, false, "3", "1", "40", 5, 6,
       play},
      {"claim rewards", [] { BI::ClickClaimRewards(); }, 32, false, "3", "1", "40", 1, 5, {}},
      {"stage rewards", [] { BI::ClickClaimStageRewards(2); }, 4, false, "1", "2", "1", 1, 5, {"2"}},
      {"lobby button", [] { BI::ShowButton(); }, 0, true, "lobby", "", "", 1, 1, {}},
      {"help", [] { BI::ShowHelp(true); }, 6, false, "xm-1", "bp", "", 1},
      {"streak help", [] { BI::ShowHelp(false); }, 6, false, "xm-1", "winstreak", "", 1},
  });
  // The entry name, the reward id and the event type are common to the whole table, so they are
  // passed once here.
  trackhubtest::CheckOpsCases(cases, "xm-1", 24, "OPS_EVENT_TYPE_CHRISTMAS2020");
}

TEST_F(Christmas2020AnalyticsTest, RewardReasonsNameTheTrackAndTheAlbum) {
  // Each call is wrapped in a lambda so that the check decides when it runs, not the building of
  // the table.
  trackhubtest::CheckReasonCases({
      {"free reward", [] { return BI::ClaimRewards(2, false); }, 33, "", "1", "40", "5"},
      {"golden reward", [] { return BI::ClaimRewards(2, true); }, 59, "2", "1", "40", "5"},
      {"redeem", [] { return BI::RedeemCardItemChangeReason(40002); }, 24, "1041", "40002", "", ""},
  });
  EXPECT_EQ(BI::ClickBuyGoldenTicketMonetization().placement, 46);
  EXPECT_EQ(BI::ClickBuyLevelBundleMonetization().placement, 47);
}

TEST_F(Christmas2020AnalyticsTest, PassPointsCarryTheTrackAndTheBalanceBefore) {
  // The balance before is the current total less the points gained: 120 + 20 and 110 + 30 both
  // give 140. A gain of 500 is more than that total, so the balance stops at 0 instead of going
  // negative. A level of 0 marks points from a gift and changes the reason detail from 4 to 58.
  trackhubtest::CheckItemCases({
      {"from a level", [] { BI::GetPoint(20, 3); }, 17, 20, 120, 4, "3", "1", "40", "5"},
      {"from a gift", [] { BI::GetPoint(30, 0); }, 17, 30, 110, 58, "3", "1", "40", "5"},
      {"more than the total", [] { BI::GetPoint(500, 0); }, 17, 500, 0, 58, "3", "1", "40", "5"},
  });
}

// A stage's card names its stage (-1 when no stage pays it), the entry and
// the next level; a redeemed card the album's card and puzzle types.
TEST_F(Christmas2020AnalyticsTest, SavedCardsNameTheirStageOrTheAlbum) {
  BI::SaveCard(40003, true);
  BI::SaveCard(40002, true);
  const auto cards = Items(BiEventRM9::ITEM_CARD);
  // The loop below uses the card index on the table of three rows, so a different count has to end
  // the test here.
  ASSERT_EQ(cards.size(), 3u) << "the fixture's redeemed card, then the two";
  // The string is kept in a variable because the table stores only a pointer to its characters. A
  // temporary would be destroyed before the loop reads it.
  const std::string next = std::to_string(M().GetCurrentLevelId());
  struct {
    const char* name;
    int reason;
    const char *data1, *data2, *data3, *data4;
  } expected[] = {
      {"redeemed", BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD, "1040", "1042", "", "40001"},
      {"a stage's", BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD, "2", "xm-1", next.c_str(), "40003"},
      {"no stage's", BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD, "-1", "xm-1", next.c_str(), "40002"},
  };
  // Rows and cards are paired by position, so the table must follow the order in which the cards
  // were saved: 40001, 40003, 40002.
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(cards[i].reason(), expected[i].reason);
    EXPECT_EQ(cards[i].amount(), 1);
    EXPECT_EQ(cards[i].data1(), expected[i].data1);
    EXPECT_EQ(cards[i].data2(), expected[i].data2);
    EXPECT_EQ(cards[i].data3(), expected[i].data3);
    EXPECT_EQ(cards[i].data4(), expected[i].data4);
  }
}

}  // namespace
}  // namespace christmas2020test
