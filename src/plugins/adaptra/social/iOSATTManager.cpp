/*
 * Decides whether the tracking question may be asked, records that it was answered and downloads
 * the switch text into preferences. RequestATTStateFrom starts a transfer and parks it in
 * m_Transfers; Update takes out those that have ended and passes them to Finish, which stores the
 * body. Consent questions go straight to the platform object and do not touch the transfers.
 */
#include "plugins/adaptra/social/iOSATTManager.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "lobby/idfa/IdfaSeams.h"
#include "platform/HttpClient.h"
#include "sdk/settings/ConfigurationController.h"

namespace Adaptra {

namespace {

using CorvaneKit::Network::HttpClient;
using CorvaneKit::Network::HttpRequest;
using CorvaneKit::Network::HttpState;

constexpr const char* kSwitchFile = "/att.version";

}  // namespace

// "host/a/b/" loses its trailing slash, then its last segment, and becomes "host/a/att.version".
// An empty address yields just "/att.version".
std::string iOSATTManager::SwitchFileUrl(const std::string& resServerUrl) {
  std::string url = resServerUrl;
  if (!url.empty() && url.back() == '/') url.pop_back();
  const std::size_t scheme = url.find("://");
  // The search for a path slash must not hit the two slashes of the scheme separator, which lie
  // before hostStart.
  const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t slash = url.rfind('/');
  // An address without a path keeps its host.
  if (slash != std::string::npos && slash >= hostStart) url.erase(slash);
  return url + kSwitchFile;
}

NeedTrackingType iOSATTManager::GetNeedTrackingAuthorizationType() {
  ITrackingPlatform& platform = IdfaServices::Platform();
  if (!platform.HasTrackingAuthorization()) return NeedTrackingType::NONE;
  return platform.NeedTrackingAuthorization() ? NeedTrackingType::NEED : NeedTrackingType::ALREADY;
}

void iOSATTManager::AutoTracking() {
  // A missing key counts as not forbidden.
  if (engine::Preferences::HasKey(KEY_ATT_FORBID) && engine::Preferences::GetInt(KEY_ATT_FORBID) == 1) return;
  if (GetNeedTrackingAuthorizationType() != NeedTrackingType::NEED) return;
  // The automatic request names no answer object (an empty text).
  IdfaServices::Platform().RequestTrackingAuthorization("");
}

void iOSATTManager::SetForbidAutoModeState(bool state) { engine::Preferences::SetInt(KEY_ATT_FORBID, state ? 1 : 0); }

// Writes the same mark as OnATTRefused: the preference tells that the question was answered, not
// how.
void iOSATTManager::OnATTAccepted(const std::string& /*message*/) {
  engine::Preferences::SetString(KEY_ATT_REQUEST_ALREADY, "1");
}

void iOSATTManager::OnATTRefused(const std::string& /*message*/) {
  engine::Preferences::SetString(KEY_ATT_REQUEST_ALREADY, "1");
}

void iOSATTManager::RequestATTState() { RequestATTStateFrom(ConfigurationController::Instance().ResServerURL()); }

void iOSATTManager::RequestATTStateFrom(const std::string& resServerUrl) {
  HttpRequest request;
  request.url = SwitchFileUrl(resServerUrl);
  // No time-out of its own: the fetch waits until the transfer ends.
  m_Transfers.push_back(HttpClient::Shared().Send(std::move(request)));
}

void iOSATTManager::Update() {
  // Each fetch ends on its own, in the frame step after its transfer did.
  for (std::size_t i = 0; i < m_Transfers.size();) {
    if (!m_Transfers[i] || !m_Transfers[i]->IsPending()) {
      // Taken out of the list before Finish runs, so the transfer stays alive through this local
      // pointer. The index stays put because the next entry slides into its place.
      auto transfer = std::move(m_Transfers[i]);
      m_Transfers.erase(m_Transfers.begin() + static_cast<std::ptrdiff_t>(i));
      if (transfer) Finish(*transfer);
      continue;
    }
    ++i;
  }
}

// Each failure returns before the write, so the value stored by an earlier fetch stays in use.
void iOSATTManager::Finish(CorvaneKit::Network::HttpTransfer& transfer) {
  const auto* response = transfer.Response();
  if (transfer.State() != HttpState::Finished || !response) {
    engine::Debug::LogWarning("[iOSATTManager] " + std::string(CorvaneKit::Network::ToString(transfer.State())) +
                              " " + transfer.Error());
    return;
  }
  if (response->status < 200 || response->status >= 300) {
    engine::Debug::LogWarning("[iOSATTManager] HTTP " + std::to_string(response->status));
    return;
  }
  if (response->body.empty()) {
    engine::Debug::LogWarning("[iOSATTManager] text is null");
    return;
  }
  engine::Preferences::SetString(KEY_ATT_STATE_VALUE, std::string(response->body.begin(), response->body.end()));
}

}  // namespace Adaptra
