#pragma once
// The asset settings, loaded once from the built-in resource
// "Settings/AssetConfigController" (JSON with the fields below; absent fields
// keep their defaults): the resource version code, the bundle mode switches,
// the key for enciphered bundles and the bundle groups (which asset folders
// become bundles, which ship inside the app and which come from the shared
// resource library). A missing or malformed resource gives null, and the next
// access tries again. UseAssetBundle may be changed in memory for the rest of
// the process.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit::Asset {

class PretreatmentStreamDelegate;

struct BundleState {
  std::string Path;  // folder with "/" separators, project case; the bundle is Path lower-cased + ".ab"
  bool InInitialPacket = false;
  bool FromOutside = false;
  std::string NameOutside;
  std::string GroupOutside;
  std::string PathOutside;
};

struct BundleGroup {
  std::string GroupName;
  std::string Version;
  int GroupIndex = 0;
  std::vector<BundleState> Paths;
  bool UpdateWholeAB = false;

  // Lower-case paths of the initial-package states that are the game's own
  // (`inside`) or the library's, in list order.
  std::vector<std::string> GetInInitialPacketPaths(bool inside) const;
  std::vector<std::string> GetBundlePaths(bool inside) const;
  // Whether the state of this bundle name (path + ".ab") ships in the app.
  bool IsInInitialPacket(std::string_view path) const;
  std::vector<BundleState> GetOutsideBundles() const;
  std::vector<BundleState> GetInInitialPacketOutsideBundles() const;
  const BundleState* GetBundleByPathOutside(std::string_view path) const;
};

class AssetConfigController {
 public:
  static inline const std::string AssetConfigPath = "Settings/AssetConfigController";

  static AssetConfigController* Instance();
  // Reads the fields present in `json`; false (nothing changed) when it is not
  // an object or a field has the wrong type.
  bool Apply(const nlohmann::json& json, std::string& error);
  // Points the version manager's version code and the asset paths' bundle
  // switch at these settings.
  static void InstallSources();

  bool LocalMode() const { return CopyBundleToDownloadPath; }
  bool BundleMode() const { return !CopyBundleToDownloadPath || UseAssetBundle; }
  // The groups come from the build tooling's expansion (AssetConfigPrototype);
  // nothing is applied at run time.
  void ApplyPrototype() {}
  // Build tooling: logs every path of every group, and "重复:" with the path
  // as an error for one seen before; true when all paths are distinct.
  bool IsPathsNoRepetition() const;

  std::string RootVersion = "v1_0_0";
  std::string IOSRootVersion = "v1_0_0";
  std::string VersionCode = "1";
  std::string IOSVersionCode = "1";
  bool UseAssetBundle = false;
  bool CopyBundleToDownloadPath = false;
  bool ResPubLibraryUseAssetBundle = true;
  std::vector<BundleGroup> Groups;
  std::vector<std::string> ActivityResPaths;
  std::string EnhancedEncryptionSecret;
  // A project's own pre-processing hook; the settings file does not fill it
  // and nothing reads it at run time.
  std::shared_ptr<PretreatmentStreamDelegate> ProjectPretreatmentDelegate;
};

}  // namespace CorvaneKit::Asset
