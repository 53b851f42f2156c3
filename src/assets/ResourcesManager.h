#pragma once
// The one entry through which the game loads its assets by resource path:
// layouts, texts, sprite atlases, sprites, audio and other bytes.
//
// In bundle mode (the asset settings' UseAssetBundle) a request for
// "UI/Common/OrderFrame" reads the asset orderframe from the bundle
// "ui/common.ab" in the download folder, opening the bundles it depends on (by
// the local version file) first. Loaded assets stay in an object cache for
// objectCacheDuration seconds of game time; bundles a synchronous request
// opened are released bundleCacheDuration seconds later, driven by the frame
// step. The manager turns bundle mode on when it is created; only plain mode
// (GAME_PLAIN_RESOURCES=1, for tests and tools) keeps it off, and then
// requests are served from the engine's resources (downloaded root, the
// painted pictures, then built-in) under the path plus each extension of the
// asset kind.
//
// Main thread only. Requests never throw: failures are logged and give null.
// A finished download (DownloadFileEvent "finish") closes the old copy of its
// bundle at once, whatever its references.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/LoadedAsset.h"
#include "assets/OnMemoryAssetBundleManager.h"
#include "engine/Singleton.h"

namespace engine {
class GameObject;
class SpriteAtlas;
struct Sprite;
class Routine;
}  // namespace engine

namespace CorvaneKit {
class DownloadFileEvent;
template <class T>
class EventFunctor;
}  // namespace CorvaneKit

namespace CorvaneKit::Asset {

class AssetBundle;
class AssetBundleAsyncLoader;

class ResourcesManager : public Manager<ResourcesManager> {
 public:
  struct CacheObject {
    std::shared_ptr<LoadedAsset> obj;
    double time = 0;  // game time when added; a hit does not refresh it
  };
  using AssetCallback = std::function<void(std::shared_ptr<LoadedAsset>)>;
  using LoaderCompleteHandler = std::function<void(AssetBundleAsyncLoader*)>;

  static constexpr int MAX_DEPENDENCY_DEEP = 6;
  static constexpr int MAX_REQUEST = 50;

  // --- requests --------------------------------------------------------------
  // The asset of kind T (TextAsset, LayoutAsset, AtlasAsset, SpriteAsset,
  // RawAsset) at the resource path, or null.
  template <class T>
  std::shared_ptr<T> LoadResource(std::string_view name, bool forceBundle = false, bool addToCache = true,
                                  std::string_view assetDeepPath = {}) {
    return std::dynamic_pointer_cast<T>(LoadResourceOfType(T::kType, name, forceBundle, addToCache, assetDeepPath));
  }
  std::shared_ptr<LoadedAsset> LoadResourceOfType(AssetType type, std::string_view name, bool forceBundle = false,
                                                  bool addToCache = true, std::string_view assetDeepPath = {});
  // The same answered through `onFinished`: exactly once, on the main thread,
  // null when the asset cannot be had; at once for a cache hit, else from a
  // later frame step, once its bundle and the asset have loaded off the main
  // thread.
  template <class T>
  void LoadResourceAsync(std::string_view name, std::function<void(std::shared_ptr<T>)> onFinished = {},
                         bool isAddCache = true) {
    LoadResourceAsyncOfType(
        T::kType, name,
        [onFinished](std::shared_ptr<LoadedAsset> asset) {
          if (onFinished) onFinished(std::dynamic_pointer_cast<T>(asset));
        },
        isAddCache);
  }
  void LoadResourceAsyncOfType(AssetType type, std::string_view name, AssetCallback onFinished, bool isAddCache = true);

  // A copy of the layout at `path` under `parent` (a root object without one);
  // null (logged) when missing.
  engine::GameObject* InstantiateLayout(std::string_view path, engine::GameObject* parent = nullptr);

  // --- cache and release -----------------------------------------------------
  // In both modes an entry's key is the lower-case, normalized resource path
  // (no extension), the key ReleaseRes and RemoveCacheByPath look up.
  // Drops the path's cache entry and releases its bundle once; with `free` the
  // asset (a sprite with its texture) is unloaded too. An absent path changes nothing.
  void ReleaseRes(std::string_view path, bool free = false);
  // The same for an already lower-cased atlas path; `free` unloads only the asset.
  void ReleaseAtlas(std::string_view path, bool free = false);
  void RemoveCacheByPath(std::string_view name);
  void TryClearCache();
  void AddCache(const std::string& path, std::shared_ptr<LoadedAsset> asset);
  // Unloads what nothing references (each entry of the loading state).
  static void UnLoadAllCache();
  // Empties the object cache and closes every open bundle.
  void Clear();
  void SetBundleCacheDuration(int seconds) { bundleCacheDuration = seconds; }
  void SetObjectCacheDuration(int seconds) { objectCacheDuration = seconds; }
  void SetAlwaysCache(bool on) { alwaysCache = on; }
  // Fills typeSuffixArray from typeArray and suffixArray; when their lengths
  // differ it logs so and leaves the table empty.
  void InitTypeSuffixArray();
  // Adds extensions for a kind that has none; an existing entry stays.
  void RegisterTypeSuffix(AssetType t, std::vector<std::string> suffix);
  static std::string GetDirectoryName(std::string_view path);
  static std::vector<std::vector<std::string>> ExtensionsOfEachType(const std::vector<AssetType>& types);
  // Whether the object cache holds the resource path (any case or slash form).
  bool IsCached(std::string_view path) const;
  std::size_t CacheCount() const { return dicCacheObject.size(); }

  OnMemoryAssetBundleManager AssetBundleCache;

  // A finished download closes the old copy of that bundle (forced).
  void OnNotify(DownloadFileEvent& message);

  // --- asynchronous bundle pipeline ------------------------------------------
  // The loader of the bundle named by `path` (lower-cased, normalized), or null
  // when the local version file does not list it; `handler` then runs at once with null.
  std::shared_ptr<AssetBundleAsyncLoader> LoadAssetBundleAsync(std::string_view path, LoaderCompleteHandler handler = {});
  std::shared_ptr<AssetBundleAsyncLoader> CreateLoader(const std::string& abFileName);
  void Enqueue(const std::shared_ptr<AssetBundleAsyncLoader>& loader);
  void LoadBundleAsync(const std::shared_ptr<AssetBundleAsyncLoader>& loader);
  void LoadComplete(AssetBundleAsyncLoader* loader);
  void LoadError(AssetBundleAsyncLoader* loader);

  int _requestRemain = MAX_REQUEST;
  std::deque<std::shared_ptr<AssetBundleAsyncLoader>> _requestQueue;
  std::vector<std::shared_ptr<AssetBundleAsyncLoader>> _currentLoadQueue;
  std::vector<std::shared_ptr<AssetBundleAsyncLoader>> _nonCompleteLoaderSet;  // in arrival order, no repeats
  std::map<std::string, std::shared_ptr<AssetBundleAsyncLoader>> _loaderCache;
  bool _isCurrentLoading = false;

  // --- sprite atlases ----------------------------------------------------------
  std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlas(std::string_view name);
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view atlasPath, std::string_view spriteName);
  void LoadSpriteAtlasAsync(std::string_view name, std::function<void(std::shared_ptr<engine::SpriteAtlas>)> onFinished = {});
  void UnloadSpriteAtlas(std::string_view name);
  void UnloadSpriteAtlasImmediate(std::string_view name);
  std::vector<std::string> GetAllCachedAtlasName() const;
  std::string GetExistingSpriteAtlasPath(std::string_view atlasName) const;
  std::shared_ptr<engine::SpriteAtlas> LoadSpriteAtlasVariant(std::string_view atlasName, bool forceBundle = false);
  std::shared_ptr<engine::Sprite> GetSpriteVariant(std::string_view atlasName, std::string_view spriteName,
                                                   bool forceBundle = false, bool ignoreErrorLog = false);
  // Empty for a name the atlas settings do not know.
  std::string GetNormalSpriteAtlasPath(std::string_view atlasName) const;
  void UnloadSpriteAtlasImmediateVariant(std::string_view atlasName);
  void UnloadSpriteAtlasImmediateExist(std::string_view atlasName);
  void UnloadSpriteAtlasByName(std::string_view atlas_name);
  void AddAtlasPrefix(std::string prefix) { atlasPrefixList.push_back(std::move(prefix)); }
  void UseSDAtlas(bool useSd) { useSdAtlas = useSd; }
  bool IsSdVariant() const { return useSdAtlas; }

  // --- audio path ----------------------------------------------------------------
  template <class T>
  std::shared_ptr<T> LoadLoadSingleAudioResource(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadSingleAudioResourceOfType(T::kType, name));
  }
  std::shared_ptr<LoadedAsset> LoadSingleAudioResourceOfType(AssetType type, std::string_view name);
  std::shared_ptr<LoadedAsset> SubLoadSingleAudioResource(AssetType type, const std::string& path);
  std::shared_ptr<AssetBundle> LoadSingleAudioBundle(const std::string& path);
  void UnloadSingleAudioResource(std::string_view name);

  // True while bundle mode is on (the asset settings' UseAssetBundle).
  static bool BundleModeOn();
  // The manager turns bundle mode on when it is created, unless this
  // environment variable is "1": then the settings' own value stays (the
  // shipped settings say plain files), which the tests set to read resources/.
  static constexpr const char* kPlainResourcesVariable = "GAME_PLAIN_RESOURCES";
  static bool PlainResourcesRequested();

  void Update() override;
  void OnDestroy() override;

 protected:
  void InitImmediately() override;

 private:
  std::shared_ptr<LoadedAsset> LoadFromKey(AssetType type, const std::string& key, bool addToCache,
                                           const std::string& deepPath);
  std::shared_ptr<LoadedAsset> LoadFromEngineResources(AssetType type, const std::string& path);
  std::shared_ptr<AssetBundle> LoadBundle(const std::string& path, std::vector<std::string>& bundles,
                                          int stackSizeForCheck = 0);
  bool TryGetCoValue(const std::string& key, AssetType type, std::shared_ptr<LoadedAsset>& out) const;
  engine::Routine ReleaseBundlesLater(std::vector<std::string> bundles, double seconds);
  engine::Routine LoadFromAssetBundle(std::shared_ptr<AssetBundle> bundle, AssetType type, std::string key,
                                      std::string assetName, bool isAddCache, AssetCallback onFinished);
  // Where an atlas path is looked for: each prefix joined with it, and with
  // bundle mode off the path itself.
  std::vector<std::string> AtlasKeys(std::string_view name) const;
  void CheckNewLoaders();
  void CheckQueue();

  std::map<std::string, std::shared_ptr<AssetBundle>> _audioBundleDic;
  std::map<std::string, std::shared_ptr<LoadedAsset>> _audioClipCacheDic;
  std::vector<std::string> rmList;

 public:
  int bundleCacheDuration = 20;
  int objectCacheDuration = 120;
  bool alwaysCache = false;
  std::map<std::string, CacheObject> dicCacheObject;
  // File extensions tried per asset kind with bundle mode off, filled at
  // creation from typeArray and suffixArray taken pairwise.
  std::map<AssetType, std::vector<std::string>> typeSuffixArray;
  std::vector<AssetType> typeArray{AssetType::Sprite,      AssetType::Texture,      AssetType::Template,
                                   AssetType::AudioClip,   AssetType::Material,     AssetType::TextAsset,
                                   AssetType::SpriteAtlas, AssetType::FontAsset,    AssetType::AnimatorController,
                                   AssetType::SkeletonData, AssetType::SkeletonAtlas, AssetType::Any};
  // The extensions of each kind of typeArray, in its order (the bundles' table).
  std::vector<std::vector<std::string>> suffixArray = ExtensionsOfEachType(typeArray);
  bool useSdAtlas = false;
  std::vector<std::pair<std::string, std::shared_ptr<engine::SpriteAtlas>>> loadedAtlasDict;  // in load order
  std::vector<std::string> atlasPrefixList{"SpriteAtlas/"};

 private:
  std::shared_ptr<EventFunctor<DownloadFileEvent>> downloadHandler_;
};

}  // namespace CorvaneKit::Asset
