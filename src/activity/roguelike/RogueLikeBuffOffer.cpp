// The buff offer between levels: up to four buffs drawn for the next level,
// one of which the player keeps for the rest of the run.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "app/EventDispatcher.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/Seam.h"
#include "level/core/LevelBuffs.h"
#include "storage/StorageRogueLikeRecords.h"

namespace Corvane {

using Config::RogueLike::Buff;
using Config::RogueLike::LevelBuff;
using Config::RogueLike::RogueLikeBuffConfigManager;
using Config::RogueLike::RogueLikeConfigManager;

namespace {

// Callers treat a negative index as "nothing drawn" and each has its own fallback for it. Other
// results are zero-based, while slots, types and levels count from 1, hence the + 1 after many
// draws.
int Weighted(const std::vector<int>& weights) {
  const std::vector<int32_t> copy(weights.begin(), weights.end());
  return CommonUtils::RandomSelectIndex(copy);
}

int Uniform(int n) { return n > 0 ? engine::Random::Range(0, n) : -1; }

// Gives each key the same chance, whatever the size of its entry. The map must not be empty:
// Uniform would return -1 and there is no entry to step to.
template <class Map>
typename Map::iterator UniformKey(Map& map) {
  auto it = map.begin();
  std::advance(it, Uniform(static_cast<int>(map.size())));
  return it;
}

const auto& Buffs() { return RogueLikeBuffConfigManager::Instance().BuffList; }

// Null means that the level has no buff offer; TryOpenBuffSelect and RandomBuffs both stop on it.
std::shared_ptr<LevelBuff> LevelBuffRow(int levelId) {
  const auto& rows = RogueLikeBuffConfigManager::Instance().LevelBuffList;
  return Config::FindFirst(rows, &LevelBuff::LevelId, levelId);
}

}  // namespace

// A negative maximum means no cap and 0 keeps the buff out of every offer. With a maximum of 2 the
// buff drops out once two copies are held.
bool RogueLikeActivityModel::IsCapped(const Buff& buff) {
  return buff.BuffMaxNumber() >= 0 && GetHaveBuffCount(buff.Id()) >= buff.BuffMaxNumber();
}

// Draws a new offer into the record and discards the old one together with its selection. Callers
// therefore have to check SelectedBuffId first, as RefreshRandomBuffs and TryOpenBuffSelect do, or
// the next pick would be open again.
void RogueLikeActivityModel::RandomBuffs(int activityLevelId) {
  auto r = GetStorage();
  if (!r) return;
  r->SelectedBuffId = 0;
  r->RandomBuffs.Clear();
  buffDebugInfo.clear();
  buffGroupDic.clear();
  std::vector<std::shared_ptr<Buff>> candidates;
  if (Buffs())
    for (const auto& buff : *Buffs())
      if (buff && !IsCapped(*buff)) candidates.push_back(buff);
  // Sorts the candidates by random type and level for the new rule; DrawByRandomType takes the
  // drawn buffs out of this pool.
  for (const auto& buff : candidates) {
    auto [it, added] = buffGroupDic.try_emplace(buff->BuffRandomType(), buff->BuffRandomType());
    it->second.AddBuff(buff);
  }
  auto row = LevelBuffRow(activityLevelId);
  // The old offer is already cleared here, so a level without a row ends with an empty one.
  if (!row) return;
  GroupCandidates groups;
  // The same candidates by group and level for the other rule. Groups are kept in a list in order
  // of first appearance and not in a sorted map, because DrawByGroup borrows the first one that
  // fits.
  for (const auto& buff : candidates) {
    auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == buff->BuffGroup(); });
    if (at == groups.end()) at = groups.emplace(groups.end(), buff->BuffGroup(), std::map<int, std::vector<int>>{});
    at->second[buff->BuffLevel()].push_back(buff->Id());
  }
  std::vector<int> offer;
  const bool newRule = [] {
    auto t = RogueLikeConfigManager::Instance().ActivityType();
    return t && t->IsNewRule();
  }();
  for (int slot = 1; slot <= RandomBuffNumber; ++slot) {
    const int id = newRule ? DrawByRandomType(slot, *row) : DrawByGroup(slot, *row, groups);
    // A slot that yields 0 leaves no gap: draws of 5, 0, 8 and 2 give the offer 5, 8, 2. The place
    // in the offer, and with it the locked card, can therefore differ from the slot number.
    if (id > 0) offer.push_back(id);
  }
  // Fills the places left over in table order and without chance. Buffs of weight 0 stay out here
  // as well, and the search keeps a buff from being offered twice.
  for (const auto& buff : candidates) {
    if (static_cast<int>(offer.size()) >= RandomBuffNumber) break;
    if (buff->BuffGroupWeight() > 0 && std::find(offer.begin(), offer.end(), buff->Id()) == offer.end())
      offer.push_back(buff->Id());
  }
  for (int id : offer) r->RandomBuffs.Add(id);
}

// Draws a type, then a level, then a buff, and removes it from the pool so later slots cannot
// repeat it. A drawn type or level that the pool lacks is replaced by an evenly chosen one; 0
// means the slot stays empty.
int RogueLikeActivityModel::DrawByRandomType(int slot, const LevelBuff& row) {
  if (buffGroupDic.empty()) return 0;
  const int i = Weighted(row.TypeProbability(slot));
  int type = i + 1;
  auto group = i >= 0 ? buffGroupDic.find(type) : buffGroupDic.end();
  if (group == buffGroupDic.end()) {
    group = UniformKey(buffGroupDic);
    // Only marks in the debug text that the type came from the fallback; the draw goes on with the
    // group found.
    type = -1;
  }
  buffDebugInfo += "| randomtype : " + std::to_string(type) + " , ";
  auto& levels = group->second.buffForLevelDic;
  const int j = Weighted(row.GroupProbability());
  int level = j + 1;
  auto list = j >= 0 ? levels.find(level) : levels.end();
  if (list == levels.end()) list = UniformKey(levels);
  if (list == levels.end()) return 0;
  level = list->first;
  buffDebugInfo += "level : " + std::to_string(level) + " | ";
  std::vector<int> weights;
  for (const auto& buff : list->second) weights.push_back(buff->BuffGroupWeight());
  const int k = Weighted(weights);
  if (k < 0) return 0;
  auto chosen = list->second[static_cast<size_t>(k)];
  group->second.RemoveBuff(chosen);
  // An emptied level takes its whole type out of later slots.
  if (list->second.empty()) buffGroupDic.erase(group);
  return chosen->Id();
}

// Slot n draws from group n while that group still has buffs. The pools are passed by reference
// and shrink with each draw, so an emptied level or group is gone for the slots that follow.
int RogueLikeActivityModel::DrawByGroup(int slot, const LevelBuff& row, GroupCandidates& groups) {
  if (groups.empty()) return 0;
  const auto& probability = row.GroupProbability();
  auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == slot; });
  if (group == groups.end()) {
    // No group of this slot: borrow the first group (table order) holding the drawn level.
    const int j = Weighted(probability);
    // The level drawn here only picks the group to borrow from. The level of the buff is drawn
    // again below, among the levels of that group.
    if (j >= 0)
      group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.second.count(j + 1) > 0; });
  }
  int level = 0;
  if (group != groups.end()) {
    // Levels the group lacks get weight 0, so the draw cannot land on them: weights 50, 30, 20 for
    // a group with levels 1 and 3 become 50, 0, 20.
    std::vector<int> corrected = probability;
    for (size_t i = 0; i < corrected.size(); ++i) {
      auto at = group->second.find(static_cast<int>(i) + 1);
      if (at == group->second.end() || at->second.empty()) corrected[i] = 0;
    }
    const int j = Weighted(corrected);
    if (j >= 0) level = j + 1;
  } else {
    group = groups.begin() + Uniform(static_cast<int>(groups.size()));
  }
  auto& levels = group->second;
  if (level == 0) {
    if (levels.empty()) return 0;
    level = UniformKey(levels)->first;
  }
  if (level < 1) return 0;
  auto list = levels.find(level);
  if (list == levels.end()) return 0;
  std::vector<int> weights;
  for (int id : list->second) {
    auto buff = RogueLikeBuffConfigManager::Instance().BuffOf(id);
    weights.push_back(buff ? buff->BuffGroupWeight() : 0);
  }
  const int k = Weighted(weights);
  if (k < 0) return 0;
  const int id = list->second[static_cast<size_t>(k)];
  list->second.erase(list->second.begin() + k);
  if (list->second.empty()) levels.erase(list);
  if (levels.empty()) groups.erase(group);
  return id;
}

// An offer already drawn is kept, so closing the choice and opening it again does not give new
// buffs. True means that a choice is due at this level, even when no window is hooked up and only
// the warning is logged.
bool RogueLikeActivityModel::TryOpenBuffSelect() {
  auto r = GetStorage();
  if (!r || r->SelectedBuffId() > 0) return false;
  if (!LevelBuffRow(GetCurrentActivityLevelId())) return false;
  if (r->RandomBuffs.Count() == 0) RandomBuffs(GetCurrentActivityLevelId());
  auto& w = RogueLikeWindows::Instance();
  if (w.openBuffChoose) w.openBuffChoose();
  else engine::WarnSeamUnfilled("RogueLikeWindows.openBuffChoose", "the buff choice does not open");
  return true;
}

const std::vector<int>& RogueLikeActivityModel::GetRandomBuffs() {
  static const std::vector<int> none;
  auto r = GetStorage();
  return r ? r->RandomBuffs.Items() : none;
}

// Refuses once a buff is selected, because RandomBuffs would reset that selection. The flag is set
// for every kind of redraw, not only those paid with diamonds.
bool RogueLikeActivityModel::RefreshRandomBuffs() {
  auto r = GetStorage();
  if (!r || r->SelectedBuffId() > 0) return false;
  r->RefreshByDiamond = true;
  RandomBuffs(GetCurrentActivityLevelId());
  return true;
}

// All refusals come before the first write, so a rejected id leaves the record unchanged. The
// check against the offer and the lock is repeated here and does not rely on the cards.
bool RogueLikeActivityModel::SelectBuff(int id) {
  auto r = GetStorage();
  if (!r || id < 1 || r->SelectedBuffId() > 0) return false;
  const int at = r->RandomBuffs.IndexOf(id);
  if (at < 0) {
    LogWarning("RogueLike: buff {0} is not in the current offer; refused", id);
    return false;
  }
  if (at == RandomBuffNumber - 1 && !IsLastBuffUnclock()) {
    LogWarning("RogueLike: buff {0} sits in the locked fourth slot; refused", id);
    return false;
  }
  int copies = 0;
  r->Buffs.TryGetValue(id, copies);
  r->Buffs.Set(id, copies + 1);
  if (!r->HistoryBuffs.Contains(id)) r->HistoryBuffs.Add(id);
  r->SelectedBuffId = id;
  // An unlock and a redraw count for one offer only, so both are reset with the pick. The list of
  // offered ids stays; the selected id is what blocks a second pick.
  r->LastBuffUnlock = false;
  r->RefreshByDiamond = false;
  RecordBuffLeftTimes(id, 1);
  if (auto& refresh = RogueLikeWindows::Instance().refreshTopBuffs) refresh();
  return true;
}

int RogueLikeActivityModel::GetSelectedBuffId() {
  auto r = GetStorage();
  return r ? r->SelectedBuffId() : 0;
}

bool RogueLikeActivityModel::IsLastBuffUnclock() {
  auto r = GetStorage();
  return (r && r->LastBuffUnlock()) || IsBoughtGold();
}

int RogueLikeActivityModel::GetUnlockLastBuffPrice() const {
  auto cfg = RogueLikeConfigManager::Instance().ActivityConfig();
  return cfg ? cfg->UnlockPrice() : 0;
}

// With a price of 30 and 10 diamonds nothing is unlocked and the result of RequireStore is
// returned. A failed charge also ends before the flag is set.
bool RogueLikeActivityModel::UnlockLastBuff(bool cosGem) {
  auto r = GetStorage();
  if (!r) return false;
  if (cosGem) {
    const int price = GetUnlockLastBuffPrice();
    DiamondModel* diamonds = DiamondModel::Instance();
    if (diamonds->DiamondNumber() < price) return RequireStore();
    if (price > 0 && !diamonds->CostDiamond(price, RogueLikeActivityBI::ChooseBuffUnlockCostDiamond(), true))
      return false;
  }
  // Stored before the event goes out, so a listener that asks IsLastBuffUnclock already sees the
  // card as open.
  r->LastBuffUnlock = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RogueLikeUnlockLastBuffEvent>());
  return true;
}

int RogueLikeActivityModel::GetHaveBuffCount(int buffId) {
  auto r = GetStorage();
  int n = 0;
  if (r) r->Buffs.TryGetValue(buffId, n);
  return n;
}

std::vector<std::pair<int, int>> RogueLikeActivityModel::GetActivedBuffs() {
  std::vector<std::pair<int, int>> out;
  if (auto r = GetStorage())
    for (const auto& [id, n] : *&r->Buffs) out.emplace_back(id, n);
  return out;
}

// Only shield buffs have a number of uses. Each copy adds the whole part of Arg1 to what is left:
// with Arg1 at 2.9, one copy on top of 3 remaining uses gives 5.
void RogueLikeActivityModel::RecordBuffLeftTimes(int id, int count) {
  auto buff = Config::FindFirst(Buffs(), &Buff::Id, id);
  if (!buff || buff->BuffType() != static_cast<int>(BuffType::Shield)) return;
  auto r = GetStorage();
  if (!r) return;
  int left = 0;
  r->BuffLeftTimes.TryGetValue(id, left);
  r->BuffLeftTimes.Set(id, left + count * static_cast<int>(std::trunc(buff->Arg1())));
}

int RogueLikeActivityModel::GetBuffLeftTimes(int id) {
  auto r = GetStorage();
  int n = 0;
  if (r) r->BuffLeftTimes.TryGetValue(id, n);
  return n;
}

// Returns true only when the last use is spent. With 3 left, using 2 leaves 1 and returns false;
// using 3 or more removes the counter and all held copies of the buff, which can then be offered
// again.
bool RogueLikeActivityModel::ConsumeBuffLeftTimes(int id, int cosumeTimes) {
  auto r = GetStorage();
  int left = 0;
  if (!r || cosumeTimes <= 0 || !r->BuffLeftTimes.TryGetValue(id, left)) return false;
  if (cosumeTimes < left) {
    r->BuffLeftTimes.Set(id, left - cosumeTimes);
    return false;
  }
  r->BuffLeftTimes.Remove(id);
  r->Buffs.Remove(id);
  return true;
}

std::string RogueLikeActivityModel::GetBuffDes(const Buff& buffConfig) const {
  const auto& loc = LocalizationManager::Instance();
  float arg = 0;
  bool formatted = true;
  // The buff type decides which argument the text shows: type 5 prints Arg1 and type 2 prints
  // Arg2. Other types use the text without a number.
  switch (buffConfig.BuffType()) {
    case 5: case 6: case 7: case 8: case 9: case 15: case 19: arg = buffConfig.Arg1(); break;
    case 1: case 2: case 3: case 18: arg = buffConfig.Arg2(); break;
    default: formatted = false;
  }
  if (!formatted) return loc.GetLocalizedString(buffConfig.BuffDes());
  // The argument is the single-precision value as written (0.3, not the double 0.30000001192092896).
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, arg);
  double shown = arg;
  std::from_chars(digits, written.ptr, shown);
  const CorvaneKit::FormatArg args[] = {CorvaneKit::FormatArg::From(shown)};
  return loc.GetLocalizedStringWithFormats(buffConfig.BuffDes(), args);
}

void RogueLikeActivityModel::SetBuffSprite(const Buff* buffConfig, engine::Image* image, bool setNativeSize) {
  if (!buffConfig || !image) return;
  SetAtlasSpriteIfFound(image, GetAtlasName(), buffConfig->BuffImage(), setNativeSize);
}

void RogueLikeActivityModel::SetBuffBgSprite(const Buff* buffConfig, engine::Image* image, bool setNativeSize) {
  if (!buffConfig || !image) return;
  if (!SetAtlasSpriteIfFound(image, GetAtlasName(), buffConfig->BuffImageBG(), setNativeSize))
    engine::Debug::LogError("BUFF背景图标未找到 " + buffConfig->BuffImageBG());
}

#ifndef NDEBUG
void RogueLikeActivityModel::AddBuffDebug(int buffId) {
  auto r = GetStorage();
  if (!r) return;
  r->Buffs.Set(buffId, GetHaveBuffCount(buffId) + 1);
  RecordBuffLeftTimes(buffId, 1);
}

// Clears first because RecordBuffLeftTimes adds to the old count. Each buff gets its maximum
// number of copies, or one if it has no cap; a maximum of 0 is skipped.
void RogueLikeActivityModel::AddAllBuffDebug() {
  ClearBuffDebug();
  auto r = GetStorage();
  if (!r || !Buffs()) return;
  for (const auto& buff : *Buffs()) {
    if (!buff || buff->BuffMaxNumber() == 0) continue;
    const int n = buff->BuffMaxNumber() > 0 ? buff->BuffMaxNumber() : 1;
    r->Buffs.Set(buff->Id(), n);
    RecordBuffLeftTimes(buff->Id(), n);
  }
}

void RogueLikeActivityModel::ClearBuffDebug() {
  if (auto r = GetStorage()) {
    r->Buffs.Clear();
    r->BuffLeftTimes.Clear();
  }
}

// An id above 0 makes the opening, redrawing and selecting of an offer refuse; 0 allows them
// again.
void RogueLikeActivityModel::SetSelectBuffIdDebug(int id) {
  if (auto r = GetStorage()) r->SelectedBuffId = id;
}

void RogueLikeActivityModel::RemoveBuffByIdDebug(int buffId) {
  if (auto r = GetStorage()) {
    r->Buffs.Remove(buffId);
    r->BuffLeftTimes.Remove(buffId);
  }
}

void RogueLikeActivityModel::RemoveBuffByTypeDebug(int buffType) {
  if (!Buffs()) return;
  for (const auto& buff : *Buffs())
    if (buff && buff->BuffType() == buffType) RemoveBuffByIdDebug(buff->Id());
}
#endif

}  // namespace Corvane
