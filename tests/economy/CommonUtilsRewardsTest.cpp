// Reward granting routes each reward type to its owner and reports every
// purchase, a reward that routes nowhere as item 0 and amount 0; reward texts and lists become reward
// dictionaries; the icon-and-amount display.
#include <gtest/gtest.h>

#include "config/LocalizedText.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/currency/CoinModel.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "support/game/CommonUtilsGameTest.h"

namespace commonutilstest {
namespace {

using namespace CommonUtils;
using Corvane::BIIAPExtra;
using Corvane::GetWay;
using T = Corvane::Config::RewardType;

class CommonUtilsRewardsTest : public CommonUtilsGameTest {
 protected:
  void SetUp() override {
    CommonUtilsGameTest::SetUp();
    // A row is id, type, name and, for boosts, the boost id. The row order matters: AddReward and
    // the reward dictionaries use the position, not the id. Id 9 is at position 7, 3001 at 8, 8 at
    // 9, 20 at 10 and 21 at 11, so 12 is the first position past the end.
    SetRewards({{1, int(T::Gem), "gem"},
                {2, int(T::Coin), "coin_100"},
                {3, int(T::Energy), "energy"},
                {4, int(T::InfinityEnergy), "unlimited"},
                {5, int(T::Boost), "boost", 2},
                {6, int(T::ActivityToken), "token"},
                {7, int(T::GalleryActivityDebris), "cards"},
                {9, int(T::UnlimitedBoost), "unlimited boost", 1},
                {3001, int(T::RogueLikeEnergy), "rogue"},
                {8, 8, "no kind 8"},
                {20, int(T::Coin), "coins"},
                {21, int(T::Coin), "coin_x"}});
  }
  // The "stale" data3 shows what a grant does to the record: it is cleared for gems, replaced by
  // the boost id for boosts, and left alone for an unknown reward id.
  static BIIAPExtra Purchase() {
    BIIAPExtra iap;
    iap.data1 = "d1";
    iap.data3 = "stale";
    iap.productId = "pack";
    iap.transactionId = "t-1";
    return iap;
  }
};

TEST_F(CommonUtilsRewardsTest, EachKindReachesItsModelAndAPurchaseReportsItsItemAndAmount) {
  BIIAPExtra iap = Purchase();
  // Balances are compared with their value before the grant, so the test does not depend on what
  // the fixture starts with.
  const int diamonds = Corvane::DiamondModel::Instance()->DiamondNumber();
  AddRewardById(1, 50, Reason(), &iap);
  EXPECT_EQ(Corvane::DiamondModel::Instance()->DiamondNumber(), diamonds + 50);
  auto purchases = Purchases();
  ASSERT_EQ(purchases.size(), 1u) << "the diamond model itself reports no purchase";
  EXPECT_EQ(purchases[0].reward_item_type(), BiEventRM9::ITEM_DIAMOND);
  EXPECT_EQ(purchases[0].reward_amount(), 50);
  // The "stale" text of the record must not reach the event, because a gem reward has no detail to
  // put there.
  EXPECT_EQ(purchases[0].data3(), "");
  EXPECT_EQ(purchases[0].data1(), "d1");
  EXPECT_EQ(purchases[0].product_id(), "pack");

  const int boosts = Corvane::StoreUIModel::Instance()->BoostCount(2);
  AddRewardById(5, 3, Reason());
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->BoostCount(2), boosts + 3);
  // Purchases() keeps earlier events instead of draining them, so an unchanged size means nothing
  // was sent. Later checks read the newest one with back().
  EXPECT_EQ(Purchases().size(), 1u) << "no purchase record, no purchase event";
  AddRewardById(5, 2, Reason(), &iap);
  // The grant writes into the caller's record: the id comes from the last field of row 5.
  EXPECT_EQ(iap.data3, "2") << "the boost id";
  EXPECT_EQ(Purchases().back().reward_item_type(), BiEventRM9::ITEM_BOOST);
  EXPECT_EQ(Purchases().back().data3(), "2");

  const int coins = Corvane::CoinModel::Instance()->CoinNumber();
  // The amount granted is the argument, 70, not the 100 in the row's name "coin_100".
  AddRewardById(2, 70, Reason());
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), coins + 70);

  // Time rewards are given in seconds but stored and reported in milliseconds: 3600 becomes
  // 3,600,000.
  AddRewardById(4, 3600, Reason(), &iap);
  EXPECT_EQ(Purchases().back().reward_item_type(), BiEventRM9::ITEM_ENERGY_INFINITE);
  EXPECT_EQ(Purchases().back().reward_amount(), 3'600'000);
  EXPECT_EQ(Corvane::EnergyModel::Instance()->EnergyUnlimitedLeftTime(), 3'600'000);
}

TEST_F(CommonUtilsRewardsTest, TimeRewardsBeyondTwentyFiveDaysDoNotWrap) {
  BIIAPExtra iap = Purchase();
  AddRewardById(4, 3'000'000, Reason(), &iap);  // 3,000,000 s is 3e9 ms, past the signed 32-bit top
  // The signed 32-bit top is 2,147,483,647, about 24.8 days in milliseconds. A 32-bit product
  // would wrap to -1,294,967,296, so the multiplication by 1000 has to be done in 64 bits.
  EXPECT_EQ(Purchases().back().reward_amount(), 3'000'000'000LL);
  EXPECT_EQ(Corvane::EnergyModel::Instance()->EnergyUnlimitedLeftTime(), 3'000'000'000LL);
  // Unlimited boosts go through the same conversion on another path. The time is then read under
  // boost id 1, the last field of row 9, not under the reward id.
  AddRewardById(9, 3'000'000, Reason(), &iap);
  EXPECT_EQ(Purchases().back().reward_item_type(), BiEventRM9::ITEM_BOOST_INFINITE);
  EXPECT_EQ(Purchases().back().reward_amount(), 3'000'000'000LL);
  EXPECT_EQ(Corvane::StoreUIModel::Instance()->GetUnlimitedBoost(1), 3'000'000'000LL);
}

TEST_F(CommonUtilsRewardsTest, APaidRewardThatReachesNoOwnerIsStillReportedAsAPurchaseOfNothing) {
  BIIAPExtra iap = Purchase();
  const int coins = Corvane::CoinModel::Instance()->CoinNumber();
  // Three reasons for reaching no owner: 20 and 21 are coin rows whose names lack the number, 8
  // has a type without a route, and 6, 7 and 3001 need owners that are not installed here.
  const std::vector<int> unrouted{20, 21, 8, 6, 7, 3001};
  for (int id : unrouted) AddRewardById(id, 5, Reason(), &iap);
  EXPECT_EQ(Corvane::CoinModel::Instance()->CoinNumber(), coins) << "coin rows not named <word>_<number>";
  const auto purchases = Purchases();
  ASSERT_EQ(purchases.size(), unrouted.size()) << "one purchase event per paid reward";
  for (const auto& p : purchases) {
    EXPECT_EQ(p.reward_item_type(), 0);
    EXPECT_EQ(p.reward_amount(), 0);
    // The event still carries the transaction, so a purchase that granted nothing can be traced.
    EXPECT_EQ(p.transction_id(), "t-1");
  }
  // For the three types that need an owner, the log names the setter that has to be called.
  EXPECT_TRUE(log->Contains("CommonUtils::SetActivityTokenOwner"));
  EXPECT_TRUE(log->Contains("CommonUtils::SetGalleryDebrisOwner"));
  EXPECT_TRUE(log->Contains("CommonUtils::SetRogueLikeEnergyOwner"));
  // A fresh record is needed, since the grants above were handed the first one and may have
  // changed its data3.
  BIIAPExtra untouched = Purchase();
  AddRewardById(404, 5, Reason(), &untouched);
  EXPECT_EQ(untouched.data3, "stale") << "an unknown id touches nothing";
  // AddReward takes a position in the table, not a reward id. -1 and 12 lie just outside the
  // twelve rows.
  AddReward(-1, 5, Reason());
  AddReward(12, 5, Reason());
  EXPECT_EQ(Purchases().size(), unrouted.size()) << "an unknown id or index sends nothing";
  AddReward(0, 5, Reason(), &iap);
  EXPECT_EQ(Purchases().size(), unrouted.size() + 1) << "index 0 is the gem row";
}

TEST_F(CommonUtilsRewardsTest, InstalledOwnersReceiveTokensCardsAndRogueLikeEnergyAsPaid) {
  std::vector<std::tuple<int, uint32_t, bool>> tokens;
  std::vector<uint32_t> cards;
  std::vector<GetWay> ways;
  // The owners store what they are given, so the test can compare the arguments with those of the
  // grants below.
  SetActivityTokenOwner([&](int32_t id, uint32_t count, bool disEvent) { tokens.emplace_back(id, count, disEvent); });
  SetGalleryDebrisOwner([&](uint32_t count) { cards.push_back(count); });
  SetRogueLikeEnergyOwner([&](int32_t, RMBI::ItemChangeReasonArgs, GetWay way) {
    ways.push_back(way);
    return true;
  });
  BIIAPExtra iap = Purchase();
  // The false is the display flag, which has to arrive unchanged at the token owner, together with
  // the reward id and the count.
  AddRewardById(6, 5, Reason(), &iap, false);
  AddRewardById(7, 2, Reason(), &iap);
  // The caller says Free, but the purchase record takes precedence: the owner is told Paid.
  AddRewardById(3001, 4, Reason(), &iap, true, GetWay::Free);
  EXPECT_EQ(tokens, (std::vector<std::tuple<int, uint32_t, bool>>{{6, 5, false}}));
  EXPECT_EQ(cards, std::vector<uint32_t>{2});
  EXPECT_EQ(ways, std::vector<GetWay>{GetWay::Paid});
  auto purchases = Purchases();
  ASSERT_EQ(purchases.size(), 3u);
  // The token purchase reports its item and amount. The card and rogue-like purchases report
  // amount 0 although their owners received 2 and 4.
  EXPECT_EQ(purchases[0].reward_item_type(), BiEventRM9::ITEM_EVENT_TOKEN);
  EXPECT_EQ(purchases[0].reward_amount(), 5);
  EXPECT_EQ(purchases[1].reward_amount(), 0);
  EXPECT_EQ(purchases[2].reward_amount(), 0);
}

TEST_F(CommonUtilsRewardsTest, RewardTextsBecomeIndexedAmounts) {
  struct Case {
    std::string text;
    bool ok;
    // Maps the table position of a reward to its amount, so id 1 in a text becomes key 0.
    RewardDic rewards;
  };
  // Rewards are separated by '#', fields by ','. In the third text only "2,7" survives: 99 has no
  // row, "3" has one field and "5,1,2,3" has four. Id 2 is at position 1, hence {1, 7}. Such
  // entries are skipped without failing the whole text, while a field that is not a number fails
  // it.
  const std::vector<Case> cases = {
      {"1,5,3", true, {{0, 3}}},                      // the smaller of two amounts
      {"1,5,3#1,9", true, {{0, 9}}},                  // a repeated id keeps the last amount
      {"2,7#99,4#3#5,1,2,3", true, {{1, 7}}},         // unknown id, one field and four fields are skipped
      {"3001, 8 #20,1", true, {{8, 8}, {10, 1}}},     // blanks around numbers
      {"1,x", false, {}},
      {"a,1", false, {}},
  };
  for (const Case& c : cases) {
    // Starts with an unrelated entry to show that the result replaces the old content, also when
    // parsing fails and leaves it empty.
    RewardDic out{{42, 42}};
    EXPECT_EQ(RewardStringToData(c.text, out), c.ok) << c.text;
    EXPECT_EQ(out, c.rewards) << c.text;
  }
  RewardDic out;
  // The first separator splits the rewards, the second the fields inside one.
  EXPECT_TRUE(RewardStringToData("1;4|2;6", out, '|', ';'));
  EXPECT_EQ(out, (RewardDic{{0, 4}, {1, 6}}));
}

TEST_F(CommonUtilsRewardsTest, RewardListsZipAndSplitIntoDisplayLines) {
  const std::vector<int32_t> ids{11, 12, 13, 14, 15, 16, 17, 18};
  const std::vector<int32_t> values{1, 2, 3, 4, 5, 6, 7, 8};
  auto sizes = [](const std::vector<RewardDic>& lines) {
    std::vector<size_t> out;
    for (const auto& l : lines) out.push_back(l.size());
    return out;
  };
  // The extra eighth value is ignored. Seven rewards at up to 3 a line need 3 lines; each gets 7 /
  // 3 = 2 and the remainder goes to the lines at the end, giving 2, 2, 3. Eight rewards leave a
  // remainder of 2, giving 2, 3, 3.
  auto seven = RewardDoubleListToLineRewardDicList(std::span(ids).first(7), values, 3);
  EXPECT_EQ(sizes(seven), (std::vector<size_t>{2, 2, 3}));
  // These keys are the ids as passed in, not table positions as in the parsed texts.
  EXPECT_EQ(seven[2], (RewardDic{{15, 5}, {16, 6}, {17, 7}}));
  EXPECT_EQ(sizes(RewardDoubleListToLineRewardDicList(ids, values, 3)), (std::vector<size_t>{2, 3, 3}));
  // A line size of zero or less yields no lines; the line count could not be worked out from it.
  EXPECT_TRUE(RewardDoubleListToLineRewardDicList(ids, values, 0).empty());
  EXPECT_TRUE(RewardDoubleListToLineRewardDicList(ids, values, -2).empty());
  EXPECT_TRUE(RewardDoubleListToLineRewardDicList({}, values, 3).empty());

  // A repeated id keeps its last amount: 5 gets 3, not 1.
  EXPECT_EQ(RewardDoubleListToDictionary(std::vector<int32_t>{5, 6, 5}, std::vector<int32_t>{1, 2, 3}),
            (RewardDic{{5, 3}, {6, 2}}));
  // Both bounds are positions and both are included: 2 to 3 picks ids 13 and 14. A start after the
  // end gives an empty result.
  EXPECT_EQ(RewardDoubleListToDictionary(ids, values, 2, 3), (RewardDic{{13, 3}, {14, 4}}));
  EXPECT_TRUE(RewardDoubleListToDictionary(ids, values, 3, 2).empty());
  EXPECT_EQ(RewardDoubleListToDictionary(ids, std::vector<int32_t>{1}), (RewardDic{{11, 1}}))
      << "positions without an amount are left out";
}

TEST_F(CommonUtilsRewardsTest, IconAndAmountTextsAndTheMissingIconReport) {
  auto* go = engine::GameObject::Create("Cell");
  auto* icon = go->AddComponent<engine::Image>();
  auto* textGo = engine::GameObject::Create("Count");
  auto* label = textGo->AddComponent<engine::Text>();
  // Sits on the same object as the plain text, which is why the amounts written through it can be
  // read back from label.
  auto* count = textGo->AddComponent<Corvane::LocalizeText>();
  Step();

  SetRewardIconAndCountAuto(icon, 1, 1, count);
  EXPECT_EQ(label->text(), "x1");
  // The last argument is the upper end of a range.
  SetRewardIconAndCount(icon, 1, 2, count, false, 5);
  EXPECT_EQ(label->text(), "x2-x5");
  // This overload takes the prefix from the caller, so the text starts with "+" instead of "x".
  SetRewardIconAndCount(nullptr, count, "+", 9, 4, 4, false, false);
  EXPECT_EQ(label->text(), "+4") << "an unlimited boost shows a plain number";
  // Here the argument is a reward id: id 4 is the row at position 3. The expected text is built
  // with the same formatter for both ends, so the test checks how the range is joined, not the
  // time format.
  SetRewardIconAndCount(nullptr, 4, 3600, count, false, 7200);
  const auto* row = Corvane::GameConfigManager::Instance()->RewardsConfigs->at(3).get();
  EXPECT_EQ(label->text(), Corvane::Config::RewardsConfig::ParseRewardNumText(row, 3600) + "-" +
                               Corvane::Config::RewardsConfig::ParseRewardNumText(row, 7200));

  // No atlas resources exist here, so every icon is missing and reported.
  auto errors = Errors();
  // One report for each of the two calls above that passed an icon; the calls with a null icon set
  // the text and report nothing.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].DebugString().find("errno: \"SetRewardIcon\""), std::string::npos) << errors[0].DebugString();
  EXPECT_EQ(errors[0].errmsg(),
            "Parsed:[UICommon/UICommon/icon], RewardID:[1], Reward:[id:1,atlas:UICommon/UICommon,image:icon]");
  // Id -1 has no table row, so the report ends in "null". With no atlas source installed the atlas
  // part is empty, which leaves the path starting with a slash; the same call after the source is
  // set has the full path.
  SetRewardIconAndCount(icon, -1, 1, nullptr);
  SetHalloween2020AtlasSource([] { return std::string("Halloween2020/Halloween2020"); });
  SetRewardIconAndCount(icon, -1, 1, nullptr);
  errors = Errors();
  // Errors() also returns the earlier reports, so the two new ones are at positions 2 and 3.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[2].errmsg(), "Parsed:[/Halloween2020_common_currency_random_1], RewardID:[-1], null");
  EXPECT_EQ(errors[3].errmsg(),
            "Parsed:[Halloween2020/Halloween2020/Halloween2020_common_currency_random_1], RewardID:[-1], null");
  SetRewardIconAndCount(nullptr, 1, 1, nullptr);  // nothing to do
  EXPECT_EQ(Errors().size(), 4u);
  EXPECT_EQ(GetRewardSpriteAtlasname(), "UICommon/UICommon");
}

}  // namespace
}  // namespace commonutilstest
