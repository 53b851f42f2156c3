#pragma once
// An ad network behind the ads manager (the mediation provider). Results of
// loads and shows come back through the facade's AdsEventDispatcher.
#include <string>
#include <vector>

#include "plugins/adaptra/AdTypes.h"
#include "plugins/adaptra/AdsUnitDefine.h"
#include "plugins/adaptra/IServiceProvider.h"

namespace Adaptra {

class IAdsProvider : public IServiceProvider {
 public:
  // "[AdProvider.Config myDefine:<identity>]"
  std::string ToString() const override;

  virtual void Initialize() = 0;
  // True when the ad was started.
  virtual bool PlayAds(const AdsUnitPtr& unit, const std::string& placement) = 0;
  virtual bool DisposeAd(const AdsUnitPtr& unit) = 0;
  virtual bool IsAdsReady(const AdsUnitPtr& unit) = 0;
  // The units the provider loads.
  virtual std::vector<AdsUnitPtr> PreloadAds() = 0;
  virtual void SpendCurrency() = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual bool IsMuted() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual void UpdateBannerPosition(float x, float y) = 0;
  virtual void UpdateMRECPosition(float x, float y) = 0;
  virtual void SetBannerWidth(float width) = 0;
  virtual void SetTestDeviceAdvertisingIdentifiers(const std::string& adid) = 0;
  virtual void HandleLoad(AD_Type type) = 0;

 protected:
  int m_RewardWeight = 0;
  int m_InterstitialWeight = 0;
  int m_MaxRetryTimes = 0;
  float m_RetryCacheWaitSeconds = 0.0f;
  float m_StartPlayAdsTime = 0.0f;
  AD_PlayingProgress m_VideoPlayProgress = AD_PlayingProgress::Idle;
};

}  // namespace Adaptra
