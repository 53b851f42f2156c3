#pragma once
// Where resource files live: the download folder from which every bundle is
// loaded ("<persistent>/DownLoad/android"), the folder of assets packed into
// the app, the resource server's platform folder, and the small file and
// folder helpers the asset code shares. Paths are derived from the engine's
// persistent data folder and built-in resource root each time they are asked
// for, so a test that moves those folders gets the new places.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit::Asset {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

class FilePathTools {
 public:
  static inline const std::string targetName = "android";

  static std::string downLoadPath();                 // "<persistent>/DownLoad/"
  static std::string persistentRootPath_Platform();  // the download folder
  static std::string persistentRootPath_Platform_ForUrlLoad();  // "file:///" + the download folder
  // The bundles packed into the app package: "<built-in>/android" unless
  // SetPackedAssets named the build's packed folder.
  static std::string packedAssetsPath_Platform();
  static std::string packedAssetsPath_Platform_ForUrlLoad();
  // The app package's packed bundles and their version file (the built-in
  // version file); empty paths go back to the built-in resources' places.
  static void SetPackedAssets(std::filesystem::path bundlesFolder, std::filesystem::path versionFile);
  // The packed version file that SetPackedAssets named; empty when none.
  static const std::filesystem::path& PackedVersionFile();
  // The resource server's platform folder: ResServerURL + "android", no trailing "/".
  static std::string AssetBundleDownloadPath();
  // Where assets load from: the download folder as an address while the asset
  // settings use bundles, else the engine's data folder.
  static std::string AssetBundleLoadPath();
  // The asset settings' "use bundles" switch (the asset settings fill it).
  static void SetUseAssetBundleSource(std::function<bool()> source);
  // True when the asset settings say the game reads its built-in resource
  // files instead of bundles; false while the settings have not said so.
  static bool ReadsBuiltInFiles();

  static std::string GetBundleLoadPath(std::string_view relativePath);
  static bool IsFileExists(std::string_view path);
  // The file a bundle is read from: the download folder's (GetBundleLoadPath)
  // when it is there, else the packed set's copy, so that a device whose
  // download folder could not take the packed set (a full or read-only disk)
  // still plays from it; empty when neither holds the bundle. A miss is kept
  // for the folders it was found under until a writer of either folder calls
  // NoteBundleFoldersChanged or the world resets; a hit is read afresh.
  static std::string ResolveBundleFile(std::string_view relativePath);
  // Every writer of the download folder or the packed folder calls this once
  // a file there is written or moved into place (a download, a hot update's
  // marker, the packed set's export, a repair copy): the kept misses go.
  static void NoteBundleFoldersChanged();
  static std::string NormalizePath(std::string_view path);
  static std::string NormalizeDirectory(std::string_view path);
  static std::string GetDirectoryName(std::string_view path);
  static std::string GetDirectoryPath(std::string_view path);
  static std::string GetFileName(std::string_view path);
  static std::string GetFileExtension(std::string_view name);
  static std::string GetAssetEditorPath(std::string_view path);
  static std::string GetRelativePath(std::string_view fullPath);
  // The first occurrence replaced; `str` unchanged when `oldValue` does not occur.
  static std::string ReplaceFirst(std::string_view str, std::string_view oldValue, std::string_view newValue);

  // These let the platform's errors (std::filesystem::filesystem_error) reach the caller.
  static void CreateFolder(const std::string& path);
  static void CreateFolderByFilePath(const std::string& path);
  static void CreateDirectory(const std::string& filePath);
  static void CopyFile(const std::string& fromFilePath, const std::string& toFilePath);
  static void CopyDirectory(const std::string& sourceDirectory, const std::string& targetDirectory);
  static void Copy(const std::string& sourceDirectory, const std::string& targetDirectory);
  // True when the folder is gone (an absent folder counts); waits 200 ms after
  // deleting. A failure logs a warning and gives false.
  static bool DeleteDirectory(const std::string& path, bool recursive);

  // Every file of the tree, each subfolder's content before the folder's own
  // files; ".meta" files left out. Empty for a missing folder.
  static std::vector<std::filesystem::path> GetFiles(const std::string& path);
  static std::vector<std::string> GetFiles(const std::string& path, const std::string& regexPattern,
                                           SearchOption searchOption);
  static std::vector<std::string> GetDirectories(const std::string& path, const std::string& regexPattern,
                                                 SearchOption searchOption);
  static std::vector<std::string> GetDirectoriesEx(const std::string& path, const std::string& regexPatternPath,
                                                   SearchOption searchOption);
  static std::vector<std::string> SelectEntries(const std::vector<std::string>& entries,
                                                const std::string& selectPattern);
  static std::vector<std::string> SelectEntriesEx(const std::vector<std::string>& entries,
                                                  const std::string& selectFullPattern);
};

}  // namespace CorvaneKit::Asset
