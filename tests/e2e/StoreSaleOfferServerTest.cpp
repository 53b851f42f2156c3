// End to end: the loopback game server executable started with the shipped
// store-offer samples (store sales, a special-offer sale, two promoted apps),
// as PLAY_SERVER_ARGS would name them. The client logs in, fetches the two
// sales as the lobby's arrival work does, and once the earlier offers of the chain
// are over the sales open; a bought special-offer bundle is granted once.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "ChildProcess.h"
#include "account/AccountManager.h"
#include "activity/offers/OfferSupport.h"
#include "activity/storesale/SaleModel.h"
#include "activity/storesale/StoreOffersInstall.h"
#include "activity/storesale/StoreSaleModel.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "game_server/Settings.h"
#include "net/APIManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"
#include "support/game/SettleRequests.h"

namespace store_sale_offer_server_test {
using namespace Corvane;

namespace {

using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
namespace fs = std::filesystem;

// This path is built through "..", so the samples lie in tools/game_server next to the resources
// directory, not inside it.
const fs::path kSamples = fs::path(build_paths::ResourcesDir()) / ".." / "tools" / "game_server";

// Each test gets its own server process, temporary directory and database, and starts with a
// logged-in client whose store offers are installed but not yet fetched.
class StoreSaleOfferServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so this has to be a writable array, and dir
    // takes its value only after the call.
    char pattern[] = "/tmp/e2e_store_offers.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::string error;
    // The child process reads this same settings file; it is parsed here too because the client
    // needs its apiSecret to talk to that server.
    auto settings = Loopback::LoadSettings(build_paths::ServerSettings(), error);
    ASSERT_TRUE(settings) << error;
    server = std::make_unique<e2e::ChildProcess>(
        build_paths::ServerExecutable(),
        std::vector<std::string>{"--settings", build_paths::ServerSettings(), "--port", "0", "--db",
                                 (dir / "server.sqlite").string(), "--shop-config",
                                 (kSamples / "sample_shop_config.json").string(), "--sale-bundles",
                                 (kSamples / "sample_sale_bundles.json").string(), "--client-configs",
                                 (kSamples / "sample_client_configs.json").string()});
    // Port 0 lets the system pick a free port, so the real number has to be learned from the child
    // before the client can be pointed at it.
    const int port = e2e::ListeningPort(*server, std::chrono::seconds(30));
    ASSERT_GT(port, 0) << "the game server did not start";
    engine::World::Reset();
    testsupport::PointClientAtServer(port, settings->apiSecret);
    engine::SystemInfo::SetDeviceUniqueIdentifier("e2e-store-offers-" + std::to_string(getpid()));
    StorageManager::Instance()->Init({std::make_shared<StorageCommon>(), std::make_shared<StorageCook>()});
    GameConfigManager::Instance()->InitConfigs();
    CorvaneKit::Network::API::APIManager::Instance();
    // An empty optional means no answer yet. The wait ends on success or failure alike, and the
    // check after it demands success.
    std::optional<bool> loggedIn;
    CorvaneKit::Account::AccountManager::Instance()->Login([&](bool ok) { loggedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); })) << "the login never ended";
    ASSERT_EQ(loggedIn, true);
    StoreSaleModel::Instance().ResetForTests();
    SaleModel::ResetForTests();
    InstallStoreOffers();
  }
  // This also runs when SetUp stopped at a failed assertion, so server may still be null. The
  // world is reset before the server process goes, and the error code keeps a failed removal from
  // throwing.
  void TearDown() override {
    UninstallStoreOffers();
    SaleModel::ResetForTests();
    engine::World::Reset();
    server.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The condition is tested before the clock, so a condition already met returns true without a
  // step. The limit is 60 seconds of real time, while each pass advances the game by 1/60 second.
  static bool StepUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::World::Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  fs::path dir;
  std::unique_ptr<e2e::ChildProcess> server;
};

TEST_F(StoreSaleOfferServerTest, TheLobbyFetchesTheSamplesAndTheSalesOpenAfterTheChain) {
  // The sale requests of the lobby's arrival work.
  StoreSaleModel::Instance().RequestActivityInfosFromServer();
  SaleModel::Instance()->RequestActivityInfosFromServer();
  ASSERT_TRUE(testsupport::StepSettled(3, 1.0 / 60));
  auto& sales = StoreSaleModel::Instance();
  ASSERT_EQ(sales.SaleConfigs.size(), 2u);
  EXPECT_EQ(sales.SaleConfigs[0]->RawType, StoreSaleGemType::HandselMultiples);
  EXPECT_EQ(sales.SaleConfigs[1]->RawType, StoreSaleGemType::BuyGetSpin);
  auto* sale = SaleModel::Instance();
  // Bundle ids carry a suffix: "sample-sale_0" here, but plain "sample-sale" as the key of the
  // resource dictionary below.
  ASSERT_EQ(sale->ActivityBundleIdList, (std::vector<std::string>{"sample-sale_0"}));
  // The sale's one resource file, registered under its server id, opens it once downloaded.
  const auto files = sale->m_ActivityResDict.find("sample-sale");
  ASSERT_NE(files, sale->m_ActivityResDict.end());
  ASSERT_EQ(files->second.size(), 1u);
  EXPECT_FALSE(sale->IsActivityOpened("sample-sale_0")) << "its file is not downloaded yet";
  // The test reports the file as downloaded itself. The state check has to follow, and after the
  // two calls the sale counts as opened.
  sale->DownLoadPost(files->second.front());
  sale->CheckActivityResState();
  EXPECT_TRUE(sale->IsActivityOpened("sample-sale_0"));

  // The starter pack timed out and the new-player offer ended: the sales open.
  auto* cook = Offers::Cook();
  cook->StarterPackSelectId = 1;
  // Three days are 3 * 86,400,000 = 259,200,000 ms. The begin time is stored in ticks and so is
  // converted, while NewChefEndTime below stays in milliseconds.
  cook->StarterPackBeginTime = Offers::TicksOfMs(Offers::DeviceNowMs() - 3LL * 86'400'000);
  cook->NewChefEndTime = Offers::DeviceNowMs() - 1;
  EXPECT_TRUE(sales.SaleIsOpen(2));
  EXPECT_TRUE(sales.TryOpenStoreGemDiscountGetCouponDialog(false));  // the wheel sale's coupon
  auto offer = sale->ChooseOffer();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->configs.front()->RewardItemList.size(), 9u);  // diamonds and eight cells

  // The balance is read before the purchase, so the check below does not depend on what a new
  // player starts with.
  const int before = DiamondModel::Instance()->DiamondNumber();
  auto row = StoreUIModel::GetShopConfigById(181);
  ASSERT_TRUE(row);
  StoreUIModel::Instance()->GetIPAReward(*row, "e2e-sale-1");
  // The repeated call carries the same purchase id and must add nothing: the balance rises by 800,
  // where a second grant would make it 1600.
  StoreUIModel::Instance()->GetIPAReward(*row, "e2e-sale-1");
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), before + 800);
  EXPECT_FALSE(sale->CheckIfCanOpen("sample-sale_0", false));  // bought out
}

}  // namespace

}  // namespace store_sale_offer_server_test
