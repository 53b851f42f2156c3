/*
 * Connects the social plug-ins to the facade and to the save sync, network and lobby code that
 * uses them. InstallSocialPlugins stores factories for later use and registers small adapters. The
 * adapters keep no plug-in or platform pointer but look it up on each call, so they can be
 * installed before a plug-in exists and follow a later replacement.
 */
#include "plugins/adaptra/social/SocialPlugins.h"

#include <memory>
#include <string>

#include "lobby/idfa/IdfaSeams.h"
#include "net/APIManager.h"
#include "platform/tracking/TrackingAuthorization.h"
#include "plugins/adaptra/SDK.h"
#include "plugins/adaptra/social/AdjustPlugin.h"
#include "plugins/adaptra/social/AppleSignInPlugin.h"
#include "plugins/adaptra/social/FacebookSDKPlugin.h"
#include "storage/StorageCommon.h"

namespace Adaptra {

namespace {

using CorvaneKit::Storage::AttributionSource;
using CorvaneKit::Storage::InstallAttribution;

// The save sync reads the attribution plug-in of the facade's slot; an empty
// slot answers nothing and takes nothing.
class AdjustAttributionSource final : public AttributionSource {
 public:
  std::string GetTrackeeID() override { return Plugin() ? Plugin()->GetTrackeeID() : std::string(); }
  // The empty text covers both an empty slot and a plug-in without an invite code.
  std::string GetInviteCode() override {
    return Plugin() ? Plugin()->GetInviteCode().value_or(std::string()) : std::string();
  }
  std::string GetIdfa() override { return Plugin() ? Plugin()->GetIdfa() : std::string(); }
  void SetSessionParameter(const std::string& key, const std::string& value) override {
    if (Plugin()) Plugin()->SetSessionParameter(key, value);
  }
  void SetPushToken(const std::string& token) override {
    if (Plugin()) Plugin()->SetPushToken(token);
  }
  // Copies field by field, so the storage side works with its own type and not the attribution
  // SDK's. An empty slot and an attribution that has not arrived yet both give no value.
  std::optional<InstallAttribution> GetAdjustAttribution() override {
    if (!Plugin()) return std::nullopt;
    auto data = Plugin()->GetAdjustAttribution();
    if (!data) return std::nullopt;
    InstallAttribution install;
    install.trackerName = data->trackerName;
    install.network = data->network;
    install.campaign = data->campaign;
    install.adgroup = data->adgroup;
    install.creative = data->creative;
    install.clickLabel = data->clickLabel;
    return install;
  }

 private:
  // The pointer is borrowed from the facade and may be null, so callers test it and do not keep
  // it.
  static AdjustPlugin* Plugin() { return SDK::GetInstance().adjustPlugin(); }
};

// The lobby keeps the platform by pointer across world resets; this forwards
// to the platform's current instance.
class TrackingForwarder final : public ITrackingPlatform {
 public:
  std::int32_t ATTStatus() override { return Platform().ATTStatus(); }
  bool NeedTrackingAuthorization() override { return Platform().NeedTrackingAuthorization(); }
  void RequestTrackingAuthorization(const std::string& receiverName) override {
    Platform().RequestTrackingAuthorization(receiverName);
  }
  void OpenSettingIOS() override { Platform().OpenSettingIOS(); }
  bool HasTrackingAuthorization() override { return Platform().HasTrackingAuthorization(); }

 private:
  static CorvaneKit::Tracking::TrackingAuthorization& Platform() {
    return CorvaneKit::Tracking::TrackingAuthorization::Instance();
  }
};

}  // namespace

void InstallSocialPlugins() {
  PluginFactories& plugins = SDK::Plugins();
  plugins.facebook = {[] {
    // The dispatcher is read when the factory runs, not at install. The plug-in keeps it as a
    // plain pointer, so it has to outlive the plug-in.
    auto plugin = std::make_shared<FacebookSDKPlugin>(SDK::GetInstance().loginDispatcher());
    // Both closures share ownership of the same plug-in, and Initialize is called through the
    // concrete type.
    return MadePlugin<IUserLogin>{plugin, [plugin] { plugin->Initialize(); },
                                  [plugin] { return std::shared_ptr<IUserLogin>(plugin); }};
  }};
  plugins.apple = {[] {
    auto plugin = std::make_shared<AppleSignInPlugin>(SDK::GetInstance().AppleLoginDispatcher());
    return MadePlugin<IUserLogin>{plugin, [plugin] { plugin->Initialize(); },
                                  [plugin] { return std::shared_ptr<IUserLogin>(plugin); }};
  }};
  plugins.adjust = PluginFactory<AdjustPlugin, IDataStatProvider>::Standard();

  AttributionSource::Set(std::make_shared<AdjustAttributionSource>());
  // Events that come while the slot is empty are dropped. The views are copied into strings
  // because TrackEvent takes std::string; the time is passed as 0.
  CorvaneKit::Network::API::APIManager::SetAttributionTracker([](std::string_view eventName, std::string_view info) {
    if (AdjustPlugin* plugin = SDK::GetInstance().adjustPlugin())
      plugin->TrackEvent(std::string(eventName), 0, std::string(info));
  });
  // SetPlatform receives a plain pointer, so the forwarder is static and stays valid after this
  // function returns; a repeated install hands over the same object.
  static TrackingForwarder tracking;
  IdfaServices::SetPlatform(&tracking);
}

}  // namespace Adaptra
