#pragma once
// The version file: every bundle of one resource version, grouped by bundle
// group, with the hash that tells whether a bundle changed, the md5 that
// checks a downloaded copy and its dependencies. The built-in, local and
// remote copies share this format.
//
// JSON keys are the field names below. A missing key leaves the default (texts
// null, maps and lists empty, flags false, numbers 0); unknown keys are
// ignored; a key of the wrong JSON type makes the whole text unreadable.
// Writing gives every field, compact, in this order; null texts as null.
// Maps keep the order in which entries were added (for a parsed file, the
// order of its keys); lookups over all groups take the first group that holds
// the key.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CorvaneKit::Asset {

using OptText = std::optional<std::string>;

// A map that keeps the order of insertion; small enough for linear lookups.
template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  V* Find(std::string_view key) {
    for (auto& e : entries)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // False (and nothing changes) when the key exists.
  bool Add(std::string key, V value) {
    if (Contains(key)) return false;
    entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  void Set(std::string key, V value) {
    if (V* at = Find(key))
      *at = std::move(value);
    else
      entries.emplace_back(std::move(key), std::move(value));
  }
  void Clear() { entries.clear(); }
  std::size_t Size() const { return entries.size(); }
  bool Empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

enum class AssetState : int { NotExist = 0, ExistInDownLoad = 1 };

struct AssetBundleInfo {
  OptText AssetBundleName;
  std::optional<std::vector<std::string>> DependenciesBundleNames;
  OptText HashString;
  OptText Md5;
  std::uint32_t Crc = 0;
  AssetState State = AssetState::NotExist;
  bool FromOutside = false;
  OptText AssetBundleNameOutside;
  OptText AssetBundleGroupOutside;
  OptText AssetBundlePathOutside;
  bool operator==(const AssetBundleInfo&) const = default;
};

struct ResPublicLibraryCommit {
  OptText CustomName;
  OptText Res_Server_URL_Release;
  OptText Res_Server_URL_Beta;
  OptText Commit;
  bool operator==(const ResPublicLibraryCommit&) const = default;
  // The library's platform folder: the base, "/android/", the commit,
  // "/v10000_0_1". The base is the beta one when `forceBeta` is set or the
  // build is not a release build, else the release one.
  std::string GetResServerURL(bool forceBeta) const;
  // The same folder's version file: ... "/Version.10000.txt".
  std::string GetVersionFileUrl(bool forceBeta) const;

 private:
  const OptText& Base(bool forceBeta) const;
};

class VersionItemInfo {
 public:
  OrderedMap<AssetBundleInfo> AssetBundles;
  OptText Version;
  bool UpdateWholeGroup = false;

  // Keeps the old entry of a key that exists (and logs the duplicate).
  void Add(const std::string& key, const AssetBundleInfo& info);
  void Refresh(const std::string& key, const AssetBundleInfo& info);
  void Refresh(const OrderedMap<AssetBundleInfo>& bundles);
  bool operator==(const VersionItemInfo&) const = default;
};

class VersionInfo {
 public:
  OptText Version;
  OrderedMap<std::shared_ptr<VersionItemInfo>> ResGroups;
  OptText UniqueID;
  OptText EngineVersion;
  std::vector<ResPublicLibraryCommit> ResPublicLibraryCommits;

  // The record of a version file's text; none with the reader's error otherwise.
  static std::optional<VersionInfo> Parse(std::string_view text, std::string& error);
  // Compact JSON of every field, without a line end.
  std::string ToJson() const;

  void Add(const std::string& key, std::shared_ptr<VersionItemInfo> group);
  void Refresh(const std::string& key, std::shared_ptr<VersionItemInfo> group);
  std::shared_ptr<VersionItemInfo> GetVersionItemInfo(std::string_view key) const;
  std::vector<std::string> GetAssetBundlesByKey(std::string_view key) const;
  std::string GetAssetBundleByKeyAndName(std::string_view key, std::string_view name) const;
  std::string GetAssetBundleHash(std::string_view key, std::string_view name) const;
  std::string GetAssetBundleMd5(std::string_view key, std::string_view name) const;
  bool GetAssetBundleFromOutside(std::string_view name) const;
  std::string GetAssetBundleNameOutside(std::string_view name) const;
  // Same texts and libraries; the group objects are shared, not copied.
  VersionInfo Clone() const;

  // Equal content (groups compared by value).
  bool SameContent(const VersionInfo& other) const;
};

// White space trimmed from both ends.
std::string TrimText(std::string_view text);

}  // namespace CorvaneKit::Asset
