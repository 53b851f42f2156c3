#include "config/ConfigHubHooks.h"

#include "analytics/BIManager.h"
#include "config/ChangeableConfig.h"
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
  // The analytics common block: the AB-test group and the hub's user groups.
  CorvaneKit::BIManager::SetCommonBlockSources({
      [] { return CorvaneKit::Asset::ChangeableConfig::Instance().IsTargetPlayer(); },
      [] { return CorvaneKit::Asset::ChangeableConfig::Instance().GetGroups(); },
      [] { return ConfigHubManager::Instance()->GetStatusInfo(); },
  });
}

}  // namespace Corvane::ConfigHub
