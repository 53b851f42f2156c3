// The store from the lobby, end to end in this process: the lobby's store
// button opens the store window (a snapshot of it, its texts localized), and
// a tap on a diamond pack buys it through the store model, the purchase
// manager, the local platform store and the loopback game server, which
// records the payment as fulfilled; the diamonds arrive once.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackLobbyFixture.h"
#include "SnapshotCheck.h"
#include "account/AccountManager.h"
#include "config/ConfigSources.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "economy/store/cells/StorePurchaseItemNewController.h"
#include "economy/store/energy/BuyEnergyBundleConfig.h"
#include "economy/store/energy/BuyEnergyController.h"
#include "economy/store/window/StoreUINewController.h"
#include "economy/store/window/StoreWindowSetup.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "game_server/GameServer.h"
#include "lobby/main/MainUIFixture.h"
#include "lobby/main/MainUIServices.h"
#include "lobby/main/TopUIController.h"
#include "net/APIManager.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/game/ClientSettings.h"
#include "ui/UIServices.h"
#include "ui/views/BuyEnergyView.h"
#include "ui/views/MainUIView.h"
#include "ui/views/StorePurchaseItemNewView.h"
#include "ui/views/StoreUINewView.h"
#include "world/WorldTools.h"

namespace store_test {
using namespace Corvane;

namespace {

namespace fs = std::filesystem;
using CorvaneKit::Purchase::LocalPurchaseStore;

constexpr const char* kSecret = "store-e2e-secret";

class StoreTest : public e2e::LoopbackLobbyFixture {
 protected:
  StoreTest() : LoopbackLobbyFixture("store", kSecret) {}
  void SetUp() override {
    LoopbackLobbyFixture::SetUp();
    if (HasFatalFailure()) return;
    // What the loading scene wires: the store model, the store's windows, the purchase service.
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

  static void ExpectLegible(const fs::path& png, engine::GameObject* window, const std::vector<std::string>& mustShow) {
    ASSERT_TRUE(engine::Screen::CaptureToFile(png));
    const auto colours = e2e::SnapshotColours(png);
    ASSERT_TRUE(colours.has_value());
    EXPECT_GT(*colours, 8u) << "panel, cells, buttons and texts";
    // STORE_SNAPSHOT_DIR keeps the pictures for a person to look at.
    if (const char* keep = std::getenv("STORE_SNAPSHOT_DIR"))
      fs::copy_file(png, fs::path(keep) / png.filename(), fs::copy_options::overwrite_existing);
    std::string texts;
    for (const std::string& text : WorldTools::ShownTexts(window)) texts += text + " | ";
    EXPECT_EQ(texts.find("&key."), std::string::npos) << "every text is localized: " << texts;
    EXPECT_EQ(texts.find("UI_"), std::string::npos) << "every key has a text: " << texts;
    for (const std::string& text : mustShow) EXPECT_NE(texts.find(text), std::string::npos) << text << " in " << texts;
  }

};

TEST_F(StoreTest, TheLobbysStoreButtonOpensTheStoreAndADiamondPackIsBoughtOnceAgainstTheServer) {
  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  Step(10);

  // The lobby's store button: no sale, so the gift-bag tab of the bank page.
  lobby->View().ShopButtonButton->Press();
  Step(30);
  StoreUINewController* store = StoreUINewController::GetUIWindow();
  ASSERT_NE(store, nullptr) << "the store button opened no store window";
  EXPECT_EQ(store->storeType(), StoreUIModel::StoreType::Giftbag);
  ASSERT_EQ(store->BreviaryPurchaseList().size(), 4u);
  ASSERT_EQ(store->BreviaryGiftbagList().size(), 2u);

  // The snapshot of the lobby with the store over it, showing the platform's price of the cheapest pack.
  const auto smallPack = StoreUIModel::GetShopConfigById(1);
  ASSERT_NE(smallPack, nullptr);
  ExpectLegible(dir / "store.png", store->gameObject(), {"Store", "Bank", StoreUIModel::Instance()->GetPrice(1)});

  // Buy the cheapest pack from its cell.
  const int before = DiamondModel::Instance()->DiamondNumber();
  StorePurchaseItemNewController* cell = store->BreviaryPurchaseList()[0].Get();
  ASSERT_EQ(cell->ShopConfig()->Id(), 1);
  cell->View().__button->Press();
  const int expected = before + smallPack->Amount();
  ASSERT_TRUE(StepUntil([&] { return DiamondModel::Instance()->DiamondNumber() >= expected; }))
      << "the diamonds never arrived: " << DiamondModel::Instance()->DiamondNumber();
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(smallPack->Product_Id()) == 1; }))
      << "the server never recorded the payment as fulfilled";
  Step(120);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), expected) << "delivered exactly once";
  EXPECT_EQ(DiamondModel::Instance()->PaidDiamondNumber(), smallPack->Amount());
  EXPECT_EQ(LocalPurchaseStore::Instance()->PaidCount(smallPack->Product_Id()), 1);
  EXPECT_EQ(LocalPurchaseStore::Instance()->OpenCount(smallPack->Product_Id()), 0) << "the purchase was confirmed";
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().placement,
            CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_LOBBY_SHOP)
      << "bought under the lobby store's placement";
  EXPECT_EQ(StoreUIModel::Instance()->GetRechargedValue(), smallPack->Price());

  // The lobby's next start has nothing left to deliver.
  StoreUIModel::Instance()->DeliverUnfulfilledPayments();
  Step(120);
  EXPECT_EQ(DiamondModel::Instance()->DiamondNumber(), expected);
  EXPECT_EQ(FulfilledOnServer(smallPack->Product_Id()), 1);
}

TEST_F(StoreTest, TheTopBarsEnergyButtonOpensBuyEnergyWhoseBundleIsBoughtOnceAgainstTheServer) {
  MainUIServices::SetFeatures(nullptr);  // the lobby's own answer: the buy-energy window
  MainUIController* lobby = OpenMainUI();
  ASSERT_NE(lobby, nullptr);
  auto* bar = dynamic_cast<WorldTopUIController*>(lobby->TopUIController.Get());
  ASSERT_NE(bar, nullptr);
  EnergyModel::Instance()->SetEnergy(2, GetWay::Free, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_IAP));
  Step(10);

  bar->OnClickEnergy();
  Step(30);
  BuyEnergyController* window = BuyEnergyController::GetUIWindow();
  ASSERT_NE(window, nullptr) << "the energy button opened no buy-energy window";
  ASSERT_NE(window->Bundle(), nullptr) << "the energy bundle is on offer";
  ExpectLegible(dir / "energy.png", window->gameObject(), {"More Energy", "Energy Bundle", "-60%"});

  const auto row = StoreUIModel::GetShopConfigById(window->Bundle()->Config()->ShopItemId());
  ASSERT_NE(row, nullptr);
  window->View().PriceButton->Press();
  // The bundle's 10 energy and its unlimited energy.
  ASSERT_TRUE(StepUntil([] { return EnergyModel::Instance()->EnergyNumber() >= 12; }))
      << "the bundle never arrived: " << EnergyModel::Instance()->EnergyNumber();
  ASSERT_TRUE(StepUntil([&] { return FulfilledOnServer(row->Product_Id()) == 1; }));
  Step(120);
  EXPECT_EQ(EnergyModel::Instance()->EnergyNumber(), 12) << "delivered exactly once";
  EXPECT_TRUE(EnergyModel::Instance()->IsEnergyUnlimited());
  EXPECT_EQ(CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>()
                .BuyEnergyBundleBuyCount(),
            1);
  EXPECT_EQ(BuyEnergyController::GetUIWindow(), nullptr) << "the delivery closes the window";
  EXPECT_EQ(StoreUIModel::Instance()->IAPBIPara().placement,
            CorvaneKit::Network::API::Protocol::BiEventRM9::PLACEMENT_INFINITY_ENERGY_BUNDLE);
}

}  // namespace

}  // namespace store_test
