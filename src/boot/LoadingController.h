#pragma once
// The loading scene's controller: every change of scene runs its sequence.
// Privacy consent while not agreed; the start-of-run check; the app-version
// check; the resource check (the version file and the bundles the target
// needs); the configuration load (everything on the first run of the process,
// the map sets later); the target scene's load, held before activation;
// per-scene preloading; the switch. The bar's milestones 5, 10, 70, 85, 90
// and 100 per cent close steps 2 to 7. Each step is a routine that waits for
// frames; completion callbacks of the version and download managers arrive on
// the main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/NoticeController.h"

class BaseEvent;
namespace Corvane {
class LocalizeText;
}

namespace engine {
class AsyncOperation;
class Slider;
}  // namespace engine

namespace CorvaneKit::Asset {
class DownloadInfo;
enum class AppUpdateResult : int;
}  // namespace CorvaneKit::Asset

// The checks of the start-of-run and app-version steps that belong to the
// app-version check (not built yet: each warns once and lets the sequence go
// on as for an up-to-date app).
struct LoadingVersionChecks {
  std::function<bool()> IsNeedPatchVersionAfterOverLayInstall;
  std::function<bool()> IsFirstInstall;
  // Runs the repair and calls back when done.
  std::function<void(std::function<void()>)> PatchVersionAfterOverLayInstall;
  std::function<void(std::function<void()>)> CheckInInitialPacketExport;
  // 0 Newest, 1 Suggested, 2 Force.
  std::function<void(std::function<void(int)>)> CheckAppVersion;
  static LoadingVersionChecks& Instance();
};

class LoadingController : public engine::Behaviour {
 public:
  static constexpr float PATCH_VERSION_OVER = 5;
  static constexpr float APP_VERSION_CHECK_OVER = 10;
  static constexpr float RES_DOWNLOAD_OVER = 70;
  static constexpr float CONFIG_LOAD_OVER = 85;
  static constexpr float NEXT_SCENE_LOAD_OVER = 90;
  static constexpr float RES_PRELOAD_OVER = 100;
  static const std::map<SceneType, std::string>& SceneNames();

  // Keeps the Loading request's arguments: element 0 the target scene.
  void SetThroughParm(const ObjectArray& obj);

  engine::Routine FirstRunAppCheck();
  engine::Routine PatchVersionAfterOverLayInstall();
  void AppVersionCheck();
  void OnVersionCheckOver(int result);
  engine::Routine CheckNextSceneResourceVersion();
  bool CanOfflineEnterNextScene() const;
  engine::Routine LoadConfig();
  engine::Routine LoadNextScene();
  engine::Routine PreloadResources(std::shared_ptr<engine::AsyncOperation> asyn);
  void TipNetworkError();
  void OnChooseRetry();
  void OnChooseCancel();
  void OfflineBackToWorld();
  void BackButtonCallback();
  void SetLoadingPrecentage(float num);

  SceneType NextSceneType() const { return mNextSceneType; }
  float DisplayProgress() const { return displayProgress; }
  float ToProgress() const { return toProgress; }
  bool ClickedBackButton = false;

  // The steps the latest sequence went through, by name (status line and
  // tests); kept after the loading scene is gone.
  static const std::vector<std::string>& RunSteps();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnPrivacyAccepted(BaseEvent& e);
  void OnPrivacyRefused(BaseEvent& e);
  void OnDownloadError(BaseEvent& e);
  // Where the device's storage did not take the packed set or cannot keep
  // progress, tells the player why in a notice, once per process; false when
  // not even the notice can be made (the game cannot go on: the message then
  // stays on the loading screen and the sequence stops).
  bool TellWhatTheStorageAllows();
  void RaiseSpeedUp(float timeScale);
  // The restaurant map of a Game target; -1 for other targets.
  int GameMapId(bool offline) const;
  void Step(std::string name);

  ObjectArray parms;
  SceneType mNextSceneType = SceneType::Non;
  float displayProgress = 0;
  float toProgress = 0;
  engine::Ref<engine::Slider> slider;
  engine::Ref<Corvane::LocalizeText> loadingText;
  engine::Ref<Corvane::LocalizeText> loadingTips;
  double lastUpdate = 0;
  // Set when the sequence stopped because the storage leaves nothing to play from.
  bool stoppedForStorage = false;
  // The notice that tells the player about the storage, while it is open.
  engine::Ref<NoticeController> storageNotice;

  // The resource check's working state.
  struct ResourceCheck {
    bool VersionFileLoaded = false;
    bool ResourceCheckedOver = false;
    int MapId = -1;
    std::map<std::string, std::string> needDownloadFiles;
    int resCount = 0;
    std::vector<std::shared_ptr<CorvaneKit::Asset::DownloadInfo>> tasks;
  };
  std::shared_ptr<ResourceCheck> check_;
};
