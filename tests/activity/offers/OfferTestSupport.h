#pragma once
// The store offers on a simulated clock: a fresh world with a save, the
// shipped tables, the offers installed, both clocks pinned to values the
// test moves, and helpers that put the offer chain into a given state.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../ui/ActivityUiTestSupport.h"
#include "activity/offers/NewChefModel.h"
#include "activity/offers/OfferSupport.h"
#include "activity/offers/PromotionManager.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/offers/StarterPackModel.h"
#include "activity/storesale/SaleModel.h"
#include "activity/storesale/StoreOffersInstall.h"
#include "activity/storesale/StoreSaleModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "engine/Threads.h"
#include "net/APIManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace offertest {

// A day in December 2026 at 10:00 UTC, ms.
inline constexpr int64_t kNow = 1'798'020'000'000LL;
inline constexpr int64_t kHourMs = 3'600'000LL;
inline constexpr int64_t kDayMs = 24 * kHourMs;

class OfferTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    engine::MainThreadDispatcher::MarkMainThread();
    using namespace CorvaneKit::Storage;
    CorvaneKit::Storage::StorageManager::Instance()->Init(
        {std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    Corvane::GameConfigManager::Instance()->InitConfigs();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    device = kNow;
    server = static_cast<uint64_t>(kNow);
    Corvane::Offers::SetDeviceClock([this] { return device; });
    Corvane::Offers::SetServerClock([this] { return server; });
    Corvane::StarterPackModel::Instance().ResetForTests();
    Corvane::StoreSaleModel::Instance().ResetForTests();
    Corvane::PushBundleModel::Instance().ResetForTests();
    // The loading step's table.
    Corvane::PushBundleConfigManager::Instance().InitConfigs();
    Corvane::SaleModel::ResetForTests();
    Corvane::PromotionManager::ResetForTests();
    Corvane::InstallStoreOffers();
  }
  void TearDown() override {
    Corvane::UninstallStoreOffers();
    Corvane::Offers::SetDeviceClock(nullptr);
    Corvane::Offers::SetServerClock(nullptr);
    Corvane::SaleModel::ResetForTests();
    Corvane::PromotionManager::ResetForTests();
    ActivityUiTest::TearDown();
  }

  static CorvaneKit::Storage::StorageCook& Cook() { return *Corvane::Offers::Cook(); }
  static CorvaneKit::Storage::StorageCommon& Common() { return *Corvane::Offers::Common(); }
  static int Diamonds() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }

  // The starter pack over: bought out (limit reached) or timed out.
  void BuyOutStarterPack() { Cook().StarterPackBuyCount = 1; }
  void TimeOutStarterPack() {
    Cook().StarterPackSelectId = 1;
    Cook().StarterPackBeginTime = Corvane::Offers::TicksOfMs(device - 3 * kDayMs);
  }
  // Both earlier offers over: the starter pack timed out, the new-player offer ended.
  void EndChain() {
    TimeOutStarterPack();
    Cook().NewChefEndTime = device - 1;
  }

  int64_t device = kNow;
  uint64_t server = static_cast<uint64_t>(kNow);
};

}  // namespace offertest
