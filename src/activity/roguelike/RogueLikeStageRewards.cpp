// Experience, the stage reward track (free and golden), the loop boxes after
// the last stage, the golden coupon and the album link.
#include <algorithm>

#include "account/mail/MailModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "app/EventDispatcher.h"
#include "app/RedPointCenter.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Seam.h"
#include "protocol/Protocol.h"
#include "storage/StorageRogueLikeRecords.h"

namespace Corvane {

using Config::RogueLike::LevelEx;
using Config::RogueLike::Rewards;
using Config::RogueLike::RogueLikeConfigManager;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
// Key under which ResetStageButtonRedPoint looks up and sets the badge in RedPointCenter.
constexpr const char* kStageBadge = "RogueLikeStageButton";

RogueLikeConfigManager& Cfg() { return RogueLikeConfigManager::Instance(); }

// Falls back to the last row of the list when the level has no row of its own, so levels past the
// end of the table still earn experience. The result is null only when there is no list, the list
// is empty or the row found is itself null, which is why callers test it.
std::shared_ptr<LevelEx> ExRow(int levelId) {
  const auto& dic = Cfg().LevelExDic;
  if (auto it = dic.find(levelId); it != dic.end()) return it->second;
  const auto& list = Cfg().LevelExList;
  return list && !list->empty() ? list->back() : nullptr;
}

// A row's reward lists as a reward map: a repeated id keeps its last amount.
RogueLikeRewardList Pairs(const std::vector<int>& ids, const std::vector<int>& counts) {
  // The returned list follows the dictionary's iteration order, not the order of the table
  // columns.
  const CommonUtils::RewardDic dic = CommonUtils::RewardDoubleListToDictionary(ids, counts);
  return RogueLikeRewardList(dic.begin(), dic.end());
}

// Sums amounts, unlike Pairs, where a repeated id overwrites. Merging 5 and then 3 of the same id
// leaves one entry of 8, so the claim-all window shows one line per id. The search is linear,
// which suits these short lists.
void AddTo(RogueLikeRewardList& list, int id, int amount) {
  for (auto& [rid, n] : list)
    if (rid == id) {
      n += amount;
      return;
    }
  list.emplace_back(id, amount);
}

// Adds each reward to the account but opens no window; callers pair it with ShowRewards. The
// default args are the general stage reward reason, which the loop boxes use, while ClaimStage
// passes a reason built from its row.
void Grant(const RogueLikeRewardList& rewards, bool announce,
           const RMBI::ItemChangeReasonArgs& args = RogueLikeActivityBI::StageRewardChangeReasonArgs()) {
  // Amounts of zero or less are skipped before the cast: as uint32_t, -1 would become 4294967295.
  for (const auto& [id, amount] : rewards)
    if (amount > 0) CommonUtils::AddRewardById(id, static_cast<uint32_t>(amount), args, nullptr, announce, GetWay::Free);
}

// When no window hook is set, this only warns and drops onClose without running it. Work placed in
// onClose, such as claiming the next loop box, then does not happen, so a grant must not depend on
// it.
void ShowRewards(const RogueLikeRewardList& rewards, std::function<void()> onClose) {
  auto& w = RogueLikeWindows::Instance();
  if (w.openCommonReward) {
    w.openCommonReward(rewards, std::move(onClose));
    return;
  }
  engine::WarnSeamUnfilled("RogueLikeWindows.openCommonReward", "the reward window does not open");
}

}  // namespace

// Counts the win and pays for it in one step. The count is read before it is raised, so the first
// win of a level pays FirstEx and later ones pay PassEx. The win is counted even when no row
// exists to pay from.
void RogueLikeActivityModel::AddExp(int levelId) {
  auto r = GetStorage();
  if (!r) return;
  int wins = 0;
  r->LevelCompleteTimes.TryGetValue(levelId, wins);
  r->LevelCompleteTimes.Set(levelId, wins + 1);
  if (auto row = ExRow(levelId)) r->StageRewardExp = r->StageRewardExp() + (wins == 0 ? row->FirstEx() : row->PassEx());
  AutoAddLevel();
}

// Tells what the next AddExp for this level would pay, without changing anything. Ask before
// AddExp: with FirstEx 50 and PassEx 20 it answers 50 before the first win is recorded and 20
// afterwards.
int RogueLikeActivityModel::GetExpForLevel(int levelId) {
  auto r = GetStorage();
  auto row = ExRow(levelId);
  if (!r || !row) return 0;
  int wins = 0;
  r->LevelCompleteTimes.TryGetValue(levelId, wins);
  return wins == 0 ? row->FirstEx() : row->PassEx();
}

// Turns stored experience into levels. StageRewardExp holds only what is left over since the last
// level, because each step subtracts the row's cost. With level 0, 250 experience and three rows
// costing 100 each, it ends at level 2 with 50 left. Running it again without new experience
// changes nothing, unless a row costs nothing.
int RogueLikeActivityModel::AutoAddLevel() {
  auto r = GetStorage();
  if (!r) return 0;
  if (Cfg().RewardsList)
    for (const auto& row : *Cfg().RewardsList) {
      // Rows already reached are passed over. The walk relies on rows being listed by ascending
      // id, since the level takes the id of each row it pays for.
      if (!row || row->Id() <= r->StageRewardLevel()) continue;
      // Stops at the first row that cannot be paid, so a cheaper row further on is not reached by
      // skipping this one. Once no row is left to buy, experience simply piles up and feeds the
      // loop boxes.
      if (r->StageRewardExp() < row->Experience()) break;
      r->StageRewardLevel = row->Id();
      r->StageRewardExp = r->StageRewardExp() - row->Experience();
    }
  return r->StageRewardLevel();
}

// A getter that may write: at level 0 it runs AutoAddLevel, so experience already stored, or a
// first row that costs nothing, can raise the level here.
int RogueLikeActivityModel::GetCurrentStageLevel() {
  auto r = GetStorage();
  if (!r) return 0;
  return r->StageRewardLevel() != 0 ? r->StageRewardLevel() : AutoAddLevel();
}

int RogueLikeActivityModel::GetCurrentStageExp() {
  auto r = GetStorage();
  return r ? r->StageRewardExp() : 0;
}

// The next row still ahead of the player. Rows at or below the current level are ignored even if
// unclaimed, so the result is null once the last level is reached.
std::shared_ptr<Rewards> RogueLikeActivityModel::GetCurRewardsConfig() {
  auto r = GetStorage();
  if (!r || !Cfg().RewardsList) return nullptr;
  for (const auto& row : *Cfg().RewardsList)
    if (row && row->Id() > r->StageRewardLevel() &&
        (!r->StageRewardNormalGet.Contains(row->Id()) || !r->StageRewardGoldGet.Contains(row->Id())))
      return row;
  return nullptr;
}

// Remembers the level the player has been shown. IsShouldShowAddLevel compares it with the real
// level, so calling this too early suppresses the level-up display.
void RogueLikeActivityModel::RecordStageRewardAnimLevel() {
  if (auto r = GetStorage()) r->StageRewardAnimLevel = r->StageRewardLevel();
}

int RogueLikeActivityModel::GetStageRewardAnimLevel() {
  auto r = GetStorage();
  return r ? r->StageRewardAnimLevel() : 0;
}

bool RogueLikeActivityModel::IsShouldShowAddLevel() {
  auto r = GetStorage();
  return r && r->StageRewardAnimLevel() != r->StageRewardLevel();
}

// Decides whether the reward window should open after a stage. It needs a reward entry for the
// last finished level, and then either a level not yet shown or a claimable loop box.
bool RogueLikeActivityModel::TryOpenGetStageRewardWindow() {
  auto r = GetStorage();
  if (!r || !Cfg().RewardsDictByLevelId.count(r->LastFinishedLevel())) return false;
  const bool box = IsCanClaimFinalRewardBox();
  if (!IsShouldShowAddLevel() && !box) return false;
  // With a box ready, the activity type's IsOpenBox alone decides, even if a level-up is also
  // waiting to be shown.
  if (box) {
    auto type = Cfg().ActivityType();
    return type && type->IsOpenBox();
  }
  return true;
}

// The level test comes before the claimed test, so a row above the current level reads LevelLock
// even if its id is already in the claimed set. Without storage the answer is also LevelLock.
RogueLikeActivityModel::StageRewardState RogueLikeActivityModel::GetFreeStageRewardState(const Rewards& row,
                                                                                        bool /*ignoreAnim*/) {
  auto r = GetStorage();
  if (!r || r->StageRewardLevel() < row.Id()) return StageRewardState::LevelLock;
  return r->StageRewardNormalGet.Contains(row.Id()) ? StageRewardState::Claimed : StageRewardState::CanClaim;
}

// The missing coupon outranks the level: without it even a reached row reports GoldLock. Missing
// storage ends there too, because IsBoughtGold is then false.
RogueLikeActivityModel::StageRewardState RogueLikeActivityModel::GetGoldStgteRewarState(const Rewards& row,
                                                                                       bool /*ignoreAnim*/) {
  if (!IsBoughtGold()) return StageRewardState::GoldLock;
  auto r = GetStorage();
  if (!r || r->StageRewardLevel() < row.Id()) return StageRewardState::LevelLock;
  return r->StageRewardGoldGet.Contains(row.Id()) ? StageRewardState::Claimed : StageRewardState::CanClaim;
}

// Shared by the free and golden claims. Returns false and changes nothing unless the chosen side
// is CanClaim, so a second tap on the same row pays nothing. The callback is handed to the reward
// window and runs when that closes, not when this returns.
bool RogueLikeActivityModel::ClaimStage(const Rewards& row, bool gold, std::function<void()> callback) {
  auto r = GetStorage();
  const StageRewardState state = gold ? GetGoldStgteRewarState(row) : GetFreeStageRewardState(row);
  if (!r || state != StageRewardState::CanClaim) return false;
  const RogueLikeRewardList rewards =
      gold ? Pairs(row.KeyReward(), row.KeyRewardCount()) : Pairs(row.FreeReward(), row.FreeRewardCount());
  // Marked first: the reward window's close may reach the model again.
  (gold ? r->StageRewardGoldGet : r->StageRewardNormalGet).Add(row.Id());
  // The window is opened before the items are added, and the grant does not wait for it to close.
  ShowRewards(rewards, std::move(callback));
  Grant(rewards, true,
        gold ? RogueLikeActivityBI::GoldStageRewardChangeReasonArgs(row)
             : RogueLikeActivityBI::FreeStageRewardChangeReasonArgs(row));
  // Must follow the marking above, since it recomputes the badge from the claimed sets.
  ResetStageButtonRedPoint();
  return true;
}

bool RogueLikeActivityModel::GetFreeStageReward(const Rewards& row, std::function<void()> callback) {
  return ClaimStage(row, false, std::move(callback));
}

bool RogueLikeActivityModel::GetGoldStageReward(const Rewards& row, std::function<void()> callback) {
  return ClaimStage(row, true, std::move(callback));
}

// Recomputes the badge from scratch, lighting it if either side of some row can be claimed. Call
// it after changing the level, the coupon or a claimed set. It sets nothing when the badge key is
// not registered, and loop boxes do not count towards it.
void RogueLikeActivityModel::ResetStageButtonRedPoint() {
  bool any = false;
  if (Cfg().RewardsList)
    for (const auto& row : *Cfg().RewardsList)
      if (row && (GetGoldStgteRewarState(*row) == StageRewardState::CanClaim ||
                  GetFreeStageRewardState(*row) == StageRewardState::CanClaim)) {
        any = true;
        break;
      }
  RedPointCenter* badges = RedPointCenter::Instance();
  if (badges->FindKey(kStageBadge)) badges->Set(kStageBadge, any ? 1 : 0);
}

// The boxes need both the coupon and the last stage level. Until then surplus experience still
// goes into levels.
bool RogueLikeActivityModel::IsStageRewardBoxUnlocked() {
  auto r = GetStorage();
  return r && IsBoughtGold() && r->StageRewardLevel() >= Cfg().GetMaxStageLevel();
}

bool RogueLikeActivityModel::IsCanClaimFinalRewardBox() {
  auto cfg = Cfg().ActivityConfig();
  auto r = GetStorage();
  // A loop size of 0 or less would give boxes for nothing, without end.
  return cfg && r && cfg->LoopEx() > 0 && IsStageRewardBoxUnlocked() && r->StageRewardExp() >= cfg->LoopEx();
}

// Weights, ids and counts are parallel lists: the index drawn from the weights picks the reward
// and its amount. The index is checked against both other lists, so a longer weight list fails
// with a log entry. On failure the two out parameters are left untouched.
bool RogueLikeActivityModel::DrawLoopReward(int& rewardId, int& amount) {
  auto cfg = Cfg().ActivityConfig();
  if (!cfg) return false;
  const auto& weights = cfg->LoopRewardWeight();
  const std::vector<int32_t> copy(weights.begin(), weights.end());
  const int i = CommonUtils::RandomSelectIndex(copy);
  const auto& ids = cfg->LoopRewards();
  const auto& counts = cfg->LoopRewardCount();
  if (i < 0 || i >= static_cast<int>(ids.size()) || i >= static_cast<int>(counts.size())) {
    LogError("RogueLike: the loop box table has no drawable outcome");
    return false;
  }
  rewardId = ids[static_cast<size_t>(i)];
  amount = counts[static_cast<size_t>(i)];
  return true;
}

// Claims one box, then chains to the next when its window closes. With LoopEx 100 and 250
// experience, the first box leaves 150, closing its window claims a second and leaves 50, and the
// next attempt returns false and ends the chain. The callback runs once per closed window, before
// the next box is claimed.
bool RogueLikeActivityModel::CheckAndClaimStageRewardBox(std::function<void()> callback) {
  if (!IsCanClaimFinalRewardBox()) return false;
  int id = 0, amount = 0;
  if (!DrawLoopReward(id, amount)) return false;  // a broken table keeps the experience
  auto r = GetStorage();
  // The price is taken before the window opens, so the check made when it closes sees the reduced
  // experience.
  r->StageRewardExp = r->StageRewardExp() - Cfg().ActivityConfig()->LoopEx();
  const RogueLikeRewardList reward{{id, amount}};
  Grant(reward, false);
  ShowRewards(reward, [this, callback] {
    if (callback) callback();
    CheckAndClaimStageRewardBox(callback);
  });
  return true;
}

// Claims everything at once into one merged window, instead of one window per box. It needs the
// boxes unlocked and IsOpenBox set, even for the leftover track rewards further down. Returns
// false when nothing was collected.
bool RogueLikeActivityModel::CheckAndClaimAllRewardBox() {
  auto type = Cfg().ActivityType();
  auto r = GetStorage();
  if (!r || !type || !IsStageRewardBoxUnlocked() || !type->IsOpenBox()) return false;
  RogueLikeRewardList rewards;
  // Ends because each draw removes a LoopEx that IsCanClaimFinalRewardBox requires to be above 0:
  // 350 experience at 100 per box gives three draws and leaves 50. A failed draw breaks out before
  // paying, so experience is kept and the loop cannot spin.
  while (IsCanClaimFinalRewardBox()) {
    int id = 0, amount = 0;
    if (!DrawLoopReward(id, amount)) break;
    r->StageRewardExp = r->StageRewardExp() - Cfg().ActivityConfig()->LoopEx();
    AddTo(rewards, id, amount);
  }
  // Unclaimed rows are swept up only in the reward phase; while the event is still running they
  // stay for the player to claim by hand.
  if (IsActivityInReward() && Cfg().RewardsList)
    for (const auto& row : *Cfg().RewardsList) {
      if (!row) continue;
      if (row->Id() > r->StageRewardLevel()) break;
      if (!r->StageRewardNormalGet.Contains(row->Id())) {
        for (const auto& [id, n] : Pairs(row->FreeReward(), row->FreeRewardCount())) AddTo(rewards, id, n);
        r->StageRewardNormalGet.Add(row->Id());
      }
      if (IsBoughtGold() && !r->StageRewardGoldGet.Contains(row->Id())) {
        for (const auto& [id, n] : Pairs(row->KeyReward(), row->KeyRewardCount())) AddTo(rewards, id, n);
        r->StageRewardGoldGet.Add(row->Id());
      }
    }
  if (rewards.empty()) return false;
  // Granted once from the merged list, after all boxes are paid for and all rows are marked.
  Grant(rewards, false);
  ShowRewards(rewards, {});
  return true;
}

bool RogueLikeActivityModel::IsBoughtGold() {
  auto r = GetStorage();
  return r && r->GoldenCouponState();
}

void RogueLikeActivityModel::TryPopBuyGoldenCouponRewardUi(const Config::ShopConfig& shopConfig,
                                                          const std::string& transactionID) {
  auto& w = RogueLikeWindows::Instance();
  // Not applied while the event is not open, nor without the event's record to hold it: the player is told
  // to contact support, and no delivery is reported.
  if (!IsActivityOpened() || !GetStorage()) {
    LogWarning("RogueLike: golden coupon {0} delivered while the event cannot take it; not applied", transactionID);
    if (w.openConfirm) w.openConfirm(LocalizationManager::Instance().GetLocalizedString("&key.UI_notice_order_resend_contactus"));
    else engine::WarnSeamUnfilled("RogueLikeWindows.openConfirm", "the player is not told the coupon was not applied");
    return;
  }
  // The coupon is applied first, so the coupon window opens on a model that already counts it as
  // bought.
  SetGoldenCouponState(true);
  if (w.openCouponReward) w.openCouponReward();
  // The delivered purchase, reported against reward row 101 with no amount.
  StoreUIModel::Instance()->SendMonetizationIAPBI(shopConfig, MailModel::ParseRewardId(kGoldenCouponRewardId), 0,
                                                  transactionID, nullptr);
}

// Beyond storing the flag, this refills energy, refreshes the badge and tells listeners. Without
// storage none of it happens.
void RogueLikeActivityModel::SetGoldenCouponState(bool value) {
  auto r = GetStorage();
  if (!r) return;
  r->GoldenCouponState = value;
  // Row 1's golden side is marked as claimed without paying its KeyReward, so it does not show up
  // as claimable.
  if (!r->StageRewardGoldGet.Contains(1)) r->StageRewardGoldGet.Add(1);
  ResetStageButtonRedPoint();
  // Adds exactly the gap to the maximum, for example 30 when 70 of 100 is held. Both numbers are
  // read after the flag has been stored.
  AddEnergy(MaxEnergy() - EnergyNumber(), RogueLikeActivityBI::BuyGoldenCouponAddEnergy(), GetWay::Free);
  // Sent last, because listeners read the model back: the golden coupon board checks IsBoughtGold
  // when it redraws.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BuyGoldenCouponRefreshUIEvent>());
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RogueLikeUnlockLastBuffEvent>());
}

// True only for the album type named in this event's config, and only while the event is open or
// in its reward phase. An empty configured type matches nothing, not even an empty argument.
bool RogueLikeActivityModel::IsGalleryActivityUnlock(const std::string& galleryActivityType) {
  auto type = Cfg().ActivityType();
  if (!type || type->ActivityGalleryType().empty() || type->ActivityGalleryType() != galleryActivityType) return false;
  return IsActivityOpened() || IsActivityInReward();
}

std::shared_ptr<GalleryActivityModel> RogueLikeActivityModel::GetGalleryActivityModel() const {
  auto type = Cfg().ActivityType();
  if (!type || type->ActivityGalleryType().empty()) return nullptr;
  for (const auto& model : GalleryActivityModelManager::Instance()->Models())
    if (model && model->Config().ActivityType() == type->ActivityGalleryType()) return model;
  return nullptr;
}

// Builds an owned/total text such as 3/12, counting each card entry at most once. An event without
// an album gives an empty string, not 0/0.
std::string RogueLikeActivityModel::GetGalleryInfo() const {
  auto album = GetGalleryActivityModel();
  if (!album) return {};
  int owned = 0;
  for (const auto& card : album->Cards())
    if (card && GalleryActivityModelManager::Instance()->IsMyCard(card->CardId())) ++owned;
  return std::to_string(owned) + "/" + std::to_string(album->Cards().size());
}

void RogueLikeActivityModel::OpenGalleryBuyWindow() {
  auto type = Cfg().ActivityType();
  if (!type || type->ActivityGalleryType().empty()) return;
  auto& w = RogueLikeWindows::Instance();
  if (w.openGalleryBuy) w.openGalleryBuy();
  else engine::WarnSeamUnfilled("RogueLikeWindows.openGalleryBuy", "the puzzle purchase window does not open");
}

void RogueLikeActivityModel::OpenGalleryWindow() {
  auto album = GetGalleryActivityModel();
  if (album) OpenAlbumWindow(*album, /*fromEvent=*/false);
}

void RogueLikeActivityModel::SendGalleryCardBi(int cardId) {
  auto args = RogueLikeActivityBI::StageRewardChangeReasonArgs();
  args.cardId = cardId;
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
}

#ifndef NDEBUG
// Levels up straight away like AddExp, but records no win.
void RogueLikeActivityModel::DebugAddExp(int exp) {
  if (auto r = GetStorage()) r->StageRewardExp = r->StageRewardExp() + exp;
  AutoAddLevel();
}

// Leaves the claimed sets alone, so rows claimed earlier read as claimed again once their level is
// regained.
void RogueLikeActivityModel::DebugClearStageLevel() {
  if (auto r = GetStorage()) {
    r->StageRewardExp = 0;
    r->StageRewardLevel = 0;
    r->StageRewardAnimLevel = 0;
  }
}
#endif

}  // namespace Corvane
