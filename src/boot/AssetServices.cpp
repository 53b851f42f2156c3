/*
 * Fills callback slots owned by the object pools, the configuration load, the download notices and
 * the loading sequence. The lambdas capture no manager; each looks up the singleton it needs when
 * it is called, so installing starts no load, patch or version check. Two of the version checks
 * answer at once, while the other three report through the callback they are given.
 */
#include "boot/AssetServices.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/ObjectPoolManager.h"
#include "assets/DownloadUtils.h"
#include "assets/LoadedAsset.h"
#include "assets/PatchLoader.h"
#include "assets/PatchPoints.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "boot/LoadingController.h"
#include "config/ConfigLoader.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace CorvaneKit::Asset {

void InstallAssetServices() {
  PatchPoints::RegisterBuiltInPoints();
  // Pools load their path templates through the resource manager (bundles,
  // downloaded layouts, its cache) and release them there.
  ObjectPoolManager::SetResourceLoader({
      [](const std::string& path) -> std::shared_ptr<const engine::LayoutTemplate> {
        // A failed load and an asset that is no longer alive both come back as null, so the pool
        // never receives a dead asset's layout.
        auto asset = ResourcesManager::Instance()->LoadResource<LayoutAsset>(path, false, true);
        return asset && asset->IsAlive() ? asset->layout : nullptr;
      },
      [](const std::string& path, bool free) { ResourcesManager::Instance()->ReleaseRes(path, free); },
  });
  Corvane::ConfigLoader::GetHooks().hotPatchList = [] { PatchLoader::Init(); };
  // An on-demand download while offline says so in the common confirm window.
  DownloadNotices::Instance().OpenConfirmNotice = [](const std::string& text) {
    NoticeUIData data;
    data.DescString = text;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  };

  // Must stay a reference: hooks assigned to a copy would never reach the loading sequence.
  LoadingVersionChecks& checks = LoadingVersionChecks::Instance();
  checks.IsNeedPatchVersionAfterOverLayInstall = [] {
    return VersionManager::Instance()->IsNeedPatchVersionAfterOverLayInstall();
  };
  checks.IsFirstInstall = [] { return VersionManager::Instance()->IsFirstInstall(); };
  checks.PatchVersionAfterOverLayInstall = [](std::function<void()> onCompleted) {
    VersionManager* manager = VersionManager::Instance();
    // The patch runs as a routine on the manager, so the caller has to continue from onCompleted,
    // not from this hook's return.
    manager->StartRoutine(manager->PatchVersionAfterOverLayInstall(std::move(onCompleted)));
  };
  checks.CheckInInitialPacketExport = [](std::function<void()> onDone) {
    VersionManager* manager = VersionManager::Instance();
    manager->StartRoutine(manager->CheckInInitialPacketExport(false, std::move(onDone)));
  };
  // The loading sequence passes no extra wait for a forced update.
  checks.CheckAppVersion = [](std::function<void(int)> onResult) {
    VersionManager::Instance()->CheckAppVersion(
        [onResult = std::move(onResult)](AppUpdateResult result) {
          // The result crosses as the enum's plain number, so renumbering AppUpdateResult changes
          // what the loading side receives. The test matters because calling an empty
          // std::function throws.
          if (onResult) onResult(static_cast<int>(result));
        },
        0.f);
  };
}

}  // namespace CorvaneKit::Asset
