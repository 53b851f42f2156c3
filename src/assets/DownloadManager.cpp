/*
 * Downloads files through a queue: a HEAD request tells the length, a ranged GET continues the
 * partial temporary file, and an md5 check precedes the rename to the final path. The public calls
 * only queue jobs; Update handles replies, then refused jobs, then starts new ones in the free
 * places. Received bytes are appended in the transfer's data callback, which shares its progress
 * with Poll through a Stream. A failed attempt returns to the queue until its retries are used up.
 * Copying packed bundles is a separate path with one routine per file.
 */
#include "assets/DownloadManager.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>

#include "analytics/BIManager.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadFileEvent.h"
#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "assets/VersionInfo.h"
#include "engine/Routine.h"
#include "platform/HttpClient.h"
#include "sdk/DebugUtil.h"
#include "sdk/EventManager.h"
#include "sdk/Utils.h"

namespace CorvaneKit::Asset {
namespace fs = std::filesystem;
using Network::HttpClient;
using Network::HttpRequest;
using Network::HttpState;
using Network::HttpTransfer;
using EventType = BIManager::BiEventCommon;

namespace {

constexpr std::size_t kFragmentBytes = 10240;

void Bi(EventType::CommonGameEventType type, std::vector<std::string> texts) {
  BIManager::Instance().SendCommonGameEvent(type, texts);
}
std::string Num(std::int64_t v) { return std::to_string(v); }

// Whether two files hold the same bytes (read side by side, in blocks): the
// check of a fresh copy against its source, without hashing either.
bool SameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  if (!x || !y) return false;
  // Blocks left unfilled: each read overwrites what it compares.
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  const auto bx = std::make_unique_for_overwrite<char[]>(kBlock);
  const auto by = std::make_unique_for_overwrite<char[]>(kBlock);
  for (;;) {
    x.read(bx.get(), static_cast<std::streamsize>(kBlock));
    y.read(by.get(), static_cast<std::streamsize>(kBlock));
    const std::streamsize nx = x.gcount(), ny = y.gcount();
    if (nx != ny || !std::equal(bx.get(), bx.get() + nx, by.get())) return false;
    if (x.bad() || y.bad()) return false;
    // A short block is the last one. Equal counts mean both files stopped at the same place, and
    // the end-of-file test tells that from a read that stopped for another reason. Files of
    // exactly 65536 bytes take a second round that reads 0 bytes from each.
    if (nx < static_cast<std::streamsize>(kBlock)) return x.eof() && y.eof();
  }
}

// Gives nothing for a missing path or one that is not a regular file. The change time is taken
// beside the modification time because it also moves when a tool sets the modification time back.
std::optional<DownloadManager::FileStatus> StatusOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  DownloadManager::FileStatus status;
  status.device = static_cast<std::uint64_t>(info.st_dev);
  status.inode = static_cast<std::uint64_t>(info.st_ino);
  status.size = static_cast<std::int64_t>(info.st_size);
  status.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  status.modifiedNanos = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  status.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
  status.changedNanos = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
  return status;
}

std::error_code AppendToFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  // Opened afresh in append mode for each piece, so the bytes land at the file's present end; this
  // is what lets a resumed download continue a partial file.
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return {errno, std::generic_category()};
  std::error_code ec;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    ec = {errno ? errno : EIO, std::generic_category()};
  // Closing flushes the buffered bytes, so a full disk may show up only here. An earlier write
  // error is kept as the first cause, and EIO stands in when errno was not set.
  if (std::fclose(file) != 0 && !ec) ec = {errno ? errno : EIO, std::generic_category()};
  return ec;
}

// A missing or unreadable file counts as 0 bytes, which callers take as nothing downloaded yet.
std::int64_t FileLength(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec ? 0 : static_cast<std::int64_t>(size);
}

// The refusal reason for a job that must not be sent, or empty.
std::string Refusal(const DownloadInfo& info) {
  if (!IsSafeRelativePath(info.fileName)) return "the file name leaves the download folder: " + info.fileName;
  if (!IsAllowedResourceUrl(info.url)) return "the address is not HTTPS or loopback: " + info.url;
  return {};
}

}  // namespace

// What the worker writes and the main thread reads.
struct BreakPointDownloader::Stream {
  fs::path path;
  FileAppender appender;
  // Counts the bytes of this attempt only; Poll adds startLength to get the size of the whole
  // partial file.
  std::atomic<std::int64_t> written{0};
  std::atomic<bool> cancelled{false};  // stops writing at once, whatever the transfer does
  std::mutex lock;
  std::error_code writeError;  // under lock
  bool writeFailed = false;    // under lock
  // The bytes written when each batch had been appended, for the main
  // thread's progress report of every batch (under lock).
  std::vector<std::int64_t> batches;
};

// ---- BreakPointDownloader ----

void BreakPointDownloader::StartDownload() {
  DownloadInfo& info = *m_DownloadInfo;
  stream = std::make_shared<Stream>();
  stream->path = info.tempPath;
  // Copied when the download starts, so a later SetFileAppender affects only downloads started
  // after it.
  stream->appender = DownloadManager::Instance()->Appender();
  if (!stream->appender) stream->appender = AppendToFile;
  startLength = info.downloadedSize;

  HttpRequest request;
  request.method = "GET";
  request.url = info.url;
  request.headers = {{"Connection", "keep-alive"}, {"Cache-Control", "no-cache"}};
  request.rangeFirst = static_cast<std::uint64_t>(info.downloadedSize);
  request.rangeLast = static_cast<std::uint64_t>(info.downloadSize);
  request.connectTimeout = std::chrono::seconds(5);
  request.timeout = std::chrono::seconds(20);
  // The callback shares ownership of the stream because the transfer may still deliver data after
  // the downloader has let go of it.
  std::shared_ptr<Stream> s = stream;
  request.onData = [s](std::span<const std::uint8_t> bytes) {
    // Handed on in fragments of at most 10240 bytes, each appended at once.
    for (std::size_t at = 0; at < bytes.size(); at += kFragmentBytes) {
      // Checked before each fragment, so after a cancel at most the fragment being written still
      // reaches the file. A batch of 25000 bytes goes out as 10240, 10240 and 4520; returning
      // false tells the transfer to stop.
      if (s->cancelled.load()) return false;
      auto piece = bytes.subspan(at, std::min(kFragmentBytes, bytes.size() - at));
      if (std::error_code ec = s->appender(s->path, piece)) {
        std::lock_guard guard(s->lock);
        s->writeFailed = true;
        s->writeError = ec;
        return false;
      }
      s->written.fetch_add(static_cast<std::int64_t>(piece.size()), std::memory_order_relaxed);
    }
    std::lock_guard guard(s->lock);
    // Stores the running total, not the batch's own size: two batches of 16384 bytes give 16384
    // and 32768.
    s->batches.push_back(s->written.load(std::memory_order_relaxed));
    return true;
  };
  Bi(EventType::COMMON_GAME_EVENT_TYPE_DOWNLOAD_FILE_START, {info.fileName, Num(info.downloadedSize)});
  m_HttpRequest = HttpClient::Shared().Send(std::move(request));
}

void BreakPointDownloader::CancelDownload(bool retry) {
  DebugUtil::Log("Cancelling download: {0}", m_DownloadInfo->fileName);
  // Set before the abort so that data arriving while the request winds down is no longer written.
  // Both pointers may be null: a partial file that was already whole reaches this point without
  // any GET request.
  if (stream) stream->cancelled.store(true);
  if (m_HttpRequest) m_HttpRequest->Abort();
  if (retry)
    DownloadManager::Instance()->RetryDownload(m_DownloadInfo);
  else
    m_DownloadInfo->result = DownloadResult::ForceAbort;
}

// Called by FinishDownloadTask, possibly from within this object's own Poll, so nothing after that
// call may use the request. A later Poll finds no request and reports itself done.
void BreakPointDownloader::Dispose() {
  if (m_HttpRequest && m_HttpRequest->IsPending()) m_HttpRequest->Abort();
  m_HttpRequest.reset();
}

// True tells Update to drop this download from its list; false keeps it for the next round. All
// consequences of a reply, retry and completion included, happen inside this call.
bool BreakPointDownloader::Poll() {
  if (!m_HttpRequest || !stream) return true;
  DownloadInfo& info = *m_DownloadInfo;
  std::vector<std::int64_t> batches;
  {
    // The list is swapped out so that the lock is held only briefly and the progress callbacks run
    // without it.
    std::lock_guard guard(stream->lock);
    batches.swap(stream->batches);
  }
  // One progress report per written batch, on the main thread.
  for (const std::int64_t written : batches) {
    // With 4096 bytes on disk at the start and 10240 written since, the job reports 14336.
    info.downloadedSize = startLength + written;
    info.OnProgressChange();
    info.currProgress = info.downloadSize > 0
                            ? static_cast<float>(info.downloadedSize) / static_cast<float>(info.downloadSize)
                            : 1;
  }
  // Bytes of a batch cut short by a failed write or a cancel are on the disk too.
  info.downloadedSize = startLength + stream->written.load(std::memory_order_relaxed);
  if (m_HttpRequest->IsPending()) return false;
  OnReply();
  return true;
}

void BreakPointDownloader::OnReply() {
  DownloadInfo& info = *m_DownloadInfo;
  bool writeFailed;
  std::error_code writeError;
  {
    std::lock_guard guard(stream->lock);
    writeFailed = stream->writeFailed;
    writeError = stream->writeError;
  }
  // Looked at before the reply, because a failed write makes the data callback stop the transfer,
  // which could otherwise pass for an unreachable server.
  if (writeFailed) {
    const std::string reason = Utils::IsDiskFull(writeError) ? "DiskFullException" : "IOException";
    EventManager::Instance().Trigger<DownloadFileEvent>()->Data(info.fileName, reason, info.downloadedSize, "").Trigger();
    Bi(EventType::COMMON_GAME_EVENT_TYPE_DOWNLOAD_FILE_FAILURE, {info.fileName, Num(info.downloadedSize), reason});
    DebugUtil::Log("An error occured while downloading {0} due to {1}.Cancelling!", info.fileName, writeError.message());
    info.result = DownloadResult::Failed;
    CancelDownload(true);
    return;
  }
  // An aborted request counts as one without a reply, even when its last
  // bytes arrived before the abort took effect.
  const Network::HttpResponse* reply =
      info.result == DownloadResult::ForceAbort ? nullptr : m_HttpRequest->Response();
  if (!reply) {
    DebugUtil::LogError("Response null. Server unreachable? Try again later. {0}", info.fileName);
    // A forced abort keeps its own result, so that the caller can tell it from a network failure.
    if (info.result != DownloadResult::ForceAbort) info.result = DownloadResult::ServerUnreachable;
    Bi(EventType::COMMON_GAME_EVENT_TYPE_DOWNLOAD_FILE_FAILURE, {info.fileName, "0", "rep=null"});
    CancelDownload(true);
    return;
  }
  // The reply belongs to the transfer, so it must not be read after CancelDownload, which can end
  // the job and release the request.
  if (reply->status < 200 || reply->status > 299) {
    DebugUtil::LogError("Unexpected response from server: {0}, StatusCode = {1}", info.fileName, reply->status);
    std::error_code ec;
    // Status 416 means the server cannot serve the requested range, so the partial file is of no
    // use and the next attempt starts from byte 0. For other errors the data callback has already
    // appended the error body, and the file is cut back to its length before this attempt.
    if (reply->status == 416 && fs::exists(info.tempPath, ec)) {
      fs::remove(info.tempPath, ec);
      info.downloadedSize = 0;
    } else if (FileLength(info.tempPath) > startLength) {
      // An error page is not part of the file: keep only what was there.
      fs::resize_file(info.tempPath, static_cast<std::uintmax_t>(startLength), ec);
      info.downloadedSize = startLength;
    }
    info.result = DownloadResult::Failed;
    Bi(EventType::COMMON_GAME_EVENT_TYPE_DOWNLOAD_FILE_FAILURE, {info.fileName, Num(info.downloadedSize), Num(reply->status)});
    CancelDownload(true);
    return;
  }
  FinishStream();
}

void BreakPointDownloader::FinishStream() {
  DownloadInfo& info = *m_DownloadInfo;
  DebugUtil::Log("Download finished : {0}", info.fileName);
  info.currProgress = 1;
  // Hashes the whole temporary file, not just this attempt's bytes, so a wrong part from an
  // earlier attempt is caught too. It runs within Update and takes longer the larger the file is.
  const std::string md5 = AssetUtils::BuildFileMd5(info.tempPath);
  std::error_code ec;
  bool moved = false;
  if (TrimText(md5) != TrimText(info.fileMd5)) {
    fs::remove(info.tempPath, ec);
    DebugUtil::LogError("md5 error, retry download:" + info.fileName + " =>" + md5 + " ## " + info.fileMd5);
    info.result = DownloadResult::Md5Error;
    info.currProgress = 0;
  } else {
    // The previous version is removed only now, after the new one has passed the md5 check; until
    // then it stays usable.
    if (fs::exists(info.savePath, ec)) fs::remove(info.savePath, ec);
    DebugUtil::Log("md5 check success, move temp to final :" + info.fileName);
    fs::rename(info.tempPath, info.savePath, ec);
    // Noted even when the rename fails, since the old file may already have been removed.
    FilePathTools::NoteBundleFoldersChanged();
    moved = !ec;
    if (!moved) {
      DebugUtil::LogError("An error occured while downloading {0} due to {1}.Cancelling!", info.fileName, ec.message());
      info.result = DownloadResult::Failed;
    } else {
      info.result = DownloadResult::Success;
    }
  }
  EventManager::Instance().Trigger<DownloadFileEvent>()->Data(info.fileName, "finish", info.downloadedSize, "").Trigger();
  Bi(EventType::COMMON_GAME_EVENT_TYPE_DOWNLOAD_FILE_SUCCESS, {info.fileName, Num(info.downloadedSize)});
  // The partial file is gone after an md5 error: the next attempt starts at 0.
  if (info.result == DownloadResult::Md5Error) info.downloadedSize = 0;
  // A failed check or rename goes through the retry path, which ends the job with the result set
  // above once no retries are left.
  if (moved)
    DownloadManager::Instance()->FinishDownloadTask(m_DownloadInfo);
  else
    CancelDownload(true);
}

// ---- DownloadManager ----

DownloadManager::InfoPtr DownloadManager::Queue(InfoPtr info) {
  // Nothing is sent here; the job waits for Update, so the caller holds the pointer before any
  // callback can come.
  pendingDownloads.push_back(info);
  return info;
}

DownloadManager::InfoPtr DownloadManager::DownloadInSeconds(const std::string& filename, const std::string& md5,
                                                            DownloadInfo::CompleteCallback onComplete) {
  return Queue(std::make_shared<DownloadInfo>(FilePathTools::NormalizePath(filename), md5, std::move(onComplete)));
}

DownloadManager::InfoPtr DownloadManager::DownloadInSeconds(const std::string& directoryName,
                                                            const std::string& fileNameWithMd5,
                                                            ActivityResType resType,
                                                            DownloadInfo::CompleteCallback onComplete) {
  auto info = std::make_shared<DownloadInfo>(FilePathTools::NormalizePath(directoryName),
                                             FilePathTools::NormalizePath(fileNameWithMd5), resType,
                                             std::move(onComplete));
  // The folder and the name each go into the address as one name.
  if (!IsBareName(directoryName) || !IsBareName(fileNameWithMd5)) info->url.clear();
  return Queue(std::move(info));
}

DownloadManager::InfoPtr DownloadManager::DownloadInSeconds(const std::string& directoryName,
                                                            const std::string& filename, const std::string& md5,
                                                            DownloadInfo::CompleteCallback onComplete,
                                                            DownloadInfo::ProgressCallback onProgressChange) {
  auto info = std::make_shared<DownloadInfo>(FilePathTools::NormalizePath(directoryName),
                                             FilePathTools::NormalizePath(filename), md5, std::move(onComplete),
                                             std::move(onProgressChange));
  // A job without an address is refused in StartTask, so the caller still learns of it through the
  // completion callback. An empty folder name is allowed because it adds nothing to the address.
  if (!directoryName.empty() && !IsSafeRelativePath(FilePathTools::NormalizePath(directoryName))) info->url.clear();
  return Queue(std::move(info));
}

// A count below the number of running downloads stops none of them: the free places in Update come
// out at zero or less, and nothing new starts until enough have ended.
void DownloadManager::SetMaxDownloadsCount(int count) {
  maxDownloads = count;
  DebugUtil::Log("Set Max Downloads Count:{0}", count);
}

std::map<std::string, std::string> DownloadManager::FiterUpdateFiles(
    const std::map<std::string, std::string>& srcDict) const {
  std::map<std::string, std::string> out;
  const std::string folder = FilePathTools::persistentRootPath_Platform();
  for (const auto& [file, md5] : srcDict) {
    // A refused name is left out of the result, so it is not offered for download.
    if (!IsSafeRelativePath(file)) {
      DebugUtil::LogError("FiterUpdateFiles: refused file name " + file);
      continue;
    }
    const std::string path = folder + "/" + file;
    std::error_code ec;
    // A file in the download folder decides alone: if its md5 differs it is listed, even when the
    // packed set holds the right version. The packed set is asked only when the folder has no such
    // file.
    if (fs::is_regular_file(path, ec)) {
      if (TrimText(AssetUtils::BuildFileMd5(path)) == TrimText(md5)) continue;
    } else if (const std::string packed = FilePathTools::ResolveBundleFile(file);
               !packed.empty() && TrimText(AssetUtils::BuildFileMd5(packed)) == TrimText(md5)) {
      // Not in the download folder (it could not take the packed set), but
      // the packed set holds this very file and the bundle is read from there.
      continue;
    }
    out.emplace(file, md5);
  }
  return out;
}

// An empty function brings back the plain AppendToFile, which StartDownload falls back to.
void DownloadManager::SetFileAppender(FileAppender a) { appender = std::move(a); }

void DownloadManager::Update() {
  // Replies first, on copies: a callback may queue or abort jobs.
  std::vector<InFlight> current;
  // With the list swapped out, whatever a reply adds to inFlight goes into a fresh vector and
  // cannot disturb this loop; both lists are joined afterwards.
  current.swap(inFlight);
  std::vector<InFlight> still;
  for (InFlight& f : current) {
    if (f.head) {
      if (f.head->IsPending()) {
        still.push_back(std::move(f));
        continue;
      }
      // The entry is not kept after its HEAD reply. If a GET follows, OnHeadReply adds a new entry
      // for the downloader.
      OnHeadReply(f.info, f.head);
    } else if (f.downloader) {
      if (!f.downloader->Poll()) still.push_back(std::move(f));
    }
  }
  still.insert(still.end(), std::make_move_iterator(inFlight.begin()), std::make_move_iterator(inFlight.end()));
  inFlight.swap(still);

  std::vector<InfoPtr> refusedNow;
  // Jobs are refused in the pump below, so their callbacks come in the next Update, never within
  // the one that took them from the queue.
  refusedNow.swap(refused);
  for (const InfoPtr& info : refusedNow) FinishDownloadTask(info);

  // The queue pump.
  int free = maxDownloads - downloadThreads();
  // Every job taken uses up a place for this round, even one that is refused or already running.
  // One Update therefore takes at most the free count, and jobs put back meanwhile cannot keep the
  // loop going.
  while (free > 0 && !pendingDownloads.empty()) {
    InfoPtr info = pendingDownloads.front();
    pendingDownloads.pop_front();
    StartTask(info);
    --free;
  }
}

void DownloadManager::StartTask(const InfoPtr& info) {
  // One file name has at most one running task, since two would append to the same temporary file.
  if (m_DownloadingTasks.contains(info->fileName)) {
    DebugUtil::Log("task already in progress :{0}", info->fileName);
    return;
  }
  if (const std::string why = Refusal(*info); !why.empty()) {
    DebugUtil::LogError("Download refused: " + why);
    info->result = DownloadResult::Failed;
    info->retry = 0;
    refused.push_back(info);
    return;
  }
  // Entered before the file work so that RetryDownload finds the entry and removes it. References
  // into a map survive changes to other entries, but this one is dead once its own entry is
  // erased, hence the return after each retry.
  DownloadingTask& task = m_DownloadingTasks[info->fileName];
  task.DownloadInfo = info;
  try {
    // Creating the file before any request brings out a full disk or an unusable folder early.
    // Append mode creates it without cutting off anything that is there.
    if (!fs::exists(info->tempPath)) {
      FilePathTools::CreateFolderByFilePath(info->tempPath);
      std::FILE* created = std::fopen(info->tempPath.c_str(), "ab");
      // The error number travels in the exception so that the handler can tell a full disk from
      // other failures.
      if (!created) throw std::system_error(errno, std::generic_category(), "create " + info->tempPath);
      std::fclose(created);
    }
  } catch (const std::exception& e) {
    const bool full = Utils::IsDiskFull(&e);
    const std::string reason = full ? "DiskFullException" : "IOException";
    EventManager::Instance().Trigger<DownloadFileEvent>()->Data(info->fileName, reason, 0, "").Trigger();
    Bi(EventType::COMMON_GAME_EVENT_TYPE_DOWNLOAD_FILE_FAILURE, {info->fileName, "0", reason});
    info->result = DownloadResult::Failed;
    RetryDownload(info);
    return;
  }
  // The length of the partial file is the point to resume from, including one left by an earlier
  // attempt.
  info->downloadedSize = FileLength(info->tempPath);

  DebugUtil::Log("Start Download:{0}", info->url);
  HttpRequest head;
  head.method = "HEAD";
  head.url = info->url;
  head.headers = {{"Cache-Control", "no-cache"}};
  head.connectTimeout = std::chrono::seconds(20);
  head.timeout = std::chrono::seconds(20);
  Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_START, {info->fileName, "0", Num(info->retry)});
  task.HeadRequest = HttpClient::Shared().Send(std::move(head));
  // The job is kept beside the request so that its reply can be matched against the task that
  // holds the name by then.
  inFlight.push_back({task.HeadRequest, info, nullptr});
}

void DownloadManager::OnHeadReply(const InfoPtr& info, const std::shared_ptr<HttpTransfer>& head) {
  const Network::HttpResponse* reply = head->Response();
  // This switch only sends statistics; what becomes of the job is decided below from the reply and
  // the task list.
  switch (head->State()) {
    case HttpState::Finished:
      if (!reply || reply->status < 200 || reply->status > 399)
        Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_FAILURE, {info->fileName, "0", Num(info->retry)});
      break;
    case HttpState::Aborted:
      Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_ABORT, {info->fileName, "0", Num(info->retry)});
      break;
    case HttpState::ConnectionTimedOut:
    case HttpState::TimedOut:
      Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_TIMEOUT, {info->fileName, "0", Num(info->retry)});
      break;
    default:
      Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_FAILURE, {info->fileName, "0", Num(info->retry)});
      break;
  }
  auto it = m_DownloadingTasks.find(info->fileName);
  // The job itself is compared, not just its name: after an abort the same file may have been
  // queued and started again, and the old reply must not touch the new task.
  if (it == m_DownloadingTasks.end() || it->second.DownloadInfo != info) {
    DebugUtil::Log("Cancelled Task :{0}", info->fileName);
    return;
  }
  DownloadingTask& task = it->second;
  task.HeadRequest.reset();
  if (!reply) {
    DebugUtil::LogError("Download failed due to network for :{0}", info->fileName);
    if (info->result != DownloadResult::ForceAbort) info->result = DownloadResult::ServerUnreachable;
    RetryDownload(info);
    return;
  }
  if (reply->status != 200 && reply->status != 206) {
    DebugUtil::LogError("statecode = {0}.Response is not ok! for: {1}", reply->status, info->fileName);
    info->result = DownloadResult::Failed;
    RetryDownload(info);
    return;
  }
  const auto lengths = Network::HeaderValues(reply->headers, "Content-Length");
  std::int64_t length = -1;
  if (!lengths.empty()) {
    // With several such headers the last one counts. The whole text has to be a number: "12x" and
    // "-5" are both refused, while 0 is a valid length.
    const std::string text = TrimText(lengths.back());
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() && value >= 0) length = value;
  }
  if (length < 0) {
    DebugUtil::LogError("An error occured during download '{0}' due to {1}", info->fileName,
                        "a missing or malformed Content-Length");
    info->result = DownloadResult::Failed;
    RetryDownload(info);
    return;
  }
  info->downloadSize = length;
  DebugUtil::Log("Will download {0} bytes for  '{1}'", length, info->fileName);
  Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_SUCCESS, {info->fileName, Num(length), Num(info->retry)});
  auto downloader = std::make_shared<BreakPointDownloader>(info);
  // Stored in the task before anything starts, so that an abort can reach the downloader.
  task.Downloader = downloader;
  if (info->downloadedSize > length) {
    // Longer than the file: not a prefix of it, so start again from byte 0.
    std::error_code ec;
    fs::remove(info->tempPath, ec);
    info->downloadedSize = 0;
  }
  if (info->downloadedSize == length) {
    // Nothing left to fetch (an empty file, or a partial file that is already
    // whole): no request with an empty range, straight to the md5 check.
    downloader->stream = std::make_shared<BreakPointDownloader::Stream>();
    // Runs the check at once, with no GET request behind it. The call may erase the task's entry,
    // so the task reference must not be used after it. If the md5 differs, the partial file is
    // deleted and the retry fetches everything.
    downloader->FinishStream();
    return;
  }
  downloader->StartDownload();
  inFlight.push_back({nullptr, info, downloader});
}

void DownloadManager::RetryDownload(const InfoPtr& info) {
  // With the default retry of 3 a job gets four attempts: three failures put it back, leaving 2, 1
  // and 0, and the fourth ends it.
  if (info->retry < 1) {
    FinishDownloadTask(info);
    return;
  }
  --info->retry;
  // The job goes to the back of the queue, behind those already waiting. Its task entry is erased
  // so that StartTask does not take the name for one still in progress.
  pendingDownloads.push_back(info);
  auto it = m_DownloadingTasks.find(info->fileName);
  if (it != m_DownloadingTasks.end() && it->second.DownloadInfo == info) m_DownloadingTasks.erase(it);
}

void DownloadManager::FinishDownloadTask(const InfoPtr& info) {
  info->isFinished = true;
  // The callback runs while the task is still listed, and a new job for the same file only enters
  // the queue here. The task is looked up after the callback because the callback may abort jobs
  // and so empty the list.
  if (info->onComplete) info->onComplete(*info);
  auto it = m_DownloadingTasks.find(info->fileName);
  if (it != m_DownloadingTasks.end() && it->second.DownloadInfo == info) {
    if (it->second.Downloader) it->second.Downloader->Dispose();
    m_DownloadingTasks.erase(it);
  }
}

void DownloadManager::AbortDownloadTask(const std::string& fileName) {
  auto it = m_DownloadingTasks.find(fileName);
  if (it != m_DownloadingTasks.end()) AbortDownloadTask(it->second);
}

// Leaves the entry in the list: after a single abort, the late reply still finds its task and ends
// the job.
void DownloadManager::AbortDownloadTask(DownloadingTask& task) {
  DownloadInfo& info = *task.DownloadInfo;
  if (task.HeadRequest) {
    Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_ABORT, {info.fileName, "0", Num(info.retry)});
    task.HeadRequest->Abort();
  }
  if (task.Downloader) {
    Bi(EventType::COMMON_GAME_EVENT_TYPE_HEAD_FILE_ABORT, {info.fileName, "0", Num(info.retry)});
    task.Downloader->CancelDownload(false);
  }
  info.isFinished = true;
  // With no retries left, the aborted request's late reply finishes the job in RetryDownload
  // instead of queueing it again.
  info.retry = 0;
}

void DownloadManager::AbortAllDownloadTask() {
  // Keeps a nested call from starting the sweep a second time.
  if (isAborting) return;
  isAborting = true;
  pendingDownloads.clear();
  std::vector<DownloadingTask> tasks;
  // The copies share the job, request and downloader pointers with the listed tasks, so aborting a
  // copy aborts the real one without walking the live list.
  for (auto& [name, task] : m_DownloadingTasks) tasks.push_back(task);
  for (DownloadingTask& task : tasks) AbortDownloadTask(task);
  // With the list empty, a late HEAD reply finds no task and is only logged.
  m_DownloadingTasks.clear();
  pendingDownloads.clear();
  isAborting = false;
}

void DownloadManager::StopAllDownloadTask() { StartRoutine(StopAllRoutine()); }

engine::Routine DownloadManager::StopAllRoutine() {
  // The abort is done in the routine's first step; the routine itself ends a frame later.
  AbortAllDownloadTask();
  co_await engine::NextFrame{};
}

void DownloadManager::CopyBundleToDownloadFolder(const std::string& sourceFolderName,
                                                 const std::string& desFolderName,
                                                 const std::vector<std::string>& fileNames,
                                                 std::function<void()> onComplete,
                                                 std::function<void(const std::exception&)> onError, bool clearDir) {
  std::error_code ec;
  if (clearDir && fs::is_directory(desFolderName, ec)) AssetUtils::Empty(desFolderName);
  if (fileNames.empty()) {
    // Nothing to copy is a finished copy.
    if (onComplete) onComplete();
    return;
  }
  // Shared by all routines of this call. Only a file in place adds to it, so with five names and
  // one failure it stops at 4: onError has been called and onComplete is not.
  auto done = std::make_shared<int>(0);
  for (const std::string& name : fileNames) {
    // Checked with the ending added, as the name is used on disk. A refused name is reported and
    // the others are still copied.
    if (!IsSafeRelativePath(name + ".ab")) {
      if (onError) onError(std::runtime_error("refused bundle name: " + name));
      continue;
    }
    StartRoutine(CopyRoutine(sourceFolderName + "/" + name + ".ab", desFolderName + "/" + name + ".ab", done,
                             fileNames.size(), onComplete, onError));
  }
}

// The parameters are taken by value because the routine lives on after the call that started it
// has returned.
engine::Routine DownloadManager::CopyRoutine(std::string from, std::string to, std::shared_ptr<int> done,
                                             std::size_t total, std::function<void()> onComplete,
                                             std::function<void(const std::exception&)> onError) {
  // The caller gets the error itself, so that a full disk can be told apart.
  std::exception_ptr failure;
  // The copy is built under a side name and renamed once checked, so the final name never shows a
  // half-written file.
  const std::string part = to + ".copying";
  const std::optional<FileStatus> sourceBefore = StatusOf(from);
  if (auto known = checkedCopies.find(to); known != checkedCopies.end()) {
    // An earlier copy is reused only if it came from the same source path and neither file's
    // status has changed since. A missing copy has no status and never matches, for instance after
    // the folder was cleared.
    const bool unchanged = sourceBefore && known->second.source == from && known->second.sourceStatus == *sourceBefore &&
                           StatusOf(to) == known->second.copyStatus;
    if (unchanged) {
      // Waits a frame as a real copy does, so both ways report completion after the same pause.
      co_await engine::NextFrame{};
      if (++*done == static_cast<int>(total) && onComplete) onComplete();
      co_return;
    }
    // Dropped before copying, so a failure below leaves no outdated record behind.
    checkedCopies.erase(known);
  }
  try {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) throw std::runtime_error(from + " copy error: no such file");
    FilePathTools::CreateFolderByFilePath(to);
    if (fs::exists(to, ec)) fs::remove(to);
    if (fs::exists(part, ec)) fs::remove(part);
    fs::copy_file(from, part);
    // The sizes are compared first because that is cheap; the bytes are read only when they agree.
    if (fs::file_size(part) != fs::file_size(from) || !SameBytes(part, from))
      throw std::runtime_error(to + " copy error: the copy does not match its source");
    fs::rename(part, to);
    FilePathTools::NoteBundleFoldersChanged();
    // Kept only when the source did not change while it was copied.
    const std::optional<FileStatus> copyStatus = StatusOf(to);
    // The status taken before the copy must equal the one now. Without a record the next call
    // simply copies again.
    if (sourceBefore && copyStatus && StatusOf(from) == sourceBefore)
      checkedCopies[to] = CheckedCopy{from, *sourceBefore, *copyStatus};
  } catch (...) {
    failure = std::current_exception();
    std::error_code ec;
    // Uses the form that does not throw, so cleaning up cannot hide the first error.
    fs::remove(part, ec);
  }
  if (failure) {
    try {
      // Thrown again to reach the handler with its real type, which lets onError look for a system
      // error inside.
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      DebugUtil::LogError(e.what());
      if (onError) onError(e);
    } catch (...) {
      DebugUtil::LogError(to + " copy error");
      if (onError) onError(std::runtime_error(to + " copy error"));
    }
    co_return;
  }
  co_await engine::NextFrame{};
  // The routine that completes the count makes the one call to onComplete.
  if (++*done == static_cast<int>(total) && onComplete) onComplete();
}

}  // namespace CorvaneKit::Asset
