#pragma once
// Ad network weight tables (rewarded, interstitial, offer wall) kept in the
// enciphered preferences under "ad/global", "ad/globalinterstitial" and
// "ad/globalofferwall", with defaults from the plug-in configuration while a
// key is absent or unreadable; ecpm floors by placement; and the ordering and
// choice of ready ad units. Main thread only (the singletons are created
// under a lock).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/adaptra/AdsUnitDefine.h"

namespace Adaptra {

class AdConfig {
 public:
  using WeightTable = std::map<std::string, int, std::less<>>;

  static constexpr std::string_view AD_GLOBAL_KEY = "ad/global";
  static constexpr std::string_view AD_INTERSIT_GLOBAL = "ad/globalinterstitial";
  static constexpr std::string_view AD_OFFERWALL_GLOBAL = "ad/globalofferwall";
  static std::string_view AdGlobalKey() { return AD_GLOBAL_KEY; }
  static std::string_view InterstitialKey() { return AD_INTERSIT_GLOBAL; }
  static std::string_view OfferwallKey() { return AD_OFFERWALL_GLOBAL; }

  // Created on first use, which loads and stores the tables; a world reset drops it.
  static AdConfig& Instance();

  const WeightTable& GetAdWeight() const { return AdWeight; }
  const WeightTable& GetInterstitialWeight() const { return InterstitialWeight; }
  const WeightTable& GetOfferwallWeight() const { return OfferwallWeight; }
  // 0 for an empty or absent name.
  int GetAdWeightByPluginName(std::string_view name) const;
  int GetInterstitialWeightByPluginName(std::string_view name) const;
  float GetEcpmFloorByAdPlacementID(std::string_view placement) const;

  // Keep the positive weights; with none, nothing changes; else replace and store.
  void UpdateAdConfig(const WeightTable& newConfig);
  void UpdateInterstitialConfig(const WeightTable& newConfig);
  void UpdateOfferwallConfig(const WeightTable& newConfig);
  void SyncAdConfig();
  void ReloadConfigs();

 private:
  AdConfig();

  WeightTable AdWeight;
  WeightTable InterstitialWeight;
  WeightTable OfferwallWeight;
  std::map<std::string, float, std::less<>> AdUnitPlacementEcpmDic;
};

class AdsPlacementEcpmMap {
 public:
  static AdsPlacementEcpmMap& Instance();
  // The placement "0" is ignored.
  void Put(std::string_view placement, float ecpm);
  float GetEcpmFloor(std::string_view placement) const;

 private:
  AdsPlacementEcpmMap() = default;
  std::map<std::string, float, std::less<>> m_PlacementEcpmMap;
};

struct AdDispatcher {
  // Higher ecpm floor first, then higher weight; null units go last and a
  // floor that is not a number counts as the lowest.
  static void SortAdUnits(std::vector<AdsUnitPtr>& sources);
  // The first unit after sorting (removed from the list when asked); null for an empty list.
  static AdsUnitPtr PickAdsUnitDefine(std::vector<AdsUnitPtr>& sources, bool removeOriginAdsUnit);
};

}  // namespace Adaptra
