/*
 * Holds the open bundles in a map from bundle name to bundle and reference count. A bundle enters
 * with a count of 0, and GetAssetBundle and Unload then move the count up and down. The name
 * passed to them must be the one AddAssetBundle stored the bundle under.
 */
#include "assets/OnMemoryAssetBundleManager.h"

#include "assets/AssetBundle.h"

namespace CorvaneKit::Asset {

void OnMemoryAssetBundleManager::AddAssetBundle(const std::shared_ptr<AssetBundle>& assetBundle,
                                                const AssetBundleInfo& abInfo) {
  if (!assetBundle) return;
  std::string name = abInfo.AssetBundleName.value_or("");
  // Without a name in the info, the bundle's own name is used with each "_" turned into "/", so
  // "ui_main.ab" is held as "ui/main.ab".
  if (name.empty()) {
    name = assetBundle->name();
    for (char& c : name)
      if (c == '_') c = '/';
  }
  if (onMemoryAssetbundleDictionary.count(name)) return;
  onMemoryAssetbundleDictionary.emplace(name, OnMemoryAssetBundle{assetBundle->name(), assetBundle, 0});
}

std::shared_ptr<AssetBundle> OnMemoryAssetBundleManager::GetAssetBundle(const std::string& assetBundleName) {
  auto it = onMemoryAssetbundleDictionary.find(assetBundleName);
  if (it == onMemoryAssetbundleDictionary.end()) return nullptr;
  ++it->second.RefCount;
  return it->second.Bundle;
}

bool OnMemoryAssetBundleManager::CheckAssetBundleExists(const std::string& assetBundleName) const {
  return onMemoryAssetbundleDictionary.count(assetBundleName) > 0;
}

std::vector<std::string> OnMemoryAssetBundleManager::GetNoOnMemoryNames(const std::vector<std::string>& names) const {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!CheckAssetBundleExists(n)) out.push_back(n);
  return out;
}

void OnMemoryAssetBundleManager::Unload(const std::string& assetBundleName, bool force) {
  auto it = onMemoryAssetbundleDictionary.find(assetBundleName);
  if (it == onMemoryAssetbundleDictionary.end()) return;
  --it->second.RefCount;
  // After two GetAssetBundle calls the count is 2: the first Unload leaves 1, the second gives 0
  // and closes. A bundle that was added but never fetched goes to -1 and closes at the first
  // Unload.
  if (it->second.RefCount < 1 || force) {
    if (it->second.Bundle) it->second.Bundle->Unload(false);
    onMemoryAssetbundleDictionary.erase(it);
  }
}

void OnMemoryAssetBundleManager::Clear() {
  for (auto& [name, entry] : onMemoryAssetbundleDictionary)
    if (entry.Bundle) entry.Bundle->Unload(false);
  onMemoryAssetbundleDictionary.clear();
}

std::optional<int> OnMemoryAssetBundleManager::RefCountOf(const std::string& assetBundleName) const {
  auto it = onMemoryAssetbundleDictionary.find(assetBundleName);
  if (it == onMemoryAssetbundleDictionary.end()) return std::nullopt;
  return it->second.RefCount;
}

}  // namespace CorvaneKit::Asset
