#pragma once
// The steps of SeasonalTrackHubModel; included by an edition's model source
// (its model and traits complete), which instantiates the template once:
//   template class SeasonalTrackHubModel<EditionModel, EditionTraits>;
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/level/LevelEventRules.h"
#include "activity/seasonal/SeasonalHubModel.h"
#include "activity/seasonal/SeasonalTrackHubModel.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "activity/level/ActivityLevelConfig.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::InitFromServerData(const std::string& activityId,
                                                              const std::string& activityType, uint64_t startTime,
                                                              uint64_t endTime, uint64_t rewardEndTime, bool manualEnd,
                                                              const std::string& configJson,
                                                              const std::string& activitySubType) {
  Model& self = Self();
  std::string subType = activitySubType;
  if (!SeasonalHub::AcceptEntry(self, Traits::kEdition, activityId, activityType, rewardEndTime, manualEnd,
                                ActivityEntity::Now(), subType))
    return;
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, subType);
  self.Sheets().InitConfigs(configJson);
  self.TakeEntryLevels();
  GalleryActivityConfig = SeasonalHub::AlbumRowOf(Model::kTypeName);
  SeasonalHub::InitPoolLogged([this] { InitResPool(); }, [this](const std::string& text) { this->LogError(text); });
  if constexpr (Traits::kPreloadAtEntry) self.PreloadResources();
  self.InitializeConfig(configJson);
  this->ApplyPendingPurchases();
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::CheckCondition() {
  return SeasonalHub::CheckTrackCondition(Self(), Traits::kEdition, ActivityEntity::Now(), Traits::kAnyMarkValid);
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::OnActivityStateUpdate(int oldState) {
  SeasonalHub::OnTrackStateUpdate(Self(), oldState, Model::EVENT_STATE_UPDATE);
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable();
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsActivityInReward() {
  return ActivityEntity::IsActivityInReward() && IsActivityAvailable();
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsActivityAvailable() {
  return SeasonalHub::OpenTypeMet(Self().EventConfig(), Traits::kEdition + this->ActivityId);
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::IsGalleryUnlocked() {
  return IsActivityOpened() || IsActivityInReward();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::SaveResult(LevelCollection& lc) {
  SeasonalHub::BookWonLevel(Self(), lc, Traits::kLogWonLevel);
}

template <class Model, class Traits>
std::shared_ptr<typename Traits::Record> SeasonalTrackHubModel<Model, Traits>::GetStorage() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  if (auto r = CorvaneKit::Storage::FindActivityRecord<Record>(holder, this->ActivityId)) return r;
  // A new record starts at track level 1 and clears the notice days and guides.
  auto r = CorvaneKit::Storage::GetOrCreateActivityRecord<Record>(holder, this->ActivityId);
  if (auto cfg = Self().EventConfig()) r->Bell = cfg->FreeToken();
  return r;
}

template <class Model, class Traits>
int SeasonalTrackHubModel<Model, Traits>::AddCoin(int count, bool simulate, bool forceAdd, int fromLevel) {
  return SeasonalHub::AddTrackCoins<typename Traits::Bi>(Self(), Traits::kEdition, maxLevel_,
                                                         Traits::kLowestTrackLevel, count, simulate, forceAdd,
                                                         fromLevel);
}

template <class Model, class Traits>
bool SeasonalTrackHubModel<Model, Traits>::GetLevelupCache(int& oldLevel, float& oldProgress) {
  oldLevel = 0;
  oldProgress = 0;
  if (this->state() != 1 && this->state() != 2) return false;
  const std::string text = engine::Preferences::GetString(Model::CACHE_ANIMATION_LEVELUP);
  if (text.empty()) return false;
  if (!LevelEventRules::ReadLevelupText(text, oldLevel, oldProgress)) {
    this->LogError(std::string(Traits::kEdition) + ": level-up cache [{0}] does not read", text);
    return false;
  }
  return oldLevel < this->currentLevel();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::TakeTrackSettings() {
  const auto settings = SeasonalHub::TrackSettingsOf(Self().config().activity);
  this->ResetLuckyDays(settings.luckyDays);
  maxLevel_ = settings.maxLevel;
  m_goldenTicket = settings.goldenTicket;
}

template <class Model, class Traits>
template <class SlotOf>
std::shared_ptr<LevelConfig> SeasonalTrackHubModel<Model, Traits>::PickReplayLevel(int activityLevelId,
                                                                                   SlotOf&& slotOf) {
  const auto& rows = Self().Sheets().LevelConfigList;
  const auto& cycle = Self().Sheets().RandomConfigList;
  const std::string edition = Traits::kEdition;
  if (rows.empty() || !rows.back() || cycle.empty()) {
    this->LogError(edition + ": no replay level for level {0} (no level or difficulty rows)", activityLevelId);
    return nullptr;
  }
  const int64_t slot = slotOf(static_cast<int64_t>(rows.back()->LevelId()));
  const auto& pick = cycle[static_cast<size_t>(slot - 1) % cycle.size()];
  const int difficulty = pick ? pick->Difficulty() : 0;
  std::vector<std::shared_ptr<LevelConfig>> candidates;
  for (const auto& row : rows)
    if (row && row->Replay() == 1 && row->Difficulty() == difficulty) candidates.push_back(row);
  if (candidates.empty()) {
    this->LogError(edition + ": no replay level of difficulty {0} for level {1}", difficulty, activityLevelId);
    return nullptr;
  }
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

template <class Model, class Traits>
int SeasonalTrackHubModel<Model, Traits>::GetRewardState(int level, bool gold, int current) {
  return SeasonalHub::TrackRewardState(Self(), maxLevel_, level, gold, current);
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::InitResPool() {
  if (!ActivityModel::Instance()->IsActivityResourcesDownloaded(this->ActivityId)) return;
  Self().CreateGalleryCellPool();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::SetDeviceClock(std::function<int64_t()> clock) {
  SeasonalHub::DeviceClock<Model>::Set(std::move(clock));
}

template <class Model, class Traits>
int64_t SeasonalTrackHubModel<Model, Traits>::DeviceNowMs() {
  return SeasonalHub::DeviceClock<Model>::NowMs();
}

template <class Model, class Traits>
void SeasonalTrackHubModel<Model, Traits>::Update() {
  this->StepState();
  this->UpdateLuckyDaysState();
}

}  // namespace Corvane
