#include "economy/store/cells/StorePooledCell.h"

#include <map>

#include "engine/World.h"

namespace Corvane::StoreCells {

bool& Pooled(const std::string& path) {
  static std::map<std::string, bool> pools;
  static const bool hooked = [] {
    engine::World::AddResetHook([] { pools.clear(); });
    return true;
  }();
  (void)hooked;
  return pools[path];
}

void Clear(const char* path) {
  bool& pooled = Pooled(path);
  if (!pooled) return;
  pooled = false;
  ObjectPoolManager::DestroyAllWithRes(path);
}

}  // namespace Corvane::StoreCells
