/*
 * Goes from the file to the list under kKey to parsed rows, and caches the first row. Every
 * failure returns before config_ is set, which is what lets a later call load again.
 */
#include "economy/store/energy/BuyEnergyBundleConfig.h"

#include <optional>

#include "config/ConfigText.h"
#include "engine/Log.h"

namespace Corvane {

std::shared_ptr<Config::BuyEnergyBundleConfig> BuyEnergyBundleConfigManager::GetConfig() {
  // Callers share this one record; they don't get copies.
  if (config_) return config_;
  std::optional<Config::Json> file = Config::LoadConfigFile(kPath, kKey, "Load buy_energy_bundle config error!");
  if (!file) return nullptr;
  const Config::Json* table = Config::Member(*file, kKey);
  if (!table) {
    engine::Debug::LogError(std::string("Load buy_energy_bundle config error! (no \"") + kKey + "\" list)");
    return nullptr;
  }
  auto rows = Config::ReadRecords<Config::BuyEnergyBundleConfig>(table, kPath);
  if (!rows || rows->empty()) {
    engine::Debug::LogError("Load buy_energy_bundle config error! (no record)");
    return nullptr;
  }
  config_ = std::make_shared<Config::BuyEnergyBundleConfig>(std::move(rows->front()));
  return config_;
}

}  // namespace Corvane
