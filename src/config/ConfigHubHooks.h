#pragma once
// Fills the configuration step's hooks for the parts this folder owns: the
// config hub (its level module, automatic sync, the first load and request)
// and the main locale tables with their text count; and gives the analytics
// common block the AB-test group and the hub's user groups.
namespace Corvane::ConfigHub {

void InstallConfigLoaderHooks();

}  // namespace Corvane::ConfigHub
