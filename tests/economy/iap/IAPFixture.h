#pragma once
// Purchases of this process against the loopback game server in process and
// the local platform store, after a device login through the transport. The catalogue: two
// diamond packs (consumable) and remove-ads (non-consumable). A "grant" in
// these tests adds the pack's diamonds through the diamond model, the way a
// delivery would.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analytics/RMBI.h"
#include "app/Sha1.h"
#include "economy/currency/DiamondModel.h"
#include "economy/iap/IAPManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game_server/GameServer.h"
#include "net/APIManager.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "protocol/Protocol.h"
#include "sdk/DeviceHelper.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/AccountStandIn.h"
#include "support/game/ClientSettings.h"

namespace iaptest {

namespace fs = std::filesystem;
using CorvaneKit::IAPManager;
using CorvaneKit::Purchase::FailureReason;
using CorvaneKit::Purchase::LocalPurchaseStore;
using Answer = CorvaneKit::Purchase::LocalPurchaseStore::Answer;

inline const std::string kSmall = "gems_small";
inline const std::string kBig = "gems_big";
inline const std::string kNoAds = "remove_ads";
inline constexpr int kSmallGems = 100;
inline constexpr int kBigGems = 550;
inline constexpr const char* kSecret = "iap-test-secret";

// What one purchase's callback heard.
struct Outcome {
  int calls = 0;
  bool success = false;
  std::string productId;
  FailureReason reason = FailureReason::Unknown;
  bool productGiven = false;
};

class IAPFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/iap_tests.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Loopback::GameServer::Options options;
    options.settings.port = 0;
    options.settings.databasePath = (dir / "server.sqlite").string();
    options.settings.apiSecret = kSecret;
    std::string error;
    server = Loopback::GameServer::Create(options, error);
    ASSERT_NE(server, nullptr) << error;
    port = server->Start();
    ASSERT_GT(port, 0);
    engine::World::Reset();
    engine::Debug::SetEnabled(true);
    testsupport::PointClientAtServer(port, kSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier("iap-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    engine::World::Reset();
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The save, the network layer and a login: what a start of the game has
  // before the purchase service starts.
  void BootClient() {
    using namespace CorvaneKit::Storage;
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    using namespace CorvaneKit::Network::API;
    // A device login as the account sends it; its token is what the transport carries from then on.
    const std::string deviceId = CorvaneKit::DeviceHelper::GetDeviceId();
    Protocol::CLogin login;
    login.set_device_id(deviceId);
    login.set_checksum(Sha1::HashEx(deviceId + ConfigurationController::Instance().APIServerSecret()));
    login.set_platform(CorvaneKit::DeviceHelper::GetPlatform());
    std::optional<bool> loggedIn;
    APIManager::Instance()->Send<Protocol::CLogin, Protocol::SLogin>(
        login,
        [&](const Protocol::SLogin& reply) {
          account.Login(reply.token());
          loggedIn = !reply.token().empty();
        },
        [&](ErrorCode, const std::string&, const Protocol::SLogin*) { loggedIn = false; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
  }

  void ListProducts() {
    auto* store = LocalPurchaseStore::Instance();
    store->SetListing(kSmall, {0.99, true, "Handful of gems", {}});
    store->SetListing(kBig, {4.99, true, "Chest of gems", {}});
    store->SetListing(kNoAds, {1.99, true, "No adverts", {}});
    for (const auto& [id, listing] : listingOverrides) store->SetListing(id, listing);
  }

  // Starts the purchase service and waits until it is up and has reported
  // what the last run left open.
  virtual void StartService() {
    ListProducts();
    IAPManager& iap = IAPManager::Instance();
    iap.SetCataloguePrices({{kSmall, 0.99}, {kBig, 4.99}, {kNoAds, 1.99}});
    iap.Init(std::vector<std::string>{kSmall, kBig}, std::vector<std::string>{kNoAds}, std::vector<std::string>{});
    ASSERT_TRUE(StepUntil([&] { return iap.IsInitialized(); })) << "the purchase service never started";
    Step(6);  // the start-up reports, one a frame
  }

  void Boot() {
    BootClient();
    StartService();
  }

  static int GemsOf(const std::string& productId) { return productId == kBig ? kBigGems : kSmallGems; }

  // A purchase callback that grants the pack on success.
  IAPManager::PurchaseCallback Granting(Outcome& out) {
    return [&out](bool success, const std::string& productId, IAPManager::ProductPtr product, FailureReason reason) {
      ++out.calls;
      out.success = success;
      out.productId = productId;
      out.reason = reason;
      out.productGiven = product != nullptr;
      if (success) {
        ::RMBI::ItemChangeReasonArgs args(::RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP);
        Corvane::DiamondModel::Instance()->AddDiamond(GemsOf(productId), args, Corvane::GetWay::Paid, false);
      }
    };
  }

  Outcome Buy(const std::string& productId) {
    Outcome out;
    IAPManager::Instance().PurchaseProduct(productId, Granting(out));
    EXPECT_TRUE(StepUntil([&] { return out.calls > 0; })) << "the purchase of " << productId << " never ended";
    SettleNetwork();
    return out;
  }

  Outcome Deliver(const std::string& productId = {}) {
    Outcome out;
    IAPManager::Instance().CompleteUnfulfilledPayment(Granting(out), productId);
    EXPECT_TRUE(StepUntil([&] { return out.calls > 0; })) << "the delivery never ended";
    SettleNetwork();
    return out;
  }

  // Steps until every request sent so far has been answered and handed over.
  void SettleNetwork() {
    auto* api = CorvaneKit::Network::API::APIManager::Instance();
    StepUntil([&] { return api->TransfersRunning() == 0 && api->ResultsUndelivered() == 0; });
    Step(2);
  }

  static int Diamonds() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }

  int FulfilledOnServer(const std::string& productId = {}) {
    int n = 0;
    for (const auto& p : server->Data().AllPayments())
      if (p.status == Loopback::Store::PaymentStatus::Fulfilled && (productId.empty() || p.productId == productId)) ++n;
    return n;
  }

  // Poses as a new start of the game on the same device: the purchase
  // manager, the platform store and the save are made again from the disk.
  void Restart() {
    using namespace CorvaneKit::Storage;
    IAPManager::DestroyInstance();
    CorvaneKit::IAPUtils::ResetForTests();
    if (LocalPurchaseStore::HasInstance()) engine::DestroyImmediate(LocalPurchaseStore::Instance()->gameObject());
    if (Corvane::DiamondModel::HasInstance()) engine::DestroyImmediate(Corvane::DiamondModel::Instance()->gameObject());
    if (StorageManager::HasInstance()) engine::DestroyImmediate(StorageManager::Instance()->gameObject());
    const fs::path file = engine::Application::PersistentDataPath() / "preferences.sqlite";
    engine::Preferences::Close();
    engine::Preferences::Open(file);
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    StartService();
  }

  // Steps frames until `done`; false after 30 s of real time (a busy machine).
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::World::Step(1.0 / 60);
  }

  std::map<std::string, LocalPurchaseStore::Listing> listingOverrides;  // applied at each start
  fs::path dir;
  int port = 0;
  std::unique_ptr<Loopback::GameServer> server;
  testsupport::AccountStandIn account;
};

}  // namespace iaptest
