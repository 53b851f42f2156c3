/*
 * Loads three ad weight tables, each from local storage when a valid one is stored and otherwise
 * from the plugin records, and writes them back after a load or an accepted update. Ecpm floors
 * per placement are gathered while the configured weights are taken. A separate map holds floors
 * put in by callers, while the dispatcher orders ad units by the floor and weight they carry
 * themselves. The mutex here covers only the creation of the singletons, not access to their
 * tables.
 */
#include "plugins/adaptra/AdConfig.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <span>
#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/World.h"
#include "plugins/adaptra/CollectionExtensions.h"
#include "plugins/adaptra/PluginsInfoManager.h"
#include "sdk/Utils.h"

namespace Adaptra {
namespace {

using nlohmann::json;

// One non-recursive mutex serves InstanceOf for all types, so a constructor run there must not
// call InstanceOf itself.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

// Singleton slot dropped by a world reset.
template <class T>
std::unique_ptr<T>& SlotOf() {
  static std::unique_ptr<T> slot;
  return slot;
}

template <class T, class Make>
T& InstanceOf(Make&& make) {
  auto& slot = SlotOf<T>();
  if (slot) return *slot;
  std::lock_guard guard(Lock());
  // Checked again under the lock, since another thread may have created the object while this one
  // waited.
  if (!slot) {
    slot.reset(make());
    // The reset destroys the object, so references must not be held across it; the next call
    // creates a new one.
    engine::World::AddResetHook([] { SlotOf<T>().reset(); });
  }
  return *slot;
}

// A JSON object of name -> integer weight; nothing for text that is not one.
std::optional<AdConfig::WeightTable> ParseWeights(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which is not an object, so it is
  // turned away by the same check as an array or a number.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return std::nullopt;
  AdConfig::WeightTable out;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // One bad entry rejects the whole table: {"Admob":5,"AppLovin":1.5} gives nothing, not a table
    // with Admob alone.
    if (!it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    // Without this check the cast below would alter a large weight such as 3000000000.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return std::nullopt;
    out.emplace(it.key(), static_cast<int>(v));
  }
  return out;
}

std::vector<std::pair<const std::string, int>> Positive(const AdConfig::WeightTable& table) {
  return IEnumerableExtensions::Select(table, [](const std::pair<const std::string, int>& kv) { return kv.second > 0; });
}

// from_chars accepts neither leading spaces nor a plus sign, so both are removed first. The number
// must then fill the whole text: " +0.5 " gives 0.5, while "0.5x" gives nothing.
std::optional<float> ParseFloat(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The finite check is needed because from_chars also reads "inf" and "nan".
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// These spellings are used both to look up the plugins and as keys of the saved tables, so a
// renamed entry no longer matches weights stored earlier.
constexpr std::string_view kWeightedNetworks[] = {"Admob",    "Chartboost",      "IronSource", "VantorAds",
                                                  "AdColony", "AudienceNetWork", "AppLovin"};
constexpr std::string_view kOfferwallNetworks[] = {"Tapjoy", "IronSource"};

}  // namespace

AdConfig& AdConfig::Instance() {
  return InstanceOf<AdConfig>([] { return new AdConfig(); });
}

AdConfig::AdConfig() { ReloadConfigs(); }

// Zero stands for an unknown or empty name; loading and updating keep only weights above zero.
int AdConfig::GetAdWeightByPluginName(std::string_view name) const {
  const auto it = AdWeight.find(name);
  return name.empty() || it == AdWeight.end() ? 0 : it->second;
}

int AdConfig::GetInterstitialWeightByPluginName(std::string_view name) const {
  const auto it = InterstitialWeight.find(name);
  return name.empty() || it == InterstitialWeight.end() ? 0 : it->second;
}

// ReloadConfigs adds floors only while taking configured weights; a table read from storage brings
// none.
float AdConfig::GetEcpmFloorByAdPlacementID(std::string_view placement) const {
  const auto it = AdUnitPlacementEcpmDic.find(placement);
  return placement.empty() || it == AdUnitPlacementEcpmDic.end() ? 0.0f : it->second;
}

namespace {

// Keeps the positive weights of `newConfig`; true when the table was replaced.
bool Replace(AdConfig::WeightTable& table, const AdConfig::WeightTable& newConfig) {
  auto kept = Positive(newConfig);
  // An update with nothing positive leaves the old table in place: {"Admob":0} changes nothing,
  // while {"Admob":3,"Chartboost":0} leaves Admob as the only entry.
  if (kept.empty()) return false;
  table.clear();
  for (auto& [name, weight] : kept) table.emplace(name, weight);
  return true;
}

}  // namespace

// A rejected update is not saved either. An accepted one writes all three tables, not just this
// one.
void AdConfig::UpdateAdConfig(const WeightTable& newConfig) {
  if (Replace(AdWeight, newConfig)) SyncAdConfig();
}
void AdConfig::UpdateInterstitialConfig(const WeightTable& newConfig) {
  if (Replace(InterstitialWeight, newConfig)) SyncAdConfig();
}
void AdConfig::UpdateOfferwallConfig(const WeightTable& newConfig) {
  if (Replace(OfferwallWeight, newConfig)) SyncAdConfig();
}

void AdConfig::SyncAdConfig() {
  const std::pair<std::string_view, const WeightTable*> tables[] = {
      {AD_GLOBAL_KEY, &AdWeight}, {AD_INTERSIT_GLOBAL, &InterstitialWeight}, {AD_OFFERWALL_GLOBAL, &OfferwallWeight}};
  for (const auto& [key, table] : tables) {
    // Starting from an object makes an empty table save as {}, which ParseWeights accepts on the
    // next load; null would be refused.
    json object = json::object();
    for (const auto& [name, weight] : *table) object[name] = weight;
    const std::string text = object.dump();
    if (!text.empty()) CorvaneKit::Utils::SaveToLocal(std::string(key), text);
  }
}

void AdConfig::ReloadConfigs() {
  PluginsInfoManager& plugins = PluginsInfoManager::Instance();

  // Ecpm floors of an ad network's record (only the Android interstitial list is read).
  auto processEcpmInfo = [this](const AdsPluginInfoBase& record) {
    for (const KVPair& pair : record.AndroidInterstitialPlacementsWithEcpmFloor) {
      // A malformed floor is logged and skipped, so a floor already held for that placement stays.
      // If a placement is listed twice, the later valid value wins.
      if (auto floor = ParseFloat(pair.value))
        AdUnitPlacementEcpmDic[pair.key] = *floor;
      else
        engine::Debug::LogError("placement " + pair.key + " ecpm value format error. value is " + pair.value +
                                ". error is not a number");
    }
  };
  // Rebuilds a table from the plugin records. Networks that are unused, have no record or have no
  // positive weight are passed over, and their floors are not read.
  auto defaults = [&](WeightTable& table, std::span<const std::string_view> names, bool interstitial, bool floors) {
    table.clear();
    for (std::string_view name : names) {
      if (!plugins.UsePlugin(name)) continue;
      auto record = plugins.GetPluginConfig<AdsPluginInfoBase>(name);
      if (!record) continue;
      const int weight = interstitial ? record->interstitialWeight : record->adsWeight;
      if (weight <= 0) continue;
      table[std::string(name)] = weight;
      if (floors) processEcpmInfo(*record);
    }
  };

  struct Source {
    std::string_view key;
    // A reference, so the loop below fills the member table directly.
    WeightTable& table;
    std::span<const std::string_view> names;
    bool interstitial;
    bool floors;
  };
  const Source sources[] = {{AD_GLOBAL_KEY, AdWeight, kWeightedNetworks, false, true},
                            {AD_INTERSIT_GLOBAL, InterstitialWeight, kWeightedNetworks, true, true},
                            {AD_OFFERWALL_GLOBAL, OfferwallWeight, kOfferwallNetworks, false, false}};
  for (const Source& source : sources) {
    // A failed read is logged and falls back to the configured weights, empty text does the same
    // silently, and a valid table skips the fallback.
    const auto stored = CorvaneKit::Utils::ReadFromLocal(std::string(source.key), "");
    const std::string text = stored.value.value_or("");
    if (stored.Failed()) {
      engine::Debug::LogError("AdConfig: the stored table \"" + std::string(source.key) +
                              "\" cannot be read; the configured weights are used");
    } else if (!text.empty()) {
      if (auto parsed = ParseWeights(text)) {
        // A stored table rules even when it keeps no positive weight.
        Replace(source.table, *parsed);
        continue;
      }
      engine::Debug::LogError("AdConfig: the stored table \"" + std::string(source.key) +
                              "\" is not a table of weights; the configured weights are used");
    }
    defaults(source.table, source.names, source.interstitial, source.floors);
  }
  // Saves the configured weights as well, so the next load finds them in storage and takes them
  // from there.
  SyncAdConfig();
}

AdsPlacementEcpmMap& AdsPlacementEcpmMap::Instance() {
  return InstanceOf<AdsPlacementEcpmMap>([] { return new AdsPlacementEcpmMap(); });
}

void AdsPlacementEcpmMap::Put(std::string_view placement, float ecpm) {
  // Placement "0" is never stored, so GetEcpmFloor returns 0 for it.
  if (placement == "0") return;
  m_PlacementEcpmMap[std::string(placement)] = ecpm;
}

float AdsPlacementEcpmMap::GetEcpmFloor(std::string_view placement) const {
  const auto it = m_PlacementEcpmMap.find(placement);
  return placement.empty() || it == m_PlacementEcpmMap.end() ? 0.0f : it->second;
}

// Highest floor first, with weight breaking ties and null units last. Floor and weight pairs
// (2,1), (1,9), (2,5) become (2,5), (2,1), (1,9). The sort is not stable, so fully equal units may
// land in any order.
void AdDispatcher::SortAdUnits(std::vector<AdsUnitPtr>& sources) {
  if (sources.size() <= 1) return;
  // A strict weak order even for null units and floors that are not numbers.
  auto floorOf = [](const AdsUnitPtr& u) { return std::isnan(u->m_EcpmFloor) ? -INFINITY : u->m_EcpmFloor; };
  std::sort(sources.begin(), sources.end(), [&](const AdsUnitPtr& a, const AdsUnitPtr& b) {
    // Two nulls must compare as not less, or std::sort would get an inconsistent order.
    if (!a || !b) return a && !b;
    const float fa = floorOf(a), fb = floorOf(b);
    if (fa != fb) return fa > fb;
    return a->m_Weight > b->m_Weight;
  });
}

// Reorders the caller's list even when nothing is removed. The result is null for an empty list,
// and also when the list holds only null units.
AdsUnitPtr AdDispatcher::PickAdsUnitDefine(std::vector<AdsUnitPtr>& sources, bool removeOriginAdsUnit) {
  if (sources.empty()) return nullptr;
  SortAdUnits(sources);
  // Copied before the erase, which would invalidate a reference to the front element.
  AdsUnitPtr first = sources.front();
  if (removeOriginAdsUnit) sources.erase(sources.begin());
  return first;
}

}  // namespace Adaptra
