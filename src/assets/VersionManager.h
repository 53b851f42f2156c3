#pragma once
// The two version files that decide resource hot update: the local one (what
// the download folder holds, "<download folder>/Version.txt") and the remote
// one (what the resource server offers). Either falls back to the built-in
// file "versionfile/Version" when it is missing, unreadable or unreachable.
// Answers which bundles of a group must be downloaded, records finished
// downloads in the local file and builds a bundle's download address.
// Protect mode (after a first install) and offline mode keep the server out.
//
// Everything runs on the main thread; the remote fetch's reply is looked at
// once a frame by the waiting routine. Bundle keys and the remote version
// name are checked before they become paths or addresses (SafeNames.h).
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/VersionInfo.h"
#include "engine/Singleton.h"

namespace CorvaneKit::Network {
class HttpTransfer;
}

namespace CorvaneKit::Asset {

// The app-version check's verdict: current (or the check failed), a newer
// version exists, or this version is below the lowest supported one.
enum class AppUpdateResult : int { Newest = 0, Suggested = 1, Force = 2 };
std::string AppUpdateResultName(AppUpdateResult result);

class VersionManager : public Manager<VersionManager> {
 public:
  static inline const std::string versionFileName = "Version.txt";
  static constexpr float checkAppVersionCD = 86400;
  static constexpr float downloadRemoteVersionCD = 86400;

  std::shared_ptr<VersionInfo> localVersionFile;
  std::shared_ptr<VersionInfo> remoteVersionFile;
  float lastCheckAppVersionTime = -1;
  float lastDownloadRemoteVersionTime = -1;
  AppUpdateResult versionStatus = AppUpdateResult::Newest;
  int versionCodeOnline = -1;
  bool ProtectMode = false;

  bool OfflineMode() const { return offlineMode; }
  void SetOfflineMode(bool on) { offlineMode = on; }
  std::string RemoteVersionFileName() const;

  // The asset settings' version code text (the asset settings fill it).
  static void SetVersionCodeSource(std::function<std::string()> source);
  static std::string VersionCodeText();

  void LoadVersionFile(std::function<void(bool)> onComplete);
  bool IsVersionInfoValid() const;
  engine::Routine LoadLocalVersionFile(std::function<void()> onComplete);
  engine::Routine LoadRemoteVersionFile(std::function<void(bool)> onComplete);
  // The built-in file's text; empty when the resource is missing.
  std::string GetLocalVersionFileFromResources() const;
  std::shared_ptr<VersionInfo> GetLocalVersion() const { return localVersionFile; }
  std::shared_ptr<VersionInfo> GetRemoteVersion() const { return remoteVersionFile; }
  void SetRemoteVersion(std::shared_ptr<VersionInfo> versionInfo) { remoteVersionFile = std::move(versionInfo); }
  float GetLastDownloadRemoteVersionTime() const { return lastDownloadRemoteVersionTime; }
  std::string GetResRootVersion() const;
  std::string GetResDesplayVersion() const;
  int GetVersionCode() const;
  std::shared_ptr<VersionItemInfo> GetGroupVersion(const std::string& groupName) const;
  std::vector<std::string> GetFilesInGroup(const std::string& groupName);
  AssetBundleInfo GetAssetBundleInfo(const std::string& assetBundleName) const;
  std::optional<std::string> GetRemoteAssetBundleUrl(const std::string& abName) const;
  // Key to expected md5, in key order; keys that would leave the download
  // folder are left out with an error.
  std::map<std::string, std::string> GetUpdateFilesDict(const std::string& groupName,
                                                         const std::string& assetbundleName) const;
  std::vector<std::string> GetUpdateFiles(const std::string& groupName, const std::string& assetbundleName) const;

  void RefreshRemoteToLocal(const std::vector<std::string>& files);
  void RefreshRemoteToLocal(const std::string& groupName, const std::string& assetbundleName);
  // False (logged) when the file could not be written.
  bool SaveVersionFile();
  static bool CreateFile(const std::string& path, const std::string& filename, const std::string& info);
  void SaveInitialVersionFileToDownloadPath();
  std::shared_ptr<VersionInfo> LoadVersionFileInDownloadPath() const;
  bool IsNeedCopyFilesToDownloadPath() const;

  // ---- Start-of-run duties: the app-version check, the repair of a
  // download folder left by another build, the export of the packed bundles.
  static inline const std::string patchLogFileName = "PatchLog.txt";
  static inline const std::string CheckAppVersionWaitTimeKey = "CheckAppVersionWaitTime";
  static inline const std::string InInitialPacketExportedKey = "InInitialPacketExported";
  // `callback` runs exactly once: with the stored status when offline, within
  // the day-long limit, or once the stored wait time has passed (0: the next
  // frame); with the server's verdict when it answers first. A later reply
  // still updates the stored status for the next run.
  void CheckAppVersion(std::function<void(AppUpdateResult)> callback, float nextWaitTimeWhenForce);
  // The same check, answering only with the server's verdict (or Newest on an error).
  void CheckAppVersionSync(std::function<void(AppUpdateResult)> callback);
  bool IsAppInReview() const { return false; }
  int GetIOSVersionCodeOnline() const { return versionCodeOnline; }
  bool IsFirstInstall() const;
  bool IsNeedPatchVersionAfterOverLayInstall() const;
  engine::Routine PatchVersionAfterOverLayInstall(std::function<void()> onCompleted);
  // Copies the packed bundles into the download folder once per build (or
  // always when forced). A copy error ends the export without recording it
  // (it runs again at the next start); `onDone` runs at the end either way.
  engine::Routine CheckInInitialPacketExport(bool forceExport, std::function<void()> onDone = {});
  // How the last export of this process ended. Where the download folder
  // could not take the packed set (a full disk, a folder that cannot be
  // written), bundles are read from the packed set itself and the game says
  // why (the loading screen).
  enum class ExportResult { NotRun, Running, Done, DiskFull, NotWritable, Failed };
  ExportResult LastExportResult() const { return lastExportResult; }
  // "2020.3.34f1" gives 2020, 3, 34; outputs keep their values where nothing is parsed.
  static void GetEngineVersion(const std::string& version, int& big, int& mid, int& min);
  // How many version texts were read through the parser: a text read before
  // (the same bytes) is served from the records kept of the last few.
  static std::size_t VersionTextsRead();
  // The bundle names the export copies, in the asset settings' order (their
  // in-initial-packet paths); unset, nothing is copied and a warning is logged once.
  static void SetInitialPacketPathsSource(std::function<std::vector<std::string>()> source);
  // The reply handler of the check: reads the "minSupportAppVer" entry against
  // the app's own version code and gives the verdict and the next wait time.
  // Throws std::invalid_argument when "force" is neither an object nor a text holding one.
  static std::pair<AppUpdateResult, float> ReadMinSupportAppVer(const std::string& entryJson, int localVersionCode,
                                                                 float nextWaitTimeWhenForce);

  void StartProtect();
  void StartProtectAndMergeDownloadedVersions(const std::shared_ptr<VersionInfo>& downloadedVersionFile);
  void EndProtect();
  void StartOfflineMode();

  // Starts the download of a version file: no cache, 5 s to connect, 10 s in
  // all, at most 16 MiB.
  static std::shared_ptr<Network::HttpTransfer> RequestVersionFile(const std::string& url);

 protected:
  void InitImmediately() override;

 private:
  // The built-in record (an empty one, logged, when the text is missing or unreadable).
  std::shared_ptr<VersionInfo> ParseBuiltIn() const;
  // "<download folder>/Version.txt".
  static std::string LocalFilePath();
  // The record in `text`; null (logged, naming `what`) when it does not parse.
  static std::shared_ptr<VersionInfo> ParseText(const std::string& text, const std::string& what);
  // The same records, shared and read-only, for callers that only read them:
  // no copy is made.
  std::shared_ptr<const VersionInfo> ViewBuiltIn() const;
  static std::shared_ptr<const VersionInfo> ViewText(const std::string& text, const std::string& what);
  engine::Routine ShouldQuiteOffline();
  bool offlineMode = false;
  ExportResult lastExportResult = ExportResult::NotRun;
  void SendAppVersionRequest(std::shared_ptr<std::function<void(AppUpdateResult)>> callback,
                             float nextWaitTimeWhenForce, bool storeWaitTime);
  engine::Routine CallAfterUnscaled(float seconds, std::function<void()> action);
};

}  // namespace CorvaneKit::Asset
