#pragma once
// Downloaded files kept in memory by key, least recently used out first,
// within a total and a per-file size limit. The bytes are what the game turns
// into a picture; they are shared read-only, so no reader can change a kept
// entry. Every operation locks for itself (callable from any thread; the
// lock is not re-entrant and is never held while calling out).
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/Singleton.h"
#include "engine/Threads.h"
#include "sdk/Ciphers.h"

namespace CorvaneKit {

// A file's bytes; null stands for "no file".
using FileBytes = std::shared_ptr<const Bytes>;

class FileMemoryCacheManager : public Manager<FileMemoryCacheManager> {
 public:
  struct CacheEntry {
    FileBytes data;
  };

  std::int32_t maxMemoryCacheSize = 52428800;           // all entries together
  std::int32_t maxSingleFileMemoryCacheSize = 5242880;  // a file this long or longer is not kept

  // Keeps the bytes as the most recently used entry, pushing out the least
  // recently used ones as far as needed. Missing data, an empty key or a file
  // of maxSingleFileMemoryCacheSize bytes or more is ignored.
  void AddDataToMemoryCache(const std::string& key, FileBytes data);
  // The bytes, or null; a hit makes the entry the most recently used.
  FileBytes GetDataFromMemoryCache(const std::string& key);
  void ClearMemoryCache();
  // Bytes held by all entries.
  std::int32_t CurrentMemoryCacheSize() const;

 private:
  using Entries = std::list<std::pair<std::string, CacheEntry>>;  // least to most recently used
  Entries dataMemoryCache;
  std::unordered_map<std::string, Entries::iterator> index;  // key -> its place in dataMemoryCache
  std::int64_t currentMemoryCacheSize = 0;
  mutable engine::ReaderWriterLock rwLockOfDataMemoryCache;
};

}  // namespace CorvaneKit
