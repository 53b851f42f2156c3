/*
 * Keeps the rules of the bell phase over the shared save record: which level comes next, what a
 * won level adds, and which decorations may be bought. A won level brings bells, bells or diamonds
 * unlock a decoration, and the unlock is announced by an event from which the scene redraws
 * itself. The getters read the record at the call and keep no copy, so a changed record shows at
 * the next call. Both ways of buying check price, lock and preconditions before anything changes.
 */
#include "activity/xmas/XmasBellActivityModel.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <utility>
#include <optional>
#include <string_view>

#include "activity/ActivityModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/GameEvents.h"
#include "app/RedPointCenter.h"
#include "engine/render/Sprite.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
constexpr int64_t kDayMs = 86'400'000;

// A precondition part as a 32-bit decimal (blanks around and a sign allowed).
std::optional<int> ReadId(std::string_view part) {
  while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
  while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  int value = 0;
  auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // The whole part has to be a number that fits: "12" gives 12, while "12a", an empty part and a
  // value beyond int give nothing.
  if (part.empty() || ec != std::errc() || p != part.data() + part.size()) return std::nullopt;
  return value;
}

std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivityDecorations> DecorationOf(
    const CorvaneKit::Storage::StorageCookXmasActivity& r, int id) {
  std::shared_ptr<CorvaneKit::Storage::StorageCookXmasActivityDecorations> entry;
  r.Decorations.TryGetValue(id, entry);
  return entry;
}
}  // namespace

int XmasBellActivityModel::ItemEvent() { return BiEventRM9::ITEM_EVENT_RING_BELL; }

// Moves StartTime in place, so it counts on a start that has not been moved yet; a second run on
// the same value would add the days again. With StartDays 3 the start goes 3 x 86,400,000 =
// 259,200,000 ms later.
void XmasBellActivityModel::OnConfigsRead() {
  Levels().InitConfigs();
  if (auto cfg = Config().GetActivityConfig()) {
    // 64-bit, so any day count moves the start (never below 0).
    const int64_t offset = static_cast<int64_t>(cfg->StartDays()) * kDayMs;
    const int64_t moved = static_cast<int64_t>(std::min<uint64_t>(StartTime, std::numeric_limits<int64_t>::max())) +
                          offset;
    // A negative sum has to become 0 before the cast, or it would wrap to a start far in the
    // future.
    StartTime = static_cast<uint64_t>(std::max<int64_t>(0, moved));
    UpdateState();
  }
}

bool XmasBellActivityModel::IsActivityAvailable() {
  return OpenTypesHold() && XmasSnowActivityModel::Instance()->AllStagesClaimed();
}

// IsInBellActivityPeriod asks the base class alone, so it can be true while this is false for a
// player who has not claimed the snow stages.
bool XmasBellActivityModel::IsActivityOpened() { return ActivityEntity::IsActivityOpened(false) && IsActivityAvailable(); }
bool XmasBellActivityModel::IsActivityInReward() { return ActivityEntity::IsActivityInReward() && IsActivityAvailable(); }

std::string XmasBellActivityModel::GetLoadingResPath() const {
  return "UI/Common/World" + std::to_string(ClientMgr::Instance()->CurrWorldId) + "Loading_2";
}

bool XmasBellActivityModel::IsGalleryUnlocked() {
  if (XmasActivityModelHelper::CurrentState() != XmasActivityModelHelper::ActivityState::Bell) {
    LogError("XmasBellActivityModel.IsGalleryUnlocked : CurrentState != Bell");
    return false;
  }
  return ActivityEntity::IsActivityOpened(false) || ActivityEntity::IsActivityInReward();
}

// ---- levels -------------------------------------------------------------------------------

void XmasBellActivityModel::SaveResult(LevelCollection& lc) {
  // The level's bells go into the balance, then the level is marked won, which is what makes
  // GetLevel move on to the next row.
  const int score = lc.GetCurrentActivityCount(ActivityTypes::OPS_EVENT_TYPE_XMAS_BELL);
  ChangeBell(score, XmasBellActivityBI::PassLevelItemChangeReason(lc.ActivityLevelId));
  if (auto r = GetStorage()) r->LevelResult.Set(std::to_string(lc.ActivityLevelId), true);
  // A level can be finished after the phase has closed; then, and in the reward time, the avatar
  // names held under this event's type are cleared.
  if (!(IsActivityOpened() && !IsActivityInReward())) AvatarConfig::ClearCollectionAvatarNames(kTypeName);
}

int XmasBellActivityModel::IncreaseLevelEnterCount(int activityLevelId) {
  auto r = GetStorage();
  if (!r) return 0;
  int count = 0;
  r->LevelEnterCount.TryGetValue(activityLevelId, count);
  // Stops at the largest int, as signed overflow would be undefined.
  count = count < std::numeric_limits<int>::max() ? count + 1 : count;
  r->LevelEnterCount.Set(activityLevelId, count);
  return count;
}

std::shared_ptr<ActivityLevelConfig> XmasBellActivityModel::GetLevel() {
  auto r = GetStorage();
  for (const auto& row : Levels().ActivityLevelConfigs()) {
    if (!row) continue;
    bool won = false;
    // A missing entry and an entry of false both count as not won; without a record the first row
    // is returned.
    if (!r || !r->LevelResult.TryGetValue(std::to_string(row->ActivityLevelId()), won) || !won) return row;
  }
  return nullptr;
}

bool XmasBellActivityModel::AllLevelsCompleted() {
  auto r = GetStorage();
  int won = 0;
  if (r)
    for (const auto& [key, value] : r->LevelResult)
      if (value) ++won;
  return won == static_cast<int>(Levels().ActivityLevelConfigs().size());
}

// ---- bells --------------------------------------------------------------------------------

void XmasBellActivityModel::OnCountChanged(int score) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<XmasBellNumChangedEvent>(GetBellNum(), score));
}

// ---- decorations ----------------------------------------------------------------------------

bool XmasBellActivityModel::IsDecorationUnlocked(int id) {
  auto r = GetStorage();
  if (!r) return false;
  auto entry = DecorationOf(*r, id);
  return entry && entry->UnLocked();
}

bool XmasBellActivityModel::IsAllDecorationUnlocked() {
  for (const auto& row : Config().XmasDecorationConfigs())
    if (row && !IsDecorationUnlocked(row->DecorID())) return false;
  return true;
}

// Preconditions is a comma list of decoration ids that must be unlocked first. "3, 5" asks for 3
// and 5; a part that is no number is passed over, so "3,,x" asks for 3 alone. An id without an
// entry in the record counts as locked and blocks the decoration.
bool XmasBellActivityModel::IsDecorationPreconditionsFinished(int id) {
  auto row = Config().GetDecorationConfig(id);
  if (!row) return false;
  const std::string& pre = row->Preconditions();
  if (pre.empty()) return true;
  std::string_view rest = pre;
  while (true) {
    const size_t comma = rest.find(',');
    if (auto need = ReadId(rest.substr(0, comma)); need && !IsDecorationUnlocked(*need)) return false;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return true;
}

// Works on an entry already in the record and creates none. It takes no payment; that is left to
// the two methods for buying.
void XmasBellActivityModel::UnlockDecoration(int id) {
  auto r = GetStorage();
  auto entry = r ? DecorationOf(*r, id) : nullptr;
  if (!entry || entry->UnLocked()) {
    LogError("Try unlock a decoration of id : {0} , it does not exit!", id);
    return;
  }
  // Set before the event goes out, because the scene's listener reads the lock state back through
  // IsDecorationUnlocked.
  entry->UnLocked = true;
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<XmasDecorationUnlockStateChangedEvent>(id, true));
  XmasBellActivityBI::SaveCard(id, false);
  UpdateRemind();
}

bool XmasBellActivityModel::IsGuideBuilding(int id) const {
  auto row = Config().GetDecorationConfig(id);
  return row && row->ImageName() == "GuideTree";
}

std::shared_ptr<engine::Sprite> XmasBellActivityModel::GetBuildingIcon(int id) const {
  auto row = Config().GetDecorationConfig(id);
  if (!row || row->ImageName().empty() || !XmasActivityModelHelper::IsSafeToken(row->ImageName())) return nullptr;
  return engine::SpriteAtlas::Load(kSceneAtlas)->TryGet(row->ImageName());
}

int XmasBellActivityModel::DecorationPrice(int id) const {
  auto card = Config().GetCardConfig(id);
  return card ? card->RedeemPrice() : -1;
}

// A price of 0 passes and costs nothing, while -1, meaning no card row, is refused. A balance
// equal to the price is enough.
bool XmasBellActivityModel::BuyDecoration(int id) {
  const int price = DecorationPrice(id);
  if (price < 0 || IsDecorationUnlocked(id) || !IsDecorationPreconditionsFinished(id) || GetBellNum() < price)
    return false;
  // Unlocking comes before paying, and the check after it stops the charge when the record had no
  // entry to unlock.
  UnlockDecoration(id);
  if (!IsDecorationUnlocked(id)) return false;
  ChangeBell(-price, XmasBellActivityBI::RedeemCardItemChangeReason(id));
  return true;
}

bool XmasBellActivityModel::BuyDecorationWithDiamonds(int id) {
  const int price = DecorationPrice(id);
  // A price of 0 or less is nothing to sell for diamonds.
  if (price <= 0 || IsDecorationUnlocked(id) || !IsDecorationPreconditionsFinished(id)) return false;
  auto r = GetStorage();
  // The entry is looked up before paying, since the callback could not unlock without one and the
  // player would have paid for nothing.
  if (!r || !DecorationOf(*r, id)) return false;
  return PayWithDiamonds(price, XmasBellActivityBI::RedeemCardItemChangeReason(id),
                         [this, id] { UnlockDecoration(id); });
}

int XmasBellActivityModel::MyCardsCount() {
  auto r = GetStorage();
  int n = 0;
  if (r)
    for (const auto& [id, entry] : r->Decorations)
      if (entry && entry->UnLocked()) ++n;
  return n;
}

// ---- stages (XmasPhaseModel) ----------------------------------------------------------------

void XmasBellActivityModel::UpdateRemind() {
  using S = XmasActivityModelHelper::ActivityState;
  const S state = XmasActivityModelHelper::CurrentState();
  bool on = false;
  // The badge stays on while a decoration is locked or a stage unclaimed, even if the player can
  // afford nothing at the moment.
  if (state == S::Bell || state == S::RewardBell) on = !IsAllDecorationUnlocked() || !AllStagesClaimed();
  RedPointCenter::Instance()->Set(kBadge, on ? 1 : 0);
}

// The call itself marks the animation as played, so it answers true once per record. Ask only when
// about to play it, as the scene does for its finished tree.
bool XmasBellActivityModel::ShouldPlayFinalBuildingAniamtion() {
  auto r = GetStorage();
  if (!r) return false;
  const bool play = !r->FinalBuildingAnimationPlayed();
  r->FinalBuildingAnimationPlayed = true;
  return play;
}

#ifndef NDEBUG
// Writes the finished state straight into the record, creating missing entries, which
// UnlockDecoration does not do. No unlock event goes out, so an open scene is not told to redraw.
void XmasBellActivityModel::DEBUG_FinishAll() {
  auto r = GetStorage();
  if (!r) return;
  for (const auto& row : Config().XmasDecorationConfigs()) {
    if (!row) continue;
    auto entry = DecorationOf(*r, row->DecorID());
    if (!entry) {
      entry = std::make_shared<CorvaneKit::Storage::StorageCookXmasActivityDecorations>();
      r->Decorations.Set(row->DecorID(), entry);
    }
    entry->UnLocked = true;
  }
  for (const auto& row : Config().Stages()) {
    if (!row) continue;
    r->ClaimedBellStage.Set(row->Id(), true);
    if (row->RewardCard() >= 0) GalleryActivityModelManager::Instance()->SaveCard(row->RewardCard(), true);
  }
  r->ClaimedBellFinalReward = true;
}
#endif

}  // namespace Corvane
