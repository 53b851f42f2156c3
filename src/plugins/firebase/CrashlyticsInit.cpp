/*
 * Starts the Firebase services for the game and carries their callbacks over to the main thread.
 * Start checks the dependencies, then subscribes and raises the shared ready flag; the callbacks
 * post their work through OnMain, so the members are changed on one thread only and need no lock.
 * Update is the other half: each frame it retries what could not be done yet, namely saving a
 * token, tagging the player and reporting the token. A step that finds its precondition missing
 * simply returns and leaves its flag as it was.
 */
#include "plugins/firebase/CrashlyticsInit.h"

#include <string>
#include <utility>

#include "analytics/BIManager.h"
#include "config/ChangeableConfig.h"
#include "config/CommonUtilsTime.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Threads.h"
#include "net/APIManager.h"
#include "platform/firebase/FirebaseService.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "protocol/Protocol.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

namespace FB = CorvaneKit::Firebase;
namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Storage::StorageCommon;
using CorvaneKit::Storage::StorageManager;
using CommonEvent = CorvaneKit::BIManager::BiEventCommon;

// Work from the service's thread runs on the main thread, and only while the
// component still exists.
template <class F>
void OnMain(engine::Ref<CrashlyticsInit> self, F work) {
  // The reference is resolved when the posted work runs, not when it is posted, since the
  // component may be destroyed in between; the work is then dropped.
  engine::MainThreadDispatcher::Post([self, work = std::move(work)]() mutable {
    if (CrashlyticsInit* target = self.Get()) work(*target);
  });
}

// The query part of a link as an address gives it: from the first "?" (kept)
// to the fragment; empty without a query.
std::string QueryOf(const std::string& url) {
  // For "host/p?a=1?b#top" this returns "?a=1?b": the search stops at the first "?", and the
  // fragment is cut from what follows it.
  const auto mark = url.find('?');
  if (mark == std::string::npos) return {};
  std::string query = url.substr(mark);
  if (auto hash = query.find('#'); hash != std::string::npos) query.resize(hash);
  return query;
}

}  // namespace

CrashlyticsInit::~CrashlyticsInit() {
  FB::FirebaseService::RemoveTokenReceived(tokenSub_);
  FB::FirebaseService::RemoveMessageReceived(messageSub_);
  FB::FirebaseService::RemoveDynamicLinkReceived(linkSub_);
}

// When the check fails, the error is logged and nothing more happens: no subscriptions, no ready
// flag and no configuration fetch from here.
void CrashlyticsInit::Start() {
  engine::Ref<CrashlyticsInit> self(this);
  FB::FirebaseService::CheckAndFixDependenciesAsync([self](FB::DependencyStatus status) {
    if (status != FB::DependencyStatus::Available) {
      engine::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                              FB::DependencyStatusName(status));
      return;
    }
    OnMain(self, [](CrashlyticsInit& init) {
      if (!FB::FirebaseService::HasDefaultApp()) return;
      // Subscribing comes before the flag, so code that sees Initialized set by this step can rely
      // on the handlers being in place.
      init.Subscribe();
      Adaptra::FirebaseState::Instance().Initialized = true;
      CorvaneKit::Asset::ChangeableConfig::Instance().FetchDataAsync(false);
    });
  });
}

void CrashlyticsInit::Subscribe() {
  engine::Ref<CrashlyticsInit> self(this);
  // The token is captured by value because the service's reference need not outlive the callback,
  // while the posted work runs later. The message and link handlers copy for the same reason.
  tokenSub_ = FB::FirebaseService::AddTokenReceived([self](const std::string& token) {
    OnMain(self, [token](CrashlyticsInit& init) { init.OnTokenReceived(token); });
  });
  messageSub_ = FB::FirebaseService::AddMessageReceived([self](const FB::MessagingMessage& message) {
    OnMain(self, [message](CrashlyticsInit& init) { init.OnMessageReceived(message); });
  });
  linkSub_ = FB::FirebaseService::AddDynamicLinkReceived([self](const FB::DynamicLink& link) {
    OnMain(self, [link](CrashlyticsInit& init) { init.OnDynamicLink(link); });
  });
}

void CrashlyticsInit::Update() {
  // Runs before ReportToken, which refuses to send while a token is pending; a token saved here
  // can therefore be reported in the same frame.
  if (pendingToken_) {
    if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
      common->FirebaseInstanceId = *pendingToken_;
      pendingToken_.reset();
    }
  }
  if (!userIdSet_ && Adaptra::FirebaseState::Instance().Initialized.load()) {
    if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
      const std::uint64_t playerId = common->PlayerId();
      // A player id of 0 counts as not known yet, so the tagging is tried again next frame. Once
      // it succeeds, userIdSet_ stops it for the rest of this component's life.
      if (playerId != 0) {
        const std::string id = std::to_string(playerId);
        FB::FirebaseService::SetAnalyticsUserId(id);
        FB::FirebaseService::SetCrashReportUserId(id);
        userIdSet_ = true;
      }
    }
  }
  if (tokenUpdated_) ReportToken();
}

void CrashlyticsInit::ReportToken() {
  // Only a logged-in player reports the token, and only online.
  if (!APIManager::Instance()->HasLogin()) return;
  if (!APIManager::Instance()->HasNetwork()) return;
  StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  // A pending token means the save does not hold the newest id yet. Returning before tokenUpdated_
  // is cleared keeps the report due.
  if (!common || pendingToken_) return;
  P::CBindFirebase request;
  request.set_firebase_instance_id(common->FirebaseInstanceId());
  // Cleared before sending, or Update would send the same report every frame until the answer
  // came. A failure sets it again after kRetrySeconds; a new token arriving meanwhile sets it at
  // once.
  tokenUpdated_ = false;
  engine::Ref<CrashlyticsInit> self(this);
  APIManager::Instance()->Send<P::CBindFirebase, P::SBindFirebase>(
      request, [](const P::SBindFirebase&) { engine::Debug::Log("new firebase token sent to server"); },
      [self](CorvaneKit::Network::API::ErrorCode, const std::string&, const P::SBindFirebase*) {
        engine::Debug::LogWarning("new firebase token sent to server failed, retrying");
        if (CrashlyticsInit* init = self.Get())
          init->StartRoutine(init->waitAndRun(kRetrySeconds, [self] {
            if (CrashlyticsInit* target = self.Get()) target->tokenUpdated_ = true;
          }));
      });
}

// Both parameters are taken by value so that they live in the coroutine's frame across the wait; a
// reference to the caller's temporary lambda would dangle by the time it is called.
engine::Routine CrashlyticsInit::waitAndRun(int seconds, std::function<void()> cb) {
  co_await engine::WaitForSeconds{static_cast<double>(seconds)};
  if (cb) cb();
}

void CrashlyticsInit::OnTokenReceived(const std::string& token) {
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::FirebaseInstanceIdReceived>()->Data(token).Trigger();
  CorvaneKit::BIManager::Instance().SendCommonGameEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_FIREBASE_ID_UPDATED,
                                                        {token});
  // With the save loaded, the new token also replaces an older pending one, which Update would
  // otherwise write over it.
  if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
    common->FirebaseInstanceId = token;
    pendingToken_.reset();
  } else {
    pendingToken_ = token;
  }
  tokenUpdated_ = true;
}

void CrashlyticsInit::OnMessageReceived(const FB::MessagingMessage& e) {
  try {
    // Messages without data, without the key or with an empty value are ordinary and end here
    // without a log line.
    if (!e.data) return;
    auto it = e.data->find("MarketingURL");
    if (it == e.data->end() || it->second.empty()) return;
    // The platform opens it (the browser, or the store for a store address).
    CommonUtils::OpenURL(it->second);
  } catch (const std::exception& ex) {
    engine::Debug::LogWarning(std::string("[firebase] a push message was dropped: ") + ex.what());
  }
}

void CrashlyticsInit::OnDynamicLink(const FB::DynamicLink& args) {
  // The pairs of the link's query as they stand; the first "?" starts the
  // query, so a later one stays in a value. The host plays no part.
  CorvaneKit::NameValueCollection query = CorvaneKit::Utils::ParseQueryString(QueryOf(args.url));
  // The event carries a pointer to a local collection, valid only until this function returns; a
  // handler that needs the pairs later must copy them.
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::DeepLinkEvent>()->Data(&query).Trigger();
}

}  // namespace Corvane
