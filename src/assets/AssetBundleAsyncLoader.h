#pragma once
// One asynchronous bundle load per bundle name, kept for the life of the
// process by the resources manager. A loader first starts the loaders of its
// dependencies that are not open, waits for them, then queues its own file
// load, which the manager runs when one of its slots is free. A missing or
// unreadable file completes the loader with no bundle. A finished loader that
// is started again completes at once with the bundle it has.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/VersionInfo.h"
#include "engine/Routine.h"

namespace CorvaneKit::Asset {

class AssetBundle;
class ResourcesManager;

class AssetBundleAsyncLoader;

// A loader's progress in numbers; nothing fills or reads it yet.
struct AssetBundleAsyncLoadProgress {
  float percent = 0;
  int total = 0;
  int complete = 0;
  AssetBundleAsyncLoader* loader = nullptr;
};

enum class LoadState : int { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

class AssetBundleAsyncLoader : public std::enable_shared_from_this<AssetBundleAsyncLoader> {
 public:
  using LoaderCompleteHandler = std::function<void(AssetBundleAsyncLoader*)>;

  AssetBundleAsyncLoader(ResourcesManager* owner, AssetBundleInfo info) : manager(owner), assetBundleInfo(std::move(info)) {}

  void Start();
  void LoadDepends();
  void CheckDepComplete();
  void OnDepComplete(AssetBundleAsyncLoader* aba);
  void LoadBundle();
  engine::Routine LoadFromCachedFile();
  void Complete();
  void Error();
  void FireEvent();
  void OnBundleUnload(const AssetBundleInfo& abi);

  const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
  bool IsComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }
  std::string Name() const { return assetBundleInfo.AssetBundleName.value_or(""); }

  std::vector<LoaderCompleteHandler> onComplete;
  ResourcesManager* manager;
  AssetBundleInfo assetBundleInfo;
  LoadState state = LoadState::State_None;
  int _currentLoadingDepCount = 0;
  std::shared_ptr<AssetBundle> _bundle;
  bool _hasError = false;
  bool depLoadersBuilt = false;
  bool fileLoadStarted = false;  // a slot is held for the file load
  std::vector<std::shared_ptr<AssetBundleAsyncLoader>> depLoaders;

 private:
  void CallHandlers();
};

}  // namespace CorvaneKit::Asset
