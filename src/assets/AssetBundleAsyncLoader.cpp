/*
 * Drives one bundle load as a state machine that Start enters and that Complete or Error ends.
 * LoadDepends counts the unfinished dependency loaders, each of which lowers the count through a
 * handler, and at zero the loader queues itself with the manager. LoadBundle then runs a coroutine
 * that opens the file on a worker thread and stores the result between frames.
 */
#include "assets/AssetBundleAsyncLoader.h"

#include <chrono>
#include <future>

#include "assets/AssetBundle.h"
#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"

namespace CorvaneKit::Asset {

void AssetBundleAsyncLoader::Start() {
  if (_hasError) state = LoadState::State_Error;
  switch (state) {
    case LoadState::State_None:
      state = LoadState::State_Loading;
      LoadDepends();
      break;
    case LoadState::State_Error:
      Error();
      break;
    case LoadState::State_Complete:
      Complete();
      break;
    case LoadState::State_Loading:
      break;
  }
}

void AssetBundleAsyncLoader::LoadDepends() {
  // The list is built once and kept until OnBundleUnload clears it, so open dependencies are not
  // asked for again on a later pass.
  if (!depLoadersBuilt) {
    depLoadersBuilt = true;
    if (assetBundleInfo.DependenciesBundleNames)
      for (const std::string& dep : *assetBundleInfo.DependenciesBundleNames) {
        if (manager->AssetBundleCache.GetAssetBundle(dep)) continue;  // open: one more reference, no wait
        auto loader = manager->CreateLoader(dep);
        // A bundle naming itself would wait for itself.
        if (loader && loader.get() != this) depLoaders.push_back(std::move(loader));
      }
  }
  _currentLoadingDepCount = 0;
  // The handlers sit in the dependencies' lists; a weak pointer there neither keeps this loader
  // alive nor calls into one that is gone.
  std::weak_ptr<AssetBundleAsyncLoader> self = weak_from_this();
  for (const auto& dep : depLoaders) {
    if (dep->IsComplete()) continue;
    // Counted and hooked up before Start, because Start can run the handlers within the same call.
    ++_currentLoadingDepCount;
    dep->onComplete.push_back([self](AssetBundleAsyncLoader* aba) {
      if (auto me = self.lock()) me->OnDepComplete(aba);
    });
    dep->Start();
  }
  CheckDepComplete();
}

void AssetBundleAsyncLoader::CheckDepComplete() {
  if (_currentLoadingDepCount == 0) manager->Enqueue(shared_from_this());
}

void AssetBundleAsyncLoader::OnDepComplete(AssetBundleAsyncLoader*) {
  --_currentLoadingDepCount;
  CheckDepComplete();
}

void AssetBundleAsyncLoader::LoadBundle() {
  fileLoadStarted = true;
  manager->StartRoutine(LoadFromCachedFile());
}

engine::Routine AssetBundleAsyncLoader::LoadFromCachedFile() {
  // The file opens on the next frame step, not in the frame that asked, and
  // is read and opened off the main thread; the frames go on meanwhile.
  co_await engine::NextFrame{};
  if (state == LoadState::State_Error) co_return;
  const std::string name = Name();
  const std::string file = FilePathTools::ResolveBundleFile(name);
  if (!file.empty()) {
    // The lambda copies both strings, so the worker thread does not touch the loader.
    std::future<std::shared_ptr<AssetBundle>> opening =
        std::async(std::launch::async, [file, name] { return AssetBundle::LoadFromFile(file, name); });
    while (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame{};
    _bundle = opening.get();
  }
  // Cleared first, so the handlers and the manager no longer see a file load under way.
  fileLoadStarted = false;
  Complete();
}

void AssetBundleAsyncLoader::CallHandlers() {
  if (onComplete.empty()) return;
  // Moved out before the calls: a handler may add to onComplete without disturbing this loop, and
  // each handler runs once.
  auto handlers = std::move(onComplete);
  onComplete.clear();
  for (auto& h : handlers)
    if (h) h(this);
}

void AssetBundleAsyncLoader::Complete() {
  state = LoadState::State_Complete;
  // Holds the loader alive until the manager call returns, even if a handler drops the last other
  // reference.
  auto keep = shared_from_this();
  CallHandlers();
  manager->LoadComplete(this);
}

void AssetBundleAsyncLoader::Error() {
  _hasError = true;
  state = LoadState::State_Error;
  auto keep = shared_from_this();
  CallHandlers();
  manager->LoadError(this);
}

void AssetBundleAsyncLoader::FireEvent() { CallHandlers(); }

void AssetBundleAsyncLoader::OnBundleUnload(const AssetBundleInfo&) {
  state = LoadState::State_None;
  _bundle.reset();
  depLoadersBuilt = false;
  depLoaders.clear();
}

}  // namespace CorvaneKit::Asset
