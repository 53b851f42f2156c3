#pragma once
// One download job and its outcome. The caller keeps the job and reads its
// result and sizes in its completion callback, which comes once, on the main
// thread, when the job ends for good.
#include <cstdint>
#include <functional>
#include <string>

namespace CorvaneKit::Asset {

enum class DownloadResult : int {
  Unknown = -1,
  Success = 0,
  Failed = 1,
  TimeOut = 2,  // never set: a request that times out ends without a reply
  ServerUnreachable = 3,
  Md5Error = 4,
  ForceAbort = 5,
};

// Where the third way of building a job finds its file on the server. `Non`
// names no folder: such a job gets no address and fails unsent.
enum class ActivityResType : int { Non = -1, Activity = 0, Bundle = 1 };

class DownloadInfo {
 public:
  using CompleteCallback = std::function<void(DownloadInfo&)>;
  using ProgressCallback = std::function<void(std::int64_t downloaded, std::int64_t total)>;

  // A bundle of the remote version: its address from the version manager.
  DownloadInfo(std::string filename, std::string md5, CompleteCallback onComplete);
  // A file below the resource server's platform folder: "<folder>/<file>".
  DownloadInfo(const std::string& directoryName, std::string filename, std::string md5, CompleteCallback onComplete,
               ProgressCallback onProgressChange);
  // A name that carries its md5 ("a_b_c_x_<md5>.ab" is the file "a/b/c.ab").
  DownloadInfo(const std::string& directoryName, const std::string& fileNameWithMd5, ActivityResType resType,
               CompleteCallback onComplete);

  std::string fileName;
  std::string fileMd5;
  std::string url;
  std::string savePath;
  std::string tempPath;
  int timeout = 20;
  std::int64_t downloadSize = 0;
  std::int64_t downloadedSize = 0;
  CompleteCallback onComplete;
  ProgressCallback onProgressChange;
  int retry = 3;
  float currProgress = 0;
  bool isFinished = false;
  DownloadResult result = DownloadResult::Unknown;

  void OnProgressChange();

  // Splits a name with md5 into the file's relative path and the md5.
  static void ParseNameWithMd5(const std::string& fileNameWithMd5, std::string& fileName, std::string& md5);

 private:
  void SetPaths();
};

}  // namespace CorvaneKit::Asset
