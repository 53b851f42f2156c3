// The shipped shop table sells the remove-ads items end to end in this
// process: the four rows of the offer are there, and a package bought
// through the store model, the purchase manager, the local platform store and
// the loopback game server makes the player ad-free and pays its items once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "economy/currency/DiamondModel.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "game_server/GameServer.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace remove_ads_store_test {
using namespace Corvane;

namespace {

using CorvaneKit::Purchase::LocalPurchaseStore;

constexpr const char* kSecret = "removeads-e2e-secret";

class RemoveAdsStoreTest : public e2e::LoopbackLobbyFixture {
 protected:
  RemoveAdsStoreTest() : LoopbackLobbyFixture("removeads", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    StoreUIModel::Instance()->Init();
    StoreWindowSetup::Init();
    Login();
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return CorvaneKit::IAPManager::Instance().IsInitialized(); }))
        << "the purchase service never started";
    Step(6);
  }
  int FulfilledOnServer(const std::string& productId) {
    int n = 0;
    for (const auto& p : server->Data().AllPayments())
      if (p.status == Loopback::Store::PaymentStatus::Fulfilled && p.productId == productId) ++n;
    return n;
  }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }
};

TEST_F(RemoveAdsStoreTest, TheShippedOfferSellsAPackageOnce) {
  std::vector<int> ids;
  for (const auto& row : RemoveAdsModel::Instance().RemoveAdsShopConfigs()) ids.push_back(row->Id());
  ASSERT_EQ(ids, (std::vector<int>{184, 185, 186, 187}));
  for (int id : ids) EXPECT_EQ(StoreUIModel::GetShopConfigById(id)->ProductType(), 8) << id;
  EXPECT_TRUE(StoreUIModel::Instance()->IsHasRemoveAdsProductInfo()) << "the platform knows all four products";
  ASSERT_FALSE(RemoveAdsModel::Instance().GetNoADSState());

  // The package of price group 0: ad-free plus 150 diamonds.
  const auto package = StoreUIModel::GetShopConfigById(185);
  const int before = DiamondModel::Instance()->DiamondNumber();
  StoreUIModel::Instance()->Purchase(185, nullptr);
  ASSERT_TRUE(StepUntil([] { return Cook().RemoveAdShopItemIDs.Contains(185); })) << "the package was never delivered";
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(package->Product_Id()) == 1; }))
      << "the server never recorded the payment as fulfilled";
  Step(120);
  EXPECT_TRUE(RemoveAdsModel::Instance().GetNoADSState());
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), before + 150) << "the package's diamonds, once";
  EXPECT_EQ(LocalPurchaseStore::Instance()->PaidCount(package->Product_Id()), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(package->Product_Id()), 0) << "the purchase was confirmed";

  // The next lobby has nothing left to deliver.
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  Step(120);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), before + 150);
  EXPECT_EQ(FulfilledOnServer(package->Product_Id()), 1);
  EXPECT_EQ(Cook().RemoveAdShopItemIDs.Count(), 1);
}

}  // namespace

}  // namespace remove_ads_store_test
