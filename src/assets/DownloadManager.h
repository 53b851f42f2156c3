#pragma once
// Fetches single files (asset bundles) from the resource server into the
// download folder. A job asks for the file's length (HEAD), then fetches the
// missing part with a ranged GET appended to "<file>.temp", so a cut transfer
// resumes where it stopped, even after a restart. The finished file replaces
// the old one only when its md5 matches. A failed attempt is queued again
// while the job's retries last; at most `maxDownloads` jobs run at once.
//
// Everything the caller sees happens on the main thread, in the manager's
// frame step: the queue pump, the HTTP replies and every callback. Bytes are
// written to the partial file on the HTTP worker as they arrive, through the
// file appender (replaceable, so tests can pose as a full disk).
//
// Names from outside must stay inside the download folder and hosts must be
// HTTPS (plain HTTP only to a loopback host): a job that breaks either ends at
// once with Failed and is never sent.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "assets/DownloadInfo.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Network {
class HttpTransfer;
}

namespace CorvaneKit::Asset {

// Appends bytes to a file; an error code when it could not (a full disk is
// std::errc::no_space_on_device). Called on the HTTP worker thread.
using FileAppender = std::function<std::error_code(const std::filesystem::path&, std::span<const std::uint8_t>)>;

// The GET phase of one job.
class BreakPointDownloader {
 public:
  explicit BreakPointDownloader(std::shared_ptr<DownloadInfo> info) : m_DownloadInfo(std::move(info)) {}
  void StartDownload();
  void CancelDownload(bool retry);
  void Dispose();

  std::shared_ptr<DownloadInfo> m_DownloadInfo;
  std::shared_ptr<Network::HttpTransfer> m_HttpRequest;

 private:
  friend class DownloadManager;
  struct Stream;
  // Takes in what the worker wrote; true once the request has ended.
  bool Poll();
  void OnReply();
  void FinishStream();
  std::shared_ptr<Stream> stream;
  std::int64_t startLength = 0;
};

struct DownloadingTask {
  std::shared_ptr<Asset::DownloadInfo> DownloadInfo;
  std::shared_ptr<BreakPointDownloader> Downloader;
  std::shared_ptr<Network::HttpTransfer> HeadRequest;
};

class DownloadManager : public Manager<DownloadManager> {
 public:
  using InfoPtr = std::shared_ptr<DownloadInfo>;
  // What one status read tells of a file; it changes on any write or
  // replacement of the file.
  struct FileStatus {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0, modifiedNanos = 0, changedSeconds = 0, changedNanos = 0;
    bool operator==(const FileStatus&) const = default;
  };

  InfoPtr DownloadInSeconds(const std::string& filename, const std::string& md5,
                            DownloadInfo::CompleteCallback onComplete);
  InfoPtr DownloadInSeconds(const std::string& directoryName, const std::string& fileNameWithMd5,
                            ActivityResType resType, DownloadInfo::CompleteCallback onComplete);
  InfoPtr DownloadInSeconds(const std::string& directoryName, const std::string& filename, const std::string& md5,
                            DownloadInfo::CompleteCallback onComplete, DownloadInfo::ProgressCallback onProgressChange);

  void SetMaxDownloadsCount(int count);
  // The entries whose file is not yet on the device with that md5: in the
  // download folder, or (where that folder lacks it) in the packed set the
  // bundle is then read from.
  std::map<std::string, std::string> FiterUpdateFiles(const std::map<std::string, std::string>& srcDict) const;
  void AbortDownloadTask(const std::string& fileName);
  void AbortDownloadTask(DownloadingTask& task);
  void AbortAllDownloadTask();
  void StopAllDownloadTask();
  void RetryDownload(const InfoPtr& info);
  void FinishDownloadTask(const InfoPtr& info);
  // Copies "<source>/<name>.ab" to "<destination>/<name>.ab" for each name,
  // one per frame; onComplete once all are copied (at once for no names),
  // onError for each copy that fails. A copy is written as
  // "<name>.ab.copying" and takes the bundle's name only once its size and
  // md5 equal the source's: a copy cut short (a full disk, a kill) is never
  // read as a bundle, and a failed one leaves no file of the bundle's name.
  // A bundle this manager copied and checked before is neither written nor
  // compared again while its source (path, size, times, device and inode) and
  // the copy it wrote are both unchanged; any other case copies in full.
  void CopyBundleToDownloadFolder(const std::string& sourceFolderName, const std::string& desFolderName,
                                  const std::vector<std::string>& fileNames, std::function<void()> onComplete,
                                  std::function<void(const std::exception&)> onError, bool clearDir);

  // Empty: the real appender (open, append, close).
  void SetFileAppender(FileAppender appender);
  const FileAppender& Appender() const { return appender; }

  int maxDownloads = 4;
  std::deque<InfoPtr> pendingDownloads;
  std::map<std::string, DownloadingTask> m_DownloadingTasks;
  int downloadThreads() const { return static_cast<int>(m_DownloadingTasks.size()); }
  bool isAborting = false;

  void Update() override;

 private:
  friend class BreakPointDownloader;
  InfoPtr Queue(InfoPtr info);
  void StartTask(const InfoPtr& info);
  void OnHeadReply(const InfoPtr& info, const std::shared_ptr<Network::HttpTransfer>& head);
  engine::Routine StopAllRoutine();
  engine::Routine CopyRoutine(std::string from, std::string to, std::shared_ptr<int> done, std::size_t total,
                              std::function<void()> onComplete, std::function<void(const std::exception&)> onError);

  // Requests on the wire, heard in the frame step even after their task went.
  struct InFlight {
    std::shared_ptr<Network::HttpTransfer> head;
    InfoPtr info;
    std::shared_ptr<BreakPointDownloader> downloader;
  };
  std::vector<InFlight> inFlight;
  // Jobs refused before they were sent; their callback comes in the next step.
  std::vector<InfoPtr> refused;
  FileAppender appender;

  // The copies this manager wrote and checked, by destination path.
  struct CheckedCopy {
    std::string source;
    FileStatus sourceStatus;
    FileStatus copyStatus;
  };
  std::map<std::string, CheckedCopy> checkedCopies;
};

}  // namespace CorvaneKit::Asset
