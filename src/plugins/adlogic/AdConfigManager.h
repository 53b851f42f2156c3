#pragma once
// The ad module of the config hub ("config_ad"): unlock levels and timers,
// the rewarded and interstitial placements, and the bonus catalogue that
// rewarded videos pay from. The hub hands it the server's data for the
// player's user group; without usable data it reads the local file
// "Configs/UserGroup/ad", which lists every group, and keeps only the records
// of the player's group. The six sub-module keys are lower case exactly;
// the keys inside a record match without regard to case.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "config/ConfigHubManager.h"
#include "config/ConfigRecord.h"
#include "config/UserGroupRules.h"

namespace Corvane::ConfigHub::Ad {

// General settings; the rules use the first record.
class Common : public Config::ConfigRecord<Common> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::vector<std::int32_t>> UserGroup{this, "UserGroup"};
  Config::Column<std::int32_t> AdRewardLevel{this, "AdRewardLevel"};
  Config::Column<std::int32_t> AdSettingLevel{this, "AdSettingLevel"};
  Config::Column<std::int32_t> AdOpenTime{this, "AdOpenTime"};          // seconds
  Config::Column<std::int32_t> AdsMinInterval{this, "AdsMinInterval"};  // seconds
};

class Country : public Config::ConfigRecord<Country> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::string> Code{this, "Code"};
};

// One rewarded position's settings.
class ConfigRewardAd : public Config::ConfigRecord<ConfigRewardAd> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::vector<std::int32_t>> UserGroup{this, "UserGroup"};
  Config::Column<std::int32_t> PlaceId{this, "PlaceId"};
  Config::Column<std::int32_t> ShowInterval{this, "ShowInterval"};  // seconds
  Config::Column<std::int32_t> LimitPerDay{this, "LimitPerDay"};    // negative: no limit
  Config::Column<std::vector<std::int32_t>> Bonus{this, "Bonus"};
  Config::Column<std::vector<std::int32_t>> BonusWeight{this, "BonusWeight"};
  Config::Column<std::vector<std::int32_t>> LimitPerDayCoeffect{this, "LimitPerDayCoeffect"};
  Config::Column<std::int32_t> Arg1{this, "Arg1"};
};

// One interstitial placement's settings.
class ConfigInterstitialAd : public Config::ConfigRecord<ConfigInterstitialAd> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::vector<std::int32_t>> UserGroup{this, "UserGroup"};
  Config::Column<std::int32_t> PlaceId{this, "PlaceId"};
  Config::Column<std::string> Desc{this, "Desc"};
  Config::Column<std::int32_t> IsOpen{this, "IsOpen"};  // 0 switches the placement off
};

// One entry of the bonus catalogue; ids from 1000 up are super bundles.
class Bonus : public Config::ConfigRecord<Bonus> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::int32_t> Rewardid{this, "Rewardid"};
  Config::Column<std::string> Type{this, "Type"};  // "coin", "gem", ...
  Config::Column<std::int32_t> Min{this, "Min"};
  Config::Column<std::int32_t> Max{this, "Max"};
  Config::Column<std::string> Image{this, "Image"};
  Config::Column<std::int32_t> IsGold{this, "IsGold"};
};

class CountryIntervention : public Config::ConfigRecord<CountryIntervention> {
 public:
  Config::Column<std::int32_t> Id{this, "Id"};
  Config::Column<std::string> Code{this, "Code"};
  Config::Column<std::int32_t> WaitingTime{this, "WaitingTime"};
};

// The local file's user groups.
using Rules = ConfigHub::Rules;

class AdConfigManager : public ConfigManagerBase {
 public:
  static constexpr const char* kLocalFile = "Configs/UserGroup/ad";

  static AdConfigManager& Instance();

  std::string Guid() const override { return "config_ad"; }
  std::int32_t VersionMinIOS() const override { return 87; }
  std::int32_t VersionMinAndroid() const override { return 81; }
  std::vector<std::string> SubModules() const override {
    return {"Common", "Country", "ConfigRewardAd", "ConfigInterstitialAd", "Bonus", "CountryIntervention"};
  }
  // Whether a parsed JSON object holds all six sub-module keys.
  bool CheckTable(const nlohmann::json& table) const override;
  bool HasGroup(std::int32_t groupId) override;
  void InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) override;
  MetaData GetMetaDataDefault() override;

  // The list of record type M (one of the six); loads through the hub first
  // when the module is not loaded; none when that list is absent.
  template <class M>
  const std::optional<std::vector<M>>& GetConfig(CacheOperate cacheOp, std::int64_t cacheDuration);

  // Parses a module text into the lists (in sub-module order); false for an
  // empty or unparsable text or one that lacks a key.
  bool TryParseJsonData(std::string_view configJson);
  // The default group of a local text: the smallest rule GroupId, 0 on error.
  MetaData GetRMSpecialDataDefault(std::string_view configJson);

  const std::optional<std::vector<Common>>& CommonList() const { return commonList; }
  const std::optional<std::vector<Country>>& CountryList() const { return countryList; }
  const std::optional<std::vector<ConfigRewardAd>>& ConfigRewardAdList() const { return configRewardAdList; }
  const std::optional<std::vector<ConfigInterstitialAd>>& ConfigInterstitialAdList() const {
    return configInterstitialAdList;
  }
  const std::optional<std::vector<Bonus>>& BonusList() const { return bonusList; }
  const std::optional<std::vector<CountryIntervention>>& CountryInterventionList() const {
    return countryInterventionList;
  }

 private:
  void EnsureLoaded(CacheOperate cacheOp, std::int64_t cacheDuration);
  void FilterByGroup(std::int32_t groupId);

  std::optional<std::vector<Common>> commonList;
  std::optional<std::vector<Country>> countryList;
  std::optional<std::vector<ConfigRewardAd>> configRewardAdList;
  std::optional<std::vector<ConfigInterstitialAd>> configInterstitialAdList;
  std::optional<std::vector<Bonus>> bonusList;
  std::optional<std::vector<CountryIntervention>> countryInterventionList;
  UserGroupRules groups{kLocalFile};
};

template <>
inline const std::optional<std::vector<Common>>& AdConfigManager::GetConfig<Common>(CacheOperate op, std::int64_t d) {
  EnsureLoaded(op, d);
  return commonList;
}
template <>
inline const std::optional<std::vector<Country>>& AdConfigManager::GetConfig<Country>(CacheOperate op,
                                                                                      std::int64_t d) {
  EnsureLoaded(op, d);
  return countryList;
}
template <>
inline const std::optional<std::vector<ConfigRewardAd>>& AdConfigManager::GetConfig<ConfigRewardAd>(CacheOperate op,
                                                                                                    std::int64_t d) {
  EnsureLoaded(op, d);
  return configRewardAdList;
}
template <>
inline const std::optional<std::vector<ConfigInterstitialAd>>& AdConfigManager::GetConfig<ConfigInterstitialAd>(
    CacheOperate op, std::int64_t d) {
  EnsureLoaded(op, d);
  return configInterstitialAdList;
}
template <>
inline const std::optional<std::vector<Bonus>>& AdConfigManager::GetConfig<Bonus>(CacheOperate op, std::int64_t d) {
  EnsureLoaded(op, d);
  return bonusList;
}
template <>
inline const std::optional<std::vector<CountryIntervention>>& AdConfigManager::GetConfig<CountryIntervention>(
    CacheOperate op, std::int64_t d) {
  EnsureLoaded(op, d);
  return countryInterventionList;
}

}  // namespace Corvane::ConfigHub::Ad
