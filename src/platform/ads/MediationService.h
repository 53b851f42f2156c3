#pragma once
// The ad mediation service of this build. It serves rewarded videos,
// interstitials, a banner and an MREC by ad unit id and answers the way it is
// told, as a real mediation SDK would: loads succeed or fail, a shown ad
// completes (reward, then close), closes early (no reward) or fails to
// display, and every display pays a revenue.
//
// Listeners are called on the service's own callback thread, never on the
// main thread; a caller moves its work to the main thread itself.
//
// A test drives it through the control members below; a person through the
// control file "ad_mediation_control.json" in the application's data folder,
// read at each load and each show (a queued answer of a test comes first):
//   {"load": "loaded" | "fail", "show": "complete" | "close_early" | "display_fail",
//    "revenue": 0.01}
// Every call the game makes is recorded, so tests can assert what it sent.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit::Ads {

class CallbackThread;

enum class AdFormat { Rewarded = 0, Interstitial = 1, Banner = 2, MRec = 3 };
std::string_view AdFormatLabel(AdFormat format);  // "REWARDED", "INTER", "BANNER", "MREC"

enum class AdEvent { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, RewardReceived, RevenuePaid };

enum class AdViewPosition { TopCenter, Centered, BottomCenter };

// What an event tells about the ad.
struct AdInfo {
  std::string adUnitId;
  std::string adFormat;     // AdFormatLabel
  std::string networkName;
  std::string placement;    // the placement the ad was shown with (banner: its placement name)
  double revenue = 0;       // revenue paid events only
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdEventArgs {
  std::string adUnitId;
  AdInfo info;
  AdError error;  // LoadFailed and DisplayFailed only
};

class MediationService {
 public:
  // Process-wide; a world reset drops its state, listeners and pending callbacks.
  static MediationService& Instance();

  enum class LoadAnswer { Loaded, Fail };
  enum class ShowAnswer {
    Complete,     // displayed, revenue, (reward,) hidden
    CloseEarly,   // displayed, revenue, hidden: no reward
    DisplayFail,  // display failed only
    Hold,         // displayed and revenue; the rest when a test calls FinishHeldShow
    Silent,       // nothing at all (a hung SDK); FinishHeldShow closes it later
  };
  static std::optional<LoadAnswer> ParseLoadAnswer(std::string_view text);
  static std::optional<ShowAnswer> ParseShowAnswer(std::string_view text);
  static std::filesystem::path ControlFile();

  // ---- the SDK surface ----
  using InitializedHandler = std::function<void()>;
  using EventHandler = std::function<void(const AdEventArgs&)>;
  void AddSdkInitializedListener(InitializedHandler handler);
  void AddListener(AdFormat format, AdEvent event, EventHandler handler);

  void SetSdkKey(std::string sdkKey);
  // Raises "SDK initialised" on the callback thread; without an SDK key it
  // stays uninitialised and every load fails.
  void InitializeSdk();
  bool IsInitialized() const;
  void SetVerboseLogging(bool verbose);
  void SetUserId(std::string userId);
  void SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids);
  void SetMuted(bool muted);
  bool IsMuted() const;

  // Rewarded and interstitial units.
  void LoadAd(AdFormat format, const std::string& adUnitId);
  bool IsAdReady(AdFormat format, const std::string& adUnitId) const;
  // An ad that is not ready fails to display.
  void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData = {});
  void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                              std::string value);

  // Banner and MREC views. Creating one loads it (loaded and revenue paid follow).
  void CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
  void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a);
  void SetBannerPlacement(const std::string& adUnitId, std::string placement);
  void ShowAdView(AdFormat format, const std::string& adUnitId);
  void HideAdView(AdFormat format, const std::string& adUnitId);
  void UpdateAdViewPosition(AdFormat format, const std::string& adUnitId, float x, float y);
  void SetBannerWidth(const std::string& adUnitId, float width);

  // ---- what a test sets ----
  void QueueLoadAnswer(AdFormat format, LoadAnswer answer);
  void QueueShowAnswer(AdFormat format, ShowAnswer answer);
  void SetDefaultShowAnswer(ShowAnswer answer);  // Complete at first
  void SetRevenue(double revenue, std::string networkName = "LocalNetwork");  // 0.01 at first
  // A click is reported between display and close.
  void SetClickWhileShowing(bool click);
  // Ends a show held by ShowAnswer::Hold; false when none is held.
  bool FinishHeldShow(AdFormat format, bool rewarded);
  // A banner or MREC refresh: loaded and revenue paid again. False when not created.
  bool RefreshAdView(AdFormat format);
  // Waits until every callback raised so far has been delivered.
  bool WaitIdle(std::chrono::milliseconds timeout = std::chrono::seconds(30));

  // ---- what a test reads ----
  struct Call {
    std::string op;  // "load", "show", "extra", "createView", "showView", "hideView", "moveView", ...
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    std::string text;   // placement, extra key, colour or position
    std::string value;  // extra value
  };
  std::vector<Call> Calls() const;
  int CountCalls(std::string_view op, AdFormat format) const;
  std::string SdkKey() const;
  std::string UserId() const;
  std::vector<std::string> TestDeviceAdvertisingIdentifiers() const;
  std::optional<bool> VerboseLogging() const;
  std::map<std::string, std::string> LocalExtraParameters(AdFormat format, const std::string& adUnitId) const;
  struct AdViewState {
    std::string adUnitId;
    bool created = false, shown = false;
    AdViewPosition position = AdViewPosition::BottomCenter;
    std::optional<std::pair<float, float>> movedTo;
    float width = 0;
    std::string placement;
    std::array<float, 4> background{1, 1, 1, 1};
  };
  AdViewState AdView(AdFormat format) const;

  MediationService(const MediationService&) = delete;
  MediationService& operator=(const MediationService&) = delete;
  ~MediationService();

 private:
  MediationService();
  struct State;
  void Raise(AdFormat format, AdEvent event, AdEventArgs args);
  void RaiseInitialized();
  void Record(Call call);
  LoadAnswer NextLoadAnswer(AdFormat format);
  ShowAnswer NextShowAnswer(AdFormat format);
  void ReadControl();
  AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement, double revenue) const;

  mutable std::mutex mutex_;
  std::unique_ptr<State> state_;
  std::unique_ptr<CallbackThread> thread_;
};

}  // namespace CorvaneKit::Ads
