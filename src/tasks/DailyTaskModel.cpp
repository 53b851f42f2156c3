/*
 * Runs the daily task slots, the weekly points ladder and the daily bonus on top of the
 * StorageCook save. Update calls CheckData at intervals; it renews the slots after local midnight
 * and the points after a week, and a renewal leaves a bonus draw due for DrawBonusAfterRenewal.
 * Each slot has a task id, a progress value and a claimed flag in three parallel save lists, plus
 * one DailyTask listener that reports back through AddTaskProgress. Init must load the config rows
 * before listeners are made, because drawing and listening both look rows up there.
 */
#include "tasks/DailyTaskModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "account/mail/MailModel.h"
#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/EveryReset.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "lobby/hourly/HourlyBonusSeams.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "tasks/DailyTask.h"
#include "tasks/ui/DailyTaskWindows.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;

// The renewal interval also serves as the length of a calendar day in LocalMidnight and
// LocalMonday, so changing it would shift both.
constexpr int64_t kDayMs = DailyTaskModel::kRefreshIntervalMs;

// An empty function means the real time stamp; see Now.
DailyTaskModel::Clock& ClockSource() {
  static DailyTaskModel::Clock clock;
  return clock;
}

DailyTaskModel::Uniform& UniformSource() {
  static DailyTaskModel::Uniform uniform;
  return uniform;
}

void InstallResetHook() {
  // The static initialiser runs once, so repeated calls register a single hook. The hook puts
  // clock and draws back to their defaults, so a replacement does not outlast an engine reset.
  static const bool installed [[maybe_unused]] = (engine::AddEveryResetHook([] {
                                                    ClockSource() = nullptr;
                                                    UniformSource() = nullptr;
                                                  }),
                                                  true);
}

// The % operator keeps the sign of the dividend: -1 % 7 is -1, which becomes 6 here. Stamps before
// the local epoch need this.
int64_t FloorMod(int64_t a, int64_t b) {
  const int64_t r = a % b;
  return r < 0 ? r + b : r;
}

// The local clock face's milliseconds at stamp 0.
int64_t LocalEpochMs() { return CommonUtils::ConvertFromTimestampWithZone(0).ticks / 1000; }

// The tasks' own generator, seeded once per process: the draws of a level
// come from the gameplay generator's seed alone.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(static_cast<uint64_t>(engine::CryptoRandom::NextUInt32()) << 32 |
                                   engine::CryptoRandom::NextUInt32());
  return generator;
}

int64_t DrawBelow(int64_t bound) {
  if (bound <= 0) return 0;
  // The replacement source is clamped to the valid range, so a result that is too large cannot
  // lead to an index past the end.
  if (UniformSource()) return std::clamp<int64_t>(UniformSource()(bound), 0, bound - 1);
  return std::uniform_int_distribution<int64_t>(0, bound - 1)(Generator());
}

// The first index whose running weight exceeds a draw in [0, sum); -1 for no
// positive sum.
int WeightedPick(const std::vector<int32_t>& weights) {
  // With weights {10, 0, 30} the total is 40. A draw of 9 gives index 0 and a draw of 10 gives
  // index 2; a zero weight is not picked, as it does not raise the running sum.
  int64_t total = 0;
  for (int32_t w : weights) total += w;
  if (total <= 0) return -1;
  const int64_t r = DrawBelow(total);
  int64_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (r < running) return static_cast<int>(i);
  }
  return -1;
}

// Empty parts are kept so that positions stay aligned: "5;;7" gives three parts. A text without
// the separator gives one part.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto pos = text.find(sep, start);
    parts.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return parts;
}

engine::Routine NotifyLater() {
  co_await engine::WaitForSeconds{DailyTaskModel::kNotifyDelay};
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<DailyTaskProgressEvent>());
}

engine::Routine GemsLater(int amount) {
  co_await engine::WaitForSecondsRealtime{1.0};
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_TASK_BONUS);
  DiamondModel::Instance()->AddDiamond(amount, reason, GetWay::Free, true);
}

}  // namespace

// ---- Gaussian ----

Gaussian::Gaussian(std::function<int()> uniform100) : uniform100_(std::move(uniform100)) {}

// Draws from a normal distribution by the polar method, which yields two values per accepted pair.
// The first call returns the one from V1 and the next the one from V2, so V1, V2 and S must stay
// untouched between the calls. For draws 75 and 50, V1 is 0.5, V2 is 0 and S is 0.25, giving about
// 1.665 and then 0.
double Gaussian::Rand() {
  double result;
  if (Phase == 0) {
    // Repeats until the point lies inside the unit circle and off its centre. Draws of 50 and 50
    // give S = 0, which would mean a logarithm of zero and a division by zero.
    do {
      const int a = uniform100_ ? uniform100_() : static_cast<int>(DrawBelow(100));
      const int b = uniform100_ ? uniform100_() : static_cast<int>(DrawBelow(100));
      V1 = 2.f * (static_cast<float>(a) / 100.f) - 1.f;
      V2 = 2.f * (static_cast<float>(b) / 100.f) - 1.f;
      S = V1 * V1 + V2 * V2;
    } while (!(S > 0.f && S < 1.f));
    result = static_cast<double>(V1) * std::sqrt(-2.0 * std::log(static_cast<double>(S)) / static_cast<double>(S));
  } else {
    result = static_cast<double>(V2) * std::sqrt(-2.0 * std::log(static_cast<double>(S)) / static_cast<double>(S));
  }
  Phase = 1 - Phase;
  return result;
}

// ---- clock ----

void DailyTaskModel::SetClock(Clock clock) {
  // The hook is in place before the clock is replaced, so the replacement is undone at a reset.
  InstallResetHook();
  ClockSource() = std::move(clock);
}

int64_t DailyTaskModel::Now() { return ClockSource() ? ClockSource()() : CommonUtils::GetTimeStamp(); }

int64_t DailyTaskModel::LocalMidnight(int64_t stamp) {
  // Shifts the stamp to local time, takes the time since midnight and subtracts it from the
  // unshifted stamp. With a day of 86,400,000 ms, a zone two hours ahead and stamp 100,000,000,
  // the remainder is 20,800,000 and the result 79,200,000, which is local midnight.
  return stamp - FloorMod(stamp + LocalEpochMs(), kDayMs);
}

int64_t DailyTaskModel::LocalMonday(int64_t stamp) {
  const int64_t midnight = LocalMidnight(stamp);
  // Day 0 of the local face (1970-01-01) was a Thursday: 0 Monday .. 6 Sunday.
  const int64_t dayNumber = (midnight + LocalEpochMs()) / kDayMs;
  // The +3 makes Monday zero: day 0 gives 3, and day 4, a Monday, gives 7 mod 7 = 0.
  const int64_t sinceMonday = FloorMod(dayNumber + 3, 7);
  return midnight - sinceMonday * kDayMs;
}

void DailyTaskModel::SetUniformForTests(Uniform uniform) {
  InstallResetHook();
  UniformSource() = std::move(uniform);
}

// ---- life ----

DailyTaskModel::~DailyTaskModel() { DropListeners(); }

StorageCook* DailyTaskModel::Cook() const { return StorageManager::LoadedStorage<StorageCook>(); }

void DailyTaskModel::DropListeners() {
  for (auto& [slot, task] : InsDailiTaskMap)
    if (task) task->RemoveEventListener();
  InsDailiTaskMap.clear();
}

void DailyTaskModel::Init() {
  // The lists are rebuilt without null rows, so the loops over them need no null check. They are
  // cleared first, so a second Init does not double the rows and their weights.
  TaskConfig.clear();
  TaskBonusConfig.clear();
  auto* configs = GameConfigManager::Instance();
  if (configs->TaskConfigs)
    for (const auto& row : *configs->TaskConfigs)
      if (row) TaskConfig.push_back(row);
  if (configs->TaskBonusConfigs)
    for (const auto& row : *configs->TaskBonusConfigs)
      if (row) TaskBonusConfig.push_back(row);
  RefreshAllEventListene();
  SetRedPoint();
}

void DailyTaskModel::RefreshAllEventListene() {
  StorageCook* cook = Cook();
  DropListeners();
  // Empty content means no day has been drawn yet. CheckData then fills the slots and makes the
  // listeners.
  if (!cook || cook->LastTaskCookingContent.Count() == 0) return;
  for (int slot = 0; slot < kSlotCount; ++slot) AddOneTaskEventListener(slot);
}

void DailyTaskModel::Update() {
  checkTime -= engine::Time::DeltaTime();
  // While the feature is locked the timer stays below zero, so the first update after the unlock
  // checks at once.
  if (checkTime < 0 && ShouldShowTaskIcon()) {
    checkTime = kCheckPeriod;
    CheckData();
  }
  DrawBonusAfterRenewal();
}

void DailyTaskModel::DrawBonusAfterRenewal() {
  // The flag is kept until a save is loaded, so a due bonus draw is postponed rather than lost.
  if (!BonusDue || !Cook()) return;
  BonusDue = false;
  RefreshDailyBonus();
}

void DailyTaskModel::CheckData() {
  StorageCook* cook = Cook();
  if (!cook) return;
  // Renewal is due for a save without a first draw, after the day has run out, or for a save not
  // yet marked as using the new task system.
  const bool due = cook->LastTaskRefreshTime() == 0 || GetRefreshTime() < 1 || !cook->IsNewDailyTaskSystem();
  if (due) {
    cook->IsNewDailyTaskSystem = true;
    IsRefreshDayed = true;
    BonusDue = true;
    cook->LastTaskCookingContent.Clear();
    cook->LastTaskCookingRewardFetched.Clear();
    cook->LastTaskCookingProgress.Clear();
    if (LastNotifyProgress) LastNotifyProgress->clear();
    // The lists must have their full length before RefreshNewDayTask, since RefreshOneDailyTask
    // ignores a slot beyond the end of the content list.
    for (int slot = 0; slot < kSlotCount; ++slot) {
      cook->LastTaskCookingContent.Add("0");
      cook->LastTaskCookingRewardFetched.Add(false);
      cook->LastTaskCookingProgress.Add(0);
      if (LastNotifyProgress) LastNotifyProgress->emplace_back(slot);
    }
    RefreshNewDayTask();
  }
  // Runs after a possible renewal, so a list built here starts from the new progress.
  if (!LastNotifyProgress) InitNotifyProgress();
  if (GetRefreshActivationLeftTime() < 1) RefreshActivation();
}

void DailyTaskModel::InitNotifyProgress() {
  StorageCook* cook = Cook();
  LastNotifyProgress.emplace();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    NotifyProgress entry(slot);
    if (cook && slot < cook->LastTaskCookingProgress.Count())
      entry.LastProgress = static_cast<float>(cook->LastTaskCookingProgress[slot]);
    LastNotifyProgress->push_back(entry);
  }
}

void DailyTaskModel::RefreshNewDayTask() {
  RefreshAllDailyTask();
  // Stores midnight and not the time of the draw, so the next renewal falls on the following
  // midnight. A day drawn at 15:00 has nine hours left.
  if (StorageCook* cook = Cook()) cook->LastCreateDailyTaskTime = LocalMidnight(Now());
}

void DailyTaskModel::RefreshAllDailyTask() {
  StorageCook* cook = Cook();
  if (!cook) return;
  // All slots are emptied before the first draw, so yesterday's tasks neither block their
  // categories nor count as the previous task of a slot.
  for (int slot = 0; slot < cook->LastTaskCookingContent.Count(); ++slot) cook->LastTaskCookingContent.Set(slot, "0");
  for (int slot = 0; slot < kSlotCount; ++slot) RefreshOneDailyTask(slot);
  cook->LastTaskRefreshTime = Now();
}

int64_t DailyTaskModel::GetRefreshTime() const {
  StorageCook* cook = Cook();
  const int64_t created = cook ? cook->LastCreateDailyTaskTime() : 0;
  const int64_t elapsed = Now() - created;
  // A clock set back before the creation stamp gives a negative age. It counts as run out, so
  // CheckData renews the tasks.
  if (elapsed < 0) return 0;
  return std::max<int64_t>(kRefreshIntervalMs - elapsed, 0);
}

// ---- slots ----

int DailyTaskModel::GetTaskId(int slot) const {
  StorageCook* cook = Cook();
  // -1 means there is no such slot or no save, while an existing but empty slot holds "0" and
  // gives 0. Callers rely on the difference.
  if (!cook || slot < 0 || slot >= cook->LastTaskCookingContent.Count()) return -1;
  return CommonUtils::StringToInt(cook->LastTaskCookingContent[slot]);
}

int DailyTaskModel::GetTaskIndex(int taskId) const {
  StorageCook* cook = Cook();
  if (!cook) return -1;
  const std::string text = std::to_string(taskId);
  for (int slot = 0; slot < kSlotCount && slot < cook->LastTaskCookingContent.Count(); ++slot)
    if (cook->LastTaskCookingContent[slot] == text) return slot;
  return -1;
}

std::shared_ptr<const Config::TaskConfig> DailyTaskModel::GetOneTaskCfg(int taskId) const {
  for (const auto& row : TaskConfig)
    if (row->Id() == taskId) return row;
  // An unknown id gives a shared default row instead of null, so callers can read fields directly.
  static const auto empty = std::make_shared<const Config::TaskConfig>();
  return empty;
}

int DailyTaskModel::GetOneTaskCfgCount(int taskId) const { return GetOneTaskCfg(taskId)->Count(); }

bool DailyTaskModel::IsGuideTask(int taskId) const { return GetOneTaskCfg(taskId)->Guide() > 0; }

// The order of the tests sets the priority: a claimed slot is ended even with full progress, and a
// finished task is claimable before a video is considered.
EDailyTaskState DailyTaskModel::GetDailiTaskState(int slot, bool withBI) const {
  StorageCook* cook = Cook();
  if (!cook || slot < 0 || slot >= cook->LastTaskCookingRewardFetched.Count() ||
      slot >= cook->LastTaskCookingProgress.Count())
    return EDailyTaskState::ENDED;
  if (cook->LastTaskCookingRewardFetched[slot]) return EDailyTaskState::ENDED;
  // A slot left empty by a draw with no candidate holds no task to claim.
  if (GetTaskId(slot) == 0) return EDailyTaskState::ENDED;
  if (cook->LastTaskCookingProgress[slot] >= GetOneTaskCfgCount(GetTaskId(slot))) return EDailyTaskState::CLAM;
  return LevelUiServices::Ads().ShouldShowRV(RewardedVideoPositionEnum::E_RefreshDailyTask, withBI)
             ? EDailyTaskState::AD
             : EDailyTaskState::ONTASK;
}

int DailyTaskModel::GetRedPointState() const {
  StorageCook* cook = Cook();
  if (!cook) return 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Only a claimable slot counts; the video rule is not asked here.
    if (slot >= cook->LastTaskCookingRewardFetched.Count() || slot >= cook->LastTaskCookingProgress.Count()) break;
    if (!cook->LastTaskCookingRewardFetched[slot] && GetTaskId(slot) != 0 &&
        cook->LastTaskCookingProgress[slot] >= GetOneTaskCfgCount(GetTaskId(slot)))
      return 1;
  }
  return 0;
}

std::shared_ptr<engine::Sprite> DailyTaskModel::GetIconSpriteFrame(int taskId) const {
  return CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kIconAtlas, GetOneTaskCfg(taskId)->TaskIcon());
}

// Lists guide tasks that are neither in a slot nor finished, lowest Guide first. Equal values keep
// their table order because the sort is stable.
std::vector<int> DailyTaskModel::GetCanGetGuideTaskList() const {
  StorageCook* cook = Cook();
  std::vector<std::shared_ptr<const Config::TaskConfig>> guides;
  for (const auto& row : TaskConfig) {
    if (row->Guide() < 1) continue;
    if (GetTaskIndex(row->Id()) >= 0) continue;
    if (cook && cook->FinishedGuideTaskIds.Contains(row->Id())) continue;
    guides.push_back(row);
  }
  std::stable_sort(guides.begin(), guides.end(), [](const auto& a, const auto& b) { return a->Guide() < b->Guide(); });
  std::vector<int> ids;
  for (const auto& row : guides) ids.push_back(row->Id());
  return ids;
}

void DailyTaskModel::RefreshOneDailyTask(int slot) {
  StorageCook* cook = Cook();
  if (!cook || slot < 0 || slot >= cook->LastTaskCookingContent.Count()) return;
  const std::string previous = cook->LastTaskCookingContent[slot];
  // Emptied before the choice, so the outgoing task's category is not taken and a guide task still
  // unfinished in this slot can be chosen again.
  cook->LastTaskCookingContent.Set(slot, "0");

  int chosen = 0;
  const std::vector<int> guides = GetCanGetGuideTaskList();
  // Guide tasks come first in a fixed order, and random drawing begins only when none is left.
  if (!guides.empty()) {
    chosen = guides.front();
  } else {
    std::vector<int> taken;
    for (int other = 0; other < cook->LastTaskCookingContent.Count(); ++other) {
      const std::string& content = cook->LastTaskCookingContent[other];
      // Keeps the categories in the slots distinct among random draws: if other slots hold
      // categories 2 and 5, rows of those categories are skipped below.
      if (content != "0") taken.push_back(GetOneTaskCfg(CommonUtils::StringToInt(content))->Category());
    }
    std::vector<std::shared_ptr<const Config::TaskConfig>> candidates;
    std::vector<int32_t> weights;
    for (const auto& row : TaskConfig) {
      if (row->Valid() != 1) continue;
      if (std::find(taken.begin(), taken.end(), row->Category()) != taken.end()) continue;
      // A redraw of a single slot does not return the task it replaces.
      if (std::to_string(row->Id()) == previous) continue;
      candidates.push_back(row);
      weights.push_back(row->Probability());
    }
    const int pick = WeightedPick(weights);
    if (pick >= 0 && pick < static_cast<int>(candidates.size())) {
      chosen = candidates[static_cast<size_t>(pick)]->Id();
    } else {
      // Nothing qualifies: the slot stays empty rather than taking a row at -1.
      engine::Debug::LogWarning("[DailyTask] no task can be drawn into slot " + std::to_string(slot) +
                                "; it stays empty");
    }
  }

  // The id must be stored before AddOneTaskEventListener, which reads it back from the slot. Flag,
  // progress and notifier entry restart with it, so the new task inherits nothing from the old
  // one.
  cook->LastTaskCookingContent.Set(slot, std::to_string(chosen));
  if (slot < cook->LastTaskCookingRewardFetched.Count()) cook->LastTaskCookingRewardFetched.Set(slot, false);
  if (slot < cook->LastTaskCookingProgress.Count()) cook->LastTaskCookingProgress.Set(slot, 0);
  if (LastNotifyProgress && slot < static_cast<int>(LastNotifyProgress->size()))
    (*LastNotifyProgress)[static_cast<size_t>(slot)] = NotifyProgress(slot);
  AddOneTaskEventListener(slot);
}

void DailyTaskModel::AddOneTaskEventListener(int slot) {
  const int taskId = GetTaskId(slot);
  if (taskId == -1) return;
  // The old listener goes before the new one is made, so events stop counting for the replaced
  // task.
  if (auto it = InsDailiTaskMap.find(slot); it != InsDailiTaskMap.end()) {
    if (it->second) it->second->RemoveEventListener();
    InsDailiTaskMap.erase(it);
  }
  // An empty slot passes id 0, which gives an idle listener whatever the type.
  InsDailiTaskMap[slot] = CreateDailyTask(GetOneTaskCfg(taskId)->Type(), taskId);
}

// Finds the slot by task id, so an amount for a task no longer in any slot is dropped.
void DailyTaskModel::AddTaskProgress(int taskId, int amount) {
  StorageCook* cook = Cook();
  const int slot = GetTaskIndex(taskId);
  if (!cook || slot < 0 || slot >= cook->LastTaskCookingProgress.Count()) return;
  const int64_t sum = static_cast<int64_t>(cook->LastTaskCookingProgress[slot]) + amount;
  // Clamped to the int range but not to the task's target, so stored progress may exceed it.
  const int progress = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
  cook->LastTaskCookingProgress.Set(slot, progress);
  // A guide task counts as finished once its target is reached, not when its reward is claimed.
  // The Contains test keeps later events from adding the id twice.
  if (IsGuideTask(taskId) && progress >= GetOneTaskCfgCount(taskId) && !cook->FinishedGuideTaskIds.Contains(taskId))
    cook->FinishedGuideTaskIds.Add(taskId);
}

void DailyTaskModel::ClaimDailyTaskReward(int slot) {
  StorageCook* cook = Cook();
  if (!cook || slot < 0 || slot >= cook->LastTaskCookingRewardFetched.Count()) return;
  // The flag is set before SetRedPoint runs at the end, so this slot no longer lights the point.
  cook->LastTaskCookingRewardFetched.Set(slot, true);
  const int taskId = GetTaskId(slot);
  const auto row = GetOneTaskCfg(taskId);
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_TASK_REWARD);
  reason.data1 = std::to_string(taskId);
  // A negative count becomes 0 before the cast, since -1 as an unsigned value would be
  // 4,294,967,295.
  CommonUtils::AddRewardById(row->Reward(), static_cast<uint32_t>(std::max(row->RewardCount(), 0)), reason, nullptr,
                             false, GetWay::Free);
  CommonGetRewardController::Open(CommonGetRewardController::RewardDic{{row->Reward(), row->RewardCount()}});
  AddActivation(row->Point());
  SetRedPoint();
}

// ---- weekly points ----

void DailyTaskModel::AddActivation(int points) {
  StorageCook* cook = Cook();
  if (!cook) return;
  const int64_t sum = static_cast<int64_t>(cook->CurrentActivation()) + points;
  cook->CurrentActivation = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int DailyTaskModel::GetActivation() const {
  StorageCook* cook = Cook();
  return cook ? cook->CurrentActivation() : 0;
}

int64_t DailyTaskModel::GetRefreshActivationLeftTime() const {
  StorageCook* cook = Cook();
  const int64_t elapsed = Now() - (cook ? cook->LastRefreshActivationTime() : 0);
  // Both a clock set back and an age beyond a week give 0, which makes CheckData reset the points.
  // Without a save the age is counted from stamp 0.
  if (elapsed < 0 || elapsed > kWeekMs) return 0;
  return kWeekMs - elapsed;
}

void DailyTaskModel::RefreshActivation() {
  StorageCook* cook = Cook();
  if (!cook) return;
  // Sent before the points are cleared because it reports the total reached.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_DAILY_TASK_POINTS_RESET, std::to_string(cook->CurrentActivation()));
  cook->CurrentActivation = 0;
  cook->ClaimedActivationStage.Clear();
  // Stamped with the week's Monday, so resets stay on Mondays even if the first check comes on a
  // Wednesday.
  cook->LastRefreshActivationTime = LocalMonday(Now());
}

// ---- badge, pop-up, notifier ----

void DailyTaskModel::SetRedPoint() {
  StorageCook* cook = Cook();
  // Stays unlit until a first set of tasks has been created.
  const int value = !cook || cook->LastCreateDailyTaskTime() == 0 ? 0 : GetRedPointState();
  RedPointCenter::Instance()->Set(kRedPointKey, value);
}

bool DailyTaskModel::ShouldShowTaskIcon() const {
  if (HourlyBonusServices::Debug().OpenAllModule()) return true;
  const auto& global = GameConfigManager::Instance()->GlobalConfig;
  return global && CommonUtils::IsLevelUnlocked(global->DailyTaskUnlockLevel());
}

bool DailyTaskModel::TryPopDailyTask() {
  if (GetRedPointState() != 1) return false;
  return UIManager::Instance()->OpenWindow(kWindowPath, UIWindowType::Normal) != nullptr;
}

// Each call starts its own delayed event, so several quick changes give several notifications.
void DailyTaskModel::ProgressChanage() { StartRoutine(NotifyLater()); }

// ---- the activation ladder ----

std::shared_ptr<const Config::BlazePointConfig> DailyTaskModel::GetActivationConfig(int configId) const {
  const auto& rows = GameConfigManager::Instance()->BlazePointConfigs;
  if (!rows) return nullptr;
  for (const auto& row : *rows)
    if (row && row->Id() == configId) return row;
  return nullptr;
}

// Takes the last row as the top of the ladder, so the table must be in ascending order of points.
// -1 means there is no ladder.
int DailyTaskModel::GetMaxActivationNeedValue() const {
  const auto& rows = GameConfigManager::Instance()->BlazePointConfigs;
  if (!rows || rows->empty() || !rows->back()) return -1;
  return rows->back()->RequirePoint();
}

DailyTaskModel::ActivationStageState DailyTaskModel::GetActivationState(int configId) const {
  const auto row = GetActivationConfig(configId);
  // Points are tested before the claim list, so a stage above the current total reads as not
  // claimable even if its id is in that list.
  if (!row || GetActivation() < row->RequirePoint()) return ActivationStageState::CanNotClaim;
  StorageCook* cook = Cook();
  if (cook && cook->ClaimedActivationStage.Contains(configId)) return ActivationStageState::Claimed;
  return ActivationStageState::CanClaim;
}

bool DailyTaskModel::ClaimActivationReward(int configId, int index, std::function<void()> onClaimedAction) {
  if (GetActivationState(configId) != ActivationStageState::CanClaim) return false;
  StorageCook* cook = Cook();
  const auto row = GetActivationConfig(configId);
  if (!cook || !row) return false;
  // Ids and counts are two lists paired by position. Ids "3;8" with counts "5" give five of reward
  // 3 and zero of reward 8.
  const std::vector<std::string> ids = Split(row->RewardType(), ';');
  const std::vector<std::string> counts = Split(row->RewardCount(), ';');
  std::vector<int> indexes, amounts;
  for (size_t i = 0; i < ids.size(); ++i) {
    const int rewardId = CommonUtils::StringToInt(ids[i]);
    const int amount = i < counts.size() ? CommonUtils::StringToInt(counts[i]) : 0;
    // The window gets the parsed index, while the payment below uses the id as configured.
    indexes.push_back(MailModel::ParseRewardId(rewardId));
    amounts.push_back(amount);
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_DAILY_TASK_POINTS_REWARD);
    reason.data1 = std::to_string(configId);
    CommonUtils::AddRewardById(rewardId, static_cast<uint32_t>(std::max(amount, 0)), reason, nullptr, false,
                               GetWay::Free);
  }
  // Recorded before SetRedPoint and the window, so GetActivationState already reports the stage as
  // claimed when the window opens.
  cook->ClaimedActivationStage.Add(configId);
  SetRedPoint();
  UIWindow* window = UIManager::Instance()->OpenWindow(kRewardWindowPath, UIWindowType::PopupTip,
                                                       UIWindow::Args{indexes, amounts, index});
  if (window) {
    if (auto* reward = dynamic_cast<DailyTaskRewardController*>(window)) reward->SetOnCloseAction(std::move(onClaimedAction));
  } else if (onClaimedAction) {
    // Without a window there is no closing to wait for, so the caller's action runs at once. The
    // result is still true, because the reward has been paid.
    onClaimedAction();
  }
  return true;
}

// ---- the daily bonus ----

void DailyTaskModel::RefreshDailyBonus() {
  StorageCook* cook = Cook();
  if (!cook) return;
  const int64_t total = Config::TaskBonusConfig::TotalWeight(TaskBonusConfig);
  // The row is drawn by weight and its amount is then taken from a normal draw. A table without
  // positive weight skips the draw and passes 0.
  const int64_t r = total > 0 ? DrawBelow(total) : 0;
  const auto pick = Config::TaskBonusConfig::PickIndex(TaskBonusConfig, r);
  cook->LastTaskBonusClaimed = false;
  if (!pick) {
    // Id 0 marks that there is no bonus; GetDailyTaskBonusCfg gives null for it, so a claim pays
    // nothing.
    cook->CurrentTaskBonusId = 0;
    cook->CurrentTaskBonusCount = 0;
    return;
  }
  const auto& row = *TaskBonusConfig[*pick];
  Gaussian gaussian;
  cook->CurrentTaskBonusId = row.Id();
  cook->CurrentTaskBonusCount = row.AmountFor(gaussian.Rand());
}

int DailyTaskModel::GetFinishDailyTaskNum() const {
  StorageCook* cook = Cook();
  if (!cook) return 0;
  int n = 0;
  for (int slot = 0; slot < kSlotCount && slot < cook->LastTaskCookingRewardFetched.Count(); ++slot)
    if (cook->LastTaskCookingRewardFetched[slot]) ++n;
  return n;
}

EDailyTaskBonusState DailyTaskModel::GetDailiTaskBonusState() const {
  StorageCook* cook = Cook();
  if (cook && cook->LastTaskBonusClaimed()) return EDailyTaskBonusState::ENDED;
  // Counts claimed slots and not finished ones, so the bonus opens only after every slot's reward
  // has been collected.
  return GetFinishDailyTaskNum() < kSlotCount ? EDailyTaskBonusState::ONTASK : EDailyTaskBonusState::CLAM;
}

// Treats the id as a position counted from 1: id 1 is the first row. RefreshDailyBonus stores the
// row's own Id, so ids must run 1, 2, 3 in table order. It reads the unfiltered table, where a
// null row would still hold its place.
std::shared_ptr<const Config::TaskBonusConfig> DailyTaskModel::GetDailyTaskBonusCfg(int rewardId) const {
  const auto& rows = GameConfigManager::Instance()->TaskBonusConfigs;
  if (!rows || rewardId < 1 || rewardId > static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(rewardId - 1)];
}

void DailyTaskModel::ClaimDailyTaskBonusReward() {
  StorageCook* cook = Cook();
  if (!cook) return;
  const auto row = GetDailyTaskBonusCfg(cook->CurrentTaskBonusId());
  if (!row) {
    // No bonus drawn yet (or its row is gone): nothing to pay, nothing marked.
    engine::Debug::LogWarning("[DailyTask] no daily bonus drawn; the claim does nothing");
    return;
  }
  const int amount = cook->CurrentTaskBonusCount();
  // A row with a boost pays it at once; a row without one pays its amount in diamonds through a
  // delayed routine.
  if (row->BoostId() != 0) {
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_TASK_BONUS);
    StoreUIModel::Instance()->AddBoost(row->BoostId(), amount, GetWay::Free, reason, true);
  } else {
    StartRoutine(GemsLater(amount));
  }
  cook->LastTaskBonusClaimed = true;
  SetRedPoint();
}

#ifndef NDEBUG
void DailyTaskModel::Debug_finishAllDailyTask() {
  // Writes progress directly and not through AddTaskProgress, so guide tasks are not recorded as
  // finished.
  if (StorageCook* cook = Cook())
    for (int slot = 0; slot < cook->LastTaskCookingProgress.Count(); ++slot)
      cook->LastTaskCookingProgress.Set(slot, GetOneTaskCfgCount(GetTaskId(slot)));
  SetRedPoint();
}

void DailyTaskModel::Debug_refreshDailyTask() {
  // A creation stamp of 0 makes the day look long expired, so CheckData renews the tasks. The
  // bonus follows at the next Update.
  if (StorageCook* cook = Cook()) cook->LastCreateDailyTaskTime = 0;
  CheckData();
  SetRedPoint();
}
#endif

}  // namespace Corvane
