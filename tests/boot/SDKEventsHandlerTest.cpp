// The game's handler of SDK bus events and the payloads of the SDK events.
#include "engine/BuildPaths.h"
#include "boot/SDKEventsHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountEvents.h"
#include "app/SDKEventsHooks.h"
#include "assets/DownloadFileEvent.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "support/engine/WorldTest.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "account/AccountEvents.h"
#include "world/ClientMgr.h"

namespace sdk_events_handler_test {
using namespace CorvaneKit;

namespace {

using Corvane::SDKEventsHandler;
using Corvane::SDKEventsHooks;

class SDKEventsHandlerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(1080, 1920);
    hooks = SDKEventsHooks{};
    holder = engine::GameObject::Create("SDKEventsHandler");
    handler = holder->AddComponent<SDKEventsHandler>();
  }
  void TearDown() override {
    SDKEventsHooks::Instance() = SDKEventsHooks{};
    WorldTest::TearDown();
  }
  static bool NoticeOpen() { return Corvane::UIManager::Instance()->IsWindowOpen(NoticeController::kPath); }

  SDKEventsHooks& hooks = SDKEventsHooks::Instance();
  engine::GameObject* holder = nullptr;
  SDKEventsHandler* handler = nullptr;
};

TEST_F(SDKEventsHandlerTest, AConflictBeforeAnyPassedLevelTakesTheServerSaveWithoutAWindow) {
  Storage::StorageManager::Instance()->Init(
      {std::make_shared<Storage::StorageCommon>(), std::make_shared<Storage::StorageCook>()});
  std::optional<bool> resolvedWithServer;
  auto sub = EventManager::Instance().Subscribe<ProfileResolvedEvent>(
      [&](ProfileResolvedEvent& e) { resolvedWithServer = e.server; });
  Network::API::Protocol::Profile server;
  server.set_json("{}");
  bool choiceOpened = false;
  hooks.chooseProgressSetData = [&](const Network::API::Protocol::Profile&) { choiceOpened = true; };
  EventManager::Instance().Trigger<ProfileConflictEvent>()->Data(server).Trigger();
  EXPECT_EQ(resolvedWithServer, true);
  EXPECT_FALSE(choiceOpened);

  resolvedWithServer.reset();
  Storage::StorageManager::Instance()->GetStorage<Storage::StorageCook>().MaxLevel.Set(3);
  EventManager::Instance().Trigger<ProfileConflictEvent>()->Data(server).Trigger();
  EXPECT_FALSE(resolvedWithServer.has_value());
  EXPECT_TRUE(choiceOpened);
}

TEST_F(SDKEventsHandlerTest, ADuplicateLoginRightAfterAConfirmedDeletionOnlyClearsTheFlag) {
  std::vector<bool> choiceFlag;
  hooks.setChooseProgressOpen = [&](bool open) { choiceFlag.push_back(open); };
  ClientMgr::Instance()->IsDeletionConfirm = true;
  EventManager::Instance().Trigger<AccountLoginOtherDeviceEvent>()->Data().Trigger();
  Step(2);
  EXPECT_FALSE(ClientMgr::Instance()->IsDeletionConfirm);
  EXPECT_FALSE(NoticeOpen());
  EXPECT_TRUE(choiceFlag.empty());

  EventManager::Instance().Trigger<AccountLoginOtherDeviceEvent>()->Data().Trigger();
  Step(2);
  EXPECT_TRUE(NoticeOpen());
  EXPECT_EQ(choiceFlag, std::vector<bool>{true});
}

TEST_F(SDKEventsHandlerTest, EveryFeatureRefreshesAfterTheSaveWasReplacedInTheOrderItJoined) {
  std::vector<std::string> refreshed;
  hooks.refreshAfterProfileReplaced.Add("gallery", [&] { refreshed.push_back("gallery"); });
  hooks.refreshAfterProfileReplaced.Add("piggy bank", [&] { refreshed.push_back("piggy bank"); });
  hooks.refreshAfterProfileReplaced.Add("gallery", [&] { refreshed.push_back("gallery again"); });
  EventManager::Instance().Trigger<ProfileReplacedEvent>()->Data(false).Trigger();
  EXPECT_EQ(refreshed, (std::vector<std::string>{"gallery again", "piggy bank"}));
}

TEST_F(SDKEventsHandlerTest, ABurstOfFinishedDownloadsRefreshesOnceASecondAfterTheLast) {
  int checks = 0;
  hooks.checkEventResources.Add("test", [&] { ++checks; });
  auto raise = [](const char* stage) {
    EventManager::Instance().Trigger<DownloadFileEvent>()->Data("ui.ab", stage, 10, "").Trigger();
  };
  // The debounce runs on the device clock: wait for it on a condition.
  auto stepUntil = [](const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  for (int i = 0; i < 3; ++i) raise("finish");
  EXPECT_EQ(checks, 0);
  ASSERT_TRUE(stepUntil([&] { return checks > 0; }));
  raise("Finish");
  raise("IOException");
  // Longer than the debounce: nothing else comes.
  const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  stepUntil([&] { return std::chrono::steady_clock::now() > later; });
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(NoticeOpen());
  raise("DiskFullException");
  Step(2);
  EXPECT_TRUE(NoticeOpen());
}

TEST_F(SDKEventsHandlerTest, ADestroyedHandlerHearsNothing) {
  int deepLinks = 0;
  hooks.deepLink = [&](DeepLinkEvent&) { ++deepLinks; };
  EventManager::Instance().Trigger<DeepLinkEvent>()->Data(nullptr).Trigger();
  EXPECT_EQ(deepLinks, 1);
  engine::Destroy(holder);
  Step(2);
  EventManager::Instance().Trigger<DeepLinkEvent>()->Data(nullptr).Trigger();
  EXPECT_EQ(deepLinks, 1);
}

TEST_F(SDKEventsHandlerTest, TheAssetChecksClearEventTakesTheGamesUiRootAway) {
  Corvane::UIRoot* root = Corvane::UIRoot::Instance();
  ASSERT_NE(root, nullptr);
  engine::Ref<engine::GameObject> rootObject = root->gameObject();
  ASSERT_TRUE(rootObject);
  EventManager::Instance().Trigger<AssetCheckClearEvent>()->Data().Trigger();
  Step(2);
  EXPECT_FALSE(rootObject) << "the check scene starts without the game's windows";
}

TEST(SDKEventPayloadTest, DeepLinkFieldsComeFromExactQueryNames) {
  NameValueCollection routeOnly;
  routeOnly.Add("route", "coupon");
  DeepLinkEvent a;
  a.Data(&routeOnly);
  EXPECT_EQ(a.route, "coupon");
  EXPECT_EQ(a.title, "");
  EXPECT_EQ(a.rawData.Count(), 1u);

  NameValueCollection capital;
  capital.Add("Route", "coupon");
  DeepLinkEvent b;
  b.Data(&capital);
  EXPECT_EQ(b.route, "");
  EXPECT_EQ(b.rawData.Get("Route"), "coupon");

  DeepLinkEvent none;
  none.Data(nullptr);
  EXPECT_EQ(none.rawData.Count(), 0u);

  AdsOnCurrencySpend spend;
  spend.Data("coins", -5);
  EXPECT_EQ(spend.cut, 0);
  spend.Data("coins", 7);
  EXPECT_EQ(spend.cut, 7);
}

}  // namespace

}  // namespace sdk_events_handler_test
