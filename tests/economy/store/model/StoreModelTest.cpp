// The store model's prices, display order, store test group, level services
// and lobby arrival, and a purchase without the platform catalogue.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"

namespace storetest {
namespace {

// Keeps StoreFixture's own StartService answer, so these tests read prices from the platform
// catalogue. The next fixture turns that off.
class StoreModelTest : public StoreFixture {};

class StoreWithoutCatalogueTest : public StoreFixture {
 protected:
  // This override is the only difference between the two fixtures. With it, prices come from the
  // shop rows and a purchase ends before any payment is prepared.
  bool StartService() const override { return false; }
};

TEST_F(StoreWithoutCatalogueTest, APurchaseShowsTheNoStoreNoticeAndSendsOnlyTheClick) {
  Corvane::BIIAPExtra extra;
  extra.placement = P::BiEventRM9::PLACEMENT_LOBBY_SHOP;
  Store().Purchase(1, &extra);
  Settle();
  EXPECT_NE(NoticeText(), "");
  EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());
  auto events = IapEvents();
  // Exactly one event: the click is recorded even though the purchase cannot go on, and no success
  // or failure event follows it.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].monetization_event_type(), P::BiEventRM9::MONETIZATION_EVENT_IAP_PURCHASE_CLICK);
  EXPECT_EQ(events[0].product_id(), kGems1);
  EXPECT_EQ(server->CallCount(), 0u) << "no payment was prepared";
}

TEST_F(StoreWithoutCatalogueTest, PricesFallBackToTheConfiguredDollars) {
  EXPECT_EQ(Store().GetPrice(2), "$4.99");
  EXPECT_EQ(Store().GetPrice(184), "$3.99") << "the shipped remove-ads row";
  EXPECT_EQ(Store().GetPrice(187), "$4.99");
  // The row is changed after its price was already read once, so GetPrice must read the row at
  // each call. A whole amount loses its decimals: 5.0 gives "$5", while 4.99 keeps both digits.
  Row(184)->Price.Set(5.0f);
  EXPECT_EQ(Store().GetPrice(184), "$5");
  // An id without a shop row gives an empty text, not an error. GetLocalizedPrice has no fallback
  // of its own: without the catalogue it is an empty optional.
  EXPECT_EQ(Store().GetPrice(9999), "");
  EXPECT_FALSE(Store().GetLocalizedPrice(1).has_value());
  EXPECT_FALSE(Store().IsHasRemoveAdsProductInfo());
}

TEST_F(StoreModelTest, PricesComeFromThePlatformCatalogueByProductId) {
  EXPECT_EQ(Store().GetPrice(1), "$0.99");
  EXPECT_EQ(Store().GetPrice(2), "$4.99");
  EXPECT_EQ(Store().GetLocalizedPrice(185), "$5.99");
  EXPECT_TRUE(Store().IsHasRemoveAdsProductInfo());
  // The level's store services read the same.
  EXPECT_EQ(Corvane::LevelUiServices::Store().LocalizedPrice(3), "$9.99");
  EXPECT_TRUE(Corvane::LevelUiServices::Store().HasNetwork());
  // HasNetwork is asked again after the change and must follow the current reachability, not a
  // value kept from the first call.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(Corvane::LevelUiServices::Store().HasNetwork());
}

// The recommended pack is the dearest one not above the last purchase, or the cheapest if there is
// none. After 25.0 that is 19.99; then comes the dearer 49.99, then 9.99, 4.99 and 0.99 going
// down. After 3.0 only 0.99 is not above it, so the list simply rises.
TEST(StoreDisplayOrderTest, TheRecommendedPackLeadsThenDearerAscendingThenCheaperDescending) {
  struct Case {
    float last;
    std::vector<float> expected;
  };
  const std::vector<float> prices{0.99f, 4.99f, 9.99f, 19.99f, 49.99f};
  for (const Case& c : {Case{4.99f, {4.99f, 9.99f, 19.99f, 49.99f, 0.99f}},
                        Case{0.0f, {0.99f, 4.99f, 9.99f, 19.99f, 49.99f}},
                        Case{3.0f, {0.99f, 4.99f, 9.99f, 19.99f, 49.99f}},
                        Case{25.0f, {19.99f, 49.99f, 9.99f, 4.99f, 0.99f}},
                        Case{99.0f, {49.99f, 19.99f, 9.99f, 4.99f, 0.99f}}}) {
    // This test has no StoreFixture, so it builds its own storage. Doing so for each case keeps a
    // recharge recorded in one case from steering the next.
    engine::World::Reset();
    CorvaneKit::Storage::StorageManager::Instance()->Init(
        {std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    // A last purchase of 0 stands for a player who never paid, so nothing is recorded.
    if (c.last > 0) StoreUIModel::Instance()->RecordRecharge(c.last);
    std::vector<std::shared_ptr<Corvane::Config::ShopConfig>> items;
    // The rows start unsorted, so the expected order can only come from the sort.
    for (float p : {9.99f, 0.99f, 49.99f, 4.99f, 19.99f}) {
      items.push_back(std::make_shared<Corvane::Config::ShopConfig>());
      items.back()->Price.Set(p);
    }
    auto& same = StoreUIModel::GetShowShopItemsByOrder(items);
    // The sort works in place and returns the caller's own vector, so the caller's order changes
    // too.
    EXPECT_EQ(&same, &items);
    std::vector<float> got;
    for (const auto& row : items) got.push_back(row->Price());
    EXPECT_EQ(got, c.expected) << "last purchase " << c.last;
  }
  // An empty list has no pack to recommend and must pass through without one being picked.
  std::vector<std::shared_ptr<Corvane::Config::ShopConfig>> none;
  EXPECT_TRUE(StoreUIModel::GetShowShopItemsByOrder(none).empty());
  engine::World::Reset();
}

TEST_F(StoreModelTest, TheStoreTestGroupIsAskedUntilTheServerNamesIt) {
  std::vector<std::string> groups{"ShopUiTest_A", "shopuitest_b"};
  // The handler holds the list by reference, so assigning new groups below changes the next reply
  // without registering it again.
  server->On("CGetTestGroups", [&groups](const testsupport::ApiCall&) {
    P::SGetTestGroups reply;
    for (const auto& g : groups) reply.add_group_ids(g);
    return testsupport::ApiReply::With(reply);
  });
  auto asked = [this] {
    size_t n = 0;
    for (const auto& call : server->Calls()) n += call.requestName == "CGetTestGroups";
    return n;
  };
  Store().TryGetNewStoreTest();
  Settle();
  EXPECT_FALSE(Cook().AlwaysNewStore()) << "the group name is exact";
  groups = {"ShopUiTest_B"};
  Store().TryGetNewStoreTest();
  Settle();
  EXPECT_TRUE(Cook().AlwaysNewStore());
  Store().TryGetNewStoreTest();
  Settle();
  // Three calls, two requests: once AlwaysNewStore is set, the third call does not reach the
  // server.
  EXPECT_EQ(asked(), 2u);
}

TEST_F(StoreModelTest, TheLobbyArrivalDeliversAPaymentMadeWhileTheGameWasAway) {
  Buy(2, Answer::Defer);
  ASSERT_TRUE(Platform().CompleteDeferred("com.corvane.cafe.gems2", Answer::Succeed));
  Settle(5);
  // The payment has succeeded on the platform, but nothing delivers it by itself. The lobby call
  // below does so, although its name speaks only of the test group.
  EXPECT_EQ(Diamonds(), 0);
  Corvane::LobbyFeatureChecks::Features().TryGetNewStoreTest();
  ASSERT_TRUE(StepUntil([] { return Diamonds() == 550; }));
}

TEST_F(StoreModelTest, OpeningTheStoreAdoptsTheSellersRecord) {
  Corvane::BIIAPExtra extra;
  extra.placement = P::BiEventRM9::PLACEMENT_REMOVE_ADS;
  extra.data1 = "from-test";
  Store().OpenStore(Corvane::UIWindowType::Normal, StoreUIModel::StoreType::Purchase, &extra,
                    StoreUIModel::Position::hud, 12, Corvane::BoostTypeEnum::E_None);
  EXPECT_EQ(Store().IAPBIPara().data1, "from-test");
  EXPECT_EQ(StoreUIModel::BiTabType(StoreUIModel::StoreType::Giftbag), "bundle");
  EXPECT_EQ(StoreUIModel::BiTabType(StoreUIModel::StoreType::None), "");
  // The default position is lobby even though the store was just opened from hud; it does not
  // follow the last opening.
  EXPECT_EQ(StoreUIModel::BiDefaultPosition(), StoreUIModel::Position::lobby);
}

}  // namespace
}  // namespace storetest
