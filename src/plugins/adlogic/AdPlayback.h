#pragma once
// What the ad rules ask of the ads manager: readiness, plays and loads. The
// default forwards to the plug-in layer's AdsManager; the end callbacks come
// on the main thread (the ads manager queues them there).
#include <functional>
#include <string>

namespace Corvane {

class AdPlayback {
 public:
  virtual ~AdPlayback() = default;
  virtual bool IsRewardReady() = 0;
  virtual bool IsInterstitialReady() = 0;
  // `done(rewarded)` runs once when the video ends.
  virtual void PlayReward(std::function<void(bool)> done, const std::string& placement) = 0;
  // `done` runs once when the interstitial closes.
  virtual void PlayInterstitial(std::function<void()> done, const std::string& placement) = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowMrec() = 0;
  virtual bool ShowOfferwall(const std::string& name, int wait_request_millisecond,
                             std::function<void(bool)> show_pre_callback,
                             std::function<void(bool)> show_post_callback) = 0;
  virtual void LoadInterstitial() = 0;

  // The ads manager's playback (process-wide).
  static AdPlayback& AdsManagerPlayback();
};

}  // namespace Corvane
