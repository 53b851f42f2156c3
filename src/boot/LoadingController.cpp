/*
 * Runs the loading scene that sits between two game scenes, from the consent and storage notices
 * to the hand-over to the target scene. The work is a chain in which each step starts the next:
 * start-of-run check, app version, resource download, configuration, scene load, preload, switch.
 * Some links are awaited coroutines, others are callbacks or events. The steps only raise
 * toProgress, while Update moves the visible bar after it, and the last step waits for the bar
 * before switching. SetThroughParm supplies the target scene and its record, and the resource step
 * waits until a target is set. A download failure halts the chain and leaves the player to choose
 * between a retry and going back to a world offline.
 */
#include "boot/LoadingController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <string>

#include "account/AccountManager.h"
#include "account/ChooseProgressController.h"
#include "account/coupon/DeepLinkModel.h"
#include "activity/ActivityModel.h"
#include "activity/rush/RushConfig.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/league/LeadBoardGameController.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/offers/PushBundleModel.h"
#include "activity/storesale/SaleModel.h"
#include "activity/storesale/StoreSaleModel.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/GameMainServices.h"
#include "app/GameTextUtils.h"
#include "app/RedPointCenter.h"
#include "app/scenes/SceneParms.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/ChangeableConfig.h"
#include "config/CommonUtilsLevels.h"
#include "config/ConfigLoader.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/WorldConfig.h"
#include "economy/iap/IAPCatalogue.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/EveryReset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryModelManager.h"
#include "guide/idle/IdleGuideConfig.h"
#include "guide/level/GGConfigManager.h"
#include "guide/level/GameGuideManager.h"
#include "guide/world/WorldGuideManager.h"
#include "level/customers/AvatarConfig.h"
#include "level/pool/GameItemPool.h"
#include "lobby/hourly/HourlyBonusModel.h"
#include "lobby/news/NewEventModel.h"
#include "lobby/settings/LanguageModel.h"
#include "lobby/support/ContactUsConfigManager.h"
#include "lobby/support/PrivacyModel.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "sdk/DebugUtil.h"
#include "sdk/Device.h"
#include "sdk/DeviceHelper.h"
#include "storage/StorageManager.h"
#include "tasks/AchievementModel.h"
#include "tasks/DailyTaskModel.h"
#include "ui/NoticeController.h"
#include "ui/ExtendMethods.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/EnterGameParm.h"
#include "world/ProgressRecords.h"
#include "world/RestaurantModel.h"
#include "world/checks/WorldCheck.h"
#include "sdk/GameLog.h"

ENGINE_REGISTER_COMPONENT(LoadingController);

namespace {

using CorvaneKit::DebugUtil;
using CorvaneKit::Asset::DownloadInfo;
using CorvaneKit::Asset::DownloadManager;
using CorvaneKit::Asset::DownloadResult;
using CorvaneKit::Asset::VersionManager;

bool Online() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// The notice window shows its texts as given: the dialogs' keys are looked up here.
std::string Localized(const char* key) { return Corvane::LocalizationManager::Instance().GetLocalizedString(key); }

// The array holds the target SceneType at index 0 and the scene's own record at index 1. The cast
// needs the exact type, so a short array or another record gives nullptr, and callers must test
// for it. The pointer refers into the array and is good only while that array is left unchanged.
template <class T>
const T* Record(const ObjectArray& objs) {
  return objs.size() >= 2 ? std::any_cast<T>(&objs[1]) : nullptr;
}

// Replaces each "{0}" in the pattern, not just the first: "World{0}FgAtlas/World{0}FgAtlas" with 2
// becomes "World2FgAtlas/World2FgAtlas". The search restarts from the front each time and still
// ends, because a printed number never contains "{0}".
std::string Format(const char* pattern, int value) {
  std::string out = pattern;
  const std::string n = std::to_string(value);
  for (auto at = out.find("{0}"); at != std::string::npos; at = out.find("{0}")) out.replace(at, 3, n);
  return out;
}

std::shared_ptr<Corvane::Config::WorldConfig> World(int worldId) {
  return Corvane::WorldConfigManager::Instance()->GetWorldConfig(worldId);
}

// The first restaurant map of a world; -1 when the world has none.
int FirstMapId(const std::shared_ptr<Corvane::Config::WorldConfig>& world) {
  // A null world or a null first entry gives -1 as well, which is why the callers test for map >=
  // 1 before using the result.
  if (!world || world->MapConfigs.empty() || !world->MapConfigs.front()) return -1;
  return world->MapConfigs.front()->MapId();
}

constexpr const char* kProgressTextKey = "UI_loading_progress_text";
// What the player is told when the device's storage is full or cannot be written.
constexpr const char* kStorageFullTextKey = "&key.UI_storage_full_desc";
constexpr const char* kStorageNotWritableTextKey = "&key.UI_storage_not_writable_desc";
// ... and when not even a window can be made from what is on the device.
constexpr const char* kStorageFullStopTextKey = "&key.UI_storage_full_stop_desc";
constexpr const char* kStorageNotWritableStopTextKey = "&key.UI_storage_not_writable_stop_desc";
// The level's result and extra-guest windows, read before the level starts.
constexpr const char* kGameWindowsLoadedAhead[] = {"Common/Moreguest", "Common/LevelRetry", "Common/LevelCompletedUI",
                                                   "Common/LevelFailedUI"};

// A model that the loading sequence starts and that is not built yet.
void Unbuilt(const char* name) { engine::WarnSeamUnfilled(name, "skipped by the loading sequence"); }

}  // namespace

// One shared set of optional hooks. The steps test a hook before calling it, and one that is not
// set is passed over so that loading can still go on.
LoadingVersionChecks& LoadingVersionChecks::Instance() {
  static LoadingVersionChecks checks;
  return checks;
}

// Maps a target to the name of the scene to load. SceneType::Non has no entry, so LoadNextScene
// has to handle a failed lookup.
const std::map<SceneType, std::string>& LoadingController::SceneNames() {
  static const std::map<SceneType, std::string> names{
      {SceneType::Loading, "LoadingScene"}, {SceneType::World, "WorldScene"},  {SceneType::UpgradeShop, "UpgradeScene"},
      {SceneType::Game, "GameScene"},       {SceneType::Login, "LoginScene"}, {SceneType::Activity, "ActivityScene"}};
  return names;
}

namespace {
// The step log belongs to the process, not to a controller, so it can still be read after the
// loading scene is gone. The inner static registers the reset hook once, on the first call.
// OnEnable also clears the list, so it describes the latest run.
std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { Steps().clear(); }), true);
  return steps;
}
}  // namespace

const std::vector<std::string>& LoadingController::RunSteps() { return Steps(); }

void LoadingController::Step(std::string name) { Steps().push_back(std::move(name)); }

// Keeps the whole array, because the record behind the scene type is needed by the download,
// preload and switch steps. If the first element is not a SceneType, or the array is empty, the
// previous target stays as it was.
void LoadingController::SetThroughParm(const ObjectArray& obj) {
  parms = obj;
  if (!parms.empty())
    if (const SceneType* type = std::any_cast<SceneType>(&parms[0])) mNextSceneType = *type;
}

// Puts the bar back to zero and subscribes to the events that drive the chain from outside. The
// answer to the consent window that Start may open arrives only through these listeners.
void LoadingController::OnEnable() {
  Steps().clear();
  displayProgress = 0;
  toProgress = 0;
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->AddEventListener("PRIVACY_ACCEPTED", this, &LoadingController::OnPrivacyAccepted);
  bus->AddEventListener("PRIVACY_REFUSED", this, &LoadingController::OnPrivacyRefused);
  bus->AddEventListener("DOWNLOAD_ERROR", this, &LoadingController::OnDownloadError);
}

// Undoes the subscriptions of OnEnable and the back-button registration of Start. The dispatcher
// and the device object outlive this component and would otherwise keep callbacks bound to a
// destroyed object, so a listener added above needs its removal here.
void LoadingController::OnDestroy() {
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("PRIVACY_ACCEPTED", this, &LoadingController::OnPrivacyAccepted);
  bus->RemoveEventListener("PRIVACY_REFUSED", this, &LoadingController::OnPrivacyRefused);
  bus->RemoveEventListener("DOWNLOAD_ERROR", this, &LoadingController::OnDownloadError);
  CorvaneKit::Device::Instance()->RemoveBackButtonCallback(
      CorvaneKit::BackButtonCallback::Bind(this, &LoadingController::BackButtonCallback));
}

void LoadingController::Start() {
  Corvane::AudioManager::StopAllMusic();
  if (engine::GameObject* go = Corvane::UIRoot::Instance()->gameObject()->Find("Canvas/UILoading/Slider")) {
    slider = go->GetComponent<engine::Slider>();
    if (engine::GameObject* t = go->Find("progressinfo")) loadingText = t->GetComponent<Corvane::LocalizeText>();
    if (engine::GameObject* t = go->Find("loadingtips")) loadingTips = t->GetComponent<Corvane::LocalizeText>();
  }
  if (slider) slider->SetValue(0);
  // Decided before any step runs, since both AppVersionCheck and the version file callback ask the
  // VersionManager whether it is in offline mode.
  if (!Online()) VersionManager::Instance()->StartOfflineMode();
  Corvane::Config::LocaleConfigManager::Instance()->LoadBakLocale();
  if (loadingTips) loadingTips->SetText(Corvane::GameTextUtils::GetRandomTip());
  ClickedBackButton = false;
  CorvaneKit::Device::Instance()->AddBackButtonCallback(
      CorvaneKit::BackButtonCallback::Bind(this, &LoadingController::BackButtonCallback));
  Step("start");
  // Until the player has agreed to the privacy policy the sequence waits for
  // the consent window's answer.
  Corvane::PrivacyModel& privacy = Corvane::PrivacyModel::Instance();
  // Read once and kept, because the same answer decides two things: whether the window opens here
  // and whether the sequence starts further down.
  const bool askConsent = privacy.ShouldShowPrivacy();
  if (askConsent) privacy.TryToShowPrivacy();
  // Over the consent window (a window opened after it would close the
  // notice), and before the sequence goes on.
  if (!TellWhatTheStorageAllows()) {
    Step("stopped: storage");
    return;
  }
  // With consent still pending, OnPrivacyAccepted starts this same routine. Starting it here as
  // well would run the whole sequence twice.
  if (!askConsent) StartRoutine(FirstRunAppCheck());
  // Full-screen iOS devices lift the tip clear of the home indicator.
  if (loadingTips && CorvaneKit::DeviceHelper::IsFullScreenIOS()) {
    engine::Transform* tips = loadingTips->transform();
    engine::Vector3 at = tips->LocalPosition();
    at.y = 45;
    tips->SetLocalPosition(at);
  }
}

namespace {
// Whether this process told the player about the storage (once per process).
bool& StorageTold() {
  static bool told = false;
  static const bool resets [[maybe_unused]] = (engine::AddEveryResetHook([] { StorageTold() = false; }), true);
  return told;
}
}  // namespace

// Returns true when loading may go on: there is nothing to tell, the player was already told in
// this process, or the notice is now open. FirstRunAppCheck then waits until that notice is
// closed. False means that no window could be created, and Start must not start the sequence.
bool LoadingController::TellWhatTheStorageAllows() {
  bool& told = StorageTold();
  if (told) return true;
  using Export = VersionManager::ExportResult;
  const Export exported = VersionManager::Instance()->LastExportResult();
  CorvaneKit::Storage::StorageManager* storage =
      CorvaneKit::Storage::StorageManager::HasInstance() ? CorvaneKit::Storage::StorageManager::Instance() : nullptr;
  // Without a storage manager there is no failed save to report, so that counts as saving. This
  // also protects the reason lookup further down: !saving can only be true when storage is not
  // null.
  const bool saving = !storage || storage->ProgressCanBeSaved();
  // A copy that failed for another reason (a packed bundle missing) is logged
  // by the export and read from the packed set: nothing for the player to do.
  const bool copyFailed = exported == Export::DiskFull || exported == Export::NotWritable;
  if (saving && !copyFailed) return true;
  // Set before the window is tried, so later loading scenes of this process return at the top and
  // do not repeat the message.
  told = true;
  // A full disk says so; anything else that keeps the game from writing its
  // folder is told as a folder that cannot be written.
  const bool full = exported == Export::DiskFull ||
                    (!saving && storage->ProgressNotSavedReason().find("full") != std::string::npos);
  const char* key = full ? kStorageFullTextKey : kStorageNotWritableTextKey;
  const std::string text = Corvane::LocalizationManager::Instance().GetLocalizedString(key);
  CorvaneKit::GameLog::LogError(std::string("[loading] ") + (full ? "the disk is full" : "the data folder cannot be written") +
                          (saving ? "" : "; progress is not saved") + ": the player is told");
  NoticeUIData data;
  data.DescString = text;
  data.HasCloseButton = false;
  data.IsHighSortingOrder = true;
  storageNotice = NoticeController::OpenCommonConfirmWindow(std::move(data));
  if (storageNotice) return true;
  // Not even the notice can be made from what is on the device: the message
  // stays on the loading screen, and nothing goes on.
  CorvaneKit::GameLog::LogError("[loading] no window can be made: the game stops on the loading screen");
  // Update returns early while this is set. Without it the next random tip would overwrite the
  // message placed in loadingTips below.
  stoppedForStorage = true;
  if (loadingTips)
    loadingTips->SetText(Corvane::LocalizationManager::Instance().GetLocalizedString(
        full ? kStorageFullStopTextKey : kStorageNotWritableStopTextKey));
  if (loadingText) loadingText->SetText(std::string());
  return false;
}

// Stores the consent first, then starts the chain that Start held back.
void LoadingController::OnPrivacyAccepted(BaseEvent&) {
  Corvane::PrivacyModel::Instance().SetPrivacyAgreed(true);
  StartRoutine(FirstRunAppCheck());
}
// A refusal only opens the consent window again. No routine is started, so the sequence stays
// where it is until the player accepts.
void LoadingController::OnPrivacyRefused(BaseEvent&) { Corvane::PrivacyModel::Instance().TryToShowPrivacy(); }
// A download error reported through the event bus ends in the same notice as a failed task of the
// resource step.
void LoadingController::OnDownloadError(BaseEvent&) { TipNetworkError(); }

// ---- progress display ----

void LoadingController::Update() {
  const double now = engine::Time::UnscaledTime();
  if (stoppedForStorage) return;
  // lastUpdate is 0 only until the first pass, which draws the empty bar and picks a tip. After
  // that a new tip comes once more than 5 s of unscaled time have passed.
  if (lastUpdate == 0) SetLoadingPrecentage(0);
  if (lastUpdate == 0 || now - lastUpdate > 5) {
    if (loadingTips) loadingTips->SetText(Corvane::GameTextUtils::GetRandomTip());
    // Zero is the mark for "no pass yet", so a clock that still reads 0 is stored as a tiny
    // positive value. Otherwise the first-pass branch would run again on the next frame.
    lastUpdate = now > 0 ? now : 1e-6;
  }
  // The bar never moves backwards: if a step lowers toProgress, the bar waits until the target is
  // ahead again.
  if (displayProgress >= toProgress) return;
  // Each frame covers half the gap, but at least minStep, because halving alone would only creep
  // towards the target and PreloadResources waits for the bar to reach it. A gap of 10 moves 5; a
  // gap of 0.03 moves 0.02 rather than 0.015. Past RES_DOWNLOAD_OVER the step is at least 1, so a
  // gap of 0.4 ends 0.6 above the target. The result is capped at 100.
  const float gap = toProgress - displayProgress;
  const float minStep = toProgress > RES_DOWNLOAD_OVER ? 1.0f : (gap < 0.5f ? 0.02f : 0.1f);
  displayProgress = std::min(displayProgress + std::max(gap * 0.5f, minStep), 100.0f);
  SetLoadingPrecentage(displayProgress);
  // The cast cuts off the fraction, so anything from 90 up to just below 91 matches. A large step
  // can jump over that band, and then the raise at 100 is the one that takes effect.
  if (static_cast<int>(displayProgress) == 90) RaiseSpeedUp(400);
  if (displayProgress >= 100) RaiseSpeedUp(400);
}

void LoadingController::SetLoadingPrecentage(float num) {
  if (slider) slider->SetValue(num * 0.01f);
  if (!loadingText) return;
  // The bar's text comes from the loading-screen table, which is there from
  // the first frame; were it missing, the bar shows no text rather than the key.
  const Corvane::LocalizationManager& texts = Corvane::LocalizationManager::Instance();
  const std::string pattern = texts.GetLocalizedString(kProgressTextKey);
  if (pattern.empty() || pattern == kProgressTextKey) {
    loadingText->SetText(std::string());
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(num));
  loadingText->SetText(texts.GetLocalizedStringWithFormat(kProgressTextKey, std::string(text)));
}

void LoadingController::RaiseSpeedUp(float timeScale) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<SpeedUpLoadingAnimation>(timeScale));
}

// ---- step 2: start of run ----

engine::Routine LoadingController::FirstRunAppCheck() {
  // The storage's notice is read before the game goes on (the next window
  // would close it).
  while (storageNotice && storageNotice->mIsOpen) co_await engine::NextFrame{};
  Step("start-of-run check");
  LoadingVersionChecks& checks = LoadingVersionChecks::Instance();
  // Stays false when the hook is not set, which leads to the short path below.
  bool needRepair = false;
  if (checks.IsNeedPatchVersionAfterOverLayInstall) needRepair = checks.IsNeedPatchVersionAfterOverLayInstall();
  else Unbuilt("LoadingVersionChecks.IsNeedPatchVersionAfterOverLayInstall");
  // The repair runs only when the hook asks for it and the client has not been initialised yet.
  // Later loading scenes of the same process find ClientInited set and skip it. Without a
  // SceneFsm, needRepair alone decides.
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  if ((fsm && fsm->ClientInited) || !needRepair) {
    if (checks.CheckInInitialPacketExport) {
      // The flag is shared with the callback rather than captured by reference, because the
      // callback may fire after this routine has been stopped. If it fires during the call itself,
      // the loop below simply does not wait.
      auto done = std::make_shared<bool>(false);
      checks.CheckInInitialPacketExport([done] { *done = true; });
      while (!*done) co_await engine::NextFrame{};
    }
    toProgress = PATCH_VERSION_OVER;
    AppVersionCheck();
    co_return;
  }
  co_await PatchVersionAfterOverLayInstall();
}

engine::Routine LoadingController::PatchVersionAfterOverLayInstall() {
  LoadingVersionChecks& checks = LoadingVersionChecks::Instance();
  if (checks.IsFirstInstall && checks.IsFirstInstall()) VersionManager::Instance()->StartProtect();
  // The remote values get up to 5 s of unscaled time from the first fetch,
  // the repair included.
  const double started = engine::Time::UnscaledTime();
  auto& remote = CorvaneKit::Asset::ChangeableConfig::Instance();
  remote.FetchDataAsync(true);
  if (checks.PatchVersionAfterOverLayInstall) {
    auto done = std::make_shared<bool>(false);
    checks.PatchVersionAfterOverLayInstall([done] { *done = true; });
    while (!*done) co_await engine::NextFrame{};
  }
  toProgress = PATCH_VERSION_OVER;
  // The clock started before the repair, so the repair uses up the same 5 s: one that took 3 s
  // leaves at most 2 s of waiting here, and one that took 6 s leaves none. New remote data ends
  // the wait early, and running out of time is not treated as an error.
  remote.FetchDataAsync(true);
  while (engine::Time::UnscaledTime() - started < 5 && !remote.HasNewRemoteData()) co_await engine::NextFrame{};
  AppVersionCheck();
}

// ---- step 3: app version ----

void LoadingController::AppVersionCheck() {
  // Both ways into the sequence, with or without the repair, meet here. Offline mode and an unset
  // hook count as result 0, which lets loading go on.
  Step("app version check");
  if (VersionManager::Instance()->OfflineMode()) {
    OnVersionCheckOver(0);
    return;
  }
  LoadingVersionChecks& checks = LoadingVersionChecks::Instance();
  if (!checks.CheckAppVersion) {
    Unbuilt("LoadingVersionChecks.CheckAppVersion");
    OnVersionCheckOver(0);
    return;
  }
  // The answer can arrive after the player has left this scene. The callback therefore holds an
  // engine::Ref instead of this, and drops the answer when Get returns null.
  engine::Ref<LoadingController> self(this);
  checks.CheckAppVersion([self](int result) {
    if (LoadingController* c = self.Get()) c->OnVersionCheckOver(result);
  });
}

// Only result 2 stops the chain; every other value goes on to the resource check. On 2 no further
// step is started, and the window without a close button sends the player to the store page of
// this application.
void LoadingController::OnVersionCheckOver(int result) {
  toProgress = APP_VERSION_CHECK_OVER;
  if (result != 2) {
    StartRoutine(CheckNextSceneResourceVersion());
    return;
  }
  Step("forced update");
  NoticeUIData data;
  data.DescString = Localized("&key.UI_update_app_desc_text");
  data.HasCloseButton = false;
  data.OKCallback = [] { engine::Application::OpenURL("market://details?id=" + engine::Application::Identifier()); };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// ---- step 4: resources ----

int LoadingController::GameMapId(bool offline) const {
  // A ResMapId of 1 or more wins when online: ResMapId 7 gives map 7 whatever the level is.
  // Offline, or with ResMapId 0, the map is derived from LevelID. Without an EnterGameParm in
  // parms the result is -1.
  const auto* parm = Record<Corvane::EnterGameParm>(parms);
  if (!parm) return -1;
  if (!offline && parm->ResMapId >= 1) return parm->ResMapId;
  return CommonUtils::GetMapIdByLevelId(parm->LevelID);
}

// Collects the files the target scene needs, downloads them and waits for the last one. A failure
// does not leave the wait loops: the flags simply stay false, and the routine is stopped when the
// player answers the error notice.
engine::Routine LoadingController::CheckNextSceneResourceVersion() {
  while (mNextSceneType == SceneType::Non) co_await engine::NextFrame{};
  Step("resource check");
  // The member, this routine and the version file callback share ownership of the record, so it
  // stays valid for whichever of them finishes last.
  check_ = std::make_shared<ResourceCheck>();
  std::shared_ptr<ResourceCheck> check = check_;
  VersionManager* versions = VersionManager::Instance();
  // Protect mode is given up only when the target cannot be entered with what is already on the
  // device, and that is settled before the version file is requested.
  if (versions->ProtectMode && !CanOfflineEnterNextScene()) versions->EndProtect();
  engine::Ref<LoadingController> self(this);
  versions->LoadVersionFile([self, check](bool ok) {
    LoadingController* c = self.Get();
    if (!c) return;
    VersionManager* vm = VersionManager::Instance();
    // Offline the value of ok does not matter. If the files on the device are enough, the download
    // list stays empty and the check passes straight through; otherwise the player gets the error
    // notice.
    if (!Online() || vm->OfflineMode()) {
      if (!c->CanOfflineEnterNextScene()) c->TipNetworkError();
      else check->VersionFileLoaded = true;
      return;
    }
    if (!ok) {
      c->TipNetworkError();
      return;
    }
    using AssetBundleEnum::GroupEnum;
    // emplace keeps the first entry when two groups name the same file, so no file is queued
    // twice.
    auto merge = [&](GroupEnum group, const std::string& bundle) {
      for (const auto& [file, md5] : vm->GetUpdateFilesDict(AssetBundleEnum::GroupNames.at(group), bundle))
        check->needDownloadFiles.emplace(file, md5);
    };
    merge(GroupEnum::Common, "");
    merge(GroupEnum::Config, "");
    merge(GroupEnum::ShareRes, "share/common.ab");
    // The groups above are needed for every target; these cases add the scene's own files. For
    // NextWorldId 3 that means ui/world3.ab, spriteatlas/world3fgatlas.ab, share/world3.ab, the
    // world's music bundle and the files of its first restaurant map.
    switch (c->mNextSceneType) {
      case SceneType::World: {
        const int n = ClientMgr::Instance()->NextWorldId;
        const auto world = World(n);
        merge(GroupEnum::World, Format("ui/world{0}.ab", n));
        if (world) merge(GroupEnum::World, world->GetBGMKey(n));
        merge(GroupEnum::World, Format("spriteatlas/world{0}fgatlas.ab", n));
        merge(GroupEnum::ShareRes, Format("share/world{0}.ab", n));
        if (const int map = FirstMapId(world); map >= 1)
          Corvane::RestaurantModel::MergeNeedDownloadFiles(map, check->needDownloadFiles, false);
        break;
      }
      case SceneType::UpgradeShop:
        if (const auto* parm = Record<EnterUpgradeShopParm>(c->parms))
          Corvane::RestaurantModel::MergeNeedDownloadFiles(parm->MapId, check->needDownloadFiles, false);
        break;
      case SceneType::Game:
        if (const int map = c->GameMapId(false); map >= 1)
          Corvane::RestaurantModel::MergeNeedDownloadFiles(map, check->needDownloadFiles, false);
        break;
      default:
        break;
    }
    check->VersionFileLoaded = true;
  });
  while (!check->VersionFileLoaded) co_await engine::NextFrame{};
  check->needDownloadFiles = DownloadManager::Instance()->FiterUpdateFiles(check->needDownloadFiles);
  if (check->needDownloadFiles.empty()) {
    RaiseSpeedUp(3);
    check->ResourceCheckedOver = true;
  } else {
    Step("download");
    // Set to the full number before the first task is created. Counting up inside the loop could
    // let an early callback bring the counter to zero while files are still waiting to be queued.
    check->resCount = static_cast<int>(check->needDownloadFiles.size());
    for (const auto& [file, md5] : check->needDownloadFiles) {
      const std::string name = file;
      // The check holds its tasks, so a task's callback holds the check weakly
      // (a strong hold would keep both alive for ever).
      check->tasks.push_back(DownloadManager::Instance()->DownloadInSeconds(
          name, md5, [self, weakCheck = std::weak_ptr<ResourceCheck>(check), name](DownloadInfo& info) {
            LoadingController* c = self.Get();
            const std::shared_ptr<ResourceCheck> check = weakCheck.lock();
            // TipNetworkError aborts the remaining tasks. Treating those aborts as failures would
            // call it again for each of them, so they are ignored.
            if (!c || !check || info.result == DownloadResult::ForceAbort) return;
            if (info.result != DownloadResult::Success) {
              c->TipNetworkError();
              return;
            }
            // Done for each file as it arrives instead of once at the end, so files finished
            // before a later failure have already been passed on to the VersionManager.
            VersionManager::Instance()->RefreshRemoteToLocal(std::vector<std::string>{name});
            // Only a success lowers the counter: three files take it from 3 to 0, while one
            // failure keeps it above zero and the check open.
            if (--check->resCount <= 0) check->ResourceCheckedOver = true;
          }));
    }
  }
  while (!check->ResourceCheckedOver) {
    // Only unfinished tasks are summed. With one task at 90 of 100 and another at 10 of 100 the
    // share is 100/200, or 0.5; once the first is finished it is 10/100, or 0.1. The target can
    // therefore drop, and Update then holds the bar still. When nothing is left to sum, total is 0
    // and the division is skipped.
    int64_t total = 0, done = 0;
    for (const auto& task : check->tasks) {
      if (!task || task->downloadedSize >= task->downloadSize) continue;
      total += task->downloadSize;
      done += task->downloadedSize;
    }
    if (total > 0)
      toProgress = APP_VERSION_CHECK_OVER +
                   static_cast<float>(done) / static_cast<float>(total) * (RES_DOWNLOAD_OVER - APP_VERSION_CHECK_OVER);
    co_await engine::NextFrame{};
  }
  toProgress = RES_DOWNLOAD_OVER;
  co_await LoadConfig();
}

// Answers whether the target can be entered without downloading anything. World 1 and built-in
// maps pass without a file test; otherwise each bundle named here must exist on the device, and
// one missing bundle is enough for false. Targets without a case of their own always pass. The
// bundle names have to stay in step with those merged in the resource check.
bool LoadingController::CanOfflineEnterNextScene() const {
  // IsFileExists looks in the download folder (not at the server address).
  auto has = [](const std::string& bundle) { return CorvaneKit::Asset::FilePathTools::IsFileExists(bundle); };
  switch (mNextSceneType) {
    case SceneType::World: {
      const int n = ClientMgr::Instance()->NextWorldId;
      if (n == 1) return true;
      auto world = World(n);
      // A world whose map layout and first restaurant ship with the game.
      if (const int map = FirstMapId(world); map >= 1 && Corvane::RestaurantModel::IsBuiltIn(map) &&
                                             engine::Resources::Exists(Format("UI/World{0}/restaurants_CS", n)))
        return true;
      if (const int map = FirstMapId(world); map >= 1) {
        for (const std::string& bundle : Corvane::RestaurantModel::AllRes(map))
          if (!has(bundle)) return false;
      }
      return has(Format("ui/world{0}.ab", n)) && (!world || has(world->GetBGMKey(n))) &&
             has(Format("spriteatlas/world{0}fgatlas.ab", n));
    }
    case SceneType::UpgradeShop: {
      const auto* parm = Record<EnterUpgradeShopParm>(parms);
      // Without a record, map 1 is assumed.
      const int m = parm ? parm->MapId : 1;
      if (Corvane::RestaurantModel::IsBuiltIn(m)) return true;
      return has(Format("spriteatlas/map{0}atlas.ab", m)) && has(Format("ui/map{0}.ab", m));
    }
    case SceneType::Game: {
      // Asks for the offline variant, so the map comes from LevelID and ResMapId is left out of
      // account.
      const int m = GameMapId(true);
      if (Corvane::RestaurantModel::IsBuiltIn(m)) return true;
      for (const std::string& bundle : Corvane::RestaurantModel::AllResInGameScene(m))
        if (!has(bundle)) return false;
      return has("spriteatlas/uigamepictureatlas.ab");
    }
    default:
      return true;
  }
}

// ---- step 5: configuration ----

engine::Routine LoadingController::LoadConfig() {
  Step("configuration");
  ClientMgr::Instance()->Init();
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  // Once the client is initialised, a scene change only reloads the tables of the current world.
  // The services and models in the other branch are started by a full load only.
  if (fsm && fsm->ClientInited) {
    Corvane::ConfigLoader::Load(ClientMgr::Instance()->CurrWorldId);
    toProgress += 1;
  } else {
    // A full load: the first of the process, or the first after the client was reset.
    Corvane::ConfigLoader::Load(ClientMgr::Instance()->CurrWorldId, [this](Corvane::ConfigLoader::StepName step) {
      using S = Corvane::ConfigLoader::StepName;
      switch (step) {
        case S::HotPatches:
          // The support FAQ opens the game files.
          Corvane::Config::ContactUsConfigManager::Instance().InitConfigs();
          break;
        case S::GameTables:
          // After the game file and the excavation tables, before the leaderboard.
          Corvane::PushBundleConfigManager::Instance().InitConfigs();
          Corvane::IdleGuideConfigManager::Instance().InitConfig();
          Corvane::RushConfig::LevelRushConfigManager::Instance()->InitConfig();
          Corvane::Config::WorldCheck::WorldCheckConfigManager::Instance()->InitConfig();
          break;
        case S::GameFiles:
          toProgress += 1;
          CorvaneKit::IAPCatalogue::StartPurchaseService();
          toProgress += 1;
          break;
        case S::NPC:
          toProgress += 1;
          Corvane::AvatarConfig::Init();
          break;
        case S::World:
        case S::Conflict:
        case S::Gallery:
          toProgress += 1;
          break;
        case S::Maps:
          toProgress += 1;
          ClientMgr::Instance()->GetResetSwitchConfig();
          toProgress += 1;
          break;
        default:
          break;
      }
    }, true);
    RedPointCenter::Instance()->Init();
    toProgress += 1;
    Corvane::GGConfigManager::Instance().ReadData();
    toProgress += 1;
    Corvane::DailyTaskModel::Instance()->Init();
    // The league joins or resumes now, so its score listener and tasks run
    // from the first level of this process.
    Corvane::LeadBoardGameController::Instance().InitTask();
    toProgress += 1;
    Corvane::AchievementModel::Instance()->Init();
    toProgress += 1;
    Corvane::LanguageModel::Init();
    toProgress += 1;
    Corvane::HourlyBonusModel::Instance()->Init();
    toProgress += 1;
    if (fsm && !fsm->ClientInited) toProgress += 1;
    Corvane::AdLogicManager::Instance()->Init();
    // Set after all the Init calls above. From now on loading scenes take the short branch here
    // and skip the repair in FirstRunAppCheck.
    if (fsm) fsm->ClientInited = true;
  }
  // The round table is in: a new save opens its first round.
  Corvane::ProgressRecords::OpenFirstRoundOfNewSave();
  // The server requests and the coupon claim are made only for a logged-in account; without a
  // login loading goes on and leaves them out.
  if (CorvaneKit::Account::AccountManager::Instance()->HasLogin()) {
    Corvane::ActivityModel::Instance()->RequestActivityInfosFromServer();
    Corvane::StoreSaleModel::Instance().RequestActivityInfosFromServer();
    Corvane::SaleModel::Instance()->RequestActivityInfosFromServer();
    // A coupon link that came before the login is claimed now.
    Corvane::DeepLinkModel::Instance().TryClaimCoupon();
  }
  NewEventModel::Instance()->GetUpdateInfo();
  // A step guide left showing by the scene that is being left goes away.
  Corvane::WorldGuideManager::Instance()->HideGuide();
  if (Corvane::GameGuideManager::HasInstance()) Corvane::GameGuideManager::Instance()->OnGuideEnded();
  Corvane::GalleryModelManager::Instance()->Init();
  // The event albums follow the configuration just loaded.
  Corvane::GalleryActivityModelManager::Instance()->Init();
  CorvaneKit::Asset::ChangeableConfig::Instance().FetchDataAsync(false);
  // Assigned outright, because the short and the full load add different numbers of single points.
  // The later steps count from this fixed value.
  toProgress = CONFIG_LOAD_OVER;
  co_await LoadNextScene();
}

// ---- steps 6 to 8 ----

engine::Routine LoadingController::LoadNextScene() {
  Step("scene load");
  // A target without a scene name gives no load operation. The chain then ends with a log line,
  // and the loading screen stays up.
  auto it = SceneNames().find(mNextSceneType);
  std::shared_ptr<engine::AsyncOperation> load =
      it == SceneNames().end() ? nullptr : engine::SceneManager::LoadSceneAsync(it->second);
  if (!load) {
    DebugUtil::LogError("LoadingController: no scene for the target");
    co_return;
  }
  // Holds the new scene back so that it cannot replace the loading screen before the preload is
  // done and the bar has caught up. PreloadResources must switch this on again, or the new scene
  // never appears.
  load->SetAllowSceneActivation(false);
  while (load->Progress() < 0.9f) {
    // Spreads the load over whole points above CONFIG_LOAD_OVER: a progress of 0.5 gives
    // floor(2.5), so 2 points, and the last value below 0.9 gives 4.
    toProgress = CONFIG_LOAD_OVER + std::floor(5 * load->Progress());
    co_await engine::EndOfFrame{};
  }
  toProgress = NEXT_SCENE_LOAD_OVER;
  co_await PreloadResources(load);
}

// Reads the atlases and windows of the target scene while the loading screen still covers the
// view, then lets the held scene in. It takes the operation from LoadNextScene because activation
// has to come last.
engine::Routine LoadingController::PreloadResources(std::shared_ptr<engine::AsyncOperation> asyn) {
  co_await engine::EndOfFrame{};
  Step("preload");
  switch (mNextSceneType) {
    case SceneType::World: {
      const int n = ClientMgr::Instance()->NextWorldId;
      CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(Format("World{0}FgAtlas/World{0}FgAtlas", n));
      CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("WorldCommon/WorldCommon");
      Corvane::MonthCardActivityModel::Instance()->PreloadActivityAtlas();
      Corvane::GalleryModelManager::Instance()->PreloadGalleryGameCommonAtlas();
      break;
    }
    case SceneType::UpgradeShop: {
      const auto* parm = Record<EnterUpgradeShopParm>(parms);
      if (parm) CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(Format("Map{0}Atlas/Map{0}Atlas", parm->MapId));
      break;
    }
    case SceneType::Game: {
      const int m = GameMapId(false);
      CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("UIGamePictureAtlas/UIGamePictureAtlas");
      CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(Format("Map{0}GameAtlas/Map{0}GameAtlas", m));
      CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("UILevelResult/UILevelResult");
      // The level's windows are read ahead through the UI root's loader.
      for (const char* window : kGameWindowsLoadedAhead) Corvane::UIRoot::Instance()->LoadPrefab(window);
      Corvane::GameItemPool::Instance()->TryInit();
      Corvane::GameItemPool::Instance()->PrewarmAnimatorGame(m);
      break;
    }
    case SceneType::Login:
      CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("UICommon/UICommon");
      break;
    case SceneType::Activity: {
      const auto* parm = Record<EnterActivityParm>(parms);
      if (parm && static_cast<int>(parm->ActivityType) == 24)
        Corvane::XmasActivityModelHelper::PreloadBellActivitySceneResources();
      if (parm && static_cast<int>(parm->ActivityType) == 10) {
        CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("EndlessAtlas/EndlessAtlas");
        CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas("TournamentAtlas/TournamentAtlas");
      }
      break;
    }
    default:
      break;
  }
  // Only Update moves displayProgress, so the wait below depends on this component still being
  // updated. It keeps the switch from cutting off a bar that is still moving.
  toProgress = RES_PRELOAD_OVER;
  while (displayProgress < toProgress) co_await engine::EndOfFrame{};
  Step("switch");
  // This routine is among those being stopped, so nothing after this point may wait for another
  // frame. The remaining lines are plain calls for that reason.
  StopAllRoutines();
  asyn->SetAllowSceneActivation(true);
  // The target and its record are passed on as they came in, so the new scene receives the same
  // parameters this one was given.
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(mNextSceneType, parms);
}

// ---- failures and the back key ----

void LoadingController::TipNetworkError() {
  // Comes before the test for an open window, so the remaining downloads stop even when no new
  // notice is shown.
  DownloadManager::Instance()->AbortAllDownloadTask();
  Step("download error");
  // Several downloads can fail close together. An open notice window is left as it is, and no
  // second one is put over it.
  if (Corvane::UIManager::Instance()->GetUIWindow<NoticeController>(NoticeController::kPath)) return;
  NoticeUIData data;
  data.DescString = Localized("&key.UI_download_resources_error");
  // The OK slot carries the retry text, and the cancel slot carries the UI_button_ok text. A press
  // on the button with that second text therefore runs OnChooseCancel, not the retry.
  data.OKButtonText = Localized("&key.UI_button_retry_text");
  data.HasCancelButton = true;
  data.CancelButtonText = Localized("&key.UI_button_ok");
  data.HasCloseButton = false;
  data.NoTweenClose = true;
  // The controller is looked up when a button is pressed, not captured now. A press acts on the
  // controller that is in the scene at that moment, or does nothing if there is none.
  auto controller = [] () -> LoadingController* {
    engine::GameObject* go = engine::GameObject::FindInScene("LoadingCtr");
    return go ? go->GetComponent<LoadingController>() : nullptr;
  };
  data.OKCallback = [controller] {
    if (LoadingController* c = controller()) c->OnChooseRetry();
  };
  data.CancelCallback = [controller] {
    if (LoadingController* c = controller()) c->OnChooseCancel();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

// Retries by entering the loading scene afresh with the same target, so the whole chain runs again
// from its start. The record at index 1 is passed along when there is one, because the new run
// needs it to find its map.
void LoadingController::OnChooseRetry() {
  StopAllRoutines();
  SceneFsm* fsm = SceneFsm::mInstance.Get();
  if (!fsm) return;
  switch (mNextSceneType) {
    case SceneType::World:
    case SceneType::UpgradeShop:
    case SceneType::Game: {
      ObjectArray again{mNextSceneType};
      if (parms.size() >= 2) again.push_back(parms[1]);
      fsm->ChangeScene(SceneType::Loading, again);
      break;
    }
    case SceneType::Login:
      fsm->ChangeScene(SceneType::Loading, {SceneType::Login});
      break;
    default:
      break;
  }
}

void LoadingController::OnChooseCancel() { OfflineBackToWorld(); }

// Gives up the target and returns to a world that can be entered without the network, starting
// from the world the player is in.
void LoadingController::OfflineBackToWorld() {
  StopAllRoutines();
  switch (mNextSceneType) {
    case SceneType::World:
    case SceneType::UpgradeShop:
    case SceneType::Game: {
      // World 1 is the fallback because CanOfflineEnterNextScene accepts it without testing a
      // file. With CurrWorldId 3 and no ui/world3.ab in the download folder, the player goes to
      // world 1.
      int world = ClientMgr::Instance()->CurrWorldId;
      // IsFileExists looks in the download folder.
      if (world != 1 && !CorvaneKit::Asset::FilePathTools::IsFileExists(Format("ui/world{0}.ab", world)))
        world = 1;
      EnterWorldParm parm;
      parm.WorldId = world;
      ClientMgr::Instance()->BeforeEnterWorld(parm);
      break;
    }
    case SceneType::Login:
      if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Login});
      break;
    default:
      break;
  }
  // Puts the VersionManager in offline mode whichever case ran, so that a following version check
  // takes its offline branch instead of asking for the app version.
  VersionManager::Instance()->StartOfflineMode();
}

void LoadingController::BackButtonCallback() {
  // A press is ignored while a progress choice or a locking notice is up, when the target is the
  // login scene, and after an earlier press has been accepted. ClickedBackButton is that last
  // latch, and it keeps repeated presses from leaving twice or stacking windows.
  if (Corvane::ChooseProgressController::IsOpenWindow || NoticeController::IsLockSystemBack ||
      mNextSceneType == SceneType::Login || ClickedBackButton)
    return;
  ClickedBackButton = true;
  ClientMgr* client = ClientMgr::Instance();
  // With CurrWorldId 2, a press on the way to a shop, a level or world 3 goes back to world 2. On
  // the way to world 2 itself there is nothing to go back to, so the player is asked about
  // quitting.
  if (mNextSceneType == SceneType::UpgradeShop || mNextSceneType == SceneType::Game ||
      (mNextSceneType == SceneType::World && client->NextWorldId != client->CurrWorldId)) {
    EnterWorldParm parm;
    parm.WorldId = client->CurrWorldId;
    client->BeforeEnterWorld(parm);
    return;
  }
  NoticeUIData data;
  data.DescString = Localized("&key.UI_quit_game_tips_text");
  data.OKButtonText = Localized("&key.UI_button_yes");
  data.HasCancelButton = true;
  data.CancelButtonText = Localized("&key.UI_button_no");
  data.OKCallback = [] {
    // Runs before Quit, while the process is still there to do the work; the hook may be unset.
    if (auto& push = GameMainServices::Instance().PushLocalNotifications) push();
    engine::Application::Quit();
  };
  engine::Ref<LoadingController> self(this);
  data.CancelCallback = [self] {
    // Answering no must release the latch, or the back button would stay dead for the rest of this
    // loading scene.
    if (LoadingController* c = self.Get()) c->ClickedBackButton = false;
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}
