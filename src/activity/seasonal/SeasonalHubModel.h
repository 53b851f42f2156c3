#pragma once
// The steps the seasonal hub models (Christmas 2020, Halloween 2020, Easter
// 2020) take alike: the device clock their notices read, the check of a
// server entry, the album row of their event type, the customer names of their levels, the guarded making of their
// cell pools and the calls of their window hooks. An edition passes its own
// names (its model, its windows' seam name and note); the rules stay here.
#include <chrono>
#include <cstdint>
#include <algorithm>
#include <any>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/level/LevelEventRules.h"
#include "app/BaseEvent.h"
#include "app/EventDispatcher.h"
#include "engine/Random.h"
#include "engine/Seam.h"
#include "level/customers/AvatarConfig.h"

namespace Corvane {
class ActivityCardConfig;
}  // namespace Corvane
namespace Corvane::Config {
class GalleryActivityConfig;
class ShopConfig;
}  // namespace Corvane::Config

namespace Corvane::SeasonalHub {

// The device clock of one edition's notices (ms since 1970): the system clock
// unless a test pins one. `Edition` keeps each edition's clock its own.
template <class Edition>
struct DeviceClock {
  static std::function<int64_t()>& Pinned() {
    static std::function<int64_t()> clock;
    return clock;
  }
  static void Set(std::function<int64_t()> clock) { Pinned() = std::move(clock); }
  static int64_t NowMs() {
    if (Pinned()) return Pinned()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
};

// Whether `model` takes a server entry: an ended one (manual end, or its
// reward time before `nowMs`) that is not the entry held is ignored, logged.
// A sub type that is no plain folder name is logged and cleared in `subType`,
// so the event's own folder is used.
template <class Model>
bool AcceptEntry(const Model& model, const char* edition, const std::string& activityId,
                 const std::string& activityType, uint64_t rewardEndTime, bool manualEnd, uint64_t nowMs,
                 std::string& subType) {
  const bool ended = manualEnd || rewardEndTime < nowMs;
  if (ended && activityId != model.ActivityId) {
    model.LogWarning("Ignore server activity data, type [{0}], id [{1}], sub [{2}], manualEnd [{3}]", activityType,
                     activityId, subType, manualEnd);
    return false;
  }
  if (!LevelEventRules::IsPlainName(subType)) {
    model.LogError(std::string(edition) + ": sub type [{0}] is no folder name; the event's own folder is used",
                   subType);
    subType.clear();
  }
  return true;
}

// The album row of the event type `typeName`; null when the album sheet has none.
std::shared_ptr<const Config::GalleryActivityConfig> AlbumRowOf(const std::string& typeName);

// Takes the customer names of the event's NPC rows (null rows skipped) into
// `names` and tells each to the avatars of `typeName`.
template <class Rows>
void TakeAvatarNames(const Rows& rows, const std::string& typeName, std::vector<std::string>& names) {
  names.clear();
  for (const auto& row : rows) {
    if (!row) continue;
    names.push_back(row->NpcNameList());
    AvatarConfig::InitActivity(typeName, row->NpcNameList());
  }
}

// Before an event level: an open event tells its customer `names` to the
// avatars of `typeName`; a closed one clears that type's avatar names.
void PrepareAvatars(const std::vector<std::string>& names, const std::string& typeName, bool open);

// Runs `initPool` (an edition's cell pool making); a failure is logged
// through `logError` and the entry goes on without the pool.
template <class InitPool, class LogError>
void InitPoolLogged(InitPool&& initPool, LogError&& logError) {
  try {
    initPool();
  } catch (const std::exception& e) {
    logError(std::string("InitResPool error : ") + e.what());
  }
}

// What a reward-track hub takes from its settings row (none: no lucky days,
// one level, no golden ticket).
struct TrackSettings {
  bool luckyDays = false;
  int maxLevel = 1;
  std::shared_ptr<Config::ShopConfig> goldenTicket;
};
// The store row of shop item `id`; none when the store has no such item.
std::shared_ptr<Config::ShopConfig> ShopItem(int id);
template <class Row>
TrackSettings TrackSettingsOf(const std::shared_ptr<Row>& row) {
  TrackSettings out;
  if (row) {
    out.luckyDays = !row->luckyDaysOpenTime().empty() && !row->luckyDaysTime().empty();
    out.maxLevel = row->maxLevel();
  }
  out.goldenTicket = ShopItem(row ? row->goldenTicketShopItem() : 0);
  return out;
}

// `cards` (the event's album cards) into `into` in a fresh random order.
template <class Cards>
void ShuffleCards(const Cards& cards, std::vector<std::shared_ptr<ActivityCardConfig>>& into) {
  into.assign(cards.begin(), cards.end());
  std::shuffle(into.begin(), into.end(),
               std::minstd_rand(static_cast<uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()))));
}

// The entry condition of a reward-track hub: its settings row, and a save
// record marked valid (`anyMark`: any mark but 0 counts, else only 1) or,
// inside the running time, the row's opening rule (logged under `edition` and
// the row's id), which then marks the record.
template <class Model>
bool CheckTrackCondition(Model& model, const char* edition, uint64_t nowMs, bool anyMark) {
  auto row = model.config().activity;
  if (!row) return false;
  auto r = model.GetStorage();
  if (r && (anyMark ? r->Valid() != 0 : r->Valid() == 1)) return true;
  if (nowMs < model.StartTime || nowMs >= model.EndTime) return false;
  if (!ActivityModel::Instance()->CheckOpenType(row->openType(), row->openTypeParam(),
                                                edition + std::to_string(row->id()), false))
    return false;
  if (r) r->Valid = 1;
  return true;
}

// Whether the event row's opening rule lets the player in (`key`: the
// edition and the entry id, for the log); false without a row. `Row` is any
// event row with OpenType and OpenTypeParam.
template <class Row>
bool OpenTypeMet(const std::shared_ptr<Row>& row, const std::string& key) {
  if (!row) return false;
  return ActivityModel::Instance()->CheckOpenType(row->OpenType(), row->OpenTypeParam(), key, true);
}

// A state change of a reward-track hub: the lucky days follow, `stateEvent`
// is sent with the old state, waiting purchases are granted while it runs or
// pays out, and on coming into those states (its resources on the device: on
// a first entry they are only known downloaded after it) its cell pools and
// the main window's first middle cells are made ahead of its opening.
template <class Model>
void OnTrackStateUpdate(Model& model, int oldState, const char* stateEvent) {
  model.UpdateLuckyDaysState();
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(stateEvent, std::vector<std::any>{std::any(oldState)}));
  const bool live = model.state() == 1 || model.state() == 2;
  if (live) model.ApplyPendingPurchases();
  if (live && oldState != 1 && oldState != 2) {
    model.InitResPool();
    model.PreloadResources();
  }
}

// Books a won level of a reward-track hub while it runs or pays out: the
// level's event coins (times the lucky rate while lucky days run) and its
// number. `logResult`: the base and final reward are logged too.
template <class Model, class Level>
void BookWonLevel(Model& model, Level& lc, bool logResult) {
  if (!(model.IsActivityOpened() || model.IsActivityInReward())) return;
  if (lc.ActivityType != model.ActivityType) return;
  const int base = lc.GetCurrentActivityCount(model.ActivityType);
  const int rate = model.luckyDaysActived() ? std::max(1, model.luckyDaysRewardRate()) : 1;
  const int reward = LevelEventRules::Clamp32(static_cast<int64_t>(base) * rate);
  model.AddCoin(reward, false, true, lc.ActivityLevelId);
  if (auto r = model.GetStorage()) r->FinishedLevelId = lc.ActivityLevelId;
  if (logResult)
    model.LogWarning("Base reward: [{0}], final reward: [{1}], double: [{2}], rate: [{3}]", base, reward,
                     model.luckyDaysActived(), rate);
}

// Books `count` event coins on a reward-track hub's record; the track levels
// gained (negative: lost). Taken while the hub runs, or in its reward time
// when `forceAdd`. At `maxLevel` the coins keep counting (the progress shows
// above full); a negative count gives levels back, never below `lowestLevel`.
// `simulate`: only counts the levels. `Bi` (the edition's analytics) hears of
// the points and of a level change; a level-up animation still waiting from
// further down stays, else this one waits.
template <class Bi, class Model>
int AddTrackCoins(Model& model, const char* edition, int maxLevel, int lowestLevel, int count, bool simulate,
                  bool forceAdd, int fromLevel) {
  using LevelEventRules::Clamp32;
  if (count == 0) return 0;
  if (!(model.state() == 1 || (model.state() == 2 && forceAdd))) return 0;
  auto r = model.GetStorage();
  if (!r) return 0;
  const int start = r->Level();
  if (count > 0 && start >= maxLevel) {
    if (simulate) return 0;
    r->TotalCoins = Clamp32(static_cast<int64_t>(r->TotalCoins()) + count);
    r->Coins = Clamp32(static_cast<int64_t>(r->Coins()) + count);
    Bi::GetPoint(count, fromLevel);
    return 0;
  }
  if (!simulate) model.LogWarning(std::string(edition) + ": add {0} coins at level {1}", count, start);
  int level = start;
  int64_t coins = static_cast<int64_t>(r->Coins()) + count;
  while (level < maxLevel && coins >= model.GetLevelUpCoins(level)) {
    coins -= model.GetLevelUpCoins(level);
    ++level;
  }
  while (coins < 0 && level > lowestLevel) {
    --level;
    coins += model.GetLevelUpCoins(level);
  }
  if (simulate) return level - start;

  const float progressBefore = model.levelProgress();
  r->TotalCoins = std::max(0, Clamp32(static_cast<int64_t>(r->TotalCoins()) + count));
  r->Coins = Clamp32(std::max<int64_t>(coins, 0));
  r->Level = level;
  Bi::GetPoint(count, fromLevel);
  if (level != start) Bi::LevelUp();
  if (level > start) {
    int cachedLevel = 0;
    float cachedProgress = 0;
    if (!(model.GetLevelupCache(cachedLevel, cachedProgress) && cachedLevel < start))
      model.SetLevelupCache(start, progressBefore);
  }
  return level - start;
}

// A track reward's state on a reward-track hub: 0 golden without the
// ticket, 1 out of reach (or no record), 2 claimable, 3 claimed; `current` < 0:
// the current level.
template <class Model>
int TrackRewardState(Model& model, int maxLevel, int level, bool gold, int current) {
  if (gold && !model.goldenTicketState()) return 0;
  if (current < 0) current = model.currentLevel();
  if (level < 0 || level > current || level > maxLevel) return 1;
  auto r = model.GetStorage();
  if (!r) return 1;
  const auto& claimed = gold ? r->ClaimedGoldenRewards : r->ClaimedRewards;
  return claimed.Contains(level) ? 3 : 2;
}

// Calls a window hook of an edition's windows; an unset one warns once as
// `seam`::`name` with `note`. True when the hook ran.
template <class F, class... A>
bool CallWindow(const F& hook, const char* seam, const char* name, const char* note, A&&... args) {
  if (hook) {
    hook(std::forward<A>(args)...);
    return true;
  }
  engine::WarnSeamUnfilled(std::string(seam) + "::" + name, note);
  return false;
}

}  // namespace Corvane::SeasonalHub
