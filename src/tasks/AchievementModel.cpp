/*
 * Keeps the achievements' save records, config rows and event listeners in step, and moves a
 * record to its next stage when that stage is claimed. Init drops records without a row, creates
 * missing ones, builds one listener per row id and then sets the red point from the result. The
 * lobby's claim runs ClaimAndShowRewards, CheckAcceptReward, then GetCanClaimDataId and
 * ClaimReward in turn until nothing is left to claim. The shared state is the StorageCook save,
 * looked up afresh on each use, so the methods give empty results while no save is loaded.
 */
#include "tasks/AchievementModel.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "assets/ResourcesManager.h"
#include "config/CardConfig.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Log.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryAchievementRewardController.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"
#include "storage/StorageManager.h"
#include "tasks/Achievement.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookAchievement;
using CorvaneKit::Storage::StorageManager;

AchievementConfigTable& Table() { return *AchievementConfigTable::Instance(); }

}  // namespace

AchievementModel::~AchievementModel() { DropListeners(); }

void AchievementModel::Start() { CheakNormalData(); }

StorageCook* AchievementModel::Cook() const { return StorageManager::LoadedStorage<StorageCook>(); }

// The pointer belongs to the save's map. It goes stale once the entry is removed, for example by
// ClearErrorData, so it is looked up again rather than kept.
StorageCookAchievement* AchievementModel::Record(const std::string& dataId) const {
  StorageCook* cook = Cook();
  std::shared_ptr<StorageCookAchievement> record;
  if (!cook || !cook->AchievementProgress.TryGetValue(dataId, record)) return nullptr;
  return record.get();
}

void AchievementModel::DropListeners() {
  // The map holds shared pointers, so a listener that is also held elsewhere would outlive the
  // clear and keep counting. Unsubscribing first prevents that.
  for (auto& [id, a] : InsAchievementMap)
    if (a) a->RemoveEventListener();
  InsAchievementMap.clear();
}

// Order matters: stale records go first, then listeners and missing records are made, and the red
// point is read last from the finished set.
void AchievementModel::Init() {
  ClearErrorData();
  RefreshAllEventListene();
  SetRedPoint();
}

void AchievementModel::ClearErrorData() {
  StorageCook* cook = Cook();
  if (!cook) return;
  // Iterates over the keys rather than the map's entries because Remove changes the map.
  for (const std::string& key : cook->AchievementProgress.Keys())
    if (!GetConfig(key)) cook->AchievementProgress.Remove(key);
}

// Only adds what is missing, so existing progress and claimed stages are kept and the method can
// run again at any time. It does nothing before a save is loaded.
void AchievementModel::CheakNormalData() {
  StorageCook* cook = Cook();
  if (!cook) return;
  for (const auto& [key, row] : Table().AchievementConfigDic)
    if (row && !cook->AchievementProgress.ContainsKey(key)) CorvaneKit::Storage::GetOrCreateEntry(cook->AchievementProgress, key);
}

void AchievementModel::RefreshAllEventListene() {
  // The old set is dropped before the new one is built. Otherwise a second call would leave two
  // listeners counting the same event.
  DropListeners();
  // Records must exist before the listeners, since an Achievement works on the record held in its
  // Data.
  CheakNormalData();
  const auto& rows = Table().AchievementConfigs;
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    const std::string dataId = std::to_string(row->Id());
    // When two rows share an id, the first one keeps the listener and the later one is skipped.
    if (InsAchievementMap.count(dataId)) continue;
    InsAchievementMap[dataId] = CreateAchievement(row->Type(), dataId);
    // The login event is sent again as soon as this listener exists, so a listener rebuilt after
    // the day's login still hears it. The map was cleared above, so rows further down have no
    // listener yet and miss this dispatch.
    if (row->Type() == static_cast<int>(EAchievementType::PLAY_FOR_N_TOTAL_DAYS)) EventDispatcher::Instance()->DispatchEvent(std::make_shared<LoginNewDayEvent>());
  }
}

// Scans the row list and compares ids as text, so a key such as "007" does not match id 7.
// GetConfigByConfigIndex answers the same question from the dictionary without a scan.
std::shared_ptr<const Config::AchievementConfig> AchievementModel::GetConfig(const std::string& dataId) const {
  const auto& rows = Table().AchievementConfigs;
  if (!rows) return nullptr;
  for (const auto& row : *rows)
    if (row && std::to_string(row->Id()) == dataId) return row;
  return nullptr;
}

std::shared_ptr<const Config::AchievementConfig> AchievementModel::GetConfigByConfigIndex(
    const std::string& dataId) const {
  const auto& dic = Table().AchievementConfigDic;
  auto it = dic.find(dataId);
  return it == dic.end() ? nullptr : it->second;
}

// With needs {10, 50}, star 1 gives 50, while star 2 and star -1 give 0.
int AchievementModel::NeedOf(const Config::AchievementConfig& row, int star) {
  const auto& needs = row.DescArg1();
  return star >= 0 && star < static_cast<int>(needs.size()) ? needs[static_cast<size_t>(star)] : 0;
}

int AchievementModel::CardOf(const Config::AchievementConfig& row, int star) {
  switch (star) {
    case 0: return row.CardId1();
    case 1: return row.CardId2();
    case 2: return row.CardId3();
    default: return 0;
  }
}

// The three keys are present even when the row or record is missing, so callers can use at() on
// the result without a check.
std::map<std::string, int> AchievementModel::GetProgresInfo(const std::string& dataId) const {
  std::map<std::string, int> info{{"progress", 0}, {"needNum", 0}, {"currentStar", 0}};
  const auto row = GetConfigByConfigIndex(dataId);
  StorageCookAchievement* record = Record(dataId);
  if (!row || !record) return info;
  const int star = record->CurrentStar();
  info["currentStar"] = star;
  if (star < static_cast<int>(row->Targets().size())) {
    info["progress"] = record->AchievementProgress();
    info["needNum"] = NeedOf(*row, star);
  } else {
    // Past the last stage both numbers become the third need, which shows a full bar. With needs
    // {10, 50, 100} and star 3 the result is 100 of 100, whatever the stored progress.
    info["progress"] = info["needNum"] = NeedOf(*row, 2);
  }
  return info;
}

int AchievementModel::GetMaxStarLevel(const std::string& dataId) const {
  const auto row = GetConfig(dataId);
  return row ? static_cast<int>(row->Targets().size()) : 0;
}

int AchievementModel::GetRewardRewardNum(const std::string& dataId) const {
  const auto row = GetConfig(dataId);
  StorageCookAchievement* record = Record(dataId);
  if (!row || !record) return 0;
  const int star = record->CurrentStar();
  const auto& steps = row->DiamondSteps();
  // The stage must lie within both Targets and DiamondSteps, as the two lists may differ in
  // length. A finished achievement gives 0.
  if (star < GetMaxStarLevel(dataId) && star >= 0 && star < static_cast<int>(steps.size()))
    return steps[static_cast<size_t>(star)];
  return 0;
}

std::shared_ptr<engine::Sprite> AchievementModel::GetIconSpriteFrame(const std::string& dataId) const {
  const auto row = GetConfig(dataId);
  if (!row) return nullptr;
  auto card = GalleryConfigManager::Instance()->GetCardConfig(*row);
  if (!card) return nullptr;
  return CardSprites::GetSprite(*card);
}

// Returns the lowest id whose current stage can be claimed, or -1. It also changes state on the
// way: stages with an owned card advance, and finished achievements have missing cards restored.
int AchievementModel::GetCanClaimDataId() {
  StorageCook* cook = Cook();
  if (!cook) return -1;
  std::vector<std::string> ids = cook->AchievementProgress.Keys();
  // Sorts by number because the keys are text: as strings "10" would come before "9".
  std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
    return CommonUtils::StringToInt(a) < CommonUtils::StringToInt(b);
  });
  GalleryModelManager* gallery = GalleryModelManager::Instance();
  for (const std::string& id : ids) {
    StorageCookAchievement* record = Record(id);
    const auto row = GetConfig(id);
    if (!record || !row) continue;
    const auto info = GetProgresInfo(id);
    const int star = info.at("currentStar");
    if (star < GetMaxStarLevel(id)) {
      if (info.at("progress") < info.at("needNum")) continue;
      if (star < 0 || star > 2) continue;
      const int card = CardOf(*row, star);
      if (card > 0 && gallery->IsMyCard(card)) {
        record->CurrentStar = star + 1;  // already owned: the stage passes without a reward
        continue;
      }
      // A reached stage without a card cannot pay, so it is passed over instead of being returned
      // again and again.
      if (card <= 0) continue;
      return CommonUtils::StringToInt(id);
    }
    // Reached only when all stages are claimed. A card the gallery lacks is saved again here, so
    // the album matches the claimed stages.
    for (int s = 0; s < 3; ++s) {
      const int card = CardOf(*row, s);
      if (card > 0 && !gallery->IsMyCard(card))
        gallery->SaveCard(card, GalleryCardObtainPosition::Achievement, nullptr, true);
    }
  }
  return -1;
}

std::optional<EnterGalleryAchievementRewardParm> AchievementModel::ClaimReward(const std::string& dataId) {
  const auto info = GetProgresInfo(dataId);
  StorageCookAchievement* record = Record(dataId);
  const int star = info.at("currentStar");
  // GetProgresInfo reports 0 of 0 for a missing record, which would pass the progress test, so the
  // record is tested first.
  if (!record || !(star < GetMaxStarLevel(dataId) && info.at("progress") >= info.at("needNum"))) {
    SetRedPoint();
    return std::nullopt;
  }
  const auto row = GetConfig(dataId);
  const int card = row && star >= 0 && star <= 2 ? CardOf(*row, star) : 0;
  // A return of 0 from SaveCard is taken as success. The stage advances only after that, so a card
  // that was not stored does not use up its stage.
  if (card > 0 && GalleryModelManager::Instance()->SaveCard(card, GalleryCardObtainPosition::Achievement, nullptr,
                                                            true) == 0) {
    EnterGalleryAchievementRewardParm entry{card, info.at("needNum")};
    record->CurrentStar = star + 1;
    SetRedPoint();
    return entry;
  }
  // Clearing the flag puts the achievement back into GetAllNeedNotifyList while its stage stays
  // reached.
  record->AnimationPlayed = false;
  SetRedPoint();
  return std::nullopt;
}

std::vector<EnterGalleryAchievementRewardParm> AchievementModel::CheckAcceptReward() {
  std::vector<EnterGalleryAchievementRewardParm> list;
  int id = GetCanClaimDataId();
  // A claim that fails leaves its stage in place, so GetCanClaimDataId can return the same id
  // again. The claim limit ends the loop in that case.
  for (int claims = 0; id > 0 && claims < kMaxClaimsPerCall; ++claims) {
    if (auto entry = ClaimReward(std::to_string(id)); entry && entry->CardId > 0) list.push_back(*entry);
    id = GetCanClaimDataId();
  }
  return list;
}

std::vector<std::string> AchievementModel::GetAllNeedNotifyList() const {
  std::vector<std::string> ids;
  StorageCook* cook = Cook();
  if (!cook) return ids;
  for (const auto& [id, record] : cook->AchievementProgress) {
    if (!record) continue;
    const auto info = GetProgresInfo(id);
    // A record without a row reads 0 of 0 and passes the first test, but its stage count is 0, so
    // the last test keeps it out.
    if (info.at("progress") >= info.at("needNum") && !record->AnimationPlayed() &&
        record->CurrentStar() < GetMaxStarLevel(id))
      ids.push_back(id);
  }
  return ids;
}

bool AchievementModel::CanClaimStage(const std::string& dataId) const {
  const auto row = GetConfigByConfigIndex(dataId);
  StorageCookAchievement* record = Record(dataId);
  if (!row || !record) return false;
  const int star = record->CurrentStar();
  if (star < 0 || star >= 3 || star >= static_cast<int>(row->Targets().size())) return false;
  if (CardOf(*row, star) <= 0) return false;
  return record->AchievementProgress() >= NeedOf(*row, star);
}

bool AchievementModel::GetRedPointState() const {
  StorageCook* cook = Cook();
  if (!cook) return false;
  // Only a stage that can be claimed lights the point (records without a row
  // are removed at Init).
  for (const auto& [id, record] : cook->AchievementProgress)
    if (record && CanClaimStage(id)) return true;
  return false;
}

void AchievementModel::SetRedPoint() { RedPointCenter::Instance()->Set(kRedPointKey, GetRedPointState() ? 1 : 0); }

bool AchievementModel::ShouldShowAchievementIcon() const {
  if (HourlyBonusServices::Debug().OpenAllModule()) return true;
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  return global && CommonUtils::IsLevelUnlocked(global->AchievementUnlockLevel());
}

Achievement* AchievementModel::GetSpecailAchievement(const std::string& achKey) const {
  auto it = InsAchievementMap.find(achKey);
  return it == InsAchievementMap.end() ? nullptr : it->second.get();
}

bool AchievementModel::ClaimAndShowRewards() {
  const auto rewards = CheckAcceptReward();
  if (rewards.empty()) return false;
  // The cards are in the save already; without the window the queue goes on.
  auto* window = UIManager::Instance()->OpenWindow<GalleryAchievementRewardController>(kRewardWindowPath,
                                                                                       UIWindowType::PopupTip);
  // False means no window opened, either because nothing was claimed or because OpenWindow gave
  // null. The claimed cards stay claimed in both cases.
  if (window) window->Init(rewards);
  return window != nullptr;
}

#ifndef NDEBUG
void AchievementModel::DebugAddProgress(int dataId, int progress) {
  if (StorageCookAchievement* record = Record(std::to_string(dataId))) record->AchievementProgress = progress;
}

void AchievementModel::Debug_ChangerProgressInfo(const std::string& dataId, int value) {
  if (StorageCookAchievement* record = Record(dataId)) {
    // Adds in 64 bits and clamps, so INT_MAX plus 1 stays INT_MAX instead of overflowing.
    const long long sum = static_cast<long long>(record->AchievementProgress()) + value;
    record->AchievementProgress = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  }
}
#endif

}  // namespace Corvane
