#pragma once
// The attribution plug-in over the attribution SDK
// (platform/attribution/AttributionSdk.h): starts it with the app token of
// the plug-in configuration's "Adjust" record, sends named events with that
// record's event tokens, reports ad revenue, and keeps the latest attribution
// with the invite code of an invitation link. Its other callers reach it
// through the facade's `adjustPlugin` slot (save sync, heartbeat, analytics).
//
// Operations run on the caller's (main) thread; the attribution report comes
// on the SDK's thread and is kept under a lock, so reads from any thread see
// a whole record.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "plugins/adaptra/IDataStatProvider.h"
#include "plugins/adaptra/PluginConfigRecords.h"
#include "platform/attribution/AttributionSdk.h"

namespace engine {
class GameObject;
}

namespace Adaptra {

class AdjustPlugin : public IDataStatProvider {
 public:
  static constexpr const char* kAdRevenueSource = "applovin_max_sdk";
  static constexpr const char* kTrackerBaseUrl = "https://app.adjust.com/";

  AdjustPlugin();
  ~AdjustPlugin() override;

  // Throws when the configuration has no "Adjust" record (the facade logs it
  // and leaves `dataProvider` empty).
  void Initialize() override;
  void TrackEvent(const std::string& eventName, std::int64_t secondsInUTC, const std::string& info) override;
  std::string GetTrackeeID() override;
  std::string GetTrackerUrl(const std::string& name) override;
  void DisposePlugin(const std::string& pluginId) override;

  void TrackEventWithToken(const std::string& eventToken);
  void TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                      const std::string& placement);
  std::string GetTrackerToken(const std::string& name) const;
  void SetPartnerParameter(const std::string& key, const std::string& value);
  void SetSessionParameter(const std::string& key, const std::string& value);
  void SetPushToken(const std::string& token);
  std::string GetIdfa();
  std::optional<std::string> GetInviteCode() const;
  std::optional<CorvaneKit::Attribution::AttributionData> GetAdjustAttribution() const;

  const std::optional<PluginDefine>& MyDefine() const { return m_MyDefine; }

 private:
  void OnAttributionChanged(const CorvaneKit::Attribution::AttributionData& attribution);

  mutable std::mutex m_Lock;  // guards inviteCode and attributionData
  std::optional<std::string> inviteCode;
  std::optional<CorvaneKit::Attribution::AttributionData> attributionData;
  engine::Ref<engine::GameObject> m_Agent;
  std::optional<PluginDefine> m_MyDefine;
  std::shared_ptr<AdjustConfigInfo> m_ConfigInfo;
  // Lets SDK callbacks that outlive the plug-in find it gone.
  std::shared_ptr<AdjustPlugin*> m_Self;
};

}  // namespace Adaptra
