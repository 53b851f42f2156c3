/*
 * Draws one boost by weight for a completed streak, keeps it as ActivedBoostId and answers which
 * boost is in force. DrawCandidates lists the unlocked types with running totals, GeneralBoostBuff
 * rolls a number against them, PickCandidate turns it into a type and the result is stored.
 * Queries look at the stored id only while IsComplete holds, so one left from an earlier streak
 * stays hidden in between. IsHaveBuff may itself draw and save; GetActivedBuffs and the icon and
 * name lookups only read.
 */
#include "activity/streak/MysteryBoxActivityModel.h"

#include <utility>

#include "activity/streak/StreakWindows.h"
#include "analytics/RMBI.h"
#include "config/LocalizationManager.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Random.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

}  // namespace

void MysteryBoxEdition::OpenNotice(std::function<void()> next) { StreakWindows::OpenMysteryBoxNotice(std::move(next)); }
int MysteryBoxEdition::BiEventType() { return BI::OPS_EVENT_TYPE_MYSTERIOUS_BOX; }

bool MysteryBoxActivityModel::IsActivityOpened() {
  return ActivityEntity::IsActivityOpened(false) && IsMeetActivityOpenCondition();
}

// With types {1, 2, 3}, weights {5, 3, 2} and type 2 locked, the result is {1, 5}, {3, 7}: a
// locked type adds nothing to the total, so the others share its chance.
std::vector<std::pair<int, int>> MysteryBoxActivityModel::DrawCandidates() const {
  std::vector<std::pair<int, int>> candidates;
  const auto* table = Tables().GetMysteryBoxRandomConfig();
  if (!table) return candidates;
  const auto& types = table->ItemType();
  const auto& weights = table->ItemWeight();
  int total = 0;
  // A type without a weight has none and cannot be drawn.
  for (size_t i = 0; i < types.size() && i < weights.size(); ++i) {
    if (!StoreUIModel::Instance()->IsBoostUnlocked(types[i])) continue;
    total += weights[i];
    candidates.emplace_back(types[i], total);
  }
  return candidates;
}

// Needs ascending totals and r from 1 up. For {1, 5}, {3, 7}, r = 5 gives 1 and r = 6 gives 3. A
// type of weight 0 repeats the total before it, so the earlier type is returned.
int MysteryBoxActivityModel::PickCandidate(const std::vector<std::pair<int, int>>& candidates, int r) {
  for (const auto& [type, total] : candidates)
    if (total >= r) return type;
  return 0;
}

void MysteryBoxActivityModel::GeneralBoostBuff() {
  if (!Tables().GetMysteryBoxRandomConfig()) return;
  const auto candidates = DrawCandidates();
  if (candidates.empty()) {
    // Clears the boost of an earlier streak, which would otherwise pass for this one's; IsHaveBuff
    // takes the 0 as a reason to draw again.
    GetStorageActivityData().ActivedBoostId.Set(0);
    return;
  }
  const int last = candidates.back().second;
  const int r = last == 1 ? 1 : engine::Random::Range(1, last);
  if (const int picked = PickCandidate(candidates, r); picked != 0) GetStorageActivityData().ActivedBoostId.Set(picked);
}

bool MysteryBoxActivityModel::IsHaveBuff(int boostType) {
  // 0 is refused first because it is also the stored mark for nothing drawn and would match below.
  // The IsComplete test keeps the redraw from running in mid-streak.
  if (boostType == 0 || !IsComplete()) return false;
  // A complete streak whose draw found nothing unlocked draws again on asking,
  // so a boost unlocked in between can be won.
  if (ReadRecord().ActivedBoostId.Get() <= 0) GeneralBoostBuff();
  return ReadRecord().ActivedBoostId.Get() == boostType;
}

// Exactly the drawn boost once the streak is complete, also 0 when nothing
// could be drawn (no boost is granted then).
std::vector<int> MysteryBoxActivityModel::GetActivedBuffs() {
  if (!IsComplete()) return {};
  return {ReadRecord().ActivedBoostId.Get()};
}

std::string MysteryBoxActivityModel::BoostIconName(int boostType) {
  switch (boostType) {
    case 1: return "MysteryBox_game_icon_buff_1";
    case 2: return "MysteryBox_game_icon_buff_2";
    case 3: return "MysteryBox_game_icon_buff_3";
    // Type 9 uses picture 4 but name key 9, so neither string can be built from the type number.
    case 9: return "MysteryBox_game_icon_buff_4";
    default: return {};
  }
}

std::string MysteryBoxActivityModel::BoostNameKey(int boostType) {
  switch (boostType) {
    case 1: return "&key.UI_boost_name_1";
    case 2: return "&key.UI_boost_name_2";
    case 3: return "&key.UI_boost_name_3";
    case 9: return "&key.UI_boost_name_9";
    default: return {};
  }
}

std::string MysteryBoxActivityModel::GetActivedBoostIconName() {
  const auto buffs = GetActivedBuffs();
  return buffs.empty() ? std::string() : BoostIconName(buffs.front());
}

std::string MysteryBoxActivityModel::GetActivedBoostName() {
  const auto buffs = GetActivedBuffs();
  if (buffs.empty()) return {};
  // A stored 0 arrives here as the list {0} and gets an empty key, so no text is looked up for it.
  const std::string key = BoostNameKey(buffs.front());
  return key.empty() ? std::string() : LocalizationManager::Instance().GetLocalizedString(key);
}

}  // namespace Corvane
