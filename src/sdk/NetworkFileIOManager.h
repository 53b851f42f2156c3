#pragma once
// Files fetched by web address (the pictures of mail messages and ranking
// entries). A request is answered from memory when it can; otherwise one
// download per address runs, callers who ask meanwhile join it, and every
// waiting caller gets its result. Below memory sits the disk cache, which
// answers without the network while its entry lasts. Both caches use the key
// of the address (the MD5 of its text), never the address itself.
//
// Requests start on the main thread and their callbacks run there; the fetch
// itself (disk cache, network) runs on a worker thread.
//
//   NetworkFileIOManager::Instance()->GetFileBytesWithUrl(url, [](bool ok, FileBytes data, int32_t status) { ... });
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "engine/Threads.h"
#include "sdk/FileMemoryCacheManager.h"
#include "sdk/HttpDiskCache.h"

namespace CorvaneKit {

// success: a 2xx answer (or a disk-cache hit); data: the body received (on a
// failure, as far as it came); statusCode: the HTTP status, 0 when no answer
// was read or the bytes came from memory.
using FileResponse = std::function<void(bool success, FileBytes data, std::int32_t statusCode)>;

class NetworkFileIOManager : public Manager<NetworkFileIOManager> {
 public:
  std::int32_t streamFragmentSize = 1048576;  // the step in which a download's buffer grows
  std::int32_t timeout = 60;                  // seconds a download may take once connected
  std::uint64_t maxCacheSize = 104857600;     // the disk cache is cut down to this at start
  std::int32_t maxCacheDays = 7;              // disk entries older than this are deleted at start

  // The bytes at once when they are in memory (after calling onResponse with
  // (true, bytes, 0)); otherwise null, and onResponse (may be empty) is called
  // when the download ends. An empty url gives null and no call.
  FileBytes GetFileBytesWithUrl(const std::string& url, FileResponse onResponse);
  // The file's bytes are in the memory cache.
  bool IsImageDownloaded(const std::string& url);
  // Forgets every callback waiting for the url; its download still finishes
  // and fills the caches, and later requests join it as before.
  void RemoveGetFileBytesResponse(const std::string& url);
  // Starts the download of url (one frame long; the fetch goes on in the background).
  engine::Routine DownloadFile(std::string url);
  // The MD5 of the url's UTF-8 bytes as 32 lower-case hex digits; "" for "".
  static std::string Url2Key(std::string_view url);

  // The disk cache, in "HttpCache" under the application's data folder (made
  // by InitImmediately; null before).
  HttpDiskCache* DiskCache() const { return diskCache.get(); }

  ~NetworkFileIOManager() override;

 protected:
  void InitImmediately() override;
  void OnDestroy() override;

 private:
  struct Download;
  static bool Fetch(Download& download);
  void Complete(const std::shared_ptr<Download>& download);
  std::vector<FileResponse> TakeCallbacks(const std::string& key);
  void StopDownloads();

  // Waiting callers per key, in the order they asked.
  std::map<std::string, std::vector<FileResponse>> downloadingActions;
  engine::ReaderWriterLock rwLockOfDownloadingActions;

  std::shared_ptr<HttpDiskCache> diskCache;
  std::mutex downloadsLock;
  std::vector<std::shared_ptr<Download>> downloads;  // running fetches (guarded by downloadsLock)
};

}  // namespace CorvaneKit
