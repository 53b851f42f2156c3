#pragma once
// The disk cache below the picture downloads: one file per key in one folder,
// kept between runs within an age and a size limit. Keys are the 32 lower-case
// hexadecimal digits of an address's MD5; any other key is refused, so no key
// can name a file outside the folder.
//
// Each file holds a small header (magic, body length, MD5 of the body) and the
// body. It is written to a temporary file and renamed into place, so a killed
// process or a failed write never leaves a half entry under a key; a file that
// does not check out on reading is deleted and reads as a miss. All
// operations lock for themselves (downloads use the cache from worker threads).
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "sdk/Ciphers.h"

namespace CorvaneKit {

class HttpDiskCache {
 public:
  // The folder is created when missing; IsSupported tells whether that worked.
  explicit HttpDiskCache(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder; }
  bool IsSupported() const { return supported; }

  // 32 lower-case hexadecimal digits, nothing else.
  static bool IsValidKey(std::string_view key);
  // The entry's file inside the folder; nothing for an invalid key.
  std::optional<std::filesystem::path> PathFor(std::string_view key) const;

  // The stored body; nothing when absent, unreadable or damaged (a damaged
  // file is deleted).
  std::optional<Bytes> Read(std::string_view key);
  // Stores the body under the key, replacing an older one; false (logged) when
  // the key is invalid or the file cannot be written.
  bool Write(std::string_view key, ByteView body);
  // Deletes entries stored more than `maxDays` days ago and left-over
  // temporary files, then the oldest entries until at most `maxBytes` remain.
  void Upkeep(int maxDays, std::uint64_t maxBytes);
  // Bytes held by all entries' files.
  std::uint64_t Size() const;

 private:
  std::filesystem::path folder;
  bool supported = false;
  mutable std::mutex lock;
  std::uint64_t tempCounter = 0;  // guarded by lock
};

}  // namespace CorvaneKit
