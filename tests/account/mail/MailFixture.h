/*
 * Runs the client's mail code against a loopback server whose handlers answer from members that
 * the tests change. Server handlers and test thread meet only through those members, so the
 * helpers take `lock` around the ones they touch. A usual test sets the mails, fetches the list,
 * acts on the model and settles before it checks. To look at a claim still under way, it holds the
 * answers, waits until the claim has arrived, and then releases them. Events are recorded
 * separately by listeners on the dispatcher.
 */
#pragma once
// A mailbox against a scripted API server: the game's tables and save, a
// logged-in account, and a server whose mail list and claim answers each
// test sets. Bus events of the mailbox are recorded by name.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/BuildPaths.h"
#include "account/AccountManager.h"
#include "account/mail/MailModel.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Resources.h"
#include "protocol/mail.proto.h"
#include "net/APIManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/ClientSettings.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace mailtest {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::MailModel;
using testsupport::ApiCall;
using testsupport::ApiReply;

// Title and message are derived from the id, so a test can tell from a text which mail it came
// from. Values are stored unsigned, so pass none below zero.
inline P::Mail MakeMail(const std::string& id, P::Mail::MailType type, std::vector<std::pair<std::string, int>> rewards = {},
                        bool pop = false) {
  P::Mail mail;
  mail.set_mail_id(id);
  mail.set_mail_type(type);
  mail.set_is_pop(pop);
  mail.mutable_mail_info()->set_title("title of " + id);
  mail.mutable_mail_info()->set_message("message of " + id);
  for (const auto& [name, value] : rewards) {
    auto* reward = mail.add_rewards();
    reward->set_reward_type(name);
    reward->set_reward_value(static_cast<uint32_t>(value));
  }
  return mail;
}

class MailFixture : public testsupport::WorldTest {
 protected:
  static constexpr const char* kGem = "REWARD_gem_name";  // the diamond row of the shipped reward table

  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    testsupport::PointClientAtServer(server.Port(), "secret");
    testsupport::BootLevelServices(0);
    P::SLogin login;
    login.set_token("token");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    // The reply is built from `serverMails` at the moment of the request, so a list set later
    // shows up only with the next fetch.
    server.On("CListMail", [this](const ApiCall&) {
      std::lock_guard guard(lock);
      ++listCalls;
      P::SListMail reply;
      for (const auto& mail : serverMails) *reply.add_mails() = mail;
      return ApiReply::With(reply);
    });
    server.On("CClaimMail", [this](const ApiCall& call) {
      const auto& request = dynamic_cast<const P::CClaimMail&>(*call.message);
      // A unique_lock, because the wait below has to give up the mutex while it sleeps; otherwise
      // Release could never change the flag.
      std::unique_lock guard(lock);
      // Recorded before the wait, so WaitForClaims can see a claim whose answer is still held.
      claimed.push_back(request.mail_id());
      // A held claim waits (with a generous limit) until the test lets it go.
      released.wait_for(guard, std::chrono::seconds(30), [this] { return !holdClaims; });
      // Called with `lock` held, so a test's function must not use ServeList, ListCalls, Hold or
      // Release: the mutex is not recursive and the handler would block itself.
      if (claimAnswer) return claimAnswer(request.mail_id());
      P::SClaimMail reply;
      reply.set_mail_id(request.mail_id());
      return ApiReply::With(reply);
    });
    // Every event is recorded by its type; the two that carry a mail id also leave it in `pops` or
    // `claimEvents`. These lists are written without `lock`.
    for (const char* name : {"POP_ANNOUNCEMENT", "REFRESH_SYSTEM_MAIL", "REFRESH_MAILBOX_VISIBLE",
                             "CLAIMED_SYSTEM_MAIL_REWARD"})
      EventDispatcher::Instance()->AddEventListener(name, [this](BaseEvent& e) {
        events.push_back(e.type);
        if (auto* pop = dynamic_cast<PopAnnouncementEvent*>(&e)) pops.push_back(pop->MailId);
        if (auto* claim = dynamic_cast<ClaimedSystemMailRewardEvent*>(&e)) claimEvents.push_back(claim->MailId);
      });
  }
  void TearDown() override {
    // Comes first, so a test that ended while holding claims doesn't leave a handler waiting out
    // its 30 seconds during teardown.
    Release();
    WorldTest::TearDown();
  }

  static MailModel& M() { return *MailModel::Instance(); }
  static int Diamonds() { return Corvane::DiamondModel::Instance()->DiamondNumber(); }

  void ServeList(std::vector<P::Mail> mails) {
    std::lock_guard guard(lock);
    serverMails = std::move(mails);
  }
  // One list request carried through, events delivered.
  void FetchList() {
    // Zeroed so that the cooldown of an earlier fetch can't keep this request from going out.
    M().CooldownTick = 0;
    M().RequestMailList();
    Settle();
  }
  static void Settle() {
    ASSERT_TRUE(testsupport::SettleRequests());
    Step(2, 0);
  }
  // Frames without game time until `done`, while requests may be held on
  // the wire; false after a generous limit.
  static bool StepUntilQuiet(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tried before the first step, so one that already holds costs no frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step(1, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Counts all claims since the fixture was built, not since this call: after one earlier claim,
  // pass 2 to wait for the next. False when the limit runs out.
  bool WaitForClaims(std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      {
        // Held only for the look at `claimed`. Stepping and sleeping happen without it, so the
        // handler can get in to record the claim.
        std::lock_guard guard(lock);
        if (claimed.size() >= count) return true;
      }
      if (std::chrono::steady_clock::now() > end) return false;
      Step(1, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  int ListCalls() {
    std::lock_guard guard(lock);
    return listCalls;
  }
  void Hold() {
    std::lock_guard guard(lock);
    holdClaims = true;
  }
  void Release() {
    {
      // The flag changes under the mutex, so a handler between its check and its sleep can't miss
      // it. All waiters are woken, as several claims may be held at once.
      std::lock_guard guard(lock);
      holdClaims = false;
    }
    released.notify_all();
  }
  int Count(const std::string& name) const {
    int n = 0;
    // Adds 1 for each exact match of the name; the events come in through the four listeners
    // above.
    for (const auto& e : events) n += e == name;
    return n;
  }

  testsupport::LoopbackApiServer server{"secret"};
  std::mutex lock;
  std::condition_variable released;
  bool holdClaims = false;
  int listCalls = 0;
  std::vector<P::Mail> serverMails;
  std::vector<std::string> claimed;
  // While empty, each claim succeeds with its own id echoed back; set it to refuse or to vary the
  // answer by mail id.
  std::function<ApiReply(const std::string&)> claimAnswer;
  std::vector<std::string> events, pops, claimEvents;
};

}  // namespace mailtest
