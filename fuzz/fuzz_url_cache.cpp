// URL cache entries: a file found under a key in the download cache's folder
// (left by an earlier run, cut short, or changed on disk) read back, then the
// cache's upkeep over it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "sdk/HttpDiskCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  // One folder per process, so parallel jobs do not share entries.
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("game-fuzz-url-cache-" + std::to_string(::getpid()));
  static CorvaneKit::HttpDiskCache cache(folder);
  if (!cache.IsSupported()) return 0;
  static const std::string key = "0123456789abcdef0123456789abcdef";
  auto path = cache.PathFor(key);
  if (!path) return 0;
  {
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  (void)cache.Read(key);
  (void)cache.Size();
  cache.Upkeep(30, 1u << 20);
  return 0;
}
