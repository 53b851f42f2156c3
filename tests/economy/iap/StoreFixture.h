#pragma once
// The purchase fixture with the real store model and shop table: the catalogue
// comes from the shop rows as the loading scene collects it, purchases go
// through StoreUIModel::Purchase and deliveries through StoreUIModel::OnPurchased.
#include <optional>
#include <string>

#include "engine/BuildPaths.h"
#include "config/GameConfig.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPFixture.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Resources.h"

namespace iaptest {

constexpr int kPackRow = 2;  // 550 diamonds for 4.99
constexpr int kPackGems = 550;
inline const std::string kPackId = "com.corvane.cafe.gems2";

class StoreFixture : public IAPFixture {
 protected:
  void SetUp() override {
    IAPFixture::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
  }
  static fs::path PreferencesFile() { return engine::Application::PersistentDataPath() / "preferences.sqlite"; }

  // The purchase service with the shop's catalogue, as the loading scene starts it.
  void StartService() override {
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    ASSERT_TRUE(StepUntil([] { return IAPManager::Instance().IsInitialized(); }));
    Step(6);  // the start-up reports of what the last run left open
  }
  void StartGame() {
    BootClient();
    Corvane::GameConfigManager::Instance()->InitConfigs();
    StartService();
  }

  // Buys a shop row through the store model and waits for the purchase's end.
  void BuyRow(int row) {
    Corvane::BIIAPExtra extra;
    Corvane::StoreUIModel::Instance()->Purchase(row, &extra);
    ASSERT_TRUE(StepUntil([] { return IAPManager::Instance().IsPurchaseInProgress(); }));
    ASSERT_TRUE(StepUntil([] { return !IAPManager::Instance().IsPurchaseInProgress(); }));
    SettleNetwork();
  }

  // What the lobby's start does with paid and undelivered payments.
  Outcome DeliverThroughTheStore() {
    Outcome out;
    IAPManager::Instance().CompleteUnfulfilledPayment(
        [&out](bool success, const std::string& productId, IAPManager::ProductPtr product, FailureReason reason) {
          ++out.calls;
          out.success = success;
          out.reason = reason;
          std::optional<std::string> transactionId;
          if (product) transactionId = product->transactionId;
          Corvane::StoreUIModel::Instance()->OnPurchased(
              success, productId, transactionId, static_cast<int>(reason),
              std::string(CorvaneKit::Purchase::FailureReasonName(reason)));
        },
        "");
    EXPECT_TRUE(StepUntil([&] { return out.calls > 0; }));
    SettleNetwork();
    return out;
  }
};

}  // namespace iaptest
