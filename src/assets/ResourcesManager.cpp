/*
 * Finds assets by path and hands them out, from bundles or, with bundle mode off, from single
 * files under the engine's resource roots. In bundle mode a path becomes a lower-case key whose
 * folder names the bundle; the answer comes from the object cache, an open bundle, or a bundle
 * file opened with its dependencies. Callback requests may queue a loader, which Update starts as
 * load slots allow. Audio clips and sprite atlases have tables of their own. InitImmediately must
 * run before requests, since it sets the mode, the bundle key and the extension table.
 */
#include "assets/ResourcesManager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>

#include "assets/AssetBundle.h"
#include "assets/AssetBundleAsyncLoader.h"
#include "assets/AssetConfigController.h"
#include "assets/AssetText.h"
#include "assets/BundledAudio.h"
#include "assets/DownloadFileEvent.h"
#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "config/ConfigText.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "sdk/DebugUtil.h"
#include "sdk/EventManager.h"
#include "sdk/QualityManager.h"
#include "sdk/settings/AtlasConfigController.h"

namespace CorvaneKit::Asset {

namespace {

// The one form under which the object cache and the bundle table are searched, so requests that
// differ only in letter case share an entry.
std::string Key(std::string_view path) { return LowerAscii(FilePathTools::NormalizePath(path)); }

std::string LastPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "ui/main/icon" gives "ui/main.ab". A key without a folder gives just ".ab".
std::string BundleNameOf(const std::string& key) { return ResourcesManager::GetDirectoryName(key) + ".ab"; }

// Whether the asset may be handed out as the asked kind.
bool IsOfType(const LoadedAsset& asset, AssetType type) {
  // Sprite and Texture requests both accept a SpriteAsset. Any accepts a RawAsset of whatever kind
  // it carries, but no text, layout, atlas or sprite. The other kinds compare Type(), which for a
  // RawAsset is the kind it was made with.
  switch (type) {
    case AssetType::Any:
      return dynamic_cast<const RawAsset*>(&asset) != nullptr;
    case AssetType::Sprite:
    case AssetType::Texture:
      return dynamic_cast<const SpriteAsset*>(&asset) != nullptr;
    default:
      return asset.Type() == type;
  }
}

void WarnFallbackOnce() {
  static bool warned = false;
  if (warned) return;
  warned = true;
  engine::Debug::LogWarning(
      "ResourcesManager: bundle mode is off; assets load from the engine's resources (downloaded, then built in)");
}

}  // namespace

bool ResourcesManager::PlainResourcesRequested() {
  const char* plain = std::getenv(kPlainResourcesVariable);
  // Only the exact value "1" asks for plain mode; an unset variable or any other text does not.
  return plain && std::string_view(plain) == "1";
}

bool ResourcesManager::BundleModeOn() {
  const AssetConfigController* settings = AssetConfigController::Instance();
  return settings && settings->UseAssetBundle;
}

void ResourcesManager::InitImmediately() {
  // The handler looks the manager up at each event instead of capturing this, so an event that
  // arrives when there is no instance does nothing.
  downloadHandler_ = EventManager::Instance().Subscribe<DownloadFileEvent>([](DownloadFileEvent& e) {
    if (ResourcesManager::HasInstance()) ResourcesManager::Instance()->OnNotify(e);
  });
  AssetConfigController::InstallSources();
  // The device's quality picks the atlas definition, now and whenever it is matched again.
  UseSDAtlas(Quality::QualityManager::IsSDTexture());
  Quality::QualityManager::SetAtlasDefinitionSink([](bool useSd) {
    if (ResourcesManager::HasInstance()) ResourcesManager::Instance()->UseSDAtlas(useSd);
  });
  // From here on every request is served from the bundles of the download
  // folder (the boot exports the packed initial set there before the first
  // scene). Plain mode, kept for tests and tools that read resources/ as
  // files, leaves the settings' own value. Enciphered bundles open with the
  // settings' secret.
  AssetConfigController* settings = AssetConfigController::Instance();
  // Must come before the BundleModeOn() test further down, which reads this switch to decide
  // whether the configuration tables get their bundle source.
  if (settings && !PlainResourcesRequested()) settings->UseAssetBundle = true;
  AssetBundle::SetDecryptionKey(settings ? settings->EnhancedEncryptionSecret : std::string());
  InitTypeSuffixArray();
  // Music packed as bundles plays from them.
  InstallBundledAudio(true);
  // So do the configuration tables, while the game reads bundles.
  if (BundleModeOn()) {
    Corvane::Config::SetConfigTextSource([](std::string_view path) -> std::optional<std::string> {
      // The mode is tested at each read, so the tables go back to the engine's own text if bundle
      // mode is switched off later or the manager is gone.
      if (!ResourcesManager::HasInstance() || !BundleModeOn()) return engine::Resources::LoadText(path);
      const auto asset = ResourcesManager::Instance()->LoadResource<TextAsset>(path);
      // An empty table counts as missing, so the caller gets nothing rather than an empty text.
      if (!asset || !asset->text || asset->text->empty()) return std::nullopt;
      return asset->text;
    });
  }
}

void ResourcesManager::OnDestroy() {
  InstallBundledAudio(false);
  Corvane::Config::SetConfigTextSource(nullptr);
  if (downloadHandler_) EventManager::Instance().Unsubscribe<DownloadFileEvent>(downloadHandler_.get());
  downloadHandler_.reset();
}

std::vector<std::vector<std::string>> ResourcesManager::ExtensionsOfEachType(const std::vector<AssetType>& types) {
  std::vector<std::vector<std::string>> out;
  out.reserve(types.size());
  for (AssetType t : types) out.push_back(AssetBundle::ExtensionsOf(t));
  return out;
}

void ResourcesManager::InitTypeSuffixArray() {
  typeSuffixArray.clear();
  // The two arrays are matched by index, so unequal lengths would pair kinds with the wrong
  // extensions. The table is then left empty, and plain-mode requests find no extension to try.
  if (typeArray.size() != suffixArray.size()) {
    const std::string error = "InitTypeSuffixArray error: length not equal " + std::to_string(typeArray.size()) +
                              ", " + std::to_string(suffixArray.size());
    DebugUtil::LogError(error);
    engine::Debug::LogError(error);
    return;
  }
  for (std::size_t i = 0; i < typeArray.size(); ++i) typeSuffixArray[typeArray[i]] = suffixArray[i];
}

void ResourcesManager::RegisterTypeSuffix(AssetType t, std::vector<std::string> suffix) {
  // emplace keeps an existing entry, so a kind that already has extensions is not changed by this
  // call.
  typeSuffixArray.emplace(t, std::move(suffix));
}

std::string ResourcesManager::GetDirectoryName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// --- synchronous request -----------------------------------------------------

std::shared_ptr<LoadedAsset> ResourcesManager::LoadResourceOfType(AssetType type, std::string_view name,
                                                                  bool forceBundle, bool addToCache,
                                                                  std::string_view assetDeepPath) {
  // Everything below may throw, for instance LoadFromKey on a bad deep path; callers see a logged
  // error and null instead.
  try {
    if (!forceBundle && !BundleModeOn()) {
      WarnFallbackOnce();
      auto it = typeSuffixArray.find(type);
      if (it == typeSuffixArray.end()) return nullptr;
      // Extensions are tried in table order: with ".png" in the list, "ui/icon" is looked up as
      // "ui/icon.png". The first file that loads settles the request, even if its kind is wrong
      // and the result is null. Plain mode fills the cache but does not read it here.
      for (const std::string& ext : it->second) {
        const std::string candidate = FilePathTools::NormalizePath(std::string(name) + ext);
        auto asset = LoadFromEngineResources(type, candidate);
        if (!asset) continue;
        // Cached under the request's key, as in bundle mode, so ReleaseRes finds it.
        if (addToCache) AddCache(Key(name), asset);
        return IsOfType(*asset, type) ? asset : nullptr;
      }
      return nullptr;
    }
    const std::string key = Key(name);
    std::shared_ptr<LoadedAsset> hit;
    // A hit returns before any bundle is touched, so it adds no bundle reference and does not
    // renew the entry's age.
    if (TryGetCoValue(key, type, hit)) return hit;
    if (!alwaysCache) TryClearCache();
    // The deep path is lowered because it is searched for inside the key, which is already lower
    // case.
    auto asset = LoadFromKey(type, key, addToCache, LowerAscii(assetDeepPath));
    return asset && IsOfType(*asset, type) ? asset : nullptr;
  } catch (const std::exception& e) {
    DebugUtil::LogError(std::string("LoadResource ") + std::string(name) + ": " + e.what());
    engine::Debug::LogError(std::string("LoadResource ") + std::string(name) + ": " + e.what());
    return nullptr;
  } catch (...) {
    DebugUtil::LogError(std::string("LoadResource ") + std::string(name) + ": unknown exception");
    engine::Debug::LogError(std::string("LoadResource ") + std::string(name) + ": unknown exception");
    return nullptr;
  }
}

std::shared_ptr<LoadedAsset> ResourcesManager::LoadFromEngineResources(AssetType type, const std::string& path) {
  // Refused before any root is joined to the path, since the name comes from the caller.
  if (!engine::Resources::IsSafeRelativePath(path)) return nullptr;
  if (type == AssetType::Template) {
    // Layouts come from what the engine keeps loaded, parsed once per run.
    auto kept = engine::Resources::LoadLayout(path);
    if (!kept) return nullptr;
    if (!kept->IsObject()) {
      engine::Debug::LogError("layout " + path + " is not a JSON object");
      return nullptr;
    }
    return std::make_shared<LayoutAsset>(path, std::move(kept));
  }
  // The engine's order: downloaded, then the pictures the build painted, then built in.
  for (const auto& root :
       {engine::Resources::DownloadedRoot(), engine::Resources::PicturesRoot(), engine::Resources::BuiltInRoot()}) {
    if (root.empty()) continue;
    std::error_code ec;
    const auto file = root / path;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first root that holds the file decides. If its content does not decode, the later roots
    // are not tried.
    return AssetBundle::Decode(path, file.extension().string(), type, bytes);
  }
  return nullptr;
}

bool ResourcesManager::TryGetCoValue(const std::string& key, AssetType type, std::shared_ptr<LoadedAsset>& out) const {
  auto it = dicCacheObject.find(key);
  if (it == dicCacheObject.end()) return false;
  const auto& asset = it->second.obj;
  // A null or destroyed asset is a miss, so the caller loads it again. The same goes below for a
  // sprite that lost its texture and a text that was dropped, because the cached object would be
  // of no use.
  if (!asset || !asset->IsAlive()) return false;
  if (type == AssetType::Sprite) {
    auto* sprite = dynamic_cast<const SpriteAsset*>(asset.get());
    if (!sprite || !sprite->HasTexture()) return false;
  }
  if (type == AssetType::TextAsset) {
    auto* text = dynamic_cast<const TextAsset*>(asset.get());
    if (!text || !text->text) return false;
  }
  if (!IsOfType(*asset, type)) return false;
  out = asset;
  return true;
}

std::shared_ptr<LoadedAsset> ResourcesManager::LoadFromKey(AssetType type, const std::string& key, bool addToCache,
                                                           const std::string& deepPath) {
  std::string bundleName;
  if (deepPath.empty()) {
    bundleName = BundleNameOf(key);
  } else {
    const auto at = key.find(deepPath);
    // Position 0 is refused because at - 1 would wrap around. For key "ui/pack/icons/a" and deep
    // path "icons/a", at is 8, so the bundle is "ui/pack.ab" and the asset name is "a".
    if (at == std::string::npos || at == 0) throw std::runtime_error("deep path " + deepPath + " is not inside " + key);
    bundleName = key.substr(0, at - 1) + ".ab";
  }
  std::vector<std::string> opened;
  auto bundle = LoadBundle(bundleName, opened);
  if (!bundle) {
    DebugUtil::LogError("Asset not found at path:" + key);
    engine::Debug::LogWarning("Asset not found at path:" + key);
    return nullptr;
  }
  auto asset = bundle->LoadAsset(LastPart(key), type);
  if (addToCache) AddCache(key, asset);
  // Only bundles this request opened are released later; those already open are not in the list.
  // Assets taken from a bundle outlive its closing, so the delay only spares reopening the file
  // for requests that follow soon.
  if (!alwaysCache && !opened.empty()) StartRoutine(ReleaseBundlesLater(std::move(opened), bundleCacheDuration));
  return asset;
}

// Gives the bundle at path and opens what it depends on. The bundles parameter collects the names
// newly opened by the whole call tree. A bundle that is already open gains a reference and its
// dependencies are still walked, so they gain one too. Null means this bundle could not be had; a
// dependency that fails does not fail its parent.
std::shared_ptr<AssetBundle> ResourcesManager::LoadBundle(const std::string& path, std::vector<std::string>& bundles,
                                                          int stackSizeForCheck) {
  // Already open bundles are not in the list that stops repeats, so a cycle among them would
  // recurse without end if the depth were not limited.
  if (stackSizeForCheck > MAX_DEPENDENCY_DEEP) {
    const std::string warning = "CorvaneKit.Asset.ResourcesManager.LoadBundle, path = " + path +
                                ", dependency stack reach max count(" + std::to_string(MAX_DEPENDENCY_DEEP) +
                                ", check if its a bad bundle strategy or a dead code cycle!)";
    DebugUtil::LogWarning(warning);
    engine::Debug::LogWarning(warning);
    return nullptr;
  }
  auto bundle = AssetBundleCache.GetAssetBundle(path);
  const AssetBundleInfo info = VersionManager::Instance()->GetAssetBundleInfo(path);
  if (!bundle) {
    const std::string file = FilePathTools::ResolveBundleFile(path);
    if (file.empty()) return nullptr;
    bundle = AssetBundle::LoadFromFile(file, path);
    if (!bundle) return nullptr;
    // Added before the dependencies are walked: if A needs B and B needs A, B finds A in the list
    // and stops there.
    bundles.push_back(path);
    AssetBundleInfo named = info;
    // When the version data has no name for the bundle, it is stored under the path it was asked
    // by. Otherwise AddAssetBundle would make a name from the bundle's own, and later lookups by
    // path could miss it.
    if (!named.AssetBundleName || named.AssetBundleName->empty()) named.AssetBundleName = path;
    AssetBundleCache.AddAssetBundle(bundle, named);
  }
  if (info.DependenciesBundleNames)
    for (const std::string& dep : *info.DependenciesBundleNames)
      if (std::find(bundles.begin(), bundles.end(), dep) == bundles.end()) LoadBundle(dep, bundles, stackSizeForCheck + 1);
  return bundle;
}

// The names are taken by value so that they live in the coroutine while it waits; a reference to
// the caller's list would dangle.
engine::Routine ResourcesManager::ReleaseBundlesLater(std::vector<std::string> bundles, double seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Takes one reference from each. A bundle opened at count 0 and fetched twice since then drops
  // from 2 to 1 and stays open; one fetched once or not at all closes.
  for (const std::string& name : bundles) AssetBundleCache.Unload(name);
}

// --- cache ---------------------------------------------------------------------

void ResourcesManager::TryClearCache() {
  const double now = engine::Time::GameTime();
  // The keys are copied first, because erasing inside a loop over the map itself would invalidate
  // its iterator.
  std::vector<std::string> keys;
  for (const auto& [k, v] : dicCacheObject) keys.push_back(k);
  // With a duration of 60, an entry stored at 100 is kept at 160 and dropped at 161. Only the
  // cache's share goes: holders keep their asset, and the bundle count is not lowered.
  for (const std::string& k : keys)
    if (now - dicCacheObject[k].time > objectCacheDuration) dicCacheObject.erase(k);
}

void ResourcesManager::AddCache(const std::string& path, std::shared_ptr<LoadedAsset> asset) {
  dicCacheObject[path] = CacheObject{std::move(asset), engine::Time::GameTime()};
}

bool ResourcesManager::IsCached(std::string_view path) const { return dicCacheObject.count(Key(path)) > 0; }

void ResourcesManager::RemoveCacheByPath(std::string_view name) { dicCacheObject.erase(Key(name)); }

void ResourcesManager::ReleaseRes(std::string_view path, bool free) {
  const std::string key = Key(path);
  auto it = dicCacheObject.find(key);
  if (it == dicCacheObject.end()) return;
  // Keeps the asset alive past the erase, so it can still be destroyed when the cache was its last
  // holder.
  auto asset = it->second.obj;
  dicCacheObject.erase(it);
  // Freeing marks the shared object itself, so everyone who still holds the asset sees it as gone.
  // Without it, the cache only forgets the asset.
  if (free && asset) {
    if (auto* sprite = dynamic_cast<SpriteAsset*>(asset.get())) sprite->UnloadTexture();
    asset->Destroy();
  }
  // Reached only when the path was cached, so releasing the same path twice lowers the bundle
  // count once.
  AssetBundleCache.Unload(BundleNameOf(key));
}

void ResourcesManager::ReleaseAtlas(std::string_view path, bool free) {
  // Unlike ReleaseRes, this does not lower the letter case, while cache keys are lower case.
  // Callers must pass a lowered path, as UnloadSpriteAtlasImmediate does; otherwise nothing is
  // found.
  const std::string key = FilePathTools::NormalizePath(path);
  auto it = dicCacheObject.find(key);
  if (it == dicCacheObject.end()) return;
  auto asset = it->second.obj;
  dicCacheObject.erase(it);
  if (free && asset) asset->Destroy();
  AssetBundleCache.Unload(BundleNameOf(key));
}

// Leaves dicCacheObject as it is, in spite of the name; Clear is what empties it.
void ResourcesManager::UnLoadAllCache() { engine::Resources::UnloadUnusedAssets(); }

// Covers the object cache and the counted bundle table only. The audio tables, the list of loaded
// atlases and the loader cache keep their entries.
void ResourcesManager::Clear() {
  dicCacheObject.clear();
  AssetBundleCache.Clear();
}

engine::GameObject* ResourcesManager::InstantiateLayout(std::string_view path, engine::GameObject* parent) {
  auto layout = LoadResource<LayoutAsset>(path);
  if (!layout) {
    DebugUtil::LogError("Asset not found at path:" + std::string(path));
    engine::Debug::LogError("no layout at " + std::string(path));
    return nullptr;
  }
  return layout->Instantiate(parent);
}

void ResourcesManager::OnNotify(DownloadFileEvent& message) {
  if (message.stage != "finish") return;
  // Forced, whatever the count: a new file has arrived, and while the old bundle stayed in the
  // table, requests would go on reading from it.
  AssetBundleCache.Unload(message.name, true);
}

// --- asynchronous request ------------------------------------------------------

void ResourcesManager::LoadResourceAsyncOfType(AssetType type, std::string_view name, AssetCallback onFinished,
                                               bool isAddCache) {
  auto answer = [onFinished](std::shared_ptr<LoadedAsset> asset) {
    if (onFinished) onFinished(std::move(asset));
  };
  // In plain mode the callback runs before this method returns, and so it does below on a cache
  // hit. Callers must be ready for an answer inside their own call.
  if (!BundleModeOn()) {
    WarnFallbackOnce();
    auto it = typeSuffixArray.find(type);
    if (it != typeSuffixArray.end())
      for (const std::string& ext : it->second) {
        const std::string candidate = FilePathTools::NormalizePath(std::string(name) + ext);
        if (auto asset = LoadFromEngineResources(type, candidate)) {
          if (isAddCache) AddCache(Key(name), asset);
          answer(IsOfType(*asset, type) ? asset : nullptr);
          return;
        }
      }
    DebugUtil::LogError("CorvaneKit.Asset.ResourcesManager.LoadResourceAsync, asset not found : " + std::string(name));
    answer(nullptr);
    return;
  }
  const std::string key = Key(name);
  if (auto it = dicCacheObject.find(key); it != dicCacheObject.end() && it->second.obj && it->second.obj->IsAlive()) {
    // A live entry of another kind answers null at once; no second load under the same key is
    // tried.
    answer(IsOfType(*it->second.obj, type) ? it->second.obj : nullptr);
    return;
  }
  if (!alwaysCache) TryClearCache();
  const std::string bundleName = BundleNameOf(key);
  const std::string assetName = LastPart(key);
  // This lookup adds a reference to the open bundle, which a later ReleaseRes of the cached asset
  // takes back.
  if (auto bundle = AssetBundleCache.GetAssetBundle(bundleName)) {
    StartRoutine(LoadFromAssetBundle(bundle, type, key, assetName, isAddCache, answer));
    return;
  }
  // Shared by all copies of the handler, so the request is answered once even if the handler is
  // called again.
  auto answered = std::make_shared<bool>(false);
  engine::Ref<ResourcesManager> self(this);
  LoadAssetBundleAsync(bundleName, [self, type, key, assetName, isAddCache, answer, answered](AssetBundleAsyncLoader* loader) {
    if (*answered) return;
    *answered = true;
    // loader is null when the version data does not name the bundle, and then this runs inside the
    // LoadAssetBundleAsync call. self is empty when the manager went away during the load.
    if (!loader || !self) {
      answer(nullptr);
      return;
    }
    self->StartRoutine(self->LoadFromAssetBundle(loader->Bundle(), type, key, assetName, isAddCache, answer));
  });
}

engine::Routine ResourcesManager::LoadFromAssetBundle(std::shared_ptr<AssetBundle> bundle, AssetType type,
                                                      std::string key, std::string assetName, bool isAddCache,
                                                      AssetCallback onFinished) {
  // The engine loads the asset off the main thread; the answer comes from a
  // later frame step, never from the frame that asked.
  std::shared_ptr<AssetBundleRequest> request;
  if (bundle && bundle->IsOpen()) request = bundle->LoadAssetAsync(assetName, type);
  // The wait comes before the test, so at least one frame passes even without a request; a failed
  // load is answered as late as a good one.
  do {
    co_await engine::NextFrame{};
  } while (request && !request->IsDone());
  if (!request) {
    DebugUtil::LogError("LoadFromAssetBundle error: null, bundle = null");
    engine::Debug::LogWarning("LoadFromAssetBundle: no open bundle for " + key);
    onFinished(nullptr);
    co_return;
  }
  auto asset = request->TakeAsset();
  if (isAddCache) AddCache(key, asset);
  onFinished(asset && IsOfType(*asset, type) ? asset : nullptr);
}

// --- asynchronous bundle pipeline ------------------------------------------------

std::shared_ptr<AssetBundleAsyncLoader> ResourcesManager::LoadAssetBundleAsync(std::string_view path,
                                                                               LoaderCompleteHandler handler) {
  auto loader = CreateLoader(Key(path));
  if (!loader) {
    if (handler) handler(nullptr);
    return nullptr;
  }
  // A finished loader whose bundle has since been closed loads afresh.
  if (loader->IsComplete() && (!loader->Bundle() || !loader->Bundle()->IsOpen()) &&
      _requestQueue.end() == std::find(_requestQueue.begin(), _requestQueue.end(), loader))
    loader->OnBundleUnload(loader->assetBundleInfo);
  // Nothing is started here. The handler is attached and the loader is put aside for the next
  // Update, so several requests made in between share one loader and are listed once.
  if (handler) loader->onComplete.push_back(std::move(handler));
  _isCurrentLoading = true;
  if (std::find(_nonCompleteLoaderSet.begin(), _nonCompleteLoaderSet.end(), loader) == _nonCompleteLoaderSet.end())
    _nonCompleteLoaderSet.push_back(loader);
  return loader;
}

std::shared_ptr<AssetBundleAsyncLoader> ResourcesManager::CreateLoader(const std::string& abFileName) {
  // One loader for each bundle name: two requests for the same bundle wait on the same load
  // instead of reading the file twice.
  if (auto it = _loaderCache.find(abFileName); it != _loaderCache.end()) return it->second;
  AssetBundleInfo info = VersionManager::Instance()->GetAssetBundleInfo(abFileName);
  if (!info.AssetBundleName || info.AssetBundleName->empty()) {
    DebugUtil::LogError("### abInfo Error: ###" + abFileName);
    engine::Debug::LogWarning("### abInfo Error: ###" + abFileName);
    return nullptr;
  }
  auto loader = std::make_shared<AssetBundleAsyncLoader>(this, std::move(info));
  _loaderCache[abFileName] = loader;
  return loader;
}

void ResourcesManager::Enqueue(const std::shared_ptr<AssetBundleAsyncLoader>& loader) {
  // _requestRemain counts free load slots. LoadBundleAsync takes one and LoadComplete gives one
  // back, and a count below zero is lifted to zero here.
  if (_requestRemain < 0) _requestRemain = 0;
  _requestQueue.push_back(loader);
}

void ResourcesManager::LoadBundleAsync(const std::shared_ptr<AssetBundleAsyncLoader>& loader) {
  // A loader that finished while it waited in the queue takes no slot.
  if (loader->IsComplete()) return;
  loader->LoadBundle();
  --_requestRemain;
}

void ResourcesManager::LoadComplete(AssetBundleAsyncLoader* loader) {
  ++_requestRemain;
  // The bundle enters the table with a count of 0. If the name is already held, the older entry
  // stays. A loader without an open bundle adds nothing, but its slot is still given back.
  if (loader->Bundle() && loader->Bundle()->IsOpen()) AssetBundleCache.AddAssetBundle(loader->Bundle(), loader->assetBundleInfo);
  std::erase_if(_currentLoadQueue, [loader](const auto& l) { return l.get() == loader; });
  // Lets Update do nothing until the next request. Both lists must be empty, since a loader may
  // have been added while others were finishing.
  if (_currentLoadQueue.empty() && _nonCompleteLoaderSet.empty()) _isCurrentLoading = false;
}

void ResourcesManager::LoadError(AssetBundleAsyncLoader* loader) {
  DebugUtil::LogError("### Cant load AB : " + loader->Name() + " ###");
  // A failure ends like a success, because the slot must be returned; otherwise each failed bundle
  // would lower the number of loads that can run at once.
  LoadComplete(loader);
}

void ResourcesManager::Update() {
  if (!_isCurrentLoading) return;
  // New loaders go first, so one that is queued during its Start can already get a slot in the
  // same frame.
  CheckNewLoaders();
  CheckQueue();
}

void ResourcesManager::CheckNewLoaders() {
  if (_nonCompleteLoaderSet.empty()) return;
  for (const auto& l : _nonCompleteLoaderSet) engine::Debug::LogError(l->Name());
  // Moved out before any Start runs: a request made from inside Start then lands in the emptied
  // set and waits for the next Update, instead of changing the list being walked.
  auto list = std::move(_nonCompleteLoaderSet);
  _nonCompleteLoaderSet.clear();
  // All loaders are entered before the first one starts. LoadComplete removes a loader from this
  // queue, so one that finishes inside Start must already be there, or it would be added
  // afterwards and keep _isCurrentLoading true.
  for (const auto& l : list) _currentLoadQueue.push_back(l);
  for (const auto& l : list) l->Start();
}

void ResourcesManager::CheckQueue() {
  // With two free slots and three waiting loaders, two start and the third stays queued until a
  // LoadComplete frees a slot.
  while (_requestRemain > 0 && !_requestQueue.empty()) {
    auto loader = _requestQueue.front();
    _requestQueue.pop_front();
    LoadBundleAsync(loader);
  }
}

// --- audio path --------------------------------------------------------------------

std::shared_ptr<AssetBundle> ResourcesManager::LoadSingleAudioBundle(const std::string& path) {
  // Audio bundles stay out of the counted table: no references, no timed release and no
  // dependencies. They remain open until UnloadSingleAudioResource. A failed open is not stored,
  // so the next request tries again.
  if (auto it = _audioBundleDic.find(path); it != _audioBundleDic.end()) return it->second;
  const std::string file = FilePathTools::ResolveBundleFile(path);
  if (file.empty()) return nullptr;
  auto bundle = AssetBundle::LoadFromFile(file, path);
  if (bundle) _audioBundleDic[path] = bundle;
  return bundle;
}

std::shared_ptr<LoadedAsset> ResourcesManager::SubLoadSingleAudioResource(AssetType type, const std::string& path) {
  if (auto it = _audioClipCacheDic.find(path); it != _audioClipCacheDic.end()) return it->second;
  auto bundle = LoadSingleAudioBundle(GetDirectoryName(path) + ".ab");
  if (!bundle) return nullptr;
  auto asset = bundle->LoadAsset(LastPart(path), type);
  // Stored even when null, so a clip the bundle does not have is looked up once and then answers
  // null until its entry is removed.
  _audioClipCacheDic[path] = asset;
  return asset;
}

std::shared_ptr<LoadedAsset> ResourcesManager::LoadSingleAudioResourceOfType(AssetType type, std::string_view name) {
  try {
    if (!BundleModeOn()) {
      WarnFallbackOnce();
      for (const std::string& ext : typeSuffixArray[type])
        if (auto asset = LoadFromEngineResources(type, FilePathTools::NormalizePath(std::string(name) + ext)))
          return asset;
      return nullptr;
    }
    return SubLoadSingleAudioResource(type, Key(name));
  } catch (const std::exception& e) {
    DebugUtil::LogError(std::string("LoadLoadSingleAudioResource: ") + e.what());
    return nullptr;
  } catch (...) {
    DebugUtil::LogError("LoadLoadSingleAudioResource: unknown exception");
    return nullptr;
  }
}

void ResourcesManager::UnloadSingleAudioResource(std::string_view name) {
  const std::string key = Key(name);
  if (auto it = _audioClipCacheDic.find(key); it != _audioClipCacheDic.end()) {
    if (it->second) it->second->Destroy();
    _audioClipCacheDic.erase(it);
  }
  // The whole bundle goes with the one clip: unloading "music/theme" closes "music.ab", and the
  // cached clips that lie directly in "music" are forgotten below, so the next request for them
  // opens the bundle again.
  const std::string bundleName = GetDirectoryName(key) + ".ab";
  if (auto it = _audioBundleDic.find(bundleName); it != _audioBundleDic.end()) {
    if (it->second) it->second->Unload(true);
    _audioBundleDic.erase(it);
  }
  rmList.clear();
  // Keys are gathered first and erased afterwards, since erasing during the loop would invalidate
  // its iterator.
  for (const auto& [k, v] : _audioClipCacheDic)
    if (GetDirectoryName(k) + ".ab" == bundleName) rmList.push_back(k);
  for (const std::string& k : rmList) _audioClipCacheDic.erase(k);
  rmList.clear();
}

// --- sprite atlases ------------------------------------------------------------------

namespace {

// Puts exactly one "/" between the two: "atlas" and "atlas/" both give "atlas/main" for "main".
std::string JoinPath(const std::string& prefix, std::string_view name) {
  if (prefix.empty()) return std::string(name);
  if (prefix.back() == '/') return prefix + std::string(name);
  return prefix + "/" + std::string(name);
}

}  // namespace

std::vector<std::string> ResourcesManager::AtlasKeys(std::string_view name) const {
  std::vector<std::string> keys;
  // The order of the prefixes is the search order. Letter case is kept here, so loadedAtlasDict
  // holds names as given, while the object cache lowers them.
  for (const std::string& prefix : atlasPrefixList) keys.push_back(JoinPath(prefix, name));
  // Plain engine resources keep an atlas at its own path.
  if (!BundleModeOn()) keys.emplace_back(name);
  return keys;
}

std::shared_ptr<engine::SpriteAtlas> ResourcesManager::LoadSpriteAtlas(std::string_view name) {
  for (const std::string& key : AtlasKeys(name)) {
    // Each folder is first looked up among the loaded atlases and then loaded, before the next
    // folder is tried; the first folder that has the atlas wins.
    for (const auto& [k, atlas] : loadedAtlasDict)
      if (k == key) return atlas;
    if (auto asset = LoadResource<AtlasAsset>(key); asset && asset->atlas) {
      loadedAtlasDict.emplace_back(key, asset->atlas);
      return asset->atlas;
    }
  }
  DebugUtil::LogError("atlas not found in any atlas folder: " + std::string(name));
  engine::Debug::LogWarning("atlas not found in any atlas folder: " + std::string(name));
  return nullptr;
}

std::shared_ptr<engine::Sprite> ResourcesManager::GetSprite(std::string_view atlasPath, std::string_view spriteName) {
  auto atlas = LoadSpriteAtlas(atlasPath);
  if (!atlas) {
    DebugUtil::LogError("sprite load error:" + std::string(atlasPath) + ":" + std::string(spriteName));
    return nullptr;
  }
  return atlas->TryGet(spriteName);
}

void ResourcesManager::LoadSpriteAtlasAsync(std::string_view name,
                                            std::function<void(std::shared_ptr<engine::SpriteAtlas>)> onFinished) {
  auto failures = std::make_shared<std::size_t>(0);
  const std::size_t total = atlasPrefixList.size();
  engine::Ref<ResourcesManager> self(this);
  for (const std::string& prefix : atlasPrefixList) {
    const std::string key = JoinPath(prefix, name);
    for (const auto& [k, atlas] : loadedAtlasDict)
      if (k == key) {
        if (onFinished) onFinished(atlas);
        return;
      }
    LoadResourceAsync<AtlasAsset>(key, [self, key, failures, total, onFinished](std::shared_ptr<AtlasAsset> asset) {
      if (asset && asset->atlas) {
        if (self) {
          auto& dict = self->loadedAtlasDict;
          // Another request for the same atlas may have finished first; removing its entry keeps
          // one entry per key.
          std::erase_if(dict, [&key](const auto& e) { return e.first == key; });
          dict.emplace_back(key, asset->atlas);
        }
        if (onFinished) onFinished(asset->atlas);
        return;
      }
      // Null is answered only after every folder has missed: with three prefixes, the first two
      // misses stay silent and the third reports.
      if (++*failures == total && onFinished) onFinished(nullptr);
    });
  }
}

void ResourcesManager::UnloadSpriteAtlas(std::string_view name) {
  for (const std::string& key : AtlasKeys(name)) {
    // Only takes the atlas off this list. The object cache and the open bundle keep theirs, so the
    // next request can be answered without reading the file.
    std::erase_if(loadedAtlasDict, [&key](const auto& e) { return e.first == key; });
  }
}

void ResourcesManager::UnloadSpriteAtlasImmediate(std::string_view name) {
  for (const std::string& key : AtlasKeys(name)) {
    const auto before = loadedAtlasDict.size();
    std::erase_if(loadedAtlasDict, [&key](const auto& e) { return e.first == key; });
    // A changed size means the atlas was listed here. Only then are the cached asset destroyed and
    // the bundle count lowered, so folders that never supplied this atlas are left alone.
    if (loadedAtlasDict.size() != before) ReleaseAtlas(LowerAscii(key), true);
  }
}

std::vector<std::string> ResourcesManager::GetAllCachedAtlasName() const {
  std::vector<std::string> out;
  for (const auto& [k, atlas] : loadedAtlasDict) out.push_back(LastPart(k));
  return out;
}

// In plain mode this is the HD path, whatever the device's definition. In bundle mode the HD path
// is given only if HD is wanted and its bundle file can be found; otherwise the SD path is given
// without checking that its bundle exists. An unknown atlas gives an empty text.
std::string ResourcesManager::GetExistingSpriteAtlasPath(std::string_view atlasName) const {
  const AtlasPathNode* node = AtlasConfigController::Instance().GetAtlasPath(atlasName);
  if (!node) {
    DebugUtil::LogError("SpriteAtlas Path Error:" + std::string(atlasName));
    engine::Debug::LogWarning("SpriteAtlas Path Error:" + std::string(atlasName));
    return {};
  }
  if (!BundleModeOn()) return node->HdPath;
  if (!useSdAtlas) {
    // The HD path less its last part: the folder that names its bundle.
    const std::string bundle = LowerAscii(GetDirectoryName(node->HdPath)) + ".ab";
    if (!FilePathTools::ResolveBundleFile(bundle).empty()) return node->HdPath;
  }
  return node->SdPath;
}

std::string ResourcesManager::GetNormalSpriteAtlasPath(std::string_view atlasName) const {
  const AtlasPathNode* node = AtlasConfigController::Instance().GetAtlasPath(atlasName);
  if (!node) return {};
  // Gives a bundle name, not an atlas path: "Atlas/HD/Main" becomes "atlas/hd.ab". Unlike
  // GetExistingSpriteAtlasPath, it does not look for the file.
  return LowerAscii(GetDirectoryName(useSdAtlas ? node->SdPath : node->HdPath)) + ".ab";
}

std::shared_ptr<engine::SpriteAtlas> ResourcesManager::LoadSpriteAtlasVariant(std::string_view atlasName, bool forceBundle) {
  const std::string path = GetExistingSpriteAtlasPath(atlasName);
  if (path.empty()) {
    DebugUtil::LogError("atlas not in the atlas settings: " + std::string(atlasName));
    return nullptr;
  }
  for (const auto& [k, atlas] : loadedAtlasDict)
    if (k == path) return atlas;
  auto asset = LoadResource<AtlasAsset>(path, forceBundle, true);
  if (!asset || !asset->atlas) {
    DebugUtil::LogError("atlas not found: " + path);
    return nullptr;
  }
  // Listed under the resolved path, not the atlas name, so the HD and SD forms of one atlas are
  // separate entries.
  loadedAtlasDict.emplace_back(path, asset->atlas);
  return asset->atlas;
}

std::shared_ptr<engine::Sprite> ResourcesManager::GetSpriteVariant(std::string_view atlasName, std::string_view spriteName,
                                                                   bool forceBundle, bool ignoreErrorLog) {
  try {
    auto atlas = LoadSpriteAtlasVariant(atlasName, forceBundle);
    if (!atlas) {
      // ignoreErrorLog silences only the messages written here; LoadSpriteAtlasVariant still logs
      // an atlas it cannot find, and exceptions are logged too.
      if (!ignoreErrorLog) DebugUtil::LogError("sprite load error:" + std::string(atlasName) + ":" + std::string(spriteName));
      return nullptr;
    }
    auto sprite = atlas->TryGet(spriteName);
    if (!sprite && !ignoreErrorLog)
      DebugUtil::LogError("sprite load error, atlas : " + std::string(atlasName) + ", sprite name : " + std::string(spriteName));
    return sprite;
  } catch (const std::exception& e) {
    DebugUtil::LogError(std::string("GetSpriteVariant: ") + e.what());
    return nullptr;
  }
}

void ResourcesManager::UnloadSpriteAtlasImmediateVariant(std::string_view atlasName) {
  const std::string path = GetExistingSpriteAtlasPath(atlasName);
  if (path.empty()) {
    DebugUtil::LogWarning("atlas not in the atlas settings: " + std::string(atlasName));
    return;
  }
  const auto before = loadedAtlasDict.size();
  std::erase_if(loadedAtlasDict, [&path](const auto& e) { return e.first == path; });
  if (loadedAtlasDict.size() != before) ReleaseAtlas(LowerAscii(path), true);
}

void ResourcesManager::UnloadSpriteAtlasImmediateExist(std::string_view atlasName) {
  const std::string path = GetExistingSpriteAtlasPath(atlasName);
  if (path.empty()) {
    DebugUtil::LogWarning("atlas not in the atlas settings: " + std::string(atlasName));
    return;
  }
  const auto before = loadedAtlasDict.size();
  std::erase_if(loadedAtlasDict, [&path](const auto& e) { return e.first == path; });
  if (loadedAtlasDict.size() == before) return;
  std::string trimmed = path;
  while (!trimmed.empty() && (trimmed.back() == '.' || trimmed.back() == 'a' || trimmed.back() == 'b')) trimmed.pop_back();
  ReleaseAtlas(LowerAscii(trimmed), true);
}

void ResourcesManager::UnloadSpriteAtlasByName(std::string_view atlas_name) {
  const std::string path = GetExistingSpriteAtlasPath(atlas_name);
  if (path.empty()) {
    DebugUtil::LogWarning("atlas not in the atlas settings: " + std::string(atlas_name));
    return;
  }
  // Only forgets the list entry. UnloadSpriteAtlasImmediateVariant is the one that also destroys
  // the asset and lowers its bundle's count.
  std::erase_if(loadedAtlasDict, [&path](const auto& e) { return e.first == path; });
}

}  // namespace CorvaneKit::Asset
