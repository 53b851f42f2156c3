#include "sdk/NetworkFileIOManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <span>
#include <thread>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Threads.h"
#include "platform/HttpClient.h"
#include "sdk/Ciphers.h"
#include "sdk/DebugUtil.h"

namespace CorvaneKit {

namespace {

// Where the streamed body of one download collects (written on the HTTP worker).
struct Sink {
  std::mutex lock;
  Bytes bytes;
  std::size_t growthStep = 1;
  std::atomic<bool> cancel{false};

  bool Append(std::span<const std::uint8_t> piece) {
    if (cancel.load(std::memory_order_acquire)) return false;  // aborts the transfer
    std::lock_guard guard(lock);
    if (bytes.capacity() < bytes.size() + piece.size())
      bytes.reserve(std::max(bytes.capacity() * 2, bytes.size() + piece.size() + growthStep));
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return true;
  }
};

}  // namespace

// One fetch, shared by the main thread and its worker. The outcome fields are
// written by the worker before it posts the completion and read after it.
struct NetworkFileIOManager::Download {
  std::string url;
  std::string key;
  std::int32_t timeoutSeconds = 60;
  std::shared_ptr<HttpDiskCache> disk;
  engine::Ref<NetworkFileIOManager> owner;  // read on the main thread only
  std::shared_ptr<Sink> sink = std::make_shared<Sink>();
  std::mutex lock;  // guards transfer
  std::shared_ptr<Network::HttpTransfer> transfer;
  std::thread worker;

  bool answered = false;  // a response was read to its end
  bool success = false;
  std::int32_t status = 0;

  ~Download() {
    if (!worker.joinable()) return;
    if (worker.get_id() == std::this_thread::get_id()) worker.detach();
    else worker.join();
  }
};

std::string NetworkFileIOManager::Url2Key(std::string_view url) {
  if (url.empty()) return {};
  return Hash::ToHex(Hash::MD5(AsBytes(url)));
}

void NetworkFileIOManager::InitImmediately() {
  Manager<NetworkFileIOManager>::InitImmediately();
  diskCache = std::make_shared<HttpDiskCache>(engine::Application::PersistentDataPath() / "HttpCache");
  if (diskCache->IsSupported()) diskCache->Upkeep(maxCacheDays, maxCacheSize);
  DebugUtil::Log("http cache is support : {0}", diskCache->IsSupported());
  DebugUtil::Log("http cache path : {0}", diskCache->Folder().string());
}

FileBytes NetworkFileIOManager::GetFileBytesWithUrl(const std::string& url, FileResponse onResponse) {
  if (url.empty()) {
    DebugUtil::LogWarning("GetFileBytesWithUrl url is null or empty");
    return nullptr;
  }
  const std::string key = Url2Key(url);
  if (FileBytes bytes = FileMemoryCacheManager::Instance()->GetDataFromMemoryCache(key)) {
    if (onResponse) onResponse(true, bytes, 0);
    return bytes;
  }
  bool start = false;
  {
    engine::WriteGuard guard(rwLockOfDownloadingActions);
    auto waiting = downloadingActions.find(key);
    start = waiting == downloadingActions.end();
    if (start) waiting = downloadingActions.emplace(key, std::vector<FileResponse>{}).first;
    if (onResponse) waiting->second.push_back(std::move(onResponse));
  }
  if (start) StartRoutine(DownloadFile(url));
  return nullptr;
}

bool NetworkFileIOManager::IsImageDownloaded(const std::string& url) {
  const std::string key = Url2Key(url);
  return !key.empty() && FileMemoryCacheManager::Instance()->GetDataFromMemoryCache(key) != nullptr;
}

void NetworkFileIOManager::RemoveGetFileBytesResponse(const std::string& url) {
  engine::WriteGuard guard(rwLockOfDownloadingActions);
  if (auto waiting = downloadingActions.find(Url2Key(url)); waiting != downloadingActions.end())
    waiting->second.clear();
}

engine::Routine NetworkFileIOManager::DownloadFile(std::string url) {
  auto download = std::make_shared<Download>();
  download->url = url;
  download->key = Url2Key(url);
  download->timeoutSeconds = timeout;
  download->disk = diskCache;
  download->owner = this;
  download->sink->growthStep = static_cast<std::size_t>(std::max(streamFragmentSize, 1));
  {
    std::lock_guard guard(downloadsLock);
    downloads.push_back(download);
  }
  download->worker = std::thread([download] {
    bool report = true;
    try {
      report = Fetch(*download);
    } catch (const std::exception& error) {
      download->answered = false;  // reported like a download that got no answer
      DebugUtil::LogError("download failed : {0} {1}", download->url, error.what());
    }
    if (report)
      engine::MainThreadDispatcher::Post([download] {
        if (NetworkFileIOManager* owner = download->owner.Get()) owner->Complete(download);
      });
  });
  co_await engine::NextFrame{};
}

// On the worker: the disk cache first, then the network; a complete 200 answer
// is stored on disk before the main thread hears of it. False when the
// manager stopped the download (nobody is to hear of it).
bool NetworkFileIOManager::Fetch(Download& d) {
  Sink& sink = *d.sink;

  if (std::optional<Bytes> cached = d.disk ? d.disk->Read(d.key) : std::nullopt) {
    std::lock_guard guard(sink.lock);
    sink.bytes = std::move(*cached);
    d.answered = d.success = true;
    d.status = 200;
    return true;
  }

  Network::HttpRequest request;
  request.url = d.url;
  request.timeout = std::chrono::seconds(d.timeoutSeconds);
  request.onData = [target = d.sink](std::span<const std::uint8_t> piece) { return target->Append(piece); };
  auto transfer = Network::HttpClient::Shared().Send(std::move(request));
  {
    std::lock_guard guard(d.lock);
    d.transfer = transfer;
  }
  while (!transfer->WaitFor(std::chrono::milliseconds(50)))
    if (sink.cancel.load(std::memory_order_acquire)) transfer->Abort();
  if (sink.cancel.load(std::memory_order_acquire)) return false;  // the manager is going away

  if (const Network::HttpResponse* response = transfer->Response()) {
    d.answered = true;
    d.status = static_cast<std::int32_t>(response->status);
    d.success = d.status >= 200 && d.status < 300;
    std::lock_guard guard(sink.lock);
    if (d.status == 200 && d.disk) d.disk->Write(d.key, sink.bytes);
  }
  return true;
}

void NetworkFileIOManager::Complete(const std::shared_ptr<Download>& download) {
  {
    std::lock_guard guard(downloadsLock);
    std::erase(downloads, download);
  }
  if (download->worker.joinable()) download->worker.join();  // it posted this as its last act
  Bytes& bytes = download->sink->bytes;  // no writer is left

  if (download->answered) {
    DebugUtil::Log("download finished : {0} , isSuccess : {1} , StatusCode : {2}", download->url, download->success,
                   download->status);
    if (download->success)
      FileMemoryCacheManager::Instance()->AddDataToMemoryCache(download->key, std::make_shared<const Bytes>(bytes));
  } else {
    DebugUtil::LogError("download unfinished : {0}", download->url);
  }

  std::vector<FileResponse> callbacks = TakeCallbacks(download->key);
  if (callbacks.empty()) return;
  const FileBytes delivered = std::make_shared<const Bytes>(std::move(bytes));
  const bool success = download->answered && download->success;
  const std::int32_t status = download->answered ? download->status : 0;
  for (FileResponse& callback : callbacks) callback(success, delivered, status);
}

std::vector<FileResponse> NetworkFileIOManager::TakeCallbacks(const std::string& key) {
  engine::WriteGuard guard(rwLockOfDownloadingActions);
  auto waiting = downloadingActions.find(key);
  if (waiting == downloadingActions.end()) return {};
  std::vector<FileResponse> callbacks = std::move(waiting->second);
  downloadingActions.erase(waiting);
  return callbacks;
}

void NetworkFileIOManager::StopDownloads() {
  std::vector<std::shared_ptr<Download>> running;
  {
    std::lock_guard guard(downloadsLock);
    running.swap(downloads);
  }
  for (const auto& d : running) {
    d->sink->cancel.store(true, std::memory_order_release);
    std::lock_guard guard(d->lock);
    if (d->transfer) d->transfer->Abort();
  }
  for (const auto& d : running)
    if (d->worker.joinable()) d->worker.join();
  engine::WriteGuard guard(rwLockOfDownloadingActions);
  downloadingActions.clear();
}

void NetworkFileIOManager::OnDestroy() { StopDownloads(); }

NetworkFileIOManager::~NetworkFileIOManager() { StopDownloads(); }

}  // namespace CorvaneKit
