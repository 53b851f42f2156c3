#pragma once
// What a level needs before the Game state can build it in a test: the main
// thread, an analytics session, an empty save, the economy's clock and the
// sample configuration (world 1).
#include <cstdint>
#include <memory>

#include "engine/BuildPaths.h"
#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "config/ConfigLoader.h"
#include "economy/currency/EconomyClock.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Threads.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace testsupport {

inline void BootLevelServices(std::int64_t clockMs) {
  engine::MainThreadDispatcher::MarkMainThread();
  const std::uint64_t now = CorvaneKit::DeviceHelper::CurrentTimeMillis();
  engine::Preferences::SetString(CorvaneKit::BIManager::SESSION_STATE_KEY,
                                 CorvaneKit::BIManager::SessionState{now, now}.ToJson());
  engine::GameObject::Create("Analytics")->AddComponent<::RMBI>();
  CorvaneKit::BIManager::Instance();
  CorvaneKit::Storage::StorageManager::Instance()->Init({std::make_shared<CorvaneKit::Storage::StorageCommon>(),
                                                         std::make_shared<CorvaneKit::Storage::StorageCook>()});
  Corvane::Economy::SetClock([clockMs] { return clockMs; });
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  Corvane::ConfigLoader::Load(1);
}

}  // namespace testsupport
