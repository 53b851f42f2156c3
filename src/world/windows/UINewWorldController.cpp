/*
 * Leads the player through a chain of button states: find a key or unlock, then download, then go.
 * OnOpenWindow reads the wanted world, resets the latches and picks the first state; each later
 * state is entered by a button handler or by the end of the download routine. Keys are counted for
 * the world before WantWorldId, while everything else concerns WantWorldId itself. The download
 * routine and its callbacks talk through member flags that the routine checks once a frame.
 * Callbacks hold a Ref to the window, because it may be gone when they run.
 */
#include "world/windows/UINewWorldController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/BaseEvent.h"
#include "app/scenes/SceneParms.h"
#include "assets/DownloadInfo.h"
#include "assets/DownloadManager.h"
#include "assets/SafeNames.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/currency/KeyModel.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/views/UINewWorldView.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/WorldModel.h"
#include "world/download/DownloadJobs.h"
#include "world/download/MapDownloadMgr.h"
#include "world/map/RestaurantUtils.h"
#include "world/windows/RewardNWInfinityEnergyController.h"

namespace Corvane {

ENGINE_REGISTER_COMPONENT(UINewWorldController);

namespace {

using CorvaneKit::Asset::DownloadInfo;
using CorvaneKit::Asset::DownloadManager;
using CorvaneKit::Asset::DownloadResult;
using CorvaneKit::Asset::VersionManager;

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

std::string Trim(std::string s) {
  // The unsigned char parameter matters: isspace is undefined for negative values, which the bytes
  // of non-ASCII names can be where char is signed.
  const auto notSpace = [](unsigned char ch) { return !std::isspace(ch); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  // base() of the reverse iterator points just past the last non-space character, so "ab  " is cut
  // at index 2. A string of spaces is already empty after the first erase, and this one then
  // removes nothing.
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

// "37.50%": two decimals.
std::string Percent(float bar) {
  char text[32];
  // The input is a fraction, not a percentage: 0.375 is what prints as 37.50%.
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(bar) * 100.0);
  return text;
}

// The bundles of a group matching a key that need an update; names that are
// not safe relative paths are left out (logged).
void MergeGroup(const std::string& group, const std::string& key, std::map<std::string, std::string>& into) {
  for (const auto& [file, md5] : VersionManager::Instance()->GetUpdateFilesDict(group, key)) {
    if (!CorvaneKit::Asset::IsSafeRelativePath(file)) {
      engine::Debug::LogError("UINewWorldController: refused bundle name from the version file: " + file);
      continue;
    }
    // emplace keeps the entry that is already there, so a file matched by two groups is listed
    // once, with the checksum found first.
    into.emplace(file, md5);
  }
}

}  // namespace

UINewWorldController* UINewWorldController::Open(int nextWorldId, bool isGuide) {
  return UIManager::Instance()->OpenWindow<UINewWorldController>(kPath, UIWindowType::PopupTip,
                                                                 UIWindow::Args{nextWorldId, isGuide});
}

void UINewWorldController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  mAniNode = _view.Root;
  NewWorldImage = _view.NewWorldImage;
  WorldNameText = _view.TitleNewWorldName;
  KeyStateTr = _view.KeyNumText;
  KeyNumText = _view.Number2;
  DownloadingSlider = _view.Downloading;
  PercentageText = _view.Number;
  FindButton = _view.FindButton;
  UnlockButton = _view.UnlockButton;
  DownloadButton = _view.DownloadButton;
  CloseButton = _view.CloseButton;
  GoButton = _view.GoButton;
  engine::Ref<UINewWorldController> self = this;
  // Hooks a member function to a button and skips buttons the view did not find. The handler is
  // captured by value because this lambda's parameters no longer exist when a tap comes.
  auto bind = [&](engine::Ref<engine::Button>& button, void (UINewWorldController::*handler)()) {
    if (!button) return;
    button->onClick.Add([self, handler] {
      if (auto* window = self.Get()) (window->*handler)();
    });
  };
  bind(FindButton, &UINewWorldController::OnBtnFindKey);
  bind(UnlockButton, &UINewWorldController::OnBtnUnlock);
  bind(DownloadButton, &UINewWorldController::OnBtnDownload);
  bind(CloseButton, &UINewWorldController::OnBtnClose);
  bind(GoButton, &UINewWorldController::OnBtnGo);
}

int UINewWorldController::KeysCollected() const {
  // The record runs over all worlds, so the share of earlier worlds is taken off. With WantWorldId
  // 3, a record of 25 and KeysProducedBeforeWorld(2) returning 10, the result is 15.
  return KeyModel::PlayerKeysRecord() - CommonUtils::KeysProducedBeforeWorld(WantWorldId - 1);
}

int UINewWorldController::KeysNeeded() const {
  auto world = ClientMgr::Instance()->GetWorldModel(WantWorldId - 1);
  // Zero for a missing model would make a count of zero look like enough, which is why
  // OnOpenWindow closes the window when that model is absent.
  return world ? world->KeysProduced : 0;
}

void UINewWorldController::OnOpenWindow(const Args& objs) {
  // The defaults stay when an argument is missing or has another type: the pointer form of
  // any_cast gives null instead of throwing. The opener must therefore pass exactly an int and
  // then a bool.
  WantWorldId = -1;
  isGuide = false;
  if (!objs.empty())
    if (const int* id = std::any_cast<int>(&objs[0])) WantWorldId = *id;
  if (objs.size() > 1)
    if (const bool* guide = std::any_cast<bool>(&objs[1])) isGuide = *guide;
  // The latches belong to one opening, so a window object that is opened again has to start with
  // all three cleared.
  unlockDone_ = false;
  downloading_ = false;
  closing_ = false;
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_UNLOCK_WORLD_POP, std::to_string(WantWorldId));

  auto config = WorldConfigManager::Instance()->GetWorldConfig(WantWorldId);
  // Without the current world's model there is no key count to go by.
  if (!config || !ClientMgr::Instance()->GetWorldModel(WantWorldId - 1)) {
    engine::Debug::LogError("UINewWorldController: no world " + std::to_string(WantWorldId) +
                            " or no model of the world before it; the window closes");
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  const int collected = KeysCollected();
  const int needed = KeysNeeded();
  if (KeyNumText) KeyNumText->SetText(std::to_string(collected) + "/" + std::to_string(needed));
  // At 12/20 the close button shows, at 20/20 it is hidden. HideAllButton leaves it alone, so the
  // choice made here holds through the later button states.
  SetShown(CloseButton.Get(), collected < needed);
  if (NewWorldImage) NewWorldImage->SetSprite("WorldCommon/WorldCommon", config->NewWorldEntranceBg());
  if (WorldNameText)
    WorldNameText->SetText(Trim(LocalizationManager::Instance().GetLocalizedString(config->WorldName())));
  InitBtns();
  if (mAniNode) CommonUtils::TweenOpen(mAniNode.Get());
}

void UINewWorldController::OnCloseWindow(bool destroy) { UIWindow::OnCloseWindow(destroy); }

// The blank state that InitBtns, ShowDownloadBtn and ShowGoBtn start from: each hides everything
// and then turns on its own part, so no button of an earlier state stays visible.
void UINewWorldController::HideAllButton() {
  if (KeyStateTr) KeyStateTr->gameObject()->SetActive(false);
  SetShown(FindButton.Get(), false);
  SetShown(UnlockButton.Get(), false);
  SetShown(DownloadButton.Get(), false);
  SetShown(GoButton.Get(), false);
  SetProgress(0);
  SetShown(DownloadingSlider.Get(), false);
}

void UINewWorldController::InitBtns() {
  HideAllButton();
  if (KeyStateTr) KeyStateTr->gameObject()->SetActive(true);
  // Uses the same comparison as the guard in OnBtnUnlock; the two must agree, or a visible unlock
  // button would ignore taps.
  if (KeysCollected() < KeysNeeded())
    SetShown(FindButton.Get(), true);
  else
    SetShown(UnlockButton.Get(), true);
}

void UINewWorldController::ShowDownloadBtn() {
  HideAllButton();
  SetShown(DownloadButton.Get(), true);
}

void UINewWorldController::ShowGoBtn() {
  HideAllButton();
  SetShown(GoButton.Get(), true);
}

void UINewWorldController::SetProgress(float value) {
  // Moves the bar without raising the slider's change event, as this is not input from the player.
  if (DownloadingSlider) DownloadingSlider->SetValueWithoutNotify(value);
  if (PercentageText) PercentageText->SetText(Percent(value));
}

void UINewWorldController::OnBtnFindKey() {
  if (closing_) return;
  // Set before the animation starts, because the buttons stay in place until it ends. The find, go
  // and close handlers share this latch, so the first one tapped wins.
  closing_ = true;
  AudioManager::PlaySound("sfx_button_s");
  engine::Ref<UINewWorldController> self = this;
  // The window closes first and the search for a key follows. FindKey stands outside the check on
  // purpose of order: it runs even if the window was destroyed during the animation.
  auto done = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
    RestaurantUtils::FindKey();
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode.Get(), done);
  else done();
}

void UINewWorldController::OnBtnUnlock() {
  // One unlock per window: a second tap (or a reopened window for a world
  // already open) never pays again.
  if (unlockDone_ || KeysCollected() < KeysNeeded()) return;
  unlockDone_ = true;
  AudioManager::PlaySound("sfx_button_s");
  if (!ClientMgr::Instance()->IsWorldUnlocked(WantWorldId)) {
    ClientMgr::Instance()->UnlockNewWorld(WantWorldId);
    // Nothing is granted here: the reward window does that when one of its buttons is tapped. The
    // reason can be handed over only after opening, and its data1 carries the world's id.
    if (auto* reward = UIManager::Instance()->OpenWindow<RewardNWInfinityEnergyController>(
            RewardNWInfinityEnergyController::kPath, UIWindowType::PopupTip)) {
      RMBI::ItemChangeReasonArgs bi(RMBI::BiEventRM9::ITEM_CHANGE_REASON_UNLOCK_WORLD);
      bi.data1 = std::to_string(WantWorldId);
      reward->SetData(bi);
    }
    ShowDownloadBtn();
    RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_UNLOCK_WORLD, std::to_string(WantWorldId));
    AudioManager::PlaySound("sfx_newmap_unlock");
    return;
  }
  // The download step still follows for an open world, since its bundles may not be on the device.
  // If nothing needs fetching, that step goes straight to the go button.
  engine::Debug::LogWarning("UINewWorldController: world " + std::to_string(WantWorldId) +
                            " is open already; nothing is unlocked or granted again");
  ShowDownloadBtn();
}

void UINewWorldController::OnBtnDownload() {
  if (downloading_) return;
  AudioManager::PlaySound("sfx_button_s");
  const bool online = engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
  if (online && !VersionManager::Instance()->OfflineMode()) {
    // Set before the routine starts, because the routine clears it on each of its exits; setting
    // it afterwards could undo that and block later taps.
    downloading_ = true;
    StartRoutine(DownloadNewWorldRes());
    return;
  }
  // No flag has changed on this path, so the player can tap the same button again once back
  // online.
  NoticeUIData notice;
  notice.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_no_internet_tips");
  NoticeController::OpenCommonConfirmWindow(std::move(notice));
}

// Works in three stages: load the version file, collect the files that need an update, then wait
// for their jobs while drawing progress. A failure in the first or last stage ends with the
// download button, so a tap starts the whole routine afresh.
engine::Routine UINewWorldController::DownloadNewWorldRes() {
  SetProgress(0);
  HideAllButton();
  // Has to follow HideAllButton, which hides the slider as well.
  SetShown(DownloadingSlider.Get(), true);
  // Cleared before any callback is handed out; clearing later could wipe an answer that arrived at
  // once.
  versionFileLoaded = downloadVersionFileFailed = resourceDownloaded = downloadResFailed = false;
  VersionManager* versions = VersionManager::Instance();
  if (versions->ProtectMode) versions->EndProtect();
  needDownloadFiles.clear();
  nextWorldMap1ID.clear();
  allTask.clear();
  resCount = 0;

  engine::Ref<UINewWorldController> self = this;
  const int worldId = WantWorldId;
  versions->LoadVersionFile([self, worldId](bool ok) {
    UINewWorldController* window = self.Get();
    if (!window) return;
    if (!ok) {
      // Both flags are set on failure: versionFileLoaded only means that an answer came and ends
      // the wait, while this one tells which answer it was.
      window->downloadVersionFileFailed = true;
      window->versionFileLoaded = true;
      return;
    }
    auto config = WorldConfigManager::Instance()->GetWorldConfig(worldId);
    const std::string id = std::to_string(worldId);
    const std::string worldGroup = AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::World);
    auto& files = window->needDownloadFiles;
    // The keys are built from the world's id: for world 3 they are "ui/world3.ab",
    // "spriteatlas/world3fgatlas.ab" and "share/world3.ab".
    MergeGroup(worldGroup, "ui/world" + id + ".ab", files);
    if (config) MergeGroup(worldGroup, config->GetBGMKey(worldId), files);
    MergeGroup(worldGroup, "spriteatlas/world" + id + "fgatlas.ab", files);
    MergeGroup(AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::ShareRes), "share/world" + id + ".ab", files);
    // The first map's files join the same dictionary, so its restaurant arrives together with the
    // world. Its id is kept as text because the map download manager is asked for its tasks by
    // that key further down.
    if (config && !config->MapConfigs.empty() && config->MapConfigs.front()) {
      const int mapId = config->MapConfigs.front()->MapId();
      RestaurantModel::MergeNeedDownloadFiles(mapId, files, false);
      window->nextWorldMap1ID = std::to_string(mapId);
    }
    // Set last, since it releases the waiting routine, which then reads the collected files.
    window->versionFileLoaded = true;
  });
  while (!versionFileLoaded) co_await engine::NextFrame{};

  if (downloadVersionFileFailed) {
    downloading_ = false;
    ShowDownloadBtn();
    co_return;
  }

  const std::map<std::string, std::string> files = DownloadManager::Instance()->FiterUpdateFiles(needDownloadFiles);
  DownloadJobs jobs;
  // With nothing to fetch the job list stays empty too, so the wait loop is skipped and the go
  // button shows at once.
  if (files.empty()) {
    resourceDownloaded = true;
  } else {
    // Counts joined files as well, though joined jobs never run the callback that counts down.
    // With 5 files, 2 of them joined, it stops at 2, and the loop then ends through jobs.Poll().
    resCount = static_cast<int>(files.size());
    // The first restaurant's own download may be fetching some of these
    // already: its unfinished jobs for the same files are joined, not fetched twice.
    std::map<std::string, std::shared_ptr<DownloadInfo>> running;
    if (!nextWorldMap1ID.empty() && MapDownloadMgr::HasInstance())
      for (const auto& job : MapDownloadMgr::Instance()->TasksOf(nextWorldMap1ID))
        if (job && !job->isFinished) running.emplace(job->fileName, job);
    for (const auto& [file, md5] : files) {
      if (auto it = running.find(file); it != running.end()) {
        allTask.push_back(it->second);
        jobs.Add(it->second);
        continue;
      }
      auto job = DownloadManager::Instance()->DownloadInSeconds(file, md5, [self, file](DownloadInfo& info) {
        // Stands before the window check so that a finished file is recorded as local even when
        // the window has gone.
        if (info.result == DownloadResult::Success)
          VersionManager::Instance()->RefreshRemoteToLocal(std::vector<std::string>{file});
        UINewWorldController* window = self.Get();
        if (!window) return;
        if (info.result != DownloadResult::Success) {
          // Here the flag means that waiting is over, not that the files arrived;
          // downloadResFailed carries the outcome.
          window->resourceDownloaded = true;
          window->downloadResFailed = true;
          return;
        }
        if (--window->resCount <= 0) window->resourceDownloaded = true;
      });
      allTask.push_back(job);
      jobs.Add(job);
    }
  }

  // Joined jobs count too: "go" shows only once every job, new or joined,
  // arrived; any failure, abort or dropped job gives the download button back.
  while (!resourceDownloaded || !jobs.Jobs().empty()) {
    const JobsFate fate = jobs.Poll();
    if (fate == JobsFate::Failed) downloadResFailed = true;
    if (downloadResFailed || fate == JobsFate::Succeeded) break;
    float sum = 0;
    // Each job weighs the same, whatever its size. With four jobs, two finished, one at 0.5 and
    // one at 0, the bar shows 2.5 / 4, or 62.50%. The division holds because this loop is entered
    // only when at least one file was listed, and each file adds a job.
    for (const auto& job : allTask) sum += job->isFinished ? 1.0f : job->currProgress;
    SetProgress(sum / static_cast<float>(allTask.size()));
    co_await engine::NextFrame{};
    if (downloadResFailed) break;
  }
  resourceDownloaded = true;
  downloading_ = false;
  if (downloadResFailed) {
    ShowDownloadBtn();
    co_return;
  }
  SetProgress(1);
  ShowGoBtn();
}

void UINewWorldController::OnBtnGo() {
  if (closing_) return;
  closing_ = true;
  AudioManager::PlaySound("sfx_button_s");
  // Copied before closing, because the window's members must not be relied on afterwards.
  const int worldId = WantWorldId;
  const bool guide = isGuide;
  CloseWindowWithinUIMgr(true, false);
  // In the guide the window only raises the event and leaves the next step to its listeners; it
  // neither reports entering the world nor enters it.
  if (guide) {
    CommonEvent<>::DispatchEvent("GUIDE_NEW_WORLD_UNLOCK");
    return;
  }
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_ENTER_WORLD, std::to_string(worldId), "popup");
  ::EnterWorldParm parm;
  parm.WorldId = worldId;
  parm.Navigate = true;
  ClientMgr::Instance()->BeforeEnterWorld(parm);
}

void UINewWorldController::OnBtnClose() {
  if (closing_) return;
  closing_ = true;
  AudioManager::PlaySound("sfx_button_s");
  engine::Ref<UINewWorldController> self = this;
  auto done = [self] {
    if (auto* window = self.Get()) window->CloseWindowWithinUIMgr(true, false);
  };
  if (mAniNode) CommonUtils::TweenClose(mAniNode.Get(), done);
  else done();
}

}  // namespace Corvane
