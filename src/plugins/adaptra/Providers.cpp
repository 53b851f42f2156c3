/*
 * Fans one call out over the providers held in a group, in the order they were added. The group
 * methods pass a lambda to ForEachOf, and its result decides whether the walk goes on: ad requests
 * and the tracking id stop at the first member that delivers, while events, logs and preloads
 * reach all members of the right kind. The rest removes an owner's handlers from the ad and login
 * dispatchers.
 */
#include <algorithm>

#include "engine/Log.h"
#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/Constants.h"
#include "plugins/adaptra/GroupProviders.h"
#include "plugins/adaptra/IAdsProvider.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/ILogProvider.h"
#include "plugins/adaptra/UserLoginDispatcher.h"

namespace Adaptra {

std::string IAdsProvider::ToString() const { return "[AdProvider.Config myDefine:" + m_PluginDefine.ToString() + "]"; }

void GroupServiceProvider::AddService(std::shared_ptr<IServiceProvider> provider) {
  // Duplicates are judged by pointer, so two objects for the same plug-in are both kept. Insertion
  // order matters, because ForEachOf asks the members in that order.
  if (!provider || std::find(m_AllService.begin(), m_AllService.end(), provider) != m_AllService.end()) return;
  m_AllService.push_back(std::move(provider));
}

void GroupServiceProvider::DisposePlugin(const std::string& pluginId) {
  while (!m_AllService.empty()) {
    // Every member gets the id, whichever plug-in it names, and the group ends up empty, last
    // added first. A member is removed only after its own call has returned.
    std::shared_ptr<IServiceProvider> last = m_AllService.back();
    last->DisposePlugin(pluginId);
    m_AllService.pop_back();
  }
}

std::string GroupServiceProvider::ToString() const {
  std::string out = "{\n";
  for (const auto& member : m_AllService) {
    const PluginDefine& d = member->m_PluginDefine;
    out += "\tpluginId:" + d.m_PluginParam + ", pluginType:" + d.m_PluginName + ", version:" + d.m_PluginVersion + "\n";
  }
  return out + "}\n";
}

namespace {

// Members of the group's kind; one of another kind is a wiring fault, logged and skipped.
template <class Kind, class F>
bool ForEachOf(const std::vector<std::shared_ptr<IServiceProvider>>& members, F&& f) {
  // True from f ends the walk and becomes the result; an empty group gives false. f must not add
  // or remove members, since the loop iterates the group's own vector.
  for (const auto& member : members) {
    auto* kind = dynamic_cast<Kind*>(member.get());
    if (!kind) {
      engine::Debug::LogError("provider group holds a member of another kind: " + member->ToString());
      continue;
    }
    if (f(*kind)) return true;
  }
  return false;
}

}  // namespace

// With members A, B and C, where A returns false and B returns true, C is not asked and the result
// is true.
bool GroupAdsProvider::PlayAds(const AdsUnitPtr& param) {
  return ForEachOf<IAdsProvider>(m_AllService, [&](IAdsProvider& p) { return p.PlayAds(param, {}); });
}

bool GroupAdsProvider::IsAdsReady(const AdsUnitPtr& adsUnit) {
  return ForEachOf<IAdsProvider>(m_AllService, [&](IAdsProvider& p) { return p.IsAdsReady(adsUnit); });
}

void GroupAdsProvider::PreloadAds(const PluginStructs::PreloadAdsParam&) {
  ForEachOf<IAdsProvider>(m_AllService, [](IAdsProvider& p) {
    p.PreloadAds();
    return false;
  });
}

void GroupDataStatProvider::TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) {
  ForEachOf<IDataStatProvider>(m_AllService, [&](IDataStatProvider& p) {
    p.TrackEvent(eventId, secondsInUTC, info);
    return false;
  });
}

void GroupDataStatProvider::TrackLogin(const PluginStructs::DataStatLogin& login, std::int64_t secondsInUTC) {
  TrackEvent(std::string(Constants::kEventTypeLogin), secondsInUTC, PluginStructs::ToJson(login));
}

void GroupDataStatProvider::TrackPurchase(const PluginStructs::DataStatPurchase& purchase, std::int64_t secondsInUTC) {
  TrackEvent(std::string(Constants::kEventTypePurchase), secondsInUTC, PluginStructs::ToJson(purchase));
}

void GroupDataStatProvider::TrackLaunch(std::int64_t secondsInUTC) {
  TrackEvent(std::string(Constants::kEventTypeLaunch), secondsInUTC, "");
}

std::optional<std::string> GroupDataStatProvider::GetTrackeeID() {
  std::optional<std::string> found;
  ForEachOf<IDataStatProvider>(m_AllService, [&](IDataStatProvider& p) {
    std::string id = p.GetTrackeeID();
    // An empty id means the member has none, so the next one is asked; when nobody has one the
    // result is nullopt, not an empty string.
    if (id.empty()) return false;
    found = std::move(id);
    return true;
  });
  return found;
}

void GroupLogProvider::SendLog(const std::string& logFilePath) {
  ForEachOf<ILogProvider>(m_AllService, [&](ILogProvider& p) {
    p.SendLog(logFilePath);
    return false;
  });
}

void GroupLogProvider::SendErrorReport(const PluginStructs::PARAMErrorReport& report) {
  ForEachOf<ILogProvider>(m_AllService, [&](ILogProvider& p) {
    p.SendErrorReport(report);
    return false;
  });
}

// Has to name every event of the dispatcher: one left out would keep the owner's handlers
// subscribed after it asked to leave.
void AdsEventDispatcher::RemoveAll(const void* owner) {
  onAdsLoadFinish.RemoveAll(owner);
  onAdsAvailabilityChanged.RemoveAll(owner);
  onAdsImpression.RemoveAll(owner);
  onAdsWatched.RemoveAll(owner);
  onAdsPlayFinish.RemoveAll(owner);
  onAdsClick.RemoveAll(owner);
}

// Lives until process exit and is separate from the two dispatchers SDK creates, so a handler has
// to be added to the object that raises its event.
UserLoginDispatcher& UserLoginDispatcher::GetInstance() {
  static UserLoginDispatcher instance;
  return instance;
}

void UserLoginDispatcher::RemoveAll(const void* owner) {
  onLoginOver.RemoveAll(owner);
  onLogoutOver.RemoveAll(owner);
  onRefreshUserInfoOver.RemoveAll(owner);
  onChangePermissionOver.RemoveAll(owner);
  onReauthAccessTokenOver.RemoveAll(owner);
}

}  // namespace Adaptra
