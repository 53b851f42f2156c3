#pragma once
// An open bundle file (the CVAB layout of AssetBundleFile.h): its manifest is
// checked when it opens, and each asset is read, md5-checked and decoded when
// it is asked for. An asset's name inside the bundle is its file name without
// extension, compared without case; the asset kind picks the extensions that
// may serve it (ExtensionsOf). An entry checked before from the same,
// unchanged file (same path, size, change time and file id) is not hashed
// again when the file is opened again. Closing drops the file's bytes; assets already
// taken stay usable unless the close unloads them too.
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/LoadedAsset.h"

namespace CorvaneKit::Asset {

class AssetBundle;

// One asynchronous asset load (AssetBundle::LoadAssetAsync): the entry is
// checked and decoded off the main thread while the frames go on. The frame
// step polls IsDone; TakeAsset, on the main thread once done, hands out the
// asset (null when the bundle had no such entry or it does not decode).
class AssetBundleRequest {
 public:
  bool IsDone() const;
  std::shared_ptr<LoadedAsset> TakeAsset();

 private:
  friend class AssetBundle;
  std::future<std::shared_ptr<LoadedAsset>> decoding_;  // invalid: nothing to decode
  std::weak_ptr<AssetBundle> bundle_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Null when the file is missing or not a valid bundle (the reason logged).
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string name);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
  // The secret with which enciphered bundles are read (set once at start from
  // the asset settings; empty: enciphered bundles do not open). Never logged.
  static void SetDecryptionKey(std::string secret);

  // The extensions that serve a kind, in the order they are tried ("" for Any:
  // every extension).
  static const std::vector<std::string>& ExtensionsOf(AssetType type);
  // Decodes bytes as an asset of the kind; null (logged) when they do not decode.
  static std::shared_ptr<LoadedAsset> Decode(std::string assetName, std::string_view extension, AssetType type,
                                             std::span<const std::uint8_t> bytes);

  const std::string& name() const { return name_; }
  bool IsOpen() const { return open_; }
  // The named asset of that kind; null when the bundle has none or is closed.
  std::shared_ptr<LoadedAsset> LoadAsset(std::string_view assetName, AssetType type);
  // The same without blocking: the entry's bytes are copied now, so a close
  // meanwhile does not cut the load short.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, AssetType type);
  // Every entry decoded by its extension; entries that do not decode give null.
  std::vector<std::pair<std::string, std::shared_ptr<LoadedAsset>>> LoadAllAssets();
  std::vector<std::string> EntryNames() const;
  // Closes the bundle; with `unloadAllLoadedObjects` the assets taken from it
  // are destroyed too.
  void Unload(bool unloadAllLoadedObjects);

  // The number of bundles opened from files since start (tests watch it).
  static std::size_t FileOpenCount();
  // The number of layout texts read from bundles since start: a layout whose
  // bytes were read before (the same md5) is handed out again as it was kept.
  static std::size_t LayoutTextsRead();
  // How many entries were hashed for their md5 check so far.
  static std::size_t EntriesHashed();
  // The identity of a bundle file as its md5 checks know it (path, size,
  // change times, device and inode, deciphering key); empty when it cannot
  // be told. A file of the same identity reads as the same bytes.
  static std::string FileIdentity(const std::string& path);

 private:
  friend class AssetBundleRequest;
  AssetBundle() = default;
  bool Open(std::vector<std::uint8_t> bytes, std::string& error);

  struct Entry {
    std::string path;       // as stored
    std::string stemLower;  // file name without extension, lower case
    std::string extLower;   // with its dot, lower case
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::string md5;
  };
  // The entry that serves the name as that kind, or null.
  const Entry* FindEntry(std::string_view assetName, AssetType type) const;
  // Checks the entry's bytes against its md5 and decodes them; null (logged)
  // when either fails. `stamp` names the unchanged file the bytes came from
  // (empty: unknown, always hashed).
  static std::shared_ptr<LoadedAsset> CheckAndDecode(const std::string& bundleName, const std::string& stamp,
                                                     const Entry& entry, std::span<const std::uint8_t> data,
                                                     AssetType type);
  std::string name_;
  std::string stamp_;  // the file's identity when it was read; empty from memory
  bool open_ = false;
  std::vector<std::uint8_t> bytes_;
  std::uint64_t dataStart_ = 0;
  std::vector<Entry> entries_;
  std::vector<std::weak_ptr<LoadedAsset>> taken_;
};

}  // namespace CorvaneKit::Asset
