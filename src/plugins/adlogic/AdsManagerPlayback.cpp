/*
 * Connects the ad rules' playback interface to the process-wide AdsManager by plain forwarding. It
 * keeps no state and looks the manager up on each call.
 */
#include "plugins/adaptra/ads/AdsManager.h"
#include "plugins/adlogic/AdPlayback.h"

namespace Corvane {
namespace {

class AdsManagerPlaybackImpl final : public AdPlayback {
 public:
  bool IsRewardReady() override { return Adaptra::AdsManager::Instance().IsRewardReady(); }
  bool IsInterstitialReady() override { return Adaptra::AdsManager::Instance().IsInterstitialReady(); }
  // Ownership of the callback moves on to the ads manager; nothing here calls it, so when and on
  // which thread it runs is decided there.
  void PlayReward(std::function<void(bool)> done, const std::string& placement) override {
    Adaptra::AdsManager::Instance().PlayReward(std::move(done), placement);
  }
  void PlayInterstitial(std::function<void()> done, const std::string& placement) override {
    Adaptra::AdsManager::Instance().PlayInterstitial(std::move(done), placement);
  }
  void ShowBanner() override { Adaptra::AdsManager::Instance().ShowBanner(); }
  void ShowMrec() override { Adaptra::AdsManager::Instance().ShowMrec(); }
  bool ShowOfferwall(const std::string& name, int wait_request_millisecond, std::function<void(bool)> pre,
                     std::function<void(bool)> post) override {
    return Adaptra::AdsManager::Instance().ShowOfferwall(name, wait_request_millisecond, std::move(pre),
                                                         std::move(post));
  }
  // The manager has one load entry for several ad types, so the type is fixed here.
  void LoadInterstitial() override { Adaptra::AdsManager::Instance().HandleLoad(Adaptra::AD_Type::Interstitial); }
};

}  // namespace

// The object is created on the first call and lives until the process ends, so callers may keep
// the reference.
AdPlayback& AdPlayback::AdsManagerPlayback() {
  static AdsManagerPlaybackImpl playback;
  return playback;
}

}  // namespace Corvane
