#pragma once
// The rules the streak rushes share (color 40, dessert 38, hamburger 39).
// While one runs, every won target level adds one to a streak that the level
// banks when it starts (0 is saved meanwhile, so a lost, quit or killed level
// leaves 0) and a win saves as bank + 1. Reached stages are claimed one at a
// time; the last stage of a round starts the next from 0, the last stage of
// the last round unlocks the scratch cards (RushCards) and grants nothing. A
// paid-card win or a give-up ends the cards and with them the event for this
// player.
//
// SeasonalRushModel<Derived, Record, Tables, BIManager, Kind> holds these rules
// over the record; the kind's SeasonalRushInfo row names its type, folders, reasons
// and analytics types and says whether the unlocking claim plays the main
// window's bar first (color) or opens the card at once (dessert, hamburger);
// Derived may name the shop row of its paid card (PaidCardShopId). Windows
// reach the model through Windows(), which the windows fill when installed;
// headless, every hook is unset and nothing opens. Queries read the stored
// record and never create it; the one write a query makes is the free card,
// dealt by the first card check (IsCardsEnd) that finds the cards unlocked and
// no card yet. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "activity/ActivityEntityBaseModel.h"
#include "activity/ActivityModel.h"
#include "activity/ActivityRecords.h"
#include "activity/rush/RushCards.h"
#include "activity/rush/RushConfig.h"
#include "activity/rush/SeasonalRushBIManager.h"
#include "activity/seasonal/SeasonalEditionTraits.h"
#include "analytics/RMBI.h"
#include "config/CommonUtilsLevels.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StorageRushRecords.h"
#include "ui/CommonGetRewardController.h"
#include "world/ClientMgr.h"
#include "world/LevelModel.h"
#include "world/WorldModel.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

// What the windows do for a seasonal rush's model (all unset headless).
struct SeasonalRushWindowHooks {
  std::function<bool()> mainOpen;
  std::function<void(const RushConfig::Round&, int stage, std::function<void()> onEnd)> playSlider;
  std::function<void(float delay)> checkCard;
  std::function<void(bool isAuto, bool inLevel)> openMain;
  std::function<void()> closeMain;
  std::function<void()> openHelp;
  std::function<void()> openFailNotice;
  std::function<void(const RushCardPayout&, std::function<void()> onClose)> openReward;
};

using SeasonalRushBI = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The layouts of a rush's card windows and cells, in its cards' folder.
template <SeasonalEditionName Folder>
struct RushCardLayouts {
  static constexpr const char* ScratchCardHelp = SeasonalJoinedName<Folder, "/LevelRushScratchCardHelp">::value;
  static constexpr const char* ScratchCardNormalMain = SeasonalJoinedName<Folder, "/LevelRushScratchCardNormalMain">::value;
  static constexpr const char* ScratchCardPayMain = SeasonalJoinedName<Folder, "/LevelRushScratchCardPayMain">::value;
  static constexpr const char* ScratchCardReward = SeasonalJoinedName<Folder, "/LevelRushScratchCardReward">::value;
  static constexpr const char* ScratchCardBonusRewardCell =
      SeasonalJoinedName<"UI/", Folder, "/LevelRushScratchCardBonusRewardCell">::value;
  static constexpr const char* ScratchCardRewardCell =
      SeasonalJoinedName<"UI/", Folder, "/LevelRushScratchCardRewardCell">::value;
};

// What one seasonal rush names.
struct SeasonalRushInfo {
  RushKind kind;  // whose card events it raises
  EActivityType type;
  const char* folder;  // its layouts' folder, analytics id and open key
  const char* atlas;
  int stageReason;
  int flowEventType;
  int cardEventType;
  bool sliderOnUnlock;  // the unlocking claim plays the main window's bar first
};

// The seasonal rushes, a row each.
inline constexpr SeasonalRushInfo kSeasonalRushes[] = {
    {RushKind::Color, static_cast<EActivityType>(40), "ColorRush", "ColorRushAtlas/ColorRushAtlas",
     SeasonalRushBI::ITEM_CHANGE_REASON_COLOR_RUSH, SeasonalRushBI::OPS_EVENT_TYPE_COLOR_RUSH,
     SeasonalRushBI::OPS_EVENT_TYPE_COLOR_RUSH_SCRATCH_CARD, true},
    {RushKind::Dessert, static_cast<EActivityType>(38), "DessertRush", "DessertRushAtlas/DessertRushAtlas",
     SeasonalRushBI::ITEM_CHANGE_REASON_DESSERT_RUSH, SeasonalRushBI::OPS_EVENT_TYPE_DESSERT_RUSH,
     SeasonalRushBI::OPS_EVENT_TYPE_DESSERT_RUSH_SCRATCH_CARD, false},
    {RushKind::Hamburger, static_cast<EActivityType>(39), "HamburgerRush", "HamburgerRushAtlas/HamburgerRushAtlas",
     SeasonalRushBI::ITEM_CHANGE_REASON_HAMBURG_RUSH, SeasonalRushBI::OPS_EVENT_TYPE_HAMBURG_RUSH,
     SeasonalRushBI::OPS_EVENT_TYPE_HAMBURG_RUSH_SCRATCH_CARD, false},
};

constexpr const SeasonalRushInfo& SeasonalRushInfoOf(RushKind kind) {
  for (const SeasonalRushInfo& row : kSeasonalRushes)
    if (row.kind == kind) return row;
  throw "not a seasonal rush";  // a compile-time error where it is used
}

template <class Derived, class Rec, class TablesT, class BIManagerT, RushKind K>
class SeasonalRushModel : public ActivityEntityBaseModel<Derived> {
 public:
  using BI = SeasonalRushBI;
  using Record = Rec;
  using TablesManager = TablesT;
  using BIManager = BIManagerT;
  static constexpr const SeasonalRushInfo& kInfo = SeasonalRushInfoOf(K);
  static constexpr EActivityType kType = kInfo.type;
  static constexpr const char* kFolder = kInfo.folder;
  static constexpr const char* kAtlas = kInfo.atlas;
  static constexpr RushKind kKind = kInfo.kind;
  static constexpr bool kSliderOnUnlock = kInfo.sliderOnUnlock;

  static SeasonalRushWindowHooks& Windows() {
    static SeasonalRushWindowHooks hooks;
    return hooks;
  }
  static auto& Tables() { return *TablesManager::Instance(); }

  void InitFromServerData(const std::string& activityId, const std::string& activityType, uint64_t startTime,
                          uint64_t endTime, uint64_t rewardEndTime, bool manualEnd, const std::string& configJson,
                          const std::string& activitySubType) override {
    ActivityEntity::InitFromServerData(activityId, activityType, startTime, endTime, rewardEndTime, manualEnd,
                                       configJson, activitySubType);
    // A text that does not read fails this entry only; the old tables stay.
    if (!Tables().InitConfig(configJson) && !configJson.empty())
      throw std::runtime_error(std::string(kFolder) + ": the configuration of " + activityId + " does not read");
  }

  bool IsActivityOpened() override {
    if (!ActivityEntity::IsActivityOpened(false) || !OpenConditions()) return false;
    return !ReadRecord().ClaimedCard.Get() || !IsCardsEnd();
  }
  bool IsActivityInReward() override { return ActivityEntity::IsActivityInReward() && OpenConditions(); }

  // The instance's record, created on first use (writers only).
  Record& GetStorageActivityData() { return WritableActivityRecord<Record>(this->ActivityId); }
  // The record for readers: created on first use like the writers' one; a
  // blank one while there is no save or no instance id.
  const Record& ReadRecord() const { return ReadOrCreateActivityRecord<Record>(this->ActivityId); }

  // The cards' shape: cells, symbol kinds of the free and the paid card,
  // copies that pay, and the most reward entries and paid bonuses (not enforced).
  static constexpr int MAX_CARD_COUNT = RushCards<Record>::kCells;
  static constexpr int NORMAL_PATTERN_KIND = 5;
  static constexpr int PAID_PATTERN_KIND = 4;
  static constexpr int PATTERN_REWARDS_COUNT = 3;
  static constexpr int MAX_REWARDS_COUNT_BY_PATTERN = 4;
  static constexpr int MAX_BONUS_COUNT_FOR_PAID = 3;

  // ---- streak ----
  int CurrentWinCount = 0;
  bool IsActivedLevel = false;

  bool IsHasStarInLevels() const {
    for (const auto& [id, world] : ClientMgr::Instance()->WorldModels()) {
      if (!world) continue;
      for (const auto& level : world->Levels)
        if (level && level->LevelState != LevelState::Star3 && level->LevelState != LevelState::Reunlock) return true;
    }
    return false;
  }
  bool IsTargetLevel(int levelId) const {
    if (IsHasStarInLevels()) return !CommonUtils::IsReunlockLevel(levelId);
    return CommonUtils::GetMapIdByLevelId(levelId) ==
           CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
  }
  int GetWinLevelContinuousAmount() const {
    return CurrentWinCount > 0 ? CurrentWinCount : ReadRecord().PassLevelNum.Get();
  }
  void SetWinLevelContinuousAmount(int count) { GetStorageActivityData().PassLevelNum.Set(count); }
  void SaveCurrentWinCount(int levelId) {
    if (!IsActivityOpened() || !IsTargetLevel(levelId)) return;
    IsActivedLevel = true;
    CurrentWinCount = GetWinLevelContinuousAmount();
    GetStorageActivityData().PassLevelNum.Set(0);
  }
  void RecoveryWinCount() {
    if (!IsActivedLevel) return;
    GetStorageActivityData().PassLevelNum.Set(CurrentWinCount + 1);
    ResetSaveWinCount();
    BIManager::Instance()->AddProgressOnLevelWin();
  }
  void ResetSaveWinCount() {
    CurrentWinCount = 0;
    IsActivedLevel = false;
  }

  // ---- rounds and stages ----
  const RushConfig::Round* GetCurrentRoundConfig() const {
    const auto* cfg = Tables().FirstActivityConfig();
    if (!cfg) return nullptr;
    const int id = ReadRecord().FinishedRound.Get() + 1;
    if (id > cfg->Round) return nullptr;
    return RushConfig::FindById(Tables().RoundList, id);
  }
  int GetClaimedState() const { return ReadRecord().ClaimedState.Get(); }
  bool IsHaveRewardCanClaim() const {
    const auto* round = GetCurrentRoundConfig();
    const auto& r = ReadRecord();
    if (!round || r.ClaimedCard.Get()) return false;
    const int k = r.ClaimedState.Get();
    if (k < 0 || k >= static_cast<int>(round->Stage.size())) return false;
    return GetWinLevelContinuousAmount() >= round->Stage[k];
  }

  // Claims the next reached stage; false when there is none. `onClosed` runs
  // when the claim's reward pop-up closes (the color rush: at the end of the
  // bar when the claim unlocked the cards); only with the main window open.
  bool CheckRewardAndClaim(std::function<void()> onClosed = {}) {
    if (!IsHaveRewardCanClaim()) return false;
    const RushConfig::Round round = *GetCurrentRoundConfig();
    const int rounds = Tables().FirstActivityConfig()->Round;
    auto& r = GetStorageActivityData();
    const int k = r.ClaimedState.Get();
    const std::string stageText = std::to_string(k + 1);
    const std::string roundText = std::to_string(r.FinishedRound.Get() + 1);
    const bool lastRound = rounds == r.FinishedRound.Get() + 1;
    r.ClaimedState.Set(k + 1);
    if (r.ClaimedState.Get() >= static_cast<int>(round.Stage.size())) {
      if (lastRound) {
        r.ClaimedCard.Set(true);
      } else {
        r.ClaimedState.Set(0);
        r.FinishedRound.Set(r.FinishedRound.Get() + 1);
        r.PassLevelNum.Set(0);
      }
    }
    SeasonalRushWindowHooks& w = Windows();
    const bool mainOpen = w.mainOpen && w.mainOpen();
    if (r.ClaimedCard.Get()) {
      if (!mainOpen) return true;
      if constexpr (kSliderOnUnlock) {
        if (w.playSlider)
          w.playSlider(round, k, [onClosed = std::move(onClosed)] {
            if (onClosed) onClosed();
            if (auto& check = Windows().checkCard) check(2.0f);
          });
      } else if (w.checkCard) {
        w.checkCard(0.0f);
      }
      return true;
    }
    // Every entry is granted; the pop-up shows an id once, with its later amount.
    CommonGetRewardController::RewardDic shown;
    RMBI::ItemChangeReasonArgs reason(static_cast<BI::ItemChangeReason>(kInfo.stageReason));
    reason.data1 = roundText;
    reason.data2 = stageText;
    if (k < static_cast<int>(round.RewardId.size())) {
      const auto& ids = round.RewardId[k];
      static const std::vector<int> none;
      const auto& nums = k < static_cast<int>(round.RewardNum.size()) ? round.RewardNum[k] : none;
      for (size_t i = 0; i < ids.size(); ++i) {
        const int amount = i < nums.size() ? nums[i] : 0;
        if (amount <= 0) continue;  // a negative amount would wrap to a huge grant
        CommonUtils::AddRewardById(ids[i], static_cast<uint32_t>(amount), reason, nullptr, false, GetWay::Free);
        shown[ids[i]] = amount;
      }
    }
    const int roundId = round.Id;
    if (mainOpen && w.playSlider) {
      w.playSlider(round, k, [shown, onClosed = std::move(onClosed), k, roundId] {
        CommonGetRewardController::Open(shown, [onClosed, k, roundId] {
          if (onClosed) onClosed();
          BIManager::Instance()->ClaimReward(k + 1, roundId);
        });
      });
    }
    BIManager::Instance()->ShowReward(k + 1, roundId);
    return true;
  }

  // ---- lobby checks ----
  bool TryPopClaimReward() {
    if (!IsActivityOpened() && !(IsActivityInReward() && (IsCardsActived() || IsHaveRewardCanClaim()))) return false;
    const auto* round = GetCurrentRoundConfig();
    if (!round) return false;
    if (!IsCardsActived()) {
      const int k = GetClaimedState();
      if (k < 0 || k >= static_cast<int>(round->Stage.size()) || GetWinLevelContinuousAmount() < round->Stage[k])
        return false;
    }
    if (!Windows().openMain) return false;
    Windows().openMain(true, false);
    return true;
  }
  // The fail notice, once per instance, in the reward period after the help
  // was shown, when the rounds were not finished and nothing is left to
  // claim. It is marked shown before it opens.
  bool TryPopFailed() {
    const auto* cfg = Tables().FirstActivityConfig();
    if (!cfg || !IsActivityInReward() || IsCardsActived() || IsHaveRewardCanClaim() || !ReadRecord().PopedHelp.Get() ||
        ReadRecord().PopedFail.Get() || ReadRecord().FinishedRound.Get() >= cfg->Round)
      return false;
    GetStorageActivityData().PopedFail.Set(true);
    if (!Windows().openFailNotice) return false;
    Windows().openFailNotice();
    return true;
  }
  bool TryPopHelp() {
    if (ReadRecord().PopedHelp.Get() || !Windows().openHelp) return false;
    GetStorageActivityData().PopedHelp.Set(true);
    Windows().openHelp();
    return true;
  }
  void GotoPlay() {
    const bool hasStars = IsHasStarInLevels();
    RestaurantUtils::FindLevelNewest(
        [hasStars](const LevelModel& level) { return !hasStars || level.LevelState != LevelState::Reunlock; });
  }

  // ---- analytics values ----
  // 1 + the thresholds reached while below the claimed stages; 0 with no round.
  int CurrentStage() const {
    const auto* round = GetCurrentRoundConfig();
    if (!round) return 0;
    const int streak = GetWinLevelContinuousAmount();
    const int claimed = GetClaimedState();
    int n = 0;
    for (int threshold : round->Stage)
      if (streak >= threshold && n < claimed) ++n;
    return n + 1;
  }
  uint32_t CurrentRound() const { return static_cast<uint32_t>(ReadRecord().FinishedRound.Get() + 1); }
  std::string LeftTime() const { return std::to_string(this->GetActivityLeftTime()); }

  // ---- cards ----
  // The paid card was declined, or bought and paid. The first check that finds
  // the cards unlocked, not ended and no card yet deals the free card, so the
  // running, active and pop-up checks after the unlock all see a card.
  bool IsCardsEnd() {
    const auto& r = ReadRecord();
    const bool ended = r.GiveUpCards.Get() || (r.ClaimedCardsReward.Get() && r.PaidCards.Get());
    if (!ended && r.ClaimedCard.Get() && r.CardsInfo.Count() == 0) Cards().GenerateCards(false);
    return ended;
  }
  bool IsCardsActived() { return ReadRecord().ClaimedCard.Get() && !IsCardsEnd(); }
  bool IsPaidCard() const { return ReadRecord().IsCardsForPaid.Get(); }
  RushCards<Record> Cards() {
    return RushCards<Record>(GetStorageActivityData(), CardOwner());
  }
  // The same rules over the stored record for queries only: creates and writes nothing.
  RushCards<Record> ReadCards() {
    return RushCards<Record>(const_cast<Record&>(ReadRecord()), CardOwner());
  }
  const RushConfig::NormalCard* GetNormalCardConfig() const {
    const auto* cfg = Tables().FirstActivityConfig();
    return cfg ? RushConfig::FindById(Tables().NormalCardList, cfg->NormalCardId) : nullptr;
  }
  const RushConfig::ExtraCard* GetExtraCardConfig() const {
    const auto* cfg = Tables().FirstActivityConfig();
    return cfg ? RushConfig::FindById(Tables().ExtraCardList, cfg->ExtraCardId) : nullptr;
  }
  // The shop row that sells this rush's paid card: the first paid card record's
  // (Derived may name another).
  int PaidCardShopId() const { return Tables().ExtraCardList.empty() ? 0 : Tables().ExtraCardList.front().ShopId; }
  const RushCardOwner& CardOwner() {
    owner_.kind = kKind;
    owner_.cardInfo = &Tables().CardInfoList;
    owner_.normal = GetNormalCardConfig();
    owner_.extra = GetExtraCardConfig();
    owner_.openCardEventType = kInfo.cardEventType;
    owner_.cardEventId = kFolder;
    owner_.cardEventType = kInfo.cardEventType;
    owner_.cardEventRound = 0;
    auto endRound = [this] {
      auto& r = GetStorageActivityData();
      r.FinishedRound.Set(r.FinishedRound.Get() + 1);
      r.PassLevelNum.Set(0);
      r.ClaimedState.Set(0);
    };
    owner_.onPaidWin = endRound;
    owner_.onGiveUp = endRound;
    owner_.openReward = Windows().openReward;
    return owner_;
  }
  void Purchase() {
    const int shopId = static_cast<const Derived*>(this)->PaidCardShopId();
    if (shopId <= 0) return;
    BIIAPExtra bi;
    bi.placement = BI::PLACEMENT_SCRATCH_CARD;
    StoreUIModel::Instance()->Purchase(shopId, &bi);
  }
  // The store's delivery of the paid card; false when this rush cannot take it.
  bool OnPurchase(const BIIAPExtra* extra = nullptr) {
    if (!IsCardsActived()) return false;
    if (!Cards().OnPurchase()) return false;
    if (extra)
      StoreUIModel::SendIAPBI(BI::MONETIZATION_EVENT_IAP_PURCHASE_SUCCESS, extra->placement,
                              BI::MONETIZATION_EVENT_REASON_IAP_NONE, BI::ITEM_DIAMOND, 1, extra->productId,
                              extra->transactionId, extra->data1, extra->data2, "");
    return true;
  }

#ifndef NDEBUG
  // What an edition's record keeps beyond the shared fields (none by default).
  void ClearExtraForDebug(Record& /*r*/) {}
  void ClearStorageForDebug() {
    if (!ActivityEntity::IsActivityOpened(false)) return;
    auto& r = GetStorageActivityData();
    r.IsCardsForPaid.Set(false);
    r.ClaimedCardsReward.Set(false);
    r.PaidCards.Set(false);
    r.PaidCount.Set(0);
    r.GiveUpCards.Set(false);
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
    Derived::Instance()->ClearExtraForDebug(r);
  }
#endif

  // ---- analytics: the flow's events are BIManager's ----
  // A card window's action (event id: the rush's name, data1 "recharge"/"free").
  void SendCardBI(int action, const std::string& data2, const std::string& data3, bool isAuto) {
    SendRushCardBI(CardOwner(), IsPaidCard(), action, data2, data3, isAuto);
  }

 private:
  bool OpenConditions() const {
    const auto* cfg = Tables().FirstActivityConfig();
    return cfg && ActivityModel::Instance()->CheckOpenType(cfg->OpenType, cfg->OpenTypeParam,
                                                           std::string(kFolder) + this->ActivityId, true);
  }
  RushCardOwner owner_;
};

}  // namespace Corvane
