/*
 * Turns won levels into discount steps in the saved record and carries purchases from the store to
 * their payout. A win raises PassLevelCount, CheckUseDiscount compares it with the step
 * thresholds, and SetOpenedDiscountNotice opens the next step and writes its end time; the
 * analytics read the same record. Work on the chain of piggies is left to piggychain, which takes
 * the model as an argument. Methods that read through Stored() create nothing, while
 * GetStorageActivityData and GetOneData may create what they return.
 */
#include "activity/piggybank/PiggyBank2022Model.h"

#include <algorithm>

#include "activity/ActivityModel.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyChain.h"
#include "analytics/RMBI.h"
#include "app/GameEvents.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"
#include "storage/StoragePiggyCardRecords.h"
#include "ui/NoticeController.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

namespace {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;
using BiEventRM9 = RMBI::BiEventRM9;


// Null when no save is loaded, so callers test it before use.
StorageCook* Cook() { return StorageManager::LoadedStorage<StorageCook>(); }

void TellResend(const std::string& text) { piggyparts::OpenNotice(text); }

template <class T>
bool Below(int index, const std::vector<T>& list) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

// The listener is registered with this object's address, so it has to go before the object does.
void PiggyBank2022ActivityModel::OnDestroy() { RemoveEventListener(); }

std::shared_ptr<PiggyBank2022ActivityModel::Record> PiggyBank2022ActivityModel::GetStorageActivityData() {
  auto record = Stored();
  if (!record) {
    InitStorageActivityData();
    // InitStorageActivityData returns nothing and may have made nothing, so the record is looked
    // up again and can still be null.
    record = Stored();
  }
  // Asked for on each call while the chain is unfinished, so a record that came from a save starts
  // the win counting just as a new one does.
  if (record && !record->IsFinishAll()) AddEventListener();
  return record;
}

void PiggyBank2022ActivityModel::InitStorageActivityData() {
  // A first record starts at no discount step.
  piggychain::MakeRecord(*this, false, [](Record& record) { record.DiscountIndex = -1; });
}

std::shared_ptr<PiggyBank2022ActivityModel::OneData> PiggyBank2022ActivityModel::GetOneData(
    const std::string& configId) {
  bool made = false;
  auto data = piggychain::OneData(*this, configId, &made);
  // Step, count, end time and notice flag belong to one piggy; left over, they would let the next
  // one carry on at a later step. DisCountOpenCount is not reset here, so it adds up across
  // piggies.
  if (made) {
    // A new piggy starts again at no step.
    auto record = Stored();
    record->DiscountIndex = -1;
    record->PassLevelCount = 0;
    record->DiscountEndTime = 0;
    record->HaveOpenedNotice = 0;
  }
  return data;
}

int PiggyBank2022ActivityModel::PayoutOf(const std::string& configId) { return piggychain::FillPayout(*this, configId); }

bool PiggyBank2022ActivityModel::GetIsFull() {
  if (!IsActivityOpened() && !IsActivityInReward()) return false;
  const PiggyBankActivityConfig* config = GetConfig();
  // With RewardUp at 500, a fill of 499 is not full and 500 is.
  return config && GetFill() >= config->RewardUp();
}

bool PiggyBank2022ActivityModel::GetAutoOpenState() { return IsActivityOpened() && !IsAutoOpenWindow; }

// ---- buying ----

void PiggyBank2022ActivityModel::Purchase(int shopItemId, int addDiamondCount) {
  // Stored before the shop is called, since the store reads it back through GetAddDiamonds. Zero
  // replaces an amount left by an earlier attempt; a negative count leaves the stored one alone.
  if (addDiamondCount >= 0) SetAddDiamonds(addDiamondCount);
  piggychain::PurchaseShopItem(shopItemId, ActivityId);
}

bool PiggyBank2022ActivityModel::PopRewardUIWindow(const Config::ShopConfig& shopConfig, int discountAddDiamonds,
                                                   const std::string& transactionID, BIIAPExtra* iapPara) {
  const std::string configId =
      piggychain::DeliverablePiggy(*this, shopConfig, transactionID, "piggy bank 2022", TellResend);
  if (configId.empty()) return false;
  if (discountAddDiamonds >= 0) SetAddDiamonds(discountAddDiamonds);
  // The window reads the amount before the payment moves on to the next piggy.
  PiggyBank2022RewardController::Open(shopConfig);
  PurchasedSuccessfully(shopConfig, configId, iapPara);
  // Last, because the analytics sent by PurchasedSuccessfully read NowDataId and DiscountIndex,
  // which have to describe the bought piggy and not its successor.
  piggychain::AdvanceAfterPurchase(*this, configId);
  return true;
}

void PiggyBank2022ActivityModel::PurchasedSuccessfully(const Config::ShopConfig& shopConfig,
                                                       const std::string& configId, BIIAPExtra* iapPara) {
  // A payout of 300 with 50 extra pays 350; a negative stored extra counts as 0 and cannot cut the
  // payout.
  piggychain::PayPurchase(*this, PayoutOf(configId) + std::max(0, GetAddDiamonds()), shopConfig, configId, iapPara);
  PiggyBank2022BI::PurchasedSuccessfully();
}

// Keeps two copies: DiscountAddDiamonds is what gets paid, ShowDiscountAddDiamonds what the reward
// window displays. Each has its own clear, so showing the amount does not take it out of the
// payment.
void PiggyBank2022ActivityModel::SetAddDiamonds(int n) {
  if (auto record = GetStorageActivityData()) {
    record->DiscountAddDiamonds = n;
    record->ShowDiscountAddDiamonds = n;
  }
}

int PiggyBank2022ActivityModel::GetAddDiamonds() {
  auto record = Stored();
  return record ? record->DiscountAddDiamonds() : 0;
}

void PiggyBank2022ActivityModel::ClearAddDiamonds() {
  if (auto record = Stored()) record->DiscountAddDiamonds = 0;
}

int PiggyBank2022ActivityModel::GetShowAddDiamonds() {
  auto record = Stored();
  return record ? record->ShowDiscountAddDiamonds() : 0;
}

void PiggyBank2022ActivityModel::ClearShowAddDiamonds() {
  if (auto record = Stored()) record->ShowDiscountAddDiamonds = 0;
}

// ---- counted wins and discount steps ----

void PiggyBank2022ActivityModel::OnValueChange(BaseEvent& event) {
  auto* result = dynamic_cast<LevelResultEvent*>(&event);
  if (!result || !result->IsSuccess) return;
  // GetIsFull also accepts the reward phase, so the separate test for an open event is what keeps
  // wins of that phase out of the count.
  if (!IsActivityOpened() || !GetIsFull()) return;
  auto record = Stored();
  // A win counts from the step's end on.
  if (!record || GetTimeStamp() < record->DiscountEndTime()) return;
  record->PassLevelCount = record->PassLevelCount() + 1;
}

// With LevelNumber {3, 5, 8} and no step yet, 2 wins give -1 and 3 give step 0. While step 0 runs
// the answer stays 0. Once it has ended, the count, which was set to 3 on opening, must reach 5,
// so two more wins make step 1 due. After step 2 there is no further entry and the answer is -1.
int PiggyBank2022ActivityModel::CheckUseDiscount(const PiggyBank2022DiscountConfig& discountConfig) {
  auto record = Stored();
  if (!record) return -1;
  const auto& levels = discountConfig.LevelNumber();
  const int index = record->DiscountIndex();
  if (index < 0) return !levels.empty() && record->PassLevelCount() >= levels.front() ? 0 : -1;
  if (GetTimeStamp() - record->DiscountEndTime() < 1) return index;
  const int next = index + 1;
  return Below(next, levels) && record->PassLevelCount() >= levels[static_cast<std::size_t>(next)] ? next : -1;
}

// The last opened step, which stays recorded after its end; pair it with CheckDiscountEndTime to
// learn whether it still runs.
int PiggyBank2022ActivityModel::GetUseDiscountIndex() {
  auto record = Stored();
  return record ? record->DiscountIndex() : -1;
}

bool PiggyBank2022ActivityModel::CheckDiscountEndTime() {
  auto record = Stored();
  // A step still runs at its exact end time, the same boundary as in CheckUseDiscount. A new
  // piggy's end time of 0 reads as over.
  return !record || record->DiscountEndTime() < GetTimeStamp();
}

bool PiggyBank2022ActivityModel::CanShowDiscountNotice() {
  const std::string id = GetNowConfigId();
  if (id.empty()) return false;
  const PiggyBank2022DiscountConfig* row = Configs().GetDiscountConfig(id);
  auto record = Stored();
  if (!row || !record) return false;
  const int due = CheckUseDiscount(*row);
  if (due < 0) return false;
  // True for a step beyond the recorded one, or for the recorded step while it runs and the
  // piggy's notice flag is still clear.
  return record->DiscountIndex() < due || (due == record->DiscountIndex() && record->HaveOpenedNotice() < 1);
}

void PiggyBank2022ActivityModel::SetOpenedDiscountNotice(const PiggyBank2022DiscountConfig& checkDiscountConfig) {
  auto record = GetStorageActivityData();
  if (!record) return;
  record->HaveOpenedNotice = 1;
  record->DisCountOpenCount = record->DisCountOpenCount() + 1;
  const int step = record->DiscountIndex() < 0 ? 0 : record->DiscountIndex() + 1;
  // Past the last entry no step opens and the old one stays recorded, but the showing has already
  // been counted above.
  if (!Below(step, checkDiscountConfig.Time()) || !Below(step, checkDiscountConfig.LevelNumber())) return;
  record->DiscountIndex = step;
  int64_t end = GetTimeStamp() + checkDiscountConfig.TimeMs(step);
  // Example: at time 1,000,000 a Time of 600 seconds gives an end of 1,600,000; if the piggy ends
  // at 1,300,000, the step does too.
  if (auto data = GetOneData(); data && data->EndTimestamp() < end) end = data->EndTimestamp();
  record->DiscountEndTime = end;
  // Surplus wins are dropped here: with thresholds 3 and 5, opening step 0 after 4 wins sets the
  // count back to 3, so step 1 still takes two more.
  record->PassLevelCount = checkDiscountConfig.LevelNumber()[static_cast<std::size_t>(step)];
}

#ifndef NDEBUG
void PiggyBank2022ActivityModel::DEBUG_ClearStorageActivityData() {
  auto* cook = Cook();
  if (!cook) return;
  cook->ActivityDataNew->ActivityPiggyBank2022.Clear();
  // Without this the remembered user group would outlive the cleared record.
  cook->ActivityDataNew->ActivityPiggyBankUserGroup2022.Clear();
}
#endif

// ---- analytics ----

void PiggyBank2022BI::SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2,
                                const std::string& data3) {
  BiEventRM9::OpsEvent ops;
  ops.set_event_id(PiggyBank2022ActivityModel::Instance()->ActivityId);
  ops.set_event_type(BiEventRM9::OPS_EVENT_TYPE_PIGGYBANK_DISCOUNT);
  ops.set_event_action(static_cast<BiEventRM9::OpsEventAction>(eventAction));
  ops.set_is_auto(isAuto);
  ops.set_data1(data1);
  ops.set_data2(data2);
  ops.set_data3(data3);
  RMBI::SendEvent(ops);
}

void PiggyBank2022BI::ShowLobby() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }

void PiggyBank2022BI::ShowRecommend() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true, {}); }

void PiggyBank2022BI::ShowMain(bool isAuto) {
  auto* model = PiggyBank2022ActivityModel::Instance();
  if (!model->IsActivityOpened() && !model->IsActivityInReward()) return;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, isAuto, std::to_string(model->GetFill()));
}

namespace {
std::string MaxLevelText() {
  auto* cook = Cook();
  return std::to_string(cook ? cook->MaxLevel() : 0);
}
}  // namespace

void PiggyBank2022BI::CanBuy() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PIGGYBANK_DISCOUN_BUY, true, MaxLevelText(),
            PiggyBank2022ActivityModel::Instance()->GetNowConfigId());
}

void PiggyBank2022BI::Full() {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PIGGYBANK_DISCOUN_FULL, true, MaxLevelText(),
            PiggyBank2022ActivityModel::Instance()->GetNowConfigId());
}

void PiggyBank2022BI::EndActivity() {
  // The lobby button reports each time it is hidden; only the first report gets through.
  if (sendEnd) return;
  sendEnd = true;
  // The record as it stands: the end of the event makes none.
  auto record = PiggyBank2022ActivityModel::Instance()->Stored();
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_END, true, record ? record->NowDataId() : std::string(),
            std::to_string(record ? record->DisCountOpenCount() : 0));
}

void PiggyBank2022BI::PurchasedSuccessfully() {
  auto* model = PiggyBank2022ActivityModel::Instance();
  if (!model->IsActivityOpened() && !model->IsActivityInReward()) return;
  auto record = model->Stored();
  // Sent one higher than the index: "0" for no step, "1" for step 0. The index outlives its step,
  // so this names the last step opened even if it had run out.
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_PURCHASE_SUCCESS, true, record ? record->NowDataId() : std::string(),
            std::to_string((record ? record->DiscountIndex() : -1) + 1));
}

}  // namespace Corvane
