#include "plugins/firebase/CrashlyticsInit.h"

#include <cctype>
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
#include "plugins/wrappers/DeepLinkQuery.h"
#include "protocol/Protocol.h"
#include "sdk/EventManager.h"
#include "sdk/SDKEvents.h"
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
  engine::MainThreadDispatcher::Post([self, work = std::move(work)]() mutable {
    if (CrashlyticsInit* target = self.Get()) work(*target);
  });
}

// The query part of a link: after the first "?", without a fragment.
std::string QueryOf(const std::string& url) {
  const auto mark = url.find('?');
  if (mark == std::string::npos) return {};
  std::string query = url.substr(mark + 1);
  if (auto hash = query.find('#'); hash != std::string::npos) query.resize(hash);
  return query;
}

}  // namespace

CrashlyticsInit::~CrashlyticsInit() {
  FB::FirebaseService::RemoveTokenReceived(tokenSub_);
  FB::FirebaseService::RemoveMessageReceived(messageSub_);
  FB::FirebaseService::RemoveDynamicLinkReceived(linkSub_);
}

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
      init.Subscribe();
      Adaptra::FirebaseState::Instance().Initialized = true;
      CorvaneKit::Asset::ChangeableConfig::Instance().FetchDataAsync(false);
    });
  });
}

void CrashlyticsInit::Subscribe() {
  engine::Ref<CrashlyticsInit> self(this);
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
  if (pendingToken_) {
    if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
      common->FirebaseInstanceId = *pendingToken_;
      pendingToken_.reset();
    }
  }
  if (!userIdSet_ && Adaptra::FirebaseState::Instance().Initialized.load()) {
    if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
      const std::uint64_t playerId = common->PlayerId();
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
  if (!common || pendingToken_) return;
  P::CBindFirebase request;
  request.set_firebase_instance_id(common->FirebaseInstanceId());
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

engine::Routine CrashlyticsInit::waitAndRun(int seconds, std::function<void()> cb) {
  co_await engine::WaitForSeconds{static_cast<double>(seconds)};
  if (cb) cb();
}

void CrashlyticsInit::OnTokenReceived(const std::string& token) {
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::FirebaseInstanceIdReceived>()->Data(token).Trigger();
  CorvaneKit::BIManager::Instance().SendCommonGameEvent(CommonEvent::COMMON_GAME_EVENT_TYPE_FIREBASE_ID_UPDATED,
                                                        {token});
  if (StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>()) {
    common->FirebaseInstanceId = token;
    pendingToken_.reset();
  } else {
    pendingToken_ = token;
  }
  tokenUpdated_ = true;
}

bool CrashlyticsInit::IsOpenableMarketingUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() <= scheme.size() || url.size() > 2048) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '\\') return false;
  // A host must follow, without credentials in front of it.
  std::string_view rest = url.substr(scheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  const std::string_view host = authority.substr(0, authority.rfind(':'));
  return !host.empty() && host.front() != '.' && host.front() != '-';
}

void CrashlyticsInit::OnMessageReceived(const FB::MessagingMessage& e) {
  try {
    if (!e.data) return;
    auto it = e.data->find("MarketingURL");
    if (it == e.data->end() || it->second.empty()) return;
    if (!IsOpenableMarketingUrl(it->second)) {
      engine::Debug::LogWarning("[firebase] a push message's marketing address is not an https link; not opened");
      return;
    }
    CommonUtils::OpenURL(it->second);
  } catch (const std::exception& ex) {
    engine::Debug::LogWarning(std::string("[firebase] a push message was dropped: ") + ex.what());
  }
}

void CrashlyticsInit::OnDynamicLink(const FB::DynamicLink& args) {
  std::string error;
  auto query = DeepLinkQuery::Parse(QueryOf(args.url), &error);
  if (!query) {
    engine::Debug::LogWarning("[firebase] a dynamic link was refused: " + error);
    return;
  }
  CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::DeepLinkEvent>()->Data(&*query).Trigger();
}

}  // namespace Corvane
