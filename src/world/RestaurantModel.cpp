/*
 * Keeps a restaurant's lock, upgrade and download state and fetches its missing bundles. The
 * constructor collects the restaurant's rounds and key totals, then Refresh derives both states
 * from the save and the files on disk. DownloadRes marks the model as downloading, loads the
 * version file, starts one job per needed file and waits frame by frame until the jobs end. It
 * then refreshes the model and tells the listeners the outcome. The job callbacks and the waiting
 * routine share one DownloadRun, which outlives whichever of them ends first.
 */
#include "world/RestaurantModel.h"

#include <string>
#include <utility>

#include "app/CommonUtilsCollections.h"
#include "assets/DownloadInfo.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "assets/VersionManager.h"
#include "config/GameTables.h"
#include "config/WorldConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/ExtendMethods.h"
#include "world/ProgressRecords.h"
#include "world/RoundModel.h"
#include "world/WorldSeams.h"
#include "world/download/DownloadJobs.h"
#include "world/download/MapDownloadMgr.h"
#include "world/upgrade/UpgradeShopModel.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;

StorageCook* Cook() { return CorvaneKit::Storage::StorageManager::LoadedStorage<StorageCook>(); }

std::string Bundle(const char* prefix, int mapId, const char* suffix) {
  return prefix + std::to_string(mapId) + suffix;
}

// The working state of one download, shared with its job callbacks.
struct DownloadRun {
  // Filled by the version file callback, before versionFileLoaded is set.
  RestaurantModel::FileDict needDownloadFiles;
  bool versionFileLoaded = false;
  bool downloadVersionFileFailed = false;
  // Means that the wait is over, not that it went well: a failure sets it too, together with
  // downloadResFailed.
  bool resourceDownloaded = false;
  bool downloadResFailed = false;
  // Files still to arrive; a failed file does not lower it.
  int resCount = 0;
};

// The listener given first, then every listener registered on the model
// (a copy: a listener may unregister itself while it is told).
template <class Call>
void TellAll(const ListenerRef& given, const std::shared_ptr<RestaurantModel>& model, Call call) {
  // The reference is asked again at each report, since a listener can be gone by then. One that is
  // both passed in and registered on the model is told twice.
  if (RestaurantDownloadingListener* listener = given.Get()) call(*listener);
  if (!model) return;
  const std::vector<ListenerRef> registered = model->DownloadingListeners;
  for (const ListenerRef& ref : registered)
    if (RestaurantDownloadingListener* listener = ref.Get()) call(*listener);
}

}  // namespace

RestaurantModel::RestaurantModel(std::shared_ptr<Config::WorldMapConfig> row,
                                 const std::vector<std::shared_ptr<RoundModel>>& worldRounds,
                                 const std::vector<std::shared_ptr<RestaurantModel>>& before, int worldId)
    : WorldId(worldId), StaticData(std::move(row)) {
  const int mapId = MapId();
  // Rounds keep the order of the world's list, and their keys add up to what this restaurant
  // yields.
  for (const auto& round : worldRounds) {
    if (!round || !round->StaticData || round->StaticData->MapId() != mapId) continue;
    Rounds.push_back(round);
    KeysProduced = ProgressRecords::AddKeys(KeysProduced, round->KeysProduced());
  }
  // If the restaurants before this one yield 10 and 12 keys, AllKeysRecord becomes 22 and KeysCost
  // 12, the yield of the direct predecessor. The first restaurant of the list keeps the defaults.
  // The predecessors have to be built first, as their KeysProduced is read here.
  for (const auto& restaurant : before)
    if (restaurant) AllKeysRecord = ProgressRecords::AddKeys(AllKeysRecord, restaurant->KeysProduced);
  if (!before.empty() && before.back()) KeysCost = before.back()->KeysProduced;
  // Map 1 ships with the game and is always open.
  if (mapId == 1) ProgressRecords::UnlockMap(1);
  Refresh();
}

int RestaurantModel::MapId() const { return StaticData ? StaticData->MapId() : 0; }

// Keeps the same map apart in different worlds: map 3 of world 2 gives 20003. Saved records are
// filed under this key, so changing the formula would lose the openings already played.
int RestaurantModel::AnimationStorageKey() const { return MapId() + WorldId * 10000; }

void RestaurantModel::Link(const std::shared_ptr<RestaurantModel>& preModel,
                           const std::shared_ptr<RestaurantModel>& nextModel) {
  pre_ = preModel;
  next_ = nextModel;
}

// Recomputes both states from scratch, which is also how a finished or failed download gets rid of
// the Downloading mark. Besides reading, it can write the opening flag to the save.
void RestaurantModel::Refresh() {
  const int mapId = MapId();
  // The order sets the priority: a new item to unlock wins over three stars everywhere.
  auto upgradeState = [mapId] {
    if (UpgradeShopModel::HasNewItem(mapId)) return RestaurantState::HasNewUnlockItem;
    if (UpgradeShopModel::IsAll3Star(mapId)) return RestaurantState::All3Star;
    return RestaurantState::Unlocked;
  };
  if (mapId == 1) {
    RestauResState = DownloadContentState::Downloaded;
    // Map 1 never reads as Locked: without a loaded save it is plainly Unlocked, and the shop is
    // not asked.
    RestauState = ProgressRecords::IsMapUnlocked(1) ? upgradeState() : RestaurantState::Unlocked;
    SaveOpenAnimationPlayed(true);
    return;
  }
  RestauResState = IsResDownloaded(mapId) ? DownloadContentState::Downloaded : DownloadContentState::NeedDownload;
  if (!ProgressRecords::IsMapUnlocked(mapId)) {
    RestauState = RestaurantState::Locked;
    // While the map is locked its opening counts as not played, so the flag is false when the map
    // is unlocked later.
    SaveOpenAnimationPlayed(false);
  } else {
    RestauState = upgradeState();
  }
}

// Goes by the states of the last Refresh or download start, without looking at the save or the
// disk.
bool RestaurantModel::IsAvailable() const {
  return RestauResState != DownloadContentState::NeedDownload &&
         RestauResState != DownloadContentState::Downloading && RestauState != RestaurantState::Locked;
}

bool RestaurantModel::IsOpenAnimationPlayed() {
  StorageCook* cook = Cook();
  if (!cook) return false;
  std::shared_ptr<CorvaneKit::Storage::StorageRestaurantData> record;
  if (cook->RestaurantData.TryGetValue(AnimationStorageKey(), record) && record) return record->IsOpenAnimationPlayed();
  // A missing record is added with the flag false. It becomes part of the save
  // data (written with the next change), but adding it on a read is no change
  // of its own: the save's version stays where it was.
  auto* storage = CorvaneKit::Storage::StorageManager::Instance();
  const uint64_t version = storage->LocalVersion();
  CorvaneKit::Storage::GetOrCreateEntry(cook->RestaurantData, AnimationStorageKey())->IsOpenAnimationPlayed = false;
  storage->SetLocalVersion(version);
  return false;
}

void RestaurantModel::SaveOpenAnimationPlayed(bool hasPlayed) {
  StorageCook* cook = Cook();
  if (!cook) {
    engine::Debug::LogError("[world] no save record for the opening of map " + std::to_string(MapId()));
    return;
  }
  // Only a change is written (reading adds a missing record as false).
  if (IsOpenAnimationPlayed() == hasPlayed) return;
  CorvaneKit::Storage::GetOrCreateEntry(cook->RestaurantData, AnimationStorageKey())->IsOpenAnimationPlayed = hasPlayed;
}

std::vector<std::string> RestaurantModel::AllRes(int mapId) {
  // An event's map names its own bundles (its music differs from bgm_map{id}).
  if (auto own = WorldServices::EventMaps().AllResInMap(mapId)) return std::move(*own);
  std::vector<std::string> bundles{Bundle("ui/map", mapId, ".ab"), Bundle("audios/bgm/bgm_map", mapId, ".ab"),
                                   Bundle("spriteatlas/map", mapId, "gameatlas.ab"),
                                   Bundle("spriteatlas/map", mapId, "atlas.ab"),
                                   Bundle("spriteatlas/map", mapId, "achievementatlas.ab")};
  // Map 16 thus has six bundles and map 17 five. IsResDownloaded requires each bundle listed here,
  // so naming one that a map does not have would leave that map at NeedDownload for good.
  if (mapId <= 16) bundles.push_back(Bundle("spriteatlas/map", mapId, "cardshadowatlas.ab"));
  return bundles;
}

std::vector<std::string> RestaurantModel::AllResInGameScene(int mapId) {
  // The smaller set, enough to play a level: the lobby and achievement atlases are left out.
  if (auto own = WorldServices::EventMaps().AllResInGameScene(mapId)) return std::move(*own);
  return {Bundle("ui/map", mapId, ".ab"), Bundle("audios/bgm/bgm_map", mapId, ".ab"),
          Bundle("spriteatlas/map", mapId, "gameatlas.ab")};
}

bool RestaurantModel::IsBuiltIn(int mapId) {
  if (mapId == 1) return true;
  const std::string id = std::to_string(mapId);
  // Maps other than 1 count as built in when built-in files are being read and the map's prefab
  // path exists in the resources.
  return CorvaneKit::Asset::FilePathTools::ReadsBuiltInFiles() && engine::Resources::Exists("UI/Map" + id + "/map" + id);
}

bool RestaurantModel::IsResDownloaded(int mapId) {
  if (IsBuiltIn(mapId)) return true;
  // One missing bundle is enough to make the whole map count as not downloaded.
  for (const std::string& bundle : AllRes(mapId))
    if (!CorvaneKit::Asset::FilePathTools::IsFileExists(bundle)) return false;
  return true;
}

void RestaurantModel::MergeNeedDownloadFiles(int mapId, FileDict& needDownloadFiles, bool onlyDownloadGameSceneRes) {
  // This atlas is not tied to a map and the default bundle lists do not name it, so it is added
  // for both download sizes.
  MergeRes("spriteatlas/uigamepictureatlas.ab", needDownloadFiles);
  for (const std::string& bundle : onlyDownloadGameSceneRes ? AllResInGameScene(mapId) : AllRes(mapId))
    MergeRes(bundle, needDownloadFiles);
}

void RestaurantModel::MergeRes(const std::string& key, FileDict& needDownloadFiles) {
  // The version manager decides which files the key needs; an empty answer adds nothing.
  const FileDict found = CorvaneKit::Asset::VersionManager::Instance()->GetUpdateFilesDict(
      AssetBundleEnum::GroupNames.at(AssetBundleEnum::GroupEnum::Map), key);
  FileDict safe;
  for (const auto& [file, md5] : found) {
    // A name from the version file becomes a path only inside the download folder.
    if (!CorvaneKit::Asset::IsSafeRelativePath(file)) {
      engine::Debug::LogError("[world] refused bundle name from the version file: " + file);
      // A refused name is skipped by itself; the other files of the bundle are still fetched.
      continue;
    }
    safe.emplace(file, md5);
  }
  if (!safe.empty()) CommonUtils::Merge(needDownloadFiles, safe);
}

void RestaurantModel::AddDownloadingListener(RestaurantDownloadingListener* listener) {
  if (!listener) return;
  // Entries whose listener is gone are dropped first, so the list does not grow with windows that
  // closed without unregistering. Adding the same listener again changes nothing.
  std::erase_if(DownloadingListeners, [](const ListenerRef& ref) { return !ref.Get(); });
  for (const ListenerRef& ref : DownloadingListeners)
    if (ref.Is(listener)) return;
  DownloadingListeners.emplace_back(listener);
}

void RestaurantModel::RemoveDownloadingListener(RestaurantDownloadingListener* listener) {
  std::erase_if(DownloadingListeners, [listener](const ListenerRef& ref) { return !ref.Get() || ref.Is(listener); });
}

engine::Routine RestaurantModel::DownloadRes(RestaurantDownloadingListener* listener, bool onlyDownloadGameSceneRes) {
  // The routine holds the model: a rebuild of the world models may drop it meanwhile.
  std::shared_ptr<RestaurantModel> self = weak_from_this().lock();
  // The lock yields null for a model that no shared_ptr owns. Such a model could vanish during the
  // wait, so the download is reported as failed instead of started.
  if (!self) {
    engine::Debug::LogError("[world] map " + std::to_string(MapId()) + " cannot download: its model is not shared");
    if (listener) listener->OnDownloadResFailed();
    co_return;
  }
  const int mapId = MapId();
  // Built outside the co_await: no owning temporary inside the wait.
  engine::Routine inner = DownloadRes(mapId, self, listener, onlyDownloadGameSceneRes);
  co_await std::move(inner);
}

engine::Routine RestaurantModel::DownloadRes(int MapId, std::shared_ptr<RestaurantModel> restaurantModel,
                                             RestaurantDownloadingListener* listenerPtr,
                                             bool onlyDownloadGameSceneRes) {
  using namespace CorvaneKit::Asset;
  // The wait spans many frames, so the raw pointer is wrapped at once and looked up again for each
  // report.
  const ListenerRef listener(listenerPtr);
  const std::shared_ptr<RestaurantModel> model = std::move(restaurantModel);
  // Set before the first wait, so IsAvailable turns false as soon as the download starts.
  if (model) model->RestauResState = DownloadContentState::Downloading;
  auto run = std::make_shared<DownloadRun>();
  VersionManager::Instance()->LoadVersionFile([run, MapId, onlyDownloadGameSceneRes](bool ok) {
    if (ok)
      MergeNeedDownloadFiles(MapId, run->needDownloadFiles, onlyDownloadGameSceneRes);
    else
      run->downloadVersionFileFailed = true;
    // Set last and on both outcomes: the loop below waits for this flag alone and then reads the
    // file list and the failure flag.
    run->versionFileLoaded = true;
  });
  while (!run->versionFileLoaded) co_await engine::NextFrame{};

  if (run->downloadVersionFileFailed) {
    // Refreshing before the listeners are told lets them read the real state rather than
    // Downloading.
    if (model) model->Refresh();
    TellAll(listener, model, [](RestaurantDownloadingListener& l) { l.OnDownloadVersionFileFailed(); });
    co_return;
  }

  // When no file is left to fetch, no task is registered, the wait is skipped and the listeners
  // hear that the download finished.
  const FileDict files = DownloadManager::Instance()->FiterUpdateFiles(run->needDownloadFiles);
  const std::string tag = std::to_string(MapId);
  DownloadJobs jobs;
  if (files.empty()) {
    run->resourceDownloaded = true;
  } else {
    // The full count has to be in place before the first job starts, because a callback may lower
    // it right away.
    run->resCount = static_cast<int>(files.size());
    for (const auto& [file, md5] : files) {
      // The callback holds the run and the file name by value, since the routine stops waiting at
      // the first failure while other jobs may still report.
      jobs.Add(DownloadManager::Instance()->DownloadInSeconds(file, md5, [run, file](DownloadInfo& info) {
        if (info.result != DownloadResult::Success) {
          run->resourceDownloaded = true;
          run->downloadResFailed = true;
          return;
        }
        // The local version entry is updated file by file, so files that arrived stay recorded
        // even when a later one fails.
        VersionManager::Instance()->RefreshRemoteToLocal(std::vector<std::string>{file});
        // With three files the count goes 2, 1, 0 and the last arrival ends the wait.
        if (--run->resCount <= 0) run->resourceDownloaded = true;
      }));
    }
    // The progress callback is kept by the task, so it holds the model weakly and does not prolong
    // its life. Once the model is gone, just the listener passed in hears the progress.
    const std::weak_ptr<RestaurantModel> weakModel = model;
    MapDownloadMgr::Instance()->AddTask(tag, jobs.Jobs(), [listener, weakModel](float rate) {
      TellAll(listener, weakModel.lock(), [rate](RestaurantDownloadingListener& l) { l.OnDownloading(rate); });
    });
  }

  // Ends on the first failure, when every job arrived, or when the download
  // manager dropped a job (the world scene aborts its downloads on exit).
  while (!run->resourceDownloaded) {
    co_await engine::NextFrame{};
    // Polling ends the wait even when a job's own callback never comes.
    const JobsFate fate = jobs.Poll();
    if (fate == JobsFate::Failed) {
      run->downloadResFailed = true;
      run->resourceDownloaded = true;
    } else if (fate == JobsFate::Succeeded) {
      run->resourceDownloaded = true;
    }
  }
  // Success only when every job succeeded, whatever the counter says.
  if (!jobs.Jobs().empty() && jobs.Poll() != JobsFate::Succeeded) run->downloadResFailed = true;

  // The map download manager may be gone after the wait, hence the check. The task was added under
  // the same tag, and only when there were files.
  if (!files.empty() && MapDownloadMgr::HasInstance()) MapDownloadMgr::Instance()->RemoveTask(tag);
  if (model) model->Refresh();
  if (run->downloadResFailed)
    TellAll(listener, model, [](RestaurantDownloadingListener& l) { l.OnDownloadResFailed(); });
  else
    TellAll(listener, model, [](RestaurantDownloadingListener& l) { l.OnDownloadFinished(); });
}

}  // namespace Corvane
