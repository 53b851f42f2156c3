// The account deletion windows over a scripted server: the request files the
// deletion question and follows the support reply; the final confirmation
// declines with false, or confirms and wipes and quits only once its requests
// were answered or failed; the lobby's check opens it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "protocol/account.proto.h"
#include "account/AccountManager.h"
#include "account/AccountWindowsInstall.h"
#include "account/DeletionConfirmController.h"
#include "account/DeletionFakeConfirmController.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/ui/Selectable.h"
#include "lobby/support/ContactUsConfigManager.h"
#include "lobby/support/ContactUsEvents.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "protocol/user_complain.proto.h"
#include "world/ClientMgr.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::DeletionConfirmController;
using Corvane::DeletionFakeConfirmController;
using Corvane::UIManager;
using engine::Preferences;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Question 5 is followed by 6; 7 has no successor.
constexpr const char* kFaq = R"({
  "faq": [
    {"Id": 5, "AndroidQuestionList": [], "Question": "q5", "Answer": "a5", "Successor": 6},
    {"Id": 6, "AndroidQuestionList": [], "Question": "q6", "Answer": "a6", "Successor": 0},
    {"Id": 7, "AndroidQuestionList": [], "Question": "q7", "Answer": "a7", "Successor": 0}
  ],
  "i18n": []})";

// Runs the deletion windows against a loopback server whose answers are steered by the fixture's
// fields. A test sets a field, opens a window, taps a button through onClick and calls Settle;
// then it looks at the calls the server recorded, the preferences and the quit flag. The handler
// for CDeleteAccount can be held back with hold, which is shared with the test under lock and
// ended by Release.
class DeletionWindowsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    testsupport::PointClientAtServer(server.Port(), "secret");
    testsupport::BootLevelServices(0);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Corvane::Config::ContactUsConfigManager::Instance().InitConfigForString(kFaq));
    P::SLogin login;
    login.set_token("token");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    // Written after AdoptTokens, which stores its own token under the same key. Together with
    // RunOnce, a key outside the account manager's three, it is what Wiped looks for.
    Preferences::SetString("token", "stored-token");
    Preferences::SetString("RunOnce", "True");
    // A marker for the save in memory: declining must leave 1020, and confirming must bring it to
    // 0.
    CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel = 1020;
    server.On("CAutoSendUserComplainMessage", [this](const ApiCall& call) {
      P::SAutoSendUserComplainMessage reply;
      // With answerId 0 the reply repeats the id asked for: question 5 comes back as 5 and leads
      // to 6. Any other value lets the server answer with a different question.
      reply.set_id(answerId ? answerId : dynamic_cast<const P::CAutoSendUserComplainMessage&>(*call.message).id());
      return ApiReply::With(reply);
    });
    server.On("CDeleteAccount", [this](const ApiCall&) {
      std::unique_lock guard(lock);
      // The predicate lets the handler pass at once when nothing is held, and sends it back to
      // waiting after a spurious wake-up. The limit of 30 seconds keeps a test that never releases
      // from hanging.
      released.wait_for(guard, std::chrono::seconds(30), [this] { return !hold; });
      if (deleteFails) return ApiReply::Error(P::UNKNOWN_ERROR, "down");
      return ApiReply::With(P::SDeleteAccount{});
    });
    server.On("CCheckDeleteAccount", [this](const ApiCall&) {
      P::SCheckDeleteAccount reply;
      reply.set_result(marked);
      return ApiReply::With(reply);
    });
    for (const char* name : {"CUnbindFacebook", "CUnbindApple"})
      server.On(name, [](const ApiCall&) { return ApiReply::With(P::SDeleteAccount{}); });
    // Collects the question id carried by each event, so an empty list means that no follow-up
    // question was announced.
    EventDispatcher::Instance()->AddEventListener(
        Corvane::ContactUsEvents::kQuestionServerBack,
        [this](BaseEvent& e) { successors.push_back(Corvane::ContactUsEvents::FaqIdOf(e)); });
  }
  void TearDown() override {
    // Frees a handler that is still waiting when a test ended early, before the world under it is
    // taken down.
    Release();
    WorldTest::TearDown();
  }
  // A failed ASSERT_TRUE leaves only this function and the calling test runs on. The two steps
  // after the requests have ended give the windows frames in which to act on the replies.
  static void Settle() {
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(2, 0);
  }
  void Release() {
    {
      // The flag changes under the lock the handler waits with, so the change cannot slip in
      // between its check and its wait. The notification follows once the lock is free, so the
      // woken handler can take it straight away.
      std::lock_guard guard(lock);
      hold = false;
    }
    released.notify_all();
  }
  // Keeps the order of the server's record, so back() is the latest request of that name.
  std::vector<std::shared_ptr<const google::protobuf::Message>> Sent(const std::string& name) const {
    std::vector<std::shared_ptr<const google::protobuf::Message>> out;
    for (const ApiCall& call : server.Calls())
      if (call.requestName == name) out.push_back(call.message);
    return out;
  }
  std::size_t SentCount(const std::string& name) const { return Sent(name).size(); }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // Both keys have to be gone. A false result therefore says that at least one is left, not that
  // both are.
  static bool Wiped() { return !Preferences::HasKey("token") && !Preferences::HasKey("RunOnce"); }

  testsupport::LoopbackApiServer server{"secret"};
  std::mutex lock;
  std::condition_variable released;
  bool hold = false;
  bool deleteFails = false;
  bool marked = true;
  uint32_t answerId = 0;
  std::vector<int> successors;
};

TEST_F(DeletionWindowsTest, TheRequestFilesTheDeletionQuestionAndFollowsTheReplysSuccessor) {
  struct Case {
    const char* name;
    uint32_t answer;  // 0: the question asked
    std::vector<int> successors;
  };
  // The id in the reply decides, not the one asked: every case asks question 5, yet only the first
  // reaches a successor. 7 is in the list with successor 0, and 42 is not in the list.
  const std::vector<Case> cases = {
      {"asked question: its successor", 0, {6}},
      {"successor 0: nothing", 7, {}},
      {"no such question: nothing", 42, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answerId = c.answer;
    successors.clear();
    // The server's record grows over the whole loop, so each case compares with its own starting
    // count.
    const std::size_t before = SentCount("CAutoSendUserComplainMessage");
    auto* window = DeletionFakeConfirmController::Open(false);
    ASSERT_NE(window, nullptr);
    window->_view.ConfirmButtonButton->onClick.Invoke();
    Settle();
    EXPECT_FALSE(Open(Corvane::DeletionFakeConfirmView::kPath));
    auto sent = Sent("CAutoSendUserComplainMessage");
    ASSERT_EQ(sent.size(), before + 1);
    const auto& request = dynamic_cast<const P::CAutoSendUserComplainMessage&>(*sent.back());
    EXPECT_EQ(request.id(), 5u);
    EXPECT_EQ(request.locale(), "en");
    // Steps on before looking, so that an event wrongly sent in the two empty cases has time to
    // show up.
    Step(2);
    EXPECT_EQ(successors, c.successors);
  }
  // Cancel only closes.
  auto* window = DeletionFakeConfirmController::Open(false);
  window->_view.CancleButtonButton->onClick.Invoke();
  Settle();
  EXPECT_FALSE(Open(Corvane::DeletionFakeConfirmView::kPath));
  // One request for each case above and none from cancelling.
  EXPECT_EQ(SentCount("CAutoSendUserComplainMessage"), cases.size());
  EXPECT_FALSE(Wiped());
}

TEST_F(DeletionWindowsTest, DecliningSendsFalseAndKeepsEverything) {
  auto* window = DeletionConfirmController::Open(true);
  ASSERT_NE(window, nullptr);
  window->_view.CancleButtonButton->onClick.Invoke();
  Settle();
  EXPECT_FALSE(Open(Corvane::DeletionConfirmView::kPath));
  auto sent = Sent("CDeleteAccount");
  ASSERT_EQ(sent.size(), 1u);
  // Declining is not silent: the server is told with confirm set to false.
  EXPECT_FALSE(dynamic_cast<const P::CDeleteAccount&>(*sent[0]).confirm());
  // The counts are unsigned, so a sum of 0 means that neither unbinding was sent.
  EXPECT_EQ(SentCount("CUnbindFacebook") + SentCount("CUnbindApple"), 0u);
  EXPECT_FALSE(Wiped());
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_EQ(CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel(),
            1020);
}

TEST_F(DeletionWindowsTest, ConfirmingWipesEveryPreferenceAndQuitsOnlyAfterTheRequestsEnded) {
  // Set before the tap so that the handler finds it when the request comes in. Until Release the
  // test steps frames itself instead of calling Settle, since the held request cannot finish.
  hold = true;
  auto* window = DeletionConfirmController::Open(true);
  ASSERT_NE(window, nullptr);
  window->_view.ConfirmButtonButton->onClick.Invoke();
  window->_view.ConfirmButtonButton->onClick.Invoke();  // a second tap sends nothing more
  // The confirmation is held on the server: nothing is wiped meanwhile.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (SentCount("CDeleteAccount") == 0 && std::chrono::steady_clock::now() < end) Step(1, 0);
  // The request has reached the server by now; twenty more frames give a wipe that does not wait
  // for the answer the chance to show.
  for (int i = 0; i < 20; ++i) Step(1, 0);
  EXPECT_FALSE(Wiped());
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_TRUE(ClientMgr::Instance()->IsDeletionConfirm) << "set as the confirmation goes out";
  Release();
  Settle();
  auto sent = Sent("CDeleteAccount");
  // A single request although the button was tapped twice.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(dynamic_cast<const P::CDeleteAccount&>(*sent[0]).confirm());
  EXPECT_TRUE(Wiped());
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_TRUE(ClientMgr::Instance()->IsDeletionConfirm);
  // The save in memory is reset too, not just the stored preferences.
  EXPECT_EQ(CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCook>().MaxLevel(),
            0);
}

TEST_F(DeletionWindowsTest, AConfirmationThatCouldNotGoOutSaysSoBeforeTheWipe) {
  // The server answers with an error, which does not call the deletion off: it puts a notice in
  // front of the wipe, and the wipe and the quit wait for its OK button.
  deleteFails = true;
  auto* window = DeletionConfirmController::Open(true);
  window->_view.ConfirmButtonButton->onClick.Invoke();
  Settle();
  auto* notice = UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->mIsOpen);
  EXPECT_FALSE(Wiped());
  EXPECT_FALSE(engine::Application::QuitRequested());
  notice->view.OKButton->onClick.Invoke();
  // Gives the notice frames to close and hand over to the wipe before the requests are settled.
  Step(60);
  Settle();
  EXPECT_TRUE(Wiped());
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(DeletionWindowsTest, TheLobbysCheckOpensTheConfirmationOnlyForAMarkedAccount) {
  Corvane::InstallAccountWindows();  // the account's answer to the lobby's platform questions
  // The unmarked account comes first: a window opened by the marked one would still be there and
  // spoil the check that none opens.
  marked = false;
  ClientMgr::Instance()->CheckDeleteAccount();
  Settle();
  EXPECT_FALSE(Open(Corvane::DeletionConfirmView::kPath));
  marked = true;
  ClientMgr::Instance()->CheckDeleteAccount();
  Settle();
  EXPECT_TRUE(Open(Corvane::DeletionConfirmView::kPath));
}

}  // namespace
