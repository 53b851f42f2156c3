#include "activity/rush/HamburgerRushActivityModel.h"

#include <stdexcept>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/ActivityRecords.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "config/CommonUtilsLevels.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "ui/CommonGetRewardController.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {
namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageCookHamburgerRushActivity;
using CorvaneKit::Storage::StorageManager;
using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

}  // namespace

void HamburgerRushActivityModel::InitFromServerData(const std::string& activityId, const std::string& activityType,
                                                    uint64_t startTime, uint64_t endTime, uint64_t rewardEndTime,
                                                    bool manualEnd, const std::string& configJson,
                                                    const std::string& activitySubType) {
  ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                     configJson, activitySubType);
  // A text that does not read fails this entry only: the list records it not
  // and offers it again with its next reply; the old tables stay.
  if (!Tables().InitConfig(configJson) && !configJson.empty())
    throw std::runtime_error("HamburgerRush: the configuration of " + activityId + " does not read");
}

bool HamburgerRushActivityModel::IsActivityOpened() {
  if (!ActivityEntity::IsActivityOpened(false)) return false;
  const auto* cfg = Tables().FirstActivityConfig();
  if (!cfg || !ActivityModel::Instance()->CheckOpenType(cfg->OpenType, cfg->OpenTypeParam,
                                                        "HamburgerRush" + ActivityId, true))
    return false;
  return !ReadRecord().ClaimedCard.Get() || !IsCardsEnd();
}

bool HamburgerRushActivityModel::IsActivityInReward() {
  if (!ActivityEntity::IsActivityInReward()) return false;
  const auto* cfg = Tables().FirstActivityConfig();
  return cfg && ActivityModel::Instance()->CheckOpenType(cfg->OpenType, cfg->OpenTypeParam,
                                                         "HamburgerRush" + ActivityId, true);
}

HamburgerRushActivityModel::Record& HamburgerRushActivityModel::GetStorageActivityData() {
  return WritableActivityRecord<StorageCookHamburgerRushActivity>(ActivityId);
}

const HamburgerRushActivityModel::Record& HamburgerRushActivityModel::ReadRecord() const {
  return StoredActivityRecord<StorageCookHamburgerRushActivity>(ActivityId);
}

// ---- streak ----

bool HamburgerRushActivityModel::IsHasStarInLevels() const {
  for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
    if (!world) continue;
    for (const auto& level : world->Levels)
      if (level && level->LevelState != LevelState::Star3 && level->LevelState != LevelState::Reunlock) return true;
  }
  return false;
}

bool HamburgerRushActivityModel::IsTargetLevel(int levelId) const {
  if (IsHasStarInLevels()) return !CommonUtils::IsReunlockLevel(levelId);
  return CommonUtils::GetMapIdByLevelId(levelId) == CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
}

int HamburgerRushActivityModel::GetWinLevelContinuousAmount() const {
  return CurrentWinCount > 0 ? CurrentWinCount : ReadRecord().PassLevelNum.Get();
}

void HamburgerRushActivityModel::SetWinLevelContinuousAmount(int count) {
  GetStorageActivityData().PassLevelNum.Set(count);
}

void HamburgerRushActivityModel::SaveCurrentWinCount(int levelId) {
  if (!IsActivityOpened() || !IsTargetLevel(levelId)) return;
  IsActivedLevel = true;
  CurrentWinCount = GetWinLevelContinuousAmount();
  SetWinLevelContinuousAmount(0);
}

void HamburgerRushActivityModel::RecoveryWinCount() {
  if (!IsActivedLevel) return;
  SetWinLevelContinuousAmount(CurrentWinCount + 1);
  ResetSaveWinCount();
  HamburgerRushBIManager::Instance().AddProgressOnLevelWin();
}

void HamburgerRushActivityModel::ResetSaveWinCount() {
  CurrentWinCount = 0;
  IsActivedLevel = false;
}

// ---- rounds ----

const RushConfig::Round* HamburgerRushActivityModel::GetCurrentRoundConfig() const {
  const auto* cfg = Tables().FirstActivityConfig();
  if (!cfg) return nullptr;
  const int id = ReadRecord().FinishedRound.Get() + 1;
  if (id > cfg->Round) return nullptr;
  return RushConfig::FindById(Tables().RoundList, id);
}

int HamburgerRushActivityModel::GetClaimedState() const { return ReadRecord().ClaimedState.Get(); }

bool HamburgerRushActivityModel::IsHaveRewardCanClaim() const {
  const auto* round = GetCurrentRoundConfig();
  const Record& r = ReadRecord();
  if (!round || r.ClaimedCard.Get()) return false;
  const int k = r.ClaimedState.Get();
  if (k < 0 || k >= static_cast<int>(round->Stage.size())) return false;
  return GetWinLevelContinuousAmount() >= round->Stage[k];
}

bool HamburgerRushActivityModel::CheckRewardAndClaim(std::function<void()> onClosed) {
  if (!IsHaveRewardCanClaim()) return false;
  const RushConfig::Round round = *GetCurrentRoundConfig();
  const int rounds = Tables().FirstActivityConfig()->Round;
  Record& r = GetStorageActivityData();
  const int k = r.ClaimedState.Get();
  const std::string stageText = std::to_string(k + 1);
  const std::string roundText = std::to_string(r.FinishedRound.Get() + 1);
  r.ClaimedState.Set(k + 1);
  if (r.ClaimedState.Get() >= static_cast<int>(round.Stage.size())) {
    if (r.FinishedRound.Get() + 1 == rounds) {
      r.ClaimedCard.Set(true);
    } else {
      r.ClaimedState.Set(0);
      r.FinishedRound.Set(r.FinishedRound.Get() + 1);
      r.PassLevelNum.Set(0);
    }
  }
  if (r.ClaimedCard.Get()) {
    if (mainWindow_ && mainWindow_->checkCard) mainWindow_->checkCard();
    return true;
  }
  std::map<int, int> shown;
  RMBI::ItemChangeReasonArgs reason(BI::ITEM_CHANGE_REASON_HAMBURG_RUSH);
  reason.data1 = roundText;
  reason.data2 = stageText;
  if (k < static_cast<int>(round.RewardId.size())) {
    const auto& ids = round.RewardId[k];
    const std::vector<int> none;
    const auto& nums = k < static_cast<int>(round.RewardNum.size()) ? round.RewardNum[k] : none;
    for (size_t i = 0; i < ids.size(); ++i) {
      const int amount = i < nums.size() ? nums[i] : 0;
      if (amount > 0) CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(amount), reason, nullptr, false, GetWay::Free);
      shown[ids[i]] = amount;
    }
  }
  const int roundId = round.Id;
  if (mainWindow_ && mainWindow_->playSlider) {
    mainWindow_->playSlider(round, k, [shown, onClosed = std::move(onClosed), k, roundId] {
      CommonGetRewardController::RewardDic rewards;
      for (const auto& [id, amount] : shown) rewards[id] = amount;
      CommonGetRewardController::Open(rewards, [onClosed, k, roundId] {
        if (onClosed) onClosed();
        HamburgerRushBIManager::Instance().ClaimReward(static_cast<int>(roundId), k + 1);
      });
    });
  }
  HamburgerRushBIManager::Instance().ShowReward(static_cast<int>(roundId), k + 1);
  return true;
}

bool HamburgerRushActivityModel::TryPopClaimReward() {
  if (!IsActivityOpened() && !(IsActivityInReward() && (IsCardsActived() || IsHaveRewardCanClaim()))) return false;
  const auto* round = GetCurrentRoundConfig();
  if (!round) return false;
  if (!(ReadRecord().ClaimedCard.Get() && !IsCardsEnd()) && !IsHaveRewardCanClaim()) return false;
  HamburgerRushMainUIController::Open(true, false);
  return true;
}

bool HamburgerRushActivityModel::TryPopFailed() {
  const Record& r = ReadRecord();
  const auto* cfg = Tables().FirstActivityConfig();
  if (!cfg || !IsActivityInReward() || IsCardsActived() || IsHaveRewardCanClaim() || !r.PopedHelp.Get() ||
      r.PopedFail.Get() || r.FinishedRound.Get() >= cfg->Round)
    return false;
  GetStorageActivityData().PopedFail.Set(true);
  HamburgerRushFailNoticeController::Open();
  return true;
}

bool HamburgerRushActivityModel::TryPopHelp() {
  if (ReadRecord().PopedHelp.Get() || (!IsActivityOpened() && !IsActivityInReward())) return false;
  GetStorageActivityData().PopedHelp.Set(true);
  HamburgerRushHelpUIController::Open();
  return true;
}

void HamburgerRushActivityModel::GotoPlay() {
  const bool hasStars = IsHasStarInLevels();
  RestaurantUtils::FindLevelNewest(
      [hasStars](const LevelModel& level) { return !hasStars || level.LevelState != LevelState::Reunlock; });
}

int HamburgerRushActivityModel::CurrentStage() const {
  const auto* round = GetCurrentRoundConfig();
  if (!round) return 0;
  const int streak = GetWinLevelContinuousAmount();
  const int claimed = GetClaimedState();
  int n = 0;
  for (int threshold : round->Stage)
    if (n < claimed && streak >= threshold) ++n;
  return n + 1;
}

int HamburgerRushActivityModel::CurrentRound() const { return ReadRecord().FinishedRound.Get() + 1; }

int HamburgerRushActivityModel::CakeImageIndex() const {
  const auto* round = GetCurrentRoundConfig();
  const int claimed = GetClaimedState();
  if (!round || claimed < 0 || claimed >= static_cast<int>(round->Image.size())) return -1;
  return CurrentStage() - 1;
}

// ---- cards ----

const RushConfig::NormalCard* HamburgerRushActivityModel::GetNormalCardConfig() const {
  const auto* cfg = Tables().FirstActivityConfig();
  return cfg ? RushConfig::FindById(Tables().NormalCardList, cfg->NormalCardId) : nullptr;
}

const RushConfig::ExtraCard* HamburgerRushActivityModel::GetExtraCardConfig() const {
  const auto* cfg = Tables().FirstActivityConfig();
  return cfg ? RushConfig::FindById(Tables().ExtraCardList, cfg->ExtraCardId) : nullptr;
}

const RushCardOwner& HamburgerRushActivityModel::CardOwner() {
  owner_.kind = RushKind::Hamburger;
  owner_.cardInfo = &Tables().CardInfoList;
  owner_.normal = GetNormalCardConfig();
  owner_.extra = GetExtraCardConfig();
  owner_.openCardEventType = BI::OPS_EVENT_TYPE_HAMBURG_RUSH_SCRATCH_CARD;
  owner_.cardEventId = "HamburgerRush";
  owner_.cardEventType = BI::OPS_EVENT_TYPE_HAMBURG_RUSH_SCRATCH_CARD;
  owner_.cardEventRound = 0;
  auto endRound = [this] {
    Record& r = GetStorageActivityData();
    r.FinishedRound.Set(r.FinishedRound.Get() + 1);
    r.PassLevelNum.Set(0);
    r.ClaimedState.Set(0);
  };
  owner_.onPaidWin = endRound;
  owner_.onGiveUp = endRound;
  owner_.openReward = [](const RushCardPayout& payout, std::function<void()> onClose) {
    RushScratchCardRewardController::Open(RushKind::Hamburger, payout, std::move(onClose));
  };
  return owner_;
}

RushCards<HamburgerRushActivityModel::Record> HamburgerRushActivityModel::Cards() {
  return RushCards<Record>(GetStorageActivityData(), CardOwner());
}

bool HamburgerRushActivityModel::IsCardsEnd() const {
  const Record& r = ReadRecord();
  return r.GiveUpCards.Get() || (r.ClaimedCardsReward.Get() && r.PaidCards.Get());
}

bool HamburgerRushActivityModel::IsCardsActived() const { return ReadRecord().ClaimedCard.Get() && !IsCardsEnd(); }

bool HamburgerRushActivityModel::IsPaidCard() const { return ReadRecord().IsCardsForPaid.Get(); }

void HamburgerRushActivityModel::EnsureCardsDealt() {
  if (IsCardsActived() && ReadRecord().CardsInfo.Count() == 0) Cards().EnsureDealt();
}

void HamburgerRushActivityModel::Purchase() {
  const auto* extra = GetExtraCardConfig();
  if (!extra) return;
  BIIAPExtra bi;
  bi.placement = BI::PLACEMENT_SCRATCH_CARD;
  StoreUIModel::Instance()->Purchase(extra->ShopId, &bi);
}

bool HamburgerRushActivityModel::OnPurchase(const BIIAPExtra* extra) {
  if (!IsCardsActived()) return false;
  if (!Cards().OnPurchase()) return false;
  if (extra)
    StoreUIModel::SendIAPBI(BI::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, extra->placement,
                            BI::MONETIZATION_EVENT_REASON_IAP_NONE, BI::ITEM_DIAMOND, 1, extra->productId,
                            extra->transactionId, extra->data1, extra->data2, "");
  return true;
}

#ifndef NDEBUG
void HamburgerRushActivityModel::ClearStorageForDebug() {
  if (!ActivityEntity::IsActivityOpened(false)) return;
  Record& r = GetStorageActivityData();
  r.IsCardsForPaid.Set(false);
  r.ClaimedCardsReward.Set(false);
  r.PaidCards.Set(false);
  r.GiveUpCards.Set(false);
  r.PaidCount.Set(0);
  r.ClaimedCardsBonus.Clear();
  r.CardIndexOfClaimedBonus.Clear();
  r.CardsState.Clear();
  r.CardsInfo.Clear();
  r.ClaimedCard.Set(false);
  r.FinishedRound.Set(0);
  r.PassLevelNum.Set(0);
  r.ClaimedState.Set(0);
  r.PopedFail.Set(false);
  r.PopedHelp.Set(false);
}
#endif

// ---- analytics ----

HamburgerRushBIManager& HamburgerRushBIManager::Instance() {
  static HamburgerRushBIManager manager;
  return manager;
}

int HamburgerRushBIManager::CurrentRound() const { return HamburgerRushActivityModel::Instance()->CurrentRound(); }
int HamburgerRushBIManager::CurrentStage() const { return HamburgerRushActivityModel::Instance()->CurrentStage(); }
std::string HamburgerRushBIManager::EventId() const { return HamburgerRushActivityModel::Instance()->ActivityId; }

void HamburgerRushBIManager::Send(int action, uint32_t round, const std::string& data1, const std::string& data2,
                                  const std::string& data3, bool isAuto) const {
  BI::OpsEvent event;
  event.set_event_id(EventId());
  event.set_event_type(BI::OPS_EVENT_TYPE_HAMBURG_RUSH);
  event.set_event_action(static_cast<BI::OpsEventAction>(action));
  event.set_round(round);
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  event.set_is_auto(isAuto);
  RMBI::SendEvent(event);
}

void HamburgerRushBIManager::Simple(int action, bool isAuto) const {
  Send(action, static_cast<uint32_t>(CurrentRound()), std::to_string(CurrentStage()), {}, {}, isAuto);
}

void HamburgerRushBIManager::WithStreak(int action, const std::string& data3) const {
  Send(action, static_cast<uint32_t>(CurrentRound()), std::to_string(CurrentStage()), Streak(), data3);
}

std::string HamburgerRushBIManager::Streak() const {
  return std::to_string(HamburgerRushActivityModel::Instance()->GetWinLevelContinuousAmount());
}

std::string HamburgerRushBIManager::LeftTime() {
  return std::to_string(HamburgerRushActivityModel::Instance()->GetActivityLeftTime());
}

void HamburgerRushBIManager::ShowIcon() { Simple(BI::OPS_EVENT_ACTION_SHOW_ICON); }
void HamburgerRushBIManager::ShowMain(bool isAuto) { Simple(BI::OPS_EVENT_ACTION_POP_MAIN, isAuto); }
void HamburgerRushBIManager::ClickPlayOnMainUi() { Simple(BI::OPS_EVENT_ACTION_PLAY); }
void HamburgerRushBIManager::ViewReward(int stage) {
  Send(BI::OPS_EVENT_ACTION_VIEW_REWARD, static_cast<uint32_t>(CurrentRound()), std::to_string(CurrentStage()),
       std::to_string(stage), LeftTime());
}
void HamburgerRushBIManager::ShowReward(int roundId, int stage) {
  Send(BI::OPS_EVENT_ACTION_POP_REWARD, static_cast<uint32_t>(roundId), std::to_string(stage));
}
void HamburgerRushBIManager::ClaimReward(int roundId, int stage) {
  Send(BI::OPS_EVENT_ACTION_CLAIM_REWARD, static_cast<uint32_t>(roundId), std::to_string(stage), Streak(), LeftTime());
}
void HamburgerRushBIManager::ShowHelp() { Simple(BI::OPS_EVENT_ACTION_POP_HELP, false); }
void HamburgerRushBIManager::ShowExitLevelWarning() { WithStreak(BI::OPS_EVENT_ACTION_QUIT_POPUP, LeftTime()); }
void HamburgerRushBIManager::ExitNo(int levelId) { WithStreak(BI::OPS_EVENT_ACTION_QUIT_NO, std::to_string(levelId)); }
void HamburgerRushBIManager::ExitYes(int levelId) {
  WithStreak(BI::OPS_EVENT_ACTION_QUIT_YES, std::to_string(levelId));
}
void HamburgerRushBIManager::ClickFloating() { Simple(BI::OPS_EVENT_ACTION_TAP); }
void HamburgerRushBIManager::AddProgressOnLevelWin() {
  WithStreak(BI::OPS_EVENT_ACTION_DESSERT_RUSH_PROGRESS, LeftTime());
}
void HamburgerRushBIManager::ShowFail() { WithStreak(BI::OPS_EVENT_ACTION_DESSERT_RUSH_FAILURE, ""); }

}  // namespace Corvane
