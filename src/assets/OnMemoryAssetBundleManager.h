#pragma once
// The table of open bundles, by bundle name (lower case, "/" folders, ".ab").
// GetAssetBundle is the only operation that counts references; Unload lowers
// the count and closes the bundle once it drops below 1 (or when forced).
// Closing keeps the assets already taken from a bundle.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/VersionInfo.h"

namespace CorvaneKit::Asset {

class AssetBundle;

struct OnMemoryAssetBundle {
  std::string AssetBundleName;
  std::shared_ptr<AssetBundle> Bundle;
  int RefCount = 0;
  void AddRef() { ++RefCount; }
  void Unload() { --RefCount; }
};

class OnMemoryAssetBundleManager {
 public:
  // Nothing for a null bundle or a name already held (an entry is never replaced).
  void AddAssetBundle(const std::shared_ptr<AssetBundle>& assetBundle, const AssetBundleInfo& abInfo);
  // The open bundle, counting one more reference; null (nothing counted) when absent.
  std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& assetBundleName);
  bool CheckAssetBundleExists(const std::string& assetBundleName) const;
  std::vector<std::string> GetNoOnMemoryNames(const std::vector<std::string>& names) const;
  void Unload(const std::string& assetBundleName, bool force = false);
  void Clear();

  // The count of a held bundle; none when it is not held.
  std::optional<int> RefCountOf(const std::string& assetBundleName) const;
  std::size_t Count() const { return onMemoryAssetbundleDictionary.size(); }

 private:
  std::map<std::string, OnMemoryAssetBundle> onMemoryAssetbundleDictionary;
};

}  // namespace CorvaneKit::Asset
