/*
 * Boots the services a store test needs, then lets the test buy items and look at the results
 * through windows, balances, analytics and the payment book. A purchase runs from Buy through the
 * store model to the local platform store, while the loopback server records what is prepared and
 * fulfilled in a book it shares with the test. Nothing advances by itself: Settle and StepUntil
 * run the frames in which requests and windows make progress. Setup order matters, since the
 * server and the tables must be in place before purchases start. Most helpers are static because
 * they reach process-wide singletons.
 */
#pragma once
// Fixture of the store model: the level boot (save, analytics, sample
// configuration, whose shop table sells the remove-ads items 184..187) with
// the shop table widened by two test bundles, a loopback game server that prepares,
// fulfils and lists payments, a logged-in account, the purchase manager
// started on the local platform store, and the store model wired.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "economy/currency/DiamondModel.h"
#include "economy/iap/IAPCatalogue.h"
#include "economy/iap/IAPManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "platform/purchase/LocalPurchaseStore.h"
#include "protocol/Protocol.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/AccountStandIn.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/QueuedAnalytics.h"
#include "support/game/SettleRequests.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/WaitingController.h"

namespace storetest {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::IAPManager;
using CorvaneKit::Purchase::LocalPurchaseStore;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using Corvane::StoreUIModel;
using Answer = LocalPurchaseStore::Answer;

// Product ids of the sample shop rows the tests buy.
inline const std::string kGems1 = "com.corvane.cafe.gems1";     // row 1, 100 diamonds, 0.99
inline const std::string kBundle1 = "com.corvane.cafe.bundle1";  // row 5: 200 diamonds, 1000 coins, 3 boosts 16
inline const std::string kNoAds = "com.corvane.cafe.removeads";  // row 184, the plain remove-ads item of group 0

// The server's side of the payments: prepared and fulfilled ids.
struct PaymentBook {
  // Each server handler holds this lock while it touches the other fields. A test that reads the
  // book while requests may still be running should take it too.
  std::mutex lock;
  int next = 1;
  std::map<std::string, std::string> prepared;  // payment id -> product id
  // Gets one entry per fulfil request, so a payment fulfilled twice appears twice. Its size counts
  // calls, not distinct payments.
  std::vector<std::string> fulfilled;
  // Read at each list request, so a test can switch the failure on and off while the server runs.
  bool failList = false;
};

class StoreFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    server = std::make_unique<testsupport::LoopbackApiServer>("store-test-secret");
    book = std::make_shared<PaymentBook>();
    // The handlers are registered before the server becomes the API target, so no payment request
    // can meet a server without them.
    ServePayments(*server, book);
    testsupport::UseApiServer(*server);
    testsupport::BootLevelServices(1'700'000'000'000);
    // A failed assertion inside this helper ends the helper but not SetUp, so the later steps
    // still run after the failure is recorded.
    WidenShopTable();
    engine::Screen::SetResolution(1080, 1920);
    // Makes localized text predictable: a key such as "abc" is shown as "[abc]", so tests can
    // compare against keys.
    Corvane::UIRoot::SetTextLocalizer([](const std::string& key) { return "[" + key + "]"; });
    // Both hooks capture this fixture and append to its queue in the order they are called. They
    // must not outlive it, which is why TearDown clears them.
    Corvane::UIManager::SetWorldCheckHooks([this] { queue.push_back("continue"); },
                                           [this] { queue.push_back("break"); });
    account.Login("token");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // StartService is virtual and is asked here, not in a constructor, so a derived fixture's
    // answer counts. Returning false leaves the purchase manager unstarted while the store model
    // is still initialised.
    if (StartService()) StartPurchases();
    StoreUIModel::Instance()->Init();
  }
  // Clears the static hooks first, while the fixture they point to is alive. The server goes last,
  // so it is still there while the world is torn down.
  void TearDown() override {
    Corvane::UIManager::SetWorldCheckHooks(nullptr, nullptr);
    Corvane::UIRoot::SetTextLocalizer(nullptr);
    WorldTest::TearDown();
    server.reset();
  }
  virtual bool StartService() const { return true; }

  // Each handler holds its own shared pointer to the book, so the book lives as long as the
  // handlers do, even if the fixture lets go of it.
  static void ServePayments(testsupport::LoopbackApiServer& s, const std::shared_ptr<PaymentBook>& book) {
    s.On("CPreparePayment", [book](const testsupport::ApiCall& call) {
      const auto* request = dynamic_cast<const P::CPreparePayment*>(call.message.get());
      std::lock_guard guard(book->lock);
      P::SPreparePayment reply;
      const std::string id = "pay-" + std::to_string(book->next++);
      reply.mutable_payment()->set_payment_id(id);
      // The cast gives null for a different message type. The reply then still carries an id and a
      // price, but no product, and nothing is entered in the book.
      if (request) {
        reply.mutable_payment()->set_product_id(request->product_id());
        book->prepared[id] = request->product_id();
      }
      // The same price for each product, whatever the shop table says: row 90 costs 1.49 there but
      // is prepared at 0.99.
      reply.mutable_payment()->set_price_u_s("0.99");
      return testsupport::ApiReply::With(reply);
    });
    s.On("CFulfillPayment", [book](const testsupport::ApiCall& call) {
      const auto* request = dynamic_cast<const P::CFulfillPayment*>(call.message.get());
      std::lock_guard guard(book->lock);
      if (request) book->fulfilled.push_back(request->payment_id());
      return testsupport::ApiReply::With(P::SFulfillPayment{});
    });
    s.On("CListUnfulfilledPayments", [book](const testsupport::ApiCall&) {
      std::lock_guard guard(book->lock);
      if (book->failList) return testsupport::ApiReply::Error(500, "list down");
      P::SListUnfulfilledPayments reply;
      for (const auto& [id, product] : book->prepared) {
        // Skips payments already fulfilled: with pay-1 and pay-2 prepared and pay-1 fulfilled, the
        // list holds just pay-2. The map sorts ids as text, so pay-10 comes before pay-2.
        if (std::find(book->fulfilled.begin(), book->fulfilled.end(), id) != book->fulfilled.end()) continue;
        auto* p = reply.add_payments();
        p->set_payment_id(id);
        p->set_product_id(product);
      }
      return testsupport::ApiReply::With(reply);
    });
  }

  // The sample table (its remove-ads rows as shipped) plus a bundle of diamonds only.
  static void WidenShopTable() {
    auto game = engine::Resources::LoadJson(Corvane::GameConfigManager::kGamePath);
    ASSERT_TRUE(game.has_value());
    auto& shop = (*game)["shop"];
    shop.push_back({{"Id", 90}, {"Amount", 300}, {"Price", 1.49}, {"Product_Id", "test.bundle.gemsonly"},
                    {"ProductType", 3}, {"PurchaseType", 0}, {"Image", "shop_bundle_1"}});
    // Unlike row 90, this row gets no entry in the bundle table below, and its amount is 0.
    shop.push_back({{"Id", 91}, {"Amount", 0}, {"Price", 0.99}, {"Product_Id", "test.bundle.nobundle"},
                    {"ProductType", 3}, {"PurchaseType", 0}, {"Image", "shop_bundle_1"}});
    // The diamonds' reward id of the purchase analytics.
    (*game)["rewards"].push_back({{"Id", 101}, {"Type", 1}, {"Image", "icon_gem"}, {"AtlasPath", "UICommon/UICommon"}});
    (*game)["bundle"].push_back({{"BundleId", 90}, {"ShopItemId", 90}, {"Icon", "bundle_icon_small"},
                                 {"BundleItemList", {1}}, {"BundleItemCountList", {300}}});
    std::filesystem::path root = engine::Resources::DownloadedRoot();
    std::filesystem::create_directories(root / "Configs" / "CommonConfig");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the configuration is loaded again.
    std::ofstream(root / "Configs" / "CommonConfig" / "game.json") << game->dump();
    // Belongs between writing and reloading, so that InitConfigs does not get a table that was
    // loaded earlier.
    engine::Resources::UnloadUnusedAssets();
    Corvane::GameConfigManager::Instance()->InitConfigs();
    // Row 184 comes from the sample table, so finding it shows that the reload worked and kept the
    // original rows.
    ASSERT_NE(Corvane::GameConfigManager::Instance()->GetShopConfig(184), nullptr);
  }

  static void StartPurchases() {
    CorvaneKit::IAPCatalogue::StartPurchaseService();
    // Waits at most 60 rounds and stops as soon as the manager is ready. The assertion after the
    // loop turns a timeout into a failure.
    for (int i = 0; i < 60 && !IAPManager::Instance().IsInitialized(); ++i) Settle(1);
    ASSERT_TRUE(IAPManager::Instance().IsInitialized());
  }

  // Frames without game time until the requests settle.
  static void Settle(int frames = 3) { ASSERT_TRUE(testsupport::StepSettled(frames, 1.0 / 60)); }
  // Steps until `done` holds (a generous number of settled frames).
  template <class F>
  static bool StepUntil(F done, int frames = 120) {
    // The condition is tested before each frame and once more after the last, so 120 frames allow
    // 121 tests and 0 frames still allow one. A frame whose requests do not settle ends the wait
    // with false.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (!testsupport::StepSettled(1, 1.0 / 60)) return false;
    }
    return done();
  }

  // Dereferences the loaded storage without a check, so it may be used only after SetUp has booted
  // the services.
  static StorageCook& Cook() { return *StorageManager::LoadedStorage<StorageCook>(); }
  static StorageCommon& Common() { return *StorageManager::LoadedStorage<StorageCommon>(); }
  static Corvane::UIManager& Windows() { return *Corvane::UIManager::Instance(); }
  static int Diamonds() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }
  static LocalPurchaseStore& Platform() { return *LocalPurchaseStore::Instance(); }
  static StoreUIModel& Store() { return *StoreUIModel::Instance(); }
  static std::shared_ptr<Corvane::Config::ShopConfig> Row(int id) {
    return Corvane::GameConfigManager::Instance()->GetShopConfig(id);
  }

  // Buys a shop item with the platform's next answer, until the manager is idle again.
  void Buy(int shopItemId, Answer answer = Answer::Succeed) {
    // Must be queued before the purchase starts, so that the platform store has this answer ready
    // when the request reaches it.
    Platform().QueueAnswer(answer);
    Corvane::BIIAPExtra extra;
    extra.placement = P::BiEventRM9::PLACEMENT_LOBBY_SHOP;
    extra.data1 = "test";
    // The wait below tests the spinner before it runs a frame, so the spinner must already be open
    // when this call returns. Otherwise the wait would end at once.
    Store().Purchase(shopItemId, &extra);
    // The spinner covers the purchase until its result.
    ASSERT_TRUE(StepUntil([] { return !Corvane::WaitingManager::Instance()->IsOpening(); }));
    // The spinner can close while requests are still under way, so a few more settled frames
    // follow before the test looks at the results.
    Settle();
  }

  static bool IsOpen(const char* path) { return Windows().IsWindowOpen(path); }
  static Corvane::UIWindow* Window(const char* path) { return Windows().Cached(path); }
  static void Tap(Corvane::UIWindow* window, const std::string& path) {
    // A null window is reported like a missing path. The assertions end just this helper, so the
    // calling test goes on after a failed tap.
    engine::GameObject* go = window ? window->gameObject()->Find(path) : nullptr;
    ASSERT_NE(go, nullptr) << path;
    auto* button = go->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
  }
  static std::string TextAt(Corvane::UIWindow* window, const std::string& path) {
    engine::GameObject* go = window ? window->gameObject()->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // The marker keeps a missing window, object or text component apart from a text that is
    // present but empty.
    return text ? text->text() : std::string("<none>");
  }
  // The open notice's text, or "" when none is open.
  static std::string NoticeText() {
    auto* notice = Windows().GetUIWindow<NoticeController>(NoticeController::kPath);
    // The window object can exist while the notice is not open, so both are checked; otherwise the
    // text of a closed notice could be returned.
    if (!notice || !Windows().IsWindowOpen(NoticeController::kPath)) return {};
    return notice->view.DescText ? notice->view.DescText->text() : std::string();
  }

  // The purchase analytics sent so far.
  static std::vector<P::BiEventRM9::MonetizationIAPEvent> IapEvents() {
    std::vector<P::BiEventRM9::MonetizationIAPEvent> out;
    for (const auto& e : testsupport::QueuedRm9Events())
      if (e.has_monetization_i_a_p_event()) out.push_back(e.monetization_i_a_p_event());
    return out;
  }

  std::unique_ptr<testsupport::LoopbackApiServer> server;
  testsupport::AccountStandIn account;
  std::shared_ptr<PaymentBook> book;
  std::vector<std::string> queue;
};

}  // namespace storetest
