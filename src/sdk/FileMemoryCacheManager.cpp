/*
 * Keeps entries in a list ordered by use, with a map from key to list position, and a running byte
 * total that both adding and clearing update. All three change together under the write lock.
 */
#include "sdk/FileMemoryCacheManager.h"

#include <algorithm>
#include <iterator>

#include "sdk/DebugUtil.h"
#include "engine/Threads.h"

namespace CorvaneKit {

void FileMemoryCacheManager::AddDataToMemoryCache(const std::string& key, FileBytes data) {
  if (!data || key.empty() || data->size() >= static_cast<std::size_t>(std::max(maxSingleFileMemoryCacheSize, 0)))
    return;
  const auto length = static_cast<std::int64_t>(data->size());
  std::int64_t total;
  {
    engine::WriteGuard guard(rwLockOfDataMemoryCache);
    if (auto found = index.find(key); found != index.end()) {
      // A replaced key gives its bytes back first, so they are not counted against the new entry.
      currentMemoryCacheSize -= static_cast<std::int64_t>(found->second->second.data->size());
      dataMemoryCache.erase(found->second);
      index.erase(found);
    }
    // Push out from the least recently used end only as much as the new entry needs.
    std::int64_t chosen = 0;
    // With 50,000,000 bytes held, a new 4,000,000 and the default limit, 1,571,200 must go: two
    // oldest entries of 1,000,000 each leave 52,000,000 in all.
    while (currentMemoryCacheSize + length - chosen > maxMemoryCacheSize && !dataMemoryCache.empty()) {
      auto& [oldKey, entry] = dataMemoryCache.front();
      chosen += static_cast<std::int64_t>(entry.data->size());
      // The key is a reference into the front entry, so the index is cleared before the pop.
      index.erase(oldKey);
      dataMemoryCache.pop_front();
    }
    currentMemoryCacheSize -= chosen;
    dataMemoryCache.emplace_back(key, CacheEntry{std::move(data)});
    index[key] = std::prev(dataMemoryCache.end());
    currentMemoryCacheSize += length;
    total = currentMemoryCacheSize;
  }
  DebugUtil::Log("File data memory cache size : {0}", total);
}

FileBytes FileMemoryCacheManager::GetDataFromMemoryCache(const std::string& key) {
  if (key.empty()) return nullptr;
  engine::WriteGuard guard(rwLockOfDataMemoryCache);
  auto found = index.find(key);
  if (found == index.end()) return nullptr;
  // A hit reorders the list, hence the write lock; splice keeps the stored iterator valid.
  dataMemoryCache.splice(dataMemoryCache.end(), dataMemoryCache, found->second);
  return found->second->second.data;
}

void FileMemoryCacheManager::ClearMemoryCache() {
  engine::WriteGuard guard(rwLockOfDataMemoryCache);
  dataMemoryCache.clear();
  index.clear();
  currentMemoryCacheSize = 0;
}

std::int32_t FileMemoryCacheManager::CurrentMemoryCacheSize() const {
  engine::ReadGuard guard(rwLockOfDataMemoryCache);
  return static_cast<std::int32_t>(currentMemoryCacheSize);
}

}  // namespace CorvaneKit
