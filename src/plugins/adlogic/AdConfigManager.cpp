/*
 * Turns the ad module's JSON text into six typed lists and chooses which text to use. InitConfig
 * takes the server's text if metadata came with it and it parses, otherwise the local one, cut
 * down to one user group. The lists, Meta and IsRemote change together, and IsLoaded marks the
 * first success. Readers come in through GetConfig, which calls EnsureLoaded before handing out a
 * list.
 */
#include "plugins/adlogic/AdConfigManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace Corvane::ConfigHub::Ad {
namespace {

using Json = nlohmann::json;

// The six sub-module keys, written in lower case as they stand; a text that
// lacks one is not the module's.
bool HasAllKeys(const Json& doc) {
  if (!doc.is_object()) return false;
  for (const char* key :
       {"common", "country", "configrewardad", "configinterstitialad", "bonus", "countryintervention"})
    if (!doc.contains(key)) return false;
  return true;
}

// A sub-module list: none for a null value; throws for a value that is no list.
template <class R>
std::optional<std::vector<R>> ReadList(const Json& doc, std::string_view key) {
  const auto it = doc.find(key);
  const Json* list = it == doc.end() ? nullptr : &*it;
  if (!list || list->is_null()) return std::nullopt;
  auto rows = Config::ReadRecords<R>(list, key, true);
  if (!rows) throw std::invalid_argument(std::string(key) + " is not a list");
  return rows;
}

// Drops each row that does not name the group: {1, 2} survives for group 2, an empty group list
// does not survive at all. An absent list stays absent.
template <class R>
void KeepGroup(std::optional<std::vector<R>>& list, std::int32_t groupId) {
  if (!list) return;
  std::erase_if(*list, [&](const R& row) {
    const auto& groups = row.UserGroup();
    return std::find(groups.begin(), groups.end(), groupId) == groups.end();
  });
}

}  // namespace

AdConfigManager& AdConfigManager::Instance() { return Singleton<AdConfigManager>::Instance(); }

bool AdConfigManager::CheckTable(const Json& table) const { return HasAllKeys(table); }

bool AdConfigManager::TryParseJsonData(std::string_view configJson) {
  if (configJson.empty()) return false;
  try {
    Json doc = Json::parse(configJson);
    if (!CheckTable(doc)) return false;
    // The lists are assigned one after another, so a throw at the third leaves the first two
    // already replaced. InitConfig holds the copies that undo this.
    commonList = ReadList<Common>(doc, "common");
    countryList = ReadList<Country>(doc, "country");
    configRewardAdList = ReadList<ConfigRewardAd>(doc, "configrewardad");
    configInterstitialAdList = ReadList<ConfigInterstitialAd>(doc, "configinterstitialad");
    bonusList = ReadList<Bonus>(doc, "bonus");
    countryInterventionList = ReadList<CountryIntervention>(doc, "countryintervention");
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Error when parse json:") + e.what());
    return false;
  }
}

MetaData AdConfigManager::GetRMSpecialDataDefault(std::string_view configJson) {
  return groups.DefaultMetaData(configJson, VersionMinIOS(), VersionMinAndroid());
}

MetaData AdConfigManager::GetMetaDataDefault() { return groups.DefaultMetaData(VersionMinIOS(), VersionMinAndroid()); }

bool AdConfigManager::HasGroup(std::int32_t groupId) { return groups.HasGroup(groupId); }

// The other three record types have no UserGroup column, so their lists stay whole.
void AdConfigManager::FilterByGroup(std::int32_t groupId) {
  KeepGroup(commonList, groupId);
  KeepGroup(configRewardAdList, groupId);
  KeepGroup(configInterstitialAdList, groupId);
}

void AdConfigManager::InitConfig(const std::optional<MetaData>& metaData, const std::string& jsonData) {
  // A text that fails half-way must not leave a mix of old and new lists: the
  // lists in use are restored when neither source parses.
  auto saved = std::make_tuple(commonList, countryList, configRewardAdList, configInterstitialAdList, bonusList,
                               countryInterventionList);
  if (metaData && TryParseJsonData(jsonData)) {
    IsRemote = true;
    // Set after the parse succeeded, so that Meta describes the lists now in place.
    Meta = metaData;
  } else {
    const std::string text = groups.LocalText();
    if (!TryParseJsonData(text)) {
      std::tie(commonList, countryList, configRewardAdList, configInterstitialAdList, bonusList,
               countryInterventionList) = std::move(saved);
      engine::Debug::LogError(groups.LoadError());
      return;
    }
    IsRemote = false;
    // Cached metadata takes precedence; the default group is worked out from the text just parsed.
    // Meta must be set before the filter reads its GroupId.
    auto pinned = GetMetaDataCached();
    Meta = pinned ? *pinned : GetRMSpecialDataDefault(text);
    FilterByGroup(Meta->GroupId);
  }
  IsLoaded = true;
  ConfigHubUtil::L("InitConfig:" + ModuleText());
}

// A failed load leaves IsLoaded false, so the next access goes through the hub again. The module
// must be registered before the hub is asked to load it by its Guid. The cache step runs on each
// call, loaded or not.
void AdConfigManager::EnsureLoaded(CacheOperate cacheOp, std::int64_t cacheDuration) {
  if (!IsLoaded) {
    ConfigHubManager* hub = ConfigHubManager::Instance();
    if (!hub->IsRegistered(this)) Init();
    hub->LoadConfig(Guid());
  }
  processCache(cacheOp, cacheDuration);
}

}  // namespace Corvane::ConfigHub::Ad
