#pragma once
// The analytics plug-in over the analytics service: the game's named events
// with typed parameters, and ad revenue turned into service events (one per
// paid impression, a lifetime-total event each time the summed revenue
// reaches one cent, and daily tier events when the day's revenue crosses the
// remote thresholds). Threshold events also go to the attribution plug-in
// when the facade has one. Nothing is sent before FirebaseState says the
// service is ready; revenue sums keep growing meanwhile. Caller's thread
// (the main thread for the analytics sender and the ad callbacks).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plugins/adaptra/IDataStatProvider.h"

namespace Adaptra {

// A parameter value as the game hands it over. Only text, 64-bit integers
// and doubles are sent; no value and every other type are skipped.
using EventParamValue = std::variant<std::monostate, std::string, std::int64_t, double, std::int32_t, float, bool>;
// In the caller's order.
using EventParams = std::vector<std::pair<std::string, EventParamValue>>;

class FirebasePlugin : public IDataStatProvider {
 public:
  static constexpr const char* TAICHI_AC_25_AD_REVENUE_KEY = "taichi_ac_25_ad_revenue_per_day";
  static constexpr const char* TAICHI_AC_25_DATE_KEY = "taichi_ac_25_ad_revenue_date";
  static constexpr const char* TAICHI_AC_25_AD_REVENUE_EVENTS[5] = {
      "AdLTV_OneDay_Top10Percent", "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top30Percent",
      "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top50Percent"};
  static constexpr const char* TAICHI_AC_30_AD_REVENUE_KEY = "taichi_ac_30_ad_revenue";
  static constexpr const char* TAICHI_AC_30_AD_REVENUE_EVENT = "Total_Ads_Revenue_001";
  static constexpr float TAICHI_AC_30_AD_REVENUE_THRESHOLD = 0.01f;

  FirebasePlugin();
  ~FirebasePlugin() override;

  // Clears the readiness flag and creates the persistent object
  // "CrashlyticsInitializer" with the start-up component.
  void Initialize() override;
  // One text parameter "param" = info; the time is not used.
  void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) override;
  // The analytics sender's call; `param` may be null.
  void TrackEvent(const std::string& eventName, const EventParams* param);
  // `placement` is not used.
  void TrackAdRevenue(double revenue, const std::string& network, const std::string& adUnit,
                      const std::string& placement, const std::string& adFormat);
  std::string GetTrackeeID() override { return "firebase"; }
  std::string GetTrackerUrl(const std::string&) override { return {}; }
  void DisposePlugin(const std::string& pluginId) override;

  // The device clock (Unix ms) the day of the daily sum is read from; the
  // local date of it is used. Empty restores the real clock. Tests.
  static void SetClock(std::function<std::int64_t()> utcMs);

 private:
  void TrackLifetimeTotal(double revenue);
  void TrackDailyTiers(double revenue);
  void TrackImpression(double revenue, const std::string& network, const std::string& adUnit,
                       const std::string& adFormat);

  float m_LastTimeScale = 1;
  PluginDefine m_MyDefine;
};

}  // namespace Adaptra
