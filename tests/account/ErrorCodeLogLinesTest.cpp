// The log lines of failed server calls against a scripted server: each names
// the error code by its text form ("TokenExpireError"), an undeclared number
// in decimal, beside the server's text; the store's test-group reply is
// logged with its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/account.proto.h"
#include "account/AccountManager.h"
#include "account/DeletionConfirmController.h"
#include "account/coupon/DeepLinkModel.h"
#include "activity/offers/PromotionManager.h"
#include "activity/storesale/SaleModel.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/ContactUsModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "world/ClientMgr.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Runs the real client code against `server` and compares captured log entries. The client's
// services are process-wide singletons, so SetUp puts application state, locale and login in place
// for each test, and the server handlers are scripted inside the test bodies.
class ErrorCodeLogLinesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    testsupport::PointClientAtServer(server.Port(), "secret");
    testsupport::BootLevelServices(0);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    LogIn();
    // The capture goes in last, so lines logged while booting and logging in stay out of `log`.
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    // Detached before the world goes down, so teardown lines no longer reach the capture.
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
    engine::Application::ResetForTests();
  }
  // A code 16 from the server drops the token; each case starts logged in.
  static void LogIn() {
    // The login reply is built by hand and handed to the account manager, so no login answer has
    // to be scripted on the server.
    P::SLogin login;
    login.set_token("token");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
  }
  static void Settle() {
    // A fatal assertion leaves only this function, not the test that called it; the test runs on
    // and its own expectations fail after it.
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(2, 0);
  }
  // How many entries of that type read exactly `text`.
  long Lines(engine::LogType type, const std::string& text) const {
    // Type and text must both match in full: the right text logged as a Warning instead of an
    // Error counts as 0, and so does a longer line that merely contains it.
    return std::count(log->entries.begin(), log->entries.end(), std::make_pair(type, text));
  }
  static CorvaneKit::Storage::StorageCook& Cook() {
    return CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>();
  }

  // Built with the fixture object, so its port is already known when SetUp points the client at
  // it.
  testsupport::LoopbackApiServer server{"secret"};
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(ErrorCodeLogLinesTest, AFailedCallLogsTheCodesTextFormAndTheServersText) {
  // One row per kind of call: `request` is the message name the server scripts, and `send` must
  // make the client send exactly that message, or the scripted error is never met.
  struct Case {
    const char* request;
    std::function<void()> send;
    engine::LogType type;
    // The line with "{code}" for the code's text and "{text}" for the server's.
    std::string line;
  };
  const std::vector<Case> cases = {
      {"CGetTestGroups", [] { Corvane::StoreUIModel::Instance()->TryGetNewStoreTest(); }, engine::LogType::Error,
       "cget test groups error : {code}, {text}"},
      {"CCheckDeleteAccount", [] { ClientMgr::Instance()->CheckDeleteAccount(); }, engine::LogType::Error,
       "CCheckDeleteAccount erro code = {code} message = {text}"},
      {"CDeleteAccount",
       [] {
         // The deletion goes out through the window's button, so a new window is opened for every
         // code. The assertion returns from this lambda only; the missing log line then fails the
         // round as well.
         auto* window = Corvane::DeletionConfirmController::Open(true);
         ASSERT_NE(window, nullptr);
         window->_view.CancleButtonButton->onClick.Invoke();
       },
       engine::LogType::Error, "CDeleteAccount erro code = {code} message = {text}"},
      {"CClaimCoupon",
       [] {
         // Reset comes before the id is set, so nothing left by the previous code can influence
         // this claim.
         Corvane::DeepLinkModel::Instance().Reset();
         Corvane::DeepLinkModel::Instance().couponId = "C1";
         Corvane::DeepLinkModel::Instance().TryClaimCoupon();
       },
       engine::LogType::Warning, "coupon claim failed ({code}): {text}"},
      {"CGetNewResBundles", [] { Corvane::SaleModel::Instance()->RequestActivityInfosFromServer(); },
       engine::LogType::Warning, "[sale] CGetNewResBundles error {code}: {text}"},
      {"CGetConfig", [] { Corvane::PromotionManager::Instance()->RequestPromotionConfig(); },
       engine::LogType::Warning, "[promotion] crossPromo error {code}: {text}"},
      {"CListUnfulfilledPayments", [] { Corvane::StoreUIModel::Instance()->DeliverUnfulfilledPayments(); },
       engine::LogType::Error, "[store] list unfulfilled payments error : {code}, {text}"},
      {"CListUserComplainMessage", [] { Corvane::ContactUsModel::Instance()->GetMessageList({}, {}); },
       engine::LogType::Error, "[contact us] the conversation request failed: {code} {text}"},
  };
  // 16 and 2 have declared names, while 1000 has none and is expected as its own digits. Eight
  // calls with three codes each make 24 rounds.
  const std::vector<std::pair<int, std::string>> codes = {
      {16, "TokenExpireError"}, {2, "ParameterError"}, {1000, "1000"}};
  for (const Case& c : cases) {
    for (const auto& [number, name] : codes) {
      SCOPED_TRACE(std::string(c.request) + " " + name);
      // The number is copied into the handler, which outlives this loop step. The same request is
      // scripted three times, so the newest handler has to replace the one before.
      server.On(c.request, [number = number](const ApiCall&) { return ApiReply::Error(number, "server says"); });
      LogIn();
      // Cleared after the login and just before sending, so only this round's lines are counted.
      log->entries.clear();
      c.send();
      Settle();
      std::string line = c.line;
      // Both placeholders are six characters long and must stand in every template: with one
      // missing, find gives npos and replace throws. For code 2 the coupon line becomes "coupon
      // claim failed (ParameterError): server says".
      line.replace(line.find("{code}"), 6, name);
      line.replace(line.find("{text}"), 6, "server says");
      // Exactly one, so a line logged twice fails just as a missing one does.
      EXPECT_EQ(Lines(c.type, line), 1) << line;
    }
  }
}

TEST_F(ErrorCodeLogLinesTest, TheStoresTestGroupReplyIsLoggedWithItsListWhetherOrNotItNamesTheNewStore) {
  struct Case {
    std::vector<std::string> groups;
    std::string line;
    bool newStore;
  };
  // The second row holds near misses, one in lower case and one with a trailing space: the name
  // must match exactly. In the third row it stands second, so its place in the list doesn't
  // matter. The true row comes last because the storage is kept through the loop; whether a later
  // reply takes the flag back is not tested here.
  const std::vector<Case> cases = {
      {{}, "cget test groups success [ ]", false},
      {{"shopuitest_b", "ShopUiTest_B "}, R"(cget test groups success [ "shopuitest_b", "ShopUiTest_B " ])", false},
      {{"A", "ShopUiTest_B"}, R"(cget test groups success [ "A", "ShopUiTest_B" ])", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The groups are copied into the handler, so it doesn't depend on the row it was made from.
    server.On("CGetTestGroups", [groups = c.groups](const ApiCall&) {
      P::SGetTestGroups reply;
      for (const std::string& group : groups) reply.add_group_ids(group);
      return ApiReply::With(reply);
    });
    log->entries.clear();
    Corvane::StoreUIModel::Instance()->TryGetNewStoreTest();
    Settle();
    EXPECT_EQ(Lines(engine::LogType::Log, c.line), 1);
    // The flag is read from the storage, where the reply's effect has to have arrived by the time
    // Settle returns.
    EXPECT_EQ(Cook().AlwaysNewStore(), c.newStore);
  }
}

}  // namespace
