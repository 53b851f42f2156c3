#pragma once
// Two extra sets of downloadable bundles, built and published apart from the
// version files: game maps and home rooms. Each set is a settings object
// ("Settings/CookingGameConfigController", "Settings/NestvaleConfigController",
// JSON with the field names below) that lists one synthesized version entry
// per bundle: its local path, its download path under the set's numbered
// resource version, its md5 per platform (filled from the build's path file)
// and its dependencies. Nothing in the game's loading or download paths uses
// them yet; they are complete on their own. Server addresses are settings;
// the initial-packet address is always the beta server's. Main thread only.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "assets/VersionInfo.h"

namespace CorvaneKit::Asset {

// One record of a set's path file.
struct BaseVersionFileItem {
  std::string batchName;
  std::string sourcePath;
  std::string targetPath;  // "<version code>/<path>.ab"
  std::string md5;
  int versionCode = 0;
};
struct CookingGameVersionFileItem : BaseVersionFileItem {};
struct NestvaleVersionFileItem : BaseVersionFileItem {};

struct BaseFolderInfo {
  std::string Path;
  bool InInitialPacket = false;
};
struct RoomFolderInfo : BaseFolderInfo {};

// One synthesized version entry.
class BaseResFakeInfo {
 public:
  virtual ~BaseResFakeInfo() = default;
  std::string DownloadABPath;
  std::string LocalABPath;
  bool InInitialPacket = false;
  int VersionCode = 0;
  std::string Md5;
  std::string Md5Ios;
  std::string TargetPath;
  std::vector<std::string> DependenciesBundleNames;

  virtual std::string GetDownLoadUrl() const = 0;
  virtual std::string GetDownLoadUrlForInitial() const = 0;
  virtual std::string GetPlatformMd5() const = 0;
};

class CookingGameFakeInfo : public BaseResFakeInfo {
 public:
  CookingGameFakeInfo() = default;
  CookingGameFakeInfo(bool inInitialPacket, const std::string& localPath, const std::string& remotePath);
  std::string GetDownLoadUrl() const override;
  std::string GetDownLoadUrlForInitial() const override;
  std::string GetPlatformMd5() const override { return Md5; }
};

class RoomResFakeInfo : public BaseResFakeInfo {
 public:
  RoomResFakeInfo() = default;
  RoomResFakeInfo(const BaseFolderInfo& baseInfo, const std::string& itemName);
  std::string GetDownLoadUrl() const override;
  std::string GetDownLoadUrlForInitial() const override;
  std::string GetPlatformMd5() const override { return Md5; }
};

struct CookingFolderInfo {
  std::string LocalPath;
  std::string RemotePath;
};
struct CookingMapInfo {
  int LocalId = 0;
  int RemoteId = 0;
  bool InInitialPacket = false;
};

class CookingGameConfigController {
 public:
  static inline const std::string SettingsPath = "Settings/CookingGameConfigController";

  std::string VersionFileName;
  std::string Res_Server_URL_Release;
  std::string Res_Server_URL_Beta;
  std::vector<CookingFolderInfo> FolderPaths;
  std::vector<CookingMapInfo> MapInfos;
  int ResVersionCode = 0;
  std::vector<CookingGameFakeInfo> FakeVersionInfos;

  // Loaded on first use and kept; while the resource is missing or
  // malformed, the defaults (logged) and the next use tries again.
  static CookingGameConfigController& Instance();
  // Beta unless the server settings say RELEASE.
  std::string ResServerURL() const;
  static std::string AssetBundleDownloadPath();
  // First entry whose LocalABPath equals `abPath` ignoring case; null when none.
  const CookingGameFakeInfo* GetRoomResInfoByABPath(std::string_view abPath) const;
  void RefreshMd5(const OrderedMap<CookingGameVersionFileItem>& items, bool isIos);
  // Reads the fields present in `json`; false when it is not an object or a field has the wrong type.
  bool Apply(const nlohmann::json& json);
};

class NestvaleConfigController {
 public:
  static inline const std::string SettingsPath = "Settings/NestvaleConfigController";

  std::string VersionFileName = "pathfile/pathfile_scene.json";
  std::string Res_Server_URL_Release = "https://res.example.invalid/NestvaleRes/";
  std::string Res_Server_URL_Beta = "https://res-beta.example.invalid/NestvaleRes/";
  std::vector<RoomFolderInfo> RoomFolderInfos;
  std::vector<std::string> RoomChildFolders{"2DRes", "Item", "Room"};
  bool UseCommonAnimator = false;
  int ResVersionCode = 0;
  std::vector<RoomResFakeInfo> FakeVersionInfos;

  static NestvaleConfigController& Instance();
  std::string ResServerURL() const;
  static std::string AssetBundleDownloadPath();
  const RoomResFakeInfo* GetRoomResInfoByABPath(std::string_view abPath) const;
  void RefreshMd5(const OrderedMap<NestvaleVersionFileItem>& items, bool isIos);
  bool Apply(const nlohmann::json& json);
};

// Kept for the build tools.
class CookingGameConfigEditor {};
class NestvaleConfigEditor {};

class CommonResUtils {
 public:
  static inline const std::string PlaceholderFileName = "placeholder.txt";
  // Creates the folder when missing, then "placeholder.txt" in it when missing.
  static void AddPlaceholderFile(const std::string& path);
  static int GetRemoteResMapId(int localId) { return localId; }
  static int GetLocalResMapId(int remoteId) { return remoteId; }
};

}  // namespace CorvaneKit::Asset
