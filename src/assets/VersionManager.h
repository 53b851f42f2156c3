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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "assets/VersionInfo.h"

namespace CorvaneKit::Asset {

enum class AppUpdateResult : int { Newest = 0 };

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

  void StartProtect();
  void StartProtectAndMergeDownloadedVersions(const std::shared_ptr<VersionInfo>& downloadedVersionFile);
  void EndProtect();
  void StartOfflineMode();

 protected:
  void InitImmediately() override;

 private:
  // The built-in record (an empty one, logged, when the text is missing or unreadable).
  std::shared_ptr<VersionInfo> ParseBuiltIn() const;
  engine::Routine ShouldQuiteOffline();
  bool offlineMode = false;
};

}  // namespace CorvaneKit::Asset
