#include "config/ConfigHubHooks.h"

#include "config/ConfigHubManager.h"
#include "config/ConfigLoader.h"
#include "config/LocaleConfigManager.h"
#include "config/RemoteLevelConfig.h"

namespace Corvane::ConfigHub {

void InstallConfigLoaderHooks() {
  auto& hooks = ConfigLoader::GetHooks();
  hooks.configHub = [] {
    // The ad module belongs to the plug-in layer, which registers it when it exists.
    level::levelConfigManager::Instance().Init();
    ConfigHubManager* hub = ConfigHubManager::Instance();
    hub->AutoSync = true;
    hub->Init();
  };
  hooks.localeTables = [] { Config::LocaleConfigManager::Instance()->InitConfigs(); };
  hooks.textCount = [] { return Config::LocaleConfigManager::Instance()->LoadedTextCount(); };
}

}  // namespace Corvane::ConfigHub
